/*
 * Runs one sign-in through the browser: open() listens on the port of the return address, has the
 * opener show the page, then takes connections one at a time until a request line carries a query.
 * beantwoord() answers each connection, and the query goes back to the caller on the return
 * address. One deadline spans all connections, so turned-away requests do not lengthen the wait.
 */
#include "Tarsendo/Toegang/Browsersessie.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmeldingafgebroken.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroIODevice>
#include <QCoro/QCoroTcpServer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void beantwoord(QTcpSocket* verbinding, bool gevonden) {
    const QByteArray pagina =
        gevonden ? QByteArrayLiteral("<!doctype html><meta charset=\"utf-8\"><title>Palvaro</title>"
                                     "<p>Je bent aangemeld. Je kunt dit venster sluiten.</p>")
                 : QByteArray();
    QByteArray antwoord =
        gevonden ? QByteArrayLiteral("HTTP/1.1 200 OK\r\n") : QByteArrayLiteral("HTTP/1.1 404 Not Found\r\n");
    antwoord += "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(pagina.size()) + "\r\n\r\n" + pagina;
    // The listener goes when the sign-in goes on; the reply still has to reach the browser.
    verbinding->setParent(nullptr);
    // Connected before disconnectFromHost(), because with nothing left to send the signal can come
    // at once. Without a parent the socket has only this to delete it.
    QObject::connect(verbinding, &QTcpSocket::disconnected, verbinding, &QObject::deleteLater);
    verbinding->write(antwoord);
    verbinding->disconnectFromHost();
}

} // namespace

Browsersessie::Browsersessie(Opener opener, std::chrono::milliseconds wachttijd)
    : m_opener(std::move(opener)), m_wachttijd(wachttijd) {
    if (!m_opener)
        m_opener = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
}

QCoro::Task<QUrl> Browsersessie::open(QUrl adres, QString terug) {
    const QUrl terugadres(terug);
    if (terugadres.scheme() != u"http"_s || terugadres.host() != u"127.0.0.1"_s || terugadres.port() <= 0)
        throw Aanmeldfout(Aanmeldfout::Soort::geenVenster);
    // Only this computer can reach the listener; it lives for this one sign-in.
    auto luisteraar = std::make_unique<QTcpServer>();
    // Listening comes first: the browser cannot come back before the port is open, and a port
    // already taken ends the sign-in before a page opens.
    if (!luisteraar->listen(QHostAddress::LocalHost, quint16(terugadres.port())) || !m_opener(adres))
        throw Aanmeldfout(Aanmeldfout::Soort::geenVenster);

    const QDeadlineTimer einde(m_wachttijd);
    while (!einde.hasExpired()) {
        auto wachter = qCoro(luisteraar.get());
        // The floor of 1 ms covers a deadline that passes between the loop's check and this call.
        QCoro::Task<QTcpSocket*> nieuw =
            wachter.waitForNewConnection(std::chrono::milliseconds(qMax<qint64>(1, einde.remainingTime())));
        QTcpSocket* verbinding = co_await std::move(nieuw);
        if (!verbinding)
            break;
        auto lezer = qCoro(verbinding);
        // A connection that stays silent for three seconds yields an empty line, which splits into
        // one part, gets the 404 and lets the loop go on.
        QCoro::Task<QByteArray> lezen = lezer.readLine(8192, std::chrono::seconds(3));
        const QByteArray regel = co_await std::move(lezen);
        // "GET /?code=…&state=… HTTP/1.1": the answer; anything else (a favicon, a probe) is turned away.
        const QList<QByteArray> delen = regel.trimmed().split(' ');
        const bool antwoord = delen.size() == 3 && delen[0] == "GET" && delen[1].startsWith("/?");
        beantwoord(verbinding, antwoord);
        if (antwoord) {
            QUrl uit = terugadres;
            uit.setQuery(QString::fromLatin1(delen[1].mid(2)), QUrl::TolerantMode);
            co_return uit;
        }
    }
    throw Aanmeldingafgebroken();
}
