/*
 * Signs users in and out, either against accounts kept in a local file or through an identity
 * service, and tells listeners who is signed in. `m_dienst` decides which: the second constructor
 * sets it, and the methods that differ between the two branch on it. Both ways of signing in end
 * in `wisselGebruiker`, which sets the user, the token and the time of sign-in together. The
 * lengthy steps are coroutines, so the state may have changed after a co_await and the client
 * itself may be gone; that is why they copy the uid beforehand and check the user, the account or
 * a QPointer afterwards.
 */
#include "Wolk/Aanmeldclient.h"

#include "Wolk/Sleutelbos.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>

using namespace Qt::StringLiterals;

namespace {

// Firebase's own rules: an address in normal form, passwords of at least six characters.
constexpr int minimumWachtwoord = 6;
// Too many wrong passwords for one address within the window block it for a while.
constexpr int maximumPogingen = 5;
constexpr int pogingvensterSeconden = 600;
constexpr int blokkeerSeconden = 60;
// The keyring entry of the signed-in cloud account.
const QString sessiesleutel = u"sessie"_s;

QString normaalAdres(const QString& email) {
    return email.trimmed().toLower();
}

bool geldigAdres(const QString& email) {
    static const QRegularExpression vorm(uR"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"_s);
    return vorm.match(email).hasMatch();
}

QByteArray willekeurig(int aantal) {
    QByteArray uit(aantal, Qt::Uninitialized);
    // Filled four bytes at a time, so `aantal` must be a multiple of 4, as the 16 and 32 used here
    // are.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(uit.data()),
                                         reinterpret_cast<quint32*>(uit.data() + aantal));
    return uit;
}

QString nieuweUid() {
    static const QString tekens = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s;
    QString id;
    for (int i = 0; i < 28; ++i) {
        // `bounded` leaves out its upper limit, so the index stays within the 62 characters.
        // `maakAccount` checks that the id is still free.
        id += tekens.at(QRandomGenerator::system()->bounded(int(tekens.size())));
    }
    return id;
}

bool gelijkInVasteTijd(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not tell how many bytes agree.
    unsigned char verschil = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        verschil |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    }
    return verschil == 0;
}

Wolkfout onbekendeCombinatie() {
    return Wolkfout::aanmelding(Wolkfout::verkeerdWachtwoord,
                                u"Dit e-mailadres en wachtwoord horen niet bij elkaar."_s);
}

Wolkfout nietAangemeld() {
    return Wolkfout::aanmelding(Wolkfout::gebruikerNietGevonden, u"Er is niemand aangemeld."_s);
}

} // namespace

Aanmeldclient::Aanmeldclient(QString map, int rondes, QObject* ouder)
    : QObject(ouder), m_bestand(std::move(map)), m_rondes(rondes) {
    laad();
}

// With a service the account file is neither read nor written by this class. `m_hersteld` starts
// false because the keyring answers later; until then new listeners wait in `m_naHerstel`.
Aanmeldclient::Aanmeldclient(const Wolkconfiguratie& wolk, std::unique_ptr<Sleutelbos> sleutelbos,
                             QObject* ouder)
    : QObject(ouder)
    , m_bestand(QString())
    , m_rondes(standaardRondes)
    , m_dienst(new Identiteitsdienst(wolk, this))
    , m_sleutelbos(std::move(sleutelbos))
    , m_hersteld(false) {
    herstel();
}

Aanmeldclient::~Aanmeldclient() = default;

