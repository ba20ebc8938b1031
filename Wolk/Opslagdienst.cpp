/*
 * Turns storage operations on a path into HTTP requests, and their answers into results or
 * `Wolkfout` exceptions. Each public operation builds an address and hands it to `vraag`, which
 * loops over `probeer` until an attempt succeeds, fails for good or the retry time runs out.
 * `probeer` fetches a token, sends one request and waits for the reply; a status of 0 from it
 * stands for no HTTP answer. This object can be destroyed during a wait, which is why both hold a
 * guarded pointer to it.
 */
#include "Wolk/Opslagdienst.h"

#include "Wolk/Aanmeldclient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int wachttijdMs = 60000;
// Named, for the calls that send nothing: GCC 12 mishandles temporaries inside co_await.
const QByteArray geen;
const QString geenType;
const Opslagdienst::Voortgang geenVoortgang;
// Owns a reply that its network manager may delete first, when the storage client goes away.
struct Antwoordhouder {
    QPointer<QNetworkReply> r;
    ~Antwoordhouder() {
        if (r) {
            r->deleteLater();
        }
    }
};

// A status that says the request may succeed when tried again.
bool voorbijgaand(int status) {
    // 0 is no HTTP status at all, as after a failed connection. So 429 and 503 are tried again,
    // while 403 and 404 fail at once.
    return status == 0 || status == 408 || status == 429 || status >= 500;
}

} // namespace

Opslagdienst::Opslagdienst(Wolkconfiguratie configuratie, Aanmeldclient* aanmelding, QObject* ouder)
    : QObject(ouder)
    , m_configuratie(std::move(configuratie))
    , m_aanmelding(aanmelding)
    , m_netwerk(new QNetworkAccessManager(this)) {}

// Path a/b c.pdf ends up as a%2Fb%20c.pdf behind the base path. The strict mode takes the text as
// already encoded; escaping the percent signs once more would name another object.
QUrl Opslagdienst::objectadres(const QString& pad) const {
    QUrl adres = m_configuratie.opslagadres();
    // The whole path is one segment of the address, its slashes escaped.
    adres.setPath(adres.path(QUrl::FullyEncoded) + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(pad)),
                  QUrl::StrictMode);
    return adres;
}

Wolkfout Opslagdienst::foutVoor(int status, const QString& pad, const QByteArray& inhoud) {
    switch (status) {
    case 404:
        return Wolkfout::opslag(Wolkfout::objectNietGevonden, u"Het bestand %1 bestaat niet."_s.arg(pad));
    case 401:
        return Wolkfout::opslag(Wolkfout::opslagNietAangemeld, u"Er is niemand aangemeld."_s);
    case 403:
        return Wolkfout::opslag(Wolkfout::opslagGeenToegang, u"Geen toegang tot %1."_s.arg(pad));
    case 400:
        return Wolkfout::opslag(Wolkfout::opslagOngeldigArgument,
                                u"De vraag voor %1 is ongeldig."_s.arg(pad));
    default: {
        const QString bericht = QJsonDocument::fromJson(inhoud)
                                    .object()
                                    .value(u"error"_s)
                                    .toObject()
                                    .value(u"message"_s)
                                    .toString();
        // Both values go in with one `arg` call, so a percent sign in the server's message is not
        // taken for a placeholder.
        return Wolkfout::opslag(
            Wolkfout::opslagOnbekend,
            u"De bestandsopslag antwoordde met status %1%2."_s.arg(
                QString::number(status), bericht.isEmpty() ? QString() : u": "_s + bericht));
    }
    }
}

