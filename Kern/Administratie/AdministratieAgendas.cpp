/*
 * Changes the followed calendars, the own agendas and the activities in memory, and sends the same
 * records to the store. A change usually replaces a copy in the list first and then goes to
 * `opAchtergrond`, while following a new calendar waits for the store and takes the entry back
 * when the write fails. Fetching runs through one counted request, so that overlapping fetches
 * share one busy flag. Edits of an activity look it up by id, change the copy and end in
 * `bewaarActiviteit`, including the choices about lesson-free days.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Lesvrij.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the given list, which `academieIdsVan` needs for the order of its own result.
QStringList academieIds(const QList<Academie>& academies) {
    QStringList ids;
    for (const Academie& academie : academies)
        ids.append(academie.id);
    return ids;
}

// Gives a copy of the first match, so an edit reaches the list only once the caller passes it to
// `bewaarActiviteit`.
std::optional<Activiteit> activiteitMetId(const QList<Activiteit>& activiteiten, const QString& id) {
    const auto plek = std::find_if(activiteiten.cbegin(), activiteiten.cend(),
                                   [&](const Activiteit& a) { return a.id == id; });
    if (plek == activiteiten.cend())
        return std::nullopt;
    return *plek;
}

} // namespace

// Followed calendars and own agendas ---------------------------------------------------------------

QCoro::Task<std::optional<QString>> Administratie::volgAgenda(QString naam, QString adres,
                                                              QStringList academieIds) {
    // The object can be destroyed while this coroutine is suspended, so members are used after a
    // `co_await` only once `zelf` has been checked.
    QPointer<Administratie> zelf = this;
    const QString link = Bijsnijden::witruimteEnRegeleinden(adres);
    if (!Agenda::isGeldigAdres(link))
        co_return geenAgendalink;
    Agenda agenda;
    agenda.id = nieuweUuid();
    agenda.naam = Bijsnijden::witruimteEnRegeleinden(naam);
    agenda.adres = link;
    agenda.academieIds = std::move(academieIds);
    const QString id = agenda.id;
    // The calendar is in the list before the store has answered. Its id is kept apart, because
    // undoing the entry later goes by id and not by a position that may have shifted.
    wijzigAgendas([&](QList<Agenda>& lijst) { lijst.append(agenda); });
    // A shared pointer of its own keeps the store alive during the wait, even if the object goes.
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::exception_ptr fout;
    try {
        co_await bewaarplaats->bewaarAgenda(agenda);
    } catch (...) {
        // Carried out of the handler, so that `zelf` is checked before the failure touches the
        // list.
        fout = std::current_exception();
    }
    // With the object gone there is no list left to restore and nothing to fetch for, so the task
    // ends without a message.
    if (!zelf)
        co_return std::nullopt;
    if (fout) {
        zelf->wijzigAgendas([&](QList<Agenda>& lijst) { verwijderAlleMetId(lijst, id); });
        co_return beschrijving(fout);
    }
    // The fetch starts only after a successful write. Its message goes back to the caller, but the
    // calendar stays followed when only the fetch was refused.
    QCoro::Task<std::optional<QString>> vraag = zelf->werkAgendaBij(id);
    std::optional<QString> antwoord = co_await std::move(vraag);
    co_return antwoord;
}

void Administratie::hernoemAgenda(const QString& id, const QString& naam) {
    const auto plek = std::ranges::find(m_agendas, id, &Agenda::id);
    if (plek == m_agendas.cend())
        return;
    Agenda agenda = *plek;
    agenda.naam = Bijsnijden::witruimteEnRegeleinden(naam);
    wijzigAgendas([&](QList<Agenda>& lijst) { Lijsten::zetOpId(lijst, agenda); });
    // The job holds its own copy, as it may run after this function has returned.
    opAchtergrond([agenda](Bewaarplaats& b) { return b.bewaarAgenda(agenda); },
                  u"Agenda "_s + Weergave::aangehaald(agenda.naam));
}

void Administratie::zetAcademiesVanAgenda(const QString& id, const QStringList& academieIds) {
    const auto plek = std::ranges::find(m_agendas, id, &Agenda::id);
    if (plek == m_agendas.cend())
        return;
    Agenda agenda = *plek;
    agenda.academieIds.clear();
    // Walking the known academies instead of the argument gives their order and drops unknown and
    // double ids: with A, B and C known, a choice of C, X, A, C becomes A, C.
    for (const Academie& academie : academies())
        if (academieIds.contains(academie.id) && !agenda.academieIds.contains(academie.id))
            agenda.academieIds.append(academie.id);
    wijzigAgendas([&](QList<Agenda>& lijst) { Lijsten::zetOpId(lijst, agenda); });
    opAchtergrond([agenda](Bewaarplaats& b) { return b.bewaarAgenda(agenda); },
                  u"Agenda "_s + Weergave::aangehaald(agenda.naam));
}

void Administratie::stopAgenda(const QString& id) {
    wijzigAgendas([&](QList<Agenda>& lijst) { verwijderAlleMetId(lijst, id); });
    // The activities that came from this calendar leave memory along with it. The background job
    // names only the calendar.
    wijzigActiviteiten(
        [&](QList<Activiteit>& lijst) { lijst.removeIf([&](const Activiteit& a) { return a.bron == id; }); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderAgenda(id); },
                  u"Agenda "_s + Weergave::aangehaald(id));
}

// Taken by value so that the cleaned name goes into both the list and the store.
void Administratie::bewaarEigenagenda(Eigenagenda agenda) {
    agenda.naam = Bijsnijden::witruimteEnRegeleinden(agenda.naam);
    wijzigEigenagendas([&](QList<Eigenagenda>& lijst) {
        Lijsten::zetOpId(lijst, agenda);
        // Sorted within the same change, because a new name can move the agenda to another place.
        Volgordes::sorteerEigenagendas(lijst);
    });
    opAchtergrond([agenda](Bewaarplaats& b) { return b.bewaarEigenagenda(agenda); },
                  u"Agenda "_s + Weergave::aangehaald(agenda.naam));
}

void Administratie::verwijderEigenagenda(const QString& id) {
    wijzigEigenagendas([&](QList<Eigenagenda>& lijst) { verwijderAlleMetId(lijst, id); });
    // Collected first, because `bewaarActiviteit` changes the list that this loop reads.
    QList<Activiteit> los;
    for (const Activiteit& activiteit : activiteiten())
        if (activiteit.agendaId == id)
            los.append(activiteit);
    // The activities outlive their agenda: each loses its link and is saved on its own, before the
    // removal of the agenda is handed over.
    for (Activiteit& activiteit : los) {
        activiteit.agendaId.reset();
        bewaarActiviteit(activiteit);
    }
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderEigenagenda(id); },
                  u"Agenda "_s + Weergave::aangehaald(id));
}

// No id means all calendars. The id is a value and not a reference, since it is used again after
// the wait, when the caller's string may be gone.
QCoro::Task<std::optional<QString>> Administratie::vraagAgendabijwerking(std::optional<QString> id,
                                                                         bool dwingen) {
    QPointer<Administratie> zelf = this;
    const std::shared_ptr<Agendadienst> dienst = m_agendadienst;
    // Requests may overlap: the flag holds until the last one has its answer.
    ++m_agendabijwerkingen;
    zetWerktAgendasBij(true);
    QCoro::Task<std::optional<QString>> vraag = dienst->werkAgendasBij(id, dwingen);
    std::optional<QString> antwoord = co_await std::move(vraag);
    // The count goes down only while the object exists. With two overlapping requests it runs 1,
    // 2, 1, 0, and the flag drops at the second answer.
    if (zelf && --zelf->m_agendabijwerkingen == 0)
        zelf->zetWerktAgendasBij(false);
    // An answer with text is a refusal; no text means there is nothing to note.
    if (zelf && antwoord)
        zelf->noteerOngelezen(id, *antwoord);
    co_return antwoord;
}

// A calendar the server never read would say "being fetched" for ever: a refused request is its error.
void Administratie::noteerOngelezen(const std::optional<QString>& id, const QString& melding) {
    // Gathered before writing, because `wijzigAgendas` changes the list being walked.
    QList<Agenda> ongelezen;
    for (const Agenda& agenda : m_agendas)
        if ((!id || agenda.id == *id) && !agenda.laatstBijgewerkt && !agenda.fout)
            ongelezen.append(agenda);
    for (Agenda& agenda : ongelezen) {
        agenda.fout = melding;
        wijzigAgendas([&](QList<Agenda>& lijst) { Lijsten::zetOpId(lijst, agenda); });
        opAchtergrond([agenda](Bewaarplaats& b) { return b.bewaarAgenda(agenda); },
                      u"Agenda "_s + Weergave::aangehaald(agenda.naam));
    }
}

QCoro::Task<std::optional<QString>> Administratie::werkAgendasBij(bool dwingen) {
    return vraagAgendabijwerking(std::nullopt, dwingen);
}

QCoro::Task<std::optional<QString>> Administratie::werkAgendaBij(QString id) {
    // A request for one calendar is always forced, unlike `werkAgendasBij`, where the caller
    // chooses.
    return vraagAgendabijwerking(std::move(id), true);
}

QCoro::Task<> Administratie::vernieuwAgendas(QDateTime moment) {
    QPointer<Administratie> zelf = this;
    // Nothing is asked without calendars or while another request is still running.
    if (m_agendas.isEmpty() || m_werktAgendasBij)
        co_return;
    // At least 900 seconds must lie between two requests: 899 is too soon, 900 passes. A moment
    // before the last request gives a negative number and is turned away too.
    if (m_agendasGevraagdOp && m_agendasGevraagdOp->secsTo(moment) < 900)
        co_return;
    // Noted before the wait, so that a second call in the meantime finds the moment already taken.
    zetAgendasGevraagdOp(moment);
    QCoro::Task<std::optional<QString>> vraag = werkAgendasBij(true);
    const std::optional<QString> antwoord = co_await std::move(vraag);
    // A refusal wipes the moment, so the next call may try again without waiting out the 900
    // seconds.
    if (zelf && antwoord)
        zelf->zetAgendasGevraagdOp(std::nullopt);
}

QCoro::Task<> Administratie::werkAgendasBijIndienNodig() {
    return vernieuwAgendas(m_klok.nu());
}

// Calendar activities ----------------------------------------------------------------------------

void Administratie::bewaarActiviteit(const Activiteit& activiteit) {
    // The last step of every activity edit here. The list is changed at once, so later lookups by
    // id see the new record before the store has it.
    wijzigActiviteiten([&](QList<Activiteit>& lijst) { Lijsten::zetOpId(lijst, activiteit); });
    opAchtergrond([activiteit](Bewaarplaats& b) { return b.bewaarActiviteit(activiteit); },
                  u"Activiteit "_s + Weergave::aangehaald(activiteit.weergavetitel()));
}

QList<Activiteit> Administratie::gedateerdeActiviteiten() const {
    QList<Activiteit> gedateerd;
    // Activities whose date is still to follow are left out before sorting, so their `datum` plays
    // no part in the order.
    for (const Activiteit& activiteit : activiteiten())
        if (!activiteit.datumVolgt)
            gedateerd.append(activiteit);
    // The stable sort leaves activities with equal dates in the order of the list.
    std::stable_sort(gedateerd.begin(), gedateerd.end(),
                     [](const Activiteit& a, const Activiteit& b) { return a.datum < b.datum; });
    return gedateerd;
}

QList<Activiteit> Administratie::herinneringenOp(const QDateTime& dag) const {
    const Kalender brussel = belgischeKalender();
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : gedateerdeActiviteiten())
        if (activiteit.herinneringGeldt(dag, brussel))
            uit.append(activiteit);
    return uit;
}

void Administratie::zetHerinnering(const QString& activiteitId, const std::optional<QDateTime>& gekozen,
                                   const Kalender& gebruiker) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    // No chosen moment removes the reminder; a chosen one is first turned into a reminder day with
    // the user's calendar.
    activiteit->herinnerOp =
        gekozen ? std::optional(Activiteit::herinneringsdag(*gekozen, *activiteit, gebruiker)) : std::nullopt;
    // A new choice undoes an earlier click on the reminder, which `herinneringWegklikken` records
    // here.
    activiteit->herinneringWeg = false;
    bewaarActiviteit(*activiteit);
}

void Administratie::wisselHerinnering(const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    // An existing reminder is removed, whatever its date; otherwise the default is worked out from
    // the activity's date and the present moment.
    if (activiteit->herinnerOp)
        activiteit->herinnerOp.reset();
    else
        activiteit->herinnerOp =
            Activiteit::standaardHerinnering(activiteit->datum, klok().nu(), belgischeKalender());
    activiteit->herinneringWeg = false;
    bewaarActiviteit(*activiteit);
}

void Administratie::herinneringWegklikken(const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    // The reminder date itself stays; setting or switching the reminder later clears this mark.
    activiteit->herinneringWeg = true;
    bewaarActiviteit(*activiteit);
}

void Administratie::zetVerborgen(bool verborgen, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    // Only activities from a followed calendar can be hidden, as only those have a `bron`.
    if (!activiteit || !activiteit->bron)
        return;
    // A day without lessons stays in sight.
    if (verborgen && activiteit->lesvrij)
        return;
    activiteit->verborgen = verborgen;
    bewaarActiviteit(*activiteit);
}

void Administratie::hernoemActiviteit(const std::optional<QString>& titel, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit || !activiteit->bron)
        return;
    const QString naam = Bijsnijden::witruimteEnRegeleinden(titel.value_or(QString()));
    // An empty title, or one equal to the calendar's own, means no title of its own: for an
    // activity called "Concert", entering "Concert" clears `eigenTitel`. If there was none,
    // nothing is written.
    if (naam.isEmpty() || naam == Bijsnijden::witruimteEnRegeleinden(activiteit->titel)) {
        if (!activiteit->eigenTitel)
            return;
        activiteit->eigenTitel.reset();
    } else {
        if (activiteit->eigenTitel == naam)
            return;
        activiteit->eigenTitel = naam;
    }
    bewaarActiviteit(*activiteit);
}

qint64 Administratie::aantalVerborgen(const QString& agendaId) const {
    // An activity without `bron` never equals an id, so activities not taken from a calendar are
    // not counted.
    return std::ranges::count_if(activiteiten(),
                                 [&](const Activiteit& a) { return a.bron == agendaId && a.verborgen; });
}

void Administratie::toonVerborgenWeer(const QString& agendaId) {
    // The ids are gathered first, because `zetVerborgen` changes the activities during the second
    // loop.
    QStringList ids;
    for (const Activiteit& activiteit : activiteiten())
        if (activiteit.bron == agendaId && activiteit.verborgen)
            ids.append(activiteit.id);
    for (const QString& id : std::as_const(ids))
        zetVerborgen(false, id);
}

// Lesson-free days -------------------------------------------------------------------------------

QList<Activiteit> Administratie::lesvrijeKandidaten(const QString& agendaId) const {
    QList<Activiteit> kandidaten;
    for (const Activiteit& activiteit : gedateerdeActiviteiten())
        if (activiteit.bron == agendaId && activiteit.isMeerdaagsOfHeleDag())
            kandidaten.append(activiteit);
    return kandidaten;
}

QStringList Administratie::academieIdsVan(const Activiteit& activiteit) const {
    const QStringList alle = academieIds(academies());
    const QSet<QString> betrokken = Lesvrij::betrokkenAcademies(activiteit, agendas(), eigenagendas(), alle);
    QStringList ids;
    // A set has no fixed order, so the result follows the order of the academies. `zetLesvrijVoor`
    // depends on this when it compares two lists.
    for (const QString& id : alle)
        if (betrokken.contains(id))
            ids.append(id);
    return ids;
}

QSet<QString> Administratie::lesvrijeAcademies(const Activiteit& activiteit) const {
    if (!activiteit.lesvrij)
        return {};
    return Lesvrij::lesvrijeAcademies(activiteit, agendas(), eigenagendas(), academieIds(academies()));
}

bool Administratie::kanLesvrijZijn(const Activiteit& activiteit) const {
    return activiteit.isMeerdaagsOfHeleDag() && !academies().isEmpty();
}

void Administratie::zetLesvrij(bool lesvrij, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit || activiteit->lesvrij == lesvrij)
        return;
    if (lesvrij) {
        // Checked only when switching on, so the mark can still be taken off an activity that no
        // longer qualifies.
        if (!kanLesvrijZijn(*activiteit))
            return;
        // A day without lessons stays in sight.
        activiteit->verborgen = false;
    }
    activiteit->lesvrij = lesvrij;
    bewaarActiviteit(*activiteit);
}

void Administratie::zetLesvrijVoor(const QStringList& academieIds, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    const QStringList eigen = academieIdsVan(*activiteit);
    QStringList voor;
    for (const QString& id : eigen)
        if (academieIds.contains(id))
            voor.append(id);
    // Choosing all involved academies is stored as an empty list: with A and B involved, B alone
    // gives B, and A with B gives nothing. An empty choice ends up the same, so "none" has to be
    // expressed with `zetLesvrij(false)`.
    if (voor.size() == eigen.size())
        voor.clear();
    if (voor == activiteit->lesvrijVoor)
        return;
    activiteit->lesvrijVoor = voor;
    bewaarActiviteit(*activiteit);
}

void Administratie::bewaarLesvrijeKeuzes(const QMap<QString, QSet<QString>>& keuzes) {
    for (auto keuze = keuzes.cbegin(); keuze != keuzes.cend(); ++keuze) {
        // Looked up again for each key, because the earlier rounds may have changed the
        // activities.
        const std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), keuze.key());
        if (!activiteit)
            continue;
        QStringList gekozen;
        for (const QString& id : academieIdsVan(*activiteit))
            if (keuze.value().contains(id))
                gekozen.append(id);
        // No involved academy chosen means the day is not lesson-free at all; an empty list passed
        // to `zetLesvrijVoor` would stand for all of them.
        if (gekozen.isEmpty()) {
            zetLesvrij(false, keuze.key());
            continue;
        }
        // Two separate edits, each starting from the activity as it then stands in the list, so
        // the second keeps what the first saved.
        zetLesvrij(true, keuze.key());
        zetLesvrijVoor(gekozen, keuze.key());
    }
}
