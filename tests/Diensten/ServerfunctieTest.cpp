/*
 * Calls the server functions over a real local socket and checks both ends: the request that
 * arrived and the result or exception that came back. init() makes a folder, a signed-in
 * Aanmeldclient and a listening Proefserver; adres() bundles the last two into the Serverfunctie
 * that the calls take. Proefserver stores a request once it is complete and then picks the reply
 * by path, so the tests choose an outcome by the function name they call. The throwing variant is
 * read through foutVan(), the other one through its optional message.
 */
#include "Diensten/Serverfunctie.h"
#include "Diensten/Functiefout.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Wolkfout.h"

#include "Wachten.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A small HTTP server on 127.0.0.1: each path gives a fixed reply; "/stil" never answers.
class Proefserver : public QObject {
public:
    struct Verzoek {
        QByteArray methode;
        QByteArray pad;
        QList<QByteArray> kopregels;
        QByteArray inhoud;
    };
    // Holds complete requests only, in order of arrival, including those that get no reply. The
    // tests use its size to prove that a refused call sent nothing.
    QList<Verzoek> verzoeken;

    // listen() without a port lets the system pick a free one, so adres() has to read it back from
    // the server.
    Proefserver() {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, hence the loop. The
            // socket itself is the context of the inner connection, so that handler ends with the
            // socket.
            while (QTcpSocket* s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { lees(s); });
        });
    }
    QString adres() const { return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()); }

