/*
 * Checks the date arithmetic behind the calendar views: week starts, steps by day, week and month,
 * the month grid, the activities of a day with their order, and the headings. The `_data`
 * functions supply dates and expected results; the matching tests turn them into moments with `in`
 * or `brussel` and compare. Several tests run the same rows for a Brussels and a UTC calendar, so
 * results must hold with and without clock changes. Activities themselves are set in Brussels
 * time, whatever zone the calendar has.
 */
#include "Kern/Activiteiten/Kalenderdagen.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Kalenderdagen;

namespace {

// Brussels changes its clocks and UTC doesn't, so a calculation that counts fixed days of 24 hours
// passes in one and fails in the other.
const QList<QByteArray> zones{"Europe/Brussels", "UTC"};

Kalender kalenderIn(const QByteArray& zone) {
    return Kalender(QTimeZone(zone), QLocale(QLocale::Dutch, QLocale::Belgium));
}

// The default time is midnight, so a bare date stands for the start of that day in the given zone.
QDateTime in(const QByteArray& zone, QDate dag, QTime tijd = QTime(0, 0)) {
    return QDateTime(dag, tijd, QTimeZone(zone));
}

QDateTime brussel(int jaar, int maand, int dag, int uur = 0, int minuut = 0) {
    return in("Europe/Brussels", QDate(jaar, maand, dag), QTime(uur, minuut));
}

Activiteit activiteit(const QString& id, const QDateTime& datum, std::optional<QDateTime> einde = {},
                      bool heleDag = false, const QString& titel = u"Proef"_s) {
    Activiteit a;
    a.id = id;
    a.titel = titel;
    a.datum = datum;
    a.einde = einde;
    a.heleDag = heleDag;
    return a;
}

// Keeps the order of the list, so comparing ids checks the sorting as well as the selection.
QStringList idsVan(const QList<Activiteit>& activiteiten) {
    QStringList uit;
    for (const Activiteit& a : activiteiten)
        uit.append(a.id);
    return uit;
}

} // namespace

// Qt runs the slots in the order declared here, but none depends on another: each builds its own
// calendar and activities.
class KalenderdagenTest : public QObject {
    Q_OBJECT

private slots:
    void weekbegin_data();
    void weekbegin();
    void stappen_data();
    void stappen();
    void maandraster_data();
    void maandraster();
    void valtOp_data();
    void valtOp();
    void vanDagInBrussel_data();
    void vanDagInBrussel();
    void volgorde();
    void koppenEnTitels();
};

void KalenderdagenTest::weekbegin_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("dag");
    QTest::addColumn<QTime>("tijd");
    QTest::addColumn<QDate>("maandag");
    for (const QByteArray& zone : zones) {
        // Sunday is the last day of the week, so 13 September goes back six days to the 7th and
        // not forward to the 14th.
        QTest::addRow("zondagavond %s", zone.data())
            << zone << QDate(2026, 9, 13) << QTime(21, 30) << QDate(2026, 9, 7);
        QTest::addRow("maandag middernacht %s", zone.data())
            << zone << QDate(2026, 9, 7) << QTime(0, 0) << QDate(2026, 9, 7);
        // 1 January 2027 is a Friday, so its week starts in the previous year.
        QTest::addRow("vrijdag 1 januari %s", zone.data())
            << zone << QDate(2027, 1, 1) << QTime(12, 0) << QDate(2026, 12, 28);
        // In Brussels this Sunday has 23 hours. From Monday 00:00 to Sunday 23:00 is 166 hours
        // there and 167 in UTC, yet both must give midnight on the 23rd.
        QTest::addRow("zomertijd begint %s", zone.data())
            << zone << QDate(2026, 3, 29) << QTime(23, 0) << QDate(2026, 3, 23);
    }
}

