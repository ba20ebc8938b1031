/*
 * Answers repertoire questions by scanning the store's lists and pairing items with their work and
 * enrolment. The pupil's view is built in layers: items per enrolment, enrolments per pupil, then
 * one flat list by start date. The group view starts from the items that carry the hour's id and
 * keeps at most one per work. Both resolve works through the same lookup, so a deleted work shows
 * alike in either.
 */
#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace Repertoiregegevens {

namespace {

// An item without a start date counts as started in the distant past.
QDateTime verreVerleden() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

std::optional<Werk> werkVanRepertoireItem(const Administratie& administratie, const RepertoireItem& item) {
    if (std::optional<Werk> werk = administratie.werkMetId(item.werkId))
        return werk;
    if (!item.titel)
        return std::nullopt;
    // The work is gone: the item still shows it by what it kept.
    Werk plaatshouder;
    plaatshouder.id = item.werkId;
    plaatshouder.titel = *item.titel;
    plaatshouder.componist = item.componist;
    return plaatshouder;
}

QList<Repertoirepaar> repertoireVanInschrijving(const Administratie& administratie,
                                                const QString& inschrijvingId) {
    QList<Repertoirepaar> uit;
    for (const RepertoireItem& item : administratie.repertoire())
        if (item.inschrijvingId == inschrijvingId)
            uit.append({item, werkVanRepertoireItem(administratie, item)});
    // An item without a work sorts under an empty title. Equal titles keep store order because the
    // sort is stable.
    Sorteren::stabiel(uit, [](const Repertoirepaar& a, const Repertoirepaar& b) {
        return Sorteren::opNaam(a.second ? a.second->titel : QString(),
                                b.second ? b.second->titel : QString());
    });
    return uit;
}

QList<Repertoirepaar> jaarrepertoireVanInschrijving(const Administratie& administratie,
                                                    const QString& inschrijvingId) {
    QList<Repertoirepaar> paren = repertoireVanInschrijving(administratie, inschrijvingId);
    // An item can carry another school year than its enrolment, which is why the years are
    // compared here. With an unknown id there is no year to compare with, and the list stays as it
    // is.
    if (const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(inschrijvingId))
        paren.removeIf(
            [&](const Repertoirepaar& paar) { return paar.first.schooljaar != inschrijving->schooljaar; });
    return paren;
}

QList<Inschrijvingsrepertoire> repertoirePerInschrijving(const Administratie& administratie,
                                                         const QString& leerlingId) {
    QList<Inschrijving> inschrijvingen;
    for (const qsizetype plaats : administratie.plaatsenVanInschrijvingen(leerlingId))
        inschrijvingen.append(administratie.inschrijvingen().at(plaats));
    // The pupil's enrolments of one year keep the order in which the store gave their places.
    Sorteren::stabiel(inschrijvingen, [](const Inschrijving& a, const Inschrijving& b) {
        return a.schooljaar > b.schooljaar;
    });
    QList<Inschrijvingsrepertoire> uit;
    uit.reserve(inschrijvingen.size());
    for (const Inschrijving& inschrijving : std::as_const(inschrijvingen))
        uit.append({inschrijving, repertoireVanInschrijving(administratie, inschrijving.id)});
    return uit;
}

QList<Repertoireregel> repertoireVanLeerling(const Administratie& administratie, const QString& leerlingId,
                                             const std::optional<Inschrijving>& vak) {
    QList<Repertoireregel> uit;
    for (const auto& [inschrijving, paren] : repertoirePerInschrijving(administratie, leerlingId)) {
        // The whole enrolment is skipped, not single items, since the subject belongs to the
        // enrolment. Without `vak` nothing is skipped.
        if (vak && !zelfdeVak(administratie, inschrijving, *vak))
            continue;
        for (const auto& [item, werk] : paren)
            uit.append(Repertoireregel{item, werk, inschrijving});
    }
    // Built once and shared by all comparisons; as the earliest date it puts items without a start
    // at the end of the descending order.
    const QDateTime geen = verreVerleden();
    Sorteren::stabiel(uit, [&geen](const Repertoireregel& a, const Repertoireregel& b) {
        const QDateTime da = a.item.begonnen.value_or(geen);
        const QDateTime db = b.item.begonnen.value_or(geen);
        // The school year decides only on equal start dates, which includes two items that both
        // lack one: of these, the item of the later year comes first.
        if (da != db)
            return da > db;
        return a.item.schooljaar > b.item.schooljaar;
    });
    return uit;
}

QList<Repertoireregel> groepsrepertoireregels(const Administratie& administratie, const Lesuur& lesuur) {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : administratie.repertoire())
        if (item.groepsuurId == lesuur.id)
            items.append(item);
    // The descending order matters: the loop below keeps the first item it meets of each work, so
    // that must be the newest one.
    Volgordes::sorteerRepertoire(items, std::greater<QDateTime>());
    QSet<QString> gezien;
    QList<Repertoireregel> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        if (gezien.contains(item.werkId))
            continue;
        // Marked before the enrolment is looked up. If it were marked only after a row was added,
        // the next older item of the same work would take the place of the one without an
        // enrolment.
        gezien.insert(item.werkId);
        // A member who left takes the work along: an older item of another member does not stand in.
        const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(item.inschrijvingId);
        if (!inschrijving)
            continue;
        uit.append(Repertoireregel{item, werkVanRepertoireItem(administratie, item), *inschrijving});
    }
    return uit;
}

