/*
 * Tracks what an open choice sheet added to a repertoire and decides from that what a click does.
 * A click first asks `stand` how the row is: a tick that was there before stays, one the sheet set
 * is taken back, and an unticked row is put on the target. After adding, the store is compared
 * with its state before, and the difference goes into the two sets that later calls of `stand`
 * read. Every change must therefore pass through `wisselOpRepertoire` to be undoable here.
 */
#include "Kern/Bibliotheek/Repertoirekeuzespoor.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <algorithm>

namespace {

bool dektHeleWerk(const RepertoireItem& item, const Werk& werk) {
    if (item.delen.isEmpty())
        return true;
    return !werk.opsomming.isEmpty() &&
           std::all_of(werk.opsomming.cbegin(), werk.opsomming.cend(),
                       [&](const QString& deel) { return item.delen.contains(deel); });
}

QSet<QString> itemIds(const QList<RepertoireItem>& items) {
    QSet<QString> ids;
    for (const RepertoireItem& item : items)
        ids.insert(item.id);
    return ids;
}

} // namespace

Repertoirekeuzestand Repertoirekeuzespoor::stand(const Werk& werk, const std::optional<QString>& deel,
                                                 const QList<RepertoireItem>& items) const {
    // Without this, the tests below would hold for an empty list and tick a work that is not
    // there.
    if (items.isEmpty())
        return {};
    const auto alle = [&](auto&& test) { return std::all_of(items.cbegin(), items.cend(), test); };
    if (deel) {
        // An item of the whole work plays no single part.
        if (!alle([&](const RepertoireItem& item) { return item.delen.contains(*deel); }))
            return {};
        // Removable only if each item is either made by the sheet or got this part from it; one
        // older item with the part already there blocks it for the whole group.
        return {true, alle([&](const RepertoireItem& item) {
                    return nieuweStukken.contains(item.id) ||
                           nieuweDelen.contains(deelsleutel(item.id, *deel));
                })};
    }
    if (!alle([&](const RepertoireItem& item) { return dektHeleWerk(item, werk); }))
        return {};
    // Items that cover the work by listing its parts are ticked but not removable from this row;
    // their parts are taken off one by one.
    return {true, alle([&](const RepertoireItem& item) {
                return item.delen.isEmpty() && nieuweStukken.contains(item.id);
            })};
}

bool Repertoirekeuzespoor::bevatNieuw(const QList<RepertoireItem>& items) const {
    for (const RepertoireItem& item : items) {
        if (nieuweStukken.contains(item.id))
            return true;
        // The separator belongs to the prefix, so that item "a1" does not match a key of item
        // "a12".
        const QString begin = item.id + u'|';
        if (std::any_of(nieuweDelen.cbegin(), nieuweDelen.cend(),
                        [&](const QString& sleutel) { return sleutel.startsWith(begin); }))
            return true;
    }
    return false;
}

void Repertoirekeuzespoor::vergeetItem(const QString& itemId) {
    nieuweStukken.remove(itemId);
    const QString begin = itemId + u'|';
    nieuweDelen.removeIf([&](const QString& sleutel) { return sleutel.startsWith(begin); });
}

std::optional<QString> Repertoirekeuzespoor::wisselOpRepertoire(Administratie& administratie,
                                                                const QString& werkId,
                                                                const std::optional<QString>& deel,
                                                                const Repertoiredoel& doel) {
    const std::optional<Werk> werk = administratie.werkMetId(werkId);
    const QList<RepertoireItem> items =
        werk ? Repertoiregegevens::itemsVanWerk(administratie, werkId, doel) : QList<RepertoireItem>();
    if (!items.isEmpty()) {
        // Items are only looked up for a work that was found, so `werk` holds a value here.
        const Repertoirekeuzestand nu = stand(*werk, deel, items);
        if (nu.vinkje && !nu.kanWeg)
            return std::nullopt;
        if (nu.kanWeg) {
            for (const RepertoireItem& item : items) {
                // An item made by the sheet with this as its single part is deleted whole, because
                // an empty parts list would mean the entire work. Other items only lose the part.
                if (!deel || (item.delen == QStringList{*deel} && nieuweStukken.contains(item.id))) {
                    administratie.verwijderRepertoireItem(item.id);
                    vergeetItem(item.id);
                } else {
                    administratie.kiesDeel(*deel, false, {item.id});
                    nieuweDelen.remove(deelsleutel(item.id, *deel));
                }
            }
            return werkId;
        }
    }

    // Taken before the store changes; the new items are found by difference, which also catches
    // several made at once for a group.
    const QSet<QString> voor = itemIds(administratie.repertoire());
    std::optional<QString> uitkomst;
    if (doel.soort == Repertoiredoel::Soort::groep) {
        uitkomst = administratie.zetOpRepertoireVanGroepsuur(werkId, deel, doel.id);
    } else if (const std::optional<RepertoireItem> item =
                   administratie.zetOpRepertoire(werkId, deel, doel.id, std::nullopt)) {
        // The resulting id can differ from `werkId`, so the lookup below uses this one.
        uitkomst = item->werkId;
    }
    if (!uitkomst)
        return std::nullopt;
    QSet<QString> gemaakt = itemIds(administratie.repertoire());
    gemaakt.subtract(voor);
    nieuweStukken.unite(gemaakt);
    // Items that already existed are recorded by part only, so that taking it back leaves the item
    // itself in place.
    if (deel)
        for (const RepertoireItem& item : Repertoiregegevens::itemsVanWerk(administratie, *uitkomst, doel))
            if (!gemaakt.contains(item.id))
                nieuweDelen.insert(deelsleutel(item.id, *deel));
    return uitkomst;
}
