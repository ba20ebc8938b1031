// One day of the grid: where its blocks lie, where the plus marker may show, what a click makes, and
// the deletion a block asks for.
#include "Gridopstelling.h"
#include "Roosteropstelling.h"

#include "Tarsendo/Weekrooster/DagkolomModel.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Times are minutes since midnight: 420 is 07:00, where the grid starts, and 1380 is 23:00, where
// it ends. Each test builds its own setup, so hours added or deleted in one do not reach the next.
class DagkolomModelTest : public QObject {
    Q_OBJECT

private slots:
    void blokken() {
        Gridopstelling g;
        // 390 is 06:30, half an hour before the grid starts.
        Lesuur vroeg = Gridopstelling::uur(u"vroeg"_s, u"A"_s, Weekdag::maandag, 390, std::nullopt);
        vroeg.duurMinuten = 90;
        QList<Lesuur> uren = g.a.lesuren();
        // Added at the end although it begins earliest, so finding it first below shows that the
        // blocks are sorted by begin.
        uren.append(vroeg);
        g.a.zetLesuren(uren);
        const DagkolomModel kolom(g.scherm, Weekdag::maandag);
        const QList<DagkolomModel::Blok> blokken = kolom.blokken(Roostermaten{40, 124});
        QCOMPARE(blokken.size(), 4);
        // Equal begins keep the store's order; a block before 07:00 is not moved into the grid.
        QCOMPARE(blokken[0].uur.id, u"vroeg"_s);
        // Top is (begin - 420) / 30 * 40, with 40 the height of half an hour: (390 - 420) / 30 *
        // 40 = -40. The 90 minutes give a height of 3 * 40 = 120.
        QCOMPARE(blokken[0].boven, -40.0);
        QCOMPARE(blokken[0].hoogte, 120.0);
        QCOMPARE(blokken[1].uur.id, u"ma0"_s);
        // 240 is six half hours below 07:00, so ma0 begins at 10:00; 560 is fourteen, so ma1
        // begins at 14:00.
        QCOMPARE(blokken[1].boven, 240.0);
        QCOMPARE(blokken[2].uur.id, u"ma1"_s);
        QCOMPARE(blokken[2].boven, 560.0);
        // 50.0 keeps the division in floating point and gives about 66.7. With whole numbers 50 /
        // 30 would be 1 and the height 40.
        QCOMPARE(blokken[2].hoogte, 50.0 / 30 * 40);
        QCOMPARE(ids(blokken[2].inschrijvingen), (QStringList{u"IM"_s, u"IP"_s}));
        QCOMPARE(blokken[3].uur.id, u"ma1b"_s);
    }

    void plus_data() {
        QTest::addColumn<Weekdag>("dag");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<bool>("vrij");
        // A new hour lasts 60 minutes, so 1320 ends at 1380. Ending exactly at 23:00 is allowed;
        // 1350 would end at 1410.
        QTest::newRow("22:00 eindigt om 23:00") << Weekdag::zaterdag << qint64(1320) << true;
        QTest::newRow("22:30 zou na 23:00 eindigen") << Weekdag::zaterdag << qint64(1350) << false;
        QTest::newRow("07:00") << Weekdag::zaterdag << qint64(420) << true;
        // 780 + 60 = 840, the minute at which ma1 begins. Hours that only touch do not collide.
        QTest::newRow("eindigt net voor een uur") << Weekdag::maandag << qint64(780) << true;
        QTest::newRow("overlapt het begin") << Weekdag::maandag << qint64(810) << false;
        // ma1 runs from 840 to 890, so 870 falls in its last 20 minutes, while 890 in the next row
        // is free.
        QTest::newRow("overlapt het einde") << Weekdag::maandag << qint64(870) << false;
        QTest::newRow("begint net na een uur") << Weekdag::maandag << qint64(890) << true;
        QTest::newRow("uur zonder vestiging telt mee") << Weekdag::dinsdag << qint64(900) << false;
        QTest::newRow("uur van vorig jaar telt niet") << Weekdag::woensdag << qint64(600) << true;
        QTest::newRow("eenmalig uur telt niet") << Weekdag::donderdag << qint64(600) << true;
    }
    void plus() {
        QFETCH(Weekdag, dag);
        QFETCH(qint64, begin);
        QFETCH(bool, vrij);
        Gridopstelling g;
        // The filter hides academy A's hours, yet they still block the slot.
        g.scherm.zetFilter(u"B"_s);
        DagkolomModel kolom(g.scherm, dag);
        QCOMPARE(kolom.isVrij(begin), vrij);
        // Hovering sets the marker only on a free slot, so its presence has to agree with isVrij.
        // Leaving that same slot clears it again.
        kolom.zweef(begin, true);
        QCOMPARE(kolom.zweeftOver().has_value(), vrij);
        kolom.zweef(begin, false);
        QCOMPARE(kolom.zweeftOver(), std::nullopt);
    }