// The account of the previous run comes back without the network: its data are in the local cache,
// and its ID token is fetched when first needed.
QCoro::Task<> Aanmeldclient::herstel() {
    // The client may be destroyed while the keyring is read; members may be touched again only
    // after the check of `zelf`.
    QPointer<Aanmeldclient> zelf(this);
    std::optional<QByteArray> bewaard;
    try {
        bewaard = co_await m_sleutelbos->lees(sessiesleutel);
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Wolk] De vorige aanmelding kon niet gelezen worden: "_s + fout.melding();
    }
    if (!zelf) {
        co_return;
    }
    if (bewaard) {
        const QJsonObject o = QJsonDocument::fromJson(*bewaard).object();
        Identiteitsdienst::Sessie sessie;
        sessie.uid = o.value(u"uid"_s).toString();
        sessie.email = o.value(u"email"_s).toString();
        sessie.vernieuwToken = o.value(u"vernieuwToken"_s).toString();
        // A sign-in completed during the read wins over the stored one. No ID token is set, which
        // makes `cloudToken` fetch one at its first call.
        if (!sessie.uid.isEmpty() && !sessie.vernieuwToken.isEmpty() && !m_gebruiker) {
            m_sessie = sessie;
            m_gebruiker = Gebruiker{sessie.uid, sessie.email, {}, {{u"password"_s, sessie.email}}};
            emit gebruikerGewijzigd();
        }
    }
    // Set before the waiting listeners are told, so that one added from within such a call goes
    // through the timer and not into a list already emptied.
    m_hersteld = true;
    emit hersteld();
    const QList<qint64> wachtend = std::exchange(m_naHerstel, {});
    for (const qint64 id : wachtend) {
        meldToestand(id);
    }
}

QCoro::Task<> Aanmeldclient::bewaarSessie() {
    const QJsonObject o{
        {u"uid"_s, m_sessie.uid}, {u"email"_s, m_sessie.email}, {u"vernieuwToken"_s, m_sessie.vernieuwToken}};
    try {
        // Turned into bytes before the wait, so a later change of `m_sessie` cannot mix into what
        // is stored.
        const QByteArray geheim = QJsonDocument(o).toJson(QJsonDocument::Compact);
        co_await m_sleutelbos->bewaar(sessiesleutel, geheim);
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Wolk] De aanmelding blijft alleen tot het programma stopt: "_s +
                                    fout.melding();
    }
}

QCoro::Task<> Aanmeldclient::vergeetSessie() {
    try {
        co_await m_sleutelbos->wis(sessiesleutel);
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Wolk] De aanmelding kon niet uit de sleutelbos gewist worden: "_s +
                                    fout.melding();
    }
}

// Joins a service call already begun to `neemSessie`, and throws when the client went away in
// between, since `neemSessie` would then run on a destroyed object.
QCoro::Task<Gebruiker> Aanmeldclient::neemSessieVan(QCoro::Task<Identiteitsdienst::Sessie> stap) {
    QPointer<Aanmeldclient> zelf(this);
    Identiteitsdienst::Sessie sessie = co_await std::move(stap);
    if (!zelf) {
        throw nietAangemeld();
    }
    QCoro::Task<Gebruiker> nemen = neemSessie(std::move(sessie));
    const Gebruiker gebruiker = co_await std::move(nemen);
    co_return gebruiker;
}

QCoro::Task<Gebruiker> Aanmeldclient::neemSessie(Identiteitsdienst::Sessie sessie) {
    Gebruiker gebruiker{sessie.uid, sessie.email, {}, {{u"password"_s, sessie.email}}};
    // The account as the service describes it: its name and its ways of signing in.
    QPointer<Aanmeldclient> zelf(this);
    // What was filled in above, the password as sole way of signing in, stands if this lookup
    // fails or lists no providers.
    try {
        const QJsonObject account = co_await m_dienst->zoekOp(sessie.idToken);
        gebruiker.weergavenaam = account.value(u"displayName"_s).toString();
        QList<Gebruiker::Provider> providers;
        for (const QJsonValue& p : account.value(u"providerUserInfo"_s).toArray()) {
            providers.append({p[u"providerId"_s].toString(), p[u"email"_s].toString()});
        }
        if (!providers.isEmpty()) {
            gebruiker.providers = providers;
        }
    } catch (const Wolkfout&) {
        // Signed in all the same; the description is only extra.
    }
    if (!zelf) {
        throw nietAangemeld();
    }
    // Before `zetGebruiker`: a listener told there may ask for a token at once, and `cloudToken`
    // reads it from `m_sessie`.
    m_sessie = std::move(sessie);
    zetGebruiker(gebruiker);
    co_await bewaarSessie();
    co_return gebruiker;
}

