#pragma once

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Repertoiredoel.h"
#include "Kern/Bibliotheek/Repertoireregel.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Administratie;

// The questions the repertoire screens, choosers and the library ask about the store's repertoire.
// Read-only; every answer is built anew from the store's lists, and every sort is stable.
namespace Repertoiregegevens {

using Repertoirepaar = std::pair<RepertoireItem, std::optional<Werk>>;
using Inschrijvingsrepertoire = std::pair<Inschrijving, QList<Repertoirepaar>>;

// The own work of the item; when it is gone, a stand-in of the title and composer the item kept
// (nothing without a kept title). Borrowed works are not looked at.
std::optional<Werk> werkVanRepertoireItem(const Administratie& administratie, const RepertoireItem& item);
// The enrolment's items by the title of their work; items without a work come first.
QList<Repertoirepaar> repertoireVanInschrijving(const Administratie& administratie,
                                                const QString& inschrijvingId);
// `repertoireVanInschrijving` limited to the items of the enrolment's own school year; all of them
// when no enrolment has the id.
QList<Repertoirepaar> jaarrepertoireVanInschrijving(const Administratie& administratie,
                                                    const QString& inschrijvingId);
// Every enrolment of the pupil in any year held, the latest year first, each with its repertoire.
QList<Inschrijvingsrepertoire> repertoirePerInschrijving(const Administratie& administratie,
                                                         const QString& leerlingId);
// The items of the pupil's enrolments that share the repertoire of `vak` (all enrolments without
// one): the latest start first, items without a start last, then the later school year first.
QList<Repertoireregel> repertoireVanLeerling(const Administratie& administratie, const QString& leerlingId,
                                             const std::optional<Inschrijving>& vak);
// The group hour's repertoire, one row per work: the newest item of each work, and no row for a work
// whose newest item's enrolment is gone.
QList<Repertoireregel> groepsrepertoireregels(const Administratie& administratie, const Lesuur& lesuur);
// Whether the two enrolments keep one repertoire: the same one or the same subject, or else, for
// subjects that are not group subjects, each the first of its pupil's enrolments in its year.
bool zelfdeVak(const Administratie& administratie, const Inschrijving& a, const Inschrijving& b);
bool isGroepsitem(const Administratie& administratie, const RepertoireItem& item);
// The ids an action on the item reaches: every item of its group hour and work, in store order;
// just its own id outside a group.
QStringList idsMetGroep(const Administratie& administratie, const RepertoireItem& item);
// The group lessons of the enrolment's hours, and of other hours when they hold a note for it or mark
// it absent; the newest first.
QList<Les> groepslessenVanInschrijving(const Administratie& administratie, const Inschrijving& inschrijving);
// Items, not pupils.
qint64 aantalOpRepertoire(const Administratie& administratie, const QString& werkId);

// The categories of the items' own works for the filter buttons, each search form once as first
// written on a work: those of the library's category list in its order, then the others by name.
QStringList repertoirecategorieen(const Administratie& administratie, const QList<RepertoireItem>& items);
// The items of the work on the target, in store order.
QList<RepertoireItem> itemsVanWerk(const Administratie& administratie, const QString& werkId,
                                   const Repertoiredoel& doel);
// The items under the id of their work, each list in the order of `items`.
QHash<QString, QList<RepertoireItem>> repertoirePerWerk(const QList<RepertoireItem>& items);

} // namespace Repertoiregegevens
