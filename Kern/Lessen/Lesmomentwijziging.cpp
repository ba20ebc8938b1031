/*
 * Applies a change to its own copy of a lesson hour, so the caller's hour stays as it was.
 */
#include "Kern/Lessen/Lesmomentwijziging.h"

Lesuur Lesmomentwijziging::toegepast(Lesuur lesuur) const {
    if (weekdag && !lesuur.eenmaligOp)
        lesuur.weekdag = *weekdag;
    const auto zet = [](std::optional<QString>& veld, const std::optional<QString>& nieuw) {
        if (nieuw)
            veld = nieuw->isEmpty() ? std::nullopt : nieuw;
    };
    zet(lesuur.vestiging, vestiging);
    zet(lesuur.lokaal, lokaal);
    if (vak && !vak->isEmpty()) {
        lesuur.vak = vak;
    } else if (vak && lesuur.vak) {
        // An hour that had no subject already keeps its own duration.
        lesuur.vak.reset();
        lesuur.duurMinuten = 60;
    }
    return lesuur;
}
