/*
 * Makes a deletion request out of a description and a callback. The description is worked out at
 * once, from the store as it is when the request is made; the callback runs later and therefore
 * holds the store weakly.
 */
#include "Tarsendo/Leerlingen/Leerlingverwijdering.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// One pupil by name with what goes along; several by their count.
QString wat(const QStringList& ids, const Administratie& administratie) {
    // An empty list also takes this branch and is described as 0 pupils.
    if (ids.size() != 1)
        return QString::number(ids.size()) + u" leerlingen, met hun inschrijvingen en lessen"_s;
    const QString& id = ids.first();
    // Stands in for an id the store doesn't know; a known pupil without a name gets "Naamloze
    // leerling" instead.
    QString naam = u"deze leerling"_s;
    if (const std::optional<Leerling> leerling = administratie.leerlingMetId(id)) {
        naam = leerling->volledigeNaam();
        if (naam.isEmpty())
            naam = u"Naamloze leerling"_s;
    }
    return naam + Leerlinggegevens::verwijderoverzicht(administratie, id);
}

} // namespace

Verwijdering leerlingverwijdering(const QStringList& ids, Administratie& administratie,
                                  std::function<void()> klaar) {
    return Verwijdering::maak(
        wat(ids, administratie),
        [ids, administratie = QPointer<Administratie>(&administratie), klaar = std::move(klaar)] {
            // Without its store nothing was deleted, so nothing is reported.
            if (!administratie)
                return;
            // The deletion goes before `klaar`, so that the caller finds the pupils already
            // removed. `klaar` may be empty.
            administratie->verwijderLeerlingen(ids);
            if (klaar)
                klaar();
        });
}
