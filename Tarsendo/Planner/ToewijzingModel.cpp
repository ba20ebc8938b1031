/*
 * Holds the state of the planner sheet and derives its texts, lists and button states from the
 * store when they are read. Changes to that state, to the store or to the two stored widths reach
 * the views through the one signal `gewijzigd`, after which they read again. `planlijst` is the
 * common base: the pupil list, the review count, the header and the count of unplaced pupils start
 * from it. The school year belongs to the store, so `wisselJaar` and the closing methods move the
 * whole store and must allow for the model being destroyed while a year loads. `terugjaar` gives
 * its answer only once, so a year to stay on must be set before the sheet closes.
 */
#include "Tarsendo/Planner/ToewijzingModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

const QString ToewijzingModel::mailknop = u"Lesrooster mailen…"_s;
const QString ToewijzingModel::mailhulp = u"Het lesrooster naar je leerlingen sturen"_s;
const QString ToewijzingModel::zoekprompt = u"Zoek een leerling"_s;
const QString ToewijzingModel::filtertitel = u"Toon"_s;
const QString ToewijzingModel::bewaartVanzelf = u"Bewaart vanzelf"_s;
const QString ToewijzingModel::terugknop = u"Terug"_s;
const QString ToewijzingModel::terughulp = u"Terug naar: wanneer kunnen ze?"_s;
const QString ToewijzingModel::doorvoerknop = u"Doorvoeren…"_s;
const QString ToewijzingModel::verderknop = u"Verder naar verdelen"_s;
const QString ToewijzingModel::doorvoertitel = u"Het voorstel doorvoeren?"_s;
// Also the opening of `doorvoertekst`, which appends a sentence beginning with a space; this text
// therefore ends in a full stop without one.
const QString ToewijzingModel::doorvoerbericht =
    u"Iedereen in het voorstel krijgt dat lesuur in het rooster. "
    u"Wie niet geplaatst is, verliest het lesuur dat er al was."_s;
const QString ToewijzingModel::voerDoorKnop = u"Voer door"_s;
const QString ToewijzingModel::annuleerknop = u"Annuleer"_s;

// The academy starts as the store's choice and from then on changes only in this model.
ToewijzingModel::ToewijzingModel(Administratie& administratie, Voorkeuren& voorkeuren,
                                 std::function<void()> sluit, std::function<void()> weekrooster,
                                 const Klok& klok, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_voorkeuren(voorkeuren)
    , m_sluit(std::move(sluit))
    , m_weekrooster(std::move(weekrooster))
    , m_klok(klok)
    , m_academieId(administratie.gekozenAcademie()) {
    // `beginstap` reads the store and `m_academieId`, so both must be set by now. The field is
    // written directly because nothing can be connected to the signal yet.
    m_stap = beginstap();
    // One relay for all six signals is enough, since a view reads everything again anyway. The
    // list works only because these signals share one signature; one with other parameters needs
    // its own `connect`.
    for (auto signaal : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
                         &Administratie::lesmomentvragenGewijzigd, &Administratie::schooljaarGewijzigd})
        connect(&m_administratie, signaal, this, &ToewijzingModel::gewijzigd);
    // Only the two column widths are shown from the preferences, so a change to another key causes
    // no redraw.
    connect(&m_voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        if (sleutel == paletbreedteSleutel || sleutel == zijkolombreedteSleutel)
            emit gewijzigd();
    });
}

// Common path of the plain setters. `T` is deduced from both arguments, so the value must have
// exactly the field's type: an optional field needs an optional passed in.
template <typename T>
void ToewijzingModel::zet(T& veld, T waarde) {
    // Setting the value already held emits nothing, so a view that writes its state back while
    // handling `gewijzigd` starts no endless round.
    if (veld == waarde)
        return;
    // Stored before the signal, because listeners read the field back during the emit.
    veld = std::move(waarde);
    emit gewijzigd();
}

void ToewijzingModel::zetStap(Stap stap) {
    zet(m_stap, stap);
}

void ToewijzingModel::wijsAan(Stap stap) {
    zet(m_aangewezenStap, std::optional(stap));
}

void ToewijzingModel::verlaat(Stap stap) {
    // The pointer may enter the next button before the leave of the previous one arrives. After
    // `wijsAan(voorstel)`, a late `verlaat(lesmomenten)` must not wipe the new highlight.
    if (m_aangewezenStap == stap)
        zet(m_aangewezenStap, std::optional<Stap>());
}

