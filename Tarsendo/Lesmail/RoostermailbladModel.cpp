/*
 * Keeps the choices for one timetable mail and works out from them what may be sent or copied.
 * Pupils, mail, chosen addresses and refusal are computed when first asked for and kept in
 * m_voorraad; each setter drops just the parts its change touches and then emits gewijzigd.
 * Sending starts from fresh store data, hands copies to a background send and closes the sheet
 * without waiting for the outcome.
 */
#include "Tarsendo/Lesmail/RoostermailbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <algorithm>

using namespace Qt::StringLiterals;

RoostermailbladModel::RoostermailbladModel(Administratie& administratie, std::function<void()> sluit,
                                           Klembord klembord, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_sluit(std::move(sluit))
    , m_klembord(std::move(klembord)) {
    // What is kept of the store goes at every change of it: every change shows at once.
    for (const auto sein : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
                            &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
                            &Administratie::gebruikerGewijzigd})
        connect(&administratie, sein, this, [this] {
            // Forgetting comes before the signal, since listeners may read the model at once and
            // would otherwise get the old pupils.
            vergeet();
            emit gewijzigd();
        });
}

// Drops all four kept results together. The academy, message, ticks and copy mark are choices and
// stay. A ticked id whose contact has left the store does no harm: gekozenAdressen looks only at
// contacts that are there now.
void RoostermailbladModel::vergeet() {
    m_voorraad = {};
}

void RoostermailbladModel::begin() {
    if (!m_administratie)
        return;
    if (m_academieId.isEmpty() && !m_administratie->academies().isEmpty())
        zetAcademieId(m_administratie->academies().constFirst().id);
    // If the academy was just set, the ticks already equal the defaults and this does nothing. It
    // matters when an academy had been chosen before: the ticks then go back to the defaults.
    zetGekozenSet(standaardkeuze());
}

bool RoostermailbladModel::toontAcademiekeuze() const {
    return m_administratie && m_administratie->academies().size() >= 2;
}

// The order counts. standaardkeuze reads the pupils through m_academieId and the kept list, so the
// new id must be in place and the old list gone, or the ticks would come from the previous
// academy. The ticks are assigned directly and not through zetGekozenSet, so there is one signal,
// even when both academies give an empty set.
void RoostermailbladModel::zetAcademieId(const QString& id) {
    if (id == m_academieId)
        return;
    m_academieId = id;
    m_gekopieerd.reset();
    vergeet();
    m_gekozen = standaardkeuze();
    emit gewijzigd();
}

QString RoostermailbladModel::ondertitel() const {
    if (!m_administratie)
        return {};
    const QString jaar = m_administratie->schooljaar().label();
    if (const std::optional<Academie> academie = m_administratie->academieMetId(m_academieId))
        return academie->naam + u" \u00B7 "_s + jaar;
    return jaar;
}

void RoostermailbladModel::zetBericht(const QString& tekst) {
    if (tekst == m_bericht)
        return;
    m_bericht = tekst;
    // Only the mail carries the message; pupils, addresses and refusal stay valid while someone
    // types.
    m_voorraad.mail.reset();
    emit gewijzigd();
}

QList<Roosterdeelnemer> RoostermailbladModel::deelnemers() const {
    if (!m_administratie || m_academieId.isEmpty())
        return {};
    if (!m_voorraad.deelnemers)
        m_voorraad.deelnemers = m_administratie->roosterdeelnemers(m_academieId);
    return *m_voorraad.deelnemers;
}

// Follows the order of the pupils and keeps doubles: two children with the same parent address
// give two contacts here.
QList<Contactgegeven> RoostermailbladModel::alleAdressen() const {
    QList<Contactgegeven> uit;
    for (const Roosterdeelnemer& deelnemer : deelnemers())
        uit.append(deelnemer.adressen);
    return uit;
}

void RoostermailbladModel::zetGekozen(const QString& contactId, bool aan) {
    // Works on a copy, so zetGekozenSet can compare old and new and stay silent when nothing
    // changed, as when an absent id is unticked.
    QSet<QString> nieuw = m_gekozen;
    if (aan)
        nieuw.insert(contactId);
    else
        nieuw.remove(contactId);
    zetGekozenSet(std::move(nieuw));
}

QSet<QString> RoostermailbladModel::standaardkeuze() const {
    QSet<QString> uit;
    for (const Roosterdeelnemer& deelnemer : deelnemers())
        for (const Contactgegeven& contact : deelnemer.mailontvangers())
            uit.insert(contact.id);
    return uit;
}

