/*
 * Talks to the sign-in service over HTTP and turns its replies into sessions or a Wolkfout. The
 * public calls build a body and go through vraagJson to vraag, which posts it and sorts out
 * failures; the token renewal sends a form and calls vraag directly. Replies that carry tokens
 * then pass through sessieVan. No session is stored here, so the caller keeps the tokens and hands
 * them in again with each call that needs one.
 */
#include "Wolk/Identiteitsdienst.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>

#include <QCoro/QCoroNetworkReply>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Qt counts this as time without any bytes moving, not as a limit on the whole exchange: a slow
// reply that keeps coming is not cut off after 30 seconds.
constexpr int wachttijdMs = 30000;
} // namespace

Identiteitsdienst::Identiteitsdienst(Wolkconfiguratie configuratie, QObject* ouder)
    : QObject(ouder), m_configuratie(std::move(configuratie)), m_netwerk(new QNetworkAccessManager(this)) {}

// Only the part before the first colon is compared, as the service may add an explanation:
// "WEAK_PASSWORD : some text" is looked up as "WEAK_PASSWORD".
Wolkfout Identiteitsdienst::vertaal(const QString& bericht) {
    const QString code = bericht.section(u':', 0, 0).trimmed();
    struct Regel {
        QStringView code;
        Wolkfout::Aanmeldcode soort;
        QStringView melding;
    };
    // An unknown address and a wrong password keep different error codes but share one text, so
    // the message does not tell which of the two was wrong. A new row needs the service's exact
    // code, since the comparison is case-sensitive and on the whole word.
    static const Regel regels[] = {
        {u"EMAIL_EXISTS", Wolkfout::adresInGebruik, u"Er bestaat al een account met dit e-mailadres."},
        {u"INVALID_EMAIL", Wolkfout::ongeldigAdres, u"Dat is geen geldig e-mailadres."},
        {u"MISSING_EMAIL", Wolkfout::ongeldigAdres, u"Dat is geen geldig e-mailadres."},
        {u"EMAIL_NOT_FOUND", Wolkfout::gebruikerNietGevonden,
         u"Dit e-mailadres en wachtwoord horen niet bij elkaar."},
        {u"USER_NOT_FOUND", Wolkfout::gebruikerNietGevonden, u"Dit account bestaat niet meer."},
        {u"INVALID_PASSWORD", Wolkfout::verkeerdWachtwoord,
         u"Dit e-mailadres en wachtwoord horen niet bij elkaar."},
        {u"MISSING_PASSWORD", Wolkfout::verkeerdWachtwoord,
         u"Dit e-mailadres en wachtwoord horen niet bij elkaar."},
        {u"INVALID_LOGIN_CREDENTIALS", Wolkfout::ongeldigeReferentie,
         u"Dit e-mailadres en wachtwoord horen niet bij elkaar."},
        {u"WEAK_PASSWORD", Wolkfout::zwakWachtwoord, u"Kies een wachtwoord van minstens zes tekens."},
        {u"USER_DISABLED", Wolkfout::accountUitgeschakeld, u"Dit account is uitgeschakeld."},
        {u"TOO_MANY_ATTEMPTS_TRY_LATER", Wolkfout::teVeelPogingen,
         u"Te veel pogingen na elkaar. Wacht even en probeer opnieuw."},
        {u"OPERATION_NOT_ALLOWED", Wolkfout::nietToegestaan,
         u"Deze manier van aanmelden is niet ingeschakeld."},
        {u"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", Wolkfout::recenteAanmeldingNodig,
         u"Meld je opnieuw aan om dit te doen."},
        {u"TOKEN_EXPIRED", Wolkfout::tokenVerlopen, u"Je aanmelding is verlopen. Meld je opnieuw aan."},
        {u"INVALID_ID_TOKEN", Wolkfout::ongeldigToken,
         u"Je aanmelding is niet meer geldig. Meld je opnieuw aan."},
        {u"INVALID_REFRESH_TOKEN", Wolkfout::ongeldigToken,
         u"Je aanmelding is niet meer geldig. Meld je opnieuw aan."},
        {u"INVALID_GRANT_TYPE", Wolkfout::ongeldigToken,
         u"Je aanmelding is niet meer geldig. Meld je opnieuw aan."},
        {u"MISSING_REFRESH_TOKEN", Wolkfout::ongeldigToken,
         u"Je aanmelding is niet meer geldig. Meld je opnieuw aan."},
    };
    for (const Regel& r : regels) {
        if (code == r.code) {
            return Wolkfout::aanmelding(r.soort, r.melding.toString());
        }
    }
    // A code without a row still reaches the user inside the message; the explanation after the
    // colon is dropped.
    return Wolkfout::aanmelding(Wolkfout::aanmeldingIntern,
                                u"De aanmeldingsdienst weigerde de vraag (%1)."_s.arg(code));
}