void ToewijzingModel::zetAcademieId(std::optional<QString> academieId) {
    // The step stays as it is, even if the new academy has no proposal. The cached planner list no
    // longer matches the academy and is rebuilt at the next read.
    zet(m_academieId, std::move(academieId));
}

void ToewijzingModel::zetZoek(QString zoek) {
    zet(m_zoek, std::move(zoek));
}

void ToewijzingModel::zetLeerlingfilter(Leerlingfilter filter) {
    zet(m_leerlingfilter, filter);
}

void ToewijzingModel::zetHerschik(bool herschik) {
    zet(m_herschik, herschik);
}

void ToewijzingModel::zetKiezerVoor(std::optional<QString> inschrijvingId) {
    zet(m_kiezerVoor, std::move(inschrijvingId));
}

void ToewijzingModel::zetOpvragen(bool open) {
    zet(m_opvragen, open);
}

void ToewijzingModel::zetRoostermailen(bool open) {
    zet(m_roostermailen, open);
}

void ToewijzingModel::zetNakijken(std::optional<Lesmomentvraag> vraag) {
    zet(m_nakijken, std::move(vraag));
}

void ToewijzingModel::zetDoorvoeren(bool open) {
    zet(m_doorvoeren, open);
}

// While `m_plaatsing` is on, the line is counted at each read and follows every pupil the teacher
// moves; otherwise it is the fixed text last set. Counts of 0, 1 and 3 give the three wordings.
std::optional<QString> ToewijzingModel::melding() const {
    if (!m_plaatsing)
        return m_melding;
    const qsizetype n = ongeplaatsten().size();
    if (n == 0)
        return u"Iedereen heeft een plaats."_s;
    return n == 1 ? u"1 leerling heeft geen plaats."_s
                  : QString::number(n) + u" leerlingen hebben geen plaats."_s;
}

void ToewijzingModel::zetMelding(std::optional<QString> melding) {
    // An equal text is no reason to stop while the line is still counting: clearing the message
    // then has to end the count and redraw, although `m_melding` is already empty.
    if (!m_plaatsing && m_melding == melding)
        return;
    m_plaatsing = false;
    m_melding = std::move(melding);
    emit gewijzigd();
}

void ToewijzingModel::toonPlaatsing() {
    if (m_plaatsing)
        return;
    m_plaatsing = true;
    // Counting and a fixed text exclude each other; without this the old text would return as soon
    // as counting ends.
    m_melding.reset();
    emit gewijzigd();
}

// Only hours of the academy in view count as a place. With hours A and B, a pupil proposed for A
// drops out, while one whose hour is C, removed or elsewhere, stays in as unplaced.
QList<Inschrijving> ToewijzingModel::ongeplaatsten() const {
    QSet<QString> uren;
    for (const Lesuur& uur : m_administratie.lesurenVanAcademie(m_academieId))
        uren.insert(uur.id);
    QList<Inschrijving> lijst = planlijst();
    // The predicate says who is removed, so `false` keeps a pupil as unplaced. The list is a copy;
    // the cached one stays whole.
    lijst.removeIf([&](const Inschrijving& i) {
        // Put in the unplaced box by the teacher (a proposal without hour): unplaced, with or without
        // lesson moments, where she put it.
        if (i.voorstel && !i.voorstel->lesuurId)
            return false;
        const std::optional<QString> uur = i.voorgesteldLesuurId();
        // Without lesson moments there is nothing to plan on, so such a pupil is not reported here
        // unless the case above kept them.
        return i.lesmomenten.isEmpty() || (uur && uren.contains(*uur));
    });
    return lijst;
}

void ToewijzingModel::zetRedenen(QMap<QString, Roosterplanner::Reden> redenen) {
    zet(m_redenen, std::move(redenen));
}

// Widths ---------------------------------------------------------------------------------------

double ToewijzingModel::paletbreedte() const {
    // Clamped on reading too, since the stored number may lie outside the bounds: 900 gives 520,
    // 100 gives 220, and no stored number gives 280.
    return std::clamp(m_voorkeuren.getal(paletbreedteSleutel).value_or(standaardPaletbreedte),
                      kleinstePaletbreedte, grootstePaletbreedte);
}

// Emits nothing itself: the redraw comes through the preferences' signal connected in the
// constructor. Dragging on beyond a bound keeps giving the same clamped width and writes nothing.
void ToewijzingModel::zetPaletbreedte(double breedte) {
    breedte = std::clamp(breedte, kleinstePaletbreedte, grootstePaletbreedte);
    if (m_voorkeuren.getal(paletbreedteSleutel) != breedte)
        m_voorkeuren.zet(paletbreedteSleutel, breedte);
}

