/*
 * Answers a view's questions about one request and carries out the decision on it. The getters
 * work out their result at each call, so the class stores little more than the request it was
 * given, the close callback and the note choice. Changes in the store and in the note choice both
 * come out as gewijzigd, which does not say what changed, so a view must read everything again.
 * Once the store has been destroyed, the getters fall back on the given request or on nothing, and
 * taking over and withdrawing do nothing.
 */
#include "Tarsendo/Lesmomenten/LesmomentantwoordbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesuur.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString LesmomentantwoordbladModel::naam = u"Antwoord van de leerling"_s;
const QString LesmomentantwoordbladModel::geenGekozen =
    u"Geen van de aangeduide momenten staat nog in het rooster."_s;
const QString LesmomentantwoordbladModel::intrekhulp =
    u"De link werkt niet meer, en het antwoord wordt niet overgenomen"_s;

LesmomentantwoordbladModel::LesmomentantwoordbladModel(Administratie& administratie, Lesmomentvraag vraag,
                                                       std::function<void()> sluit, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_vraag(std::move(vraag)), m_sluit(std::move(sluit)) {
    // Signal is tied to signal, so a change passes on without a slot. Hours feed gekozen(),
    // verdwenen() and vakken(), enrolments feed vakken(), and pupils feed the name in the
    // subtitle.
    for (auto signaal : {&Administratie::lesmomentvragenGewijzigd, &Administratie::lesurenGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd})
        connect(&administratie, signaal, this, &LesmomentantwoordbladModel::gewijzigd);
}

// The QPointer turns null when the store is destroyed; the system clock then steps in for the
// store's own.
QDateTime LesmomentantwoordbladModel::nu() const {
    return m_administratie ? m_administratie->klok().nu() : QDateTime::currentDateTime();
}

// Searches by id at each call, so an edit in the store shows at the next read. The result is a
// copy, which stays valid while the store's list changes.
Lesmomentvraag LesmomentantwoordbladModel::huidige() const {
    if (!m_administratie)
        return m_vraag;
    const QList<Lesmomentvraag>& lijst = m_administratie->lesmomentvragen();
    const auto plek = std::ranges::find(lijst, m_vraag.id, &Lesmomentvraag::id);
    return plek != lijst.cend() ? *plek : m_vraag;
}

// A pupil who cannot be found still gets the first name from the request; one who is found with an
// empty full name gets the fixed text.
QString LesmomentantwoordbladModel::leerlingnaam() const {
    const std::optional<Leerling> leerling =
        m_administratie ? m_administratie->leerlingMetId(m_vraag.leerlingId) : std::nullopt;
    if (!leerling)
        return m_vraag.voornaam;
    const QString naam = leerling->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

QString LesmomentantwoordbladModel::ondertitel() const {
    const Lesmomentvraag vraag = huidige();
    if (!vraag.antwoord)
        return leerlingnaam();
    // The moment is moved to the calendar's time zone before formatting, so the machine's own zone
    // plays no part. In a zone two hours ahead of UTC, 16:20 UTC reads 18:20.
    const Kalender kalender = belgischeKalender();
    return leerlingnaam() + u" · ingevuld op "_s +
           kalender.locale().toString(vraag.antwoord->ingevuldOp.toTimeZone(kalender.tijdzone()),
                                      u"d MMMM HH:mm"_s);
}

QList<Lesmomentblok> LesmomentantwoordbladModel::gekozen() const {
    if (!m_administratie)
        return {};
    return Lesmomentblok::vanKeuzes(huidige().gekozenLesmomenten(m_administratie->lesuren()));
}

std::optional<QString> LesmomentantwoordbladModel::verdwenen() const {
    if (!m_administratie)
        return std::nullopt;
    const QList<Lesmomentvraag::Aanbod> weg = huidige().verdwenenKeuzes(m_administratie->lesuren());
    if (weg.isEmpty())
        return std::nullopt;
    QStringList lijst;
    // Day and start come from the offer itself, because the hour it pointed to is no longer there
    // to ask. A start minute of 1050 reads 17:30.
    for (const Lesmomentvraag::Aanbod& aanbod : weg)
        lijst.append(Weekdagen::afkorting(aanbod.weekdag) + u' ' + tijdVanMinuten(aanbod.beginMinuut));
    // Both verbs follow the number: one hour gives "staat" and "valt", two or more give "staan"
    // and "vallen".
    const bool een = weg.size() == 1;
    return lijst.join(u", "_s) + u' ' + (een ? u"staat"_s : u"staan"_s) + u" niet meer in het rooster en "_s +
           (een ? u"valt"_s : u"vallen"_s) + u" weg."_s;
}

std::optional<QString> LesmomentantwoordbladModel::opmerking() const {
    const Lesmomentvraag vraag = huidige();
    return vraag.antwoord ? vraag.antwoord->getrimdeOpmerking() : std::nullopt;
}

void LesmomentantwoordbladModel::zetNotitie(bool notitie) {
    // An unchanged value stays silent, since each gewijzigd makes the dialog rebuild its cards.
    if (notitie == m_notitie)
        return;
    m_notitie = notitie;
    emit gewijzigd();
}

QString LesmomentantwoordbladModel::notitielabel() const {
    // Trimmed first, so a first name of only white space also ends up as "deze leerling".
    const QString voornaam = Bijsnijden::witruimte(m_vraag.voornaam);
    return u"Zet de opmerking bij de notitie van "_s + (voornaam.isEmpty() ? u"deze leerling"_s : voornaam);
}

QList<LesmomentantwoordbladModel::Vakrij> LesmomentantwoordbladModel::vakken() const {
    if (!m_administratie)
        return {};
    // Enrolments are collected before any row is made, because the number found decides whether
    // subjects are named. Of three ids with one not found, two rows remain, both with a subject;
    // of two ids with one not found, a single row without.
    QList<Inschrijving> inschrijvingen;
    for (const QString& id : huidige().inschrijvingIds)
        if (std::optional<Inschrijving> inschrijving = m_administratie->inschrijvingMetId(id))
            inschrijvingen.append(std::move(*inschrijving));
    QList<Vakrij> rijen;
    for (const Inschrijving& inschrijving : std::as_const(inschrijvingen)) {
        // A moment whose hour still exists is made again from that hour, so it shows the hour as
        // it is now; the preference comes from the enrolment.
        QList<Lesmomentkeuze> momenten;
        for (const Lesmomentkeuze& keuze : inschrijving.lesmomenten) {
            // An hour found nowhere still shows, with what was stored.
            if (const std::optional<Lesuur> uur = m_administratie->lesuurMetId(keuze.lesuurId))
                momenten.append(Lesmomentkeuze::vanLesuur(*uur, keuze.voorkeur));
            else
                momenten.append(keuze);
        }
        rijen.append({inschrijvingen.size() >= 2 ? std::optional(inschrijving.instrument) : std::nullopt,
                      Lesmomentblok::vanKeuzes(momenten)});
    }
    return rijen;
}

QString LesmomentantwoordbladModel::uitleg() const {
    return vakken().size() < 2
               ? u"Overnemen vervangt wat er staat. Daarna kan je het nog bijschaven."_s
               : u"Overnemen vervangt wat er staat, bij elk vak. Daarna kan je het nog bijschaven."_s;
}

// The state depends on the time as well as on the request, so the result holds only for the moment
// of asking.
bool LesmomentantwoordbladModel::kanOvernemen() const {
    return huidige().stand(nu()) == Lesmomentvraag::Stand::ingevuld;
}

void LesmomentantwoordbladModel::overnemen() {
    // Checked again because the state may have moved on since the button was enabled. In that case
    // nothing is stored and the close callback does not run.
    if (!m_administratie || !kanOvernemen())
        return;
    m_administratie->neemLesmomentvraagOver(huidige(), m_notitie, nu());
    sluit();
}

void LesmomentantwoordbladModel::later() {
    sluit();
}

// Unlike overnemen(), this does not ask for a filled-in answer: a request can be withdrawn in
// whatever state it is.
void LesmomentantwoordbladModel::trekIn() {
    if (!m_administratie)
        return;
    m_administratie->trekLesmomentvraagIn(huidige());
    sluit();
}

void LesmomentantwoordbladModel::sluit() {
    // Calling an empty std::function throws, so a model made without a callback simply skips this.
    if (m_sluit)
        m_sluit();
}
