/*
 * Checks how Urenpalet turns a list of lesson hours into badges per weekday, and the Dutch texts
 * that go with them. The hours are built in memory and go through weekuren first;
 * weekdagenMetLesuren and dagen then work on the list it returns. No palette object is made and
 * the two test slots share no state, so they can run in any order.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Planner/Urenpalet.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Stand = Urenpalet::Stand;

class UrenpaletTest : public QObject {
    Q_OBJECT

private slots:
    // Per weekday, Monday first and days without hours left out: the runs of two or more hours, then
    // every hour; each badge drags its hours.
    void dagen() {
        Lesuur maandag = lesuur(u"M1"_s, u"A1"_s, 2025, Weekdag::maandag, 600);
        maandag.lokaal = u"Zaal 2"_s;
        // The hours go in out of day and time order, while the checks below expect Monday before
        // Tuesday and Tuesday sorted by begin time. Begin times are minutes after midnight: 600 is
        // 10:00, 840 is 14:00.
        const QList<Lesuur> uren = weekuren({lesuur(u"U4"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1020),
                                             lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag, 890),
                                             lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::dinsdag, 840),
                                             lesuur(u"U3"_s, u"A1"_s, 2025, Weekdag::dinsdag, 940), maandag},
                                            Schooljaar{2025});
        QCOMPARE(Urenpalet::weekdagenMetLesuren(uren), (QList{Weekdag::maandag, Weekdag::dinsdag}));
        const QList<Urenpalet::Dag> dagen = Urenpalet::dagen(uren);
        QCOMPARE(dagen.size(), 2);
        QCOMPARE(dagen.at(0).naam, u"Maandag"_s);
        const Urenpalet::Badge uur{u"10:00"_s, Stand::uit, u"Maandag · 10:00–10:50 · Zaal 2"_s, {u"M1"_s}};
        QCOMPARE(dagen.at(0).badges, QList{uur});
        QCOMPARE(dagen.at(1).naam, u"Dinsdag"_s);
        QStringList teksten;
        for (const Urenpalet::Badge& b : dagen.at(1).badges)
            teksten.append(b.tekst);
        // U1, U2 and U3 begin at 840, 890 and 940 and last 50 minutes each, so they join into one
        // run ending at 990, which is 16:30. U4 begins at 1020, half an hour later, so it belongs
        // to no run and has only its own badge.
        QCOMPARE(teksten, (QStringList{u"14:00–16:30"_s, u"14:00"_s, u"14:50"_s, u"15:40"_s, u"17:00"_s}));
        const Urenpalet::Badge blok = dagen.at(1).badges.first();
        QCOMPARE(blok.stand, Stand::kan);
        QCOMPARE(blok.hulp, u"Het hele blok"_s);
        QCOMPARE(blok.lading(), u"lesuren:U1,U2,U3"_s);
        QCOMPARE(dagen.at(1).badges.last().lading(), u"lesuren:U4"_s);
        QVERIFY(Urenpalet::dagen({}).isEmpty());
    }

    void teksten() {
        QCOMPARE(Urenpalet::titel(Schooljaar{2025}), u"Lesuren 2025–2026"_s);
        QCOMPARE(Urenpalet::overnemingsuitleg(Schooljaar{2026}),
                 u"Maak ze in het weekrooster van 2026–2027: klik op een vrije plek voor een lesuur, en kom "
                 u"daarna "
                 u"hier terug."_s);
        // Equal years give the plain text; otherwise the button names the first year passed, not
        // the second.
        QCOMPARE(Urenpalet::weekroosterknop(Schooljaar{2025}, Schooljaar{2025}), u"Open het weekrooster"_s);
        QCOMPARE(Urenpalet::weekroosterknop(Schooljaar{2026}, Schooljaar{2025}), u"Toon 2026–2027"_s);
    }
};

QTEST_GUILESS_MAIN(UrenpaletTest)
#include "UrenpaletTest.moc"