double ToewijzingModel::zijkolombreedte() const {
    // Same rule with its own bounds: 900 gives 480, 100 gives 200, nothing stored gives 250.
    return std::clamp(m_voorkeuren.getal(zijkolombreedteSleutel).value_or(standaardZijkolombreedte),
                      kleinsteZijkolombreedte, grootsteZijkolombreedte);
}

void ToewijzingModel::zetZijkolombreedte(double breedte) {
    breedte = std::clamp(breedte, kleinsteZijkolombreedte, grootsteZijkolombreedte);
    if (m_voorkeuren.getal(zijkolombreedteSleutel) != breedte)
        m_voorkeuren.zet(zijkolombreedteSleutel, breedte);
}

// Steps ----------------------------------------------------------------------------------------

int ToewijzingModel::stapnummer(Stap stap) {
    return stap == Stap::lesmomenten ? 1 : 2;
}

QString ToewijzingModel::staptitel(Stap stap) {
    return stap == Stap::lesmomenten ? u"Wanneer kunnen ze?"_s : u"Verdelen"_s;
}

QString ToewijzingModel::staphulp(Stap stap) const {
    if (stap == m_stap)
        return u"Hier ben je nu"_s;
    // Lower case because the title lands in mid-sentence: "Ga naar: verdelen".
    return u"Ga naar: "_s + staptitel(stap).toLower();
}

ToewijzingModel::Stap ToewijzingModel::beginstap() const {
    // A proposal already under way opens on the second step; without one the teacher starts with
    // who can come when.
    return m_administratie.heeftVoorstel(m_academieId) ? Stap::voorstel : Stap::lesmomenten;
}

// The pupil list -------------------------------------------------------------------------------

QString ToewijzingModel::leerlingnaam(const Inschrijving& inschrijving) const {
    const std::optional<Leerling> leerling = m_administratie.leerlingMetId(inschrijving.leerlingId);
    return leerling ? leerling->weergavenaam() : QString();
}

QList<Inschrijving> ToewijzingModel::planlijst() const {
    const Administratie& a = m_administratie;
    // `isSharedWith` compares the data blocks, not the elements, so the check stays cheap for long
    // lists. It works because the cache holds its own copies: a store that writes to a list must
    // first detach from them. Any new source that the result depends on must be added to
    // `Planlijst` and to this test.
    if (m_planlijst && m_planlijst->academies.isSharedWith(a.academies()) &&
        m_planlijst->leerlingen.isSharedWith(a.leerlingen()) &&
        m_planlijst->inschrijvingen.isSharedWith(a.inschrijvingen()) &&
        m_planlijst->schooljaar == a.schooljaar() && m_planlijst->academieId == m_academieId)
        return m_planlijst->lijst;
    const QList<Inschrijving> inschrijvingen = m_administratie.roosterbareInschrijvingen(m_academieId);
    // Each name is looked up once and paired with its index, rather than looked up again at every
    // comparison of the sort.
    QList<std::pair<QString, qsizetype>> namen;
    namen.reserve(inschrijvingen.size());
    for (qsizetype i = 0; i < inschrijvingen.size(); ++i)
        namen.append({leerlingnaam(inschrijvingen.at(i)), i});
    // Stable, so pupils with equal names keep the store's order and do not trade places between
    // rebuilds.
    std::ranges::stable_sort(
        namen, [](const auto& a, const auto& b) { return Naamvolgorde::vergelijk(a.first, b.first) < 0; });
    QList<Inschrijving> uit;
    uit.reserve(namen.size());
    for (const auto& [naam, i] : std::as_const(namen))
        uit.append(inschrijvingen.at(i));
    m_planlijst =
        Planlijst{a.academies(), a.leerlingen(), a.inschrijvingen(), a.schooljaar(), m_academieId, uit};
    return uit;
}

bool ToewijzingModel::wachtOpNakijken(const Inschrijving& inschrijving) const {
    const std::optional<Lesmomentvraag> vraag =
        Lesdagen::lesmomentvraagVanInschrijving(m_administratie, inschrijving);
    // The state depends on the clock as well as on the request, so it is worked out at each call
    // and not kept with the planner list.
    return vraag && vraag->stand(m_klok.nu()) == Lesmomentvraag::Stand::ingevuld;
}