QCoro::Task<QString> Aanmeldclient::cloudToken(bool vernieuw) {
    if (!m_gebruiker) {
        throw nietAangemeld();
    }
    QPointer<Aanmeldclient> zelf(this);
    // One refresh at a time: the others wait for it and take its token.
    const quint64 gezien = m_vernieuwingen;
    // Between leaving this loop and setting `m_vernieuwt` there must be no co_await, or two
    // waiting calls could both start a refresh.
    while (m_vernieuwt) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        if (!zelf || !m_gebruiker) {
            throw nietAangemeld();
        }
    }
    const QDateTime grens = QDateTime::currentDateTimeUtc().addSecs(vernieuwMargeSeconden);
    // A forced refresh is dropped when another one ended during the wait: called at count 4 and
    // resumed at 5, it takes the token that one brought. A token that is missing, without an
    // expiry or within the margin of it is renewed in either case.
    const bool nodig = (vernieuw && gezien == m_vernieuwingen) || m_sessie.idToken.isEmpty() ||
                       !m_sessie.verloopt.isValid() || m_sessie.verloopt < grens;
    if (nodig) {
        // Copied because the account may change while the service answers; the copies show
        // afterwards whose answer it is.
        const QString uid = m_sessie.uid;
        const QString vernieuwToken = m_sessie.vernieuwToken;
        Identiteitsdienst::Sessie nieuw;
        std::optional<Wolkfout> fout;
        m_vernieuwt = true;
        try {
            nieuw = co_await m_dienst->vernieuw(vernieuwToken);
        } catch (const Wolkfout& f) {
            fout = f;
        }
        if (!zelf) {
            throw nietAangemeld();
        }
        // Cleared on success and failure alike, ahead of the throws below; left set, it would keep
        // later calls in the loop above.
        m_vernieuwt = false;
        ++m_vernieuwingen;
        if (fout) {
            // A refresh token the service no longer takes ends the sign-in, as on every device.
            const bool voorbij = fout->code() == Wolkfout::ongeldigToken ||
                                 fout->code() == Wolkfout::tokenVerlopen ||
                                 fout->code() == Wolkfout::gebruikerNietGevonden ||
                                 fout->code() == Wolkfout::accountUitgeschakeld;
            // Not when someone else has signed in meanwhile: their session has nothing to do with
            // this refusal. Other error codes leave the user signed in.
            if (voorbij && m_sessie.uid == uid) {
                meldAf();
            }
            throw *fout;
        }
        // Signed out or switched during the wait: `meldAf` empties `m_sessie`, so the uids differ
        // and the answer is dropped.
        if (m_sessie.uid != uid || nieuw.uid != uid) {
            throw nietAangemeld();
        }
        // Compared before the assignment below overwrites the old one; the keyring is written when
        // the refresh token is a new one, not at each refresh.
        const bool andereSleutel = nieuw.vernieuwToken != m_sessie.vernieuwToken;
        m_sessie.idToken = nieuw.idToken;
        m_sessie.vernieuwToken = nieuw.vernieuwToken.isEmpty() ? vernieuwToken : nieuw.vernieuwToken;
        m_sessie.verloopt = nieuw.verloopt;
        if (andereSleutel && !nieuw.vernieuwToken.isEmpty()) {
            // Copied before the save, during which a sign-out could empty `m_sessie`.
            const QString token = m_sessie.idToken;
            co_await bewaarSessie();
            co_return token;
        }
    }
    if (!m_gebruiker) {
        throw nietAangemeld();
    }
    const QString token = m_sessie.idToken;
    co_return token;
}

