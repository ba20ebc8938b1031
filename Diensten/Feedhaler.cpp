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
    const auto afbreking = std::make_shared<Afbreking>();
    // Stopped as soon as the announced or the received size passes the limit, before it is all in memory.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, afbreking](qint64 ontvangen, qint64 totaal) {
                         if (ontvangen <= maximumBytes && totaal <= maximumBytes)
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
    QByteArray inhoud = reply->readAll();
    if (inhoud.size() > maximumBytes) {
        uit.fout = teGroot;
        co_return uit;
    }
    uit.inhoud = std::move(inhoud);
    co_return uit;
}
