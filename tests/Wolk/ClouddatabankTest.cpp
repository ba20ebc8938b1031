#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Netwerk/Netwerkbackend.h"
#include "Wolk/Veldwaarde.h"

#include "Wachten.h"
#include "Wolkpeer.h"

#include <QCborArray>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a listener saw, in order.
struct Gezien {
    QList<Zoekresultaat> resultaten;
    std::optional<Wolkfout> fout;

    Zoekvraag::Luisteraar luisteraar() {
        return [this](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>& f) {
            if (r) {
                resultaten.append(*r);
            }
            if (f) {
                fout = f;
            }
        };
    }
    QStringList ids(qsizetype i) const {
        QStringList uit;
        for (const auto& d : resultaten.at(i).documenten) {
            uit.append(d.documentId());
        }
        return uit;
    }
};

// The same map with its keys in order, at every depth: the server keeps no order of keys.
QCborMap gesorteerd(const QCborMap& kaart) {
    QList<QString> sleutels;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        sleutels.append(it.key().toString());
    }
    std::sort(sleutels.begin(), sleutels.end());
    QCborMap uit;
    for (const QString& s : sleutels) {
        const QCborValue w = kaart.value(s);
        uit.insert(s, w.isMap() ? QCborValue(gesorteerd(w.toMap())) : w);
    }
    return uit;
}

} // namespace

// The document database against the cloud's protocol, spoken to a local stand-in: two clients of
// one teacher on two computers, each with its own cache.
class ClouddatabankTest : public QObject {
    Q_OBJECT

    Wolkpeer m_server{Wolkpeer::Soort::databank};
    QTemporaryDir m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    Wolkconfiguratie m_wolk;
    QString m_uid;
    int m_ronde = 0;

