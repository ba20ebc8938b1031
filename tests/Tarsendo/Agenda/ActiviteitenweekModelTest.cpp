// The week calendar's days, title and steps, in Brussels and on a computer in UTC.
#include "Tarsendo/Agenda/ActiviteitenweekModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The Belgian Dutch locale is fixed as well as the zone, because the expected titles and the "MA"
// of Monday are Dutch text.
Kalender kalenderIn(const QByteArray& zone) {
    return Kalender(QTimeZone(zone), QLocale(QLocale::Dutch, QLocale::Belgium));
}

// Noon by default, well inside the day; stappen() passes 0 where it means the midnight that starts
// a day.
QDateTime in(const QByteArray& zone, int j, int m, int d, int u = 12) {
    return QDateTime(QDate(j, m, d), QTime(u, 0), QTimeZone(zone));
}

} // namespace

class ActiviteitenweekModelTest : public QObject {
    Q_OBJECT

private slots:
    void titel_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("anker");
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("toontVandaag");
        for (const QByteArray& zone : {QByteArray("Europe/Brussels"), QByteArray("UTC")}) {
            // 10 September 2026 is a Thursday, so its week starts on Monday the 7th. The 8th falls
            // in it too: today is shown, and the title needs no year.
            QTest::addRow("dit jaar %s", zone.data())
                << zone << in(zone, 2026, 9, 10) << in(zone, 2026, 9, 8) << u"Week van 7 september"_s << true;
            // Saturday 2 January 2027 belongs to the week of Monday 28 December 2026. Seen from
            // 2027, that Monday lies in another year, so the title adds 2026.
            QTest::addRow("jaareinde gezien in 2027 %s", zone.data())
                << zone << in(zone, 2027, 1, 2) << in(zone, 2027, 1, 20) << u"Week van 28 december 2026"_s
                << false;
            // Sunday at 23:00 is still in the week that began on 28 December. The year stays out
            // although the anchor is in 2027: the Monday is compared with the year of "nu", not
            // with that of the anchor.
            QTest::addRow("jaareinde gezien in 2026 %s", zone.data())
                << zone << in(zone, 2027, 1, 3, 23) << in(zone, 2026, 12, 29) << u"Week van 28 december"_s
                << true;
        }
    }
    void titel() {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, anker);
        QFETCH(QDateTime, nu);
        QFETCH(QString, titel);
        QFETCH(bool, toontVandaag);
        const ActiviteitenweekModel m({}, anker, nu, kalenderIn(zone));
        QCOMPARE(m.titel(), titel);
        QCOMPARE(m.toontVandaag(), toontVandaag);
        const auto dagen = m.dagen();
        QCOMPARE(dagen.size(), 7);
        QVERIFY2(dagen.first().weekdag.startsWith(u"MA"_s), qPrintable(dagen.first().weekdag));
        // The flag on the days must agree with toontVandaag(): one marked day in the current week,
        // none in another.
        QCOMPARE(std::count_if(dagen.begin(), dagen.end(), [](const auto& d) { return d.vandaag; }),
                 toontVandaag ? 1 : 0);
    }

    // A step moves the anchor seven days and keeps its hour: from Thursday 7 January at 15:00 back
    // to 31 December, across the new year, and on to the 14th.
    void stappen() {
        for (const QByteArray& zone : {QByteArray("Europe/Brussels"), QByteArray("UTC")}) {
            const ActiviteitenweekModel m({}, in(zone, 2027, 1, 7, 15), in(zone, 2027, 1, 7),
                                          kalenderIn(zone));
            QCOMPARE(m.vorige(), in(zone, 2026, 12, 31, 15));
            QCOMPARE(m.volgende(), in(zone, 2027, 1, 14, 15));
            // The result of vorige() serves as the next anchor. Thursday 31 December gives the
            // days from Monday the 28th to Sunday 3 January, as midnights in the zone under test.
            const ActiviteitenweekModel terug({}, m.vorige(), in(zone, 2027, 1, 7), kalenderIn(zone));
            QCOMPARE(terug.dagen().first().dag, in(zone, 2026, 12, 28, 0));
            QCOMPARE(terug.dagen().last().dag, in(zone, 2027, 1, 3, 0));
        }
    }
};

QTEST_GUILESS_MAIN(ActiviteitenweekModelTest)
#include "ActiviteitenweekModelTest.moc"
