/*
 * Tests the model behind the panel of selected lesson moments, with no widgets involved. The
 * chosen ids live in the state of HoofdSchermModel; the selection model turns them into the listed
 * ids, rows and title, and uitSelectie changes that same state. Each test builds its own Selectie,
 * so a deletion or a narrowed selection does not reach the next data row. The wording of the
 * delete question is tested twice: directly on the free function, and through the panel's model,
 * which first drops the ids it does not list.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/LesmomentselectieModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentverwijdering.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Academy A1 with branch "Centrum"; weekly hours U1 (dinsdag 14:00, room A12, two pupils), U2 (maandag
// 10:00, group "Samenspel", one pupil), U3 (woensdag, no branch, room or subject); L1 a one-off lesson
// and V1 an hour of last year, both selected too but never listed.
struct Selectie {
    // The order of these members matters: hoofd is built from the store and clock in o, and model
    // from hoofd. Members are destroyed in reverse order, so each one goes before what it was
    // built from.
    Opstelling o;
    std::unique_ptr<HoofdSchermModel> hoofd;
    std::unique_ptr<LesmomentselectieModel> model;

    explicit Selectie(const QSet<QString>& gekozen) {
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        Academie mn = academie(u"A1"_s, u"Muziek Noord"_s);
        mn.vestigingen = QList<Academie::Vestiging>{{u"v1"_s, u"Centrum"_s, std::nullopt}};
        a.zetAcademies({mn});
        Lesuur u1 = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::dinsdag, 840);
        u1.vestiging = u"v1"_s;
        u1.lokaal = u"A12"_s;
        Lesuur u2 = lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::maandag, 600);
        u2.vak = u"Samenspel"_s;
        Lesuur u3 = lesuur(u"U3"_s, u"A1"_s, 2025, Weekdag::woensdag, 900);
        // A room that is present but empty, unlike U2, whose room is not set here. The row text
        // has to leave it out instead of showing a blank part between two dots.
        u3.lokaal = u""_s;
        Lesuur l1 = lesuur(u"L1"_s, u"A1"_s, 2025, Weekdag::maandag, 700);
        l1.eenmaligOp = dagInBrussel(2025, 10, 20);
        a.zetLesuren({u1, u2, u3, l1, lesuur(u"V1"_s, u"A1"_s, 2024)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s), leerling(u"P2"_s, u"A1"_s)});
        Inschrijving i1 = inschrijving(u"I1"_s, u"P1"_s);
        // P1 sits in both U1 and U2, and P2 in U1 only. That gives U1 two pupils, U2 one and U3
        // none, the counts that the rows and the delete questions expect.
        i1.lesuurIds = {u"U1"_s, u"U2"_s};
        Inschrijving i2 = inschrijving(u"I2"_s, u"P2"_s);
        i2.lesuurIds = {u"U1"_s};
        a.zetInschrijvingen({i1, i2});
        a.zetGeladen(true);
        hoofd = std::make_unique<HoofdSchermModel>(
            a, HoofdSchermModel::Opties{Zijbalkkeuze::lesmomenten, false, true}, o.klok,
            Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        // The selection is in place before the model is made, so the tests need no event loop to
        // see it listed.
        hoofd->wijzig([&gekozen](HoofdSchermModel::Stand& s) { s.geselecteerdeLesuren = gekozen; });
        model = std::make_unique<LesmomentselectieModel>(*hoofd);
    }
    Administratie& a() { return *o.store; }
    LesmomentselectieModel& m() { return *model; }
    QSet<QString> selectie() { return hoofd->stand().geselecteerdeLesuren; }
};

using Ids = QSet<QString>;

} // namespace

class LesmomentselectieModelTest : public QObject {
    Q_OBJECT

private slots:
    // Only weekly hours of the year in view are listed and counted, in weekly order.
    void lijst_data() {
        QTest::addColumn<Ids>("gekozen");
        QTest::addColumn<QStringList>("getoond");
        QTest::addColumn<QString>("titel");
        // A set has no order, so the expected order comes from the hours: U2 on maandag, U1 on
        // dinsdag, U3 on woensdag.
        QTest::newRow("drie") << Ids{u"U1"_s, u"U2"_s, u"U3"_s} << QStringList{u"U2"_s, u"U1"_s, u"U3"_s}
                              << u"3 lesmomenten geselecteerd"_s;
        QTest::newRow("losse les en vorig jaar")
            << Ids{u"U1"_s, u"L1"_s, u"V1"_s} << QStringList{u"U1"_s} << u"1 lesmoment geselecteerd"_s;
        // One id is not in the store and the other is a one-off lesson. Two ids are selected, yet
        // the title counts 0 and kanHandelen() must be false.
        QTest::newRow("verdwenen") << Ids{u"weg"_s, u"L1"_s} << QStringList{}
                                   << u"0 lesmomenten geselecteerd"_s;
    }
    void lijst() {
        QFETCH(Ids, gekozen);
        QFETCH(QStringList, getoond);
        QFETCH(QString, titel);
        Selectie s(gekozen);
        QCOMPARE(s.m().ids(), getoond);
        QCOMPARE(s.m().titel(), titel);
        QCOMPARE(s.m().kanHandelen(), !getoond.isEmpty());
        QStringList rijen;
        for (const LesmomentselectieModel::Rij& rij : s.m().rijen())
            rijen.append(rij.id);
        QCOMPARE(rijen, getoond);
    }

    void rijen() {
        Selectie s({u"U1"_s, u"U2"_s, u"U3"_s});
        const QList<LesmomentselectieModel::Rij> rijen = s.m().rijen();
        QCOMPARE(rijen.size(), 3);
        // Minute 600 is 10:00, and the end at 10:50 follows from the 50 minutes of the test hour.
        QCOMPARE(rijen[0].titel, u"Maandag 10:00–10:50"_s);
        QCOMPARE(rijen[0].detail, u"Samenspel · 1 leerlingen"_s);
        // With no subject the row says "Individueel" and sets the pupils against the places, 2/4.
        // U2 has a subject, so its row above shows that name and a bare count.
        QCOMPARE(rijen[1].detail, u"Centrum · A12 · Individueel · 2/4 leerlingen"_s);
        // No branch, an empty room, no subject.
        QCOMPARE(rijen[2].detail, u"Individueel · 0/4 leerlingen"_s);
    }

    void melding_data() {
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << qint64(0) << u"0 lesmomenten bijgewerkt"_s;
        QTest::newRow("1") << qint64(1) << u"1 lesmoment bijgewerkt"_s;
        QTest::newRow("3") << qint64(3) << u"3 lesmomenten bijgewerkt"_s;
    }
    void melding() {
        QFETCH(qint64, aantal);
        QFETCH(QString, tekst);
        // Two hours are selected in every row, while bijgewerkt gets 0, 1 or 3: the message
        // follows the number passed in, not the selection.
        Selectie s({u"U1"_s, u"U2"_s});
        // No message exists before the first bijgewerkt. After it even 0 gives a text, so "nothing
        // changed" differs from "nothing done yet".
        QCOMPARE(s.m().melding(), std::nullopt);
        s.m().bijgewerkt(aantal);
        QCOMPARE(s.m().melding(), std::optional(tekst));
    }

    void uitSelectie() {
        Selectie s({u"U1"_s, u"U2"_s, u"U3"_s});
        s.m().uitSelectie(u"U2"_s);
        // The id leaves the shared state of the main screen, and ids() follows at once without a
        // pass of the event loop.
        QCOMPARE(s.selectie(), (Ids{u"U1"_s, u"U3"_s}));
        QCOMPARE(s.m().ids(), (QStringList{u"U1"_s, u"U3"_s}));
    }

    // What the question names: one hour by day and begin, else a count; the pupils summed per hour.
    void verwijdertekst_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("wat");
        // U1 has 2 pupils and U2 has 1, which makes 3, although P1 is in both: places are added
        // up, not different pupils.
        QTest::newRow("twee met drie")
            << QStringList{u"U1"_s, u"U2"_s} << u"2 lesmomenten, met 3 leerlingen erin"_s;
        // With no pupils the part after the comma is dropped altogether.
        QTest::newRow("een zonder") << QStringList{u"U3"_s} << u"Het lesmoment van woensdag 15:00"_s;
        QTest::newRow("een met een") << QStringList{u"U2"_s}
                                     << u"Het lesmoment van maandag 10:00, met 1 leerling erin"_s;
        // Minute 700 is 11:40. The free function does name a one-off lesson; leaving those out is
        // done by the model, as verwijderAlleenGetoonde shows.
        QTest::newRow("losse les") << QStringList{u"L1"_s} << u"Het lesmoment van maandag 11:40"_s;
        // An id that is not in the store has no day or time to name, so the question falls back to
        // the bare noun.
        QTest::newRow("onbekend") << QStringList{u"weg"_s} << u"Het lesmoment"_s;
    }
    void verwijdertekst() {
        QFETCH(QStringList, ids);
        QFETCH(QString, wat);
        // Nothing is selected here: the function goes by the ids it is given and needs no
        // selection.
        Selectie s({});
        const Verwijdering v = verwijderingVanLesmomenten(ids, s.a(), {});
        QCOMPARE(v.wat, wat);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(v.werkwoord, u"verwijderen"_s);
        QCOMPARE(v.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
    }

    // The panel deletes what it lists, never a one-off lesson or another year's hour it does not show,
    // and names one listed hour by its day.
    void verwijderAlleenGetoonde() {
        Selectie s({u"U1"_s, u"L1"_s, u"V1"_s});
        const Verwijdering v = s.m().verwijdering();
        QCOMPARE(v.wat, u"Het lesmoment van dinsdag 14:00, met 2 leerlingen erin"_s);
        v.uitvoeren();
        QVERIFY(!s.a().lesuurMetId(u"U1"_s));
        QVERIFY(s.a().lesuurMetId(u"L1"_s));
        QVERIFY(s.a().lesuurMetId(u"V1"_s));
        // The selection ends up empty, though L1 and V1 were selected and still exist: deleting
        // also lets go of the ids that were not listed.
        QCOMPARE(s.selectie(), Ids{});
    }
};

// Runs on a QCoreApplication, so a test in this class cannot create a widget.
QTEST_GUILESS_MAIN(LesmomentselectieModelTest)
#include "LesmomentselectieModelTest.moc"
