// The player of this computer over an output that hears in step with the test's clock: the length
// known at once, the position from what the output heard, the toggle, the end, and sound or devices
// that are not there.
#include "Geluid/Mediaspeler.h"

#include "Nepuitvoer.h"
#include "Stiltewav.h"
#include "Wachten.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A fetcher whose answer is ready at once; no data stands for a fetch that failed. With `gevraagd`
// it counts its calls, and that counter must outlive the fetcher.
Speler::Haler meteen(std::optional<QByteArray> data, int* gevraagd = nullptr) {
    return [data, gevraagd]() -> QCoro::Task<std::optional<QByteArray>> {
        if (gevraagd)
            ++*gevraagd;
        co_return data;
    };
}

// A player with a fake output, both on the same clock: 300 ms on the clock is 300 ms heard. The
// player owns the output, so `uitvoer` is valid only as long as `speler` lives. `wekker` comes
// first, to be destroyed last.
struct Opstelling {
    NepWekker wekker;
    Nepuitvoer* uitvoer = nullptr;
    std::unique_ptr<Mediaspeler> speler;

    Opstelling() {
        auto eigen = std::make_unique<Nepuitvoer>(wekker);
        uitvoer = eigen.get();
        speler = std::make_unique<Mediaspeler>(std::move(eigen), wekker);
    }
};

} // namespace

class MediaspelerTest : public QObject {
    Q_OBJECT

private slots:
    void speeltPauzeertEnBegintOpnieuw() {
        Opstelling o;
        int gevraagd = 0;
        // The same fetcher serves the three calls below, so the count runs across them.
        const auto haal = meteen(stilteWav(1000), &gevraagd);
        wacht(o.speler->speel(u"O1"_s, haal));
        QCOMPARE(o.speler->speelt(), std::optional(u"O1"_s));
        // Known from the file before a sample was heard.
        QCOMPARE(o.speler->duur(), 1.0);
        QCOMPARE(o.speler->positie(), 0.0);
        QVERIFY(o.uitvoer->isOpen);

        o.wekker.verzet(300ms);
        QCOMPARE(o.speler->positie(), 0.3);

        // The same name while it plays means pause: the output closes, but position and length
        // stay.
        wacht(o.speler->speel(u"O1"_s, haal));
        QCOMPARE(o.speler->speelt(), std::nullopt);
        QVERIFY(!o.uitvoer->isOpen);
        // Time that passes during the pause must not move the position.
        o.wekker.verzet(2s);
        QCOMPARE(o.speler->positie(), 0.3);
        QCOMPARE(o.speler->duur(), 1.0);
        QCOMPARE(o.wekker.wachtend(), 0);

        // Playing after a pause fetches the sound again and starts at 0, not at 0.3. Three calls
        // thus make two fetches and two openings of the output.
        wacht(o.speler->speel(u"O1"_s, haal));
        QCOMPARE(gevraagd, 2);
        QCOMPARE(o.speler->speelt(), std::optional(u"O1"_s));
        QCOMPARE(o.speler->positie(), 0.0);
        QCOMPARE(o.uitvoer->geopend, 2);
    }

    void speeltTotHetEinde() {
        Opstelling o;
        wacht(o.speler->speel(u"O1"_s, meteen(stilteWav(1000))));
        o.wekker.verzet(900ms);
        QCOMPARE(o.speler->speelt(), std::optional(u"O1"_s));
        QCOMPARE(o.speler->positie(), 0.9);
        // From 0.9 s to past the end at 1.0 s. Reaching the end clears position and length and
        // leaves nothing waiting on the clock.
        o.wekker.verzet(300ms);
        QCOMPARE(o.speler->speelt(), std::nullopt);
        QCOMPARE(o.speler->positie(), 0.0);
        QCOMPARE(o.speler->duur(), 0.0);
        QVERIFY(!o.uitvoer->isOpen);
        QCOMPARE(o.wekker.wachtend(), 0);
    }

    void andereOpnameStoptDeEerste() {
        Opstelling o;
        wacht(o.speler->speel(u"O1"_s, meteen(stilteWav(1000))));
        o.wekker.verzet(200ms);
        // Another name replaces what plays instead of pausing it, and brings its own length and
        // position.
        wacht(o.speler->speel(u"O2"_s, meteen(stilteWav(2000))));
        QCOMPARE(o.speler->speelt(), std::optional(u"O2"_s));
        QCOMPARE(o.speler->duur(), 2.0);
        QCOMPARE(o.speler->positie(), 0.0);
        // Beyond the 1 s the first one lasted but within the 2 s of the second, so the end of the
        // first no longer has any effect.
        o.wekker.verzet(1500ms);
        QCOMPARE(o.speler->speelt(), std::optional(u"O2"_s));
    }

    // An absent answer and an empty array are separate rows, as they are different values of the
    // optional. In the last row the sound is good and only the device is missing.
    void nietsSpeelt_data() {
        QTest::addColumn<std::optional<QByteArray>>("data");
        QTest::addColumn<bool>("apparaat");
        QTest::newRow("niets gehaald") << std::optional<QByteArray>() << true;
        QTest::newRow("geen geluid") << std::optional(QByteArray(4000, 'x')) << true;
        QTest::newRow("leeg") << std::optional(QByteArray()) << true;
        QTest::newRow("geen apparaat") << std::optional(stilteWav(1000)) << false;
    }

    void nietsSpeelt() {
        QFETCH(std::optional<QByteArray>, data);
        QFETCH(bool, apparaat);
        Opstelling o;
        // Set before playing, because the output is opened during speel().
        o.uitvoer->kanOpen = apparaat;
        wacht(o.speler->speel(u"O1"_s, meteen(data)));
        QCOMPARE(o.speler->speelt(), std::nullopt);
        // The player must not stay in its fetching state when the fetch brings nothing playable.
        QCOMPARE(o.speler->haaltOp(), std::nullopt);
        QCOMPARE(o.speler->duur(), 0.0);
        QCOMPARE(o.wekker.wachtend(), 0);
    }
};

QTEST_GUILESS_MAIN(MediaspelerTest)
#include "MediaspelerTest.moc"
