/*
 * Sends a JSON body by POST to a named cloud function and turns what comes back into bytes, an
 * object or a Dutch error text. The two throwing calls share `roep`; the third makes the same
 * checks itself and returns failures as text. Both paths send through `verstuur`, which separates
 * a reply with an HTTP status from a failed transport, and let `antwoordfout` judge the status.
 * The checks on cloud, address and signed-in teacher come before the token and the request.
 */
#include "Diensten/Serverfunctie.h"

#include "Diensten/Functiefout.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Wolkapp.h"
#include "Wolk/Wolkfout.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <QCoro/QCoroNetworkReply>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString zonderWolkTekst =
    u"Dit kan alleen met een cloudaccount: Palvaro bewaart je gegevens nu alleen op deze computer."_s;

QNetworkAccessManager& netwerk() {
    static QNetworkAccessManager* beheer = new QNetworkAccessManager; // lives until the process ends
    return *beheer;
}

// StrictMode refuses a malformed address, and scheme and host are checked too because a valid QUrl
// may be relative. A base address without a scheme therefore gives none, and the caller reports it
// before a token is fetched.
std::optional<QUrl> adresVan(const Serverfunctie& adres, const QString& naam) {
    if (!adres.basisadres)
        return std::nullopt;
    const QUrl url(*adres.basisadres + u'/' + naam, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

struct Antwoord {
    std::optional<int> status; // none: no HTTP response
    QByteArray inhoud;
};

// Sends one request; a failed transport throws a Wolkfout of the networking domain.
QCoro::Task<Antwoord> verstuur(QNetworkRequest verzoek, QByteArray inhoud, int tijdslimietMs) {
    verzoek.setTransferTimeout(tijdslimietMs);
    std::unique_ptr<QNetworkReply> antwoord(netwerk().post(verzoek, inhoud));
    QNetworkReply* reply = antwoord.get();
    co_await reply;
    Antwoord uitkomst;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status is looked at before `error()`, because Qt also sets an error for replies such as
    // 404 or 500. Their body is still needed: `antwoordfout` looks in it for the server's own
    // text. Only a reply without a status can count as a failed transport.
    if (status.isValid()) {
        uitkomst.status = status.toInt();
        uitkomst.inhoud = reply->readAll();
        co_return uitkomst;
    }
    if (reply->error() == QNetworkReply::NoError)
        co_return uitkomst;
    // Nothing here cancels a request: a cancelled one ran out of time.
    const bool teLaat = reply->error() == QNetworkReply::TimeoutError ||
                        reply->error() == QNetworkReply::OperationCanceledError;
    throw Wolkfout(u"NSURLErrorDomain"_s, int(reply->error()),
                   teLaat ? u"De server antwoordde niet op tijd."_s
                          : u"De server is niet bereikbaar. Kijk de internetverbinding na."_s);
}

// Bytes that are no JSON, or JSON that is an array, give an empty object, so callers have no parse
// error to handle.
QJsonObject objectUit(const QByteArray& inhoud) {
    const QJsonDocument document = QJsonDocument::fromJson(inhoud);
    return document.isObject() ? document.object() : QJsonObject();
}

QString statustekst(int status) {
    return u"De server gaf %1."_s.arg(status);
}

} // namespace

// Without a default app the result has no address and no client, so a call with it fails at the
// address check. As a default argument it is evaluated again at each call and so follows the
// current app.
Serverfunctie Serverfunctie::standaard() {
    Serverfunctie adres;
    adres.basisadres = functiesBasisadres();
    if (Wolkapp* app = Wolkapp::standaard()) {
        adres.aanmelding = &app->aanmelding();
        adres.zonderWolk = app->isIngebouwd();
    }
    return adres;
}

std::optional<QString> functiesBasisadres() {
    Wolkapp* app = Wolkapp::standaard();
    if (!app || app->projectId().isEmpty())
        return std::nullopt;
    return Serverfunctie::hostvorm.arg(Serverfunctie::regio, app->projectId());
}

std::optional<QString> foutUitAntwoord(const std::optional<QJsonObject>& antwoord) {
    if (!antwoord)
        return std::nullopt;
    const QJsonValue fout = antwoord->value("fout"_L1);
    if (!fout.isString())
        return std::nullopt;
    return fout.toString();
}

// A 403 with `{"fout":"Geen toegang"}` gives "Geen toegang", and a 500 with an HTML page gives "De
// server gaf 500.". Other success codes are failures here too: 204 gives "De server gaf 204.".
std::optional<QString> antwoordfout(int status, const QByteArray& inhoud) {
    if (status == 200)
        return std::nullopt;
    const std::optional<QString> fout = foutUitAntwoord(objectUit(inhoud));
    if (fout && !fout->isEmpty())
        return fout;
    return statustekst(status);
}

namespace {

QCoro::Task<QByteArray> roep(QString naam, QJsonObject inhoud, bool alsLeerkracht, Serverfunctie adres) {
    if (adres.zonderWolk)
        throw Functiefout(zonderWolkTekst);
    const std::optional<QUrl> url = adresVan(adres, naam);
    if (!url)
        throw Functiefout(u"De app weet niet waar ze dit moet laten doen."_s);
    QNetworkRequest verzoek(*url);
    if (alsLeerkracht) {
        // `aanmelding` is a QPointer: a client destroyed in the meantime reads as null and is
        // reported as not signed in.
        if (!adres.aanmelding || !adres.aanmelding->huidigeGebruiker())
            throw Functiefout(u"Je bent niet aangemeld."_s);
        QCoro::Task<QString> tokentaak = adres.aanmelding->idToken(false);
        const QString token = co_await tokentaak;
        verzoek.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    }
    verzoek.setRawHeader("Content-Type", "application/json");
    const QByteArray lichaam = QJsonDocument(inhoud).toJson(QJsonDocument::Compact);
    QCoro::Task<Antwoord> taak = verstuur(verzoek, lichaam, adres.tijdslimietMs);
    const Antwoord antwoord = co_await taak;
    if (!antwoord.status)
        throw Functiefout(u"Geen antwoord."_s);
    if (std::optional<QString> fout = antwoordfout(*antwoord.status, antwoord.inhoud))
        throw Functiefout(*fout);
    co_return antwoord.inhoud;
}

} // namespace

QCoro::Task<QJsonObject> roepServerfunctieAan(QString naam, QJsonObject inhoud, bool alsLeerkracht,
                                              Serverfunctie adres) {
    QCoro::Task<QByteArray> taak = roep(std::move(naam), std::move(inhoud), alsLeerkracht, std::move(adres));
    const QByteArray antwoord = co_await taak;
    co_return objectUit(antwoord);
}

// No coroutine itself: it hands on the task of `roep`, whose frame owns the moved arguments, so
// nothing here has to outlive the call.
QCoro::Task<QByteArray> roepServerfunctieAanRuw(QString naam, QJsonObject inhoud, Serverfunctie adres) {
    return roep(std::move(naam), std::move(inhoud), true, std::move(adres));
}

QCoro::Task<std::optional<QString>> roepServerfunctieAanMetMelding(QString naam, QJsonObject inhoud,
                                                                   Serverfunctie adres) {
    if (adres.zonderWolk)
        co_return zonderWolkTekst;
    const std::optional<QUrl> url = adresVan(adres, naam);
    // Only the calendar refresh calls this way, so the text speaks of the calendars.
    if (!url)
        co_return u"De app weet niet waar ze de agenda's moet laten bijwerken."_s;
    if (!adres.aanmelding || !adres.aanmelding->huidigeGebruiker())
        co_return u"Je bent niet aangemeld."_s;
    QNetworkRequest verzoek(*url);
    // The token and the request each have their own `try`, so a Wolkfout from either becomes the
    // returned text; other exceptions still reach the caller.
    try {
        QCoro::Task<QString> tokentaak = adres.aanmelding->idToken(false);
        const QString token = co_await tokentaak;
        verzoek.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    } catch (const Wolkfout& fout) {
        co_return fout.melding();
    }
    verzoek.setRawHeader("Content-Type", "application/json");
    const QByteArray lichaam = QJsonDocument(inhoud).toJson(QJsonDocument::Compact);
    Antwoord antwoord;
    try {
        QCoro::Task<Antwoord> taak = verstuur(verzoek, lichaam, adres.tijdslimietMs);
        antwoord = co_await taak;
    } catch (const Wolkfout& fout) {
        co_return fout.melding();
    }
    if (!antwoord.status)
        co_return u"Geen antwoord."_s;
    co_return antwoordfout(*antwoord.status, antwoord.inhoud);
}
