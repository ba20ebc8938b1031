/*
 * Derives the rows, the empty text and the add menu of a recitals block from the store, and keeps
 * the three requests that decide which sheet is open. The participants come first: the rows are
 * the programmes whose enrolment id matches one of them, and the menu gets one section for each.
 * Store signals are passed on as one signal, after which the view asks again, since no derived
 * list is kept here. A request changes through its setter, which emits only on a real change;
 * saving a new activity sets the programme request later, through a cancellable timer.
 */
#include "Tarsendo/Toonmomenten/ToonmomentenblokModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Les.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Writes a day without its year, such as "zaterdag 9 mei" in a Dutch locale; which day a moment
// falls on is up to the calendar passed in.
QString dagtekst(const QDateTime& moment, const Kalender& kalender) {
    return kalender.locale().toString(kalender.dag(moment), u"dddd d MMMM"_s);
}

} // namespace

// An empty group hour id is stored as no id at all, so `deelnemers` then takes the pupil's branch
// instead of building an enrolment id from an empty string.
ToonmomentenblokModel::ToonmomentenblokModel(Administratie& administratie, const QString& leerlingId,
                                             const std::optional<QString>& groepsuurId, Wekker& wekker,
                                             const Kalender& kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_leerlingId(leerlingId)
    , m_groepsuurId(groepsuurId && !groepsuurId->isEmpty() ? groepsuurId : std::nullopt)
    , m_wekker(wekker)
    , m_kalender(kalender) {
    // The braced list needs one common pointer type, so a signal added here must have the same
    // signature as the others.
    for (auto signaal : {&Administratie::activiteitenGewijzigd, &Administratie::toonprogrammasGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::lesurenGewijzigd, &Administratie::academiesGewijzigd,
                         &Administratie::schooljaarGewijzigd})
        connect(&administratie, signaal, this, &ToonmomentenblokModel::gewijzigd);
}

// The pending callback captures `this`, so it has to be cancelled before the members go.
ToonmomentenblokModel::~ToonmomentenblokModel() {
    // Nothing opens once the block is gone.
    if (m_openen)
        m_wekker.annuleer(*m_openen);
}

// A group hour takes precedence over the pupil and gives exactly one participant. Otherwise each
// enrolment of the pupil that is not for a group subject counts, so the list can be empty, and two
// instruments make two participants.
QList<ToonmomentenblokModel::Deelnemer> ToonmomentenblokModel::deelnemers() const {
    if (m_groepsuurId) {
        const QString id = Les::groepsinschrijvingId(*m_groepsuurId);
        return {{id, Leerlinggegevens::deelnemernaam(m_administratie, id)}};
    }
    QList<Deelnemer> uit;
    if (m_leerlingId.isEmpty())
        return uit;
    for (const Inschrijving& inschrijving :
         Leerlinggegevens::inschrijvingenVanLeerling(m_administratie, m_leerlingId))
        if (!m_administratie.isGroepsvak(inschrijving))
            uit.append({inschrijving.id, inschrijving.instrument});
    return uit;
}

std::optional<Activiteit> ToonmomentenblokModel::activiteit(const QString& id) const {
    for (const Activiteit& a : m_administratie.activiteiten())
        if (a.id == id)
            return a;
    return std::nullopt;
}

// The comparison is strict, so a recital with its last day on 9 May stays current all through that
// day and is over from midnight on 10 May, Brussels time, whatever calendar the block displays
// with.
bool ToonmomentenblokModel::isVerlopen(const Activiteit& activiteit) const {
    if (activiteit.datumVolgt)
        return false;
    const Kalender brussel = belgischeKalender();
    return activiteit.laatsteDag(brussel) < brussel.beginVanDag(m_administratie.klok().nu());
}

QList<ToonmomentenblokModel::Rij> ToonmomentenblokModel::alleRijen() const {
    const QList<Deelnemer> wie = deelnemers();
    QSet<QString> ids;
    for (const Deelnemer& d : wie)
        ids.insert(d.id);
    const QList<Activiteit> toonmomenten = Activiteitgegevens::toonmomenten(m_administratie);
    // Maps a recital's id to its position in the list, which serves as filter, sort key and index
    // below.
    QHash<QString, qsizetype> plaats;
    for (qsizetype i = 0; i < toonmomenten.size(); ++i)
        plaats.insert(toonmomenten[i].id, i);
    QList<Toonprogramma> programmas;
    // The `contains` check on `plaats` also protects the lookups that follow: `value` gives 0 for
    // an unknown id, which would tie the programme to the first recital.
    for (const Toonprogramma& p : m_administratie.toonprogrammas())
        if (ids.contains(p.inschrijvingId) && plaats.contains(p.activiteitId))
            programmas.append(p);
    // Stable, so programmes for the same recital keep the store's order. With recitals A and B,
    // the programmes B-piano, A-viool, B-viool become A-viool, B-piano, B-viool.
    std::ranges::stable_sort(programmas, {},
                             [&plaats](const Toonprogramma& p) { return plaats.value(p.activiteitId); });
    QList<Rij> uit;
    for (const Toonprogramma& p : programmas)
        uit.append(rijVan(p, toonmomenten[plaats.value(p.activiteitId)], wie.size() >= 2));
    return uit;
}

ToonmomentenblokModel::Rij ToonmomentenblokModel::rijVan(const Toonprogramma& programma,
                                                         const Activiteit& activiteit,
                                                         bool tweeDeelnemers) const {
    Rij rij;
    rij.keuze = {programma.activiteitId, programma.inschrijvingId};
    rij.programmaId = programma.id;
    rij.titel = activiteit.weergavetitel();
    rij.datumVolgt = activiteit.datumVolgt;
    QStringList delen{activiteit.datumomschrijving(m_kalender)};
    if (tweeDeelnemers)
        if (const auto inschrijving = m_administratie.inschrijvingMetId(programma.inschrijvingId))
            delen.append(inschrijving->instrument);
    // Empty parts go before the join, or the subtitle would show a separator with nothing beside
    // it.
    delen.removeAll(QString());
    rij.ondertitel = delen.join(Weergave::deelscheiding);

    // Place, room and note are trimmed before the test, so a field holding only spaces gives no
    // line.
    const QString plaats = Bijsnijden::witruimte(activiteit.plaats);
    if (!plaats.isEmpty())
        rij.regels.append({Regel::Soort::plaats, plaats});
    const QString lokaal = Bijsnijden::witruimte(activiteit.inspeellokaal);
    if (!lokaal.isEmpty())
        rij.regels.append({Regel::Soort::inspeellokaal, u"Inspeellokaal: "_s + lokaal});
    const QString notitie = Bijsnijden::witruimteEnRegeleinden(activiteit.notitie);
    if (!notitie.isEmpty())
        rij.regels.append({Regel::Soort::notitie, u"Notitie: "_s + notitie});
    if (const auto uur = activiteit.uurVan({programma.inschrijvingId}))
        rij.regels.append({Regel::Soort::speelmoment, u"Speelmoment "_s + uur->tijdtekst(m_kalender)});
    // Gives one line per rehearsal slot that holds this enrolment, so two slots on one day give
    // two lines.
    for (const Activiteit& repetitie : Activiteitgegevens::pianorepetitiesVan(m_administratie, activiteit.id))
        for (const Repetitieuur& uur : repetitie.uren)
            if (uur.inschrijvingIds.contains(programma.inschrijvingId))
                rij.regels.append({Regel::Soort::repetitie, u"Pianorepetitie "_s +
                                                                dagtekst(repetitie.datum, m_kalender) +
                                                                u", "_s + uur.tijdtekst(m_kalender)});
    rij.bijlagen = !programma.bijlagen.isEmpty();
    rij.verlopen = isVerlopen(activiteit);
    return rij;
}

QList<ToonmomentenblokModel::Rij> ToonmomentenblokModel::rijen() const {
    QList<Rij> alle = alleRijen();
    if (!m_verlopenTonen)
        alle.removeIf([](const Rij& rij) { return rij.verlopen; });
    return alle;
}

// Counts over `alleRijen`, not `rijen`, so the number does not drop to zero while the rows that
// are over are hidden.
int ToonmomentenblokModel::aantalVerlopen() const {
    const QList<Rij> alle = alleRijen();
    return int(std::ranges::count_if(alle, &Rij::verlopen));
}

// The empty list is tested first because `all_of` is true for it and would otherwise pick the text
// about recitals that are over.
std::optional<QString> ToonmomentenblokModel::leegmelding() const {
    const QList<Rij> alle = alleRijen();
    if (alle.isEmpty())
        return leegtekst;
    if (!m_verlopenTonen && std::ranges::all_of(alle, &Rij::verlopen))
        return allesVerlopentekst;
    return std::nullopt;
}

void ToonmomentenblokModel::zetVerlopenTonen(bool tonen) {
    if (m_verlopenTonen == tonen)
        return;
    m_verlopenTonen = tonen;
    emit verlopenTonenGewijzigd();
}

QString ToonmomentenblokModel::verlopenknoptekst() const {
    return m_verlopenTonen ? u"Verberg verlopen"_s : u"Toon verlopen (%1)"_s.arg(aantalVerlopen());
}

QString ToonmomentenblokModel::verlopenknoptip() const {
    return m_verlopenTonen ? u"Alleen wat nog komt"_s : u"Ook de toonmomenten die al voorbij zijn"_s;
}

ToonmomentenblokModel::Menu ToonmomentenblokModel::menu() const {
    Menu menu;
    const QList<Deelnemer> wie = deelnemers();
    menu.metKoppen = wie.size() >= 2;
    QList<Activiteit> komend = Activiteitgegevens::toonmomenten(m_administratie);
    komend.removeIf([this](const Activiteit& a) { return isVerlopen(a); });
    for (const Deelnemer& deelnemer : wie) {
        Menusectie sectie;
        sectie.deelnemer = deelnemer;
        for (const Activiteit& toonmoment : komend) {
            // Each coming recital lands in one of two places per participant: under rehearsals
            // when they take part, else among those to join.
            if (Activiteitgegevens::neemtDeel(m_administratie, {toonmoment.id, deelnemer.id})) {
                Repetitiegroep groep;
                groep.titel = toonmoment.weergavetitel();
                const QList<Activiteit> repetities =
                    Activiteitgegevens::pianorepetitiesVan(m_administratie, toonmoment.id);
                for (const Activiteit& repetitie : repetities)
                    groep.keuzes.append(
                        {dagtekst(repetitie.datum, m_kalender), {toonmoment.id, repetitie, {}}});
                // The closing entry carries no rehearsal but does carry the participant, the
                // reverse of the entries above it. A recital with two rehearsals gives three
                // entries, one with none gives just "Nieuwe pianorepetitie".
                groep.keuzes.append({repetities.isEmpty() ? u"Nieuwe pianorepetitie"_s : u"Nog een dag"_s,
                                     {toonmoment.id, std::nullopt, deelnemer.id}});
                sectie.repetities.append(groep);
            } else {
                sectie.meedoen.append({toonmoment.id,
                                       toonmoment.weergavetitel() + Weergave::deelscheiding.toString() +
                                           toonmoment.datumomschrijving(m_kalender),
                                       Activiteit::symbool(toonmoment.soort)});
            }
        }
        // These do not depend on the coming recitals, so a new activity can be planned even when
        // there are none.
        for (Activiteit::Soort soort : Activiteit::kiesbareSoorten())
            sectie.nieuw.append(
                {Activiteit::menunaam(soort), Activiteit::symbool(soort), {soort, deelnemer.id}});
        menu.secties.append(sectie);
    }
    return menu;
}

// As in the two setters below, the value is in place before the signal, so a slot reads the new
// request. Passing `nullopt` clears it, and setting an equal one emits nothing.
void ToonmomentenblokModel::zetProgramma(std::optional<Programmakeuze> keuze) {
    if (m_programma == keuze)
        return;
    m_programma = std::move(keuze);
    emit programmaGewijzigd();
}

void ToonmomentenblokModel::zetNieuw(std::optional<Nieuwtoonmoment> verzoek) {
    if (m_nieuw == verzoek)
        return;
    m_nieuw = std::move(verzoek);
    emit nieuwGewijzigd();
}

void ToonmomentenblokModel::zetRepetitie(std::optional<Repetitiekeuze> keuze) {
    if (m_repetitie == keuze)
        return;
    m_repetitie = std::move(keuze);
    emit repetitieGewijzigd();
}

// The programme is stored before the request is set, so whoever reacts to the request can already
// read it from the store.
void ToonmomentenblokModel::doeMee(const QString& deelnemerId, const QString& activiteitId) {
    m_administratie.bewaarToonprogramma(
        Activiteitgegevens::programmaVoor(m_administratie, {activiteitId, deelnemerId}));
    zetProgramma(Programmakeuze{activiteitId, deelnemerId});
}

// The activity goes into the store before the programme that refers to its id.
void ToonmomentenblokModel::nieuwBewaard(const QString& deelnemerId, const Activiteit& activiteit) {
    m_administratie.bewaarActiviteit(activiteit);
    // An activity that takes no programmes would hold one nobody ever sees.
    if (!activiteit.heeftProgramma())
        return;
    m_administratie.bewaarToonprogramma(
        Activiteitgegevens::programmaVoor(m_administratie, {activiteit.id, deelnemerId}));
    // At most one opening is pending. Saving a second activity 200 ms after the first cancels the
    // first opening, and only the second programme opens, 350 ms after its own save; both stay
    // stored.
    if (m_openen)
        m_wekker.annuleer(*m_openen);
    const Programmakeuze keuze{activiteit.id, deelnemerId};
    // The choice is captured by value because the reference parameters may be gone when the timer
    // fires.
    m_openen = m_wekker.na(openwacht, [this, keuze] {
        // Cleared before the request is set, so the spent id is not cancelled later, and a new
        // opening scheduled from a slot would not be wiped afterwards.
        m_openen.reset();
        zetProgramma(keuze);
    });
}
