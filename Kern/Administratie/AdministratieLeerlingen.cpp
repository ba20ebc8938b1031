/*
 * Deletes pupils with what hangs on them, and saves or imports pupils and enrolments in bulk.
 * Deleting changes memory at once and leaves the repository writes to background tasks. A bulk
 * save works the other way round: it awaits the repository first and then puts in memory only what
 * was really stored, before passing on a failure. An import ends in that same bulk save, which
 * after full success also adds instruments to the academies of the pupils concerned.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Academies/Vakkencatalogus.h"
#include "Kern/Administratie/Deelsbewaard.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlingrijen.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Takes the enrolments out of one-off hours and group lessons, each changed one saved.
void verwijderUitGroepen(Administratie& administratie, const QSet<QString>& inschrijvingIds) {
    const Schrijfronde ronde(administratie);
    if (inschrijvingIds.isEmpty())
        return;
    // Shared by the steps below, which remove by enrolment id.
    const auto weg = [&](const QString& inschrijvingId) { return inschrijvingIds.contains(inschrijvingId); };
    // One-off hours of both timetables in memory: the hour's count would still hold them.
    QList<Lesuur> uren = administratie.lesuren();
    if (const std::optional<Roosterjaar>& neven = administratie.nevenrooster())
        uren.append(neven->lesuren);
    // The loop variable is a copy, so removing participants leaves the list in memory alone until
    // the save. An hour that loses nobody is not written.
    for (Lesuur lesuur : std::as_const(uren))
        if (lesuur.eenmaligOp && lesuur.deelnemers.removeIf(weg) > 0)
            administratie.bewaarLesuur(lesuur);
    // Group lessons keep a note and an absence per enrolment.
    const QList<Les> alle = administratie.lessen();
    // Goes over a copy of the list, since each save can change the one in memory.
    for (Les les : alle) {
        if (!les.isGroepsles())
            continue;
        const qsizetype notities = les.notities.removeIf([&](const auto& paar) { return weg(paar.key()); });
        // Notes and absences must both be cleaned, so the counts are added; an "or" would skip the
        // absences once a note was found. One note and no absence gives 1, and the lesson is
        // saved.
        if (notities + les.afwezig.removeIf(weg) > 0)
            administratie.bewaarLes(les);
    }
}

} // namespace

// Deleting pupils ------------------------------------------------------------------------------------

void Administratie::verwijderLeerling(const QString& id) {
    // Taken before anything is removed: the photo is needed now, and whether the pupil was active
    // is needed further down.
    const std::optional<Leerling> weg = leerlingMetId(id);
    if (weg && weg->foto)
        verwijderLeerlingfoto(*weg->foto, id);
    // Collected beforehand, because the steps below work on the lists these come from.
    QList<Inschrijving> eigen;
    QSet<QString> inschrijvingIds;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == id) {
            eigen.append(inschrijving);
            inschrijvingIds.insert(inschrijving.id);
        }
    // Per enrolment its lessons and repertoire go, each with its own write, then the enrolment's.
    for (const Inschrijving& inschrijving : std::as_const(eigen)) {
        for (const Les& les : Lesdagen::lessenVanInschrijving(*this, inschrijving.id)) {
            // Out of memory first; the write to the repository follows in the background under its
            // own copy of the id.
            wijzigLessen([&](QList<Les>& lijst) { verwijderAlleMetId(lijst, les.id); });
            const QString lesId = les.id;
            opAchtergrond([lesId](Bewaarplaats& b) { return b.verwijderLes(lesId); },
                          u"Les "_s + Weergave::aangehaald(lesId));
        }
        // A copy, since each removal below changes the repertoire itself.
        const QList<RepertoireItem> items = repertoire();
        for (const RepertoireItem& item : items)
            if (item.inschrijvingId == inschrijving.id)
                verwijderRepertoireItem(item.id);
        const QString inschrijvingId = inschrijving.id;
        opAchtergrond([inschrijvingId](Bewaarplaats& b) { return b.verwijderInschrijving(inschrijvingId); },
                      u"Inschrijving "_s + Weergave::aangehaald(inschrijvingId));
    }
    // Lessons and repertoire of the enrolments themselves are gone by now; this clears their
    // traces in hours and lessons shared with other pupils.
    verwijderUitGroepen(*this, inschrijvingIds);
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
        verwijderAlleMet(
            lijst, [](const Inschrijving& i) -> const QString& { return i.leerlingId; }, id);
    });
    if (ingeschrevenInEenAnderJaar().contains(id))
        wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.remove(id); });
    // The counted school years may no longer hold without these enrolments, so they are dropped.
    geteldeSchooljaren.reset();
    // Only an archived pupil lowers the archive count. The test on zero keeps it from going
    // negative when the count was not known yet.
    if (weg && !weg->actief && aantalGearchiveerd() > 0)
        zetAantalGearchiveerd(aantalGearchiveerd() - 1);
    wijzigLeerlingen([&](QList<Leerling>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderLeerlingen(id); },
                  u"Leerling "_s + Weergave::aangehaald(id));
}

// Returns how many ids were given, not how many pupils were found: an unknown id counts too.
qint64 Administratie::verwijderLeerlingen(const QStringList& ids) {
    for (const QString& id : ids)
        verwijderLeerling(id);
    return ids.size();
}

// Bulk save -------------------------------------------------------------------------------------

QCoro::Task<> Administratie::bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                              QList<Inschrijving> inschrijvingen,
                                                              Bewaarplaats::Voortgang voortgang) {
    // New pupils lend their names to their enrolments as much as stored ones.
    QHash<QString, QString> namen;
    // The names come from the batch itself, so an enrolment of a pupil who is not in memory yet
    // gets the right name before it is written.
    for (const Leerling& leerling : std::as_const(leerlingen))
        namen.insert(leerling.id, leerling.volledigeNaam());
    for (Inschrijving& inschrijving : inschrijvingen) {
        if (const auto naam = namen.constFind(inschrijving.leerlingId); naam != namen.cend()) {
            if (inschrijving.leerlingnaam != *naam)
                inschrijving.leerlingnaam = *naam;
        } else {
            // The pupil is not in this batch, so the name has to come from what is already known.
            inschrijving = metLeerlingnaam(inschrijving);
        }
    }
    QPointer<Administratie> zelf(this);
    // Keeps the repository alive during the write, also when this object goes away.
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::exception_ptr fout;
    try {
        QCoro::Task<> schrijven =
            bewaarplaats->bewaarLeerlingenEnInschrijvingen(leerlingen, inschrijvingen, std::move(voortgang));
        co_await std::move(schrijven);
    } catch (...) {
        fout = std::current_exception();
    }
    // Without the object there is no memory to update, but the caller still has to hear of a
    // failure.
    if (!zelf) {
        if (fout)
            std::rethrow_exception(fout);
        co_return;
    }
    // Memory holds what the repository holds: all of it, the part it names, or nothing.
    if (fout) {
        // Both sets stay empty unless the failure names what was stored. If pupils a and b were
        // sent and only a is named, b is dropped below; after another kind of failure both lists
        // end up empty and memory stays as it was.
        QSet<QString> leerlingIds;
        QSet<QString> inschrijvingIds;
        try {
            std::rethrow_exception(fout);
        } catch (const Deelsbewaard& deels) {
            leerlingIds = QSet<QString>(deels.leerlingIds().cbegin(), deels.leerlingIds().cend());
            inschrijvingIds = QSet<QString>(deels.inschrijvingIds().cbegin(), deels.inschrijvingIds().cend());
        } catch (...) {
        }
        leerlingen.removeIf([&](const Leerling& l) { return !leerlingIds.contains(l.id); });
        inschrijvingen.removeIf([&](const Inschrijving& i) { return !inschrijvingIds.contains(i.id); });
    }
    {
        // The inner block ends this round before the failure is thrown again.
        const Schrijfronde ronde(*zelf);
        if (!leerlingen.isEmpty())
            zelf->wijzigLeerlingen([&](QList<Leerling>& lijst) { Lijsten::zetAllesOpId(lijst, leerlingen); });
        if (!inschrijvingen.isEmpty())
            zelf->wijzigInschrijvingen(
                [&](QList<Inschrijving>& lijst) { Lijsten::zetAllesOpId(lijst, inschrijvingen); });
        zelf->geteldeSchooljaren.reset();
        // Must follow the update of the pupils: the academy is found through the pupil in memory.
        if (!fout)
            zelf->voegInstrumentenToeAanAcademies(inschrijvingen);
    }
    // Thrown only now, so that the caller sees memory and repository in agreement.
    if (fout)
        std::rethrow_exception(fout);
}

QCoro::Task<qint64> Administratie::importeerLeerlingen(QList<Leerlingimport::Ingelezen> nieuwe,
                                                       QList<Leerlingimport::Bijwerking> bijwerkingen,
                                                       Bewaarplaats::Voortgang voortgang) {
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    for (const Leerlingimport::Ingelezen& n : std::as_const(nieuwe)) {
        leerlingen.append(n.leerling);
        if (n.inschrijving)
            inschrijvingen.append(*n.inschrijving);
    }
    for (const Leerlingimport::Bijwerking& b : std::as_const(bijwerkingen)) {
        leerlingen.append(b.leerling);
        if (b.inschrijving)
            inschrijvingen.append(*b.inschrijving);
    }
    // A pupil or enrolment that occurs in several rows has to go into the batch once, so both
    // lists are reduced by id.
    const auto id = [](const auto& record) { return record.id; };
    QCoro::Task<> bewaren = bewaarLeerlingenEnInschrijvingen(
        uniekPerSleutel(id, leerlingen), uniekPerSleutel(id, inschrijvingen), std::move(voortgang));
    co_await bewaren;
    // Counts the rows handled, so two rows about one pupil count as two. A failed save throws at
    // the await and no count is returned.
    co_return nieuwe.size() + bijwerkingen.size();
}

// Adds instruments named in enrolments to the pupil's academy when it does not have them yet.
// First the candidates are gathered per academy, then each academy is saved at most once.
void Administratie::voegInstrumentenToeAanAcademies(const QList<Inschrijving>& inschrijvingen) {
    // Spaces are dropped on top of the search form, so names that differ only in spacing are one
    // instrument.
    const auto sleutel = [](const QString& naam) { return zoekvorm(naam).remove(u' '); };
    QStringList academieIds; // in the order met
    QHash<QString, QList<Academie::Instrument>> kandidaten;
    // A batch names the same few subjects over and over: each academy considers each once.
    QSet<std::pair<QString, QString>> gehad;
    for (const Inschrijving& inschrijving : inschrijvingen) {
        if (inschrijving.instrument.isEmpty())
            continue;
        const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
        if (!leerling)
            continue;
        // Has to come before the lookup below, which creates the entry: the academy would then no
        // longer look new and would be missing from the order.
        if (!kandidaten.contains(leerling->academieId))
            academieIds.append(leerling->academieId);
        QList<Academie::Instrument>& lijst = kandidaten[leerling->academieId];
        if (gehad.contains({leerling->academieId, inschrijving.instrument}))
            continue;
        gehad.insert({leerling->academieId, inschrijving.instrument});
        Academie::Instrument kandidaat;
        // A subject from the catalogue brings its full entry; an unknown one is added with its
        // name alone.
        if (const std::optional<Academie::Instrument> bekend = Vakkencatalogus::vind(inschrijving.instrument))
            kandidaat = *bekend;
        else
            kandidaat.naam = inschrijving.instrument;
        lijst.append(kandidaat);
    }
    for (const QString& academieId : std::as_const(academieIds)) {
        std::optional<Academie> academie = academieMetId(academieId);
        if (!academie)
            continue;
        // Starts with what the academy already has and grows with each addition, so two spellings
        // with the same key add one instrument.
        QSet<QString> gezien;
        for (const Academie::Instrument& instrument : std::as_const(academie->instrumenten))
            gezien.insert(sleutel(instrument.naam));
        bool toegevoegd = false;
        for (const Academie::Instrument& kandidaat : kandidaten.value(academieId)) {
            const QString k = sleutel(kandidaat.naam);
            if (gezien.contains(k))
                continue;
            gezien.insert(k);
            academie->instrumenten.append(kandidaat);
            toegevoegd = true;
        }
        // An academy that gained nothing is not written.
        if (toegevoegd)
            bewaarAcademie(*academie);
    }
}
