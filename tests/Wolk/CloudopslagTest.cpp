/*
 * Runs Opslagclient end to end against a fake HTTP server in the same thread, which can therefore
 * answer only while that thread's event loop runs. Before each test, init() makes an empty
 * Nepopslag on a free port and a client pointed at it through opslagEmulator; the account made in
 * initTestCase() is shared. A request passes from lees(), which gathers it, to antwoord(), which
 * picks the reply, and stuur(), which sends it and closes the connection. Tests check both what
 * the client returns and what the server recorded.
 */
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Opslagclient.h"
#include "Wolk/Wolkconfiguratie.h"

#include "Foutcode.h"
#include "Wachten.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Answers as the storage service's REST interface does, for the bucket "emmer", over plain HTTP on
// 127.0.0.1; each connection carries one request.
class Nepopslag : public QObject {
public:
    struct Object {
        QByteArray inhoud;
        QString type;
    };
    // Keyed by the decoded object path, so a percent sign that belongs to the name is stored as
    // itself.
    QHash<QString, Object> objecten;
    // The next this many requests answer 503; below zero: all of them.
    int storingen = 0;
    // Method and target of each complete request, refused ones included, so its size is the number
    // of attempts the client made.
    QStringList verzoeken;

    Nepopslag() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, hence the loop.
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { lees(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString adres() const { return u"127.0.0.1:%1"_s.arg(m_server.serverPort()); }

private:
    // A request may arrive in pieces: each call appends to the socket's buffer and returns until
    // the headers and the announced body are complete.
    void lees(QTcpSocket* s) {
        QByteArray& buffer = m_buffers[s];
        buffer += s->readAll();
        const qsizetype kop = buffer.indexOf("\r\n\r\n");
        if (kop < 0) {
            return;
        }
        // Splitting on the line feed leaves a carriage return at each line's end; the trimmed()
        // calls below remove it.
        const QList<QByteArray> regels = buffer.left(kop).split('\n');
        // Stays zero without a Content-Length header, so such a request is complete at its blank
        // line.
        qint64 lengte = 0;
        QByteArray autorisatie;
        QByteArray type;
        for (const QByteArray& r : regels.mid(1)) {
            const qsizetype dubbelpunt = r.indexOf(':');
            const QByteArray naam = r.left(dubbelpunt).trimmed().toLower();
            const QByteArray waarde = r.mid(dubbelpunt + 1).trimmed();
            if (naam == "content-length") {
                lengte = waarde.toLongLong();
            } else if (naam == "authorization") {
                autorisatie = waarde;
            } else if (naam == "content-type") {
                type = waarde;
            }
        }
        // The 4 is the blank-line separator: with kop at 200 and a body of 2000 bytes, the request
        // is whole at 2204.
        if (buffer.size() < kop + 4 + lengte) {
            return;
        }
        const QByteArray inhoud = buffer.mid(kop + 4, lengte);
        const QList<QByteArray> eerste = regels.first().trimmed().split(' ');
        // Invalidates the reference `buffer`; the body and header lines were copied out before
        // this.
        m_buffers.remove(s);
        antwoord(s, eerste.value(0), eerste.value(1), autorisatie, type, inhoud);
    }

    void stuur(QTcpSocket* s, int status, const QByteArray& inhoud,
               const QByteArray& type = "application/json") {
        s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
                 "\r\nContent-Length: " + QByteArray::number(inhoud.size()) +
                 "\r\nConnection: close\r\n\r\n" + inhoud);
        // Closes only after the pending bytes are written, so the reply is not cut off.
        s->disconnectFromHost();
    }

    // The order matters: a request is recorded before anything can refuse it, and an outage comes
    // before the token check, so retries are counted whatever the reply.
    void antwoord(QTcpSocket* s, const QByteArray& methode, const QByteArray& doel,
                  const QByteArray& autorisatie, const QByteArray& type, const QByteArray& inhoud) {
        verzoeken.append(QString::fromLatin1(methode + ' ' + doel));
        // From 2 the count runs to 1 and 0, and the third request gets through; from -1 it moves
        // away from zero, so the outage lasts.
        if (storingen != 0) {
            --storingen;
            return stuur(s, 503, R"({"error":{"code":503,"message":"bezet"}})");
        }
        // "Firebase " is nine characters long, so a header of that size or less carries no token.
        // The token's content is not examined.
        if (!autorisatie.startsWith("Firebase ") || autorisatie.size() <= 9) {
            return stuur(s, 401, R"({"error":{"code":401,"message":"geen token"}})");
        }
        const QUrl url(QString::fromLatin1(doel));
        const QString basis = u"/v0/b/emmer/o"_s;
        // Kept encoded so that an escaped slash inside an object's name still differs from a path
        // separator.
        const QString pad = url.path(QUrl::FullyEncoded);
        const QUrlQuery vraag(url);
        if (methode == "POST" && pad == basis) {
            const QString naam = vraag.queryItemValue(u"name"_s, QUrl::FullyDecoded);
            objecten.insert(naam, {inhoud, QString::fromLatin1(type)});
            return stuur(s, 200, QJsonDocument(QJsonObject{{u"name"_s, naam}}).toJson());
        }
        // "o/a%2Fb" passes, while "o/a/b" gets 400: a client that forgets to escape slashes fails
        // here.
        if (!pad.startsWith(basis + u'/') || pad.mid(basis.size() + 1).contains(u'/')) {
            return stuur(s, 400, "{}");
        }
        // The object's path is one escaped segment.
        const QString naam = QUrl::fromPercentEncoding(pad.mid(basis.size() + 1).toLatin1());
        const auto gevonden = objecten.constFind(naam);
        if (gevonden == objecten.constEnd()) {
            return stuur(s, 404, R"({"error":{"code":404,"message":"Not Found."}})");
        }
        if (methode == "DELETE") {
            // Invalidates `gevonden`, so this branch must return without using it again.
            objecten.remove(naam);
            return stuur(s, 204, {});
        }
        // With alt=media the reply is the stored bytes under their own type; without it, JSON that
        // describes the object.
        if (vraag.queryItemValue(u"alt"_s) == u"media"_s) {
            return stuur(s, 200, gevonden->inhoud, gevonden->type.toLatin1());
        }
        return stuur(
            s, 200,
            QJsonDocument(QJsonObject{{u"name"_s, naam}, {u"contentType"_s, gevonden->type}}).toJson());
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

// File storage against the storage service's REST interface, played by a small local server.
class CloudopslagTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    std::unique_ptr<Nepopslag> m_server;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    // Declared after m_aanmelding, whose raw pointer it is given, so that it is destroyed first.
    std::unique_ptr<Opslagclient> m_opslag;
    QString m_uid;

    Opslagverwijzing eigen(const QString& pad) {
        return m_opslag->verwijzing(u"leerkrachten/"_s + m_uid + u'/' + pad);
    }

private slots:
    void initTestCase() {
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map.path(), 1000);
        m_uid = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
    }

    void init() {
        m_server = std::make_unique<Nepopslag>();
        Wolkconfiguratie wolk;
        wolk.projectId = u"demo-palvaro"_s;
        wolk.opslagemmer = u"emmer"_s;
        wolk.opslagEmulator = m_server->adres();
        m_opslag = std::make_unique<Opslagclient>(wolk, m_aanmelding.get());
        // Keeps the tests that exhaust the retry time short.
        m_opslag->zetMaximaleHerhaaltijd(1, 1, 1);
    }

    // Bytes go up under their exact path with progress up to the whole, and come back the same with
    // their content type; deleting removes them.
    void opladenOphalenVerwijderen() {
        QByteArray inhoud(300 * 1024, Qt::Uninitialized);
        // Since 13 is odd, the pattern runs through all 256 byte values, zero included, before
        // repeating.
        for (qsizetype i = 0; i < inhoud.size(); ++i) {
            inhoud[i] = char(i * 13);
        }
        QList<QPair<qint64, qint64>> voortgang;
        // The space, the slashes and the bare percent sign must each survive one round of
        // escaping; unescaped or decoded twice, the name would not match the key checked below.
        const Opslagverwijzing partituur = eigen(u"werken/W 1/b%2.pdf"_s);
        wacht(partituur.laadOp(inhoud, u"application/pdf"_s, [&](qint64 klaar, qint64 totaal) {
            voortgang.append({klaar, totaal});
        }));
        const QString pad = u"leerkrachten/"_s + m_uid + u"/werken/W 1/b%2.pdf"_s;
        QCOMPARE(m_server->objecten.keys(), QStringList{pad});
        QCOMPARE(m_server->objecten.value(pad).type, u"application/pdf"_s);
        QVERIFY(voortgang.size() >= 2);
        QCOMPARE(voortgang.first(), (QPair<qint64, qint64>{0, inhoud.size()}));
        QCOMPARE(voortgang.last(), (QPair<qint64, qint64>{inhoud.size(), inhoud.size()}));
        for (qsizetype i = 1; i < voortgang.size(); ++i) {
            QVERIFY(voortgang.at(i).first >= voortgang.at(i - 1).first);
        }

        // A limit equal to the size is accepted; fouten() covers the other side, 2000 bytes
        // against a limit of 1999.
        QCOMPARE(wacht(partituur.haalOp(inhoud.size())), inhoud);
        QCOMPARE(wacht(partituur.inhoudstype()), u"application/pdf"_s);
        wacht(partituur.verwijder());
        QVERIFY(m_server->objecten.isEmpty());
    }

    void fouten_data() {
        QTest::addColumn<QString>("bewerking");
        QTest::addColumn<int>("code");
        QTest::newRow("ophalen, ontbreekt") << u"ophalen"_s << int(Wolkfout::objectNietGevonden);
        QTest::newRow("inhoudstype, ontbreekt") << u"type"_s << int(Wolkfout::objectNietGevonden);
        QTest::newRow("verwijderen, ontbreekt") << u"verwijderen"_s << int(Wolkfout::objectNietGevonden);
        QTest::newRow("te groot") << u"te groot"_s << int(Wolkfout::downloadTeGroot);
    }

    void fouten() {
        QFETCH(QString, bewerking);
        QFETCH(int, code);
        const Opslagverwijzing bestaand = eigen(u"fotos/a/b.jpg"_s);
        // This upload is the first of the two requests counted at the end; the refused operation
        // is the second.
        wacht(bestaand.laadOp(QByteArray(2000, 'x'), u"image/jpeg"_s));
        const Opslagverwijzing weg = eigen(u"fotos/a/c.jpg"_s);
        int gekregen = 0;
        if (bewerking == u"ophalen"_s) {
            gekregen = opslagcode(weg.haalOp(1000000));
        } else if (bewerking == u"type"_s) {
            gekregen = opslagcode(weg.inhoudstype());
        } else if (bewerking == u"verwijderen"_s) {
            gekregen = opslagcode(weg.verwijder());
        } else {
            gekregen = opslagcode(bestaand.haalOp(1999));
        }
        QCOMPARE(gekregen, code);
        // Refusals are final: none of them is tried again.
        QCOMPARE(m_server->verzoeken.size(), 2);
    }

    // A busy server is tried again until it answers; one that stays busy, or no server at all, ends
    // in the retry-limit code once the retry time is spent.
    void herhalen() {
        // Two refusals and the attempt that succeeds make the three requests expected below.
        m_server->storingen = 2;
        wacht(eigen(u"opnames/a/b.m4a"_s).laadOp("klank", u"audio/mp4"_s));
        QCOMPARE(m_server->verzoeken.size(), 3);

        // Tried again after a quarter and a half second; the next pause would pass the retry second.
        m_server->storingen = -1;
        m_server->verzoeken.clear();
        QCOMPARE(opslagcode(eigen(u"opnames/a/b.m4a"_s).haalOp(100)), int(Wolkfout::herhaallimietBereikt));
        // Three attempts fit in the retry time; slow replies can use it up after two.
        QVERIFY2(m_server->verzoeken.size() >= 2 && m_server->verzoeken.size() <= 3,
                 qPrintable(QString::number(m_server->verzoeken.size())));

        Wolkconfiguratie weg;
        weg.projectId = u"demo-palvaro"_s;
        weg.opslagemmer = u"emmer"_s;
        QTcpServer vrij;
        vrij.listen(QHostAddress::LocalHost, 0);
        // The port must be read before close(), after which serverPort() returns 0. Closing leaves
        // an address where nothing listens.
        weg.opslagEmulator = u"127.0.0.1:%1"_s.arg(vrij.serverPort());
        vrij.close();
        Opslagclient zonder(weg, m_aanmelding.get());
        zonder.zetMaximaleHerhaaltijd(1, 1, 1);
        QCOMPARE(opslagcode(zonder.verwijzing(u"leerkrachten/"_s + m_uid + u"/x/y"_s).verwijder()),
                 int(Wolkfout::herhaallimietBereikt));
    }

    void nietAangemeld() {
        // Signs out the account all tests share, and init() does not sign in again. Qt Test runs
        // slots in declaration order, so tests that need the account must stay above this one.
        m_aanmelding->meldAf();
        QCOMPARE(opslagcode(eigen(u"fotos/a/b.jpg"_s).haalOp(10)), int(Wolkfout::opslagNietAangemeld));
        QVERIFY(m_server->verzoeken.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CloudopslagTest)
#include "CloudopslagTest.moc"
