/*
 * Checks how Browsersessie picks up a browser's answer on a loopback port, with a function object
 * in the browser's place. Nepbrowser is called to open the page, then sends its requests one by
 * one to that port and keeps the replies. Both sides run on the same event loop, so neither may
 * block.
 */
#include "Tarsendo/Toegang/Browsersessie.h"
#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmeldingafgebroken.h"

#include "Wachten.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A browser that asks the loopback address for each of `verzoeken` in turn; what it got back is kept.
struct Nepbrowser {
    QList<QByteArray> verzoeken;
    QList<QByteArray> antwoorden;
    bool operator()(const QUrl&) {
        // The zero timer lets this call return before the first request goes out.
        QTimer::singleShot(0, [this] { stuur(0); });
        return true;
    }
    void stuur(qsizetype i) {
        if (i >= verzoeken.size())
            return;
        auto* sok = new QTcpSocket;
        QObject::connect(sok, &QTcpSocket::connected, sok, [sok, this, i] { sok->write(verzoeken[i]); });
        // The reply is complete once the server closes the connection, and only then does the next
        // request start.
        QObject::connect(sok, &QTcpSocket::disconnected, sok, [sok, this, i] {
            antwoorden << sok->readAll();
            sok->deleteLater();
            stuur(i + 1);
        });
        sok->connectToHost(u"127.0.0.1"_s, poort);
    }
    quint16 poort = 0;
};

quint16 vrijePoort() {
    QTcpServer proef;
    // Without a port number the system picks a free one; proef closes on return, so the session
    // can listen there.
    proef.listen(QHostAddress::LocalHost);
    return proef.serverPort();
}

} // namespace

// The browser's answer at the loopback address: taken from the first request that carries it.
class BrowsersessieTest : public QObject {
    Q_OBJECT

private slots:
    void antwoordOpLoopback() {
        Nepbrowser browser;
        browser.poort = vrijePoort();
        browser.verzoeken = {"GET /favicon.ico HTTP/1.1\r\n\r\n",
                             "GET /?state=S&code=4%2F0A HTTP/1.1\r\n\r\n"};
        // By reference, because the replies must end up in this object and not in a copy.
        Browsersessie sessie(std::ref(browser));
        const QString terug = u"http://127.0.0.1:%1"_s.arg(browser.poort);
        const QUrl antwoord = wacht(sessie.open(QUrl(u"https://voorbeeld.be/auth"_s), terug));
        QCOMPARE(antwoord.query(QUrl::FullyEncoded), u"state=S&code=4%2F0A"_s);
        QTRY_COMPARE(browser.antwoorden.size(), 2);
        QVERIFY(browser.antwoorden[0].startsWith("HTTP/1.1 404"));
        QVERIFY(browser.antwoorden[1].startsWith("HTTP/1.1 200"));
    }

    void kanNietBeginnen_data() {
        QTest::addColumn<QString>("terug");
        // The opener returns true in each row, so the exception comes from the return address
        // alone.
        QTest::newRow("eigen schema") << u"tarsendo:"_s;
        QTest::newRow("ander toestel") << u"http://192.0.2.1:8080"_s;
        QTest::newRow("geen poort") << u"http://127.0.0.1"_s;
    }
    void kanNietBeginnen() {
        QFETCH(QString, terug);
        Browsersessie sessie([](const QUrl&) { return true; });
        QVERIFY_THROWS_EXCEPTION(Aanmeldfout, wacht(sessie.open(QUrl(u"https://voorbeeld.be"_s), terug)));
    }

    void zonderAntwoordAfgebroken() {
        // Nobody sends a request, so the 200 ms limit ends the wait.
        Browsersessie sessie([](const QUrl&) { return true; }, std::chrono::milliseconds(200));
        const QString terug = u"http://127.0.0.1:%1"_s.arg(vrijePoort());
        QVERIFY_THROWS_EXCEPTION(Aanmeldingafgebroken,
                                 wacht(sessie.open(QUrl(u"https://voorbeeld.be"_s), terug)));
    }
};

QTEST_GUILESS_MAIN(BrowsersessieTest)
#include "BrowsersessieTest.moc"
