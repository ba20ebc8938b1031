#pragma once

#include "Tarsendo/Inschrijvingen/LesurensectieModel.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class Pilknop;
class QLabel;
class QVBoxLayout;
class Sleepvak;
class Verwijderingsvraag;

// The lesson-hour part of an enrolment card: its title with the button that opens the hour stock,
// the placed hours (the drop target for hours dragged from that stock), the hint and the refusal.
class Lesurensectie : public QWidget {
    Q_OBJECT

public:
    using OpenVoorraad = std::function<void(LeerlingficheModel::Rechterkolom)>;

    // The list with its border while a dragged hour hovers over it.
    class Lijst : public QWidget {
    public:
        explicit Lijst(QWidget* ouder = nullptr) : QWidget(ouder) {}
        bool gemikt() const { return m_gemikt; }
        void zetGemikt(bool gemikt);

    protected:
        void paintEvent(QPaintEvent*) override;

    private:
        bool m_gemikt = false;
    };

    Lesurensectie(LesurensectieModel& model, OpenVoorraad openVoorraad, QWidget* ouder = nullptr);

    void zetOpenVoorraad(OpenVoorraad openVoorraad);
    // What the drop target does with the hour ids of a drop; whether it took them.
    bool neem(const QStringList& lesuurIds);

    QLabel* titel() const { return m_titel; }
    Pilknop* voorraadknop() const { return m_voorraadknop; }
    Lijst* lijst() const { return m_lijst; }
    Sleepvak* sleepvak() const { return m_sleepvak; }
    QLabel* hint() const { return m_hint; }
    QLabel* melding() const { return m_melding; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    // The take-out button of each placed hour, in order.
    QList<QWidget*> wisknoppen() const { return m_wisknoppen; }

private:
    void toon();
    void bouwRijen();

    LesurensectieModel& m_model;
    OpenVoorraad m_openVoorraad;
    QLabel* m_titel;
    Pilknop* m_voorraadknop;
    Lijst* m_lijst;
    QVBoxLayout* m_rijen;
    QLabel* m_hint;
    QLabel* m_melding;
    Sleepvak* m_sleepvak;
    Verwijderingsvraag* m_vraag;
    QList<QWidget*> m_wisknoppen;
    QList<LesurensectieModel::Rij> m_getoond;
    bool m_gebouwd = false;
};