void Aanmeldclient::laad() {
    const std::optional<Accountbestand::Bestandsinhoud> inhoud = m_bestand.lees();
    if (!inhoud) {
        return;
    }
    m_accounts = inhoud->accounts;
    m_geblokkeerdTot = inhoud->geblokkeerdTot;
    // A uid that the file names but has no account for leaves nobody signed in.
    // `m_recentAangemeld` is not set here, so a user restored from the file fails `vereisRecent`
    // until a new sign-in or `herbevestig`.
    if (m_accounts.contains(inhoud->aangemeld)) {
        m_gebruiker = gebruikerVan(inhoud->aangemeld);
        m_token = QString::fromLatin1(willekeurig(32).toBase64(QByteArray::Base64UrlEncoding));
    }
}

void Aanmeldclient::bewaar(const QString& aangemeld, const QHash<QString, Account>& accounts,
                           const QSet<QString>& gewijzigd) {
    // The accounts and blocks that come back replace those in memory. When this call throws, both
    // sets stay filled and their changes go along with the next save; they are cleared last also
    // because `gewijzigd` may be `m_gewijzigd` itself.
    const Accountbestand::Bestandsinhoud samen =
        m_bestand.bewaar({accounts, aangemeld, m_geblokkeerdTot}, gewijzigd, m_verwijderd);
    m_accounts = samen.accounts;
    m_geblokkeerdTot = samen.geblokkeerdTot;
    m_gewijzigd.clear();
    m_verwijderd.clear();
}

Gebruiker Aanmeldclient::gebruikerVan(const QString& uid) const {
    // On a const hash this gives a value, whose life the reference extends; an unknown uid gives
    // an empty account.
    const Account& a = m_accounts[uid];
    return {uid, a.email, {}, {{u"password"_s, a.email}}};
}

QString Aanmeldclient::uidVanAdres(const QString& email) const {
    // A plain search through the accounts; `email` must be in the form of `normaalAdres`, and an
    // empty result means not found.
    for (auto it = m_accounts.constBegin(); it != m_accounts.constEnd(); ++it) {
        if (it->email == email) {
            return it.key();
        }
    }
    return {};
}

void Aanmeldclient::zetGebruiker(std::optional<Gebruiker> gebruiker) {
    // Saved first: if that throws, the user and the listeners keep the old state.
    if (!m_dienst) {
        bewaar(gebruiker ? gebruiker->uid : QString(), m_accounts, m_gewijzigd);
    }
    wisselGebruiker(std::move(gebruiker));
}

void Aanmeldclient::wisselGebruiker(std::optional<Gebruiker> gebruiker) {
    // Compared before the assignment. Signing in again as the same user still gives a new token
    // and a fresh time, but tells nobody.
    const bool anders = gebruiker != m_gebruiker;
    m_gebruiker = std::move(gebruiker);
    m_token = m_gebruiker ? QString::fromLatin1(willekeurig(32).toBase64(QByteArray::Base64UrlEncoding))
                          : QString();
    m_recentAangemeld = m_gebruiker ? QDateTime::currentDateTimeUtc() : QDateTime();
    if (!anders) {
        return;
    }
    emit gebruikerGewijzigd();
    // A copy, since a listener may sign in or out itself and change `m_gebruiker` during the loop.
    const auto nu = m_gebruiker;
    // On a copy: a listener may remove itself or another.
    const auto luisteraars = m_luisteraars;
    for (const auto& [id, luisteraar] : luisteraars) {
        // Skips a listener that an earlier one removed in this same round.
        if (m_luisteraars.contains(id)) {
            luisteraar(nu);
        }
    }
}

// The work holds its own copies and nothing of the client, so it may outlast it. The result is 32
// bytes, the length of a SHA-256 hash.
QFuture<QByteArray> Aanmeldclient::leidAf(const QString& wachtwoord, const QByteArray& zout, int rondes) {
    // Slow on purpose; kept off the main thread.
    return QtConcurrent::run([utf8 = wachtwoord.toUtf8(), zout, rondes] {
        return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, utf8, zout, rondes, 32);
    });
}

