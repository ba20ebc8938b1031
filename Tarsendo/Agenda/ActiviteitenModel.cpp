/*
 * Keeps the filters, the chosen view and the open sheets of the activities screen, and derives its
 * list, month groups, counts and notices afresh from the Administratie at each call. Nothing
 * derived is stored, so a change of state needs only the one signal gewijzigd, after which
 * listeners read everything again. Actions on an activity either write to the Administratie or
 * fill an optional that stands for an open sheet, which the matching close method empties. The
 * view and the hidden calendars live in the Voorkeuren; the other choices last as long as the
 * object. Dates are judged past by the Belgian calendar, while headings and week or month bounds
 * follow the user's own.
 */
#include "Tarsendo/Agenda/ActiviteitenModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Agenda/AgendapilModel.h"
#include "Tarsendo/Agenda/KalenderchipModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Activiteitgegevens;

// The Administratie is held through a QPointer but used mostly without a check, so it has to
// outlive normal use of the model; the Wekker is a plain reference and must do the same. The
// anchor starts at the present moment of the Administratie's clock.
ActiviteitenModel::ActiviteitenModel(Administratie& administratie, Wekker& wekker, Verbinding verbinding,
                                     Kalender gebruiker, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_wekker(wekker)
    , m_verbinding(std::move(verbinding))
    , m_gebruiker(std::move(gebruiker))
    , m_anker(administratie.klok().nu()) {
    // No stored text leaves the member's default, and a text that names no view falls back to the
    // list.
    if (const std::optional<QString> tekst = administratie.voorkeuren().tekst(weergavesleutel))
        m_weergave = uitRuweWaarde(*tekst).value_or(Weergave::lijst);
    const auto opnieuw = [this] { emit gewijzigd(); };
    connect(&administratie, &Administratie::activiteitenGewijzigd, this, opnieuw);
    connect(&administratie, &Administratie::agendasGewijzigd, this, opnieuw);
    connect(&administratie, &Administratie::eigenagendasGewijzigd, this, opnieuw);
    connect(&administratie, &Administratie::academiesGewijzigd, this, opnieuw);
    connect(&administratie, &Administratie::toonprogrammasGewijzigd, this, opnieuw);
    // Only the key of the hidden calendars is passed on. The view's own key is left out because
    // zetWeergave signals that change itself, and other preferences do not touch this screen.
    connect(&administratie.voorkeuren(), &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        if (sleutel == AgendapilModel::voorkeursleutel)
            emit gewijzigd();
    });
}

// With an empty Verbinding, taking up requests and going to a recital do nothing, since each
// function is tested before it is called.
ActiviteitenModel::ActiviteitenModel(Administratie& administratie, Wekker& wekker)
    : ActiviteitenModel(administratie, wekker, Verbinding{}) {}

QString ActiviteitenModel::ruweWaarde(Weergave weergave) {
    return Weergaven::ruweWaarde(weergave);
}

std::optional<ActiviteitenModel::Weergave> ActiviteitenModel::uitRuweWaarde(const QString& tekst) {
    return Weergaven::uitRuweWaarde(tekst);
}

void ActiviteitenModel::zetWeergave(Weergave weergave) {
    // The chosen segment pressed again still writes its value: an unreadable stored text goes.
    m_administratie->voorkeuren().zet(weergavesleutel, ruweWaarde(weergave));
    // The write above happens in any case; only the signal is saved when the view stays the same.
    if (weergave == m_weergave)
        return;
    m_weergave = weergave;
    emit gewijzigd();
}

QSet<QString> ActiviteitenModel::bestaandeBronnen() const {
    QSet<QString> bronnen{Eigenagenda::eigenSleutel};
    for (const Agenda& agenda : m_administratie->agendas())
        bronnen.insert(agenda.id);
    for (const Eigenagenda& eigen : m_administratie->eigenagendas())
        bronnen.insert(eigen.sleutel());
    return bronnen;
}

// Empty pieces and unknown keys drop out: "a,,x,b" with a and b existing gives {a, b}. A calendar
// that is gone therefore cannot keep counting as a hidden one.
QSet<QString> ActiviteitenModel::leesBronnentekst(const QString& tekst, const QSet<QString>& bestaand) {
    QSet<QString> bronnen;
    for (const QString& stuk : tekst.split(u',', Qt::SkipEmptyParts))
        if (bestaand.contains(stuk))
            bronnen.insert(stuk);
    return bronnen;
}