QCoro::Task<Opslagdienst::Antwoord> Opslagdienst::probeer(Werkwijze wijze, const QUrl& adres,
                                                          const QByteArray& gegevens,
                                                          const QString& inhoudstype,
                                                          const Voortgang& voortgang, qint64 maximum) {
    if (!m_aanmelding || m_aanmelding->huidigeUid().isEmpty()) {
        throw Wolkfout::opslag(Wolkfout::opslagNietAangemeld, u"Er is niemand aangemeld."_s);
    }
    QPointer<Opslagdienst> zelf(this);
    QString token;
    // The error is kept instead of handled in the catch, because whether this object still exists
    // has to be known first.
    std::optional<Wolkfout> fout;
    try {
        token = co_await m_aanmelding->idToken();
    } catch (const Wolkfout& f) {
        fout = f;
    }
    if (!zelf) {
        throw Wolkfout::opslag(Wolkfout::opslagGeannuleerd, u"De bestandsopslag is afgesloten."_s);
    }
    // A token failure other than a network error is passed on as not signed in and ends the
    // retries, since `vraag` does not catch it.
    if (fout && fout->code() != Wolkfout::netwerkfout) {
        throw Wolkfout::opslag(Wolkfout::opslagNietAangemeld, fout->melding());
    }
    if (fout) {
        // No connection: a passing failure, tried again.
        co_return Antwoord{};
    }
    QNetworkRequest verzoek(adres);
    verzoek.setRawHeader("Authorization", "Firebase " + token.toLatin1());
    // Aborts a transfer in which no bytes move for this long. The retry time is not looked at
    // during an attempt, so without this a stalled connection could hold the coroutine
    // indefinitely.
    verzoek.setTransferTimeout(wachttijdMs);
    Antwoordhouder antwoord;
    switch (wijze) {
    case Werkwijze::opladen:
        verzoek.setHeader(QNetworkRequest::ContentTypeHeader, inhoudstype.toUtf8());
        antwoord.r = m_netwerk->post(verzoek, gegevens);
        if (voortgang) {
            connect(antwoord.r, &QNetworkReply::uploadProgress, this,
                    [voortgang](qint64 klaar, qint64 totaal) {
                        // Qt reports a total of -1 when it is unknown, and zero carries no
                        // progress; neither reaches the callback.
                        if (totaal > 0) {
                            voortgang(klaar, totaal);
                        }
                    });
        }
        break;
    case Werkwijze::ophalen:
    case Werkwijze::lezen:
        antwoord.r = m_netwerk->get(verzoek);
        break;
    case Werkwijze::verwijderen:
        antwoord.r = m_netwerk->deleteResource(verzoek);
        break;
    }
    bool teGroot = false;
    if (wijze == Werkwijze::ophalen) {
        // Stopped as soon as it is known to be too large, before the bytes are all in memory.
        QNetworkReply* r = antwoord.r;
        // Runs on headers and on data, because a reply may come without a length. With `maximum`
        // 1000, a length of 1000 passes and 1001 aborts.
        const auto controleer = [r, maximum, &teGroot] {
            const QVariant lengte = r->header(QNetworkRequest::ContentLengthHeader);
            if ((lengte.isValid() && lengte.toLongLong() > maximum) || r->bytesAvailable() > maximum) {
                teGroot = true;
                r->abort();
            }
        };
        connect(r, &QNetworkReply::metaDataChanged, this, controleer);
        connect(r, &QNetworkReply::readyRead, this, controleer);
    }
    auto wachter = qCoro(antwoord.r.data());
    co_await wachter.waitForFinished();
    // The network manager is a child of this object and deletes its replies with it, so a null
    // reply here means the service is gone.
    if (!antwoord.r) {
        throw Wolkfout::opslag(Wolkfout::opslagGeannuleerd, u"De bestandsopslag is afgesloten."_s);
    }
    // Judged before the status, as an aborted reply may already carry status 200 with only part of
    // the body.
    if (teGroot) {
        throw Wolkfout::opslag(Wolkfout::downloadTeGroot,
                               u"Het bestand is groter dan %1 bytes."_s.arg(maximum));
    }
    Antwoord uit;
    // Without an answer from the server the attribute is invalid and `toInt` gives 0, which
    // `voorbijgaand` treats as passing.
    uit.status = antwoord.r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    uit.inhoud = antwoord.r->readAll();
    co_return uit;
}