void Aanmeldclient::controleerPogingen(const QString& adres) {
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    // An address without a block gives an invalid time, which sorts before a valid one and so lets
    // the attempt through.
    if (m_geblokkeerdTot.value(adres) > nu) {
        throw Wolkfout::aanmelding(Wolkfout::teVeelPogingen,
                                   u"Te veel pogingen na elkaar. Wacht even en probeer opnieuw."_s);
    }
}

QCoro::Task<Gebruiker> Aanmeldclient::maakAccount(QString email, QString wachtwoord) {
    if (m_dienst) {
        QCoro::Task<Gebruiker> stap = neemSessieVan(m_dienst->maakAccount(email.trimmed(), wachtwoord));
        const Gebruiker gebruiker = co_await std::move(stap);
        co_return gebruiker;
    }
    const QString adres = normaalAdres(email);
    if (!geldigAdres(adres)) {
        throw Wolkfout::aanmelding(Wolkfout::ongeldigAdres, u"Dat is geen geldig e-mailadres."_s);
    }
    if (wachtwoord.size() < minimumWachtwoord) {
        throw Wolkfout::aanmelding(Wolkfout::zwakWachtwoord,
                                   u"Kies een wachtwoord van minstens zes tekens."_s);
    }
    if (!uidVanAdres(adres).isEmpty()) {
        throw Wolkfout::aanmelding(Wolkfout::adresInGebruik,
                                   u"Er bestaat al een account met dit e-mailadres."_s);
    }
    const QByteArray zout = willekeurig(16);
    // Named first: GCC 12 mishandles temporaries that live across co_await.
    QFuture<QByteArray> afleiding = leidAf(wachtwoord, zout, m_rondes);
    const QByteArray sleutel = co_await afleiding;
    // Another account may have taken the address while the key was derived.
    if (!uidVanAdres(adres).isEmpty()) {
        throw Wolkfout::aanmelding(Wolkfout::adresInGebruik,
                                   u"Er bestaat al een account met dit e-mailadres."_s);
    }
    QString uid;
    do {
        uid = nieuweUid();
    } while (m_accounts.contains(uid));
    // Added only once the file has taken it: another copy may have given the address an account.
    QHash<QString, Account> accounts = m_accounts;
    accounts.insert(uid, {adres, zout, sleutel, m_rondes, QDateTime::currentDateTimeUtc()});
    QSet<QString> gewijzigd = m_gewijzigd;
    gewijzigd.insert(uid);
    bewaar(uid, accounts, gewijzigd);
    const Gebruiker gebruiker = gebruikerVan(uid);
    // Not `zetGebruiker`, which would write the file a second time.
    wisselGebruiker(gebruiker);
    co_return gebruiker;
}