QSet<QString> ActiviteitenModel::verborgenBronnen() const {
    // Without any calendar or own agenda toontAgendapil is false, so the user could not bring a
    // hidden source back. A stored text is ignored here for that reason, and the own activities
    // stay visible.
    if (m_administratie->agendas().isEmpty() && m_administratie->eigenagendas().isEmpty())
        return {};
    const QString tekst =
        m_administratie->voorkeuren().tekst(AgendapilModel::voorkeursleutel).value_or(QString());
    return leesBronnentekst(tekst, bestaandeBronnen());
}

// Keys that no longer exist are dropped before writing. No signal is sent from here, as the
// preference change comes back through the connection made in the constructor.
void ActiviteitenModel::zetVerborgenBronnen(const QSet<QString>& bronnen) {
    QSet<QString> bewaard;
    const QSet<QString> bestaand = bestaandeBronnen();
    for (const QString& bron : bronnen)
        if (bestaand.contains(bron))
            bewaard.insert(bron);
    // Voorkeuren tells its observers, and the model hears that.
    AgendapilModel::bewaarVerborgen(m_administratie->voorkeuren(), bewaard);
}

// Like the setters below it, this one returns early on an equal value, so a field that writes back
// what it already shows does not start another round of drawing.
void ActiviteitenModel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

void ActiviteitenModel::zetAcademie(const std::optional<QString>& academie) {
    if (academie == m_academie)
        return;
    m_academie = academie;
    emit gewijzigd();
}

void ActiviteitenModel::zetToonVerborgen(bool toon) {
    if (toon == m_toonVerborgen)
        return;
    m_toonVerborgen = toon;
    emit gewijzigd();
}

void ActiviteitenModel::zetAlleenLesvrij(bool alleen) {
    if (alleen == m_alleenLesvrij)
        return;
    m_alleenLesvrij = alleen;
    emit gewijzigd();
}

void ActiviteitenModel::zetToonVoorbije(bool toon) {
    if (toon == m_toonVoorbije)
        return;
    m_toonVoorbije = toon;
    emit gewijzigd();
}

void ActiviteitenModel::zetAnker(const QDateTime& anker) {
    if (anker == m_anker)
        return;
    m_anker = anker;
    emit gewijzigd();
}

// An activity must pass every test to stay, and the order of gedateerdeActiviteiten is kept. Past
// activities are still in the result: lijst takes them out, while the week and month counts need
// them.
QList<Activiteit> ActiviteitenModel::gefilterdeActiviteiten() const {
    const Administratie& a = *m_administratie;
    const QSet<QString> verborgen = verborgenBronnen();
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : a.gedateerdeActiviteiten()) {
        if (!m_toonVerborgen && activiteit.verborgen)
            continue;
        if (m_alleenLesvrij && !activiteit.lesvrij)
            continue;
        if (verborgen.contains(agendasleutel(a, activiteit)))
            continue;
        if (!geldtVoorAcademie(a, activiteit, m_academie))
            continue;
        if (!activiteit.pastBijZoekterm(m_zoek))
            continue;
        uit.append(activiteit);
    }
    return uit;
}

QDateTime ActiviteitenModel::beginVanVandaag() const {
    return belgischeKalender().beginVanDag(m_administratie->klok().nu());
}

// An activity of several days counts by its last one. If that is 12 May, it stays current all
// through 12 May and is past from the start of 13 May, Belgian time.
bool ActiviteitenModel::isVoorbij(const Activiteit& activiteit) const {
    return activiteit.laatsteDag(belgischeKalender()) < beginVanVandaag();
}

QList<Activiteit> ActiviteitenModel::lijst() const {
    QList<Activiteit> uit = gefilterdeActiviteiten();
    if (!m_toonVoorbije)
        uit.removeIf([this](const Activiteit& activiteit) { return isVoorbij(activiteit); });
    return uit;
}

// Raises a letter only at the start of the text or right after a space. Any other character, a
// digit too, ends the start of a word, so "2a" stays as it is.
QString ActiviteitenModel::groepsnaam(const QString& maand) {
    QString naam = maand;
    bool begin = true;
    for (QChar& teken : naam) {
        if (begin && teken.isLetter())
            teken = teken.toUpper();
        begin = teken.isSpace();
    }
    return naam;
}