void KalenderdagenTest::weekbegin() {
    QFETCH(QByteArray, zone);
    QFETCH(QDate, dag);
    QFETCH(QTime, tijd);
    QFETCH(QDate, maandag);
    QCOMPARE(beginVanDeWeek(in(zone, dag, tijd), kalenderIn(zone)), in(zone, maandag));
}

void KalenderdagenTest::stappen_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("soort");
    QTest::addColumn<int>("n");
    QTest::addColumn<QDateTime>("van");
    QTest::addColumn<QDateTime>("naar");
    for (const QByteArray& zone : zones) {
        const auto m = [&](int j, int mnd, int d, int u = 0) {
            return in(zone, QDate(j, mnd, d), QTime(u, 0));
        };
        QTest::addRow("7 dagen na maandag %s", zone.data())
            << zone << u"dag"_s << 7 << m(2026, 9, 7) << m(2026, 9, 14);
        QTest::addRow("dag voor 1 maart %s", zone.data())
            << zone << u"dag"_s << -1 << m(2027, 3, 1) << m(2027, 2, 28);
        QTest::addRow("dag voor 1 maart schrikkeljaar %s", zone.data())
            << zone << u"dag"_s << -1 << m(2028, 3, 1) << m(2028, 2, 29);
        // The clock time is kept, not the duration: 10:00 to 10:00 is 23 hours in Brussels. Adding
        // 24 hours would give 11:00.
        QTest::addRow("over de zomertijd %s", zone.data())
            << zone << u"dag"_s << 1 << m(2026, 3, 28, 10) << m(2026, 3, 29, 10);
        // February 2027 has no 31st, so the step stops at its last day instead of running on into
        // March.
        QTest::addRow("31 januari + maand %s", zone.data())
            << zone << u"maand"_s << 1 << m(2027, 1, 31, 9) << m(2027, 2, 28, 9);
        // A step doesn't remember an earlier shortening: two single steps from 31 January end on
        // 28 March, not on the 31st.
        QTest::addRow("28 februari + maand %s", zone.data())
            << zone << u"maand"_s << 1 << m(2027, 2, 28, 9) << m(2027, 3, 28, 9);
        QTest::addRow("maand terug over jaareinde %s", zone.data())
            << zone << u"maand"_s << -1 << m(2027, 1, 15) << m(2026, 12, 15);
        QTest::addRow("week terug over jaareinde %s", zone.data())
            << zone << u"week"_s << -1 << m(2027, 1, 7, 15) << m(2026, 12, 31, 15);
        // Summer time ends on 25 October 2026, so this week lasts 169 hours in Brussels and must
        // still end at 15:00.
        QTest::addRow("week verder %s", zone.data())
            << zone << u"week"_s << 1 << m(2026, 10, 22, 15) << m(2026, 10, 29, 15);
    }
}

void KalenderdagenTest::stappen() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, soort);
    QFETCH(int, n);
    QFETCH(QDateTime, van);
    QFETCH(QDateTime, naar);
    const Kalender week = kalenderIn(zone);
    // Any `soort` other than "dag" or "week" is taken as a month, so a misspelt row would run the
    // wrong step.
    const std::optional<QDateTime> uit = soort == u"dag"_s    ? verschuifDagen(n, van, week)
                                         : soort == u"week"_s ? verschuifWeken(n, van, week)
                                                              : verschuifMaanden(n, van, week);
    // QVERIFY returns from the test on failure, which keeps the next line from dereferencing an
    // empty optional.
    QVERIFY(uit);
    QCOMPARE(*uit, naar);
}

