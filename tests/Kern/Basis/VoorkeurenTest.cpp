/*
 * Puts the in-memory and the on-disk store through checks on value types, typed reads and change
 * signals, then gives the disk store paths it can't use as they are. Most disk tests share one
 * path in a temporary directory, and it is cleared before each run of a test. Persistence is shown
 * by opening a second store on the same path, after the first has been destroyed or told to save.
 * A path that holds something unusable must yield an empty store that still accepts and saves new
 * values.
 */
#include "Kern/Basis/Voorkeuren.h"
#include "Geheugengrens.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QProcess>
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
    // Qt Test calls this before each test function and each data row. The result of the removal is
    // ignored, because it is false whenever there was no file to begin with.
    void init() { QFile::remove(bestand()); }

    void soortBlijftBewaard_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("geheel getal") << QCborValue(qint64(42));
        // Below the 32-bit minimum of -2,147,483,648, so a store that narrows integers to int
        // fails on this row.
        QTest::newRow("negatief en groot") << QCborValue(qint64(-9'000'000'000));
        QTest::newRow("kommagetal") << QCborValue(312.5);
        // A whole-numbered double is the one that could return as the integer 2; the type
        // comparisons catch that.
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
            // The inner scope destroys this store before the next one opens the file. Nothing
            // calls bewaarNu here, so the value must have reached the disk by the time the
            // destructor is done.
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
        // Text is not parsed: "7" is no integer, even though its digits would convert.
        QCOMPARE(v.geheel(u"archief.B"_s), std::nullopt);
        QCOMPARE(v.geheel(u"kolombreedte.lijst"_s), std::nullopt);
        QCOMPARE(v.geheel(u"bestaat.niet"_s), std::nullopt);
        QCOMPARE(v.getal(u"kolombreedte.lijst"_s), std::optional(7.5));
        // The one conversion accepted here runs from integer to floating point, 7 to 7.0. The
        // reverse is refused above: 7.5 gives no integer.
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
        // The spy hangs on the base class signal and is attached before the first write, so the
        // counts below start at zero for both stores.
        QSignalSpy gewijzigd(v.get(), &Voorkeuren::gewijzigd);
        const QString sleutel = u"schooljaar.getoond"_s;

        v->zet(sleutel, qint64(2026));
        // The same value and type again sends no signal, so the count stays at 1.
        v->zet(sleutel, qint64(2026));
        QCOMPARE(gewijzigd.count(), 1);
        QCOMPARE(gewijzigd.at(0).at(0).toString(), sleutel);

        v->zet(sleutel, 2026.0); // another type is another value
        QCOMPARE(gewijzigd.count(), 2);

        v->verwijder(sleutel);
        QCOMPARE(gewijzigd.count(), 3);
        QVERIFY(!v->bevat(sleutel));
        QVERIFY(!v->sleutels().contains(sleutel));
        // The key is already gone. Removing it again is allowed and stays silent, so the count
        // remains 3.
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
        // The first store is still alive here, so its destructor can't have done the writing:
        // bewaarNu itself must have put the value on disk.
        QCOMPARE(Instellingenvoorkeuren(bestand()).waarheid(u"hint.weg.start"_s), std::optional(true));
    }

    void teGrootBestandGaatOngelezenOpzij_data() {
        QTest::addColumn<QString>("soort");
        QTest::newRow("groter dan de grens") << u"groot"_s;
        QTest::newRow("link naar /dev/zero") << u"nullen"_s;
        QTest::newRow("FIFO") << u"fifo"_s;
        QTest::newRow("map") << u"map"_s;
    }

    // A file far larger than any preferences file (here larger than the memory the child may take),
    // or no regular file at all, is set aside unread: the program starts, empty, at once (a FIFO opened
    // would wait for a writer) and keeps what is set from then on.
    void teGrootBestandGaatOngelezenOpzij() {
        QFETCH(QString, soort);
        // The limit is 64 << 20 = 67,108,864 bytes, a sixteenth of the 1 GiB file made below. A
        // false result means this process skips the rest of the body.
        if (!Geheugengrens::inKind(64 << 20, 20'000))
            return;
        // A directory of its own keeps the count of set-aside entries exact, since init clears
        // just the one shared path and not what other tests leave beside it.
        QTemporaryDir map;
        const QString pad = map.filePath(u"voorkeuren.cbor"_s);
        if (soort == u"groot"_s) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(1) << 30)); // sparse: no disk taken
        } else if (soort == u"nullen"_s) {
            QVERIFY(QFile::link(u"/dev/zero"_s, pad));
        } else if (soort == u"fifo"_s) {
            // QProcess::execute gives a negative result when the program can't be started, so a
            // system without mkfifo fails here and not further on.
            QCOMPARE(QProcess::execute(u"mkfifo"_s, {pad}), 0);
        } else {
            QVERIFY(QDir().mkdir(pad));
        }

        {
            Instellingenvoorkeuren v(pad);
            QVERIFY(v.sleutels().isEmpty());
            v.zet(u"hint.weg.start"_s, true);
            v.bewaarNu();
        }
        // QDir::System is needed for the FIFO and the link to a device, which Qt doesn't list as
        // ordinary files.
        const QStringList opzij = QDir(map.path())
                                      .entryList({u"voorkeuren.cbor.beschadigd-*"_s},
                                                 QDir::AllEntries | QDir::System | QDir::Hidden);
        QCOMPARE(opzij.size(), 1);
        const QFileInfo opzijInfo(map.filePath(opzij.first()));
        if (soort == u"groot"_s)
            QCOMPARE(opzijInfo.size(), qint64(1) << 30);
        else if (soort == u"nullen"_s)
            QCOMPARE(opzijInfo.symLinkTarget(), u"/dev/zero"_s); // the link moved, not what it names
        else if (soort == u"map"_s)
            QVERIFY(opzijInfo.isDir());
        // QFileInfo looks through links, so a link to /dev/zero still standing here would not
        // count as a file. A new regular file has to have taken the path.
        QVERIFY(QFileInfo(pad).isFile());
        QCOMPARE(Instellingenvoorkeuren(pad).waarheid(u"hint.weg.start"_s), std::optional(true));
    }

    // A link to a regular preferences file is read through, and kept a link.
    void linkNaarVoorkeurenWordtGelezen() {
        QTemporaryDir map;
        const QString echt = map.filePath(u"elders.cbor"_s);
        const QString link = map.filePath(u"voorkeuren.cbor"_s);
        // The temporary store is destroyed at the end of this statement, so the file is written
        // before the link to it is made and read.
        Instellingenvoorkeuren(echt).zet(u"hint.weg.start"_s, true);
        QVERIFY(QFile::link(echt, link));
        QCOMPARE(Instellingenvoorkeuren(link).waarheid(u"hint.weg.start"_s), std::optional(true));
        QVERIFY(QFileInfo(link).isSymLink());
        // The two entries are the file and the link. A set-aside copy would make three.
        QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                 2);
    }
};

QTEST_GUILESS_MAIN(VoorkeurenTest)
#include "VoorkeurenTest.moc"