    // The marker remembers one slot. Only leaving that slot clears it, so a leave that arrives for
    // another slot cannot wipe a marker that is already elsewhere.
    void zweefLaatAnderSlotStaan() {
        Gridopstelling g;
        DagkolomModel kolom(g.scherm, Weekdag::zaterdag);
        kolom.zweef(600, true);
        kolom.zweef(630, false);
        QCOMPARE(kolom.zweeftOver(), 600);
        kolom.zweef(1350, true); // no room: only its own slot would be cleared
        QCOMPARE(kolom.zweeftOver(), 600);
        // Entering a free slot replaces the marker without a leave for the old one.
        kolom.zweef(660, true);
        QCOMPARE(kolom.zweeftOver(), 660);
    }

    void klik_data() {
        QTest::addColumn<QString>("plaats");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<Weekdag>("dag");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<bool>("gemaakt");
        QTest::addColumn<bool>("gevraagd"); // the store was asked, so the notice is cleared
        QTest::newRow("individueel") << u"a1"_s << u""_s << Weekdag::zaterdag << qint64(1320) << true << true;
        QTest::newRow("groepsvak") << u"a1"_s << u"Koor"_s << Weekdag::zaterdag << qint64(600) << true
                                   << true;
        QTest::newRow("andere academie")
            << u"b1"_s << u""_s << Weekdag::zondag << qint64(600) << true << true;
        QTest::newRow("te laat") << u"a1"_s << u""_s << Weekdag::zaterdag << qint64(1350) << false << false;
        // ma0 begins at this same minute, so the click stops before the store is asked and the old
        // notice stays.
        QTest::newRow("botsing") << u"b1"_s << u""_s << Weekdag::maandag << qint64(600) << false << false;
        QTest::newRow("geen plaats") << u""_s << u""_s << Weekdag::zaterdag << qint64(600) << false << false;
        QTest::newRow("onbekende plaats")
            << u"weg"_s << u""_s << Weekdag::zaterdag << qint64(600) << false << false;
        // Passes the checks on place and time, so the store is asked and refuses: no hour is made,
        // yet the old notice is gone.
        QTest::newRow("geen groepsvak van de academie")
            << u"a1"_s << u"Piano"_s << Weekdag::zaterdag << qint64(600) << false << true;
    }
    void klik() {
        QFETCH(QString, plaats);
        QFETCH(QString, vak);
        QFETCH(Weekdag, dag);
        QFETCH(qint64, begin);
        QFETCH(bool, gemaakt);
        QFETCH(bool, gevraagd);
        Gridopstelling g;
        g.scherm.zetFilter(u"C"_s); // the place does not follow the filter
        if (!plaats.isEmpty())
            g.scherm.zetNieuwePlaats(plaats);
        g.scherm.zetNieuwVak(vak); // straight in, as a stale choice would be
        g.scherm.zetMelding(u"Oude melding"_s);
        DagkolomModel kolom(g.scherm, dag);
        // Puts the marker on the slot first, so that a successful click has something to clear.
        kolom.zweef(begin, true);
        // Counting before the click keeps the check independent of how many hours the setup holds.
        const qsizetype voor = g.a.lesuren().size();
        kolom.klik(begin);

        QCOMPARE(g.a.lesuren().size(), voor + (gemaakt ? 1 : 0));
        QCOMPARE(g.scherm.melding().has_value(), !gevraagd);
        // Filter C still applies after the click, so even the hour just made is not counted on the
        // screen.
        QCOMPARE(g.scherm.aantalUren(), 0);
        if (!gemaakt)
            return;
        QCOMPARE(kolom.zweeftOver(), std::nullopt);
        const Lesuur nieuw = g.a.lesuren().last();
        // The academy is derived from the chosen place: b1 gives B, while the other row that
        // succeeds uses a1 and gives A.
        QCOMPARE(nieuw.academieId, plaats == u"b1"_s ? u"B"_s : u"A"_s);
        QCOMPARE(nieuw.vestiging, plaats);
        QCOMPARE(nieuw.weekdag, dag);
        QCOMPARE(nieuw.beginMinuut, begin);
        QCOMPARE(nieuw.duurMinuten, 60);
        QCOMPARE(nieuw.maxLeerlingen, 4);
        QCOMPARE(nieuw.lokaal, std::nullopt);
        QCOMPARE(nieuw.vak, vak.isEmpty() ? std::nullopt : std::optional(vak));
        QCOMPARE(nieuw.schooljaar, g.a.schooljaar());
        QVERIFY(!nieuw.isEenmalig());
        QVERIFY(!g.scherm.bewerken()); // no sheet opens
    }

