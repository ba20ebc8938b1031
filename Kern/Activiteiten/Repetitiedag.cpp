/*
 * Builds the printable lines of one rehearsal from the activity, taking the names from the
 * administration and the date and times from the calendar. Hours and names keep their stored
 * order.
 */
#include "Kern/Activiteiten/Repetitiedag.h"

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

using namespace Qt::StringLiterals;

Repetitiedag Repetitiedag::van(const Activiteit& repetitie, const Administratie& administratie,
                               const Kalender& kalender) {
    Repetitiedag uit;
    // Some locales, Dutch among them, write weekdays in lower case, but here the weekday opens the
    // line.
    uit.dag =
        Weergave::metHoofdletter(kalender.locale().toString(kalender.dag(repetitie.datum), u"dddd d MMMM"_s));
    if (!repetitie.plaats.isEmpty())
        uit.dag += Weergave::deelscheiding.toString() + repetitie.plaats;
    for (const Repetitieuur& uur : repetitie.uren) {
        QStringList namen;
        for (const QString& id : uur.inschrijvingIds)
            namen.append(Leerlinggegevens::deelnemernaam(administratie, id));
        uit.uren.append({uur.tijdtekst(kalender), namen.isEmpty() ? u"Nog niemand"_s : namen.join(u", "_s)});
    }
    return uit;
}
