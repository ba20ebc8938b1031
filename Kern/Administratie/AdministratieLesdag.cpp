#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"

#include <algorithm>

QList<Activiteit> Administratie::komendeActiviteiten(const QDateTime& datum) const {
    const Kalender kalender = belgischeKalender();
    const QDateTime vanaf = kalender.beginVanDag(datum);
    QList<Activiteit> komend;
    for (const Activiteit& activiteit : activiteiten()) {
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
