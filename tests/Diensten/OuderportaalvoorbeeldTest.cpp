// The preview address of a pupil's parent portal against a loopback server: the request's body and
// sign-in, the shapes of a reply, a teacher signed out, and the embedded default.
#include "Diensten/Ouderportaalvoorbeeld.h"
#include "Diensten/Functiefout.h"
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

// Answers every POST with the status and body the test set; keeps each request's head and body.
class Voorbeeldserver : public QObject {
public:
    // The tests set status and antwoord before a call. lees() reads them when a request is
    // complete, so a change made between two calls applies to the next reply.
    int status = 200;
    QByteArray antwoord;
    QList<QList<QByteArray>> koppen;
    QList<QByteArray> inhouden;

    Voorbeeldserver() {
        // No port is given, so the system picks a free one and adres() reads it back. A failed
        // QVERIFY returns from the constructor, and then no connection is ever answered.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the loop
            // takes them until nextPendingConnection() gives null.
            while (QTcpSocket* s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { lees(s); });
        });
    }
    QString adres() const { return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()); }

private:
    // Runs on every readyRead, which may bring only part of a request. Nothing is recorded or
    // answered until the head and the whole body are in the socket's buffer.
    void lees(QTcpSocket* s) {
        QByteArray& buffer = m_buffers[s];
        buffer += s->readAll();
        const qsizetype einde = buffer.indexOf("\r\n\r\n");
        if (einde < 0)
            return;
        // Splitting on the newline leaves a carriage return at the end of each line, hence the
        // trimmed() here and in verzoek().
        const QList<QByteArray> regels = buffer.left(einde).split('\n');
        // Stays 0 when the request names no length, and then the head alone completes it.
        qsizetype lengte = 0;
        for (const QByteArray& regel : regels)
            if (regel.trimmed().toLower().startsWith("content-length:"))
                lengte = regel.trimmed().mid(15).trimmed().toLongLong();
        // The 4 is the blank line between head and body: with the head ending at 200 and a length
        // of 43, the buffer must hold 247 bytes.
        if (buffer.size() < einde + 4 + lengte)
            return;
        koppen.append(regels);
        inhouden.append(buffer.mid(einde + 4, lengte));
        s->write("HTTP/1.1 " + QByteArray::number(status) +
                 " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(antwoord.size()) + "\r\n\r\n" + antwoord);
        // Qt sends what is still waiting to be written before it closes the socket, so the reply
        // is not cut off.
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

class OuderportaalvoorbeeldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Voorbeeldserver> m_server;

    // The result borrows m_aanmelding as a bare pointer, so it may not outlive the test that asked
    // for it.
    Serverfunctie functie() const {
        Serverfunctie f;
        f.basisadres = m_server->adres();
        f.aanmelding = m_aanmelding.get();
        f.tijdslimietMs = 2000;
        return f;
    }
    // The address, or the sentence of what was thrown.
    QString uitkomst(const Serverfunctie& f) {
        // Address and failure both become one text, so a data row needs a single expected column.
        // Any exception that is not a LeesbareFout passes through and fails the test.
        try {
            return wacht(Ouderportaalvoorbeeld::adres(u"L1"_s, f, u"https://palvaro.test"_s)).toString();
        } catch (const LeesbareFout& fout) {
            return u"fout: "_s + fout.melding();
        }
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_server = std::make_unique<Voorbeeldserver>();
    }
    // The reverse order of init(): the sign-in client was given the folder's path, so the folder
    // goes last.
    void cleanup() {
        m_server.reset();
        m_aanmelding.reset();
        m_map.reset();
    }

    // Exactly the two members, as the signed-in teacher, to the function "ouderportaal".
    void verzoek() {
        m_server->antwoord = R"({"voorbeeld":"t0k3n"})";
        QCOMPARE(uitkomst(functie()), u"https://palvaro.test/ouders#voorbeeld=t0k3n"_s);
        QCOMPARE(m_server->inhouden.size(), 1);
        // Compared as parsed objects: the order of the members does not matter, but an extra one
        // fails the test.
        QCOMPARE(QJsonDocument::fromJson(m_server->inhouden.first()).object(),
                 (QJsonObject{{u"actie"_s, u"voorbeeldtoegang"_s}, {u"leerlingId"_s, u"L1"_s}}));
        const QList<QByteArray>& kop = m_server->koppen.first();
        // The space after the name closes the path, so a longer path with the same beginning does
        // not match.
        QVERIFY(kop.first().startsWith("POST /ouderportaal "));
        const QString token = wacht(m_aanmelding->idToken());
        QVERIFY(std::any_of(kop.begin(), kop.end(), [&](const QByteArray& regel) {
            return regel.trimmed() == "Authorization: Bearer " + token.toUtf8();
        }));
    }

    void antwoorden_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("antwoord");
        QTest::addColumn<QString>("uitkomst");
        QTest::newRow("tekst") << 200 << R"({"voorbeeld":"abc","meer":1})"_ba
                               << u"https://palvaro.test/ouders#voorbeeld=abc"_s;
        // An empty text is still a text and gives an address with nothing after the equals sign.
        // Only a missing member or one of another type leads to the failure sentence.
        QTest::newRow("lege tekst") << 200 << R"({"voorbeeld":""})"_ba
                                    << u"https://palvaro.test/ouders#voorbeeld="_s;
        QTest::newRow("getal") << 200 << R"({"voorbeeld":42})"_ba
                               << u"fout: "_s + Ouderportaalvoorbeeld::mislukt;
        QTest::newRow("ontbreekt") << 200 << R"({"ander":"x"})"_ba
                                   << u"fout: "_s + Ouderportaalvoorbeeld::mislukt;
        QTest::newRow("geen object") << 200 << "[1]"_ba << u"fout: "_s + Ouderportaalvoorbeeld::mislukt;
        QTest::newRow("status met fout") << 403 << R"({"fout":"Deze leerling is niet van jou."})"_ba
                                         << u"fout: Deze leerling is niet van jou."_s;
    }

    void antwoorden() {
        QFETCH(int, status);
        QFETCH(QByteArray, antwoord);
        m_server->status = status;
        m_server->antwoord = antwoord;
        QTEST(uitkomst(functie()), "uitkomst");
    }

    // Signed out or on this computer only: a sentence, and nothing leaves.
    void voorafGeweigerd() {
        // A usable reply stands ready, so a request that did go out would give an address instead
        // of the expected sentence.
        m_server->antwoord = R"({"voorbeeld":"abc"})";
        m_aanmelding->meldAf();
        QCOMPARE(uitkomst(functie()), u"fout: Je bent niet aangemeld."_s);
        Serverfunctie ingebouwd = functie();
        // The teacher is still signed out here, yet the sentence expected is the one about the
        // cloud account: zonderWolk decides before the sign-in does.
        ingebouwd.zonderWolk = true;
        QVERIFY(uitkomst(ingebouwd).contains(u"cloudaccount"_s));
        QVERIFY(m_server->inhouden.isEmpty());
    }
};

QTEST_GUILESS_MAIN(OuderportaalvoorbeeldTest)
#include "OuderportaalvoorbeeldTest.moc"