    void verwijdertekst_data() {
        QTest::addColumn<Weekdag>("dag");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<QString>("tekst");
        // 540 / 60 = 9 gives 09:00, and 990 further down gives 16:30. With no pupils the part
        // after the comma is dropped; one pupil takes the singular.
        QTest::newRow("leeg") << Weekdag::maandag << qint64(540) << qint64(0)
                              << u"Het lesuur van maandag 09:00"_s;
        QTest::newRow("een leerling") << Weekdag::dinsdag << qint64(990) << qint64(1)
                                      << u"Het lesuur van dinsdag 16:30, met 1 leerling erin"_s;
        QTest::newRow("twee leerlingen") << Weekdag::zondag << qint64(1320) << qint64(2)
                                         << u"Het lesuur van zondag 22:00, met 2 leerlingen erin"_s;
    }
    void verwijdertekst() {
        QFETCH(Weekdag, dag);
        QFETCH(qint64, begin);
        QFETCH(qint64, aantal);
        QFETCH(QString, tekst);
        const Lesuur uur = Gridopstelling::uur(u"x"_s, u"A"_s, dag, begin, std::nullopt);
        QCOMPARE(DagkolomModel::verwijdertekst(uur, aantal), tekst);
    }

    void plaatsregel_data() {
        QTest::addColumn<QString>("academie");
        QTest::addColumn<QString>("vestiging");
        QTest::addColumn<QString>("lokaal");
        QTest::addColumn<QString>("regel");
        QTest::newRow("met lokaal") << u"A"_s << u"a1"_s << u"Zaal 3"_s << u"WI - Centrum · Zaal 3"_s;
        QTest::newRow("zonder lokaal") << u"A"_s << u"a1"_s << u""_s << u"WI - Centrum"_s;
        // A missing place gets a text of its own and the room is still shown, whereas a missing
        // room drops out together with its separator.
        QTest::newRow("zonder vestiging")
            << u"B"_s << u""_s << u"Zaal 3"_s << u"BE - Geen vestiging · Zaal 3"_s;
    }
    void plaatsregel() {
        QFETCH(QString, academie);
        QFETCH(QString, vestiging);
        QFETCH(QString, lokaal);
        QFETCH(QString, regel);
        Gridopstelling g;
        // No place is passed as an unset optional, not as an empty text.
        Lesuur uur = Gridopstelling::uur(u"x"_s, academie, Weekdag::maandag, 600,
                                         vestiging.isEmpty() ? std::nullopt : std::optional(vestiging));
        if (!lokaal.isEmpty())
            uur.lokaal = lokaal;
        QCOMPARE(DagkolomModel(g.scherm, Weekdag::maandag).plaatsregel(uur), regel);
    }

