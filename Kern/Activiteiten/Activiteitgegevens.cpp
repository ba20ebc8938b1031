#include "Kern/Activiteiten/Activiteitgegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <algorithm>

namespace Activiteitgegevens {

QList<Activiteit> komendeActiviteiten(const Administratie& administratie, const QDateTime& datum) {
    const Kalender kalender = belgischeKalender();
    const QDateTime vanaf = kalender.beginVanDag(datum);
    QList<Activiteit> komend;
    for (const Activiteit& activiteit : administratie.activiteiten()) {
        if (activiteit.datumVolgt)
            continue;
        const QDateTime laatste =
            activiteit.einde && *activiteit.einde > activiteit.datum ? *activiteit.einde : activiteit.datum;
        if (!(kalender.beginVanDag(laatste) < vanaf))
            komend.append(activiteit);
    }
    std::stable_sort(komend.begin(), komend.end(),
                     [](const Activiteit& a, const Activiteit& b) { return a.datum < b.datum; });
    return komend;
}

QList<Activiteit> toonmomenten(const Administratie& administratie) {
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : administratie.activiteiten())
        if (activiteit.staatBijToonmomenten())
            uit.append(activiteit);
    Volgordes::sorteerToonmomenten(uit);
    return uit;
}

QList<Toonprogramma> programmasVanToonmoment(const Administratie& administratie,
                                             const QString& activiteitId) {
    QList<Toonprogramma> uit;
    for (const Toonprogramma& programma : administratie.toonprogrammas())
        if (programma.activiteitId == activiteitId)
            uit.append(programma);
    Sorteren::stabiel(uit, [&administratie](const Toonprogramma& a, const Toonprogramma& b) {
        return Sorteren::opNaam(Leerlinggegevens::deelnemernaam(administratie, a.inschrijvingId),
                                Leerlinggegevens::deelnemernaam(administratie, b.inschrijvingId));
    });
    return uit;
}

} // namespace Activiteitgegevens