qsizetype ToewijzingModel::naTeKijken() const {
    const QList<Inschrijving> lijst = planlijst();
    // Counts over the whole planner list, whatever the filter or search hides.
    return std::ranges::count_if(lijst, [this](const Inschrijving& i) { return wachtOpNakijken(i); });
}

bool ToewijzingModel::toontInLijst(const Inschrijving& inschrijving) const {
    // Filter and search must both let the enrolment through: a `break` leads on to the search
    // test, a `return false` ends it.
    switch (m_leerlingfilter) {
    case Leerlingfilter::iedereen:
        break;
    case Leerlingfilter::zonderLesmomenten:
        if (!inschrijving.lesmomenten.isEmpty())
            return false;
        break;
    case Leerlingfilter::nakijken:
        if (!wachtOpNakijken(inschrijving))
            return false;
        break;
    }
    // The search text as typed: a space typed counts.
    return m_zoek.isEmpty() || leerlingnaam(inschrijving).contains(m_zoek, Qt::CaseInsensitive);
}

QList<Inschrijving> ToewijzingModel::leerlingenlijst() const {
    QList<Inschrijving> lijst = planlijst();
    lijst.removeIf([this](const Inschrijving& i) { return !toontInLijst(i); });
    return lijst;
}

std::optional<QString> ToewijzingModel::lijsttekst() const {
    const QList<Inschrijving> lijst = planlijst();
    if (lijst.isEmpty())
        return u"Geen leerlingen ingeschreven in "_s + m_administratie.schooljaar().label() + u'.';
    if (std::ranges::any_of(lijst, [this](const Inschrijving& i) { return toontInLijst(i); }))
        return std::nullopt;
    if (m_leerlingfilter == Leerlingfilter::nakijken)
        return u"Er is niets na te kijken."_s;
    if (!m_zoek.isEmpty())
        return u"Niemand gevonden."_s;
    // Only the filter on pupils without lesson moments gets here: with `iedereen` and no search
    // text everybody is listed, and the other cases returned above.
    return u"Iedereen heeft al lesmomenten."_s;
}

QString ToewijzingModel::filtertekst(Leerlingfilter filter) const {
    switch (filter) {
    case Leerlingfilter::iedereen:
        return u"Iedereen"_s;
    case Leerlingfilter::zonderLesmomenten:
        return u"Zonder lesmomenten"_s;
    case Leerlingfilter::nakijken:
        // The number appears only when there is something to review: "Na te kijken (3)", but plain
        // "Na te kijken" at zero.
        if (const qsizetype n = naTeKijken(); n > 0)
            return u"Na te kijken ("_s + QString::number(n) + u')';
        return u"Na te kijken"_s;
    }
    return {};
}

LeerlingmomentrijModel ToewijzingModel::rij(const Inschrijving& inschrijving) {
    // The row keeps these callbacks and may outlive this model; the guarded pointer turns a late
    // click into nothing. The id is captured by value for the same reason.
    QPointer<ToewijzingModel> zelf(this);
    return LeerlingmomentrijModel(
        m_administratie, inschrijving,
        [zelf, id = inschrijving.id] {
            if (zelf)
                zelf->zetKiezerVoor(id);
        },
        [zelf](const Lesmomentvraag& vraag) {
            if (zelf)
                zelf->zetNakijken(vraag);
        },
        m_klok);
}

// Header ---------------------------------------------------------------------------------------

QString ToewijzingModel::titel() const {
    return u"Voorlopig lesrooster "_s + m_administratie.schooljaar().label();
}

QString ToewijzingModel::ondertitel() const {
    // A pupil can have several enrolments; the set counts people, so two enrolments of one pupil
    // give "1 leerling".
    QSet<QString> leerlingen;
    for (const Inschrijving& inschrijving : planlijst())
        leerlingen.insert(inschrijving.leerlingId);
    const qsizetype n = leerlingen.size();
    const QString wie = n == 1 ? u"1 leerling"_s : QString::number(n) + u" leerlingen"_s;
    // The hours have no singular form: "1 lesuren".
    return wie + Weergave::deelscheiding.toString() +
           QString::number(m_administratie.lesurenVanAcademie(m_academieId).size()) + u" lesuren"_s;
}

QString ToewijzingModel::vraagknop() const {
    const qsizetype n = naTeKijken();
    return n == 0 ? u"Lesmomenten opvragen…"_s : u"Lesmomenten opvragen… ("_s + QString::number(n) + u')';
}

