/*
 * Turns the enrolments and the sheet's model into ready-made values for the step: texts, columns,
 * card models and lists. The queries compute their answer anew at each call, so a caller has to
 * ask again after gewijzigd. Actions go to the store or to the sheet's model, which passes the
 * resulting changes back through that signal. Whether the academy has a proposal decides the first
 * button, the entry for clearing and the note alike.
 */
#include "Tarsendo/Planner/VoorstelstapModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"
#include "Tarsendo/Planner/ToewijzingModel.h"
#include "Tarsendo/Planner/Urenpalet.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// These strings are initialised at start-up, in no fixed order relative to other source files, so
// a static initialiser elsewhere must not read them.
const QString VoorstelstapModel::herschiktitel = u"Ook wie al een lesuur heeft"_s;
const QString VoorstelstapModel::herschikhulp =
    u"Zonder dit blijft iedereen die al een lesuur heeft, waar die zit"_s;
const QString VoorstelstapModel::meerknop = u"Meer"_s;
const QString VoorstelstapModel::legendetitel = u"Legende"_s;
const QString VoorstelstapModel::zonderKeuzesHulp = u"Geef de lesmomenten in"_s;

// Both arguments are kept as references, not copied, so the store too has to outlive this object.
VoorstelstapModel::VoorstelstapModel(Administratie& administratie, ToewijzingModel& toewijzing,
                                     QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_toewijzing(toewijzing) {
    // The sheet's model passes on the store's changes as well as its own.
    connect(&m_toewijzing, &ToewijzingModel::gewijzigd, this, &VoorstelstapModel::gewijzigd);
}

// Toolbar --------------------------------------------------------------------------------------

VoorstelstapModel::Knop VoorstelstapModel::verdeelknop() const {
    if (m_administratie.heeftVoorstel(m_toewijzing.academieId()))
        return {
            u"Werk voorstel bij"_s, u"sparkles"_s,
            u"Wat je zelf verzette blijft staan; nieuwe leerlingen en gewijzigde lesmomenten komen erbij"_s};
    return {u"Maak voorstel"_s, u"sparkles"_s, u"De app verdeelt iedereen met lesmomenten over de lesuren"_s};
}

bool VoorstelstapModel::herschik() const {
    return m_toewijzing.herschik();
}

void VoorstelstapModel::zetHerschik(bool herschik) {
    m_toewijzing.zetHerschik(herschik);
}

// Starting over is available at any time, clearing only while there is a proposal. The view
// recognises entries by their action, so their order here decides only the order in the menu.
QList<VoorstelstapModel::Menuitem> VoorstelstapModel::meer() const {
    return {{u"Opnieuw van nul"_s, Menuitem::Actie::opnieuw, false, true},
            {u"Voorstel wissen"_s, Menuitem::Actie::wis, true,
             m_administratie.heeftVoorstel(m_toewijzing.academieId())}};
}

void VoorstelstapModel::kies(Menuitem::Actie actie) {
    switch (actie) {
    case Menuitem::Actie::opnieuw:
        verdeel(true);
        break;
    case Menuitem::Actie::wis:
        // Asked again because the menu entry may lag behind: the view refreshes it in a queued
        // call and handles the click a moment later too.
        if (m_administratie.heeftVoorstel(m_toewijzing.academieId()))
            wisVerdeling();
        break;
    }
}

void VoorstelstapModel::verdeel(bool opnieuw) {
    // The run comes first, as the reasons come from its result; toonPlaatsing follows once the
    // enrolments and the reasons both belong to this run.
    const Roosterplanner::Resultaat resultaat =
        m_administratie.maakVoorstel(m_toewijzing.academieId(), m_toewijzing.herschik(), opnieuw);
    m_toewijzing.zetRedenen(resultaat.nietGeplaatst);
    // The bottom bar counts from the board, so a pupil moved afterwards is counted there too.
    m_toewijzing.toonPlaatsing();
}

void VoorstelstapModel::wisVerdeling() {
    m_administratie.wisVoorstel(m_toewijzing.academieId());
    // The reasons explain the run that has just been removed; if kept, nietgeplaatstvak would
    // still hand them to the box.
    m_toewijzing.zetRedenen({});
}

// Counts a placed pupil as preferred only if the hour they stand in is itself marked so; a
// preference for another hour does not count. Three placed pupils, two of them in a preferred
// hour, and one unplaced give "3 geplaatst · 2 op voorkeur · 1 niet geplaatst". Pupils without an
// hour who are not in ongeplaatsten appear in none of the numbers.
QString VoorstelstapModel::uitslagtekst() const {
    qsizetype geplaatst = 0;
    qsizetype opVoorkeur = 0;
    for (const Inschrijving& inschrijving : m_toewijzing.planlijst()) {
        const std::optional<QString> uur = inschrijving.voorgesteldLesuurId();
        if (!uur)
            continue;
        ++geplaatst;
        if (std::ranges::any_of(inschrijving.lesmomenten, [&](const Lesmomentkeuze& keuze) {
                return keuze.lesuurId == *uur && keuze.voorkeur;
            }))
            ++opVoorkeur;
    }
    return QString::number(geplaatst) + u" geplaatst · "_s + QString::number(opVoorkeur) +
           u" op voorkeur · "_s + QString::number(ongeplaatsten().size()) + u" niet geplaatst"_s;
}

// Board ----------------------------------------------------------------------------------------

QList<VoorstelstapModel::Kolom> VoorstelstapModel::kolommen() const {
    const QList<Lesuur> uren = m_administratie.lesurenVanAcademie(m_toewijzing.academieId());
    QList<Kolom> uit;
    for (const Weekdag weekdag : Urenpalet::weekdagenMetLesuren(uren)) {
        Kolom kolom{weekdag, Weergave::metHoofdletter(Weekdagen::naam(weekdag)), {}};
        // Hours keep the order in which the store lists them; nothing is sorted here, and the
        // order of the cards on the board follows from it.
        for (const Lesuur& uur : uren)
            if (uur.weekdag == weekdag)
                kolom.uren.append(uur);
        uit.append(kolom);
    }
    return uit;
}

QList<Inschrijving> VoorstelstapModel::ledenVanUur(const QString& lesuurId) const {
    return ledenPerUur().value(lesuurId);
}

// Only hours with at least one pupil get a key, so readers use value(), which gives an empty list
// for the others.
QHash<QString, QList<Inschrijving>> VoorstelstapModel::ledenPerUur() const {
    QHash<QString, QList<Inschrijving>> perUur;
    for (const Inschrijving& inschrijving : m_toewijzing.planlijst())
        if (const std::optional<QString> uur = inschrijving.voorgesteldLesuurId())
            perUur[*uur].append(inschrijving);
    return perUur;
}

// Goes through the whole planner list for this one card; when drawing many, pass the members from
// ledenPerUur to the other overload.
UurkaartModel VoorstelstapModel::uurkaart(const Lesuur& uur) const {
    return uurkaart(uur, ledenVanUur(uur.id));
}

UurkaartModel VoorstelstapModel::uurkaart(const Lesuur& uur, const QList<Inschrijving>& leden) const {
    return UurkaartModel(m_administratie, uur, leden);
}

QList<Inschrijving> VoorstelstapModel::ongeplaatsten() const {
    return m_toewijzing.ongeplaatsten();
}

// Joins the unplaced pupils as they are now with the reasons of the last run, so the two can
// differ in age after a pupil was moved by hand.
NietgeplaatstvakModel VoorstelstapModel::nietgeplaatstvak() const {
    return NietgeplaatstvakModel(m_administratie, ongeplaatsten(), m_toewijzing.redenen());
}

QList<Inschrijving> VoorstelstapModel::zonderKeuzes() const {
    // A copy, so removing entries leaves the sheet's planner list intact.
    QList<Inschrijving> lijst = m_toewijzing.planlijst();
    // A proposal without hour puts the pupil in the unplaced box instead.
    lijst.removeIf([](const Inschrijving& i) {
        return !i.lesmomenten.isEmpty() || i.voorgesteldLesuurId().has_value() || i.voorstel.has_value();
    });
    return lijst;
}

// An empty optional rather than "0" tells the view to hide the whole block.
std::optional<QString> VoorstelstapModel::zonderKeuzesTitel() const {
    const qsizetype n = zonderKeuzes().size();
    if (n == 0)
        return std::nullopt;
    return Weergave::metLabel(u"Zonder lesmomenten", QString::number(n));
}

NaamregelModel VoorstelstapModel::naamregel(const Inschrijving& inschrijving) const {
    return NaamregelModel(m_administratie, inschrijving);
}

void VoorstelstapModel::geefLesmomentenIn(const QString& inschrijvingId) {
    m_toewijzing.zetKiezerVoor(inschrijvingId);
}

QList<VoorstelstapModel::Legenderegel> VoorstelstapModel::legende() const {
    QList<Legenderegel> uit;
    // The order of this list is the order on screen, with grade 1 last. Grade 2 becomes "2e
    // graad", while 5 gets the word "specialisatie" instead of a number.
    for (const qint64 graad : {2, 3, 4, 5, 1})
        uit.append({graadkleur(graad), std::nullopt,
                    graad == 5 ? u"specialisatie"_s : QString::number(graad) + u"e graad"_s});
    uit.append({std::nullopt, NaamregelModel::opVoorkeur, u"op voorkeur"_s});
    uit.append({std::nullopt, NaamregelModel::verzet, u"door jou verzet"_s});
    uit.append({std::nullopt, NaamregelModel::nietGekozen, u"kan niet op dit uur"_s});
    return uit;
}

std::optional<QString> VoorstelstapModel::notitie() const {
    if (m_administratie.heeftVoorstel(m_toewijzing.academieId()))
        return std::nullopt;
    return u"Nog geen voorstel: dit is het rooster zoals het nu staat. Maak een voorstel om de leerlingen "
           u"met "
           u"lesmomenten te verdelen."_s;
}
