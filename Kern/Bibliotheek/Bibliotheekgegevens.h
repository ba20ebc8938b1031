#pragma once

#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Bibliotheek/Geleendebibliotheek.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Repertoirekeuze.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Administratie;

// What the library and the repertoire views ask of the store: the works on the shelf, own and
// borrowed, and the repertoire of an enrolment or a group. Read-only: nothing here writes to the store.
namespace Bibliotheekgegevens {

// Whether the id is a colleague's work and no own one: such a work is never saved as the teacher's.
bool isGeleendWerk(const Administratie& administratie, const QString& id);
// The shares made with the teacher that name a receiver, in their order, one entry per share.
QList<Geleendebibliotheek> geleendeBibliotheken(const Administratie& administratie);
// Own works, then the works of each library lent to the teacher (each colleague once) that are
// neither taken over nor hidden.
QList<Kastwerk> alleWerken(const Administratie& administratie);
QList<Kastwerk> alleWerkenGesorteerd(const Administratie& administratie);
// All of one colleague's works, taken over and hidden ones too.
QList<Werk> werkenVanBibliotheek(const Administratie& administratie, const QString& eigenaarId,
                                 bool gesorteerd);
QList<Kastwerk> verborgenGeleendeWerken(const Administratie& administratie);
// Hidden and taken-over works are found too; the owners are searched in the order of their ids.
std::optional<std::pair<Werk, QString>> geleendWerkMetId(const Administratie& administratie,
                                                         const std::optional<QString>& id);
// The work a library row key names (`Kastwerk::sleutel`): an own work by its id, a colleague's by
// "owner id|work id", hidden and taken-over ones too, with the owner's name from the share.
std::optional<Kastwerk> kastwerkMetSleutel(const Administratie& administratie, const QString& sleutel);
std::optional<Werk> werkOfGeleendWerkMetId(const Administratie& administratie,
                                           const std::optional<QString>& id);
// Each borrowed work on offer, by title, with the first own work of its duplicate key.
QList<std::pair<Kastwerk, Werk>> dubbeleGeleendeWerken(const Administratie& administratie);
// One past the highest number in the grade; the work `zonder` does not count.
qint64 volgendWerknummer(const Administratie& administratie, Werk::Graad graad,
                         const std::optional<QString>& zonder = std::nullopt);
// Items, not entries: an item that names the part twice counts once.
qint64 aantalRepertoireMetDeel(const Administratie& administratie, const QString& werkId,
                               const QString& deel);
// The own work a borrowed library work stands for: its copy taken over before, else the first own work
// of the same duplicate key. Nothing for an own work.
std::optional<Werk> eigenWerkVoor(const Administratie& administratie, const Kastwerk& geleend);
// The own work taken over from exactly that colleague's work: its origin names both ids as given.
// Unlike `eigenWerkVoor`, a work of the same title and composer does not count.
std::optional<Werk> overgenomenWerk(const Administratie& administratie, const QString& werkId,
                                    const QString& eigenaarId);
// Whether a colleague still shares a library with the teacher.
bool deeltNog(const Administratie& administratie, const QString& eigenaarId);
// Why that colleague's work cannot be taken over now, as the end of a sentence ("de collega deelt dit
// werk niet meer."): the same cases in which `Administratie::kopieerGeleendWerk` makes no copy. Nothing
// when it can, when an own copy exists already, or when no colleague is named.
std::optional<QString> overnameweigering(const Administratie& administratie, const QString& werkId,
                                         const QString& eigenaarId);
// Whether a stored path lies in that colleague's works: relative, under
// "leerkrachten/{eigenaarId}/werken/", and of plain segments only.
bool isGeleendBestandspad(const QString& eigenaarId, const QString& pad);
QList<RepertoireItem> repertoireVanGroepsuur(const Administratie& administratie, const QString& lesuurId);
// The works on the repertoire of a group (an id of `lesuren`) or of an enrolment in its own school
// year (`jaarrepertoireVanInschrijving`), each once.
QStringList repertoirewerkenVan(const Administratie& administratie, const QString& houderId);
// What a recital participant's repertoire offers for a programme, each choice id once: a group's
// items (of all its pupils) by start, none first; an enrolment's by the title of their work. Parts
// in the work's order, those it does not list last.
QList<Repertoirekeuze> repertoirekeuzesVanDeelnemer(const Administratie& administratie,
                                                    const QString& deelnemerId);
// The names a work carries for the list: its category as one name, or its keywords or instruments.
QStringList lijstnamenVanWerk(const Werk& werk, Bibliotheekinstellingen::Lijst lijst);
// The work after the list was saved as `namen` with `hernoemingen` (old name to new): each of its
// names of the list takes the new name when its search form is renamed, stays as the work spells it
// when the list still holds it, and goes otherwise; the category is the first that remains. Names are
// not merged afterwards.
Werk metBewaardeLijst(Werk werk, Bibliotheekinstellingen::Lijst lijst, const QStringList& namen,
                      const QMap<QString, QString>& hernoemingen);
// Names the works carry that the list lacks, each key once in the form first met, in name order.
QStringList ontbrekendeLijstnamen(const Administratie& administratie, Bibliotheekinstellingen::Lijst lijst);
// The works that carry the name, compared by search form; a work without category has the empty one.
qint64 aantalWerkenMet(const Administratie& administratie, const QString& naam,
                       Bibliotheekinstellingen::Lijst lijst);
// Whether the stored path lies in the signed-in teacher's own folder.
bool isEigenBestandspad(const Administratie& administratie, const QString& pad);
// Why a colleague's file may not be read: the library no longer shared, a path outside that
// colleague's works, a file no shared work of theirs lists, or a work kept private. Nothing when allowed.
std::optional<QString> leesweigering(const Administratie& administratie, const QString& eigenaarId,
                                     const QString& pad);

} // namespace Bibliotheekgegevens
