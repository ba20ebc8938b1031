/*
 * Runs Wolkdelingsdienst against a small HTTP server in the same process and checks both what it
 * sends and how it reads the replies. A test sets a status and body for each path, waits for the
 * calls, and then compares the recorded requests or the resulting text. Server and client share
 * one thread, so a reply can come only while the wait lets the event loop turn. The two readers of
 * reply bodies are also tested by themselves, with tables and without the network.
 */
#include "Diensten/Wolkdelingsdienst.h"
#include "Kern/Administratie/Delingsfout.h"
#include "Wolk/Aanmeldclient.h"

#include "Wachten.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An HTTP server on 127.0.0.1 that answers each function with the status and body the test set.
class Deelserver : public QObject {
public:
    // A request as it came in whole; inhoud is an empty object when the body is not a JSON object.
    struct Verzoek {
        QByteArray methode;
        QByteArray pad;
        QByteArray machtiging;
        QJsonObject inhoud;
    };
    QList<Verzoek> verzoeken;
    // Keyed by the path with its leading slash, as in "/mailCode". A path that was not set is
    // answered with 404 and an empty body.
    QHash<QByteArray, std::pair<int, QByteArray>> antwoorden;

    Deelserver() {
        // No port is given, so the system picks a free one, which adres() reads back; test
        // programs running side by side do not collide.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes all connections that are waiting, as more than one may have come in by now.
            // The socket is the context of its own connection, which thus ends with it.
            while (QTcpSocket* s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { lees(s); });
        });
    }
    QString adres() const { return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()); }

private:
    // Runs for each piece that arrives. TCP may cut a request anywhere, so the bytes gather per
    // socket and nothing is recorded or answered before header and body are both whole.
    void lees(QTcpSocket* s) {
        QByteArray& buffer = m_buffers[s];
        buffer += s->readAll();
        const qsizetype einde = buffer.indexOf("\r\n\r\n");
        if (einde < 0)
            return;
        // The header is split on the line feed alone; the carriage return left at the end of each
        // line goes with trimmed().
        const QList<QByteArray> regels = buffer.left(einde).split('\n');
        qsizetype lengte = 0;
        Verzoek verzoek;
        // From "POST /mailCode HTTP/1.1" this takes "POST" and "/mailCode"; value() gives an empty
        // array where a part is absent.
        const QList<QByteArray> eerste = regels.first().trimmed().split(' ');
        verzoek.methode = eerste.value(0);
        verzoek.pad = eerste.value(1);
        for (qsizetype i = 1; i < regels.size(); ++i) {
            const QByteArray regel = regels[i].trimmed();
            // Header names may come in any case, so a lowered copy is compared, while the value is
            // cut from the line itself and a token keeps its capitals. 15 and 14 are the lengths
            // of the names with their colon.
            if (regel.toLower().startsWith("content-length:"))
                lengte = regel.mid(15).trimmed().toLongLong();
            if (regel.toLower().startsWith("authorization:"))
                verzoek.machtiging = regel.mid(14).trimmed();
        }
        // The 4 is the blank line's "\r\n\r\n". With the header ending at 120 and a body of 19
        // bytes, it waits for 143 bytes.
        if (buffer.size() < einde + 4 + lengte)
            return;
        verzoek.inhoud = QJsonDocument::fromJson(buffer.mid(einde + 4, lengte)).object();
        verzoeken.append(verzoek);
        const auto [status, inhoud] = antwoorden.value(verzoek.pad, {404, QByteArray()});
        s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(inhoud.size()) + "\r\n\r\n" + inhoud);
        // Closes only after the written reply has gone out. Each request thus has its own
        // connection, and a buffer never has to hold two.
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    // The server owns its sockets and none is deleted before it, so no socket's address comes back
    // with old bytes under it.
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

