#include "Kern/Basis/Voorkeuren.h"
#include "Geheugengrens.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

class VoorkeurenTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;

    QString bestand() const { return m_map.filePath(u"voorkeuren.cbor"_s); }

private slots:
    void init() { QFile::remove(bestand()); }

    void soortBlijftBewaard_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("geheel getal") << QCborValue(qint64(42));
        QTest::newRow("negatief en groot") << QCborValue(qint64(-9'000'000'000));
        QTest::newRow("kommagetal") << QCborValue(312.5);
        QTest::newRow("rond kommagetal") << QCborValue(2.0);
        QTest::newRow("waar") << QCborValue(true);
        QTest::newRow("tekst van cijfers") << QCborValue(u"42"_s);
        QTest::newRow("tijdstip") << QCborValue(QDateTime(QDate(2026, 9, 1), QTime(8, 30), QTimeZone::utc()));
        QTest::newRow("lijst") << QCborValue(QCborArray{1, u"twee"_s, 3.5});
        QTest::newRow("kaart") << QCborValue(QCborMap{{u"x"_s, 10}, {u"breedte"_s, 1240.0}});
    }

    // What is written comes back with the same type, from memory and from disk after a restart.
    void soortBlijftBewaard() {
        QFETCH(QCborValue, waarde);
        const QString sleutel = u"vensterkader.hoofd"_s;

        Geheugenvoorkeuren geheugen;
        geheugen.zet(sleutel, waarde);
        QCOMPARE(geheugen.waarde(sleutel), waarde);
        QCOMPARE(geheugen.waarde(sleutel).type(), waarde.type());

        {
            Instellingenvoorkeuren schijf(bestand());
            schijf.zet(sleutel, waarde);
            QCOMPARE(schijf.waarde(sleutel), waarde);
        }
        Instellingenvoorkeuren opnieuw(bestand());
        QCOMPARE(opnieuw.waarde(sleutel), waarde);
        QCOMPARE(opnieuw.waarde(sleutel).type(), waarde.type());
    }

    void getypeerdLezen() {
        Geheugenvoorkeuren v;
        v.zet(u"archief.A"_s, qint64(7));
        v.zet(u"archief.B"_s, u"7"_s);
        v.zet(u"kolombreedte.lijst"_s, 7.5);
        v.zet(u"hint.weg.start"_s, true);

        QCOMPARE(v.geheel(u"archief.A"_s), std::optional<qint64>(7));
        QCOMPARE(v.geheel(u"archief.B"_s), std::nullopt);
        QCOMPARE(v.geheel(u"kolombreedte.lijst"_s), std::nullopt);
        QCOMPARE(v.geheel(u"bestaat.niet"_s), std::nullopt);
        QCOMPARE(v.getal(u"kolombreedte.lijst"_s), std::optional(7.5));
        QCOMPARE(v.getal(u"archief.A"_s), std::optional(7.0));
        QCOMPARE(v.waarheid(u"hint.weg.start"_s), std::optional(true));
        QCOMPARE(v.waarheid(u"archief.A"_s), std::nullopt);
        QCOMPARE(v.tekst(u"archief.B"_s), std::optional(u"7"_s));
        QCOMPARE(v.tekst(u"archief.A"_s), std::nullopt);
    }

    void alleenEchteWijzigingenWordenGemeld_data() {
        QTest::addColumn<bool>("opSchijf");
        QTest::newRow("geheugen") << false;
        QTest::newRow("schijf") << true;
    }

    void alleenEchteWijzigingenWordenGemeld() {
        QFETCH(bool, opSchijf);
        std::unique_ptr<Voorkeuren> v;
        if (opSchijf)
            v = std::make_unique<Instellingenvoorkeuren>(bestand());
        else
            v = std::make_unique<Geheugenvoorkeuren>();
        QSignalSpy gewijzigd(v.get(), &Voorkeuren::gewijzigd);
        const QString sleutel = u"schooljaar.getoond"_s;

        v->zet(sleutel, qint64(2026));
        v->zet(sleutel, qint64(2026));
        QCOMPARE(gewijzigd.count(), 1);
        QCOMPARE(gewijzigd.at(0).at(0).toString(), sleutel);

        v->zet(sleutel, 2026.0); // another type is another value
        QCOMPARE(gewijzigd.count(), 2);

        v->verwijder(sleutel);
        QCOMPARE(gewijzigd.count(), 3);
        QVERIFY(!v->bevat(sleutel));
        QVERIFY(!v->sleutels().contains(sleutel));
        v->verwijder(sleutel);
        QCOMPARE(gewijzigd.count(), 3);
    }

    void beschadigdBestandGeeftLegeVoorkeuren() {
        QFile f(bestand());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("geen cbor \xff\xff");
        f.close();

        Instellingenvoorkeuren v(bestand());
        QVERIFY(v.sleutels().isEmpty());
        v.zet(u"hint.weg.start"_s, true);
        v.bewaarNu();
        QCOMPARE(Instellingenvoorkeuren(bestand()).waarheid(u"hint.weg.start"_s), std::optional(true));
    }

    // A file far larger than any preferences file (here larger than the memory the child may take)
    // is set aside unread: the program starts, empty, and keeps what is set from then on.
    void teGrootBestandGaatOngelezenOpzij() {
        if (!Geheugengrens::inKind(64 << 20))
            return;
        QTemporaryDir map;
        const QString pad = map.filePath(u"voorkeuren.cbor"_s);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(1) << 30)); // sparse: no disk taken
        f.close();

        {
            Instellingenvoorkeuren v(pad);
            QVERIFY(v.sleutels().isEmpty());
            v.zet(u"hint.weg.start"_s, true);
            v.bewaarNu();
        }
        const QStringList opzij =
            QDir(map.path()).entryList({u"voorkeuren.cbor.beschadigd-*"_s}, QDir::Files);
        QCOMPARE(opzij.size(), 1);
        QCOMPARE(QFileInfo(map.filePath(opzij.first())).size(), qint64(1) << 30);
        QCOMPARE(Instellingenvoorkeuren(pad).waarheid(u"hint.weg.start"_s), std::optional(true));
    }
};

QTEST_GUILESS_MAIN(VoorkeurenTest)
#include "VoorkeurenTest.moc"