QList<Maandgroep> ActiviteitenModel::maandgroepen() const {
    QList<Maandgroep> groepen;
    for (const Activiteit& activiteit : lijst()) {
        const QString maand =
            groepsnaam(m_gebruiker.locale().toString(m_gebruiker.dag(activiteit.datum), u"MMMM yyyy"_s));
        // Compares with the last group only, so the list has to come in date order; otherwise a
        // month would get a second heading. The year is part of the name, which keeps the same
        // month of two years apart.
        if (groepen.isEmpty() || groepen.last().naam != maand)
            groepen.append({maand, {}});
        groepen.last().activiteiten.append(activiteit);
    }
    return groepen;
}

QString ActiviteitenModel::aantaltekst(qsizetype aantal) {
    return aantal == 1 ? u"1 activiteit"_s : QString::number(aantal) + u" activiteiten"_s;
}

// Counts only choices that narrow the list. Showing hidden or past activities widens it and is
// left out, which is why melding tests m_toonVoorbije separately.
bool ActiviteitenModel::filterActief() const {
    // Only spaces and tabs: a search of line ends alone still counts as a search.
    const bool zoekt = std::ranges::any_of(m_zoek, [](QChar c) { return c != u' ' && c != u'\t'; });
    return zoekt || !verborgenBronnen().isEmpty() || m_academie || m_alleenLesvrij;
}

// Runs over all activities of the Administratie, so the filters have no effect on this number.
qint64 ActiviteitenModel::aantalVerborgen() const {
    return std::ranges::count_if(m_administratie->activiteiten(),
                                 [](const Activiteit& activiteit) { return activiteit.verborgen; });
}

QString ActiviteitenModel::tellingstekst() const {
    if (m_weergave == Weergave::lijst)
        return aantaltekst(lijst().size());
    const QDate dag = m_gebruiker.dag(m_anker);
    QDateTime begin;
    QDateTime einde;
    if (m_weergave == Weergave::week) {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday goes back 1 - 3 = -2 days,
        // a Sunday -6, and a Monday stays put.
        const QDate maandag = dag.addDays(1 - dag.dayOfWeek());
        begin = m_gebruiker.beginVanDag(maandag);
        einde = m_gebruiker.beginVanDag(maandag.addDays(7));
    } else {
        const QDate eerste(dag.year(), dag.month(), 1);
        begin = m_gebruiker.beginVanDag(eerste);
        // Starting from the first, addMonths never has to shorten a date, and December runs on
        // into January of the next year.
        einde = m_gebruiker.beginVanDag(eerste.addMonths(1));
    }
    const Kalender brussel = belgischeKalender();
    const qsizetype n = std::ranges::count_if(gefilterdeActiviteiten(), [&](const Activiteit& activiteit) {
        // Counts each activity that overlaps the period, whose end is exclusive. One from 30
        // September to 2 October counts in both months, and one that starts on 1 October does not
        // count in September.
        return brussel.beginVanDag(activiteit.datum) < einde && activiteit.laatsteDag(brussel) >= begin;
    });
    return aantaltekst(n);
}

// Parts without content are left out together with their separator; a recital without programmes
// gets no "0 leerlingen".
QString ActiviteitenModel::onderschrift(const Activiteit& activiteit) const {
    const Administratie& a = *m_administratie;
    QStringList delen{activiteit.datumtekst(m_gebruiker)};
    if (!activiteit.plaats.isEmpty())
        delen.append(activiteit.plaats);
    if (activiteit.staatBijToonmomenten()) {
        const qsizetype n = programmasVanToonmoment(a, activiteit.id).size();
        if (n == 1)
            delen.append(u"1 leerling"_s);
        else if (n > 1)
            delen.append(QString::number(n) + u" leerlingen"_s);
    }
    if (const std::optional<QString> academies = academietekst(a, activiteit))
        delen.append(*academies);
    return delen.join(u" · "_s);
}

std::optional<QString> ActiviteitenModel::agendanaam(const Activiteit& activiteit) const {
    return KalenderchipModel::agendanaamVan(*m_administratie, activiteit);
}