void KalenderdagenTest::maandraster_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("anker");
    QTest::addColumn<int>("rijen");
    QTest::addColumn<QDate>("eerste");
    QTest::addColumn<QDate>("laatste");
    for (const QByteArray& zone : zones) {
        // 1 August 2026 is a Saturday: five days of July plus 31 make 36 cells, one more than five
        // rows hold, so a sixth row is needed.
        QTest::addRow("augustus 2026 %s", zone.data())
            << zone << QDate(2026, 8, 31) << 6 << QDate(2026, 7, 27) << QDate(2026, 9, 6);
        QTest::addRow("september 2026 %s", zone.data())
            << zone << QDate(2026, 9, 1) << 5 << QDate(2026, 8, 31) << QDate(2026, 10, 4);
        // The smallest grid: 28 days starting on a Monday fill four rows exactly, with no days
        // from neighbouring months.
        QTest::addRow("februari 2027 %s", zone.data())
            << zone << QDate(2027, 2, 14) << 4 << QDate(2027, 2, 1) << QDate(2027, 2, 28);
        // 1 March 2026 is a Sunday, so six days of February come first and 37 cells need six rows.
        // The clock change on the 29th must not shift the later cells off midnight.
        QTest::addRow("maart 2026 met zomertijd %s", zone.data())
            << zone << QDate(2026, 3, 10) << 6 << QDate(2026, 2, 23) << QDate(2026, 4, 5);
    }
}

void KalenderdagenTest::maandraster() {
    QFETCH(QByteArray, zone);
    QFETCH(QDate, anker);
    QFETCH(int, rijen);
    QFETCH(QDate, eerste);
    QFETCH(QDate, laatste);
    // The namespace has to be spelled out: inside the class, plain `maandraster` finds the test
    // slot of that name and hides the function under test.
    const QList<QList<QDateTime>> raster =
        Kalenderdagen::maandraster(in(zone, anker, QTime(15, 0)), kalenderIn(zone));
    QCOMPARE(raster.size(), rijen);
    // This date runs on across the rows, so a day skipped or repeated between two weeks fails as
    // well as one within a week.
    QDate verwacht = eerste;
    for (const QList<QDateTime>& rij : raster) {
        QCOMPARE(rij.size(), 7);
        for (const QDateTime& dag : rij) {
            QCOMPARE(dag, in(zone, verwacht)); // every cell the start of its own day
            verwacht = verwacht.addDays(1);
        }
    }
    // After the loop `verwacht` is one day past the last cell, hence the step back.
    QCOMPARE(verwacht.addDays(-1), laatste);
}

void KalenderdagenTest::valtOp_data() {
    QTest::addColumn<bool>("datumVolgt");
    QTest::addColumn<int>("dag");
    QTest::addColumn<bool>("valtOp");
    // The same five days are expected with `datumVolgt` off and on, so the flag must not influence
    // on which days an activity falls.
    for (const bool volgt : {false, true}) {
        const char* v = volgt ? " datum volgt" : "";
        QTest::addRow("9 maart%s", v) << volgt << 9 << false;
        QTest::addRow("10 maart%s", v) << volgt << 10 << true;
        QTest::addRow("11 maart%s", v) << volgt << 11 << true;
        QTest::addRow("12 maart%s", v) << volgt << 12 << true;
        QTest::addRow("13 maart%s", v) << volgt << 13 << false;
    }
}

void KalenderdagenTest::valtOp() {
    QFETCH(bool, datumVolgt);
    QFETCH(int, dag);
    QFETCH(bool, valtOp);
    // Runs from 14:00 on the 10th to 10:00 on the 12th. The question is asked at midnight, before
    // the start on the 10th, and that day must count all the same: whole days are compared, not
    // moments.
    Activiteit a = activiteit(u"A"_s, brussel(2027, 3, 10, 14), brussel(2027, 3, 12, 10));
    a.datumVolgt = datumVolgt;
    QCOMPARE(a.valtOp(brussel(2027, 3, dag)), valtOp);
}

void KalenderdagenTest::vanDagInBrussel_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("dag");
    QTest::addColumn<QStringList>("ids");
    // Just after midnight in Brussels is still the evening before in UTC: Brussels decides.
    for (const QByteArray& zone : zones) {
        QTest::addRow("9 maart %s", zone.data()) << zone << 9 << QStringList{};
        QTest::addRow("10 maart %s", zone.data()) << zone << 10 << QStringList{u"nacht"_s, u"avond"_s};
        QTest::addRow("11 maart %s", zone.data()) << zone << 11 << QStringList{};
    }
}