void RoostermailbladModel::terugNaarDeFiches() {
    zetGekozenSet(standaardkeuze());
}

void RoostermailbladModel::allesAan() {
    QSet<QString> alle;
    for (const Contactgegeven& contact : alleAdressen())
        alle.insert(contact.id);
    zetGekozenSet(std::move(alle));
}

void RoostermailbladModel::allesUit() {
    zetGekozenSet({});
}

// The one way for ticks to change within the same academy. Addresses and refusal follow from the
// ticks and are dropped; pupils and mail do not depend on them and are kept.
void RoostermailbladModel::zetGekozenSet(QSet<QString> gekozen) {
    if (gekozen == m_gekozen)
        return;
    m_gekozen = std::move(gekozen);
    m_voorraad.gekozenAdressen.reset();
    m_voorraad.adresfout.reset();
    emit gewijzigd();
}

// Compares in lower case but returns the spelling as given, in the order of first appearance: AB,
// cd, ab becomes AB, cd.
QStringList RoostermailbladModel::zonderDubbeleAdressen(const QStringList& adressen) {
    QSet<QString> gezien;
    QStringList uit;
    for (const QString& adres : adressen) {
        const QString sleutel = adres.toLower();
        if (gezien.contains(sleutel))
            continue;
        gezien.insert(sleutel);
        uit.append(adres);
    }
    return uit;
}

// Ticks go by contact id, doubles by the address itself, so two ticked contacts with the same
// address yield one recipient. A value that is empty after trimming is skipped.
QStringList RoostermailbladModel::gekozenAdressen() const {
    if (m_voorraad.gekozenAdressen)
        return *m_voorraad.gekozenAdressen;
    QStringList adressen;
    for (const Contactgegeven& contact : alleAdressen())
        if (m_gekozen.contains(contact.id))
            if (const QString adres = Mailkop::adres(contact.waarde); !adres.isEmpty())
                adressen.append(adres);
    m_voorraad.gekozenAdressen = zonderDubbeleAdressen(adressen);
    return *m_voorraad.gekozenAdressen;
}

std::optional<QString> RoostermailbladModel::adresfout() const {
    // The outer optional says whether the check was done, the inner one whether it found a
    // refusal. A good list is thus remembered too, and not checked again at each call.
    if (!m_voorraad.adresfout)
        m_voorraad.adresfout = Mailkop::adresfout(gekozenAdressen());
    return *m_voorraad.adresfout;
}

// The first number counts distinct addresses and the second pupils with at least one tick, so they
// can differ either way: two children sharing one ticked address give “1 adres, van 2 leerlingen.”
// The last two sentences count over all pupils, ticked or not, and are left out at zero.
QString RoostermailbladModel::telregel() const {
    const QList<Roosterdeelnemer> lijst = deelnemers();
    const qsizetype k = gekozenAdressen().size();
    qsizetype m = 0;
    qsizetype zonderAdres = 0;
    qsizetype zonderMoment = 0;
    for (const Roosterdeelnemer& deelnemer : lijst) {
        if (std::any_of(deelnemer.adressen.cbegin(), deelnemer.adressen.cend(),
                        [this](const Contactgegeven& c) { return m_gekozen.contains(c.id); }))
            ++m;
        if (!deelnemer.heeftAdres())
            ++zonderAdres;
        if (!deelnemer.heeftLesmoment())
            ++zonderMoment;
    }
    QStringList zinnen{QString::number(k) + (k == 1 ? u" adres, van "_s : u" adressen, van "_s) +
                       QString::number(m) + (m == 1 ? u" leerling."_s : u" leerlingen."_s)};
    if (zonderAdres > 0)
        zinnen.append(QString::number(zonderAdres) +
                      (zonderAdres == 1 ? u" leerling heeft"_s : u" leerlingen hebben"_s) +
                      u" geen e-mailadres."_s);
    if (zonderMoment > 0)
        zinnen.append(QString::number(zonderMoment) + (zonderMoment == 1 ? u" staat"_s : u" staan"_s) +
                      u" nog niet in het rooster."_s);
    return zinnen.join(u' ');
}

