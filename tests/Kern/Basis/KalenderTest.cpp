/*
 * Checks the calendar from belgischeKalender() against dates whose answers were worked out by
 * hand. Most cases come in pairs: a _data slot fills a table, and the slot of the same name runs
 * once per row and fetches the columns by name. Expected moments are built with a shared helper
 * that names its time zone, so they do not lean on the computer's settings. One case changes the
 * TZ variable of the whole process and puts it back at its end.
 */
#include "Kern/Basis/Kalender.h"

#include <QTest>

#include <cstdlib>
#include <ctime>
#include <thread>

using namespace Qt::StringLiterals;

class KalenderTest : public QObject {
    Q_OBJECT

    static QDateTime in(const char* zone, int j, int m, int d, int u = 0, int min = 0) {
        // Not a slot, so Qt Test does not run it as a case. Without hour and minute it gives
        // midnight, the form in which a whole day is expected below.
        return QDateTime(QDate(j, m, d), QTime(u, min), QTimeZone(zone));
    }

private slots:
    void instellingen() {
        const Kalender k = belgischeKalender();
        QCOMPARE(k.tijdzone().id(), QByteArray("Europe/Brussels"));
        QCOMPARE(k.locale().name(), u"nl_BE"_s);
        QCOMPARE(k.eersteWeekdag(), Qt::Monday);
        // Monday as first day and at least four days in week 1 are the ISO 8601 week rules; the
        // week 53 check further down depends on both.
        QCOMPARE(k.minimaleDagenInEersteWeek(), 4);
    }

    void zelfdeDagUit_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QByteArray>("zoneVanDeGebruiker");
        QTest::addColumn<QDateTime>("verwacht");