QCoro::Task<Gebruiker> Aanmeldclient::meldAan(QString email, QString wachtwoord) {
    if (m_dienst) {
        QCoro::Task<Gebruiker> stap = neemSessieVan(m_dienst->meldAan(email.trimmed(), wachtwoord));
        const Gebruiker gebruiker = co_await std::move(stap);
        co_return gebruiker;
    }
    const QString adres = normaalAdres(email);
    if (!geldigAdres(adres)) {
        throw Wolkfout::aanmelding(Wolkfout::ongeldigAdres, u"Dat is geen geldig e-mailadres."_s);
    }
    controleerPogingen(adres);
    const QString uid = uidVanAdres(adres);
    // An unknown address costs the same time as a wrong password.
    const Account account = m_accounts.value(uid);
    const QByteArray zout = uid.isEmpty() ? willekeurig(16) : account.zout;
    QFuture<QByteArray> afleiding = leidAf(wachtwoord, zout, uid.isEmpty() ? m_rondes : account.rondes);
    const QByteArray sleutel = co_await afleiding;
    const bool goed = !uid.isEmpty() && gelijkInVasteTijd(sleutel, account.sleutel);
    if (!goed) {
        const QDateTime nu = QDateTime::currentDateTimeUtc();
        QList<QDateTime>& pogingen = m_mislukt[adres];
        // Attempts up to 600 seconds old count. With failures at 0, 100, 200, 300 and 400 seconds
        // the fifth fills the list: it is emptied and the address is blocked until 460.
        pogingen.removeIf([&](const QDateTime& t) { return t.secsTo(nu) > pogingvensterSeconden; });
        pogingen.append(nu);
        if (pogingen.size() >= maximumPogingen) {
            pogingen.clear();
            m_geblokkeerdTot.insert(adres, nu.addSecs(blokkeerSeconden));
            // Kept in the file, so that a restart does not lift the block.
            try {
                bewaar(huidigeUid(), m_accounts, m_gewijzigd);
            } catch (const Wolkfout& fout) {
                qWarning().noquote() << u"[Wolk] "_s + fout.melding();
            }
        }
        // The same code for an unknown address: callers cannot tell which accounts exist.
        throw onbekendeCombinatie();
    }
    // The password is known to be right now, so an account derived with fewer rounds moves up to
    // `m_rondes`: one of 1000 rounds under a setting of 2000 gets a new salt and key.
    // `zetGebruiker` below writes them.
    if (account.rondes < m_rondes) {
        const QByteArray nieuwZout = willekeurig(16);
        QFuture<QByteArray> herafleiding = leidAf(wachtwoord, nieuwZout, m_rondes);
        const QByteArray nieuweSleutel = co_await herafleiding;
        // Only if the account was left as it was meanwhile.
        if (m_accounts.contains(uid) && m_accounts.value(uid).sleutel == account.sleutel) {
            Account& a = m_accounts[uid];
            a.zout = nieuwZout;
            a.sleutel = nieuweSleutel;
            a.rondes = m_rondes;
            m_gewijzigd.insert(uid);
        }
        if (!m_accounts.contains(uid)) {
            throw onbekendeCombinatie();
        }
    }
    m_mislukt.remove(adres);
    const Gebruiker gebruiker = gebruikerVan(uid);
    zetGebruiker(gebruiker);
    co_return gebruiker;
}

QCoro::Task<Gebruiker> Aanmeldclient::meldAanMetProvider(QString providerId) {
    if (m_dienst) {
        throw Wolkfout::aanmelding(Wolkfout::nietToegestaan,
                                   u"Aanmelden met %1 kan in deze versie nog niet."_s.arg(providerId));
    }
    throw Wolkfout::aanmelding(
        Wolkfout::nietToegestaan,
        u"Aanmelden met %1 kan alleen met een cloudaccount; op deze computer is geen cloud ingesteld."_s.arg(
            providerId));
    // Not reached, but it makes this function a coroutine: the error waits in the task until it is
    // awaited instead of being thrown at the call.
    co_return {};
}

QCoro::Task<Gebruiker> Aanmeldclient::meldAanMetBewijs(Providerbewijs bewijs) {
    const QString provider = bewijs.providerId;
    QCoro::Task<Gebruiker> taak = meldAanMetProvider(provider);
    Gebruiker uit = co_await std::move(taak);
    co_return uit;
}

QCoro::Task<> Aanmeldclient::trekProviderIn(QString providerId, QString) {
    if (m_dienst) {
        throw Wolkfout::aanmelding(Wolkfout::nietToegestaan,
                                   u"Aanmelden met %1 kan in deze versie nog niet."_s.arg(providerId));
    }
    throw Wolkfout::aanmelding(
        Wolkfout::nietToegestaan,
        u"Aanmelden met %1 kan alleen met een cloudaccount; op deze computer is geen cloud ingesteld."_s.arg(
            providerId));
    co_return;
}

void Aanmeldclient::meldAf() {
    if (m_dienst) {
        // Emptied before the listeners hear of it, so that a refresh still under way finds another
        // uid and discards its answer.
        m_sessie = {};
        // Left to finish by itself; signing out does not wait for the keyring.
        vergeetSessie();
    }
    zetGebruiker(std::nullopt);
}

