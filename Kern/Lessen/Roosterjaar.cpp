/*
 * Picks one school year's weekly individual hours from a mixed list and sorts that copy, leaving
 * the given list as it was.
 */
#include "Kern/Lessen/Roosterjaar.h"

#include "Kern/Administratie/Volgordes.h"

QList<Lesuur> Roosterjaar::weeklesuren() const {
    return weekuren(lesuren, schooljaar);
}

QList<Lesuur> weekuren(const QList<Lesuur>& lesuren, const Schooljaar& jaar) {
    QList<Lesuur> uit;
    for (const Lesuur& uur : lesuren)
        if (uur.schooljaar == jaar && !uur.eenmaligOp && !uur.vak)
            uit.append(uur);
    Volgordes::sorteerLesuren(uit);
    return uit;
}
