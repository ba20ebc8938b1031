/*
 * Works out what a pupil's row in the planner shows and turns clicks and drops into a new list of
 * moments for the enrolment. Names, hours and the request are looked up in the store at each call,
 * while the moments start from the enrolment handed to the constructor. Edits follow one path:
 * keuzes() gives the list, a method changes that copy, and bewaar() writes it back. m_inschrijving
 * itself stays as it was, so the result shows in a model built from the new enrolment.
 */
#include "Tarsendo/Planner/LeerlingmomentrijModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Planner/Lesurenlading.h"

#include <QSet>

using namespace Qt::StringLiterals;

const QString LeerlingmomentrijModel::legetekst = u"Sleep hier een lesuur naartoe"_s;
const QString LeerlingmomentrijModel::wijzigknop = u"Wijzig…"_s;
const QString LeerlingmomentrijModel::nakijkknop = u"Nakijken…"_s;
const QString LeerlingmomentrijModel::weghaalknop = u"Weghalen"_s;

// The store is kept by reference and must outlive the model. Both callbacks may be empty; they are
// checked before each call.
LeerlingmomentrijModel::LeerlingmomentrijModel(Administratie& administratie, Inschrijving inschrijving,
                                               std::function<void()> wijzig,
                                               std::function<void(const Lesmomentvraag&)> nakijken,
                                               const Klok& klok)
    : m_administratie(administratie)
    , m_inschrijving(std::move(inschrijving))
    , m_wijzig(std::move(wijzig))
    , m_nakijken(std::move(nakijken))
    , m_klok(klok) {}

Graadkleur LeerlingmomentrijModel::graadkleur() const {
    // The `::` is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    return ::graadkleur(m_inschrijving);
}

QString LeerlingmomentrijModel::naam() const {
    const std::optional<Leerling> leerling = m_administratie.leerlingMetId(m_inschrijving.leerlingId);
    return leerling ? leerling->weergavenaam() : u"?"_s;
}

// Empty parts are left out before joining, so a missing study year or instrument leaves no loose
// separator.
QString LeerlingmomentrijModel::detailtekst() const {
    QStringList delen;
    if (const std::optional<QString> leerjaar = m_inschrijving.leerjaartekst();
        leerjaar && !leerjaar->isEmpty())
        delen.append(*leerjaar);
    if (!m_inschrijving.instrument.isEmpty())
        delen.append(m_inschrijving.instrument);
    return delen.join(Weergave::deelscheiding);
}

std::optional<QString> LeerlingmomentrijModel::huidigLesuur() const {
    // Takes the first hour in the store's order that is neither a group hour nor a one-off;
    // further regular hours are not shown.
    for (const Lesuur& uur : m_administratie.lesurenVanInschrijving(m_inschrijving))
        if (!uur.isGroepsuur() && !uur.isEenmalig())
            return u"lesuur "_s + Weekdagen::afkorting(uur.weekdag) + u' ' + uur.begintijd();
    return std::nullopt;
}

std::optional<LeerlingmomentrijModel::Vraagstatus> LeerlingmomentrijModel::vraagstatus() const {
    const std::optional<Lesmomentvraag> vraag =
        Lesdagen::lesmomentvraagVanInschrijving(m_administratie, m_inschrijving);
    if (!vraag)
        return std::nullopt;
    // The state is judged against the clock at each call, so it can change while the request
    // itself does not.
    switch (vraag->stand(m_klok.nu())) {
    case Lesmomentvraag::Stand::gevraagd:
        return Vraagstatus{Vraagstatus::Soort::tekst, u"gevraagd aan de leerling"_s, std::nullopt, *vraag};
    case Lesmomentvraag::Stand::ingevuld:
        return Vraagstatus{Vraagstatus::Soort::nakijken, nakijkknop,
                           u"De leerling of de ouders duidden aan wanneer de leerling kan; kijk het na en "
                           u"neem het over"_s,
                           *vraag};
    case Lesmomentvraag::Stand::vervallen:
        return Vraagstatus{Vraagstatus::Soort::tekst, u"geen antwoord van de leerling"_s, std::nullopt,
                           *vraag};
    // A request that was taken over or withdrawn leaves nothing to show or to do.
    case Lesmomentvraag::Stand::overgenomen:
    case Lesmomentvraag::Stand::ingetrokken:
        return std::nullopt;
    }
    return std::nullopt;
}

