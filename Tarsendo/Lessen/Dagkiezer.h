#pragma once

#include "Tarsendo/Lessen/DagkiezerModel.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class Vensterwaarden;

// The bar at the top of the day list: the day shown (weekday and date; a click opens a month
// calendar below it), "Vandaag" while another day is shown, and arrows one day back and forward.
// While shown it gives its window's menu the same day steps ("Vorige dag", "Volgende dag").
class Dagkiezer : public QWidget {
    Q_OBJECT

public:
    using Koppeling = DagkiezerModel::Koppeling;

    explicit Dagkiezer(Koppeling koppeling, Kalender kalender = Kalender::vanHetSysteem(),
                       const Klok& klok = Klok::systeem(), QWidget* ouder = nullptr);
    ~Dagkiezer() override;

    DagkiezerModel& model() const { return *m_model; }
    // Reads the day again: the caller changed it itself.
    void toon();

    QAbstractButton* dagknop() const;
    QAbstractButton* vandaagknop() const;
    QAbstractButton* vorigeknop() const;
    QAbstractButton* volgendeknop() const;

    // Whether the month calendar is open; opening shows it below the day button.
    bool kalender() const;
    void zetKalender(bool open);
    Ballon* ballon() const { return m_ballon; }
    Maandkiezer* maandkiezer() const { return m_maandkiezer; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    // The action the window's menu calls; it knows its picker, so only that picker takes it back.
    struct Blader {
        QPointer<Dagkiezer> kiezer;
        void operator()(int dagen) const;
    };

    void publiceer();
    void trekIn();

    DagkiezerModel* m_model;
    QAbstractButton* m_dagknop;
    QAbstractButton* m_vandaag;
    QAbstractButton* m_vorige;
    QAbstractButton* m_volgende;
    QPointer<Ballon> m_ballon;
    QPointer<Maandkiezer> m_maandkiezer;
    QPointer<Vensterwaarden> m_waarden;
    const Klok& m_klok;
};