// Address, data and callback are taken by value: they live in this coroutine's frame, and
// `probeer` merely refers to them while it is awaited.
QCoro::Task<Opslagdienst::Antwoord> Opslagdienst::vraag(Werkwijze wijze, QUrl adres, QString pad,
                                                        QByteArray gegevens, QString inhoudstype,
                                                        Voortgang voortgang, qint64 maximum,
                                                        double herhaalSeconden) {
    const auto einde = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(qint64(std::max(0.0, herhaalSeconden) * 1000));
    auto pauze = std::chrono::milliseconds(250);
    QPointer<Opslagdienst> zelf(this);
    while (true) {
        Antwoord antwoord = co_await probeer(wijze, adres, gegevens, inhoudstype, voortgang, maximum);
        if (!zelf) {
            throw Wolkfout::opslag(Wolkfout::opslagGeannuleerd, u"De bestandsopslag is afgesloten."_s);
        }
        if (antwoord.status >= 200 && antwoord.status < 300) {
            co_return antwoord;
        }
        if (!voorbijgaand(antwoord.status)) {
            throw foutVoor(antwoord.status, pad, antwoord.inhoud);
        }
        // Gives up when the next pause would pass the deadline, without sleeping first. With 1
        // second and instant failures the attempts fall at 0, 250 and 750 ms; the next pause of
        // 1000 ms would end at 1750, so the third failure is final.
        if (std::chrono::steady_clock::now() + pauze > einde) {
            throw Wolkfout::opslag(Wolkfout::herhaallimietBereikt,
                                   u"De bestandsopslag bleef onbereikbaar voor %1."_s.arg(pad));
        }
        co_await QCoro::sleepFor(pauze);
        // Grows from 250 through 500 and 1000 up to 16000 ms and then stays at 30000.
        pauze = std::min(pauze * 2, std::chrono::milliseconds(30000));
    }
}

QCoro::Task<> Opslagdienst::laadOp(QString pad, QByteArray gegevens, QString inhoudstype, Voortgang voortgang,
                                   double herhaalSeconden) {
    QUrl adres = m_configuratie.opslagadres();
    QUrlQuery vraagdeel;
    vraagdeel.addQueryItem(u"uploadType"_s, u"media"_s);
    // Encoded by hand so that & or + in a path stays part of the name and does not split or change
    // the query.
    vraagdeel.addQueryItem(u"name"_s, QString::fromLatin1(QUrl::toPercentEncoding(pad)));
    adres.setQuery(vraagdeel.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    const qint64 totaal = gegevens.size();
    if (voortgang) {
        voortgang(0, totaal);
    }
    // The reported counts can fall back along the way, since a retried upload starts again from
    // its first byte. The 0 for `maximum` has no effect, as only downloads look at it.
    co_await vraag(Werkwijze::opladen, adres, pad, gegevens, inhoudstype, voortgang, 0, herhaalSeconden);
    if (voortgang) {
        voortgang(totaal, totaal);
    }
}

QCoro::Task<QByteArray> Opslagdienst::haalOp(QString pad, qint64 maximum, double herhaalSeconden) {
    QUrl adres = objectadres(pad);
    adres.setQuery(u"alt=media"_s);
    const Antwoord antwoord = co_await vraag(Werkwijze::ophalen, adres, pad, geen, geenType, geenVoortgang,
                                             maximum, herhaalSeconden);
    if (antwoord.inhoud.size() > maximum) {
        throw Wolkfout::opslag(Wolkfout::downloadTeGroot,
                               u"Het bestand %1 is groter dan %2 bytes."_s.arg(pad).arg(maximum));
    }
    const QByteArray inhoud = antwoord.inhoud;
    co_return inhoud;
}

QCoro::Task<QString> Opslagdienst::inhoudstype(QString pad, double herhaalSeconden) {
    // Without alt=media the address returns the object's metadata as JSON; a missing contentType
    // gives an empty string.
    const QUrl adres = objectadres(pad);
    const Antwoord antwoord =
        co_await vraag(Werkwijze::lezen, adres, pad, geen, geenType, geenVoortgang, 0, herhaalSeconden);
    const QString type = QJsonDocument::fromJson(antwoord.inhoud).object().value(u"contentType"_s).toString();
    co_return type;
}

QCoro::Task<> Opslagdienst::verwijder(QString pad, double herhaalSeconden) {
    const QUrl adres = objectadres(pad);
    // The answer's body is dropped; a missing object surfaces as not found through `foutVoor`.
    co_await vraag(Werkwijze::verwijderen, adres, pad, geen, geenType, geenVoortgang, 0, herhaalSeconden);
}
