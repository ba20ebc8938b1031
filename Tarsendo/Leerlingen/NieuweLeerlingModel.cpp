/*
 * Collects the input for a new pupil and turns it into one stored pupil plus one enrolment.
 * Personal data goes into the working copy `m_ontwerp`, while the enrolment's choices sit in
 * separate members as plain texts and codes. Changes to either are announced through the single
 * signal `gewijzigd`. The choice lists, the missing keys and the status are not cached but worked
 * out from those members and the store at each call, so a listener can simply read them again.
 * `maakAan` checks the same list of missing keys that the status shows before it writes.
 */
#include "Tarsendo/Leerlingen/NieuweLeerlingModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Academies/Leerjaar.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Uuid.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString NieuweLeerlingModel::anderVakWaarde = u"\u0001ander vak"_s;
const QString NieuweLeerlingModel::weggooivraag = u"De nieuwe leerling niet aanmaken?"_s;
const QString NieuweLeerlingModel::weggooiuitleg = u"Wat je al invulde, gaat verloren."_s;
const QString NieuweLeerlingModel::weggooiknop = u"Gooi weg"_s;

namespace {

const QString kiesEersteAcademie = u"Kies eerst een academie"_s;
const QString kies = u"Kies…"_s;

// `maakAan` puts the names through the same `witruimte` call, so a name that passes this test
// cannot turn empty when it is stored.
bool leeg(const QString& tekst) {
    return Bijsnijden::witruimte(tekst).isEmpty();
}

// The id is there from the start, so the pupil that is stored, its enrolment and the call to
// `klaar` all use the same one.
Leerling nieuweLeerling() {
    Leerling leerling;
    leerling.id = nieuweUuid();
    return leerling;
}

} // namespace

