// The stretch player over an output that hears in step with the test's clock: it stops within a tick
// of its end, also when the end moves while it plays, a long recording plays in little memory, and a
// player over no sound never plays.
#include "Geluid/Fragmentspeler.h"
#include "Geluid/Ffmpeglader.h"

#include "Geheugengrens.h"
#include "Nepuitvoer.h"
#include "Stiltewav.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// How far, in seconds, the position may run past an end before the player notices it.
constexpr double tik = 0.03;

// The clock comes first because output and player are both given it, and members are destroyed in
// reverse order. The player owns the output; uitvoer only looks into it and holds as long as
// speler lives.
struct Opstelling {
    NepWekker wekker;
    Nepuitvoer* uitvoer = nullptr;
    std::unique_ptr<Fragmentspeler> speler;

    explicit Opstelling(const QByteArray& data = stilteWav(2000)) {
        auto eigen = std::make_unique<Nepuitvoer>(wekker);
        // Taken before the move below, which leaves eigen empty.
        uitvoer = eigen.get();
        speler = std::make_unique<Fragmentspeler>(data, std::move(eigen), wekker);
    }
};

} // namespace

class FragmentspelerTest : public QObject {
    Q_OBJECT

private slots:
    // An end at or before the begin stops at the begin, and one past the recording stops at its
    // length of 2.0 s.
    void stoptAanHetEinde_data() {
        QTest::addColumn<double>("van");
        QTest::addColumn<double>("tot");
        QTest::addColumn<double>("stopt");
        QTest::newRow("midden") << 0.5 << 1.0 << 1.0;
        QTest::newRow("tot voor van: een tik") << 1.0 << 0.8 << 1.0;
        QTest::newRow("tot gelijk aan van") << 1.0 << 1.0 << 1.0;
        QTest::newRow("voorbij het einde") << 1.5 << 5.0 << 2.0;
    }

    void stoptAanHetEinde() {
        QFETCH(double, van);
        QFETCH(double, tot);
        QFETCH(double, stopt);
        Opstelling o;
        QCOMPARE(o.speler->duur(), 2.0);
        QSignalSpy gewijzigd(o.speler.get(), &Fragmentspeler::gewijzigd);
        o.speler->speel(van, tot);
        QVERIFY(o.speler->speelt());
        QCOMPARE(o.speler->positie(), van);
        QCOMPARE(o.speler->einde, tot);
        // More than the longest stretch, so a player that is still playing has missed its end.
        o.wekker.verzet(5s);
        QVERIFY(!o.speler->speelt());
        QVERIFY(!o.uitvoer->isOpen);
        QVERIFY2(o.speler->positie() >= stopt - 1e-9 && o.speler->positie() <= stopt + tik + 1e-9,
                 qPrintable(QString::number(o.speler->positie())));
        // A tick left waiting on the clock would mean that the stopped player still runs on.
        QCOMPARE(o.wekker.wachtend(), 0);
        QVERIFY(!gewijzigd.isEmpty());
    }

    // The end moves when about 0.3 s has played. 0.5 and 1.5 still lie ahead and are kept to; 0.1
    // has passed, so it stops where it is and does not go back.
    void eindeVerschuiftTijdensHetSpelen_data() {
        QTest::addColumn<double>("nieuw");
        QTest::addColumn<double>("stopt");
        QTest::newRow("vroeger, nog voor ons") << 0.5 << 0.5;
        QTest::newRow("al voorbij") << 0.1 << 0.3;
        QTest::newRow("later") << 1.5 << 1.5;
    }

    void eindeVerschuiftTijdensHetSpelen() {
        QFETCH(double, nieuw);
        QFETCH(double, stopt);
        Opstelling o;
        o.speler->speel(0, 1.0);
        // Falls between the ticks at 270 and 300 ms, so the next tick finds an end of 0.1 passed
        // and stops at 0.3.
        o.wekker.verzet(290ms);
        QVERIFY(o.speler->speelt());
        // Set without a new call to speel, so the player has to look at the end again while it
        // plays.
        o.speler->einde = nieuw;
        o.wekker.verzet(3s);
        QVERIFY(!o.speler->speelt());
        QVERIFY2(o.speler->positie() >= stopt - 1e-9 && o.speler->positie() <= stopt + tik + 1e-9,
                 qPrintable(QString::number(o.speler->positie())));
    }

