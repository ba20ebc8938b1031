/*
 * Picks the dot's colour from a grade, the enrolment's own included; a missing grade counts as 0
 * and takes the default, as 6 does.
 */
#include "Tarsendo/Planner/Graadkleur.h"

Graadkleur graadkleur(std::optional<qint64> graad) {
    switch (graad.value_or(0)) {
    case 1:
        return Graadkleur::grijs;
    case 2:
        return Graadkleur::teal;
    case 3:
        return Graadkleur::indigo;
    case 4:
        return Graadkleur::oranje;
    case 5:
        return Graadkleur::roze;
    default:
        return Graadkleur::secundair;
    }
}

Graadkleur graadkleur(const Inschrijving& inschrijving) {
    return graadkleur(inschrijving.graad());
}
