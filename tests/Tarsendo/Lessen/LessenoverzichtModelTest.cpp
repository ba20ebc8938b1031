/*
 * Checks the overview of recent lessons: which ones it shows, how it groups them by day and how it
 * removes one. The model works on top of the main screen's model, which holds the selected lesson,
 * and the tests read that selection back there. Academy filter, search and the three-week window
 * together decide what is shown. Removing takes two steps: the model first offers a question, and
 * only carrying that out deletes the lesson. Lesson ids join the enrolment and the date, as in
 * I1_20251110.
 */
#include "Lessenopstelling.h"

#include "Tarsendo/Lessen/LessenoverzichtModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ann's lessons: the newest on Monday 10 November, one on the window's first day (20 October), one
// the evening before it, and one with nothing in it. Bram has one on 5 November.
struct Overzicht : Lessenopstelling {
    std::unique_ptr<LessenoverzichtModel> model;
    // Counts how often the model asks for the table view, which it can do only through the
    // callback it is given.
    int naarTabel = 0;

    explicit Overzicht(bool metLessen = true) {
        if (metLessen) {
            Les leeg = lesOp(u"I1"_s, 2025, 11, 3);
            leeg.lesinhoud.clear();
            Les bram = lesOp(u"I2"_s, 2025, 11, 5, 10, u"Streken"_s);
            bram.opdrachten = u"Etude van Kayser"_s;
            // The lessons of 19 October at 23:00 and 20 October at 00:00 lie one hour apart, on
            // either side of the window's edge: 10 November minus 21 days is 20 October.
            a().zetLessen({lesOp(u"I1"_s, 2025, 10, 19, 23), bram, lesOp(u"I1"_s, 2025, 11, 10),
                           lesOp(u"I1"_s, 2025, 10, 20, 0), leeg});
        }
        model = std::make_unique<LessenoverzichtModel>(
            *hoofd, [this] { ++naarTabel; }, brusselseKalender());
    }
    LessenoverzichtModel& m() { return *model; }
    // In the expected lists the shown lessons keep the order in which the store got them; sorting
    // is seen only in dagen().
    QStringList getoond() { return ids(m().getoondeLessen()); }
};

} // namespace