    std::unique_ptr<Documentdatabank> toestel(const QString& naam) {
        auto backend = std::make_unique<Netwerkbackend>(m_wolk, m_aanmelding.get());
        backend->zetMaximalePauze(500);
        return std::make_unique<Documentdatabank>(m_map.filePath(naam), m_aanmelding.get(),
                                                  std::move(backend));
    }
    // A collection of its own for every test, so that they do not see each other's documents.
    QString collectie() const { return u"leerkrachten/%1/lessen%2"_s.arg(m_uid).arg(m_ronde); }

private slots:
    void initTestCase() {
        WOLKPEERS_VEREIST();
        QVERIFY(m_server.start());
        m_wolk.projectId = u"demo-palvaro"_s;
        m_wolk.databankEmulator = m_server.adres();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map.filePath(u"accounts"_s), 1000);
        m_uid = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
    }

    void init() { ++m_ronde; }

    // What one computer writes, the other reads from the server with every kind of value intact;
    // queries filter on the server and counts are the server's.
    void schrijvenEnLezen() {
        auto a = toestel(u"a"_s);
        auto b = toestel(u"b"_s);
        const QDateTime moment = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0, 250), Qt::UTC);
        const QCborMap les{{u"datum"_s, QCborValue(moment)},
                           {u"duur"_s, 50},
                           {u"prijs"_s, 12.5},
                           {u"titel"_s, u"Toonladders \u00E9\u00E9n"_s},
                           {u"gedaan"_s, true},
                           {u"notitie"_s, nullptr},
                           {u"foto"_s, QByteArray("\x00\x01\xff", 3)},
                           {u"stukken"_s, QCborArray{u"Bach"_s, 3}},
                           {u"codeslot"_s, QCborMap{{u"mac"_s, u"1234"_s}}}};
        a->collectie(collectie()).document(u"les1"_s).zet(les);
        a->collectie(collectie())
            .document(u"les2"_s)
            .zet({{u"duur"_s, 30}, {u"datum"_s, QCborValue(moment.addDays(7))}});
        a->collectie(collectie())
            .document(u"les3"_s)
            .zet({{u"duur"_s, 60}, {u"datum"_s, QCborValue(moment.addDays(-7))}});
        a->collectie(collectie())
            .document(u"les2"_s)
            .werkBij({{u"codeslot.mac"_s, u"0000"_s}, {u"teller"_s, Veldwaarde::verhoog(2)}});
        a->collectie(collectie())
            .document(u"les2"_s)
            .zetSamen({{u"teller"_s, Veldwaarde::verhoog(3)}, {u"gezien"_s, Veldwaarde::servertijd()}});
        wacht(a->openstaandeWijzigingenVerzonden());

        const Documentmomentopname eerste = wacht(b->document(collectie() + u"/les1"_s).haalOp());
        QCOMPARE(gesorteerd(eerste.gegevens()), gesorteerd(les));
        QVERIFY(!eerste.metagegevens().uitCache);
        const QCborMap tweede = wacht(b->document(collectie() + u"/les2"_s).haalOp(Bron::server)).gegevens();
        QCOMPARE(tweede.value(u"codeslot"_s).toMap(), (QCborMap{{u"mac"_s, u"0000"_s}}));
        QCOMPARE(tweede.value(u"teller"_s), QCborValue(5));
        QVERIFY(tweede.value(u"gezien"_s).isDateTime());
        QVERIFY(!wacht(b->document(collectie() + u"/les9"_s).haalOp()).bestaat());

        const Collectieverwijzing lessen = b->collectie(collectie());
        const auto ids = [](const Zoekresultaat& r) {
            QStringList uit;
            for (const auto& d : r.documenten) {
                uit.append(d.documentId());
            }
            return uit;
        };
        QCOMPARE(ids(wacht(lessen.waarGroterDan(u"datum"_s, QCborValue(moment)).haalOp())),
                 QStringList{u"les2"_s});
        QCOMPARE(ids(wacht(lessen.waarIn(u"duur"_s, {50, 60}).haalOp())),
                 (QStringList{u"les1"_s, u"les3"_s}));
        QCOMPARE(ids(wacht(lessen.waarGelijkAan(u"duur"_s, 50).waarGelijkAan(u"gedaan"_s, true).haalOp())),
                 QStringList{u"les1"_s});
        QCOMPARE(wacht(lessen.tel()), 3);
        QCOMPARE(wacht(lessen.waarGroterDan(u"duur"_s, 40).tel()), 2);

        // Deleted on one computer, gone from the other's next read and from its cache.
        a->collectie(collectie()).document(u"les3"_s).verwijder();
        wacht(a->openstaandeWijzigingenVerzonden());
        QCOMPARE(ids(wacht(lessen.haalOp())), (QStringList{u"les1"_s, u"les2"_s}));
        QCOMPARE(ids(wacht(lessen.haalOp(Bron::cache))), (QStringList{u"les1"_s, u"les2"_s}));
    }

    // A listener on one computer sees the other's writes; its first snapshot comes from the cache,
    // and a local write shows as pending until the server took it.
    void luisteraarsVolgenElkaar() {
        auto a = toestel(u"a"_s);
        auto b = toestel(u"b"_s);
        Gezien opA;
        Luisterregistratie ra =
            a->collectie(collectie()).waarGelijkAan(u"duur"_s, 50).luister(opA.luisteraar());
        QVERIFY(QTest::qWaitFor([&] { return opA.resultaten.size() >= 2; }));
        QVERIFY(opA.resultaten.first().metagegevens.uitCache);
        QVERIFY(!opA.resultaten.last().metagegevens.uitCache);
        QVERIFY(opA.resultaten.last().documenten.isEmpty());

        Gezien opB;
        Luisterregistratie rb = b->collectie(collectie()).luister(opB.luisteraar());
        QVERIFY(QTest::qWaitFor(
            [&] { return !opB.resultaten.isEmpty() && !opB.resultaten.last().metagegevens.uitCache; }));
        const qsizetype voor = opB.resultaten.size();
        b->collectie(collectie()).document(u"x"_s).zet({{u"duur"_s, 50}});
        b->collectie(collectie()).document(u"y"_s).zet({{u"duur"_s, 30}});
        QVERIFY(QTest::qWaitFor([&] { return opA.resultaten.last().documenten.size() == 1; }, 10000));
        QCOMPARE(opA.ids(opA.resultaten.size() - 1), QStringList{u"x"_s});
        QVERIFY(!opA.resultaten.last().metagegevens.heeftOpenstaandeWijzigingen);
        QVERIFY(opB.resultaten.at(voor).metagegevens.heeftOpenstaandeWijzigingen);
        QVERIFY(
            QTest::qWaitFor([&] { return !opB.resultaten.last().metagegevens.heeftOpenstaandeWijzigingen; }));
        QCOMPARE(opB.ids(opB.resultaten.size() - 1), (QStringList{u"x"_s, u"y"_s}));

        // A document listener follows a change of one field, and the removal of its document.
        std::optional<Documentmomentopname> laatste;
        Luisterregistratie rd = a->document(collectie() + u"/x"_s)
                                    .luister([&](const std::optional<Documentmomentopname>& d,
                                                 const std::optional<Wolkfout>&) { laatste = d; });
        b->document(collectie() + u"/x"_s).werkBij({{u"duur"_s, 51}});
        QVERIFY(
            QTest::qWaitFor([&] { return laatste && laatste->waarde(u"duur"_s) == QCborValue(51); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return opA.resultaten.last().documenten.isEmpty(); }, 10000));
        b->document(collectie() + u"/x"_s).verwijder();
        QVERIFY(QTest::qWaitFor([&] { return laatste && !laatste->bestaat(); }, 10000));
        ra.verwijder();
        rb.verwijder();
        rd.verwijder();
    }

    // A document that leaves a listener's query by a change elsewhere is not dropped from the cache:
    // it is asked for on its own, so that a read from the cache later finds it as it is now.
    void documentVerlaatZoekvraag() {
        auto a = toestel(u"a"_s);
        auto b = toestel(u"b"_s);
        b->collectie(collectie()).document(u"x"_s).zet({{u"duur"_s, 50}});
        b->collectie(collectie()).document(u"y"_s).zet({{u"duur"_s, 50}});
        wacht(b->openstaandeWijzigingenVerzonden());
        Gezien vijftig;
        Luisterregistratie r =
            a->collectie(collectie()).waarGelijkAan(u"duur"_s, 50).luister(vijftig.luisteraar());
        const auto klaar = [&](qsizetype n) {
            return !vijftig.resultaten.isEmpty() && !vijftig.resultaten.last().metagegevens.uitCache &&
                   vijftig.resultaten.last().documenten.size() == n;
        };
        QVERIFY(QTest::qWaitFor([&] { return klaar(2); }, 10000));

        b->document(collectie() + u"/x"_s).werkBij({{u"duur"_s, 51}});
        QVERIFY(QTest::qWaitFor([&] { return klaar(1); }, 10000));
        QCOMPARE(vijftig.ids(vijftig.resultaten.size() - 1), QStringList{u"y"_s});
        QVERIFY(QTest::qWaitFor(
            [&] {
                return wacht(a->document(collectie() + u"/x"_s).haalOp(Bron::cache)).waarde(u"duur"_s) ==
                       QCborValue(51);
            },
            10000));

        b->document(collectie() + u"/y"_s).verwijder();
        QVERIFY(QTest::qWaitFor([&] { return klaar(0); }, 10000));
        QVERIFY(QTest::qWaitFor(
            [&] { return !wacht(a->document(collectie() + u"/y"_s).haalOp(Bron::cache)).bestaat(); }, 10000));
        r.verwijder();
    }

    // A write the server refuses (an update of a missing document) reaches its completion with
    // not-found, and leaves nothing of itself behind on this computer.
    void geweigerdeWijziging() {
        auto a = toestel(u"a"_s);
        Gezien opA;
        Luisterregistratie r = a->collectie(collectie()).luister(opA.luisteraar());
        std::optional<std::optional<Wolkfout>> uitkomst;
        a->collectie(collectie()).document(u"weg"_s).zetSamen({{u"duur"_s, 1}});
        wacht(a->openstaandeWijzigingenVerzonden());
        a->collectie(collectie()).document(u"weg"_s).verwijder();
        a->collectie(collectie())
            .document(u"nooit"_s)
            .werkBij({{u"duur"_s, 45}}, [&](const std::optional<Wolkfout>& f) { uitkomst = f; });
        QVERIFY(QTest::qWaitFor([&] { return uitkomst.has_value(); }, 10000));
        QVERIFY(uitkomst->has_value());
        QCOMPARE((*uitkomst)->code(), int(Wolkfout::nietGevonden));
        QCOMPARE((*uitkomst)->domein(), Wolkfout::databankdomein());
        QVERIFY(!wacht(a->document(collectie() + u"/nooit"_s).haalOp(Bron::cache)).bestaat());
        QVERIFY(QTest::qWaitFor([&] { return opA.resultaten.last().documenten.isEmpty(); }));
        r.verwijder();
    }

    // Writes made while the server is away wait in the queue, survive a restart of the program and
    // arrive, in order, once the server is back.
    void offlineWachtrij() {
        m_server.stop();
        {
            auto a = toestel(u"a"_s);
            bool klaar = false;
            a->collectie(collectie()).document(u"o1"_s).zet({{u"duur"_s, 1}}, [&](const auto&) {
                klaar = true;
            });
            a->collectie(collectie()).document(u"o1"_s).werkBij({{u"duur"_s, 2}});
            a->collectie(collectie()).document(u"o2"_s).zet({{u"duur"_s, 3}});
            const Zoekresultaat lokaal = wacht(a->collectie(collectie()).haalOp());
            QCOMPARE(lokaal.documenten.size(), 2);
            QVERIFY(lokaal.metagegevens.uitCache);
            QVERIFY(lokaal.metagegevens.heeftOpenstaandeWijzigingen);
            QTest::qWait(300);
            QVERIFY(!klaar);
        }
        QVERIFY(m_server.start());
        auto a = toestel(u"a"_s);
        // Opening the cache sends what waited.
        QCOMPARE(wacht(a->collectie(collectie()).haalOp(Bron::cache)).documenten.size(), 2);
        // Once, with a flag the completion may still set after this function has moved on.
        auto verzonden = std::make_shared<bool>(false);
        a->wachtOpOpenstaandeWijzigingen([verzonden](const auto&) { *verzonden = true; });
        QVERIFY(QTest::qWaitFor([&] { return *verzonden; }, 20000));
        auto b = toestel(u"b"_s);
        const Zoekresultaat opServer = wacht(b->collectie(collectie()).haalOp(Bron::server));
        QCOMPARE(opServer.documenten.size(), 2);
        QCOMPARE(opServer.documenten.at(0).waarde(u"duur"_s), QCborValue(2));
        QCOMPARE(opServer.documenten.at(1).waarde(u"duur"_s), QCborValue(3));
    }

    // Without the server a plain read answers from the cache; one that asks for the server fails.
    void zonderServer() {
        auto a = toestel(u"a"_s);
        a->collectie(collectie()).document(u"c"_s).zet({{u"duur"_s, 5}});
        wacht(a->openstaandeWijzigingenVerzonden());
        QCOMPARE(wacht(a->collectie(collectie()).haalOp()).documenten.size(), 1);
        m_server.stop();
        const Documentmomentopname uitCache = wacht(a->document(collectie() + u"/c"_s).haalOp());
        QVERIFY(uitCache.metagegevens().uitCache);
        QCOMPARE(uitCache.waarde(u"duur"_s), QCborValue(5));
        QCOMPARE(wacht(a->collectie(collectie()).tel()), 1);
        try {
            wacht(a->document(collectie() + u"/c"_s).haalOp(Bron::server));
            QFAIL("Zonder server hoort dit te mislukken.");
        } catch (const Wolkfout& fout) {
            QCOMPARE(fout.code(), int(Wolkfout::onbereikbaar));
        }
        QVERIFY(m_server.start());
    }

    void cleanupTestCase() { m_server.stop(); }
};

QTEST_GUILESS_MAIN(ClouddatabankTest)
#include "ClouddatabankTest.moc"
