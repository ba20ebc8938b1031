/*
 * Keeps the state behind sharing one file: the new link, the recipient, the message, the links
 * already made and the last error. Making, revoking and mailing are coroutines that raise
 * `m_lopend`, clear the error, announce, wait for the answer and lower the counter again. After
 * each wait a `QPointer` tells whether the model still exists; if not, they stop without touching
 * it. The texts are worked out from this state when asked, so `gewijzigd` is all a screen needs to
 * follow.
 */
#include "Tarsendo/Bibliotheek/Deelbladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Contactgegeven.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString Deelbladmodel::anderAdres = u"Een ander adres…"_s;
const QString Deelbladmodel::geenLink = u"Er kon geen link gemaakt worden."_s;

Deelbladmodel::Deelbladmodel(Administratie& administratie, Deelstuk stuk, std::optional<Leerling> leerling,
                             const Klok& klok, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_stuk(std::move(stuk))
    , m_leerling(std::move(leerling))
    , m_klok(klok) {}

QCoro::Task<> Deelbladmodel::open() {
    QPointer<Deelbladmodel> zelf(this);
    co_await leesLinks(false);
    if (!zelf)
        co_return;
    const QStringList adressen = mailadressen();
    // Looked at after the wait: a recipient entered while the links were being read is kept.
    if (m_naar.isEmpty() && !adressen.isEmpty()) {
        m_naar = adressen.first();
        emit gewijzigd();
    }
}

// `vers` is false at opening and true after a revocation or a mail, when the list has just
// changed. The answer replaces the whole list.
QCoro::Task<> Deelbladmodel::leesLinks(bool vers) {
    QPointer<Deelbladmodel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    QCoro::Task<QList<Deellink>> lezing = administratie->deellinksVanWerk(m_stuk.sleutel, vers);
    QList<Deellink> links = co_await std::move(lezing);
    if (!zelf)
        co_return;
    zelf->m_links = std::move(links);
    emit zelf->gewijzigd();
}

QString Deelbladmodel::titel() const {
    if (!m_leerling)
        return u"Delen"_s;
    const QString naam = m_leerling->volledigeNaam();
    return u"Delen met "_s + (naam.isEmpty() ? u"Naamloze leerling"_s : naam);
}

QString Deelbladmodel::bestandsregel() const {
    return m_stuk.bestandsnaam + u" · "_s + m_stuk.omschrijving;
}

std::optional<QUrl> Deelbladmodel::adres() const {
    if (!m_nieuwe || !m_administratie || !m_administratie->delen())
        return std::nullopt;
    return m_administratie->delen()->deellinkadres(m_nieuwe->id);
}

QString Deelbladmodel::geldigheidsregel() const {
    if (!m_nieuwe)
        return {};
    const Kalender kalender = belgischeKalender();
    return u"Geldig tot en met "_s +
           kalender.locale().toString(kalender.dag(m_nieuwe->vervaltOp), u"dddd d MMMM"_s) +
           u". Daarna werkt de link niet meer, ook niet voor wie hem doorgestuurd kreeg."_s;
}

QCoro::Task<> Deelbladmodel::maakLink() {
    if (!kanMaken() || !m_administratie)
        co_return;
    QPointer<Deelbladmodel> zelf(this);
    ++m_lopend;
    m_fout.reset();
    emit gewijzigd();
    QCoro::Task<std::optional<Deellink>> maken = m_administratie->maakDeellink(m_stuk);
    const std::optional<Deellink> link = co_await std::move(maken);
    if (!zelf)
        co_return;
    --zelf->m_lopend;
    // A failure changes only the error. A new link starts as not copied and not mailed;
    // `m_wachtreden` may keep its old value, since `mailregel` reads it only while
    // `m_wachtOpInternet` is set.
    if (!link) {
        zelf->m_fout = geenLink;
    } else {
        zelf->m_nieuwe = link;
        zelf->m_gekopieerd = false;
        zelf->m_gemaild = false;
        zelf->m_wachtOpInternet = false;
    }
    emit zelf->gewijzigd();
}

QString Deelbladmodel::kopieer() {
    const std::optional<QUrl> url = adres();
    if (!url)
        return {};
    // Only the first copy changes anything, so only that one announces.
    if (!m_gekopieerd) {
        m_gekopieerd = true;
        emit gewijzigd();
    }
    return url->toString();
}

// Takes the link by value, because the caller's copy or `m_nieuwe` may be gone before the answer
// comes.
QCoro::Task<> Deelbladmodel::trekIn(Deellink link) {
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    QPointer<Deelbladmodel> zelf(this);
    ++m_lopend;
    m_fout.reset();
    emit gewijzigd();
    // Kept apart, since `link` is moved away in the next step and the id is still needed after the
    // wait.
    const QString id = link.id;
    QCoro::Task<std::optional<QString>> intrekken = administratie->trekDeellinkIn(std::move(link));
    const std::optional<QString> reden = co_await std::move(intrekken);
    if (!zelf)
        co_return;
    // What the write answered decides: a refused link keeps working and stays listed as valid.
    if (reden)
        zelf->m_fout = u"Intrekken lukte niet: "_s + *reden;
    else if (zelf->m_nieuwe && zelf->m_nieuwe->id == id)
        zelf->m_nieuwe.reset();
    // Announced before the list is read again, so the screen shows the outcome without waiting for
    // that. `m_lopend` stays raised until the reading is done as well.
    emit zelf->gewijzigd();
    co_await zelf->leesLinks(true);
    if (!zelf)
        co_return;
    --zelf->m_lopend;
    emit zelf->gewijzigd();
}

// In the order of the pupil's contacts; `open` fills in the first one.
QStringList Deelbladmodel::mailadressen() const {
    QStringList adressen;
    if (m_leerling)
        for (const Contactgegeven& contact : m_leerling->contact)
            if (contact.soort == Contactgegeven::Soort::email && !contact.waarde.isEmpty())
                adressen.append(contact.waarde);
    return adressen;
}

QList<Deelbladmodel::Adreskeuze> Deelbladmodel::adreskeuzes() const {
    // The loop below dereferences `m_leerling`, so `toontKeuze` must be false when there is no
    // pupil.
    if (!toontKeuze())
        return {};
    QList<Adreskeuze> keuzes;
    for (const Contactgegeven& contact : m_leerling->contact)
        if (contact.soort == Contactgegeven::Soort::email && !contact.waarde.isEmpty())
            keuzes.append({contact.weergavetekst(), contact.waarde});
    keuzes.append({anderAdres, QString()});
    return keuzes;
}

bool Deelbladmodel::toontAdresveld() const {
    return !toontKeuze() || !mailadressen().contains(m_naar);
}

void Deelbladmodel::zetNaar(const QString& naar) {
    if (naar == m_naar)
        return;
    m_naar = naar;
    emit gewijzigd();
}

// An empty recipient is no error, so the sheet does not open with a complaint; `kanVersturen`
// refuses it separately.
std::optional<QString> Deelbladmodel::adresfout() const {
    if (Mailkop::adres(m_naar).isEmpty())
        return std::nullopt;
    return Mailkop::adresfout(m_naar);
}

void Deelbladmodel::zetBericht(const QString& bericht) {
    if (bericht == m_bericht)
        return;
    m_bericht = bericht;
    emit gewijzigd();
}

bool Deelbladmodel::kanVersturen() const {
    return m_nieuwe && !bezig() && !Mailkop::adres(m_naar).isEmpty() && !adresfout();
}

QString Deelbladmodel::verstuurtekst() const {
    return Verzendwoorden::knoptekst(m_gemaild, m_wachtOpInternet,
                                     m_administratie ? m_administratie->wachtreden() : std::nullopt);
}

// "Klaargezet" appears only when the last mail waits: with the reason if one was given, otherwise
// naming the internet. Before mailing, and after a mail that left at once, the line is about the
// expiry date.
QString Deelbladmodel::mailregel() const {
    if (m_gemaild && m_wachtOpInternet && m_wachtreden)
        return u"Klaargezet. "_s + Verzendwoorden::inHetPostvak(u"De mail"_s, 1, *m_wachtreden);
    if (m_gemaild && m_wachtOpInternet)
        return u"Klaargezet. De mail vertrekt zodra er weer internet is."_s;
    return u"De vervaldatum staat in de mail."_s;
}

std::optional<QString> Deelbladmodel::linkregel() const {
    return m_administratie ? m_administratie->linkreden() : std::nullopt;
}

// The first that applies wins: a reason why mail waits, the academy's valid sender address, the
// user's own address, and last "je account". With an academy that has no sender and a user without
// an address it reads "Geen afzender ingesteld voor", the academy's name, and "antwoorden gaan
// naar je account".
QString Deelbladmodel::antwoordregel() const {
    // Nothing to answer where no mail leaves.
    if (const std::optional<QString> reden = m_administratie ? m_administratie->wachtreden() : std::nullopt)
        return Verzendwoorden::naarHetPostvak(u"De mail"_s, 1, *reden);
    std::optional<Academie> academie;
    if (m_leerling && m_administratie)
        academie = m_administratie->academieMetId(m_leerling->academieId);
    if (academie)
        if (const std::optional<QString> afzender = academie->geldigAfzenderadres()) {
            const QString naam =
                Bijsnijden::witruimte(academie->afzender ? academie->afzender->naam : QString());
            if (naam.isEmpty())
                return u"Antwoorden gaan naar "_s + *afzender + u"."_s;
            return u"Van "_s + naam + u", antwoorden gaan naar "_s + *afzender + u"."_s;
        }
    const std::optional<Leerkracht> gebruiker =
        m_administratie ? m_administratie->gebruiker() : std::optional<Leerkracht>();
    const QString eigen = gebruiker ? Bijsnijden::witruimte(gebruiker->email) : QString();
    const QString adres = eigen.isEmpty() ? u"je account"_s : eigen;
    if (academie)
        return u"Geen afzender ingesteld voor "_s + academie->naam + u": antwoorden gaan naar "_s + adres +
               u"."_s;
    return u"Antwoorden gaan naar "_s + adres + u"."_s;
}

QCoro::Task<> Deelbladmodel::verstuur() {
    if (!kanVersturen() || !m_administratie || !m_administratie->delen())
        co_return;
    QPointer<Deelbladmodel> zelf(this);
    // The shared pointer keeps the service alive during the wait, even if the administration lets
    // go of it.
    const std::shared_ptr<Deeldienst> dienst = m_administratie->delen();
    ++m_lopend;
    m_fout.reset();
    emit gewijzigd();
    // An empty message goes as no message, and without a pupil neither first name nor academy is
    // sent.
    QCoro::Task<Verzendantwoord> sturen = dienst->stuurPartituur(
        m_nieuwe->id, Mailkop::adres(m_naar), m_leerling ? std::optional(m_leerling->voornaam) : std::nullopt,
        m_bericht.isEmpty() ? std::nullopt : std::optional(m_bericht),
        m_leerling ? std::optional(m_leerling->academieId) : std::nullopt);
    const Verzendantwoord antwoord = co_await std::move(sturen);
    if (!zelf)
        co_return;
    // Nothing was sent, so this path ends without reading the links again.
    if (antwoord.reden) {
        // `gemaild` stays as it was: an earlier mail of this link did leave.
        zelf->m_fout = u"Versturen lukte niet: "_s + *antwoord.reden;
        --zelf->m_lopend;
        emit zelf->gewijzigd();
        co_return;
    }
    zelf->m_gemaild = true;
    zelf->m_wachtOpInternet = antwoord.wacht;
    zelf->m_wachtreden = antwoord.wacht ? antwoord.wachtreden : std::nullopt;
    emit zelf->gewijzigd();
    // Read again because the mailed link may now carry its recipient; the counter drops only
    // afterwards.
    co_await zelf->leesLinks(true);
    if (!zelf)
        co_return;
    --zelf->m_lopend;
    emit zelf->gewijzigd();
}

// The links are read per work, while this sheet shares one file of it, so those with another
// storage path drop out. The new link has its own card; once revoked it is no longer held back
// here.
QList<Deellink> Deelbladmodel::eerdere() const {
    QList<Deellink> uit;
    for (const Deellink& link : m_links)
        if (link.opslagPad == m_stuk.opslagPad && (!m_nieuwe || link.id != m_nieuwe->id))
            uit.append(link);
    return uit;
}

// A link without a recipient was made but not mailed.
QString Deelbladmodel::eerdereTitel(const Deellink& link) {
    return link.naar.value_or(u"Nog niet verstuurd"_s);
}

QString Deelbladmodel::eerdereOndertitel(const Deellink& link) {
    const Kalender kalender = belgischeKalender();
    return kalender.locale().toString(kalender.dag(link.gemaaktOp), u"d MMM"_s);
}