// The cloud's sharing functions: the request bodies, the one reading of every reply, and the calls
// that never leave because nobody is signed in or no address is known.
class WolkdelingsdienstTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Deelserver> m_server;
    // Without a value it stands for an address that is not known.
    std::optional<QString> m_basisadres;

    // The service gets a function instead of fixed values. voorafGeweigerd counts on that: it
    // empties m_basisadres after the service was made and expects the same service to notice.
    Wolkdelingsdienst dienst() {
        return Wolkdelingsdienst([this] {
            Serverfunctie a;
            a.basisadres = m_basisadres;
            a.aanmelding = m_aanmelding.get();
            return a;
        });
    }
    // For the calls that report a refusal by throwing: gives the text of the Delingsfout. A call
    // that succeeds gives "gelukt", so an unexpected success shows up as a readable mismatch.
    // Other exceptions pass through.
    template <typename T>
    QString foutVan(QCoro::Task<T> taak) {
        try {
            wacht(std::move(taak));
        } catch (const Delingsfout& f) {
            return f.melding();
        }
        return u"gelukt"_s;
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_server = std::make_unique<Deelserver>();
        m_basisadres = m_server->adres();
    }
    void cleanup() {
        m_server.reset();
        m_aanmelding.reset();
        m_map.reset();
    }

    // In these rows 200 is success even with a fout in the body, and 201 is an error. Otherwise a
    // fout that is a text and not empty is passed on; an empty one, a number, an array or HTML
    // falls back on the status.
    void antwoordfout_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("fout"); // empty: success
        QTest::newRow("200 met fout") << 200 << QByteArray(R"({"fout":"x"})") << QString();
        QTest::newRow("200 leeg") << 200 << QByteArray() << QString();
        QTest::newRow("201") << 201 << QByteArray() << u"De server gaf 201."_s;
        QTest::newRow("403 met tekst")
            << 403 << QByteArray(R"({"fout":"Die code is al gebruikt."})") << u"Die code is al gebruikt."_s;
        QTest::newRow("403 fout geen tekst") << 403 << QByteArray(R"({"fout":3})") << u"De server gaf 403."_s;
        QTest::newRow("500 lege fout") << 500 << QByteArray(R"({"fout":""})") << u"De server gaf 500."_s;
        QTest::newRow("500 geen JSON") << 500 << QByteArray("<html>") << u"De server gaf 500."_s;
        QTest::newRow("400 rij") << 400 << QByteArray(R"(["fout"])") << u"De server gaf 400."_s;
    }
    void antwoordfout() {
        QFETCH(int, status);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, fout);
        // The leading :: reaches the free function, which this method of the same name hides.
        QCOMPARE(::antwoordfout(status, inhoud).value_or(QString()), fout);
    }

    // A name that is present but empty is kept as it is; only an absent name, one that is not a
    // text, or an unreadable body becomes "een collega".
    void eigenaarUit_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("naam");
        QTest::newRow("naam") << QByteArray(R"({"eigenaarNaam":"An Peeters","x":1})") << u"An Peeters"_s;
        QTest::newRow("lege naam") << QByteArray(R"({"eigenaarNaam":""})") << QString();
        QTest::newRow("leeg object") << QByteArray("{}") << u"een collega"_s;
        QTest::newRow("geen tekst") << QByteArray(R"({"eigenaarNaam":7})") << u"een collega"_s;
        QTest::newRow("geen JSON") << QByteArray("ok") << u"een collega"_s;
    }
    void eigenaarUit() {
        QFETCH(QByteArray, inhoud);
        QTEST(Wolkdelingsdienst::eigenaarUit(inhoud), "naam");
    }

    // Each function one POST as the teacher, with its own body; the code normalised again.
    void verzoeken() {
        m_server->antwoorden["/neemCodeOp"] = {200, R"({"eigenaarNaam":"Bart"})"};
        m_server->antwoorden["/mailCode"] = {200, R"({"fout":"genegeerd"})"};
        // The score is handed over byte for byte: the JSON-like piece in it must not be read as an
        // error.
        m_server->antwoorden["/geleendePartituur"] = {200, "%PDF-1.4 {\"fout\":1}"};
        Wolkdelingsdienst d = dienst();
        QCOMPARE(wacht(d.neemCodeOp(u" abcd-2345 "_s)), u"Bart"_s);
        QCOMPARE(wacht(d.mailCode(u"D1"_s, u"Bart@School.be"_s)), std::nullopt);
        QCOMPARE(wacht(d.haalGeleendePartituur(u"U1"_s, u"leerkrachten/U1/werken/W1/a.pdf"_s)),
                 QByteArray("%PDF-1.4 {\"fout\":1}"));

        QCOMPARE(m_server->verzoeken.size(), 3);
        // " abcd-2345 " goes out as "ABCD2345", without spaces and hyphen and in capitals, while
        // the mail address keeps its case.
        const QList<QJsonObject> lichamen{
            {{u"code"_s, u"ABCD2345"_s}},
            {{u"delingId"_s, u"D1"_s}, {u"naar"_s, u"Bart@School.be"_s}},
            {{u"eigenaarId"_s, u"U1"_s}, {u"opslagPad"_s, u"leerkrachten/U1/werken/W1/a.pdf"_s}}};
        const QList<QByteArray> paden{"/neemCodeOp", "/mailCode", "/geleendePartituur"};
        for (qsizetype i = 0; i < 3; ++i) {
            const Deelserver::Verzoek& v = m_server->verzoeken.at(i);
            QCOMPARE(v.methode, QByteArray("POST"));
            QCOMPARE(v.pad, paden.at(i));
            // "Bearer " is 7 characters, so a longer value means that a token follows.
            QVERIFY(v.machtiging.startsWith("Bearer ") && v.machtiging.size() > 7);
            QCOMPARE(v.inhoud, lichamen.at(i));
        }
    }

    // A refusal reaches the caller as the server's text, once: nothing is tried again.
    void weigeringen() {
        m_server->antwoorden["/neemCodeOp"] = {404, R"({"fout":"Die code kennen we niet."})"};
        m_server->antwoorden["/mailCode"] = {500, R"({"fout":""})"};
        m_server->antwoorden["/geleendePartituur"] = {403, "nee"};
        Wolkdelingsdienst d = dienst();
        QCOMPARE(foutVan(d.neemCodeOp(u"ABCD2345"_s)), u"Die code kennen we niet."_s);
        // mailCode gives its refusal back as a value, where the other two throw; hence wacht here
        // and foutVan around them.
        QCOMPARE(wacht(d.mailCode(u"D1"_s, u"b@s.be"_s)), u"De server gaf 500."_s);
        QCOMPARE(foutVan(d.haalGeleendePartituur(u"U1"_s, u"p"_s)), u"De server gaf 403."_s);
        QCOMPARE(m_server->verzoeken.size(), 3);
    }

    void voorafGeweigerd() {
        Wolkdelingsdienst d = dienst();
        // The address is still known here, so it is the absent account that stops the calls.
        m_aanmelding->meldAf();
        const QString afgemeld = u"Je bent niet aangemeld."_s;
        QCOMPARE(foutVan(d.neemCodeOp(u"ABCD2345"_s)), afgemeld);
        QCOMPARE(wacht(d.mailCode(u"D1"_s, u"b@s.be"_s)), afgemeld);
        QCOMPARE(foutVan(d.haalGeleendePartituur(u"U1"_s, u"p"_s)), afgemeld);

        // Still signed out, and yet the other text is expected: the address is looked at before
        // the account.
        m_basisadres.reset();
        const QString zonderAdres = u"De app weet niet waar ze dit moet laten doen."_s;
        QCOMPARE(foutVan(d.neemCodeOp(u"ABCD2345"_s)), zonderAdres);
        QCOMPARE(wacht(d.mailCode(u"D1"_s, u"b@s.be"_s)), zonderAdres);
        QCOMPARE(foutVan(d.haalGeleendePartituur(u"U1"_s, u"p"_s)), zonderAdres);
        QVERIFY(m_server->verzoeken.isEmpty());
    }
};

QTEST_GUILESS_MAIN(WolkdelingsdienstTest)
#include "WolkdelingsdienstTest.moc"