void Aanmeldclient::vereisRecent() const {
    if (!m_gebruiker) {
        throw nietAangemeld();
    }
    // An age of exactly `recentSeconden` still passes.
    if (!m_recentAangemeld.isValid() ||
        m_recentAangemeld.secsTo(QDateTime::currentDateTimeUtc()) > recentSeconden) {
        throw Wolkfout::aanmelding(Wolkfout::recenteAanmeldingNodig,
                                   u"Meld je opnieuw aan om dit te doen."_s);
    }
}

QCoro::Task<> Aanmeldclient::herbevestig(QString email, QString wachtwoord) {
    if (!m_gebruiker) {
        throw nietAangemeld();
    }
    const QString uid = m_gebruiker->uid;
    if (m_dienst) {
        QPointer<Aanmeldclient> zelf(this);
        const QString adres = email.trimmed();
        Identiteitsdienst::Sessie sessie = co_await m_dienst->meldAan(adres, wachtwoord);
        // The password may be right for some other account; its session is then dropped and the
        // current one stays.
        if (!zelf || sessie.uid != uid || !m_gebruiker || m_gebruiker->uid != uid) {
            throw Wolkfout::aanmelding(Wolkfout::gebruikerNietGevonden,
                                       u"Dit is niet het aangemelde account."_s);
        }
        m_sessie = std::move(sessie);
        m_recentAangemeld = QDateTime::currentDateTimeUtc();
        co_await bewaarSessie();
        co_return;
    }
    const QString adres = normaalAdres(email);
    controleerPogingen(adres);
    if (adres != m_accounts.value(uid).email) {
        throw Wolkfout::aanmelding(Wolkfout::gebruikerNietGevonden, u"Dit is niet het aangemelde account."_s);
    }
    const Account account = m_accounts.value(uid);
    QFuture<QByteArray> afleiding = leidAf(wachtwoord, account.zout, account.rondes);
    const QByteArray sleutel = co_await afleiding;
    if (!gelijkInVasteTijd(sleutel, account.sleutel)) {
        throw onbekendeCombinatie();
    }
    // The user may have changed while the key was derived; someone else's sign-in must not gain a
    // fresh time from this password.
    if (m_gebruiker && m_gebruiker->uid == uid) {
        m_recentAangemeld = QDateTime::currentDateTimeUtc();
    }
}

QCoro::Task<> Aanmeldclient::wijzigWachtwoord(QString nieuwWachtwoord) {
    if (m_dienst) {
        // The service itself asks for a recent sign-in.
        QPointer<Aanmeldclient> zelf(this);
        const QString token = co_await cloudToken(false);
        if (!zelf) {
            throw nietAangemeld();
        }
        Identiteitsdienst::Sessie sessie = co_await m_dienst->wijzigWachtwoord(token, nieuwWachtwoord);
        if (zelf && m_gebruiker && m_gebruiker->uid == sessie.uid) {
            m_sessie = std::move(sessie);
            co_await bewaarSessie();
        }
        co_return;
    }
    vereisRecent();
    if (nieuwWachtwoord.size() < minimumWachtwoord) {
        throw Wolkfout::aanmelding(Wolkfout::zwakWachtwoord,
                                   u"Kies een wachtwoord van minstens zes tekens."_s);
    }
    // Copied, as `m_gebruiker` may be empty after the wait; the account is then looked up again,
    // since it may be gone.
    const QString uid = m_gebruiker->uid;
    const QByteArray zout = willekeurig(16);
    QFuture<QByteArray> afleiding = leidAf(nieuwWachtwoord, zout, m_rondes);
    const QByteArray sleutel = co_await afleiding;
    if (!m_accounts.contains(uid)) {
        throw nietAangemeld();
    }
    Account& a = m_accounts[uid];
    a.zout = zout;
    a.sleutel = sleutel;
    a.rondes = m_rondes;
    m_gewijzigd.insert(uid);
    bewaar(huidigeUid(), m_accounts, m_gewijzigd);
}

