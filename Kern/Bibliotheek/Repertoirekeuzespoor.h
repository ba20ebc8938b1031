#pragma once

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Repertoiredoel.h"
#include "Kern/Bibliotheek/Repertoirekeuzestand.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class Administratie;

// What an open choice sheet put on a repertoire, so that it can take exactly that back while it is
// open: the items it made and the parts it added to items that were there before. Closing the sheet
// forgets it.
struct Repertoirekeuzespoor {
    QSet<QString> nieuweStukken; // ids of the items the sheet made
    QSet<QString> nieuweDelen;   // "item id|part"

    static QString deelsleutel(const QString& itemId, const QString& deel) { return itemId + u'|' + deel; }

    // The row of the whole work (no part) or of one part, from the work's items on the target.
    Repertoirekeuzestand stand(const Werk& werk, const std::optional<QString>& deel,
                               const QList<RepertoireItem>& items) const;
    // Whether the sheet made any of the items or added a part to one.
    bool bevatNieuw(const QList<RepertoireItem>& items) const;

    // A click on a row: takes back what the sheet put there, or puts the work or part on the target.
    // The id of the work on the target (a borrowed work's own copy), or nothing when the click changed
    // nothing: a tick the sheet did not set, or a work that could not be put on.
    std::optional<QString> wisselOpRepertoire(Administratie& administratie, const QString& werkId,
                                              const std::optional<QString>& deel, const Repertoiredoel& doel);

    bool operator==(const Repertoirekeuzespoor&) const = default;

private:
    void vergeetItem(const QString& itemId);
};

inline size_t qHash(const Repertoirekeuzespoor& spoor, size_t seed = 0) {
    return qHashMulti(seed, spoor.nieuweStukken, spoor.nieuweDelen);
}
