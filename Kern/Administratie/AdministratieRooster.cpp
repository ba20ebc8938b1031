/*
 * Feeds enrolments and weekly hours to `Roosterplanner::plan` and keeps the answer as a `voorstel`
 * on each enrolment, apart from the real `lesuurIds`. `maakVoorstel` first clears dangling hour
 * ids, then plans; a proposal can be pinned, released or wiped before `voerVoorstelDoor` moves it
 * into the timetable. Changes are made on copies, and those copies are saved through
 * `bewaarInschrijving` or `bewaarInschrijvingen`. The coroutines hold a `QPointer` to the
 * administration, because it may be gone once a wait ends.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QPointer>

#include <algorithm>

// Placing pupils in the weekly timetable: which enrolments and hours take part, their lesson moments,
// and the planner's proposal kept in the enrolments.

namespace {

// The hours as the planner sees them, in the given order.
QList<Roosterplanner::Uur> planneruren(const QList<Lesuur>& uren) {
    QList<Roosterplanner::Uur> uit;
    uit.reserve(uren.size());
    for (const Lesuur& uur : uren)
        uit.append({uur.id, uur.maxLeerlingen});
    return uit;
}

QSet<QString> idsVan(const QList<Lesuur>& uren) {
    QSet<QString> ids;
    for (const Lesuur& uur : uren)
        ids.insert(uur.id);
    return ids;
}

// An enrolment as the planner sees it: every hour among its lesson moments, preferred when one of
// the choices for it is.
Roosterplanner::Leerling plannerleerling(const Inschrijving& inschrijving, std::optional<QString> uur,
                                         bool vast) {
    Roosterplanner::Leerling leerling;
    leerling.id = inschrijving.id;
    leerling.graad = inschrijving.graad();
    leerling.instrument = inschrijving.instrument;
    for (const Lesmomentkeuze& keuze : inschrijving.lesmomenten) {
        // `operator[]` adds the hour with false, so an hour without preference still counts as
        // possible. Choices (A, no) and (A, yes) together give one entry A with true, whatever
        // their order.
        bool& voorkeur = leerling.mogelijk[keuze.lesuurId];
        voorkeur = voorkeur || keuze.voorkeur;
    }
    leerling.uur = std::move(uur);
    leerling.vast = vast;
    return leerling;
}

} // namespace

// Runs `wijziging` on a copy of the enrolment as it is stored now and saves only when the copy
// differs, so a change without effect causes no write. An unknown id is silently ignored.
void Administratie::pasInschrijvingAan(const QString& id,
                                       const std::function<void(Inschrijving&)>& wijziging) {
    const std::optional<Inschrijving> opgeslagen = inschrijvingMetId(id);
    if (!opgeslagen)
        return;
    Inschrijving kopie = *opgeslagen;
    wijziging(kopie);
    if (kopie != *opgeslagen)
        bewaarInschrijving(kopie);
}

// Enrolments and hours ---------------------------------------------------------------------------

QList<Inschrijving> Administratie::roosterbareInschrijvingen(const std::optional<QString>& academieId) const {
    // Pupils are filtered first, so that each enrolment needs one set lookup. Without an academy
    // the active pupils of all academies take part; an inactive pupil's enrolments stay out.
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.actief && (!academieId || leerling.academieId == *academieId))
            leerlingIds.insert(leerling.id);
    QList<Inschrijving> uit;
    const Schooljaar jaar = schooljaar();
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.schooljaar == jaar && leerlingIds.contains(inschrijving.leerlingId) &&
            !isGroepsvak(inschrijving))
            uit.append(inschrijving);
    return uit;
}

QList<Lesuur> Administratie::lesurenVanAcademie(const std::optional<QString>& academieId) const {
    QList<Lesuur> uren = weekuren(lesuren(), schooljaar());
    if (academieId)
        uren.removeIf([&](const Lesuur& uur) { return uur.academieId != *academieId; });
    return uren;
}

void Administratie::zetLesmomentkeuzes(const QList<Lesmomentkeuze>& keuzes, const QString& inschrijvingId) {
    pasInschrijvingAan(inschrijvingId,
                       [&](Inschrijving& inschrijving) { inschrijving.lesmomenten = keuzes; });
}

// The parameters are taken by value, since the coroutine goes on after the caller's own arguments
// may have gone. Enrolments of another year are read and added to memory first; the ids then come
// from memory, without group subjects and sorted by pupil name.
QCoro::Task<QStringList> Administratie::inschrijvingIdsVanLeerlingen(QStringList leerlingIds,
                                                                     Schooljaar jaar) {
    QPointer<Administratie> zelf(this);
    const QSet<QString> gevraagd(leerlingIds.cbegin(), leerlingIds.cend());
    if (jaar != m_schooljaar) {
        QCoro::Task<std::optional<QList<Inschrijving>>> lezing = laadInschrijvingenVanSchooljaar(jaar);
        const std::optional<QList<Inschrijving>> gelezen = co_await lezing;
        // Nothing of this object may be touched after the wait until this check has passed.
        if (!zelf)
            co_return QStringList{};
        // The store's ids after the read: what arrived meanwhile is not added a second time.
        QSet<QString> bekend;
        for (const Inschrijving& inschrijving : std::as_const(zelf->m_inschrijvingen))
            bekend.insert(inschrijving.id);
        QList<Inschrijving> nieuw;
        // A failed read counts as an empty list: the answer then rests on the enrolments that were
        // already in memory.
        for (const Inschrijving& inschrijving : gelezen.value_or(QList<Inschrijving>{}))
            if (gevraagd.contains(inschrijving.leerlingId) && !bekend.contains(inschrijving.id)) {
                // Marking the id here also drops an enrolment that occurs twice in the read
                // itself.
                bekend.insert(inschrijving.id);
                nieuw.append(inschrijving);
            }
        // Copies of what the cloud holds: nothing is written back. Announced even when nothing was new,
        // which raises `bibliotheekversie` once.
        zelf->wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { lijst.append(nieuw); });
    }
    QList<Inschrijving> gevonden;
    for (const Inschrijving& inschrijving : zelf->inschrijvingen())
        if (inschrijving.schooljaar == jaar && gevraagd.contains(inschrijving.leerlingId) &&
            !zelf->isGroepsvak(inschrijving))
            gevonden.append(inschrijving);
    Volgordes::sorteerOpLeerlingnaam(*zelf, gevonden);
    QStringList uit;
    for (const Inschrijving& inschrijving : std::as_const(gevonden))
        uit.append(inschrijving.id);
    co_return uit;
}

// A strict "comes before", usable as a sorting predicate: equal names give false both ways. An
// enrolment whose pupil is not found is compared with an empty name.
bool Administratie::ordeOpLeerlingnaam(const Inschrijving& a, const Inschrijving& b) const {
    const auto naam = [this](const Inschrijving& inschrijving) {
        const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
        return leerling ? leerling->weergavenaam() : QString();
    };
    return Naamvolgorde::vergelijk(naam(a), naam(b)) < 0;
}

// The proposal ----------------------------------------------------------------------------------

bool Administratie::heeftVoorstel(const std::optional<QString>& academieId) const {
    const QList<Inschrijving> plaatsbaar = roosterbareInschrijvingen(academieId);
    return std::ranges::any_of(plaatsbaar, [](const Inschrijving& i) { return i.voorstel.has_value(); });
}

// Removes hour ids that no longer exist from the choices and proposals of the placeable
// enrolments. Does nothing as long as memory holds no hour of the year in view.
void Administratie::ruimLesmomentkeuzesOp(const std::optional<QString>& academieId) {
    const Schrijfronde ronde(*this);
    // Before the year's hours are there every choice would look dangling; so would it after a year
    // switch whose load failed and left another year's hours in memory.
    const Schooljaar jaar = schooljaar();
    if (!geladen() ||
        std::ranges::none_of(lesuren(), [&](const Lesuur& uur) { return uur.schooljaar == jaar; }))
        return;
    // All hours in memory count as known, not just the weekly ones or those of this academy, so a
    // choice for an hour elsewhere is left alone.
    const QSet<QString> bekend = idsVan(lesuren());
    QList<Inschrijving> gewijzigd;
    for (const Inschrijving& inschrijving : roosterbareInschrijvingen(academieId)) {
        QSet<QString> weg;
        for (const Lesmomentkeuze& keuze : inschrijving.lesmomenten)
            if (!bekend.contains(keuze.lesuurId))
                weg.insert(keuze.lesuurId);
        // A proposal without an hour has nothing that can dangle, hence the test on `lesuurId`
        // before it is dereferenced.
        if (inschrijving.voorstel && inschrijving.voorstel->lesuurId &&
            !bekend.contains(*inschrijving.voorstel->lesuurId))
            weg.insert(*inschrijving.voorstel->lesuurId);
        if (weg.isEmpty())
            continue;
        Inschrijving kopie = inschrijving;
        kopie.verwijderLesuren(weg);
        if (kopie != inschrijving)
            gewijzigd.append(kopie);
    }
    bewaarInschrijvingen(gewijzigd);
}

// Plans the placeable enrolments over the academy's weekly hours and stores the outcome as
// proposals; `lesuurIds` stay as they are. `herschik` lets pupils who already have a weekly hour
// move, `vanNul` ignores earlier pins. The two are independent: with `vanNul` alone, a pupil who
// has a weekly hour still stays in it.
Roosterplanner::Resultaat Administratie::maakVoorstel(const std::optional<QString>& academieId, bool herschik,
                                                      bool vanNul) {
    const Schrijfronde ronde(*this);
    // Has to come before the enrolments are fetched, so that the planner gets no choices for hours
    // that are gone and the copies saved below do not bring them back.
    ruimLesmomentkeuzesOp(academieId);
    const QList<Inschrijving> plaatsbaar = roosterbareInschrijvingen(academieId);
    const QList<Lesuur> uren = lesurenVanAcademie(academieId);
    // Deliberately wider than `uren`: weekly hours of all academies, so that a current hour is
    // recognised even when it falls outside the academy being planned.
    const QSet<QString> wekelijks = idsVan(weekuren(lesuren(), schooljaar()));

    QList<Roosterplanner::Leerling> leerlingen;
    leerlingen.reserve(plaatsbaar.size());
    for (const Inschrijving& inschrijving : plaatsbaar) {
        const std::optional<QString> huidig = inschrijving.eersteLesuurIdIn(wekelijks);
        // The order of the cases matters. A pin goes first and may hold no hour at all, which
        // keeps the pupil unplaced. Next comes the current hour, unless rearranging. Someone
        // without choices offers the planner nothing to pick from and is fixed where they are, if
        // anywhere. Who is left is free to be placed.
        if (inschrijving.voorstel && inschrijving.voorstel->vast && !vanNul)
            leerlingen.append(plannerleerling(inschrijving, inschrijving.voorstel->lesuurId, true));
        else if (huidig && !herschik)
            leerlingen.append(plannerleerling(inschrijving, huidig, true));
        else if (inschrijving.lesmomenten.isEmpty())
            leerlingen.append(plannerleerling(inschrijving, huidig, true));
        else
            leerlingen.append(plannerleerling(inschrijving, std::nullopt, false));
    }
    Roosterplanner::Resultaat resultaat = Roosterplanner::plan(planneruren(uren), leerlingen, 24);

    QList<Inschrijving> gewijzigd;
    for (const Inschrijving& inschrijving : plaatsbaar) {
        Inschrijving kopie = inschrijving;
        // A placement becomes an unpinned proposal. An enrolment without one loses its old
        // proposal, except a pinned one when `vanNul` is off. With an old unpinned proposal for A
        // and no placement now, the proposal disappears.
        const auto plaats = resultaat.plaatsing.constFind(inschrijving.id);
        if (plaats != resultaat.plaatsing.cend())
            kopie.voorstel = Lesuurvoorstel{*plaats, false};
        else if (inschrijving.voorstel && (!inschrijving.voorstel->vast || vanNul))
            kopie.voorstel.reset();
        if (kopie != inschrijving)
            gewijzigd.append(kopie);
    }
    bewaarInschrijvingen(gewijzigd);
    return resultaat;
}

// Pins the enrolment to the given hour, so that `maakVoorstel` hands it to the planner as fixed.
// Without `lesuurId` it is a pinned "no hour", which is not the same as having no proposal:
// `voerVoorstelDoor` then takes the pupil out of the weekly hours.
void Administratie::verzetVoorstel(const QString& inschrijvingId, const std::optional<QString>& lesuurId) {
    pasInschrijvingAan(inschrijvingId, [&lesuurId](Inschrijving& kopie) {
        kopie.voorstel = Lesuurvoorstel{lesuurId, true};
    });
}

// Keeps the proposed hour and drops only the pin, so a later `maakVoorstel` may choose
// differently. An enrolment without a proposal is left unchanged.
void Administratie::laatVoorstelLos(const QString& inschrijvingId) {
    pasInschrijvingAan(inschrijvingId, [](Inschrijving& kopie) {
        if (kopie.voorstel)
            kopie.voorstel->vast = false;
    });
}

void Administratie::wisVoorstel(const std::optional<QString>& academieId) {
    QList<Inschrijving> gewijzigd;
    // Iterates by value on purpose: each element is a copy that can be changed and saved.
    for (Inschrijving inschrijving : roosterbareInschrijvingen(academieId))
        if (inschrijving.voorstel) {
            inschrijving.voorstel.reset();
            gewijzigd.append(inschrijving);
        }
    bewaarInschrijvingen(gewijzigd);
}

// The day from which a carried-out proposal applies: the start of tomorrow in Belgian time, so
// today's lessons keep their hour. On a Tuesday at 15:00 that is Wednesday 00:00. Empty when the
// year in view is not the running one.
std::optional<QDateTime> Administratie::doorvoerdag() const {
    const Kalender brussel = belgischeKalender();
    const QDateTime nu = m_klok.nu();
    if (Schooljaar::startJaarVoor(nu, brussel) != schooljaar().startJaar)
        return std::nullopt;
    return brussel.beginVanDag(brussel.dag(nu).addDays(1));
}

// Makes the proposals final: the weekly hours of each enrolment are replaced by the proposed one
// and the proposal is cleared, so a second call finds nothing left to do. In the running year an
// `Lesuurwissel` records what changed and from when, so that earlier dates can still be tied to
// the old hour.
Administratie::Doorvoering Administratie::voerVoorstelDoor(const std::optional<QString>& academieId) {
    const Schrijfronde ronde(*this);
    const QSet<QString> wekelijks = idsVan(weekuren(lesuren(), schooljaar()));
    const Kalender brussel = belgischeKalender();
    Doorvoering uit;
    uit.vanaf = doorvoerdag();
    QList<Inschrijving> gewijzigd;
    for (const Inschrijving& inschrijving : roosterbareInschrijvingen(academieId)) {
        if (!inschrijving.voorstel)
            continue;
        const std::optional<QString> doel = inschrijving.voorstel->lesuurId;
        Inschrijving kopie = inschrijving;
        // An hour that is gone, or no weekly hour of this year, is not taken; the hours stay.
        if (doel && !wekelijks.contains(*doel)) {
            kopie.voorstel.reset();
            gewijzigd.append(kopie);
            continue;
        }
        // Compares with one current hour only. A pupil in A and B whose `eersteLesuurIdIn` gives A
        // and whose target is A is not counted, although B is dropped below.
        if (doel != inschrijving.eersteLesuurIdIn(wekelijks))
            ++uit.gewijzigd;
        // What goes and what comes, each id at most once. From hours A and B with target B, `weg`
        // becomes A and `erbij` stays empty; with target C, both go and C is added.
        Lesuurwissel wissel;
        for (const QString& id : inschrijving.lesuurIds)
            if (wekelijks.contains(id) && id != doel && !wissel.weg.contains(id))
                wissel.weg.append(id);
        if (doel && !inschrijving.lesuurIds.contains(*doel))
            wissel.erbij.append(*doel);
        // Reports only pupils who lose an hour here, not those who had none to begin with.
        if (!doel && !wissel.weg.isEmpty())
            uit.zonderLesuur.append(inschrijving.id);
        // A switch is recorded only when there is a starting day and the weekly hours really
        // change; otherwise the ids are replaced without a trace.
        const bool bewaarVerleden = uit.vanaf && (!wissel.weg.isEmpty() || !wissel.erbij.isEmpty());
        if (bewaarVerleden) {
            wissel.vanaf = *uit.vanaf;
            // A lesson that already stands on a later day keeps the hour it was made in.
            const QSet<QString> weg(wissel.weg.cbegin(), wissel.weg.cend());
            for (const Les& les : Lesdagen::lessenVanInschrijving(*this, inschrijving.id)) {
                if (les.datum < wissel.vanaf)
                    continue;
                // Asked with the unchanged `inschrijving`, not with `kopie`, so the answer is the
                // hour that held before this change.
                const std::optional<Lesuur> uur =
                    Lesdagen::lesuurVanInschrijvingOpDatum(*this, inschrijving, les.datum, brussel);
                const QDateTime dag = brussel.beginVanDag(les.datum);
                // Days are stored as their start in Belgian time, so two lessons on one day give a
                // single entry.
                if (uur && weg.contains(uur->id) && !wissel.behouden.contains(dag))
                    wissel.behouden.append(dag);
            }
            std::ranges::sort(wissel.behouden);
        }
        // Hours of other years, one-off lessons and group hours stay where they are.
        kopie.lesuurIds.removeIf([&](const QString& id) { return wekelijks.contains(id); });
        if (doel)
            kopie.lesuurIds.append(*doel);
        kopie.voorstel.reset();
        if (bewaarVerleden)
            kopie.lesuurwissels.append(wissel);
        if (kopie != inschrijving)
            gewijzigd.append(kopie);
    }
    bewaarInschrijvingen(gewijzigd);
    return uit;
}

Roosterplanner::Oordeel Administratie::oordeelVanUur(const Lesuur& lesuur,
                                                     const QList<Inschrijving>& leden) const {
    QList<std::optional<qint64>> graden;
    graden.reserve(leden.size());
    for (const Inschrijving& lid : leden)
        graden.append(lid.graad());
    return Roosterplanner::oordeel(graden, lesuur.maxLeerlingen);
}

// Proposes an hour for one enrolment without moving anybody else, and returns that hour. Empty
// when there is nothing to do or no place is found: a group subject, no choices, a weekly hour
// already held, or a pupil who is unknown.
QCoro::Task<std::optional<Lesuur>> Administratie::stelLesuurVoor(QString inschrijvingId) {
    // The enrolment's own entry comes from this copy; everything else is read after the wait.
    const std::optional<Inschrijving> gegeven = inschrijvingMetId(inschrijvingId);
    if (!gegeven || isGroepsvak(*gegeven) || gegeven->lesmomenten.isEmpty())
        co_return std::nullopt;
    QPointer<Administratie> zelf(this);
    QCoro::Task<Roosterjaar> lezing = haalRoosterjaar(gegeven->schooljaar);
    const Roosterjaar jaar = co_await lezing;
    if (!zelf)
        co_return std::nullopt;
    const QList<Lesuur> week = jaar.weeklesuren();
    if (gegeven->eersteLesuurIdIn(idsVan(week)))
        co_return std::nullopt;
    // Without its pupil there is no academy, so no hour to place it in.
    const std::optional<Leerling> leerling = zelf->leerlingMetId(gegeven->leerlingId);
    if (!leerling)
        co_return std::nullopt;
    const QString academieId = leerling->academieId;

    // Only active pupils of this academy take up places in the plan; the others are left out of
    // it.
    QSet<QString> actief;
    for (const Leerling& l : zelf->leerlingen())
        if (l.actief && l.academieId == academieId)
            actief.insert(l.id);
    QList<Lesuur> uren = week;
    uren.removeIf([&](const Lesuur& uur) { return uur.academieId != academieId; });

    // Only this enrolment may move; everybody else stays where the proposal or the timetable has them.
    QList<Roosterplanner::Leerling> leerlingen;
    if (gegeven->voorstel && gegeven->voorstel->vast)
        leerlingen.append(plannerleerling(*gegeven, gegeven->voorstel->lesuurId, true));
    else
        leerlingen.append(plannerleerling(*gegeven, std::nullopt, false));
    for (const Inschrijving& ander : jaar.inschrijvingen)
        if (ander.id != gegeven->id && actief.contains(ander.leerlingId) && !zelf->isGroepsvak(ander))
            leerlingen.append(plannerleerling(ander, ander.voorgesteldLesuurId(), true));

    const Roosterplanner::Resultaat resultaat = Roosterplanner::plan(planneruren(uren), leerlingen, 24);
    const auto plaats = resultaat.plaatsing.constFind(gegeven->id);
    if (plaats == resultaat.plaatsing.cend())
        co_return std::nullopt;
    const Lesuurvoorstel voorstel{*plaats, false};
    // `pasInschrijvingAan` fetches the enrolment again, so changes made to it during the wait
    // survive and only the proposal is replaced.
    zelf->pasInschrijvingAan(gegeven->id, [&voorstel](Inschrijving& kopie) { kopie.voorstel = voorstel; });
    for (const Lesuur& uur : std::as_const(uren))
        if (uur.id == *plaats)
            co_return uur;
    co_return std::nullopt;
}