// The order of the tests decides the text. An empty calendar gives its notice in any view, while
// the other two belong to the list alone. With past activities shown or a filter on, the empty
// list is put down to the choice made; only without those does the closing message for the school
// year appear.
std::optional<ActiviteitenModel::Melding> ActiviteitenModel::melding() const {
    if (m_administratie->activiteiten().isEmpty())
        return Melding{u"calendar.badge.plus"_s, u"Nog niets op de kalender"_s,
                       u"Zet er je technische proeven, je toonmomenten en de rest van het jaar op."_s};
    if (m_weergave != Weergave::lijst || !lijst().isEmpty())
        return std::nullopt;
    if (m_toonVoorbije || filterActief())
        return Melding{u"line.3.horizontal.decrease"_s, u"Geen enkele activiteit voldoet aan deze keuze"_s,
                       std::nullopt};
    return Melding{u"party.popper"_s, u"Niets meer op de kalender dit schooljaar"_s,
                   u"Alle proeven en toonmomenten zijn achter de rug. Tijd voor een applaus."_s};
}

bool ActiviteitenModel::toontAcademiefilter() const {
    return m_administratie->academies().size() >= 2;
}

bool ActiviteitenModel::toontAgendapil() const {
    return !m_administratie->agendas().isEmpty() || !m_administratie->eigenagendas().isEmpty();
}

// The kind is tested before the recital and calendar cases, so a piano rehearsal opens its own
// sheet whatever else holds for it. The two branches that return skip the signal below: hernoem
// sends its own, and going to the recital changes nothing in this model.
void ActiviteitenModel::wijzig(const Activiteit& activiteit) {
    if (activiteit.soort == Activiteit::Soort::pianorepetitie) {
        m_repetitie = Repetitiekeuze{activiteit.toonmomentId, activiteit, std::nullopt};
    } else if (activiteit.staatBijToonmomenten()) {
        if (m_verbinding.naarToonmoment)
            m_verbinding.naarToonmoment(activiteit.id);
        return;
    } else if (activiteit.komtUitAgenda()) {
        // The edit sheet would save it as an own activity, cut loose from its calendar.
        hernoem(activiteit);
        return;
    } else {
        m_bewerken = activiteit;
    }
    emit gewijzigd();
}

void ActiviteitenModel::verwijder(const Activiteit& activiteit) {
    QPointer<Administratie> a = m_administratie;
    const QString id = activiteit.id;
    // Only the question is set up here; the removal waits until the stored action is run. That
    // action holds the id and a guarded pointer instead of the model, so it still works after the
    // sheet state is cleared and does nothing once the Administratie is gone.
    m_verwijdering = Verwijdering::maak(u"“"_s + activiteit.weergavetitel() + u"”"_s, [a, id] {
        if (a)
            a->verwijderToonmoment(id);
    });
    emit gewijzigd();
}

void ActiviteitenModel::hernoem(const Activiteit& activiteit) {
    // Filled before the signal, so a dialog that opens on it finds the current display title in
    // its field.
    m_nieuweNaam = activiteit.weergavetitel();
    m_hernoemt = activiteit;
    emit gewijzigd();
}

// Writes the opposite of what the card's copy says, so the same copy used twice writes the same
// value twice. wisselHerinnering leaves the turning to the Administratie instead.
void ActiviteitenModel::wisselVerborgen(const Activiteit& activiteit) {
    m_administratie->zetVerborgen(!activiteit.verborgen, activiteit.id);
}

void ActiviteitenModel::wisselHerinnering(const Activiteit& activiteit) {
    m_administratie->wisselHerinnering(activiteit.id);
}

void ActiviteitenModel::zetLesvrij(const Activiteit& activiteit, bool lesvrij) {
    m_administratie->zetLesvrij(lesvrij, activiteit.id);
}

QString ActiviteitenModel::naamplaatshouder() const {
    return m_hernoemt ? m_hernoemt->titel : u"Naam"_s;
}

QString ActiviteitenModel::naamuitleg() const {
    const QString titel = m_hernoemt ? Bijsnijden::witruimteEnRegeleinden(m_hernoemt->titel) : QString();
    return u"In de agenda heet ze “"_s + titel +
           u"”. Je eigen naam zie je alleen in de app; in de agenda zelf verandert er niets."_s;
}

bool ActiviteitenModel::toontNaamUitAgenda() const {
    return m_hernoemt && m_hernoemt->heeftEigenTitel();
}

