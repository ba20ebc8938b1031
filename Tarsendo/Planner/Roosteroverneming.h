#pragma once

#include "Tarsendo/Planner/RoosterovernemingModel.h"

#include <QWidget>

class Pilknop;
class QBoxLayout;
class QLabel;

// The card shown in the place of a year's lesson hours while it has none: an icon, the title, and by
// what last year holds the offer to take its timetable over and/or the way to the week timetable. At
// most 360 wide, centred; the buttons stand side by side when they fit, else one above the other.
class Roosteroverneming : public QWidget {
    Q_OBJECT

public:
    Roosteroverneming(Administratie& administratie, Schooljaar jaar, QString uitleg,
                      std::optional<QString> weekroosterknop, RoosterovernemingModel::Actie naarWeekrooster,
                      RoosterovernemingModel::Actie klaar, QWidget* ouder = nullptr);

    RoosterovernemingModel& model() const { return *m_model; }
    QLabel* titel() const { return m_titel; }
    QLabel* tekst() const { return m_tekst; }
    QWidget* voortgang() const { return m_voortgang; }
    Pilknop* overneemknop() const { return m_overnemen; }
    Pilknop* weekroosterknop() const { return m_weekrooster; }

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    class Icoon;

    void toon();
    void schikKnoppen();

    RoosterovernemingModel* m_model;
    QWidget* m_kaart;
    QLabel* m_titel;
    QLabel* m_tekst;
    QLabel* m_fout;
    QWidget* m_voortgang;
    QWidget* m_knoprij;
    QBoxLayout* m_knoppen;
    Pilknop* m_overnemen;
    Pilknop* m_weekrooster;
};