QString ToewijzingModel::vraaghulp() const {
    const qsizetype n = naTeKijken();
    if (n == 0)
        return u"Je leerlingen vragen wanneer ze kunnen"_s;
    // The plural ending is added separately: "1 antwoord na te kijken", "3 antwoorden na te
    // kijken".
    return u"Je leerlingen vragen wanneer ze kunnen · "_s + QString::number(n) + u" antwoord"_s +
           (n == 1 ? QString() : u"en"_s) + u" na te kijken"_s;
}

bool ToewijzingModel::kanOpvragen() const {
    return !m_administratie.lesurenVanAcademie(m_academieId).isEmpty();
}

// Palette --------------------------------------------------------------------------------------

QString ToewijzingModel::palettitel() const {
    return Urenpalet::titel(m_administratie.schooljaar());
}

QList<Urenpalet::Dag> ToewijzingModel::palet() const {
    return Urenpalet::dagen(m_administratie.lesurenVanAcademie(m_academieId));
}

bool ToewijzingModel::toontOverneming() const {
    // The exact opposite of `kanOpvragen`: the take-over is offered just when there are no hours
    // to ask about.
    return m_administratie.lesurenVanAcademie(m_academieId).isEmpty();
}

QString ToewijzingModel::overnemingsuitleg() const {
    return Urenpalet::overnemingsuitleg(m_administratie.schooljaar());
}

QString ToewijzingModel::weekroosterknop() const {
    return Urenpalet::weekroosterknop(m_administratie.schooljaar(), vandaag());
}

// Bottom bar -----------------------------------------------------------------------------------

Schooljaar ToewijzingModel::vandaag() const {
    return Schooljaar::vanVandaag(m_klok);
}

ToewijzingModel::Jaarknop ToewijzingModel::jaarknop() const {
    const Schooljaar lopend = vandaag();
    // From the running year the switch goes one year ahead; from any other year, earlier or later,
    // it returns to the running one. It is off while a year loads.
    if (m_administratie.schooljaar() == lopend)
        return {u"Naar volgend schooljaar"_s, u"arrow.forward.circle"_s,
                u"Het lesrooster van volgend schooljaar voorbereiden"_s, Schooljaar{lopend.startJaar + 1},
                !m_laadtJaar};
    return {u"Naar "_s + lopend.label(), u"arrow.uturn.backward.circle"_s,
            u"Terug naar het lopende schooljaar"_s, lopend, !m_laadtJaar};
}

QCoro::Task<> ToewijzingModel::wisselJaar() {
    const Jaarknop knop = jaarknop();
    // `aan` is false during a load, so a second click cannot start another switch before the first
    // ends.
    if (!knop.aan || knop.doel == m_administratie.schooljaar())
        co_return;
    QPointer<ToewijzingModel> zelf(this);
    // Set before the signal and the wait, so the button is already off at the first redraw.
    m_laadtJaar = true;
    // Reasons and message describe a planner run in the year being left.
    m_redenen.clear();
    m_melding.reset();
    m_plaatsing = false;
    emit gewijzigd();
    // A load that fails is reported by the store; the switch still ends.
    try {
        QCoro::Task<> keuze = m_administratie.kiesSchooljaar(knop.doel);
        co_await keuze;
    } catch (...) {
    }
    // A sheet that closed meanwhile is gone, and so is its say over the store.
    if (!zelf)
        co_return;
    // Follows the load because the choices and the first step are judged against the year the
    // store now shows. The step is written directly so that the one signal below covers it
    // together with the end of loading.
    zelf->m_administratie.ruimLesmomentkeuzesOp(std::nullopt);
    zelf->m_stap = zelf->beginstap();
    zelf->m_laadtJaar = false;
    emit zelf->gewijzigd();
}

bool ToewijzingModel::kanDoorvoeren() const {
    return m_administratie.heeftVoorstel(m_academieId);
}

QString ToewijzingModel::doorvoertekst() const {
    const std::optional<QDateTime> vanaf = m_administratie.doorvoerdag();
    if (!vanaf)
        return doorvoerbericht;
    const Kalender brussel = belgischeKalender();
    const QDate dag = brussel.dag(*vanaf);
    // Both days come from the same calendar, so midnight falls at the same moment for both. With
    // the clock on the 7th and a start on the 8th, the date is preceded by "morgen, ".
    const QString wanneer = dag == brussel.dag(m_klok.nu()).addDays(1) ? u"morgen, "_s : QString();
    return doorvoerbericht + u" De nieuwe lesuren gelden vanaf "_s + wanneer +
           brussel.locale().toString(dag, u"dddd d MMMM"_s) +
           u". De lessen tot dan, en latere lessen die al ingevuld, verplaatst of afgelast zijn, "
           u"houden hun lesuur."_s;
}

