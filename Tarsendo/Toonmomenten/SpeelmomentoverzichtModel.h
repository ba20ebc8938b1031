#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Toonmomenten/Uurdeelnemers.h"

#include <QList>

#include <optional>

class Administratie;

// What the play-moment overview shows: the recital's moments in time order, and who of its
// participants is in none yet.
struct SpeelmomentoverzichtModel {
    QList<Uurdeelnemers::Rij> rijen;
    // "Nog in geen speelmoment: " and the names by programme order; none when nobody is left.
    std::optional<QString> nietGeplaatst;

    static SpeelmomentoverzichtModel maak(const Administratie& administratie, const Activiteit& toonmoment,
                                          const Kalender& kalender);
};
