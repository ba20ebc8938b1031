/*
 * Checks the card that offers last year's timetable to a year that has no hours yet. controleer()
 * asks whether the year before has a timetable, and the text and buttons stay absent until that
 * answer is in. neemOver() copies the hours and then runs the action for being done, while
 * naarWeekrooster() runs the other action; bezig() is true until the action ends. zetJaar() moves
 * the card to another year and starts a new check. The tests wait for a coroutine with
 * QCoro::waitFor, or poll with QTRY_COMPARE when they hold no task.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Planner/RoosterovernemingModel.h"

#include <QTest>

#include <QCoro/QCoroTimer>

using namespace Qt::StringLiterals;

namespace {

// Stands alone when there is nothing to take over. Behind the offer it follows "Of: " and its
// first letter becomes lower case.
const QString lijstuitleg = u"Zet ze in het weekrooster: klik op een vrije plek voor een lesuur."_s;

// A store on 2025 without hours; `vorigJaar` are the hours the repository holds for 2024.
struct Kaart {
    // Declared before the model, so it is destroyed after it: the model works on the store that
    // lives in here.
    Opstelling o;
    std::unique_ptr<RoosterovernemingModel> model;
    int naarWeek = 0;
    int klaar = 0;

    // An empty `knop` gives a card without the button to the week timetable.
    explicit Kaart(QList<Lesuur> vorigJaar, std::optional<QString> knop = u"Open het weekrooster"_s) {
        // The hours go to the repository and not to the store, which stands on 2025; a question
        // about 2024 has to be read from there.
        o.g->lesuren = std::move(vorigJaar);
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetGeladen(true);
        // The actions capture `this`, so a Kaart may not be moved while its model exists.
        model = std::make_unique<RoosterovernemingModel>(
            a, Schooljaar{2025}, lijstuitleg, std::move(knop), [this] { ++naarWeek; }, [this] { ++klaar; });
    }
    RoosterovernemingModel& m() { return *model; }
    void controleer() { QCoro::waitFor(m().controleer()); }
};

// A screen's action that is still busy until the test lets it go.
QCoro::Task<> totOpen(std::shared_ptr<bool> open) {
    // The timer lives in the coroutine's frame, and so does the shared pointer to the flag, which
    // was passed by value; both last until the coroutine ends.
    QTimer klok;
    klok.start(1);
    // Each wait gives control back to the event loop until the next tick, so the test can go on
    // and set the flag meanwhile.
    while (!*open)
        co_await klok;
}

// A lesson on one date in 2024. It is no weekly hour, so it neither makes a timetable to offer nor
// gets copied.
Lesuur losseLes() {
    Lesuur u = lesuur(u"L1"_s, u"A1"_s, 2024);
    u.eenmaligOp = dagInBrussel(2024, 11, 5);
    return u;
}

} // namespace

class RoosterovernemingModelTest : public QObject {
    Q_OBJECT

private slots:
    void teksten_data() {
        QTest::addColumn<QList<Lesuur>>("vorigJaar");
        QTest::addColumn<bool>("metKnop");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("overnemen");
        QTest::addColumn<QString>("weekknop");
        QTest::newRow("vorig rooster")
            << QList{lesuur(u"V1"_s, u"A1"_s, 2024)} << true
            << u"Dezelfde dagen, uren en plaatsen als vorig jaar, zonder leerlingen. "
               u"Of: zet ze in het weekrooster: klik op een vrije plek voor een lesuur."_s
            << true << u"Open het weekrooster"_s;
        // The year before does have an hour, but a one-off lesson does not count: the card looks
        // the same as for an empty year.
        QTest::newRow("alleen losse lessen")
            << QList{losseLes()} << true << lijstuitleg << false << u"Open het weekrooster"_s;
        QTest::newRow("niets en geen knop") << QList<Lesuur>{} << false << lijstuitleg << false << QString();
    }
    void teksten() {
        QFETCH(QList<Lesuur>, vorigJaar);
        QFETCH(bool, metKnop);
        QFETCH(QString, tekst);
        QFETCH(bool, overnemen);
        QFETCH(QString, weekknop);
        Kaart k(vorigJaar, metKnop ? std::optional(u"Open het weekrooster"_s) : std::nullopt);
        QCOMPARE(k.m().titel(), u"Er staan nog geen lesmomenten in 2025–2026."_s);
        QCOMPARE(k.m().overneemtitel(), u"Rooster 2024–2025 overnemen"_s);
        // Before the answer: nothing but the progress.
        QCOMPARE(k.m().vorigHeeftRooster(), std::nullopt);
        QCOMPARE(k.m().tekst(), std::nullopt);
        // The week button waits for the answer too, although its text was known from the start.
        QCOMPARE(k.m().weekroosterknop(), std::nullopt);
        k.controleer();
        QCOMPARE(k.m().tekst(), std::optional(tekst));
        QCOMPARE(k.m().toontOverneemknop(), overnemen);
        // An empty text in the table stands for no button.
        QCOMPARE(k.m().weekroosterknop().value_or(QString()), weekknop);
    }

    void neemOver() {
        Kaart k({lesuur(u"V1"_s, u"A1"_s, 2024), losseLes()});
        k.controleer();
        QCoro::waitFor(k.m().neemOver());
        QCOMPARE(k.klaar, 1);
        QVERIFY(!k.m().bezig());
        // Two hours went in and one came out: V1 is copied to 2025 and the one-off lesson stays
        // behind.
        QCOMPARE(k.o.store->lesuren().size(), 1);
        QCOMPARE(k.o.store->lesuren().first().schooljaar, Schooljaar{2025});
    }

    // A year that cannot be read: nothing copied, the card says why and stays; a new try clears it.
    void leesfout() {
        Kaart k({lesuur(u"V1"_s, u"A1"_s, 2024)});
        k.controleer();
        // Set after the check, so the offer stands and the failure falls in the reading that
        // neemOver() does itself.
        k.o.g->lezenFaalt = true;
        QCoro::waitFor(k.m().neemOver());
        QCOMPARE(k.m().fout(),
                 std::optional(u"Het lesrooster van 2024–2025 kon niet gelezen worden. Er is niets "
                               u"overgenomen; probeer het opnieuw."_s));
        QCOMPARE(k.klaar, 0);
        QVERIFY(!k.m().bezig());
        QVERIFY(k.o.store->lesuren().isEmpty());
        k.o.g->lezenFaalt = false;
        QCoro::waitFor(k.m().neemOver());
        QCOMPARE(k.m().fout(), std::nullopt);
        QCOMPARE(k.klaar, 1);
    }

    // A copy the store refuses: `klaar` is not run, the card says the take-over is incomplete and
    // keeps its button; another try that succeeds finishes.
    void geweigerdeKopie() {
        Kaart k({});
        // Puts the hours in the store's own year, 2025, which becomes the year to copy from once
        // the card moves to 2026.
        k.o.store->zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::maandag, 600),
                               lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag, 600)});
        k.m().zetJaar(Schooljaar{2026});
        QTRY_COMPARE(k.m().vorigHeeftRooster(), std::optional(true));
        // One more write succeeds. Two hours have to be copied, so the second one is refused and
        // the copy stops halfway.
        k.o.g->schrijvenLuktNog = 1;
        QCoro::waitFor(k.m().neemOver());
        QCOMPARE(k.m().fout(), std::optional(u"Het lesrooster van 2025–2026 kon niet volledig overgenomen "
                                             u"worden; probeer het opnieuw."_s));
        QCOMPARE(k.klaar, 0);
        QVERIFY(!k.m().bezig());
        QVERIFY(k.m().toontOverneemknop());
        // Without a value there is no limit on writes.
        k.o.g->schrijvenLuktNog.reset();
        QCoro::waitFor(k.m().neemOver());
        QCOMPARE(k.m().fout(), std::nullopt);
        // Still one run in total: the failed try did not count as done.
        QCOMPARE(k.klaar, 1);
    }

    // The screen's actions are awaited: busy until they end, and a second press meanwhile does nothing.
    void actiesWordenAfgewacht() {
        // Shared between the test, both actions and the coroutines they start, so one flag holds
        // or releases them all.
        auto open = std::make_shared<bool>(false);
        int klaar = 0;
        int week = 0;
        Opstelling o;
        o.g->lesuren = {lesuur(u"V1"_s, u"A1"_s, 2024)};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        RoosterovernemingModel m(
            a, Schooljaar{2025}, lijstuitleg, u"Open het weekrooster"_s,
            [&week, open] {
                ++week;
                return totOpen(open);
            },
            [&klaar, open] {
                ++klaar;
                return totOpen(open);
            });
        QCoro::waitFor(m.controleer());

        // The task is kept and not awaited, so the test can look at the card while the action at
        // its end still waits for the flag.
        auto overname = m.neemOver();
        QTRY_COMPARE(klaar, 1);
        QVERIFY(m.bezig());
        // Both calls come while the card is busy and must return without starting anything; the
        // counts below would show a second copy or a run of the other action.
        m.neemOver();
        m.naarWeekrooster();
        QCOMPARE(week, 0);
        *open = true;
        QCoro::waitFor(std::move(overname));
        QVERIFY(!m.bezig());
        QCOMPARE(klaar, 1);
        QCOMPARE(a.lesuren().size(), 1);

        *open = false;
        auto weg = m.naarWeekrooster();
        // Compared at once, without polling: the action has already started when the call returns.
        QCOMPARE(week, 1);
        QVERIFY(m.bezig());
        *open = true;
        QCoro::waitFor(std::move(weg));
        QVERIFY(!m.bezig());
    }

    // A card closed by its own action is not touched afterwards.
    void kaartWegInDeActie_data() {
        QTest::addColumn<bool>("overnemen");
        QTest::newRow("overnemen") << true;
        QTest::newRow("naar het weekrooster") << false;
    }
    void kaartWegInDeActie() {
        QFETCH(bool, overnemen);
        Opstelling o;
        o.g->lesuren = {lesuur(u"V1"_s, u"A1"_s, 2024)};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // Becomes null by itself when the object is deleted, which is how the test sees that the
        // card is gone.
        QPointer<RoosterovernemingModel> m;
        // Deletes the model from within its own coroutine. Once the action returns, neemOver() and
        // naarWeekrooster() may not read or set a member any more, not even to end the busy state.
        const auto sluit = [&m] { delete m.data(); };
        m = new RoosterovernemingModel(a, Schooljaar{2025}, lijstuitleg, u"Open het weekrooster"_s, sluit,
                                       sluit);
        QCoro::waitFor(m->controleer());
        QCoro::waitFor(overnemen ? m->neemOver() : m->naarWeekrooster());
        QVERIFY(!m);
    }

    // A year change while the check runs: the answer for the former year, arriving last, is dropped.
    void jaarwisselTijdensControle() {
        Kaart k({});
        k.o.store->zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025)});
        // Closing `bron` lets go whoever waits on `poort`; until then the repository holds its
        // answer back.
        auto [poort, bron] = Asyncstroom<int>::maak();
        k.o.g->poort = poort;
        auto eerste = k.m().controleer(); // 2024, read from the repository: held
        k.m().zetJaar(Schooljaar{2026});  // 2025 is the store's own year: answered at once
        QCOMPARE(k.m().vorigHeeftRooster(), std::optional(true));
        // Releases the answer for 2024 after the one for 2025 is already in.
        bron.sluit();
        QCoro::waitFor(std::move(eerste));
        // The repository has no hours, so the late answer for 2024 would be false; true shows that
        // it did not replace the newer one.
        QCOMPARE(k.m().vorigHeeftRooster(), std::optional(true));
        QCOMPARE(k.m().overneemtitel(), u"Rooster 2025–2026 overnemen"_s);
    }

    // Another year checks again: the answer is for the year before that one.
    void anderJaar() {
        Kaart k({lesuur(u"V1"_s, u"A1"_s, 2024)});
        k.controleer();
        QCOMPARE(k.m().vorigHeeftRooster(), std::optional(true));
        k.m().zetJaar(Schooljaar{2026});
        QCOMPARE(k.m().overneemtitel(), u"Rooster 2025–2026 overnemen"_s);
        // The hours are in 2024 and the card now asks about 2025, which is empty, so the answer
        // turns from true to false. zetJaar() gives no task to wait for, hence the polling.
        QTRY_COMPARE(k.m().vorigHeeftRooster(), std::optional(false));
    }
};

QTEST_GUILESS_MAIN(RoosterovernemingModelTest)
#include "RoosterovernemingModelTest.moc"
