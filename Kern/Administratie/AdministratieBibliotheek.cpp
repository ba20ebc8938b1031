/*
 * Keeps works and repertoire items in step between the lists in memory and the Bewaarplaats.
 * Single edits change the list in memory and queue the write with opAchtergrond, while the bulk
 * save waits for the store before it touches memory. Paths that put a work on a repertoire first
 * turn its id into that of an own work, which may copy a borrowed one, and group loops carry the
 * new id on to the next pupil. Edits to existing items run through pasRepertoireAan, which saves
 * only what really changed. Deleting a work or a file goes through wisselBestanden, so that the
 * record goes before the file.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <QDebug>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<Werk> Administratie::werkMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    // The index maps an id to a position in m_werken and is built on the first lookup. It is right
    // only while the list keeps its order, so a change to m_werken has to reset it.
    if (!m_werkPerId)
        m_werkPerId = Lijsten::plaatsPerId(m_werken);
    const auto plaats = m_werkPerId->constFind(*id);
    if (plaats == m_werkPerId->cend())
        return std::nullopt;
    // This is a copy: a caller that changes it must hand it to bewaarWerk before anything else
    // sees the change.
    return m_werken.at(*plaats);
}

// Normalises before both steps, so memory and store receive the same value.
void Administratie::bewaarWerk(Werk werk) {
    werk.normaliseer();
    // A colleague's work is never written into the own library.
    if (Bibliotheekgegevens::isGeleendWerk(*this, werk.id))
        return;
    zetInWerken(werk);
    opAchtergrond([werk](Bewaarplaats& b) { return b.bewaarWerk(werk); },
                  u"Werk "_s + Weergave::aangehaald(werk.titel));
}

// Changes memory only and does not test for borrowed works. A caller has to normalise the work and
// queue the write itself, as bewaarWerk and verwijderBestand do.
void Administratie::zetInWerken(const Werk& werk) {
    wijzigWerken([&](QList<Werk>& lijst) { Lijsten::zetOpId(lijst, werk); });
}

// The item comes in by value, so the caller's own copy stays as it was before normalising. A
// caller that returns its copy has to normalise that one too, as nieuwRepertoireItem does.
void Administratie::bewaarRepertoireItem(RepertoireItem item) {
    item.normaliseer(m_klok.nu());
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) { Lijsten::zetOpId(lijst, item); });
    opAchtergrond([item](Bewaarplaats& b) { return b.bewaarRepertoireItem(item); }, u"Repertoire"_s);
}

// Runs the other way round from bewaarWerk: the store goes first, and memory follows only after it
// succeeds. If the store throws, the exception reaches the caller and the list in memory is
// unchanged.
QCoro::Task<> Administratie::bewaarWerken(QList<Werk> werken, Bewaarplaats::Voortgang voortgang) {
    // Stored as given: the caller has normalised them.
    QList<Werk> eigen;
    eigen.reserve(werken.size());
    for (const Werk& werk : std::as_const(werken))
        if (!Bibliotheekgegevens::isGeleendWerk(*this, werk.id))
            eigen.append(werk);
    // This object may be destroyed while the write is awaited. The QPointer shows that afterwards,
    // and the shared pointer keeps the store alive until the write is done.
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QCoro::Task<> schrijven = bewaarplaats->bewaarWerken(eigen, std::move(voortgang));
    co_await std::move(schrijven);
    if (zelf && !eigen.isEmpty())
        zelf->wijzigWerken([&](QList<Werk>& lijst) { Lijsten::zetAllesOpId(lijst, eigen); });
}

void Administratie::zetPrive(bool prive, const QStringList& ids) {
    for (const QString& id : ids) {
        std::optional<Werk> werk = werkMetId(id);
        // Unknown ids and works that already have the wanted value cause no write.
        if (!werk || werk->prive == prive)
            continue;
        werk->prive = prive;
        bewaarWerk(*werk);
    }
}

void Administratie::zetBestandsoort(Werk::Bestand::Soort soort, const QString& bestandId,
                                    const QString& werkId) {
    std::optional<Werk> werk = werkMetId(werkId);
    if (!werk)
        return;
    // The iterator points into the local copy of the work, so the new kind takes effect only
    // through bewaarWerk below.
    const auto plek = std::find_if(werk->bestanden.begin(), werk->bestanden.end(),
                                   [&](const Werk::Bestand& b) { return b.id == bestandId; });
    if (plek == werk->bestanden.end() || plek->soort == soort)
        return;
    plek->soort = soort;
    bewaarWerk(*werk);
}

// Renames the part in each item of this work, whichever pupil holds it.
void Administratie::hernoemDeel(const QString& oud, const QString& nieuw, const QString& werkId) {
    if (nieuw == oud || nieuw.isEmpty())
        return;
    // The loop runs over its own copy of the list, because bewaarRepertoireItem changes the
    // repertoire on the way.
    const QList<RepertoireItem> items = repertoire();
    for (RepertoireItem item : items) {
        if (item.werkId != werkId || !item.delen.contains(oud))
            continue;
        std::replace(item.delen.begin(), item.delen.end(), oud, nieuw);
        // The finished parts are matched to the parts by name, so both lists must be renamed
        // together or a finished part would count as unfinished.
        std::replace(item.afgewerkteDelen.begin(), item.afgewerkteDelen.end(), oud, nieuw);
        bewaarRepertoireItem(item);
    }
}

void Administratie::zetVerborgenGeleend(const QSet<QString>& sleutels) {
    // A set has no fixed order, so the keys are sorted before they are compared and stored. The
    // set {b, a} gives the list [a, b], and the same keys in another order then count as no
    // change.
    QStringList lijst(sleutels.cbegin(), sleutels.cend());
    std::sort(lijst.begin(), lijst.end(),
              [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
    if (lijst == bibliotheeklijsten().verborgenGeleend)
        return;
    Bibliotheekinstellingen lijsten = bibliotheeklijsten();
    lijsten.verborgenGeleend = lijst;
    zetBibliotheeklijsten(lijsten);
    schrijfBibliotheekinstellingen(lijsten);
}

// Adds to the keys that are already hidden; a key given twice or hidden before has no effect.
void Administratie::verbergGeleendeWerken(const QStringList& sleutels) {
    QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                            bibliotheeklijsten().verborgenGeleend.cend());
    for (const QString& sleutel : sleutels)
        verborgen.insert(sleutel);
    zetVerborgenGeleend(verborgen);
}

// The reverse of verbergGeleendeWerken; keys that were not hidden are ignored.
void Administratie::haalGeleendeWerkenTerug(const QStringList& sleutels) {
    QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                            bibliotheeklijsten().verborgenGeleend.cend());
    for (const QString& sleutel : sleutels)
        verborgen.remove(sleutel);
    zetVerborgenGeleend(verborgen);
}

void Administratie::schrijfBibliotheekinstellingen(const Bibliotheekinstellingen& lijsten) {
    // Standard lists that stand in for settings not read yet must not replace the stored ones.
    if (!m_bibliotheeklijstenBekend) {
        qWarning().noquote() << u"Bibliotheekinstellingen niet bewaard: de bewaarde zijn nog niet gelezen"_s;
        return;
    }
    opAchtergrond([lijsten](Bewaarplaats& b) { return b.bewaarBibliotheekinstellingen(lijsten); },
                  u"Bibliotheekinstellingen"_s);
}

// Creates an item only if the pupil has none for this work yet. An empty result can mean that the
// work could not be found or copied, or that the pupil already has it.
std::optional<RepertoireItem> Administratie::nieuwRepertoireItem(const QString& werkId,
                                                                 const QString& inschrijvingId,
                                                                 const std::optional<QString>& groepsuurId,
                                                                 const QStringList& delen) {
    const std::optional<QString> eigenId = eigenWerkId(werkId);
    if (!eigenId)
        return std::nullopt;
    const std::optional<Werk> werk = werkMetId(*eigenId);
    if (!werk)
        return std::nullopt;
    // The group lesson plays no part in this test: an item from one lesson also blocks a new one
    // for another lesson.
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == inschrijvingId && item.werkId == *eigenId)
            return std::nullopt;
    const std::optional<Inschrijving> inschrijving = inschrijvingMetId(inschrijvingId);
    RepertoireItem item;
    item.id = nieuweUuid();
    item.inschrijvingId = inschrijvingId;
    // Without a known enrolment the item falls back on the current value of schooljaar().
    item.schooljaar = inschrijving ? inschrijving->schooljaar : schooljaar();
    item.werkId = *eigenId;
    item.delen = delen;
    item.begonnen = m_klok.nu();
    // Title and composer are copied into the item, so it can still be read after the work is
    // deleted; verwijderWerk refreshes them just before that.
    item.titel = werk->titel;
    item.componist = werk->componist;
    item.groepsuurId = groepsuurId;
    bewaarRepertoireItem(item);
    // The save above normalised its own copy, so the returned item gets the same treatment here.
    item.normaliseer(m_klok.nu());
    return item;
}

QString Administratie::voegWerkToeAanGroepsuur(const QString& werkId, const QString& lesuurId) {
    // Once an item holds the own copy of a borrowed work, the next pupils get that same copy.
    QString huidig = werkId;
    // A pupil who already has the work yields no item and leaves huidig as it was. Say the
    // borrowed id g1 is copied as e1 for the first pupil: the later pupils are then given e1, and
    // e1 is returned. If nobody gets an item, the id passed in comes back.
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId))
        if (const std::optional<RepertoireItem> item =
                nieuwRepertoireItem(huidig, inschrijving.id, lesuurId, {}))
            huidig = item->werkId;
    return huidig;
}

// Gives one pupil the repertoire of the group, one item per work with the same parts. Works the
// pupil already has are skipped by nieuwRepertoireItem.
void Administratie::geefGroepsrepertoire(const QString& lesuurId, const QString& inschrijvingId) {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    if (!lesuur || !lesuur->isGroepsuur())
        return;
    QSet<QString> gezien;
    for (const RepertoireItem& item :
         Lijstregels::eenPerWerk(Bibliotheekgegevens::repertoireVanGroepsuur(*this, lesuurId), gezien))
        nieuwRepertoireItem(item.werkId, inschrijvingId, lesuurId, item.delen);
}

// Repertoire changes --------------------------------------------------------------------------------

namespace {

// Returns a copy, so the result stays usable when the repertoire changes afterwards.
std::optional<RepertoireItem> eersteItemMetId(const QList<RepertoireItem>& lijst, const QString& id) {
    for (const RepertoireItem& item : lijst)
        if (item.id == id)
            return item;
    return std::nullopt;
}

bool zonderTekst(const std::optional<QString>& tekst) {
    return !tekst || tekst->isEmpty();
}

} // namespace

// Shared route for edits to existing items. The callback may simply return to leave an item alone,
// since comparing it with the old one decides whether it is saved.
void Administratie::pasRepertoireAan(const QStringList& ids,
                                     const std::function<void(RepertoireItem&)>& wijziging) {
    const Schrijfronde ronde(*this);
    for (const QString& id : ids) {
        // Read afresh for each id, so an id that occurs twice builds on its first change instead
        // of undoing it.
        const std::optional<RepertoireItem> oud = eersteItemMetId(repertoire(), id);
        if (!oud)
            continue;
        RepertoireItem item = *oud;
        wijziging(item);
        if (item != *oud)
            bewaarRepertoireItem(item);
    }
}

void Administratie::zetRepertoirestatus(RepertoireStatus status, const QStringList& ids) {
    const QDateTime nu = m_klok.nu();
    pasRepertoireAan(ids, [&](RepertoireItem& item) {
        // An item that already has the status is still handled when it is partly finished, because
        // its finished parts have to be brought into line with the status.
        if (item.status == status && !item.deelsAf())
            return;
        item.status = status;
        if (status == RepertoireStatus::afgewerkt) {
            item.afgewerkteDelen = item.delen;
            if (!item.afgewerkt)
                item.afgewerkt = nu;
        } else {
            item.afgewerkteDelen.clear();
        }
    });
}

void Administratie::zetRepertoireschooljaar(const Schooljaar& jaar, const QStringList& ids) {
    pasRepertoireAan(ids, [&](RepertoireItem& item) { item.schooljaar = jaar; });
}

void Administratie::zetDelen(const QStringList& delen, const QStringList& ids) {
    pasRepertoireAan(ids, [&](RepertoireItem& item) { item.delen = delen; });
}

// An item without parts stands for the whole work. Switching off the last part therefore leaves
// the whole work, and switching on a part in a whole-work item narrows it to that part.
void Administratie::kiesDeel(const QString& deel, bool aan, const QStringList& ids) {
    pasRepertoireAan(ids, [&](RepertoireItem& item) {
        if (item.delen.contains(deel) == aan)
            return;
        if (aan)
            item.delen.append(deel);
        else
            item.delen.removeAll(deel);
    });
}

void Administratie::zetDeelAfgewerkt(const QString& deel, bool afgewerkt, const QStringList& ids) {
    pasRepertoireAan(ids, [&](RepertoireItem& item) {
        // A part that is not among the item's parts cannot be finished. The test also keeps a part
        // from entering the finished list twice.
        if (!item.delen.contains(deel) || item.afgewerkteDelen.contains(deel) == afgewerkt)
            return;
        if (afgewerkt)
            item.afgewerkteDelen.append(deel);
        else
            item.afgewerkteDelen.removeAll(deel);
    });
}

// Gives the id that a repertoire item may carry. It is empty only when copying a borrowed work
// failed; an id found nowhere comes back unchanged, so callers still have to look the work up.
std::optional<QString> Administratie::eigenWerkId(const QString& werkId) {
    // An own work wins over a colleague's work that happens to have the same id.
    if (werkMetId(werkId))
        return werkId;
    const std::optional<std::pair<Werk, QString>> geleend =
        Bibliotheekgegevens::geleendWerkMetId(*this, werkId);
    if (!geleend)
        return werkId;
    return eigenWerkId(geleend->first, geleend->second);
}

// Makes or finds the own copy through kopieerGeleendWerk and requests its files when the copy has
// none while the source does. The transfers under way are looked up by the id of the source, not
// of the copy.
std::optional<QString> Administratie::eigenWerkId(const Werk& werk, const QString& eigenaarId) {
    const std::optional<Werk> kopie = kopieerGeleendWerk(werk, eigenaarId);
    if (!kopie)
        return std::nullopt;
    // A copy whose files are still coming is not sent for them a second time.
    if (kopie->bestanden.isEmpty() && !werk.bestanden.isEmpty() && !overnames().contains(werk.id))
        kopieerGeleendeBestanden(werk, eigenaarId, kopie->id);
    return kopie->id;
}

std::optional<RepertoireItem> Administratie::zetOpRepertoire(const QString& werkId,
                                                             const std::optional<QString>& deel,
                                                             const QString& inschrijvingId,
                                                             const std::optional<QString>& groepsuurId) {
    return voegOpRepertoireSamen(werkId, deel, inschrijvingId, groepsuurId, false);
}

// Brings the pupil's matching items for a work together in one and adds the part to it, or sets
// the whole work when no part is given. The first item after sorting survives under its own id;
// the others give up their parts and notes to it and are deleted.
std::optional<RepertoireItem> Administratie::voegOpRepertoireSamen(const QString& werkId,
                                                                   const std::optional<QString>& deel,
                                                                   const QString& inschrijvingId,
                                                                   const std::optional<QString>& groepsuurId,
                                                                   bool groepsitemsBlijven) {
    // Items name own works only: a borrowed work is matched by its own copy.
    const std::optional<QString> eigenId = eigenWerkId(werkId);
    if (!eigenId)
        return std::nullopt;
    QList<RepertoireItem> passend;
    // With a group lesson only the items of that lesson match; without one, all the pupil's items
    // for the work do.
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == inschrijvingId && item.werkId == *eigenId &&
            (!groepsuurId || item.groepsuurId == groepsuurId))
            passend.append(item);
    if (passend.isEmpty())
        return nieuwRepertoireItem(*eigenId, inschrijvingId, groepsuurId,
                                   deel ? QStringList{*deel} : QStringList());

    // The order decides which item survives and whose notes are taken first.
    Volgordes::sorteerRepertoire(passend, std::less<QDateTime>());
    if (groepsitemsBlijven) {
        // A group's items stay as the group has them: the part joins the pupil's own items, or the
        // oldest group item when the pupil has none of its own.
        QList<RepertoireItem> eigen = passend;
        eigen.removeIf([](const RepertoireItem& item) { return item.groepsuurId.has_value(); });
        passend = eigen.isEmpty() ? QList<RepertoireItem>{passend.first()} : eigen;
    }
    RepertoireItem bewaard = passend.takeFirst();
    const QList<RepertoireItem> dubbels = passend;

    // One item without parts makes the merged result the whole work, and then the parts of the
    // others no longer count.
    const bool heleWerk = bewaard.delen.isEmpty() ||
                          std::any_of(dubbels.cbegin(), dubbels.cend(),
                                      [](const RepertoireItem& item) { return item.delen.isEmpty(); });
    QStringList delen;
    if (!heleWerk) {
        delen = bewaard.delen;
        for (const RepertoireItem& dubbel : std::as_const(dubbels))
            for (const QString& d : dubbel.delen)
                if (!delen.contains(d))
                    delen.append(d);
    }
    // Items [I] and [II] with part III become [I, II, III]. If one of them held the whole work,
    // the result is just [III]. Without a part the list is emptied, which means the whole work.
    if (!deel)
        delen.clear();
    else if (bewaard.delen.isEmpty() || delen.isEmpty())
        delen = QStringList{*deel};
    else if (!delen.contains(*deel))
        delen.append(*deel);

    RepertoireItem nieuw = bewaard;
    nieuw.delen = delen;
    // What the teacher wrote on a duplicate is not lost with it.
    for (const RepertoireItem& dubbel : std::as_const(dubbels)) {
        // The surviving item's own text stays; otherwise the first duplicate with text supplies
        // it. An empty string counts as no text, just like a missing value.
        if (zonderTekst(nieuw.opmerking) && !zonderTekst(dubbel.opmerking))
            nieuw.opmerking = dubbel.opmerking;
        if (zonderTekst(nieuw.uitvoering) && !zonderTekst(dubbel.uitvoering))
            nieuw.uitvoering = dubbel.uitvoering;
    }
    // Saved before the duplicates are deleted, so that their parts and notes are already held by
    // the surviving item.
    if (nieuw != bewaard)
        bewaarRepertoireItem(nieuw);
    for (const RepertoireItem& dubbel : std::as_const(dubbels))
        verwijderRepertoireItem(dubbel.id);
    // Read back from the list, because the save normalised its own copy and nieuw may differ from
    // it.
    return eersteItemMetId(repertoire(), bewaard.id).value_or(nieuw);
}

// Puts the work on the repertoire of each pupil in the lesson, passing the id of an own copy on
// from one pupil to the next. The result is the id the items now carry.
std::optional<QString> Administratie::zetOpRepertoireVanGroepsuur(const QString& werkId,
                                                                  const std::optional<QString>& deel,
                                                                  const QString& lesuurId) {
    const QList<RepertoireItem> voor = repertoire();
    QString huidig = werkId;
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId))
        if (const std::optional<RepertoireItem> item =
                zetOpRepertoire(huidig, deel, inschrijving.id, lesuurId))
            huidig = item->werkId;
    // A caller that toggles the work on its lesson must not take an unchanged repertoire for an add.
    if (repertoire() == voor)
        return std::nullopt;
    return huidig;
}

// Adds only the parts the pupil does not have yet and tells whether anything was added. Items from
// all lessons count as existing; groupsuurId is used only when a new item is made.
bool Administratie::voegDelenToe(const QStringList& delen, const QString& werkId,
                                 const QString& inschrijvingId, const std::optional<QString>& groepsuurId) {
    const std::optional<QString> eigenId = eigenWerkId(werkId);
    if (!eigenId)
        return false;
    QList<RepertoireItem> bestaand;
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == inschrijvingId && item.werkId == *eigenId)
            bestaand.append(item);
    // An item without parts already holds the whole work.
    if (std::any_of(bestaand.cbegin(), bestaand.cend(),
                    [](const RepertoireItem& item) { return item.heleWerk(); }))
        return false;
    QStringList nieuw;
    // If the pupil has [I] and is given [I, II, II], only [II] remains.
    for (const QString& deel : delen)
        if (!nieuw.contains(deel) &&
            std::none_of(bestaand.cbegin(), bestaand.cend(),
                         [&](const RepertoireItem& item) { return item.delen.contains(deel); }))
            nieuw.append(deel);
    if (nieuw.isEmpty())
        return false;
    if (!bestaand.isEmpty()) {
        // No lesson is passed, so the pupil's own items are found as well as those of a group.
        // With own item [I] and group item [II], adding III gives [I, III] and leaves the group
        // item alone. Each call reads the repertoire again and so builds on the previous part.
        for (const QString& deel : std::as_const(nieuw))
            voegOpRepertoireSamen(*eigenId, deel, inschrijvingId, std::nullopt, true);
        return true;
    }
    return nieuwRepertoireItem(*eigenId, inschrijvingId, groepsuurId, nieuw).has_value();
}

bool Administratie::voegDelenToeAanGroepsuur(const QStringList& delen, const QString& werkId,
                                             const QString& lesuurId) {
    // Resolved once before the loop, so that a borrowed work is not copied again for each pupil.
    const std::optional<QString> eigenId = eigenWerkId(werkId);
    if (!eigenId)
        return false;
    bool toegevoegd = false;
    // The call stands left of the ||, so the remaining pupils are still handled after the first
    // success.
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId))
        toegevoegd = voegDelenToe(delen, *eigenId, inschrijving.id, lesuurId) || toegevoegd;
    return toegevoegd;
}

void Administratie::verwijderRepertoireItem(const QString& id) {
    // The counter rises before the change is announced, and also when no item had the id.
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderRepertoireItem(id); }, u"Repertoire"_s);
}

// Takes the work only from items tied to this lesson; an item without a group lesson stays. The id
// must be that of the own work, since it is compared as given.
void Administratie::haalVanGroepsuur(const QString& werkId, const QString& lesuurId) {
    // The ids are collected first, because each deletion changes the repertoire being looped over.
    QStringList ids;
    for (const RepertoireItem& item : repertoire())
        if (item.werkId == werkId && item.groepsuurId == lesuurId)
            ids.append(item.id);
    for (const QString& id : std::as_const(ids))
        verwijderRepertoireItem(id);
}

// The choice for the whole group counts only for an item that belongs to a group lesson; otherwise
// just this one item goes.
void Administratie::haalVanRepertoire(const RepertoireItem& item, bool heleGroep) {
    if (heleGroep && item.groepsuurId)
        haalVanGroepsuur(item.werkId, *item.groepsuurId);
    else
        verwijderRepertoireItem(item.id);
}

// Prepares everything that depends on the work before it leaves the list. An unknown id skips
// those steps, but its delete is still sent to the store, labelled with the id instead of a title.
void Administratie::verwijderWerk(const QString& id) {
    const std::optional<Werk> werk = werkMetId(id);
    if (werk) {
        const QList<RepertoireItem> items = repertoire();
        for (RepertoireItem item : items) {
            if (item.werkId != id)
                continue;
            // The items outlive the work, so they get its latest title and composer while these
            // can still be read.
            item.titel = werk->titel;
            item.componist = werk->componist;
            bewaarRepertoireItem(item);
        }
        if (werk->overgenomenVan) {
            // For a copy of a borrowed work, the key of the source joins the hidden ones, so that
            // the original does not take the place of the deleted copy.
            QSet<QString> verborgen(bibliotheeklijsten().verborgenGeleend.cbegin(),
                                    bibliotheeklijsten().verborgenGeleend.cend());
            verborgen.insert(
                Kastwerk::maakVerbergsleutel(werk->overgenomenVan->eigenaarId, werk->overgenomenVan->werkId));
            zetVerborgenGeleend(verborgen);
        }
    }
    // Only paths that count as own are listed; other files the work refers to are left alone.
    QStringList paden;
    if (werk)
        for (const Werk::Bestand& bestand : werk->bestanden)
            if (Bibliotheekgegevens::isEigenBestandspad(*this, bestand.opslagPad))
                paden.append(bestand.opslagPad);
    // A work is never left without its files: they go once its delete was accepted.
    wisselBestanden(
        [&] {
            wijzigWerken([&](QList<Werk>& lijst) { verwijderAlleMetId(lijst, id); });
            opAchtergrond([id](Bewaarplaats& b) { return b.verwijderWerk(id); },
                          u"Werk "_s + Weergave::aangehaald(werk ? werk->titel : id));
        },
        {paden, {}, {}});
}

void Administratie::verwijderBestand(const Werk::Bestand& bestand, const QString& werkId) {
    std::optional<Werk> werk = werkMetId(werkId);
    if (!werk)
        return;
    verwijderAlleMetId(werk->bestanden, bestand.id);
    // The save below does not pass through bewaarWerk, so the normalising has to happen here.
    werk->normaliseer();
    QStringList pad;
    if (Bibliotheekgegevens::isEigenBestandspad(*this, bestand.opslagPad))
        pad.append(bestand.opslagPad);
    // The file goes only once the work that no longer lists it was accepted.
    wisselBestanden(
        [&] {
            zetInWerken(*werk);
            opAchtergrond([werk = *werk](Bewaarplaats& b) { return b.bewaarWerk(werk); },
                          u"Werk "_s + Weergave::aangehaald(werk->titel));
        },
        {pad, {}, {}});
}

// Works only with its parameters, which are held by value, so the wipe does not depend on this
// object staying alive. Without a store there is nothing to do.
QCoro::Task<> Administratie::wisBestand(std::shared_ptr<Bestandsopslag> bestanden, QString pad) {
    if (!bestanden)
        co_return;
    try {
        co_await bestanden->wis(pad);
    } catch (...) {
        // A file left behind costs space, nothing more.
    }
}
