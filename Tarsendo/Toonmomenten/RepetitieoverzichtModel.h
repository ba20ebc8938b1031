#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Toonmomenten/Uurdeelnemers.h"

#include <QList>

class Administratie;

// What the rehearsal overview shows: one card per rehearsal in the given order, its hours in stored
// order (the rehearsal sheet stores them sorted).
struct RepetitieoverzichtModel {
    struct Kaart {
        Activiteit repetitie;
        QString dag; // "dinsdag 12 mei"
        QString plaats;
        QList<Uurdeelnemers::Rij> rijen;
    };

    QList<Kaart> kaarten;

    static RepetitieoverzichtModel maak(const Administratie& administratie,
                                        const QList<Activiteit>& repetities, const Kalender& kalender);
};