private:
    // Runs at each readyRead. TCP may cut a request anywhere, so the bytes gather per socket and
    // parsing starts again from the front until the whole request is there.
    void lees(QTcpSocket* s) {
        QByteArray& buffer = m_buffers[s];
        buffer += s->readAll();
        const qsizetype einde = buffer.indexOf("\r\n\r\n");
        if (einde < 0)
            return;
        const QList<QByteArray> regels = buffer.left(einde).split('\n');
        qsizetype lengte = 0;
        Verzoek verzoek;
        const QList<QByteArray> eerste = regels.first().trimmed().split(' ');
        verzoek.methode = eerste.value(0);
        verzoek.pad = eerste.value(1);
        for (qsizetype i = 1; i < regels.size(); ++i) {
            const QByteArray regel = regels[i].trimmed();
            verzoek.kopregels.append(regel);
            // "content-length:" is 15 characters, so mid(15) leaves the number. Without this
            // header the length stays 0 and the request ends at the blank line.
            if (regel.toLower().startsWith("content-length:"))
                lengte = regel.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With 100 bytes of headers and the 16 bytes of
        // {"dwingen":true}, nothing is stored before 120 bytes are in.
        if (buffer.size() < einde + 4 + lengte)
            return;
        verzoek.inhoud = buffer.mid(einde + 4, lengte);
        // Stored before the reply is written, so a test that has its answer also finds the request
        // here.
        verzoeken.append(verzoek);
        const auto [status, inhoud] = antwoordOp(verzoek.pad);
        // Status 0 leaves the socket open without a reply, so the caller's own time limit has to
        // end the call.
        if (status == 0)
            return;
        s->write("HTTP/1.1 " + QByteArray::number(status) +
                 " X\r\nContent-Type: application/json\r\n"
                 "Connection: close\r\nContent-Length: " +
                 QByteArray::number(inhoud.size()) + "\r\n\r\n" + inhoud);
        // Closes only after the pending bytes are written, in line with the "Connection: close"
        // header.
        s->disconnectFromHost();
    }
    static std::pair<int, QByteArray> antwoordOp(const QByteArray& pad) {
        if (pad == "/ok")
            return {200, R"({"klaar":true})"};
        if (pad == "/lijst")
            return {200, "[1,2]"};
        if (pad == "/kapot")
            return {500, R"({"fout":"De agenda kon niet gelezen worden."})"};
        if (pad == "/getal")
            return {500, R"({"fout":3})"};
        if (pad == "/gemaakt")
            return {201, ""};
        // Not just "/stil": a path without a rule above ends here too.
        return {0, {}};
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

class ServerfunctieTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Proefserver> m_server;

    // The result points to the Aanmeldclient without owning it, so it may be used only between
    // init() and cleanup().
    Serverfunctie adres() const {
        Serverfunctie a;
        a.basisadres = m_server->adres();
        a.aanmelding = m_aanmelding.get();
        // Short, so that the row without an answer fails after half a second.
        a.tijdslimietMs = 500;
        return a;
    }
    // Folds the outcome of the throwing variant into one string, so a data row can name it.
    // Exceptions of another type pass through and fail the test.
    QString foutVan(const QString& naam, bool alsLeerkracht = true) {
        try {
            wacht(roepServerfunctieAan(naam, {}, alsLeerkracht, adres()));
        } catch (const Functiefout& f) {
            return f.melding();
        } catch (const Wolkfout& f) {
            return u"Wolkfout "_s + f.domein();
        }
        return u"gelukt"_s;
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        // Making the account also signs it in; the tests that send a token rely on that.
        wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_server = std::make_unique<Proefserver>();
    }
    // The client was built on the folder's path, so the folder goes last.
    void cleanup() {
        m_server.reset();
        m_aanmelding.reset();
        m_map.reset();
    }

    // One POST with the JSON body, the bearer token before the content type, and the reply object.
    void geslaagdVerzoek() {
        const QJsonObject antwoord =
            wacht(roepServerfunctieAan(u"ok"_s, QJsonObject{{u"dwingen"_s, true}}, true, adres()));
        QCOMPARE(antwoord, (QJsonObject{{u"klaar"_s, true}}));
        QCOMPARE(m_server->verzoeken.size(), 1);
        const auto& verzoek = m_server->verzoeken.first();
        QCOMPARE(verzoek.methode, "POST"_ba);
        QCOMPARE(verzoek.pad, "/ok"_ba);
        QCOMPARE(QJsonDocument::fromJson(verzoek.inhoud).object(), (QJsonObject{{u"dwingen"_s, true}}));
        // Asked again after the call: the client must still give the token it sent, or the exact
        // comparison below fails.
        const QString token = wacht(m_aanmelding->idToken());
        // -1 means not found. Once auth is known to be 0 or more, soort > auth also fails when the
        // content type is missing.
        qsizetype auth = -1, soort = -1;
        for (qsizetype i = 0; i < verzoek.kopregels.size(); ++i) {
            if (verzoek.kopregels[i] == "Authorization: Bearer " + token.toUtf8())
                auth = i;
            if (verzoek.kopregels[i].toLower() == "content-type: application/json")
                soort = i;
        }
        QVERIFY(auth >= 0);
        QVERIFY(soort > auth);

        // Without the sign-in flag no token is sent.
        QCOMPARE(wacht(roepServerfunctieAan(u"lijst"_s, {}, false, adres())), QJsonObject());
        // "/lijst" answers with a JSON array, which the call above turned into an empty object
        // instead of an error.
        for (const QByteArray& regel : m_server->verzoeken.last().kopregels)
            QVERIFY(!regel.startsWith("Authorization"));
    }

    // "gegooid" is what foutVan() makes of the exception, "gemeld" the sentence from the variant
    // that returns a message.
    void fouten_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("gegooid");
        QTest::addColumn<QString>("gemeld");
        QTest::newRow("500 met fout") << u"kapot"_s << u"De agenda kon niet gelezen worden."_s
                                      << u"De agenda kon niet gelezen worden."_s;
        // "fout" holds the number 3 here, so the sentence falls back to the status code.
        QTest::newRow("fout geen tekst") << u"getal"_s << u"De server gaf 500."_s << u"De server gaf 500."_s;
        // A status in the 2xx range is not enough: 201 is reported as a failure.
        QTest::newRow("201 is geen succes")
            << u"gemaakt"_s << u"De server gaf 201."_s << u"De server gaf 201."_s;
        // The two variants differ only here: the exception keeps its error domain, while the
        // message is a sentence for the user.
        QTest::newRow("geen antwoord binnen de tijd")
            << u"stil"_s << u"Wolkfout NSURLErrorDomain"_s << u"De server antwoordde niet op tijd."_s;
    }
    void fouten() {
        QFETCH(QString, naam);
        QTEST(foutVan(naam), "gegooid");
        // No value means success, so an unexpected success shows up as "gelukt" in the comparison.
        QTEST(wacht(roepServerfunctieAanMetMelding(naam, {}, adres())).value_or(u"gelukt"_s), "gemeld");
    }

    // Nobody signed in, no address or no cloud: a Dutch sentence, and no request leaves.
    void voorafGeweigerd() {
        m_aanmelding->meldAf();
        QCOMPARE(foutVan(u"ok"_s), u"Je bent niet aangemeld."_s);
        QCOMPARE(wacht(roepServerfunctieAanMetMelding(u"ok"_s, {}, adres())), u"Je bent niet aangemeld."_s);
        // Without the sign-in flag the same call goes through while signed out. This is the one
        // request counted below.
        QCOMPARE(foutVan(u"ok"_s, false), u"gelukt"_s);
        QCOMPARE(m_server->verzoeken.size(), 1);

        // Still signed out, yet the answer is about the address: that check comes before the one
        // on the sign-in. The same holds for zonderWolk below.
        Serverfunctie zonderAdres = adres();
        zonderAdres.basisadres.reset();
        QCOMPARE(wacht(roepServerfunctieAanMetMelding(u"werkAgendasBij"_s, {}, zonderAdres)),
                 u"De app weet niet waar ze de agenda's moet laten bijwerken."_s);
        Serverfunctie zonderWolk = adres();
        zonderWolk.zonderWolk = true;
        QVERIFY(wacht(roepServerfunctieAanMetMelding(u"ok"_s, {}, zonderWolk))->contains(u"cloudaccount"_s));
        QCOMPARE(m_server->verzoeken.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ServerfunctieTest)
#include "ServerfunctieTest.moc"
