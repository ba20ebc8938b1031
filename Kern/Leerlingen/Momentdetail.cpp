#include "Kern/Leerlingen/Momentdetail.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

Momentdetail Momentdetail::van(const Lesuur& lesuur, const Administratie& administratie) {
    // The weekday also for a one-off hour: the table lists the week, not the date.
    return {
        lesuur.id, Weergave::metHoofdletter(Weekdagen::naam(lesuur.weekdag)) + u' ' + lesuur.tijdvak(),
        lesuur.vak.value_or(u"Individuele les"_s),
        Weergave::inEenRegel({administratie.academieEnVestiging(lesuur), lesuur.lokaal.value_or(QString())})};
}