    void verwijderingWachtOpBevestiging() {
        Gridopstelling g;
        DagkolomModel kolom(g.scherm, Weekdag::maandag);
        // The store's first hour is ma1, with two pupils. The store is not sorted by time, since
        // ma0 begins earlier but follows it.
        const Lesuur uur = g.a.lesuren().first();
        kolom.vraagVerwijdering(uur);
        // A reference to the screen's own request, not a copy, so it shows what the screen would
        // present.
        const std::optional<Verwijdering>& v = g.scherm.verwijdering();
        QVERIFY(v);
        QCOMPARE(v->wat, u"Het lesuur van maandag 14:00, met 2 leerlingen erin"_s);
        QCOMPARE(v->werkwoord, u"verwijderen"_s);
        QCOMPARE(v->knop, u"Verwijder"_s);
        QCOMPARE(v->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        QVERIFY(!v->id.isEmpty());
        // Asking only records the request; the hour is still there until the action stored in it
        // runs.
        QVERIFY(g.a.lesuurMetId(u"ma1"_s));
        v->uitvoeren();
        QVERIFY(!g.a.lesuurMetId(u"ma1"_s));
        // The deletion must also reach the storage, not just the list in memory.
        QVERIFY(g.o.schrijfacties().contains(u"verwijderLesuur ma1"_s));

        // With ma1 gone, ma0 is the first hour. Editing needs no confirmation and only sets the id
        // on the screen.
        kolom.bewerk(g.a.lesuren().first());
        QCOMPARE(g.scherm.bewerken(), u"ma0"_s);
    }

    void laatVallen_data() {
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("vragen");
        QTest::newRow("geplaatst") << u"P"_s << true << QString() << 0;
        // Counts as taken although nothing is settled yet: the subject is still open, so a
        // question waits in the placement.
        QTest::newRow("welk vak") << u"M"_s << true << QString() << 1;
        // A refusal returns false and leaves its reason as the notice, without a question.
        QTest::newRow("geweigerd") << u"Z"_s << false
                                   << u"Naamloze leerling heeft op donderdag al om 14:00."_s << 0;
    }
    void laatVallen() {
        QFETCH(QString, leerling);
        QFETCH(bool, genomen);
        QFETCH(QString, melding);
        QFETCH(int, vragen);
        Roosteropstelling r;
        WeekroosterModel scherm(r.a, r.o.klok, belgischeKalender());
        // An earlier notice is set so that a drop which forgets to clear it fails in the rows that
        // expect none.
        scherm.zetMelding(u"oud"_s);
        Uurplaatsing plaatsing(r.a);
        DagkolomModel kolom(scherm, Weekdag::donderdag);
        // The outcome shows in three places that have to agree: the return value, the notice on
        // the screen and the questions kept by the placement.
        QCOMPARE(kolom.laatVallen({leerling}, *r.a.lesuurMetId(u"do-laat"_s), plaatsing), genomen);
        // The old notice never stays: the outcome's sentence or nothing.
        QCOMPARE(scherm.melding().value_or(QString()), melding);
        QCOMPARE(plaatsing.vragen().size(), vragen);
    }
};

// Runs on QCoreApplication, without a display: the column is tested through its model and no
// widget is created. A test that needs a window could not run here.
QTEST_GUILESS_MAIN(DagkolomModelTest)
#include "DagkolomModelTest.moc"
