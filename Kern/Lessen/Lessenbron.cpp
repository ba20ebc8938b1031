/*
 * Builds the snapshot that summaries and exports read, and answers lookups on it. Both ways in,
 * `uitAdministratie` straight from the store and `haal` with records fetched from the repository,
 * end in `maak`, which adds the academies and resolves the titles and composers of the works.
 * `titel` later relies on those resolved titles. `haal` can be suspended twice, and checks after
 * each await that the store still exists.
 */
#include "Kern/Lessen/Lessenbron.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Leerlingen/Geschiedenis.h"

#include <QHash>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

Lessenbron Lessenbron::maak(QList<Les> lessen, QList<Inschrijving> inschrijvingen, QList<Lesuur> lesuren,
                            QList<Leerling> leerlingen, QList<RepertoireItem> repertoire,
                            const Administratie& administratie) {
    Lessenbron bron;
    QStringList werkIds;
    for (const RepertoireItem& item : std::as_const(repertoire))
        werkIds.append(item.werkId);
    for (const Les& les : std::as_const(lessen))
        werkIds.append(les.werkIds);
    // The own library by id once, its first work of each id, rather than searched for every id.
    const QList<Werk>& eigen = administratie.werken();
    // The pointers refer into `eigen`, so they hold only as long as that list is unchanged. This
    // function does not suspend or alter the store while it uses them.
    QHash<QString, const Werk*> eigenPerId;
    eigenPerId.reserve(eigen.size());
    for (const Werk& werk : eigen)
        if (!eigenPerId.contains(werk.id))
            eigenPerId.insert(werk.id, &werk);
    // Also remembers ids that turn out to be unknown, so the search among borrowed works runs at
    // most once per id.
    QSet<QString> gezien;
    for (const QString& id : std::as_const(werkIds)) {
        if (gezien.contains(id))
            continue;
        gezien.insert(id);
        const auto zetWerk = [&bron, &id](const Werk& werk) {
            bron.werktitels.insert(id, werk.titel);
            if (werk.componist)
                bron.componisten.insert(id, *werk.componist);
        };
        // An id found in neither library gets no entry at all, and `titel` then falls back on the
        // item's own title.
        if (const Werk* eigenWerk = eigenPerId.value(id))
            zetWerk(*eigenWerk);
        else if (std::optional<std::pair<Werk, QString>> geleend =
                     Bibliotheekgegevens::geleendWerkMetId(administratie, id))
            zetWerk(geleend->first);
    }
    bron.academies = administratie.academies();
    // The lists are moved only here, after the loops above have read the work ids from them.
    bron.lessen = std::move(lessen);
    bron.inschrijvingen = std::move(inschrijvingen);
    bron.lesuren = std::move(lesuren);
    bron.leerlingen = std::move(leerlingen);
    bron.repertoire = std::move(repertoire);
    return bron;
}

Lessenbron Lessenbron::uitAdministratie(const Administratie& administratie) {
    return maak(administratie.lessen(), administratie.inschrijvingen(), administratie.lesuren(),
                administratie.leerlingen(), administratie.repertoire(), administratie);
}

QCoro::Task<Lessenbron> Lessenbron::haal(std::optional<Schooljaar> jaar, Administratie& administratie) {
    QPointer<Administratie> store(&administratie);
    QList<Leerling> gearchiveerd;
    try {
        // The shared pointer keeps the repository alive during the await, even if the store is
        // destroyed meanwhile.
        const std::shared_ptr<Bewaarplaats> bewaarplaats = administratie.bewaarplaats();
        QCoro::Task<QList<Leerling>> taak = bewaarplaats->haalLeerlingenOpStatus();
        gearchiveerd = co_await taak;
    } catch (...) {
        // Lessons of archived pupils are then named through their enrolment.
    }
    if (!store)
        co_return Lessenbron{};
    Geschiedenis opgehaald;
    // The year in view is already in the store, so asking for it fetches nothing more and
    // `opgehaald` stays empty.
    if (!jaar || *jaar != store->schooljaar()) {
        const std::shared_ptr<Bewaarplaats> bewaarplaats = store->bewaarplaats();
        QCoro::Task<Geschiedenis> taak =
            bewaarplaats->haalJaargegevens(jaar.value_or(store->schooljaar()), !jaar.has_value());
        // Stands outside a try block, unlike the archive read: without the year's records the
        // snapshot would lack lessons, so the error goes on to the caller.
        opgehaald = co_await taak;
        if (!store)
            co_return Lessenbron{};
    }
    // Read after the awaits, so that what changed meanwhile is in; the store's version of a record wins.
    QList<Les> lessen = uniekOpId(store->lessen(), std::move(opgehaald.lessen));
    // Needed because the store can also hold older years loaded for a single pupil. Only lessons
    // are filtered; the other records stay, whatever their year.
    if (jaar)
        lessen.removeIf([&](const Les& les) { return les.schooljaar != *jaar; });
    co_return maak(std::move(lessen), uniekOpId(store->inschrijvingen(), std::move(opgehaald.inschrijvingen)),
                   uniekOpId(store->lesuren(), std::move(opgehaald.lesuren)),
                   uniekOpId(store->leerlingen(), std::move(gearchiveerd)),
                   uniekOpId(store->repertoire(), std::move(opgehaald.repertoire)), *store);
}

namespace {

// Returns a copy, so the result stays valid apart from the list. Each call is a linear search.
template <typename T>
std::optional<T> eersteMetId(const QList<T>& lijst, const QString& id) {
    const auto gevonden = std::find_if(lijst.cbegin(), lijst.cend(), [&](const T& r) { return r.id == id; });
    if (gevonden == lijst.cend())
        return std::nullopt;
    return *gevonden;
}

} // namespace

std::optional<Inschrijving> Lessenbron::inschrijving(const QString& id) const {
    return eersteMetId(inschrijvingen, id);
}

std::optional<Lesuur> Lessenbron::lesuur(const QString& id) const {
    return eersteMetId(lesuren, id);
}

std::optional<Leerling> Lessenbron::leerling(const QString& id) const {
    return eersteMetId(leerlingen, id);
}

QString Lessenbron::titel(const RepertoireItem& item) const {
    // Tests whether the work is known, not whether its title has text.
    const auto werktitel = werktitels.constFind(item.werkId);
    const QString ruw =
        werktitel != werktitels.constEnd() ? *werktitel : item.titel.value_or(u"Onbekend werk"_s);
    QString regel = Bijsnijden::witruimteEnRegeleinden(ruw);
    // Added after trimming, so the separator follows the title directly: "Sonate" with the parts
    // text "I, III" becomes "Sonate · I, III".
    if (const std::optional<QString> delen = item.delentekst(std::nullopt))
        regel += u" \u00B7 "_s + *delen;
    return regel;
}

void Lessenbron::sorteerLessen(QList<Les>& lessen) {
    std::stable_sort(lessen.begin(), lessen.end(),
                     [](const Les& a, const Les& b) { return a.datum < b.datum; });
}
