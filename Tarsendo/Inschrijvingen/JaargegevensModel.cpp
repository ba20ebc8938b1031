/*
 * Holds a copy of one enrolment and derives from it what the card shows: entries, chosen values
 * and error marks per row, the warning, the badges and the proposal line. A choice changes one
 * field in a second copy and saves that in the store. The store's signals then run leesIn(), which
 * refreshes the held copy and hands it to the lesson hours model, whose change signal is passed on
 * as this model's own. The dialog flags and the width are not stored; they emit the change signal
 * directly, and only when something really changes.
 */
#include "Tarsendo/Inschrijvingen/JaargegevensModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesmomentblok.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString streep = u"\u2014"_s;

// The pickers use the empty text for "no choice", while the enrolment uses an absent value.
// Translating here keeps the tests in fout() and richtingen() simple: a field that is present was
// really chosen.
std::optional<QString> nietLeeg(const QString& waarde) {
    return waarde.isEmpty() ? std::nullopt : std::optional(waarde);
}

// A code the academy no longer lists stays shown under its own text until another entry is chosen.
void houEigenCode(QList<Keuze>& keuzes, const std::optional<QString>& code) {
    // An empty code needs no entry of its own, since the first entry of each of these lists
    // already has the empty text as its value.
    if (code && !code->isEmpty() && !naamVan(keuzes, *code))
        keuzes.append(Keuze{*code, *code});
}

// An unknown id gives an enrolment with nothing but that id, so the model can be built and read
// without a separate "missing" state.
Inschrijving opgeslagenOfLeeg(const Administratie& administratie, const QString& id) {
    if (std::optional<Inschrijving> opgeslagen = administratie.inschrijvingMetId(id))
        return *opgeslagen;
    Inschrijving leeg;
    leeg.id = id;
    return leeg;
}

} // namespace

