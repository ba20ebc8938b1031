#pragma once

#include "Kern/Basis/Kalender.h"

#include <QList>
#include <QString>

class Administratie;
struct Activiteit;

// A piano rehearsal as the recital printout shows it: its day and, per hour, who plays.
struct Repetitiedag {
    struct Uur {
        QString tijd;  // "19:30 – 19:45"
        QString namen; // the participants joined by ", ", or "Nog niemand"

        bool operator==(const Uur&) const = default;
    };

    QString dag;     // "Zaterdag 14 maart", then " · " and the place as typed when there is one
    QList<Uur> uren; // in the rehearsal's stored order

    static Repetitiedag van(const Activiteit& repetitie, const Administratie& administratie,
                            const Kalender& kalender = Kalender::vanHetSysteem());

    bool operator==(const Repetitiedag&) const = default;
};