NieuweLeerlingModel::NieuweLeerlingModel(Administratie& administratie, Klaar klaar, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_klaar(std::move(klaar)), m_ontwerp(nieuweLeerling()) {
    if (m_administratie.academies().size() == 1)
        m_academieId = m_administratie.academies().constFirst().id;
    // The snapshot is taken after the id is set; otherwise `ingevuld` would see the id as a
    // difference and report an untouched sheet as filled in.
    m_leeg = m_ontwerp.leerling();
    // Taken after the preselection above, so an academy that was chosen automatically does not
    // count as input in `ingevuld`.
    m_beginAcademie = m_academieId;
    connect(&m_ontwerp, &Leerlingkopie::gewijzigd, this, &NieuweLeerlingModel::gewijzigd);
    // The lists and `heeftAcademie` read the academies from the store, so a change there has to
    // reach the listeners just like an edit.
    connect(&m_administratie, &Administratie::academiesGewijzigd, this, &NieuweLeerlingModel::gewijzigd);
}

// Stores and signals only on a real difference, so setting the same value again causes no refresh.
// T is deduced from both arguments and must come out the same, which is why `zetSchooljaar` wraps
// its year in an optional first.
template <typename T>
void NieuweLeerlingModel::zet(T& veld, T waarde) {
    if (veld == waarde)
        return;
    veld = std::move(waarde);
    emit gewijzigd();
}

void NieuweLeerlingModel::zetVoornaam(const QString& tekst) {
    m_ontwerp.wijzig([&](Leerling& l) { l.voornaam = tekst; });
}

void NieuweLeerlingModel::zetFamilienaam(const QString& tekst) {
    m_ontwerp.wijzig([&](Leerling& l) { l.familienaam = tekst; });
}

void NieuweLeerlingModel::zetGeboortedatum(std::optional<QDateTime> datum) {
    m_ontwerp.wijzig([&](Leerling& l) { l.geboortedatum = std::move(datum); });
}

void NieuweLeerlingModel::zetAdres(const QString& tekst) {
    m_ontwerp.wijzig(
        [&](Leerling& l) { l.adres = tekst.isEmpty() ? std::nullopt : std::optional<QString>(tekst); });
}

void NieuweLeerlingModel::voegKenmerkToe(const Kenmerk& kenmerk) {
    m_ontwerp.wijzig([&](Leerling& l) { l.kenmerken.append(kenmerk); });
}

void NieuweLeerlingModel::zetAcademieId(const QString& id) {
    if (id == m_academieId)
        return;
    // The fields are cleared directly instead of through `zet`: listeners get one signal, after
    // everything is consistent, and never see the new academy with the old one's target group or
    // option.
    m_academieId = id;
    m_instrument.clear();
    m_doelgroep.clear();
    m_leerjaar.clear();
    m_optie.clear();
    emit gewijzigd();
}

void NieuweLeerlingModel::zetInstrument(const QString& naam) {
    zet(m_instrument, naam);
}

bool NieuweLeerlingModel::kiesVak(const QString& waarde) {
    // Tested before anything is stored, so the marker never ends up in `m_instrument` by this
    // route, where it would pass for a chosen subject.
    if (waarde == anderVakWaarde)
        return true;
    zetInstrument(waarde);
    return false;
}

void NieuweLeerlingModel::zetDoelgroep(const QString& code) {
    zet(m_doelgroep, code);
}

void NieuweLeerlingModel::zetLeerjaar(const QString& tekst) {
    zet(m_leerjaar, tekst);
}

void NieuweLeerlingModel::zetOptie(const QString& code) {
    zet(m_optie, code);
}

void NieuweLeerlingModel::zetSchooljaar(Schooljaar jaar) {
    zet(m_schooljaar, std::optional<Schooljaar>(jaar));
}

// Looks the id up at each call and returns a copy. When the chosen academy is no longer in the
// store the result is empty, so `ontbrekend` names "academie" again although `m_academieId` is
// still filled.
std::optional<Academie> NieuweLeerlingModel::gekozenAcademie() const {
    for (const Academie& academie : m_administratie.academies())
        if (academie.id == m_academieId)
            return academie;
    return std::nullopt;
}

Schooljaar NieuweLeerlingModel::gekozenSchooljaar() const {
    if (m_schooljaar)
        return *m_schooljaar;
    // With 2025 and 2026 as the two years, a store showing 2026 gives 2026, while a store showing
    // 2023 falls back to 2025. The fallback needs a list that is not empty.
    const QList<Schooljaar> jaren = m_administratie.huidigEnVolgendSchooljaar();
    if (jaren.contains(m_administratie.schooljaar()))
        return m_administratie.schooljaar();
    return jaren.constFirst();
}

QStringList NieuweLeerlingModel::ontbrekend() const {
    QStringList sleutels;
    if (leeg(leerling().voornaam))
        sleutels << u"voornaam"_s;
    if (leeg(leerling().familienaam))
        sleutels << u"familienaam"_s;
    if (!heeftAcademie())
        sleutels << u"academie"_s;
    if (m_instrument.isEmpty())
        sleutels << u"vak"_s;
    if (m_doelgroep.isEmpty())
        sleutels << u"doelgroep"_s;
    // Tests whether the text can be read as a grade, not just whether it is there, so unreadable
    // text also counts as missing. The option and the school year are not checked: the first may
    // stay empty and the second has a default.
    if (!Leerjaar::uitTekst(m_leerjaar))
        sleutels << u"leerjaar"_s;
    return sleutels;
}

bool NieuweLeerlingModel::fout(const QString& sleutel) const {
    return m_geprobeerd && ontbrekend().contains(sleutel);
}

QList<Keuze> NieuweLeerlingModel::academiekeuzes() const {
    // The empty value equals `m_academieId` when nothing is chosen, so this entry stands for that
    // state. The other lists start with an empty value for the same reason.
    QList<Keuze> keuzes{{kies, QString()}};
    for (const Academie& academie : m_administratie.academies())
        keuzes.append({academie.naam, academie.id});
    return keuzes;
}

QList<Keuze> NieuweLeerlingModel::schooljaarkeuzes() const {
    const QList<Schooljaar> jaren = m_administratie.huidigEnVolgendSchooljaar();
    // Today's school year is the first of the two.
    const Schooljaar nu = jaren.constFirst();
    QList<Keuze> keuzes;
    for (const Schooljaar& jaar : jaren)
        keuzes.append({jaar.label() + (jaar == nu ? u" (nu)"_s : QString()), jaar.startJaar});
    return keuzes;
}

QList<Keuze> NieuweLeerlingModel::vakkeuzes() const {
    if (!heeftAcademie())
        return {{kiesEersteAcademie, QString()}};
    const QStringList namen =
        Academiegegevens::vaknamen(Academiegegevens::instrumentenVanAcademie(m_administratie, m_academieId));
    // Without known subjects the marker entry is still offered, so the subject picker stays within
    // reach and the required subject can be filled in.
    if (namen.isEmpty())
        return {{u"Nog geen vakken gekozen"_s, QString()}, {u"Kies eerst je vakken…"_s, anderVakWaarde}};
    QList<Keuze> keuzes{{kies, QString()}};
    for (const QString& naam : namen)
        keuzes.append({naam, naam});
    keuzes.append({u"Ander vak…"_s, anderVakWaarde});
    return keuzes;
}

QList<Keuze> NieuweLeerlingModel::doelgroepkeuzes() const {
    const std::optional<Academie> academie = gekozenAcademie();
    QList<Keuze> keuzes{{academie ? kies : kiesEersteAcademie, QString()}};
    if (academie)
        for (const Academie::Doelgroep& doelgroep : academie->doelgroepen)
            keuzes.append({doelgroep.naam, doelgroep.code});
    return keuzes;
}

QList<Keuze> NieuweLeerlingModel::leerjaarkeuzes() const {
    const std::optional<Academie> academie = gekozenAcademie();
    if (!academie)
        return {{kiesEersteAcademie, QString()}};
    QList<Leerjaar> jaren;
    if (!m_doelgroep.isEmpty()) {
        jaren = academie->leerjarenVoorDoelgroep(m_doelgroep);
    } else {
        // Without a target group the grades of all groups are merged. Groups 1, 2 and 2, 3 give 1,
        // 2, 3: the `contains` test drops the second 2, and the sort is needed because the grades
        // arrive group by group.
        for (const Academie::Doelgroep& doelgroep : academie->doelgroepen)
            for (const Leerjaar& jaar : academie->leerjarenVoorDoelgroep(doelgroep.code))
                if (!jaren.contains(jaar))
                    jaren.append(jaar);
        std::sort(jaren.begin(), jaren.end());
    }
    // Only the label depends on this. The value stays `tekst()`, the form kept in `m_leerjaar`, so
    // a chosen grade still matches its entry after a switch to or from an adult group.
    const bool volwassen = m_doelgroep.toLower().startsWith(u"volwassen"_s);
    QList<Keuze> keuzes{{kies, QString()}};
    for (const Leerjaar& jaar : std::as_const(jaren))
        keuzes.append({jaar.tekstMetV(volwassen), jaar.tekst()});
    return keuzes;
}

QList<Keuze> NieuweLeerlingModel::optiekeuzes() const {
    const std::optional<Academie> academie = gekozenAcademie();
    if (!academie)
        return {{kiesEersteAcademie, QString()}};
    const std::optional<Leerjaar> jaar = Leerjaar::uitTekst(m_leerjaar);
    // Narrowing needs both the target group and a readable grade; with just one of them all the
    // academy's options are listed.
    const QList<Academie::Optie> opties =
        jaar && !m_doelgroep.isEmpty() ? academie->beschikbareOpties(m_doelgroep, *jaar) : academie->opties;
    QList<Keuze> keuzes{{u"\u2014"_s, QString()}};
    for (const Academie::Optie& optie : opties)
        keuzes.append({optie.naam, optie.code});
    return keuzes;
}

QString NieuweLeerlingModel::statustekst() const {
    const QStringList sleutels = ontbrekend();
    if (sleutels.isEmpty())
        return u"Klaar om aan te maken"_s;
    return u"Nog in te vullen: "_s + sleutels.join(u", "_s);
}

QString NieuweLeerlingModel::statussymbool() const {
    if (ontbrekend().isEmpty())
        return u"checkmark.circle"_s;
    return m_geprobeerd ? u"exclamationmark.circle.fill"_s : u"info.circle"_s;
}

bool NieuweLeerlingModel::statusWaarschuwt() const {
    return m_geprobeerd && !ontbrekend().isEmpty();
}

bool NieuweLeerlingModel::ingevuld() const {
    // A contact row without a value is only the form's empty line.
    const auto zonderLegeContacten = [](Leerling l) {
        l.contact.removeIf([](const Contactgegeven& c) { return leeg(c.waarde); });
        return l;
    };
    // Blank contact rows are removed on both sides, so adding an empty row is no input. A picked
    // school year does count, even when it equals the default.
    return zonderLegeContacten(leerling()) != zonderLegeContacten(m_leeg) ||
           m_academieId != m_beginAcademie || !m_instrument.isEmpty() || !m_doelgroep.isEmpty() ||
           !m_leerjaar.isEmpty() || !m_optie.isEmpty() || m_schooljaar.has_value();
}

bool NieuweLeerlingModel::maakAan() {
    if (m_gemaakt)
        return true;
    if (!ontbrekend().isEmpty()) {
        // Goes through `zet` so that the rows and the status refresh and show their errors; a
        // second failed attempt changes nothing and sends no signal.
        zet(m_geprobeerd, true);
        return false;
    }
    // Set before the store is touched, so a call that arrives while the pupil is being written
    // also returns at the top instead of creating a second one.
    m_gemaakt = true;
    // Trimming and removing blank contact rows happen on a copy; the draft keeps what was typed.
    Leerling leerling = m_ontwerp.leerling();
    leerling.academieId = m_academieId;
    leerling.voornaam = Bijsnijden::witruimte(leerling.voornaam);
    leerling.familienaam = Bijsnijden::witruimte(leerling.familienaam);
    leerling.contact.removeIf([](const Contactgegeven& c) { return leeg(c.waarde); });
    // The pupil goes in first, because the enrolment refers to it by id.
    m_administratie.bewaarLeerling(leerling);
    // Filled before the store writes it, so the enrolment is written once, complete.
    m_administratie.schrijfLeerlingIn(leerling.id, gekozenSchooljaar(), [this](Inschrijving& inschrijving) {
        inschrijving.instrument = m_instrument;
        if (!m_doelgroep.isEmpty())
            inschrijving.doelgroep = m_doelgroep;
        if (const std::optional<Leerjaar> jaar = Leerjaar::uitTekst(m_leerjaar))
            inschrijving.leerjaar = jaar;
        // `ontbrekend` has already required a target group and a readable grade, so the option is
        // the one choice that can still be empty here; the enrolment's own value is then left as
        // it was.
        if (!m_optie.isEmpty())
            inschrijving.optie = m_optie;
    });
    // Calling an empty `std::function` throws, so a model made without a callback skips this.
    if (m_klaar)
        m_klaar(leerling.id);
    return true;
}
