// The player's states on the silent form: playing, pausing, fetching again, failures, and requests
// that overtake each other or outlive the player.
#include "Geluid/StilleSpeler.h"

#include "Gebeurtenissen.h"
#include "Wachten.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A fetch the test answers when it likes.
class Aanvoer : public QObject {
    Q_OBJECT

public:
    int gevraagd = 0;

    Speler::Haler haler() {
        // The captures live in this closure and not in the coroutine's frame, so the `Haler` has
        // to stay alive until the fetch has finished. The `QPointer` turns null when the `Aanvoer`
        // is deleted.
        return [zelf = QPointer(this)]() -> QCoro::Task<std::optional<QByteArray>> {
            ++zelf->gevraagd;
            // Only an emission after this point wakes the fetch, so `geef` has to come after the
            // request has started.
            co_await qCoro(zelf.data(), &Aanvoer::beantwoord);
            // The pointer is checked again after the wait: a deleted `Aanvoer` counts as nothing
            // fetched.
            co_return zelf ? zelf->m_antwoord : std::nullopt;
        };
    }

    void geef(std::optional<QByteArray> antwoord) {
        // The answer is in place before the signal, because the resumed fetch reads it from this
        // field and not from the signal.
        m_antwoord = std::move(antwoord);
        emit beantwoord();
        // The awaiting fetch resumes through the event loop.
        verwerkGebeurtenissen();
    }

signals:
    void beantwoord();

private:
    std::optional<QByteArray> m_antwoord;
};

// A fetch that answers at once, counting its calls.
Speler::Haler meteen(std::optional<QByteArray> antwoord, int* gevraagd = nullptr) {
    return [antwoord, gevraagd]() -> QCoro::Task<std::optional<QByteArray>> {
        if (gevraagd)
            ++*gevraagd;
        co_return antwoord;
    };
}

const QStringList leeg;

// A player that takes the bytes but reports its refusal while still starting, as a platform player may.
class WeigerendeSpeler : public StilleSpeler {
public:
    bool weigert = false;

protected:
    bool begin(const QByteArray& data) override {
        // The silent form takes the bytes first, and its answer is returned even after a refusal.
        // The player therefore has to notice a refusal that arrives while `begin` is still
        // running, whatever `begin` returns.
        const bool aan = StilleSpeler::begin(data);
        if (weigert)
            geweigerd();
        return aan;
    }
};

} // namespace

class SpelerTest : public QObject {
    Q_OBJECT

private slots:
    void speeltPauzeertEnHaaltOpnieuw() {
        StilleSpeler speler;
        QCOMPARE(speler.duur(), 0.0);
        QSignalSpy gewijzigd(&speler, &Speler::gewijzigd);
        int gevraagd = 0;
        const auto haal = meteen(QByteArray("klank"), &gevraagd);

        wacht(speler.speel(u"O1"_s, haal));
        QCOMPARE(speler.speelt(), std::optional(u"O1"_s));
        QCOMPARE(speler.haaltOp(), std::nullopt);
        QCOMPARE(speler.duur(), 187.6);
        QCOMPARE(speler.positie(), 0.0);
        QCOMPARE(speler.gekregen, QByteArray("klank"));
        QVERIFY(!gewijzigd.isEmpty());

        speler.zetPositie(65);
        speler.gevraagd.clear();
        // The same id while it plays means pause: no second fetch, so the count stays at 1, and
        // the position stays at 65.
        wacht(speler.speel(u"O1"_s, haal));
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.gevraagd, QStringList{u"pauzeer"_s});
        QCOMPARE(gevraagd, 1);
        QCOMPARE(speler.positie(), 65.0);