class LessenoverzichtModelTest : public QObject {
    Q_OBJECT

private slots:
    // Three weeks back from the newest lesson, not from today; the boundary day belongs to it.
    void venster() {
        Overzicht o;
        QCOMPARE(o.getoond(), (QStringList{u"I2_20251105"_s, u"I1_20251110"_s, u"I1_20251020"_s}));
        QCOMPARE(o.m().samenvatting(), u"3 lessen · de laatste drie weken"_s);
        // Five lessons, less the three shown and the empty one, leave one older lesson: the empty
        // one is not counted here.
        QCOMPARE(o.m().toonAllesHulp(), u"1 oudere lessen, in de tabelweergave"_s);
        o.m().toonAlles();
        QCOMPARE(o.naarTabel, 1);

        // The selected lesson stays listed, older than the window or not.
        o.m().kies(u"I1_20251019"_s);
        QCOMPARE(o.getoond().size(), 4);
        // With the selected lesson added nothing is left outside the window, so both texts stop
        // mentioning it.
        QCOMPARE(o.m().samenvatting(), u"4 lessen"_s);
        QCOMPARE(o.m().toonAllesHulp(), u"Alle lessen in de tabelweergave"_s);
        QCOMPARE(o.m().dagen().last().lessen.first().id, u"I1_20251019"_s);

        // Narrowed to Bram's academy, the window follows his newest lesson.
        o.m().zetFilter(u"A2"_s);
        // The selection does not override the academy: Ann's selected lesson drops out together
        // with her others.
        QCOMPARE(o.getoond(), QStringList{u"I2_20251105"_s});
    }

    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("getoond");
        // The lesson of 19 October is included because a search looks beyond the window. The empty
        // lesson of 3 November stays out even then.
        const QStringList ann{u"I1_20251019"_s, u"I1_20251110"_s, u"I1_20251020"_s};
        QTest::newRow("trimmed, window lifted") << u"  ann\t"_s << ann;
        QTest::newRow("spaces only are no search")
            << u"   "_s << QStringList{u"I2_20251105"_s, u"I1_20251110"_s, u"I1_20251020"_s};
        // The term is in lower case and the assignment says "Kayser", so case does not matter.
        QTest::newRow("assignments") << u"kayser"_s << QStringList{u"I2_20251105"_s};
        QTest::newRow("subtitle: the subject") << u"VIOOL"_s << QStringList{u"I2_20251105"_s};
        // "Streken" is the content of Bram's lesson, which shows that this field is left out of
        // the search.
        QTest::newRow("lesson text is not searched") << u"Streken"_s << QStringList{};
    }
    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, getoond);
        Overzicht o;
        o.m().zetZoek(zoek);
        QCOMPARE(o.getoond(), getoond);
        // Only a term that is left after trimming lifts the window, so the row with spaces is
        // skipped, as is one without results.
        if (!o.m().zoekterm().isEmpty() && !getoond.isEmpty())
            QVERIFY(!o.m().samenvatting().contains(u"drie weken"_s));
    }

    void leegtekst_data() {
        QTest::addColumn<bool>("metLessen");
        QTest::addColumn<bool>("leeg");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("tekst");
        // An empty store goes before the search: the text speaks of the school year and not of
        // "x".
        QTest::newRow("empty store, with a search")
            << false << false << u"x"_s << u"Nog geen lessen ingevuld dit schooljaar."_s;
        QTest::newRow("search trimmed in the text")
            << true << false << u"  xyz "_s << u"Niets gevonden voor ‘xyz’."_s;
        QTest::newRow("lessons without content")
            << true << true << QString() << u"Geen lessen in deze academie."_s;
    }
    void leegtekst() {
        QFETCH(bool, metLessen);
        QFETCH(bool, leeg);
        QFETCH(QString, zoek);
        QFETCH(QString, tekst);
        Overzicht o(metLessen);
        o.m().zetFilter(u"A1"_s);
        if (leeg)
            o.a().zetLessen({record<Les>([](Les& l) {
                l.id = u"I1_20251013"_s;
                l.inschrijvingId = u"I1"_s;
                l.datum = dagInBrussel(2025, 10, 13);
            })});
        o.m().zetZoek(zoek);
        QCOMPARE(o.m().leegtekst(), std::optional<QString>(tekst));
        QCOMPARE(o.m().samenvatting(), u"0 lessen"_s);
    }

    // Newest day first; within a day by name in code-point order, so "anna" after "Bram".
    void dagen() {
        Overzicht o;
        // The first pupil is Ann. In code-point order a small "a" comes after a capital "B", which
        // puts her lesson below Bram's on the same day.
        o.a().wijzigLeerlingen([](QList<Leerling>& l) { l[0].voornaam = u"anna"_s; });
        o.a().wijzigLessen(
            [](QList<Les>& l) { l.append(Lessenopstelling::lesOp(u"I2"_s, 2025, 11, 10, 9)); });
        const QList<LessenoverzichtModel::Dag> dagen = o.m().dagen();
        // The days are 10 November, now with two lessons, 5 November and 20 October. The empty and
        // the older lesson add no day.
        QCOMPARE(dagen.size(), 3);
        // A day is represented by its midnight in Brussels, whatever the hour of its lessons.
        QCOMPARE(dagen[0].dag, dagInBrussel(2025, 11, 10, 0));
        QCOMPARE(ids(dagen[0].lessen), (QStringList{u"I2_20251110"_s, u"I1_20251110"_s}));
        QCOMPARE(ids(dagen[1].lessen), QStringList{u"I2_20251105"_s});
        QCOMPARE(o.m().weekdagtitel(dagen[0].dag), u"Maandag"_s);
        QCOMPARE(o.m().datumtitel(dagen[0].dag), u"10 november"_s);
        QCOMPARE(LessenoverzichtModel::aantal(1), u"1 les"_s);
    }

    void verwijderen() {
        Overzicht o;
        QVERIFY(!o.m().verwijderbaar());
        QCOMPARE(o.m().verwijderHulp(), u"Kies eerst een les in de lijst"_s);
        // Without a selection this does nothing, so no question may appear.
        o.m().verwijderGekozen();
        QVERIFY(!o.m().verwijdering());

        o.m().kies(u"I1_20251110"_s);
        QCOMPARE(o.m().verwijderHulp(), u"Verwijder de gekozen les"_s);
        // Another row's menu asks about that row and keeps the selection.
        o.m().verwijder(u"I2_20251105"_s);
        QCOMPARE(o.m().verwijdering()->titel(),
                 u"De les van Bram Claes op woensdag 5 november verwijderen?"_s);
        QCOMPARE(o.m().verwijdering()->knop, u"Verwijder"_s);
        QCOMPARE(o.m().verwijdering()->uitleg,
                 u"Wat erin genoteerd staat verdwijnt, met de opnames, bijlagen en "
                 u"tekeningen. Dit kan niet ongedaan gemaakt worden."_s);
        // Carrying out the question deletes the lesson; closing it is a separate call that clears
        // the question from the model.
        o.m().verwijdering()->uitvoeren();
        o.m().verwijderingGesloten();
        QVERIFY(!o.m().verwijdering());
        QVERIFY(!o.getoond().contains(u"I2_20251105"_s));
        // Deleting another row leaves the selection alone.
        QCOMPARE(o.hoofd->stand().geselecteerdeLes, std::optional<QString>(u"I1_20251110"_s));

        // The bottom button removes the selected lesson and empties the selection.
        o.m().verwijderGekozen();
        QCOMPARE(o.m().verwijdering()->titel(),
                 u"De les van Ann Peeters op maandag 10 november verwijderen?"_s);
        o.m().verwijdering()->uitvoeren();
        // The selection is emptied by the deletion itself, as the question has not been closed
        // here.
        QVERIFY(!o.hoofd->stand().geselecteerdeLes);
        QVERIFY(!o.getoond().contains(u"I1_20251110"_s));
        // The deletion must also reach the storage, not just vanish from the list.
        QVERIFY(o.o.schrijfacties().contains(u"verwijderLes I1_20251110"_s));
    }
};

QTEST_GUILESS_MAIN(LessenoverzichtModelTest)
#include "LessenoverzichtModelTest.moc"