bool zelfdeVak(const Administratie& administratie, const Inschrijving& a, const Inschrijving& b) {
    // The same instrument is enough, whatever the year. Only differing instruments reach the tests
    // below.
    if (a.id == b.id || a.instrument == b.instrument)
        return true;
    // Group subjects match by instrument alone; being the first enrolment of a year says nothing
    // about them here.
    if (administratie.isGroepsvak(a) || administratie.isGroepsvak(b))
        return false;
    // The main subject keeps one repertoire over the years, even when its name changes.
    const auto isEerste = [&](const Inschrijving& inschrijving) {
        // First is judged within the enrolment's own year. A pupil whose first enrolment was
        // "Blokfluit" one year and "Dwarsfluit" the next keeps one repertoire, while a second
        // subject beside it stays apart.
        const std::optional<Inschrijving> eerste = Leerlinggegevens::eersteInschrijvingVanLeerling(
            administratie, inschrijving.leerlingId, inschrijving.schooljaar);
        return eerste && eerste->id == inschrijving.id;
    };
    return isEerste(a) && isEerste(b);
}

bool isGroepsitem(const Administratie& administratie, const RepertoireItem& item) {
    if (item.groepsuurId)
        return true;
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(item.inschrijvingId);
    // An item without a group hour id still counts when its enrolment is for a group subject; with
    // the enrolment gone, it does not.
    return inschrijving && administratie.isGroepsvak(*inschrijving);
}

QStringList idsMetGroep(const Administratie& administratie, const RepertoireItem& item) {
    if (!item.groepsuurId)
        return {item.id};
    QStringList ids;
    // Both the hour and the work must agree: the hour carries several works, and an action on one
    // must leave the others alone. The item itself matches too, so its own id is in the result if
    // the store holds it.
    for (const RepertoireItem& ander : administratie.repertoire())
        if (ander.groepsuurId == item.groepsuurId && ander.werkId == item.werkId)
            ids.append(ander.id);
    return ids;
}

QList<Les> groepslessenVanInschrijving(const Administratie& administratie, const Inschrijving& inschrijving) {
    QList<Les> uit;
    for (const Les& les : administratie.lessen()) {
        const std::optional<QString> uurId = les.groepslesuurId();
        if (!uurId)
            continue;
        // Any one of three ties is enough: the hour is among the enrolment's present hours, or the
        // lesson has a non-empty note for it, or it was marked absent. The last two keep lessons
        // of an hour the enrolment no longer has.
        if (inschrijving.lesuurIds.contains(*uurId) ||
            !les.notitieVoor(inschrijving.id).value_or(QString()).isEmpty() || les.isAfwezig(inschrijving.id))
            uit.append(les);
    }
    Sorteren::stabiel(uit, [](const Les& a, const Les& b) { return a.datum > b.datum; });
    return uit;
}

qint64 aantalOpRepertoire(const Administratie& administratie, const QString& werkId) {
    return std::count_if(administratie.repertoire().cbegin(), administratie.repertoire().cend(),
                         [&](const RepertoireItem& item) { return item.werkId == werkId; });
}

QStringList repertoirecategorieen(const Administratie& administratie, const QList<RepertoireItem>& items) {
    QStringList sleutels; // in the order met
    QHash<QString, QString> namen;
    for (const RepertoireItem& item : items) {
        const std::optional<Werk> werk = administratie.werkMetId(item.werkId);
        if (!werk || !werk->categorie)
            continue;
        const QString sleutel = zoekvorm(*werk->categorie);
        // The first spelling met wins; later works with the same search form change neither the
        // name nor its place.
        if (sleutel.isEmpty() || namen.contains(sleutel))
            continue;
        namen.insert(sleutel, *werk->categorie);
        sleutels.append(sleutel);
    }
    QStringList uit;
    // With "Etude, Sonate" in the library's list and works in "Dans", "Sonate" and "Arie", this
    // pass takes "Sonate" and the rest follows as "Arie", "Dans".
    for (const QString& naam : administratie.bibliotheeklijsten().categorieen) {
        const auto gevonden = namen.find(zoekvorm(naam));
        if (gevonden == namen.end())
            continue;
        uit.append(*gevonden);
        // Removing the match leaves just the unlisted names for the next pass, and keeps a name
        // that is listed twice from appearing twice.
        namen.erase(gevonden);
    }
    QStringList rest;
    // Walks the keys in the order met instead of the hash, whose order is arbitrary; names that
    // compare equal in the sort then keep a fixed order.
    for (const QString& sleutel : std::as_const(sleutels))
        if (const auto gevonden = namen.constFind(sleutel); gevonden != namen.cend())
            rest.append(*gevonden);
    Sorteren::stabiel(rest, Sorteren::opNaam);
    return uit + rest;
}

QList<RepertoireItem> itemsVanWerk(const Administratie& administratie, const QString& werkId,
                                   const Repertoiredoel& doel) {
    QList<RepertoireItem> uit;
    for (const RepertoireItem& item : administratie.repertoire()) {
        if (item.werkId != werkId)
            continue;
        // The target's kind decides which id is compared: one enrolment's items, or those of all
        // members that carry the group hour's id.
        if (doel.soort == Repertoiredoel::Soort::inschrijving ? item.inschrijvingId == doel.id
                                                              : item.groepsuurId == doel.id)
            uit.append(item);
    }
    return uit;
}

QHash<QString, QList<RepertoireItem>> repertoirePerWerk(const QList<RepertoireItem>& items) {
    QHash<QString, QList<RepertoireItem>> perWerk;
    // The index operator creates an empty list on the first item of a work.
    for (const RepertoireItem& item : items)
        perWerk[item.werkId].append(item);
    return perWerk;
}

} // namespace Repertoiregegevens