        // Not resumed: fetched again and played from the start.
        speler.gevraagd.clear();
        wacht(speler.speel(u"O1"_s, haal));
        QCOMPARE(gevraagd, 2);
        // The paused sound is ended before the new one begins, and the count of 2 shows that the
        // earlier bytes were not used again.
        QCOMPARE(speler.gevraagd, (QStringList{u"beeindig"_s, u"begin"_s}));
        QCOMPARE(speler.speelt(), std::optional(u"O1"_s));
        QCOMPARE(speler.positie(), 0.0);
    }

    void haaltOpTijdensHetHalen() {
        StilleSpeler speler;
        speler.lengte = 12.5;
        wacht(speler.speel(u"O1"_s, meteen(QByteArray("een"))));
        speler.zetPositie(3);

        Aanvoer aanvoer;
        // The call runs up to the wait inside the fetch before it returns, so the checks below see
        // the state during fetching.
        auto taak = speler.speel(u"O2"_s, aanvoer.haler());
        // What played stops at once, before the new bytes are there.
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.positie(), 0.0);
        QCOMPARE(speler.duur(), 0.0);
        QCOMPARE(speler.haaltOp(), std::optional(u"O2"_s));
        QCOMPARE(speler.gevraagd.last(), u"beeindig"_s);

        // Changed while the fetch waits, so 40 can only come from beginning the second sound; the
        // first had 12.5.
        speler.lengte = 40;
        aanvoer.geef(QByteArray("twee"));
        QCOMPARE(speler.haaltOp(), std::nullopt);
        QCOMPARE(speler.speelt(), std::optional(u"O2"_s));
        QCOMPARE(speler.duur(), 40.0);
        QCOMPARE(speler.positie(), 0.0);
    }

    void nietsSpeeltBijMislukken_data() {
        QTest::addColumn<int>("geval");
        QTest::newRow("niets gehaald") << 0;
        QTest::newRow("lege bytes geweigerd") << 1;
        QTest::newRow("halen gooit") << 2;
        QTest::newRow("geweigerd bij het beginnen") << 3;
    }

    void nietsSpeeltBijMislukken() {
        QFETCH(int, geval);
        WeigerendeSpeler speler;
        // A first sound plays before the failure, so there is something that has to be ended.
        // Refusing is still off here.
        wacht(speler.speel(u"O1"_s, meteen(QByteArray("een"))));
        Speler::Haler haal;
        if (geval == 0)
            haal = meteen(std::nullopt);
        else if (geval == 1)
            haal = meteen(QByteArray());
        else if (geval == 2)
            haal = []() -> QCoro::Task<std::optional<QByteArray>> {
                throw std::runtime_error("offline");
                // Never reached, but a `co_return` makes the lambda a coroutine: the exception is
                // then stored in the task and surfaces at the await, not at the call.
                co_return std::nullopt;
            };
        else
            haal = meteen(QByteArray("twee"));
        speler.weigert = geval == 3;

        wacht(speler.speel(u"O2"_s, haal));
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.haaltOp(), std::nullopt);
        // Nothing is left running.
        QCOMPARE(speler.gevraagd.last(), u"beeindig"_s);
    }

    void vanzelfGestopt_data() {
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("einde bereikt") << false;
        QTest::newRow("speler weigert onderweg") << true;
    }

    void vanzelfGestopt() {
        QFETCH(bool, geweigerd);
        StilleSpeler speler;
        int gevraagd = 0;
        const auto haal = meteen(QByteArray("klank"), &gevraagd);
        wacht(speler.speel(u"O1"_s, haal));
        if (geweigerd)
            speler.geweigerd();
        else
            speler.afgelopen();
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.positie(), 0.0);
        QCOMPARE(speler.duur(), 0.0);

        // The next press plays again instead of pausing.
        wacht(speler.speel(u"O1"_s, haal));
        QCOMPARE(gevraagd, 2);
        QCOMPARE(speler.speelt(), std::optional(u"O1"_s));
    }

    void stopTijdensHetHalen() {
        StilleSpeler speler;
        Aanvoer aanvoer;
        auto taak = speler.speel(u"O1"_s, aanvoer.haler());
        speler.stop();
        QCOMPARE(speler.haaltOp(), std::nullopt);
        speler.gevraagd.clear();
        // The answer comes after the stop; the empty log afterwards shows that its bytes never
        // reached `begin`.
        aanvoer.geef(QByteArray("klank"));
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.haaltOp(), std::nullopt);
        QCOMPARE(speler.gevraagd, leeg);
    }

    void stopTijdensHetBeginnen() {
        StilleSpeler speler;
        // A viewer that closes as soon as the length is known.
        bool gesloten = false;
        // Runs inside the player's own signal, so `stop` arrives while `speel` is still busy. The
        // length is tested first, so earlier signals leave `gesloten` untouched; the flag is set
        // before `stop`, so a signal from `stop` itself can't call it again.
        connect(&speler, &Speler::gewijzigd, &speler, [&speler, &gesloten] {
            if (speler.duur() > 0 && !std::exchange(gesloten, true))
                speler.stop();
        });
        wacht(speler.speel(u"O1"_s, meteen(QByteArray("klank"))));
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.gevraagd.last(), u"beeindig"_s);
    }

    void stopTijdensHetSpelen() {
        StilleSpeler speler;
        wacht(speler.speel(u"O1"_s, meteen(QByteArray("klank"))));
        speler.zetPositie(12);
        speler.gevraagd.clear();
        speler.stop();
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.positie(), 0.0);
        QCOMPARE(speler.duur(), 0.0);
        QCOMPARE(speler.gevraagd, QStringList{u"beeindig"_s});
    }

    void nieuwsteVerzoekWint_data() {
        QTest::addColumn<bool>("oudsteEerst");
        QTest::newRow("oudste antwoordt eerst") << true;
        QTest::newRow("nieuwste antwoordt eerst") << false;
    }

    void nieuwsteVerzoekWint() {
        QFETCH(bool, oudsteEerst);
        StilleSpeler speler;
        // Each request gets its own source, so the answers can come in either order.
        Aanvoer oud, nieuw;
        auto eerste = speler.speel(u"O1"_s, oud.haler());
        auto tweede = speler.speel(u"O2"_s, nieuw.haler());
        QCOMPARE(speler.haaltOp(), std::optional(u"O2"_s));

        if (oudsteEerst) {
            oud.geef(QByteArray("oud"));
            // O1's answer changes nothing: O2 is still being fetched and nothing plays.
            QCOMPARE(speler.haaltOp(), std::optional(u"O2"_s));
            QCOMPARE(speler.speelt(), std::nullopt);
            nieuw.geef(QByteArray("nieuw"));
        } else {
            nieuw.geef(QByteArray("nieuw"));
            // The overtaken answer arrives while O2 already plays and has to leave it alone.
            oud.geef(QByteArray("oud"));
        }
        QCOMPARE(speler.speelt(), std::optional(u"O2"_s));
        QCOMPARE(speler.haaltOp(), std::nullopt);
        QCOMPARE(speler.gekregen, QByteArray("nieuw"));
        // One `begin` for two answers: in either order the bytes "oud" were dropped before
        // reaching the player.
        QCOMPARE(speler.gevraagd.count(u"begin"_s), 1);
    }

    void verwijderdTijdensHetHalen() {
        // On the heap, since the player has to go while its fetch is still waiting; `aanvoer`
        // stays, to answer afterwards.
        auto* speler = new StilleSpeler;
        Aanvoer aanvoer;
        auto taak = speler->speel(u"O1"_s, aanvoer.haler());
        delete speler;
        aanvoer.geef(QByteArray("klank"));
        // The request still runs to its end without its player, so after the wait it may not touch
        // the player before checking that it exists.
        QVERIFY(taak.isReady());
    }
};

QTEST_GUILESS_MAIN(SpelerTest)
#include "SpelerTest.moc"