        // 05:30 on 1 September in Brussels, but still 31 August for a user in New York.
        QTest::newRow("New York, laat op 31 augustus")
            << in("America/New_York", 2024, 8, 31, 23, 30) << QByteArray("America/New_York")
            << in("Europe/Brussels", 2024, 8, 31);
        // This moment is 17:30 on 31 August in Brussels, so converting it first would give the
        // wrong day. The date is read in the user's zone and then placed in Brussels.
        QTest::newRow("Tokio, vroeg op 1 september")
            << in("Asia/Tokyo", 2024, 9, 1, 0, 30) << QByteArray("Asia/Tokyo")
            << in("Europe/Brussels", 2024, 9, 1);
        QTest::newRow("al in Brussel") << in("Europe/Brussels", 2025, 3, 14, 16, 45)
                                       << QByteArray("Europe/Brussels") << in("Europe/Brussels", 2025, 3, 14);
        // Midnight is still +01:00 here while noon is +02:00. Taking twelve hours off noon would
        // land on 23:00 the day before.
        QTest::newRow("dag van de zomertijd")
            << in("Europe/Brussels", 2026, 3, 29, 12, 0) << QByteArray("Europe/Brussels")
            << in("Europe/Brussels", 2026, 3, 29);
        // In Brussels it is already 00:59 on 1 March, yet the user's 29 February must come out.
        QTest::newRow("schrikkeldag in UTC")
            << in("UTC", 2028, 2, 29, 23, 59) << QByteArray("UTC") << in("Europe/Brussels", 2028, 2, 29);
    }

    void zelfdeDagUit() {
        QFETCH(QDateTime, moment);
        QFETCH(QByteArray, zoneVanDeGebruiker);
        QFETCH(QDateTime, verwacht);

        const Kalender gebruiker(QTimeZone(zoneVanDeGebruiker),
                                 QLocale(QLocale::English, QLocale::UnitedStates));
        const QDateTime dag = belgischeKalender().zelfdeDagUit(moment, gebruiker);
        QCOMPARE(dag, verwacht);
        // Comparing two QDateTime values compares moments, not zones, so the wall clock in
        // Brussels is checked separately.
        QCOMPARE(dag.toTimeZone(QTimeZone("Europe/Brussels")).time(), QTime(0, 0));
    }

    void datumBouwtAlleenBestaandeDagen_data() {
        QTest::addColumn<int>("jaar");
        QTest::addColumn<int>("maand");
        QTest::addColumn<int>("dag");
        QTest::addColumn<bool>("bestaat");
        QTest::newRow("1 september") << 2024 << 9 << 1 << true;
        QTest::newRow("29 februari in een schrikkeljaar") << 2028 << 2 << 29 << true;
        // Each number is in range by itself, but the combination does not exist: the answer is no
        // value, not a roll over to 1 March.
        QTest::newRow("29 februari in een gewoon jaar") << 2025 << 2 << 29 << false;
        QTest::newRow("31 april") << 2025 << 4 << 31 << false;
        QTest::newRow("maand 13") << 2025 << 13 << 1 << false;
    }

    void datumBouwtAlleenBestaandeDagen() {
        QFETCH(int, jaar);
        QFETCH(int, maand);
        QFETCH(int, dag);
        QFETCH(bool, bestaat);
        const auto d = belgischeKalender().datum(jaar, maand, dag);
        QCOMPARE(d.has_value(), bestaat);
        if (d)
            QCOMPARE(*d, in("Europe/Brussels", jaar, maand, dag));
    }

    // The answers depend only on the moment, never on the zone the computer is set to.
    void tijdstip_data() {
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<QTime>("tijd");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("gewone dag") << QDate(2026, 5, 4) << QTime(14, 0) << u"2026-05-04T14:00:00+02:00"_s;
        QTest::newRow("winter") << QDate(2026, 1, 12) << QTime(9, 15) << u"2026-01-12T09:15:00+01:00"_s;
        // The clock jumps from 02:00 to 03:00: the first moment after the gap.
        QTest::newRow("overgeslagen uur")
            << QDate(2026, 3, 29) << QTime(2, 30) << u"2026-03-29T03:00:00+02:00"_s;
        QTest::newRow("net na de sprong")
            << QDate(2026, 3, 29) << QTime(3, 0) << u"2026-03-29T03:00:00+02:00"_s;
        // 02:30 comes twice: the first one, still in summer time.
        QTest::newRow("herhaald uur")
            << QDate(2026, 10, 25) << QTime(2, 30) << u"2026-10-25T02:30:00+02:00"_s;
        // 03:00 occurs once that night and is already winter time, 90 minutes of real time after
        // the first 02:30.
        QTest::newRow("na het herhaalde uur")
            << QDate(2026, 10, 25) << QTime(3, 0) << u"2026-10-25T03:00:00+01:00"_s;
        QTest::newRow("ongeldige dag") << QDate() << QTime(14, 0) << QString();
    }

    void tijdstip() {
        QFETCH(QDate, dag);
        QFETCH(QTime, tijd);
        QFETCH(QString, verwacht);
        const QDateTime moment = belgischeKalender().tijdstip(dag, tijd);
        // The ISO text carries the offset, which is what tells the two 02:30s of October apart. An
        // invalid moment is written as an empty string, matching the row with the invalid day.
        QCOMPARE(moment.isValid() ? moment.toString(Qt::ISODate) : QString(), verwacht);
        if (moment.isValid())
            QCOMPARE(moment.timeZone().id(), QByteArray("Europe/Brussels"));
    }

    void onafhankelijkVanDeSysteemzone_data() {
        QTest::addColumn<QByteArray>("systeemzone");
        for (const char* zone : {"UTC", "America/Los_Angeles", "Pacific/Kiritimati", "Asia/Kolkata"})
            QTest::newRow(zone) << QByteArray(zone);
    }

    void onafhankelijkVanDeSysteemzone() {
        QFETCH(QByteArray, systeemzone);
        const QByteArray vorige = qgetenv("TZ");
        qputenv("TZ", systeemzone);
        // The C library rereads TZ here; the calendar is made after the switch so that it would
        // notice a dependence on the system zone.
        tzset();

        const Kalender k = belgischeKalender();
        // 23:30 UTC on Thursday 31 December 2026 is already Friday 1 January 2027 in Brussels.
        const QDateTime moment(QDate(2026, 12, 31), QTime(23, 30), QTimeZone::utc());
        QCOMPARE(k.dag(moment), QDate(2027, 1, 1));
        QCOMPARE(k.weekdag(moment), 5);
        int weekjaar = 0;
        // The week of Monday 28 December 2026 has four days in 2026 and three in 2027, so 1
        // January 2027 still belongs to week 53 of 2026. Week 1 starts on Monday 4 January.
        QCOMPARE(k.weeknummer(moment, &weekjaar), 53);
        QCOMPARE(weekjaar, 2026);
        QCOMPARE(k.weeknummer(in("Europe/Brussels", 2027, 1, 4)), 1);
        QCOMPARE(k.beginVanDag(moment), QDateTime(QDate(2026, 12, 31), QTime(23, 0), QTimeZone::utc()));

        if (vorige.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", vorige);
        tzset();
    }

    void gedeeldeKalenderWordtEenmaalGemaakt() {
        Kalender a = Kalender::vanHetSysteem();
        Kalender b = Kalender::vanHetSysteem();
        // Each thread writes only its own variable, and both are joined before the comparison, so
        // the reads below do not race with the writes.
        std::thread eerste([&] { a = belgischeKalender(); });
        std::thread tweede([&] { b = belgischeKalender(); });
        eerste.join();
        tweede.join();
        QVERIFY(a == b);
        QVERIFY(a == belgischeKalender());
    }
};

QTEST_GUILESS_MAIN(KalenderTest)
#include "KalenderTest.moc"
