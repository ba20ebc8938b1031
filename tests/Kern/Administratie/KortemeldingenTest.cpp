/*
 * Checks how long a short message stays, on a clock that the test moves by hand, so no real time
 * passes. A message that is not busy goes after three seconds, a busy one stays until another
 * replaces it, and a timer may only clear the message it was started for. The change signal is
 * counted to show that it follows real changes only.
 */
#include "Kern/Administratie/Kortemeldingen.h"
#include "Kern/Basis/NepWekker.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class KortemeldingenTest : public QObject {
    Q_OBJECT

private slots:
    // Shown at 0 s and again at 1 s: the first timer falls due at 3 s and must leave the second
    // message, which goes at 4 s. With equal texts only the id tells them apart.
    void tweeGelijkeTekstenEenSecondeNaElkaar() {
        NepWekker wekker;
        Kortemeldingen meldingen(wekker);
        meldingen.toonKorteMelding(u"Overgenomen"_s, false);
        const QString eerste = meldingen.korteMelding()->id;
        wekker.verzet(1s);
        meldingen.toonKorteMelding(u"Overgenomen"_s, false);
        QVERIFY(meldingen.korteMelding()->id != eerste);
        wekker.verzet(2s); // the first timer: nothing
        QVERIFY(meldingen.korteMelding().has_value());
        wekker.verzet(1s);
        QVERIFY(!meldingen.korteMelding().has_value());
    }

    void bezigBlijftTotHetVervangenWordt() {
        NepWekker wekker;
        Kortemeldingen meldingen(wekker);
        QSignalSpy gewijzigd(&meldingen, &Kortemeldingen::korteMeldingGewijzigd);
        meldingen.toonKorteMelding(u"Wordt overgenomen…"_s, true);
        wekker.verzet(60s);
        QCOMPARE(meldingen.korteMelding()->tekst, u"Wordt overgenomen…"_s);
        QVERIFY(meldingen.korteMelding()->bezig);

        meldingen.toonKorteMelding(u"Overgenomen"_s, false);
        QCOMPARE(meldingen.korteMelding()->tekst, u"Overgenomen"_s);
        wekker.verzet(3s);
        QVERIFY(!meldingen.korteMelding().has_value());
        // One for the busy message, one for its replacement and one for the disappearance; the 60
        // seconds in between add none.
        QCOMPARE(gewijzigd.count(), 3);
    }

    // The timer of the first message falls due at 3 s, within the ten seconds that follow, and
    // must not take the busy message along.
    void vervangenDoorBezigVoorDeDrieSeconden() {
        NepWekker wekker;
        Kortemeldingen meldingen(wekker);
        meldingen.toonKorteMelding(u"1 werk verwijderd"_s, false);
        wekker.verzet(1s);
        meldingen.toonKorteMelding(u"Wordt overgenomen…"_s, true);
        wekker.verzet(10s);
        QVERIFY(meldingen.korteMelding() && meldingen.korteMelding()->bezig);
    }

    void opgeruimdVoorDeTimer() {
        NepWekker wekker;
        {
            // The inner scope destroys the messages while their timer is still pending; the clock
            // outlives them and fires it afterwards.
            Kortemeldingen meldingen(wekker);
            meldingen.toonKorteMelding(u"Overgenomen"_s, false);
        }
        wekker.verzet(3s); // finds nothing, does nothing
        QCOMPARE(wekker.wachtend(), 0);
    }

    void gelijkeWaardeMeldtNiets() {
        NepWekker wekker;
        Kortemeldingen meldingen(wekker);
        QSignalSpy gewijzigd(&meldingen, &Kortemeldingen::korteMeldingGewijzigd);
        // Nothing is shown yet, so clearing is no change; of the two equal messages only the first
        // counts.
        meldingen.zetKorteMelding(std::nullopt);
        const Kortemelding m{u"X"_s, u"t"_s, false};
        meldingen.zetKorteMelding(m);
        meldingen.zetKorteMelding(m);
        QCOMPARE(gewijzigd.count(), 1);
    }
};

QTEST_GUILESS_MAIN(KortemeldingenTest)
#include "KortemeldingenTest.moc"