// The first case that fits wins: a reason to wait, then the academy's own valid sender address
// with or without a name, then the address of the user. Without a user the words “je account”
// stand in for it.
QString RoostermailbladModel::afzenderregel() const {
    if (!m_administratie)
        return {};
    // Nothing to answer where no mail leaves.
    if (const std::optional<QString> reden = m_administratie->wachtreden())
        return Verzendwoorden::naarHetPostvak(u"De mail"_s, 1, *reden);
    const std::optional<Academie> academie = m_administratie->academieMetId(m_academieId);
    if (academie)
        if (const std::optional<QString> adres = academie->geldigAfzenderadres()) {
            const QString naam =
                Bijsnijden::witruimte(academie->afzender ? academie->afzender->naam : QString());
            return naam.isEmpty()
                       ? u"Antwoorden gaan naar "_s + *adres + u"."_s
                       : u"De mail komt van "_s + naam + u", en antwoorden gaan naar "_s + *adres + u"."_s;
        }
    const std::optional<Leerkracht>& gebruiker = m_administratie->gebruiker();
    const QString eigen = gebruiker ? gebruiker->email : u"je account"_s;
    if (!academie)
        return u"Antwoorden gaan naar "_s + eigen + u"."_s;
    return u"Geen afzender ingesteld voor "_s + academie->naam + u": antwoorden gaan naar "_s + eigen +
           u"."_s;
}

Roostermail RoostermailbladModel::mail() const {
    if (!m_administratie)
        return {};
    if (!m_voorraad.mail) {
        Roostermail uit = m_administratie->roostermail(m_academieId, deelnemers());
        // The message is added after the store has made the mail, so the kept mail holds both and
        // must be dropped when either changes.
        uit.bericht = m_bericht;
        m_voorraad.mail = std::move(uit);
    }
    return *m_voorraad.mail;
}

// Sending needs all three: an address, no refused address, and at least one line in the timetable.
// The two copies below each need only their own part of this.
bool RoostermailbladModel::kanVersturen() const {
    return !gekozenAdressen().isEmpty() && !adresfout() && mail().heeftRegels();
}

bool RoostermailbladModel::kanTekstKopieren() const {
    return mail().heeftRegels();
}

bool RoostermailbladModel::kanAdressenKopieren() const {
    return !gekozenAdressen().isEmpty() && !adresfout();
}

void RoostermailbladModel::kopieerTekst() {
    if (m_klembord)
        m_klembord(mail().tekst());
    // There is one mark for both copies, so the button used last is the only one that shows it.
    m_gekopieerd = Kopie::tekst;
    emit gewijzigd();
}

void RoostermailbladModel::kopieerAdressen() {
    if (m_klembord)
        m_klembord(gekozenAdressen().join(u", "_s));
    m_gekopieerd = Kopie::adressen;
    emit gewijzigd();
}

namespace {

// A function of its own, not a lambda: the coroutine keeps its arguments, whatever happens to the sheet.
QCoro::Task<Mailverzending::Afloop> stuurRooster(std::shared_ptr<Deeldienst> delen, QStringList adressen,
                                                 Roostermail mail, QString academieId) {
    // The shared pointer in the arguments keeps the service alive while this waits for the answer.
    const Verzendantwoord antwoord =
        co_await delen->stuurRoostermail(adressen, mail.onderwerp(), mail.tekst(), academieId);
    co_return Mailverzending::Afloop::van(antwoord, Verzendwoorden::aantalAdressen(adressen.size()));
}

} // namespace

std::shared_ptr<Mailverzending> RoostermailbladModel::verstuur() {
    // What the store holds now.
    vergeet();
    if (!m_administratie || !kanVersturen() || !m_administratie->delen())
        return nullptr;
    // What goes is what is chosen now: later changes in the store leave this mail alone.
    std::shared_ptr<Deeldienst> delen = m_administratie->delen();
    const QStringList adressen = gekozenAdressen();
    const Roostermail roostermail = mail();
    const QString academieId = m_academieId;
    // The lambda holds copies only and nothing of this model, so the send can run on after the
    // sheet is gone.
    std::shared_ptr<Mailverzending> verzending = m_administratie->startMailverzending(
        u"Rooster"_s, 1, opnieuw,
        [delen, adressen, roostermail, academieId](std::shared_ptr<Mailverzending>) {
            return stuurRooster(delen, adressen, roostermail, academieId);
        });
    // Closing comes after the hand-over, and from here on only the local pointer is used, as the
    // sheet owns this model.
    if (m_sluit)
        m_sluit();
    return verzending;
}

Administratie& RoostermailbladModel::administratie() const {
    return *m_administratie;
}