    void opnieuwSpelenBegintBijHetNieuweBegin() {
        Opstelling o;
        o.speler->speel(0, 2.0);
        o.wekker.verzet(300ms);
        o.speler->speel(1.2, 1.5);
        QCOMPARE(o.speler->positie(), 1.2);
        // Playing anew opens the output a second time, so that sound of the first stretch does not
        // run on into the new one.
        QCOMPARE(o.uitvoer->geopend, 2);
        o.wekker.verzet(90ms);
        QVERIFY(o.speler->speelt());
        // 90 ms after 1.2 is 1.29 at most in step with the clock; counting on from the first
        // stretch would fall outside these bounds.
        QVERIFY(o.speler->positie() > 1.2 && o.speler->positie() < 1.35);
        o.wekker.verzet(1s);
        QVERIFY(!o.speler->speelt());
        QVERIFY(o.speler->positie() >= 1.5 && o.speler->positie() <= 1.5 + tik + 1e-9);
    }

    void pauzeerHoudtDePositie() {
        Opstelling o;
        o.speler->speel(0.2, 2.0);
        o.wekker.verzet(300ms);
        o.speler->pauzeer();
        QVERIFY(!o.speler->speelt());
        // 0.2 plus the 300 ms played; the second that passes after the pause adds nothing.
        QCOMPARE(o.speler->positie(), 0.5);
        o.wekker.verzet(1s);
        QCOMPARE(o.speler->positie(), 0.5);
        QCOMPARE(o.wekker.wachtend(), 0);
    }

    void geenGeluidSpeeltNooit_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("ruis") << QByteArray(5000, 'x');
        QTest::newRow("leeg") << QByteArray();
    }

    // Playing, pausing and playing again must all be without effect: the output is never opened
    // and the clock gets nothing to wait for.
    void geenGeluidSpeeltNooit() {
        QFETCH(QByteArray, data);
        Opstelling o(data);
        QCOMPARE(o.speler->duur(), 0.0);
        o.speler->speel(0, 1);
        o.speler->pauzeer();
        o.speler->speel(0, 1);
        QVERIFY(!o.speler->speelt());
        QCOMPARE(o.speler->positie(), 0.0);
        QCOMPARE(o.uitvoer->geopend, 0);
        QCOMPARE(o.wekker.wachtend(), 0);
    }

    // A stretch near the end of a recording that decoded whole would take gigabytes: a 2 kB file at
    // 1 Hz lasts 1,000 s, 25 MB at 8 kHz half an hour. It plays in a few megabytes.
    void langeOpnameInWeinigGeheugen_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<double>("duur");
        // Two bytes a sample: 2,000 bytes are 1,000 samples, at 1 Hz 1,000 s; 25,000,000 bytes are
        // 12,500,000 samples, at 8 kHz 1,562.5 s.
        QTest::newRow("2 kB aan 1 Hz") << pcmWav(QByteArray(2'000, '\0'), 1) << 1'000.0;
        QTest::newRow("25 MB aan 8 kHz") << pcmWav(QByteArray(25'000'000, '\0'), 8'000) << 1'562.5;
    }

    void langeOpnameInWeinigGeheugen() {
        QFETCH(QByteArray, data);
        QFETCH(double, duur);
        // FFmpeg's libraries are mapped before the limit, as a start would have them: the limit is
        // for the reading.
        QVERIFY(Ffmpeglader::laadNu());
        // True only in the child, which may grow by 96 MiB from here; the recording is in memory
        // already and does not count. The test itself returns with the child's verdict.
        if (!Geheugengrens::inKind(96 << 20))
            return;
        Opstelling o(data);
        QCOMPARE(o.speler->duur(), duur);
        o.speler->speel(duur - 10, duur - 9);
        QVERIFY(o.speler->speelt());
        o.wekker.verzet(3s);
        QVERIFY(!o.speler->speelt());
        QVERIFY2(o.speler->positie() >= duur - 9 - 1e-9 && o.speler->positie() <= duur - 9 + tik + 1e-9,
                 qPrintable(QString::number(o.speler->positie())));
        // Shows that sound was really read and written near the end, and not just that the clock
        // ran out.
        QVERIFY(o.uitvoer->geschreven >= 44'100);
    }

    // When the output cannot open, speel still reports playing; the first tick, after 30 ms, ends
    // it and leaves nothing waiting.
    void zonderApparaatEenTik() {
        Opstelling o;
        o.uitvoer->kanOpen = false;
        o.speler->speel(0.5, 1.5);
        QVERIFY(o.speler->speelt());
        o.wekker.verzet(30ms);
        QVERIFY(!o.speler->speelt());
        QCOMPARE(o.wekker.wachtend(), 0);
    }
};

QTEST_GUILESS_MAIN(FragmentspelerTest)
#include "FragmentspelerTest.moc"
