/*
 * Works out what the enrolments card shows for one pupil and carries out its actions. Enrolments
 * are read again from the administration at each call, so there is no copy to keep in step; the
 * object itself holds the show-all switch, the pending removal, the open subject choice and the
 * last known chosen year. That chosen year lives with the owner and passes through two functions.
 * jaarInBeeld() turns it into a year with enrolments, and the cards, the marked chip and the
 * subject menu all rest on it. Actions end with gewijzigd, on which a view reads everything again.
 */
#include "Tarsendo/Inschrijvingen/InschrijvingenblokModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

InschrijvingenblokModel::InschrijvingenblokModel(Administratie& administratie, QString leerlingId,
                                                 GekozenJaar gekozenJaar, ZetGekozenJaar zetGekozenJaar,
                                                 const Klok& klok, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_gekozenJaar(std::move(gekozenJaar))
    , m_zetGekozenJaar(std::move(zetGekozenJaar))
    , m_klok(klok) {
    // All five signals are passed on as one, since enrolments, pupil, academies, school year or
    // side timetable can each change what the card shows.
    for (auto sein : {&Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                      &Administratie::academiesGewijzigd, &Administratie::schooljaarGewijzigd,
                      &Administratie::nevenroosterGewijzigd})
        connect(&administratie, sein, this, &InschrijvingenblokModel::gewijzigd);
    // Needs the functions set above. Without this start value the first volgGekozenJaar() could
    // report a change that never took place.
    m_laatstGekozen = gekozen();
}

std::optional<Schooljaar> InschrijvingenblokModel::gekozen() const {
    // Without a read function there is simply no chosen year.
    return m_gekozenJaar ? m_gekozenJaar() : std::nullopt;
}

void InschrijvingenblokModel::zetGekozen(const std::optional<Schooljaar>& jaar) {
    if (m_zetGekozenJaar)
        m_zetGekozenJaar(jaar);
    // Read back instead of copied from the argument, because the owner decides what is really
    // stored. It also keeps volgGekozenJaar() from reporting this change a second time.
    m_laatstGekozen = gekozen();
}

void InschrijvingenblokModel::volgGekozenJaar() {
    if (gekozen() == m_laatstGekozen)
        return;
    m_laatstGekozen = gekozen();
    emit gewijzigd();
}

QList<Inschrijving> InschrijvingenblokModel::alleInschrijvingen() const {
    return Leerlinggegevens::alleInschrijvingenVanLeerling(m_administratie, m_leerlingId);
}

// Each year once, in the order of its first enrolment: 2025, 2024, 2025 gives 2025, 2024.
QList<Schooljaar> InschrijvingenblokModel::jaren() const {
    QList<Schooljaar> uit;
    for (const Inschrijving& i : alleInschrijvingen())
        if (!uit.contains(i.schooljaar))
            uit.append(i.schooljaar);
    return uit;
}

// The chosen year wins if the pupil has an enrolment in it, then the administration's year under
// the same condition, otherwise none. With 2022 chosen but enrolments in 2025 alone, and 2025 as
// the current year, the result is 2025.
std::optional<Schooljaar> InschrijvingenblokModel::jaarInBeeld() const {
    const QList<Schooljaar> alle = jaren();
    if (const std::optional<Schooljaar> jaar = gekozen(); jaar && alle.contains(*jaar))
        return jaar;
    if (alle.contains(m_administratie.schooljaar()))
        return m_administratie.schooljaar();
    return std::nullopt;
}

// Last, this and next school year, plus the year in view however far.
QList<Schooljaar> InschrijvingenblokModel::nabijeJaren(const QList<Schooljaar>& alle,
                                                       const std::optional<Schooljaar>& inBeeld) const {
    // Counted from the clock and not from the administration's school year. If today falls in
    // 2025, the years 2024 to 2026 stay, and 2021 joins them only while it is in view.
    const qint64 vandaag = Schooljaar::vanVandaag(m_klok).startJaar;
    QList<Schooljaar> uit;
    for (const Schooljaar& jaar : alle)
        if (std::abs(jaar.startJaar - vandaag) <= 1 || jaar == inBeeld)
            uit.append(jaar);
    return uit;
}

QList<Schooljaar> InschrijvingenblokModel::zichtbareJaren() const {
    const QList<Schooljaar> alle = jaren();
    return m_alleJaren ? alle : nabijeJaren(alle, jaarInBeeld());
}

// Compares with the nearby years and not with zichtbareJaren(), so the result stays the same while
// all years are shown and nothing is really hidden.
QList<Schooljaar> InschrijvingenblokModel::verborgenJaren() const {
    const QList<Schooljaar> alle = jaren();
    const QList<Schooljaar> nabij = nabijeJaren(alle, jaarInBeeld());
    QList<Schooljaar> uit;
    for (const Schooljaar& jaar : alle)
        if (!nabij.contains(jaar))
            uit.append(jaar);
    return uit;
}

QList<InschrijvingenblokModel::Jaarchip> InschrijvingenblokModel::chips() const {
    const std::optional<Schooljaar> inBeeld = jaarInBeeld();
    QList<Jaarchip> uit;
    for (const Schooljaar& jaar : zichtbareJaren()) {
        const QList<Inschrijving> vanJaar =
            Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(m_administratie, m_leerlingId, jaar);
        // Starts with a dash for the study year, which stays if there is no enrolment or the first
        // one has no text for it.
        Jaarchip chip{jaar, jaar.kortLabel(), u"—"_s, {}, jaar == inBeeld};
        if (!vanJaar.isEmpty())
            chip.leerjaar = vanJaar.first().leerjaartekst().value_or(u"—"_s);
        // A subject without a name is left out of the chip, though it does get a card, titled by
        // kaarttitel().
        for (const Inschrijving& i : vanJaar)
            if (!i.instrument.isEmpty())
                chip.vakken.append(i.instrument);
        uit.append(chip);
    }
    return uit;
}

void InschrijvingenblokModel::kiesJaar(const Schooljaar& jaar) {
    zetGekozen(jaar);
    emit gewijzigd();
}

void InschrijvingenblokModel::wisselAlleJaren() {
    // Changes the view alone: the chosen year and the year in view stay as they are.
    m_alleJaren = !m_alleJaren;
    emit gewijzigd();
}

// Names the administration's year, because this text is for the case where jaarInBeeld() finds
// nothing, and then the pupil has no enrolment in exactly that year.
QString InschrijvingenblokModel::nietIngeschreven() const {
    return u"Niet ingeschreven voor "_s + m_administratie.schooljaar().label() +
           u". Klik een jaar hierboven om het te bekijken."_s;
}

QString InschrijvingenblokModel::kaarttitel(const Inschrijving& inschrijving) {
    return inschrijving.instrument.isEmpty() ? vakZonderNaam : inschrijving.instrument;
}

QList<InschrijvingenblokModel::Kaart> InschrijvingenblokModel::kaarten() const {
    const std::optional<Schooljaar> inBeeld = jaarInBeeld();
    if (!inBeeld)
        return {};
    const QList<Inschrijving> vanJaar =
        Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(m_administratie, m_leerlingId, *inBeeld);
    // Counted within the year in view. It decides whether a removal takes one subject or empties
    // the whole year, and it travels with the card to vraagVerwijdering().
    const bool enige = vanJaar.size() == 1;
    const qint64 vandaag = Schooljaar::vanVandaag(m_klok).startJaar;
    QList<Kaart> uit;
    for (const Inschrijving& i : vanJaar) {
        Kaart kaart{i, kaarttitel(i), enige, {}, {}, {}};
        const QString label = i.schooljaar.label();
        // With two subjects each card offers to remove that subject. A single one in a past year,
        // say 2023 when today is in 2025, offers to remove all data of the year; in 2025 or 2026
        // it offers to leave that year.
        if (!enige) {
            kaart.knop = u"Vak verwijderen"_s;
            kaart.symbool = u"minus.circle"_s;
        } else if (i.schooljaar.startJaar < vandaag) {
            kaart.knop = u"Alle gegevens van "_s + label + u" verwijderen"_s;
            kaart.symbool = u"minus.circle"_s;
        } else {
            kaart.knop = u"Uitschrijven voor "_s + label;
            kaart.symbool = u"arrow.right"_s;
        }
        kaart.hulp = enige ? u"Haalt dit schooljaar weg bij deze leerling, met de lessen erin"_s
                           : u"Haalt dit vak weg uit dit schooljaar"_s;
        uit.append(kaart);
    }
    return uit;
}

Verwijdering InschrijvingenblokModel::verwijderingVoor(const Inschrijving& inschrijving, bool enige) {
    // The lesson count becomes part of the question: 0 adds nothing, 1 gives the singular and 3
    // gives ", met 3 ingevulde lessen".
    const qsizetype lessen = Lesdagen::lessenVanInschrijving(m_administratie, inschrijving.id).size();
    QString lesdeel;
    if (lessen == 1)
        lesdeel = u", met 1 ingevulde les"_s;
    else if (lessen > 1)
        lesdeel = u", met "_s + QString::number(lessen) + u" ingevulde lessen"_s;
    const QString label = inschrijving.schooljaar.label();
    const QString wat =
        enige ? u"De inschrijving voor "_s + label + lesdeel
              : u"Het vak "_s +
                    (inschrijving.instrument.isEmpty() ? u"zonder naam"_s : inschrijving.instrument) +
                    u" in "_s + label + lesdeel;
    // The action may run after this model is gone, so it checks a guarded pointer first. It holds
    // its own id and the value of enige from the moment of asking, so it does what the text of the
    // question says.
    return Verwijdering::maak(wat, [zelf = QPointer(this), id = inschrijving.id, enige] {
        if (zelf)
            zelf->verwijder(id, enige);
    });
}

// Searches the cards in view, so an id from another year or one that no longer exists asks
// nothing.
void InschrijvingenblokModel::vraagVerwijdering(const QString& inschrijvingId) {
    for (const Kaart& kaart : kaarten()) {
        if (kaart.inschrijving.id != inschrijvingId)
            continue;
        // Stored before the signal, so that a receiver already finds the request in the model.
        m_verwijdering = verwijderingVoor(kaart.inschrijving, kaart.enige);
        emit verwijderingGevraagd(*m_verwijdering);
        return;
    }
}

void InschrijvingenblokModel::sluitVerwijdering() {
    m_verwijdering.reset();
}

// The chosen year goes first, so the card falls back to a year that still exists.
void InschrijvingenblokModel::verwijder(const QString& inschrijvingId, bool enige) {
    // The pending request may be the action running now, whose copy of the id this reads: it goes
    // when this ends.
    const std::optional<Verwijdering> lopend = std::exchange(m_verwijdering, std::nullopt);
    // Removing the only enrolment takes its year out of jaren(), so the choice is cleared. If
    // other subjects remain the year still exists and stays chosen.
    if (enige)
        zetGekozen(std::nullopt);
    m_administratie.verwijderInschrijving(inschrijvingId);
    emit gewijzigd();
}

// Both are needed to offer anything: a year to add the subject to, and a pupil whose academy
// supplies the list.
bool InschrijvingenblokModel::toontVakmenu() const {
    return jaarInBeeld().has_value() && m_administratie.leerlingMetId(m_leerlingId).has_value();
}

InschrijvingenblokModel::Vakaanbod InschrijvingenblokModel::aangebodenVakken() const {
    const std::optional<Schooljaar> inBeeld = jaarInBeeld();
    const std::optional<Leerling> leerling = m_administratie.leerlingMetId(m_leerlingId);
    if (!inBeeld || !leerling)
        return {};
    // Names taken in the year in view. The same subject in another year does not count, so it can
    // be chosen again here.
    QStringList bezet;
    for (const Inschrijving& i :
         Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(m_administratie, m_leerlingId, *inBeeld))
        bezet.append(i.instrument);
    Vakaanbod aanbod;
    for (const Academie::Instrument& vak :
         Academiegegevens::instrumentenVanAcademie(m_administratie, leerling->academieId)) {
        // Compared by exact name. What is left goes to the group subjects if its group says so,
        // and any other group falls under the individual ones.
        if (bezet.contains(vak.naam))
            continue;
        (vak.vakgroep == Academie::Instrument::groepsvakken ? aanbod.groepsvakken : aanbod.individueel)
            .append(vak.naam);
    }
    return aanbod;
}

// The year is chosen before the subject is added, so a view that redraws on the administration's
// own signal already reads the right year.
void InschrijvingenblokModel::vakToevoegen(const QString& naam, const Schooljaar& jaar) {
    zetGekozen(jaar);
    m_administratie.voegVakToe(naam, m_leerlingId, jaar);
    emit gewijzigd();
}

// For the menu, which works on the year in view; without one nothing is added. The chooser uses
// the other overload, with the year it was opened for.
void InschrijvingenblokModel::vakToevoegen(const QString& naam) {
    if (const std::optional<Schooljaar> inBeeld = jaarInBeeld())
        vakToevoegen(naam, *inBeeld);
}

void InschrijvingenblokModel::kiesAnderVak() {
    const std::optional<Schooljaar> inBeeld = jaarInBeeld();
    const std::optional<Leerling> leerling = m_administratie.leerlingMetId(m_leerlingId);
    if (!inBeeld || !leerling)
        return;
    // Fixes the academy and year at the moment of asking. The choice stays stored until
    // sluitAnderVak() clears it.
    m_anderVak = Vakkeuze{leerling->academieId, *inBeeld};
    emit anderVakGevraagd(*m_anderVak);
}

void InschrijvingenblokModel::sluitAnderVak() {
    m_anderVak.reset();
}