void ToewijzingModel::voerDoor() {
    // The names before the change: the list is what the teacher saw.
    const Administratie::Doorvoering gedaan = m_administratie.voerVoorstelDoor(m_academieId);
    QStringList namen;
    for (const QString& id : gedaan.zonderLesuur)
        if (const std::optional<Inschrijving> inschrijving = m_administratie.inschrijvingMetId(id))
            namen.append(leerlingnaam(*inschrijving));
    // The same name order as in the planner list, so the message reads like the list.
    std::ranges::stable_sort(
        namen, [](const QString& a, const QString& b) { return Naamvolgorde::vergelijk(a, b) < 0; });
    // Who lost their hour got none: not counted among those who got one.
    const qint64 n = gedaan.gewijzigd - gedaan.zonderLesuur.size();
    // With 12 changed enrolments of which 2 lost their hour, this says "10 leerlingen kregen een
    // lesuur" and the two names follow.
    QString tekst =
        n == 1 ? u"1 leerling kreeg een lesuur"_s : QString::number(n) + u" leerlingen kregen een lesuur"_s;
    if (!namen.isEmpty())
        tekst += u" \u2014 geen lesuur meer: "_s + namen.join(u", "_s);
    m_redenen.clear();
    // Must go off together with setting the text, or `melding` would go on counting instead of
    // showing the result.
    m_plaatsing = false;
    m_melding = tekst + u'.';
    m_stap = Stap::lesmomenten;
    m_doorvoeren = false;
    emit gewijzigd();
}

// Showing and closing --------------------------------------------------------------------------

void ToewijzingModel::toon() {
    m_administratie.ruimLesmomentkeuzesOp(std::nullopt);
}

std::optional<Schooljaar> ToewijzingModel::terugjaar() {
    // Both ways of closing come through here. The first call uses up the answer, even when no
    // switch proves necessary, so a normal close followed by destruction moves the store once at
    // most.
    if (m_verdwenen)
        return std::nullopt;
    m_verdwenen = true;
    // After `naarWeekrooster` the target equals the year in view, so the result is empty and the
    // store stays put.
    const Schooljaar doel = m_blijfOp.value_or(vandaag());
    if (doel == m_administratie.schooljaar())
        return std::nullopt;
    return doel;
}

QCoro::Task<> ToewijzingModel::verdwijn() {
    // All reading of the model's own fields happens here, before the first wait.
    const std::optional<Schooljaar> doel = terugjaar();
    if (!doel)
        co_return;
    // Only the store from here on: the sheet may be destroyed while the year loads.
    QCoro::Task<> keuze = m_administratie.kiesSchooljaar(*doel);
    co_await keuze;
}

void ToewijzingModel::verdwijnNaAfbraak() {
    const std::optional<Schooljaar> doel = terugjaar();
    if (!doel)
        return;
    // Queued on the store itself: dropped when the store goes with the windows.
    Administratie* administratie = &m_administratie;
    // The lambda carries only the store pointer and the year, since the model is gone by the time
    // it runs.
    QMetaObject::invokeMethod(
        administratie,
        [administratie, jaar = *doel] {
            // The store may have changed year between queueing and running; if it is already
            // there, no second load is started.
            if (administratie->schooljaar() != jaar)
                administratie->kiesSchooljaar(jaar);
        },
        Qt::QueuedConnection);
}

void ToewijzingModel::naarWeekrooster() {
    // Must come before `sluit`: closing asks `terugjaar` once, and without this it would send the
    // store back to today's year.
    m_blijfOp = m_administratie.schooljaar();
    m_kiezerVoor.reset();
    emit gewijzigd();
    // Closing may take this model with it.
    const std::function<void()> sluit = m_sluit;
    // Local copies, because `sluit` may destroy the model and reading `m_weekrooster` afterwards
    // would touch freed memory.
    const std::function<void()> weekrooster = m_weekrooster;
    // The sheet closes first, so the week timetable does not come up behind a window-modal sheet.
    // An empty callback is skipped.
    if (sluit)
        sluit();
    if (weekrooster)
        weekrooster();
}