void ActiviteitenModel::bewaarNaam() {
    // The id comes from m_hernoemt, so the write has to precede annuleerNaam, which empties it.
    // With no rename open nothing is written.
    if (m_hernoemt)
        m_administratie->hernoemActiviteit(m_nieuweNaam, m_hernoemt->id);
    annuleerNaam();
}

void ActiviteitenModel::naamUitAgenda() {
    // Passes no name at all, rather than an empty text, to give up the own title.
    if (m_hernoemt)
        m_administratie->hernoemActiviteit(std::nullopt, m_hernoemt->id);
    annuleerNaam();
}

void ActiviteitenModel::annuleerNaam() {
    if (!m_hernoemt)
        return;
    m_hernoemt.reset();
    emit gewijzigd();
}

// This and the close methods below signal only if something was open, so a sheet that reports its
// closing twice causes one redraw.
void ActiviteitenModel::sluitBewerken() {
    if (m_bewerken) {
        m_bewerken.reset();
        emit gewijzigd();
    }
}

void ActiviteitenModel::sluitNieuw() {
    if (m_nieuweSoort) {
        m_nieuweSoort.reset();
        emit gewijzigd();
    }
}

void ActiviteitenModel::sluitRepetitie() {
    if (m_repetitie) {
        m_repetitie.reset();
        emit gewijzigd();
    }
}

void ActiviteitenModel::sluitVerwijdering() {
    if (m_verwijdering) {
        m_verwijdering.reset();
        emit gewijzigd();
    }
}

void ActiviteitenModel::sluitAgendabeheer() {
    if (m_agendasBeheren) {
        m_agendasBeheren = false;
        emit gewijzigd();
    }
}

void ActiviteitenModel::neemVerzoekOp() {
    // Calling an empty std::function throws, hence the test.
    if (m_verbinding.neemVerzoek)
        neemVerzoek(m_verbinding.neemVerzoek());
}

void ActiviteitenModel::neemVerzoek(const std::optional<Agendaverzoek>& verzoek) {
    if (!verzoek)
        return;
    if (verzoek->soort == Agendaverzoek::Soort::agendas)
        m_agendasBeheren = true;
    else if (verzoek->activiteit == Activiteit::Soort::pianorepetitie)
        m_repetitie = Repetitiekeuze{};
    else
        m_nieuweSoort = verzoek->activiteit;
    emit gewijzigd();
}

void ActiviteitenModel::neemUitgelichtOp() {
    const std::optional<QString> id =
        m_verbinding.neemUitgelicht ? m_verbinding.neemUitgelicht() : std::nullopt;
    if (!id)
        return;
    const QList<Activiteit>& alle = m_administratie->activiteiten();
    const auto gevonden = std::ranges::find(alle, *id, &Activiteit::id);
    if (gevonden != alle.end()) {
        // Clears the search, the academy and the hiding of this activity's calendar, as each could
        // keep the card out of the list. The preference is written only if that calendar was
        // really hidden.
        m_zoek.clear();
        QSet<QString> verborgen = verborgenBronnen();
        if (verborgen.remove(agendasleutel(*m_administratie, *gevonden)))
            zetVerborgenBronnen(verborgen);
        m_academie.reset();
        // The iterator still points into the Administratie's own list, so nothing between the
        // search and this line may alter that list. Moving the anchor brings the week and month
        // views to the activity's date.
        m_anker = gevonden->datum;
        emit gewijzigd();
    }
    QPointer<ActiviteitenModel> zelf(this);
    const QString lichtId = *id;
    // The light goes on 150 ms after the request and off 2000 ms later, so at 2150 ms. Both
    // callbacks test the guarded pointer, because the model may be destroyed during either wait.
    m_wekker.na(lichtWacht, [zelf, lichtId] {
        if (!zelf)
            return;
        zelf->m_lichtOp = lichtId;
        // Sent before toonKaart, so listeners hear of the new light before they are asked to
        // centre the card.
        emit zelf->gewijzigd();
        emit zelf->toonKaart(lichtId);
        zelf->m_wekker.na(lichtDuur, [zelf, lichtId] {
            if (zelf)
                zelf->lichtUit(lichtId);
        });
    });
}

void ActiviteitenModel::lichtUit(const QString& id) {
    // A later highlight keeps its own full time.
    if (m_lichtOp != id)
        return;
    m_lichtOp.reset();
    emit gewijzigd();
}

Administratie& ActiviteitenModel::administratie() const {
    return *m_administratie;
}
