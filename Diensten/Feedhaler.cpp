#include "Diensten/Feedhaler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <QCoro/QCoroNetworkReply>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QNetworkAccessManager& netwerk() {
    static QNetworkAccessManager* beheer = new QNetworkAccessManager; // lives until the process ends
    return *beheer;
}

// The reply may be aborted from one of its own signals: it goes once the event loop is back.
struct Later {
    void operator()(QNetworkReply* antwoord) const { antwoord->deleteLater(); }
};

struct Afbreking {
    bool teGroot = false;
    bool teLaat = false;
};

} // namespace

QString Feedhaler::serverfout(int status) {
    return u"De agenda antwoordde met fout %1."_s.arg(status);
}

QCoro::Task<Feedhaler::Antwoord> Feedhaler::haal(QUrl adres) {
    QNetworkRequest verzoek(adres);
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    verzoek.setMaximumRedirectsAllowed(5);
    verzoek.setRawHeader("Accept", "text/calendar, */*;q=0.5");
    const std::unique_ptr<QNetworkReply, Later> antwoord(netwerk().get(verzoek));
    QNetworkReply* reply = antwoord.get();
    // Qt holds no more of the body than one byte past the limit, and reads from the connection only
    // as fast as the body is taken from it here. What comes in is moved to `inhoud`, which stops the
    // reply once it passes the limit: without the bound Qt would read on, as fast as the connection
    // gives, until the event loop came round to a check.
    reply->setReadBufferSize(maximumBytes + 1);
    const auto afbreking = std::make_shared<Afbreking>();
    const auto inhoud = std::make_shared<QByteArray>();
    const auto neem = [reply, afbreking, inhoud] {
        inhoud->append(reply->readAll());
        if (inhoud->size() <= maximumBytes)
            return;
        afbreking->teGroot = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, neem);
    // An announced size past the limit stops it before any of the body is in.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, afbreking](qint64, qint64 totaal) {
                         if (totaal <= maximumBytes)
                             return;
                         afbreking->teGroot = true;
                         reply->abort();
                     });
    QTimer::singleShot(maximumMs, reply, [reply, afbreking] {
        afbreking->teLaat = true;
        reply->abort();
    });
    co_await reply;

    Antwoord uit;
    if (afbreking->teGroot) {
        uit.fout = teGroot;
        co_return uit;
    }
    if (afbreking->teLaat || reply->error() == QNetworkReply::TimeoutError) {
        uit.fout = teLaat;
        co_return uit;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        uit.fout = serverfout(status.toInt());
        co_return uit;
    }
    // Qt's own error texts name the address: only the kind of failure is told.
    if (reply->error() == QNetworkReply::SslHandshakeFailedError ||
        reply->error() == QNetworkReply::InsecureRedirectError) {
        uit.fout = onveilig;
        co_return uit;
    }
    if (reply->error() != QNetworkReply::NoError) {
        uit.fout = nietBereikbaar;
        co_return uit;
    }
    neem();
    if (afbreking->teGroot) {
        uit.fout = teGroot;
        co_return uit;
    }
    uit.inhoud = std::move(*inhoud);
    co_return uit;
}