// The parameters are taken by value because the coroutine is suspended during the request: its
// frame then holds its own copies, where references could outlive the caller's objects.
QCoro::Task<QJsonObject> Identiteitsdienst::vraag(QUrl adres, QByteArray inhoud, QByteArray soort) {
    QNetworkRequest verzoek(adres);
    verzoek.setHeader(QNetworkRequest::ContentTypeHeader, soort);
    verzoek.setTransferTimeout(wachttijdMs);
    // Its network manager may delete it first, when this service goes away.
    QPointer<QNetworkReply> antwoord = m_netwerk->post(verzoek, inhoud);
    // Runs on the normal return and on each throw below. It holds a QPointer of its own, so a
    // reply that is already gone is skipped.
    const auto opruimen = qScopeGuard([antwoord] {
        if (antwoord) {
            antwoord->deleteLater();
        }
    });
    auto wachter = qCoro(antwoord.data());
    co_await wachter.waitForFinished();
    if (!antwoord) {
        throw Wolkfout::aanmelding(Wolkfout::aanmeldingIntern, u"De aanmelding is afgebroken."_s);
    }
    const QByteArray tekst = antwoord->readAll();
    // A body that is not JSON gives an empty object here, not an error. The message is then empty
    // too, and the network error below decides; without one, the caller gets the empty object.
    const QJsonObject json = QJsonDocument::fromJson(tekst).object();
    const QString bericht = json.value(u"error"_s).toObject().value(u"message"_s).toString();
    // Looked at before the network error: a refusal usually comes with an HTTP error status as
    // well, and the service's own code says more than the status does.
    if (!bericht.isEmpty()) {
        throw vertaal(bericht);
    }
    if (antwoord->error() != QNetworkReply::NoError) {
        const int status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Without an HTTP response the attribute is invalid and reads as 0, as when the connection
        // is refused. A 503 with an HTML page, by contrast, was answered and ends in the status
        // message below.
        if (status == 0) {
            throw Wolkfout::aanmelding(
                Wolkfout::netwerkfout,
                u"De aanmeldingsdienst is niet bereikbaar: %1"_s.arg(antwoord->errorString()));
        }
        throw Wolkfout::aanmelding(Wolkfout::aanmeldingIntern,
                                   u"De aanmeldingsdienst antwoordde met status %1."_s.arg(status));
    }
    co_return json;
}

QCoro::Task<QJsonObject> Identiteitsdienst::vraagJson(QString methode, QJsonObject inhoud) {
    const QUrl adres = m_configuratie.aanmeldadres(methode);
    const QByteArray tekst = QJsonDocument(inhoud).toJson(QJsonDocument::Compact);
    const QByteArray soort = "application/json";
    const QJsonObject antwoord = co_await vraag(adres, tekst, soort);
    co_return antwoord;
}

// Only the uid and the id token are required. A missing e-mail address or refresh token leaves
// that field empty and does not throw.
Identiteitsdienst::Sessie Identiteitsdienst::sessieVan(const QJsonObject& a) {
    // The sign-in methods answer in lower camel case, the token exchange in snake case.
    const auto waarde = [&](const QString& camel, const QString& slang) {
        // The second name is tried only if the first is absent. A value that is present but no
        // string reads as empty.
        const QJsonValue v = a.value(camel);
        return v.isUndefined() ? a.value(slang).toString() : v.toString();
    };
    Sessie s;
    s.uid = waarde(u"localId"_s, u"user_id"_s);
    s.email = a.value(u"email"_s).toString();
    s.idToken = waarde(u"idToken"_s, u"id_token"_s);
    s.vernieuwToken = waarde(u"refreshToken"_s, u"refresh_token"_s);
    const qint64 seconden = waarde(u"expiresIn"_s, u"expires_in"_s).toLongLong();
    // The lifetime arrives as text and counts from now, in UTC: "1800" gives half an hour.
    // Missing, unreadable, zero or negative values fall back to 3600 seconds.
    s.verloopt = QDateTime::currentDateTimeUtc().addSecs(seconden > 0 ? seconden : 3600);
    if (s.uid.isEmpty() || s.idToken.isEmpty()) {
        throw Wolkfout::aanmelding(Wolkfout::aanmeldingIntern,
                                   u"De aanmeldingsdienst gaf een onvolledig antwoord."_s);
    }
    return s;
}

