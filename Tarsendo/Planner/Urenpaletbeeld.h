#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Tarsendo/Planner/Urenpalet.h"

#include <QWidget>

class Administratie;
class Lesmomentbadge;
class QVBoxLayout;
class Roosteroverneming;
class ToewijzingModel;
class Veldlabel;

// The hours palette of the planner sheet: its title and the three gestures, then per weekday the
// badges of the runs of hours and of the hours themselves, each a drag of its hours' ids; while the
// academy has no hours in the year, the card to take last year's timetable over instead.
class Urenpaletbeeld : public QWidget {
    Q_OBJECT

public:
    Urenpaletbeeld(Administratie& administratie, ToewijzingModel& model, QWidget* ouder = nullptr);

    Veldlabel* titel() const { return m_titel; }
    Roosteroverneming* overneming() const { return m_overneming; }
    // Every badge, in the order shown.
    QList<Lesmomentbadge*> badges() const;

private:
    // Builds the days again only when they changed; the take-over card keeps its own state.
    void werkBij();
    void planBijwerken();

    Administratie& m_administratie;
    ToewijzingModel& m_model;
    QVBoxLayout* m_lagen;
    Veldlabel* m_titel;
    QVBoxLayout* m_dagen;
    Roosteroverneming* m_overneming = nullptr;
    std::optional<Schooljaar> m_kaartjaar; // the year the card was made for
    QList<Urenpalet::Dag> m_getoond;
    bool m_gebouwd = false;
    bool m_gepland = false;
};
