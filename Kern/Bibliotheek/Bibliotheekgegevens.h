#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Repertoirekeuze.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Administratie;

// What the library and the repertoire views ask of the store: the works on the shelf, own and
// borrowed, and the repertoire of an enrolment or a group. Read-only: nothing here writes to the store.
namespace Bibliotheekgegevens {

// Own works, then the works of each library lent to the teacher that are neither taken over
// nor hidden.
QList<Kastwerk> alleWerken(const Administratie& administratie);
std::optional<std::pair<Werk, QString>> geleendWerkMetId(const Administratie& administratie,
                                                         const std::optional<QString>& id);
QList<std::pair<Kastwerk, Werk>> geleendeWerkenAlInBibliotheek(const Administratie& administratie);
std::optional<Werk> eigenWerkVoorGeleend(const Administratie& administratie, const Kastwerk& geleend);
QList<std::pair<RepertoireItem, std::optional<Werk>>>
repertoireVanInschrijving(const Administratie& administratie, const QString& id);
QList<RepertoireItem> repertoireVanGroepsuur(const Administratie& administratie, const QString& lesuurId);
// The works on the repertoire of a group (a lesson hour's id) or of an enrolment, each once.
QStringList repertoirewerkenVan(const Administratie& administratie, const QString& houderId);
struct Groepsrepertoire {
    RepertoireItem item;
    std::optional<Werk> werk;
    Inschrijving inschrijving;
};
QList<Groepsrepertoire> groepsrepertoireMetWerken(const Administratie& administratie,
                                                  const QString& lesuurId);
QList<Repertoirekeuze> programmakeuzesVanRepertoire(const Administratie& administratie,
                                                    const QString& houder);
// Whether the stored path lies in the signed-in teacher's own folder.
bool isEigenBestandspad(const Administratie& administratie, const QString& pad);

} // namespace Bibliotheekgegevens