QCoro::Task<Identiteitsdienst::Sessie> Identiteitsdienst::maakAccount(QString email, QString wachtwoord) {
    // returnSecureToken asks for tokens in the reply; sessieVan throws if the id token is not
    // there.
    const QJsonObject inhoud{
        {u"email"_s, email}, {u"password"_s, wachtwoord}, {u"returnSecureToken"_s, true}};
    const QJsonObject a = co_await vraagJson(u"accounts:signUp"_s, inhoud);
    co_return sessieVan(a);
}

QCoro::Task<Identiteitsdienst::Sessie> Identiteitsdienst::meldAan(QString email, QString wachtwoord) {
    const QJsonObject inhoud{
        {u"email"_s, email}, {u"password"_s, wachtwoord}, {u"returnSecureToken"_s, true}};
    const QJsonObject a = co_await vraagJson(u"accounts:signInWithPassword"_s, inhoud);
    co_return sessieVan(a);
}

QCoro::Task<Identiteitsdienst::Sessie> Identiteitsdienst::vernieuw(QString vernieuwToken) {
    // Encoded because the token may hold characters with a meaning in a form: a bare "+" would be
    // read as a space and "&" would end the value. "a/b" is sent as "a%2Fb".
    const QByteArray formulier =
        "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(vernieuwToken);
    const QUrl adres = m_configuratie.tokenadres();
    const QByteArray soort = "application/x-www-form-urlencoded";
    const QJsonObject a = co_await vraag(adres, formulier, soort);
    co_return sessieVan(a);
}

// Returns the account's JSON as the service sent it, for the caller to read.
QCoro::Task<QJsonObject> Identiteitsdienst::zoekOp(QString idToken) {
    const QJsonObject inhoud{{u"idToken"_s, idToken}};
    const QJsonObject a = co_await vraagJson(u"accounts:lookup"_s, inhoud);
    const QJsonArray gebruikers = a.value(u"users"_s).toArray();
    // A reply without "users" gives an empty array as well, so it is also reported as an account
    // that no longer exists.
    if (gebruikers.isEmpty()) {
        throw Wolkfout::aanmelding(Wolkfout::gebruikerNietGevonden, u"Dit account bestaat niet meer."_s);
    }
    co_return gebruikers.first().toObject();
}

// The reply is read as a full session, so the caller receives tokens issued after the change and
// can go on with those.
QCoro::Task<Identiteitsdienst::Sessie> Identiteitsdienst::wijzigWachtwoord(QString idToken,
                                                                           QString nieuwWachtwoord) {
    const QJsonObject inhoud{
        {u"idToken"_s, idToken}, {u"password"_s, nieuwWachtwoord}, {u"returnSecureToken"_s, true}};
    const QJsonObject a = co_await vraagJson(u"accounts:update"_s, inhoud);
    co_return sessieVan(a);
}

// The same service method as for a password change, but with an address too. The id token decides
// which account gets them, so no second account is made.
QCoro::Task<Identiteitsdienst::Sessie> Identiteitsdienst::koppelWachtwoord(QString idToken, QString email,
                                                                           QString wachtwoord) {
    const QJsonObject inhoud{{u"idToken"_s, idToken},
                             {u"email"_s, email},
                             {u"password"_s, wachtwoord},
                             {u"returnSecureToken"_s, true}};
    const QJsonObject a = co_await vraagJson(u"accounts:update"_s, inhoud);
    co_return sessieVan(a);
}

QCoro::Task<> Identiteitsdienst::verwijder(QString idToken) {
    const QJsonObject inhoud{{u"idToken"_s, idToken}};
    // The reply holds nothing to return. A refusal, such as a sign-in that is too old, comes out
    // of this co_await as a Wolkfout; finishing without one means the service accepted the
    // deletion.
    co_await vraagJson(u"accounts:delete"_s, inhoud);
}