// Refreshes each choice from its hour in the store and carries over only the preference, so an
// hour that was moved shows its new time. A choice whose hour is not found stays as it was saved.
QList<Lesmomentkeuze> LeerlingmomentrijModel::keuzes() const {
    QList<Lesmomentkeuze> uit = m_inschrijving.lesmomenten;
    for (Lesmomentkeuze& keuze : uit)
        if (const std::optional<Lesuur> uur = m_administratie.lesuurMetId(keuze.lesuurId))
            keuze = Lesmomentkeuze::vanLesuur(*uur, keuze.voorkeur);
    return uit;
}

QList<LeerlingmomentrijModel::Blokbadge> LeerlingmomentrijModel::blokbadges() const {
    QList<Blokbadge> uit;
    for (const Lesmomentblok& blok : Lesmomentblok::vanKeuzes(keuzes()))
        uit.append({blok, blok.tekst(), blok.voorkeur ? Stand::voorkeur : Stand::kan});
    return uit;
}

// Agrees with blokbadges() without calling it: keuzes() neither adds nor drops entries, so both
// are empty at the same time.
std::optional<QString> LeerlingmomentrijModel::plaatshouder() const {
    if (m_inschrijving.lesmomenten.isEmpty())
        return legetekst;
    return std::nullopt;
}

// Turns the preference over for the whole block: each of its hours gets the opposite of the
// block's own state.
void LeerlingmomentrijModel::klik(const Lesmomentblok& blok) {
    zetVoorkeur(!blok.voorkeur, blok.lesuurIds);
}

void LeerlingmomentrijModel::haalWeg(const QStringList& lesuurIds) {
    QList<Lesmomentkeuze> lijst = keuzes();
    lijst.removeIf([&](const Lesmomentkeuze& keuze) { return lesuurIds.contains(keuze.lesuurId); });
    bewaar(lijst);
}

// True as soon as one text holds an hour's id, also when that hour was already chosen and the list
// stays the same.
bool LeerlingmomentrijModel::ontvang(const QStringList& teksten) {
    const QStringList ids = Lesurenlading::ids(teksten);
    if (ids.isEmpty())
        return false;
    voegToe(ids);
    return true;
}

void LeerlingmomentrijModel::zetVoorkeur(bool voorkeur, const QStringList& lesuurIds) {
    QList<Lesmomentkeuze> lijst = keuzes();
    for (Lesmomentkeuze& keuze : lijst)
        if (lesuurIds.contains(keuze.lesuurId))
            keuze.voorkeur = voorkeur;
    bewaar(lijst);
}

// New hours come in as possible, not preferred. The set grows along with the list, so an id that
// is dropped twice is added once: with a chosen, dropping a, b, b and an unknown x gives a, b.
void LeerlingmomentrijModel::voegToe(const QStringList& lesuurIds) {
    QList<Lesmomentkeuze> lijst = keuzes();
    QSet<QString> gekozen;
    for (const Lesmomentkeuze& keuze : std::as_const(lijst))
        gekozen.insert(keuze.lesuurId);
    for (const QString& id : lesuurIds) {
        if (gekozen.contains(id))
            continue;
        if (const std::optional<Lesuur> uur = m_administratie.lesuurMetId(id)) {
            lijst.append(Lesmomentkeuze::vanLesuur(*uur, false));
            gekozen.insert(id);
        }
    }
    bewaar(lijst);
}

void LeerlingmomentrijModel::wijzig() const {
    if (m_wijzig)
        m_wijzig();
}

// Works the status out again instead of trusting what the row showed, so the callback only runs
// while the request is still filled in and waiting.
void LeerlingmomentrijModel::kijkNa() const {
    const std::optional<Vraagstatus> status = vraagstatus();
    if (status && status->soort == Vraagstatus::Soort::nakijken && m_nakijken)
        m_nakijken(status->vraag);
}

// The store receives the complete list and not the change, so callers must pass the choices that
// stay as well.
void LeerlingmomentrijModel::bewaar(const QList<Lesmomentkeuze>& keuzes) {
    m_administratie.zetLesmomentkeuzes(keuzes, m_inschrijving.id);
}