QCoro::Task<> Aanmeldclient::koppelWachtwoord(QString email, QString wachtwoord) {
    if (m_dienst) {
        QPointer<Aanmeldclient> zelf(this);
        const QString token = co_await cloudToken(false);
        if (!zelf) {
            throw nietAangemeld();
        }
        const QString adres = email.trimmed();
        Identiteitsdienst::Sessie sessie = co_await m_dienst->koppelWachtwoord(token, adres, wachtwoord);
        if (zelf && m_gebruiker && m_gebruiker->uid == sessie.uid) {
            // Through `neemSessie`, so that the list of providers is fetched again.
            co_await neemSessie(std::move(sessie));
        }
        co_return;
    }
    if (!m_gebruiker) {
        throw Wolkfout::aanmelding(Wolkfout::recenteAanmeldingNodig,
                                   u"Meld je opnieuw aan om dit te doen."_s);
    }
    // Every local account signs in with a password already.
    throw Wolkfout::aanmelding(Wolkfout::providerAlGekoppeld, u"Dit account heeft al een wachtwoord."_s);
    co_return;
}

QCoro::Task<> Aanmeldclient::verwijderAccount() {
    if (m_dienst) {
        const QString uid = m_gebruiker ? m_gebruiker->uid : QString();
        QPointer<Aanmeldclient> zelf(this);
        const QString token = co_await cloudToken(false);
        if (!zelf) {
            throw nietAangemeld();
        }
        co_await m_dienst->verwijder(token);
        if (zelf && m_gebruiker && m_gebruiker->uid == uid) {
            meldAf();
        }
        co_return;
    }
    vereisRecent();
    m_accounts.remove(m_gebruiker->uid);
    m_gewijzigd.remove(m_gebruiker->uid);
    // Noted as deleted so that the save in `zetGebruiker` passes it to the file; the uid is read
    // here because that call empties `m_gebruiker`.
    m_verwijderd.insert(m_gebruiker->uid);
    zetGebruiker(std::nullopt);
    co_return;
}

QCoro::Task<QString> Aanmeldclient::idToken(bool vernieuw) {
    if (m_dienst) {
        const QString token = co_await cloudToken(vernieuw);
        co_return token;
    }
    if (!m_gebruiker) {
        throw nietAangemeld();
    }
    if (vernieuw) {
        if (!m_accounts.contains(m_gebruiker->uid)) {
            throw Wolkfout::aanmelding(Wolkfout::gebruikerNietGevonden, u"Dit account bestaat niet meer."_s);
        }
        // A local token is 32 random bytes as base64url text; it names no account, and a call
        // without `vernieuw` returns it unchanged.
        m_token = QString::fromLatin1(willekeurig(32).toBase64(QByteArray::Base64UrlEncoding));
    }
    // A copy: GCC 12 moves from the operand of co_return.
    const QString token = m_token;
    co_return token;
}

qint64 Aanmeldclient::voegToestandsluisterToe(Toestandsluisteraar luisteraar) {
    const qint64 id = m_volgende++;
    m_luisteraars.emplace(id, std::move(luisteraar));
    if (m_hersteld) {
        // From the event loop, after the caller has its id; a listener removed before then is not
        // called, because `meldToestand` looks the id up again.
        QTimer::singleShot(0, this, [this, id] { meldToestand(id); });
    } else {
        // Told once the previous run's account is known, so that it is not first told "nobody".
        m_naHerstel.append(id);
    }
    return id;
}

void Aanmeldclient::meldToestand(qint64 id) {
    const auto it = m_luisteraars.find(id);
    if (it != m_luisteraars.end()) {
        // Called through a copy: a listener that removes itself would otherwise destroy the
        // function while it runs.
        auto kopie = it->second;
        kopie(m_gebruiker);
    }
}

void Aanmeldclient::verwijderToestandsluister(qint64 id) {
    m_luisteraars.erase(id);
}