void KalenderdagenTest::vanDagInBrussel() {
    QFETCH(QByteArray, zone);
    QFETCH(int, dag);
    QFETCH(QStringList, ids);
    // In UTC "nacht" begins at 23:30 on 9 March, but it must appear under the 10th with either
    // calendar. The later activity is listed first, so the expected order also shows that the
    // result is sorted by time.
    const QList<Activiteit> alle{activiteit(u"avond"_s, brussel(2027, 3, 10, 23, 30)),
                                 activiteit(u"nacht"_s, brussel(2027, 3, 10, 0, 30))};
    QCOMPARE(idsVan(activiteitenVanDag(in(zone, QDate(2027, 3, dag), QTime(12, 0)), alle, kalenderIn(zone))),
             ids);
}

void KalenderdagenTest::volgorde() {
    // The input is shuffled so that each rule shows. Both "Zzz" titles come before the timed
    // lessons, so title doesn't outrank kind or start. "Les 9" precedes "Les 10" at the same hour,
    // which a plain character comparison would reverse. The two rehearsals match in time and title
    // and must keep their input order. "morgen" falls on the next day and drops out.
    const QList<Activiteit> alle{
        activiteit(u"les10"_s, brussel(2027, 3, 10, 9), {}, false, u"Les 10"_s),
        activiteit(u"gelijk1"_s, brussel(2027, 3, 10, 11), {}, false, u"Repetitie"_s),
        activiteit(u"les9"_s, brussel(2027, 3, 10, 9), {}, false, u"Les 9"_s),
        activiteit(u"heledag"_s, brussel(2027, 3, 10), {}, true, u"Zzz"_s),
        activiteit(u"gelijk2"_s, brussel(2027, 3, 10, 11), {}, false, u"Repetitie"_s),
        activiteit(u"meerdaags"_s, brussel(2027, 3, 9, 20), brussel(2027, 3, 11, 2), false, u"Zzz"_s),
        activiteit(u"morgen"_s, brussel(2027, 3, 11, 8)),
    };
    QCOMPARE(idsVan(activiteitenVanDag(brussel(2027, 3, 10, 12), alle, belgischeKalender())),
             (QStringList{u"meerdaags"_s, u"heledag"_s, u"les9"_s, u"les10"_s, u"gelijk1"_s, u"gelijk2"_s}));
    QVERIFY(activiteitenVanDag(brussel(2027, 3, 10), {}, belgischeKalender()).isEmpty());
}

void KalenderdagenTest::koppenEnTitels() {
    for (const QByteArray& zone : zones) {
        const QStringList koppen = weekdagkoppen(kalenderIn(zone));
        QCOMPARE(koppen.size(), 7);
        // Only the first letters are compared, so a full or abbreviated day name passes; the
        // message prints all seven headings on failure.
        QVERIFY2(koppen.first().startsWith(u"ma"_s), qPrintable(koppen.join(u' ')));
        QVERIFY2(koppen.last().startsWith(u"zo"_s), qPrintable(koppen.join(u' ')));
    }
    // A locale whose week starts on Sunday still gets Monday first.
    const QStringList vs = weekdagkoppen(
        Kalender(QTimeZone("America/New_York"), QLocale(QLocale::English, QLocale::UnitedStates)));
    // The locale still decides the language of the headings, only not which day leads.
    QCOMPARE(vs.first(), u"Mon"_s);
    // Each word gets a capital, not just the first, and the number between them stays as it is.
    QCOMPARE(metHoofdletters(u"maandag 7 september"_s), u"Maandag 7 September"_s);
    QCOMPARE(metHoofdletters(u"september 2026"_s), u"September 2026"_s);
}

QTEST_GUILESS_MAIN(KalenderdagenTest)
#include "KalenderdagenTest.moc"