// Members are initialised in the order of their declaration, so m_inschrijving has to be declared
// before m_lesuren, which is constructed from it.
JaargegevensModel::JaargegevensModel(Administratie& administratie, const QString& inschrijvingId,
                                     QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_inschrijvingId(inschrijvingId)
    , m_inschrijving(opgeslagenOfLeeg(administratie, inschrijvingId))
    , m_lesuren(administratie, m_inschrijving) {
    // The enrolment alone is not enough to watch: the entries come from the academy, the academy
    // is found through the pupil, and the proposal line reads a lesson hour.
    for (auto signaal : {&Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
                         &Administratie::leerlingenGewijzigd, &Administratie::academiesGewijzigd})
        connect(&administratie, signaal, this, &JaargegevensModel::leesIn);
    connect(&m_lesuren, &LesurensectieModel::gewijzigd, this, &JaargegevensModel::gewijzigd);
}

void JaargegevensModel::leesIn() {
    // A card whose enrolment went keeps showing its last copy until the block removes it.
    if (const std::optional<Inschrijving> opgeslagen = m_administratie.inschrijvingMetId(m_inschrijvingId))
        m_inschrijving = *opgeslagen;
    // The held copy is replaced before this call. A change signal from the lesson hours model is
    // passed straight on, and whoever receives it reads m_inschrijving.
    m_lesuren.zetInschrijving(m_inschrijving);
}

// Callers hand over a local copy and not m_inschrijving itself, because leesIn() overwrites that
// member while the save is still under way.
void JaargegevensModel::bewaar(const Inschrijving& inschrijving) {
    // The store tells its watchers at once, and the card reads the saved enrolment back.
    m_administratie.bewaarInschrijving(inschrijving);
}

std::optional<QString> JaargegevensModel::waarschuwing() const {
    const QStringList ontbrekend = m_inschrijving.ontbrekendeGegevens();
    if (ontbrekend.isEmpty())
        return std::nullopt;
    return u"Nog toe te wijzen: "_s + ontbrekend.join(u", "_s);
}

// The enrolment does not name its academy; the pupil does. The result is empty when either the
// pupil or the academy cannot be found, and the callers then fall back on shorter lists.
std::optional<Academie> JaargegevensModel::academie() const {
    const std::optional<Leerling> leerling = m_administratie.leerlingMetId(m_inschrijving.leerlingId);
    if (!leerling)
        return std::nullopt;
    return m_administratie.academieMetId(leerling->academieId);
}

// The direction row depends on what the academy offers for the grade, not on whether a direction
// is stored. Without a grade or an academy it is left out.
QList<JaargegevensModel::Rij> JaargegevensModel::rijen() const {
    QList<Rij> uit{Rij::vak, Rij::doelgroep, Rij::leerjaar, Rij::optie};
    if (!richtingen().isEmpty())
        uit.append(Rij::richting);
    return uit;
}

QString JaargegevensModel::label(Rij rij) {
    switch (rij) {
    case Rij::vak:
        return u"Vak"_s;
    case Rij::doelgroep:
        return u"Doelgroep"_s;
    case Rij::leerjaar:
        return u"Leerjaar"_s;
    case Rij::optie:
        return u"Optie"_s;
    case Rij::richting:
        return u"Richting"_s;
    }
    return {};
}

QList<Keuze> JaargegevensModel::vakken() const {
    const std::optional<Academie> a = academie();
    const QStringList namen =
        Academiegegevens::vaknamen(a ? Academiegegevens::instrumentenVanAcademie(m_administratie, a->id)
                                     : QList<Academie::Instrument>());
    QList<Keuze> uit{Keuze{streep, QString()}};
    for (const QString& naam : namen)
        uit.append(Keuze{naam, naam});
    // A subject the academy does not list, such as one typed in the picker, gets its own entry, so
    // the row can still show it.
    const QString& eigen = m_inschrijving.instrument;
    if (!eigen.isEmpty() && !namen.contains(eigen))
        uit.append(Keuze{eigen, eigen});
    // The value of this last entry is a marker and not a subject; kies() intercepts it before
    // anything is saved.
    uit.append(Keuze{u"Ander vak\u2026"_s, anderVakWaarde});
    return uit;
}

QList<Keuze> JaargegevensModel::leerjaren() const {
    QList<Leerjaar> jaren;
    if (const std::optional<Academie> a = academie()) {
        // With a target group only its study years count; without one, those of all groups
        // together, which is where duplicates come from.
        if (m_inschrijving.doelgroep) {
            jaren = a->leerjarenVoorDoelgroep(*m_inschrijving.doelgroep);
        } else {
            for (const Academie::Doelgroep& groep : a->doelgroepen)
                jaren.append(a->leerjarenVoorDoelgroep(groep.code));
        }
    }
    // The stored year is always added, so the row can show it even when the chosen group does not
    // offer it.
    if (m_inschrijving.leerjaar)
        jaren.append(*m_inschrijving.leerjaar);
    // Each study year once, at its first place, then in order.
    QList<Leerjaar> uniek;
    for (const Leerjaar& jaar : std::as_const(jaren))
        if (!uniek.contains(jaar))
            uniek.append(jaar);
    // Writing years as numbers: groups offering 2, 3 and 1, 2 with 3 stored give 2, 3, 1, 2, 3,
    // then 2, 3, 1 without duplicates, and 1, 2, 3 after sorting.
    std::stable_sort(uniek.begin(), uniek.end());
    QList<Keuze> uit{Keuze{streep, QString()}};
    const bool volwassene = m_inschrijving.isVolwassene();
    // Only the visible text differs for an adult. The value stays the plain text, because waarde()
    // compares with it and kies() reads it back into a study year.
    for (const Leerjaar& jaar : std::as_const(uniek))
        uit.append(Keuze{jaar.tekstMetV(volwassene), jaar.tekst()});
    return uit;
}

QList<Academie::Richting> JaargegevensModel::richtingen() const {
    if (!m_inschrijving.leerjaar)
        return {};
    const std::optional<Academie> a = academie();
    return a ? a->richtingenVanGraad(m_inschrijving.leerjaar->graad) : QList<Academie::Richting>();
}

// Each entry pairs a visible name with the value that kies() receives. The empty value comes first
// in every list.
QList<Keuze> JaargegevensModel::keuzes(Rij rij) const {
    QList<Keuze> uit;
    switch (rij) {
    case Rij::vak:
        return vakken();
    case Rij::leerjaar:
        return leerjaren();
    case Rij::doelgroep:
        uit.append(Keuze{streep, QString()});
        if (const std::optional<Academie> a = academie())
            for (const Academie::Doelgroep& groep : a->doelgroepen)
                uit.append(Keuze{groep.naam, groep.code});
        houEigenCode(uit, m_inschrijving.doelgroep);
        return uit;
    case Rij::optie:
        uit.append(Keuze{u"Geen"_s, QString()});
        for (const Academie::Optie& optie :
             Leerlinggegevens::optiesVoorInschrijving(m_administratie, m_inschrijving))
            uit.append(Keuze{optie.naam, optie.code});
        houEigenCode(uit, m_inschrijving.optie);
        return uit;
    case Rij::richting:
        uit.append(Keuze{u"Geen"_s, QString()});
        for (const Academie::Richting& richting : richtingen())
            uit.append(Keuze{richting.naam, richting.code});
        houEigenCode(uit, m_inschrijving.richting);
        return uit;
    }
    return uit;
}

// The result has to match the value of an entry from keuzes() for the same row. An absent field
// gives the empty text and so selects the first entry.
QString JaargegevensModel::waarde(Rij rij) const {
    switch (rij) {
    case Rij::vak:
        return m_inschrijving.instrument;
    case Rij::doelgroep:
        return m_inschrijving.doelgroep.value_or(QString());
    case Rij::leerjaar:
        return m_inschrijving.leerjaar ? m_inschrijving.leerjaar->tekst() : QString();
    case Rij::optie:
        return m_inschrijving.optie.value_or(QString());
    case Rij::richting:
        return m_inschrijving.richting.value_or(QString());
    }
    return {};
}

// Only absence counts as an error. A target group code that the academy no longer lists is not
// marked, and option and direction may stay empty because "Geen" is a valid answer there.
bool JaargegevensModel::fout(Rij rij) const {
    switch (rij) {
    case Rij::vak:
        return m_inschrijving.instrument.isEmpty();
    case Rij::doelgroep:
        return !m_inschrijving.doelgroep;
    case Rij::leerjaar:
        return !m_inschrijving.leerjaar;
    case Rij::optie:
    case Rij::richting:
        return false;
    }
    return false;
}

// Works on a copy and saves it once at the end, so a grade and the direction it clears reach the
// store together.
void JaargegevensModel::kies(Rij rij, const QString& waarde) {
    Inschrijving nieuw = m_inschrijving;
    switch (rij) {
    case Rij::vak:
        // Returns before the save: this entry only raises the flag that makes the card open the
        // subject picker.
        if (waarde == anderVakWaarde) {
            zetAnderVak(true);
            return;
        }
        nieuw.instrument = waarde;
        break;
    case Rij::doelgroep:
        // Grade, option and direction keep their values here; keuzes() goes on listing the stored
        // ones.
        nieuw.doelgroep = nietLeeg(waarde);
        break;
    case Rij::optie:
        nieuw.optie = nietLeeg(waarde);
        break;
    case Rij::richting:
        nieuw.richting = nietLeeg(waarde);
        break;
    case Rij::leerjaar: {
        nieuw.leerjaar = Leerjaar::uitTekst(waarde);
        // A direction stays only while the new grade still offers it.
        if (!nieuw.leerjaar) {
            nieuw.richting.reset();
        } else if (const std::optional<Academie> a = academie(); a && nieuw.richting) {
            // Directions depend on the graad. If code X is offered in graad 3 but not in 4, moving
            // to a year of graad 4 clears X, while another year of graad 3 keeps it. An empty list
            // clears it as well. Without an academy there is nothing to compare with, and the
            // direction stays.
            const QList<Academie::Richting> mogelijk = a->richtingenVanGraad(nieuw.leerjaar->graad);
            if (std::none_of(mogelijk.cbegin(), mogelijk.cend(),
                             [&](const Academie::Richting& r) { return r.code == *nieuw.richting; }))
                nieuw.richting.reset();
        }
        break;
    }
    }
    bewaar(nieuw);
}

// Takes the picker's answer directly, without the marker test of kies(). The flag is not touched
// here; it goes down when the dialog finishes.
void JaargegevensModel::kiesVak(const QString& naam) {
    Inschrijving nieuw = m_inschrijving;
    nieuw.instrument = naam;
    bewaar(nieuw);
}

void JaargegevensModel::zetBreedte(double breedte) {
    if (m_breedte == breedte)
        return;
    // The answer is taken before and after storing the width, and only a difference is announced.
    // With the switch at 560, going from 700 to 650 stays silent and going from 600 to 500 emits
    // the signal.
    const bool twee = tweeKolommen();
    m_breedte = breedte;
    if (twee != tweeKolommen())
        emit gewijzigd();
}

bool JaargegevensModel::toontLesmomenten() const {
    return !m_administratie.isGroepsvak(m_inschrijving);
}

JaargegevensModel::Knop JaargegevensModel::lesmomentknop() const {
    if (m_inschrijving.lesmomenten.isEmpty())
        return {u"Lesmoment"_s, u"plus"_s, u"Geef in wanneer de leerling kan"_s};
    return {u"Wijzig"_s, u"pencil"_s, u"Wijzig wanneer de leerling kan"_s};
}

JaargegevensModel::Knop JaargegevensModel::vraagOpKnop() const {
    // Where mails only wait, no link reaches the pupil from here.
    if (m_administratie.wachtreden())
        return {u"Vraag op"_s, u"paperplane"_s,
                u"Zet een mail aan de leerling in het postvak, om aan te duiden wanneer die kan: "_s +
                    *m_administratie.wachtreden()};
    return {u"Vraag op"_s, u"paperplane"_s, u"Mail de leerling een link om aan te duiden wanneer die kan"_s};
}

QList<JaargegevensModel::Badge> JaargegevensModel::badges() const {
    QList<Badge> uit;
    // There is one badge per block that vanKeuzes() returns, which need not be one per stored
    // choice.
    for (const Lesmomentblok& blok : Lesmomentblok::vanKeuzes(m_inschrijving.lesmomenten))
        uit.append(Badge{blok.tekst(), blok.voorkeur});
    return uit;
}

std::optional<QString> JaargegevensModel::voorsteltekst() const {
    const std::optional<Lesuurvoorstel>& voorstel = m_inschrijving.voorstel;
    if (!voorstel)
        return std::nullopt;
    // A proposal without a lesson hour is an outcome of its own and gets a text, unlike a missing
    // proposal, which gives no line.
    if (!voorstel->lesuurId)
        return u"Voorstel: nog geen plaats"_s;
    if (const std::optional<Lesuur> uur = m_administratie.lesuurMetId(voorstel->lesuurId))
        return u"Voorstel: "_s + Weekdagen::naam(uur->weekdag) + u' ' + uur->tijdvak();
    // When the store does not know the hour, the pupil's own choice with the same id can still
    // supply day and time. The end is begin plus length: 840 and 50 give 890.
    for (const Lesmomentkeuze& keuze : m_inschrijving.lesmomenten)
        if (keuze.lesuurId == *voorstel->lesuurId)
            return u"Voorstel: "_s + Weekdagen::naam(keuze.weekdag) + u' ' +
                   tijdVanMinuten(keuze.beginMinuut) + u'\u2013' +
                   tijdVanMinuten(keuze.beginMinuut + keuze.duurMinuten);
    // Neither source knows the hour, so the line is left out instead of being shown without a
    // time.
    return std::nullopt;
}

// Once the enrolment has a lesson hour the proposal is no longer shown, even if it is still
// stored.
std::optional<QString> JaargegevensModel::voorstelregel() const {
    if (!toontLesmomenten() || !m_inschrijving.lesuurIds.isEmpty())
        return std::nullopt;
    return voorsteltekst();
}

void JaargegevensModel::zetLesmomentenKiezen(bool aan) {
    if (m_lesmomentenKiezen == aan)
        return;
    // The flag is set before the signal, because the card reads it while the signal is being
    // handled. The early return keeps a repeated value from causing another refresh.
    m_lesmomentenKiezen = aan;
    emit gewijzigd();
}

void JaargegevensModel::zetOpvragen(bool aan) {
    if (m_opvragen == aan)
        return;
    m_opvragen = aan;
    emit gewijzigd();
}

// Raised by kies(), and lowered when the picker closes or when the card finds no academy to pick
// from.
void JaargegevensModel::zetAnderVak(bool aan) {
    if (m_anderVak == aan)
        return;
    m_anderVak = aan;
    emit gewijzigd();
}
