/*
 * Checks the record that describes this computer and the monthly traffic count. The device id is
 * made on the first call and kept in the preferences passed in, so later calls with the same
 * preferences return it, while the version and the time last seen follow each call. The traffic
 * tests cover the month key, which follows the Brussels calendar, and reading a count back from
 * its document.
 */
#include "Kern/Account/Toestel.h"
#include "Kern/Account/Verkeer.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// This computer's device record and the month key of the traffic count.
class GebruiksrecordsTest : public QObject {
    Q_OBJECT

private slots:
    // One identifier per computer, made once and shared by every account; the version as the
    // application gives it.
    void ditToestel() {
        const QDateTime nu(QDate(2026, 5, 4), QTime(10, 0), QTimeZone::utc());
        // Starts without an id, so the first call has to make one and save it. The same object is
        // passed to the second call, which must find it.
        Geheugenvoorkeuren voorkeuren;
        // The version belongs to the whole process, not to this test. It is emptied first to get
        // the question mark below, and emptied again at the end so that the next test does not see
        // 2.3.1.
        QCoreApplication::setApplicationVersion(QString());
        const Toestel eerste = Toestel::ditToestel(voorkeuren, nu);
        // The pattern is a UUID in capitals, in groups of 8, 4, 4, 4 and 12 digits. Because it is
        // anchored at both ends, braces around the id would fail it.
        QVERIFY2(
            QRegularExpression(u"^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"_s).match(eerste.id).hasMatch(),
            qPrintable(eerste.id));
        QCOMPARE(voorkeuren.tekst(u"toestelId"_s), eerste.id);
        QCOMPARE(eerste.platform, u"Linux"_s);
        QCOMPARE(eerste.versie, u"?"_s);
        QVERIFY(!eerste.naam.isEmpty());
        QCOMPARE(eerste.laatstGezien, nu);

        QCoreApplication::setApplicationVersion(u"2.3.1"_s);
        const Toestel tweede = Toestel::ditToestel(voorkeuren, nu.addDays(1));
        QCOMPARE(tweede.id, eerste.id);
        QCOMPARE(tweede.versie, u"2.3.1"_s);
        QCOMPARE(tweede.laatstGezien, nu.addDays(1));
        QCoreApplication::setApplicationVersion(QString());

        // A stored identifier is taken as it stands.
        Geheugenvoorkeuren ander;
        ander.zet(u"toestelId"_s, u"AAAA"_s);
        // AAAA does not have the form of a new id, so this shows that a stored one is neither
        // checked nor replaced.
        QCOMPARE(Toestel::ditToestel(ander, nu).id, u"AAAA"_s);
    }

    void computernaam_data() {
        QTest::addColumn<QString>("machineInfo");
        QTest::addColumn<QString>("hostnaam");
        QTest::addColumn<QString>("naam");
        // The key is on the second line, so other lines have to be skipped. The name found there
        // goes before the host name.
        QTest::newRow("mooie naam tussen aanhalingstekens")
            << u"CHASSIS=laptop\nPRETTY_HOSTNAME=\"Lien's laptop\"\n"_s << u"lien-tp"_s << u"Lien's laptop"_s;
        // Only the outer pair of quotes is removed; the double quotes inside the single ones
        // belong to the name.
        QTest::newRow("enkele aanhalingstekens")
            << u"PRETTY_HOSTNAME='Piano \"B\"'"_s << u"h"_s << u"Piano \"B\""_s;
        QTest::newRow("zonder aanhalingstekens, met escape")
            << u"PRETTY_HOSTNAME=Werk\\ pc"_s << u"h"_s << u"Werk pc"_s;
        // An empty name counts as no name and falls back to the host name. When that is empty too,
        // as in the last row, the fixed word Computer remains.
        QTest::newRow("lege mooie naam") << u"PRETTY_HOSTNAME=\"\""_s << u"lien-tp"_s << u"lien-tp"_s;
        QTest::newRow("geen machine-info") << QString() << u"lien-tp"_s << u"lien-tp"_s;
        QTest::newRow("niets") << QString() << QString() << u"Computer"_s;
    }
    void computernaam() {
        QFETCH(QString, machineInfo);
        QFETCH(QString, hostnaam);
        QFETCH(QString, naam);
        QCOMPARE(Toestel::computernaam(machineInfo, hostnaam), naam);
    }

    // The month in Brussels, not in UTC nor in the computer's zone.
    void maandsleutel_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("sleutel");
        const QTimeZone utc = QTimeZone::utc();
        // Winter time has begun, so Brussels is one hour ahead: 23:30 UTC is 00:30 on the first of
        // November. The row with 22:59 UTC is 23:59 there and stays in October.
        QTest::newRow("laatste avond van oktober, in Brussel november")
            << QDateTime(QDate(2026, 10, 31), QTime(23, 30), utc) << u"2026-11"_s;
        // Two hours ahead in summer time, 22:30 UTC becomes 00:30 in April. With the winter
        // difference it would be 23:30 and still March.
        QTest::newRow("zomertijd: 31 maart 22:30 UTC is april")
            << QDateTime(QDate(2026, 3, 31), QTime(22, 30), utc) << u"2026-04"_s;
        QTest::newRow("oudejaarsavond in UTC is januari 2027")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 30), utc) << u"2027-01"_s;
        QTest::newRow("net voor middernacht in Brussel")
            << QDateTime(QDate(2026, 10, 31), QTime(22, 59), utc) << u"2026-10"_s;
        // The year is filled up to four digits, so that keys sorted as text are also in order of
        // time.
        QTest::newRow("vroeg jaar met nullen")
            << QDateTime(QDate(987, 2, 10), QTime(12, 0), utc) << u"0987-02"_s;
    }
    void maandsleutel() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, sleutel);
        QCOMPARE(Verkeer::maandsleutel(moment, belgischeKalender()), sleutel);
    }

    void verkeerHeenEnTerug() {
        const Verkeer v{u"2026-11"_s, 3, 3000, 1, 10};
        QCOMPARE(Verkeer::lees(Documentlezer(v.naarDocument(), u"verkeer/2026-11"_s)), v);
        // What the merged count writes holds only the month and the own openings.
        const QCborMap alleenInApp{{u"maand"_s, u"2026-11"_s}, {u"inApp"_s, 2}, {u"inAppBytes"_s, 50}};
        // The two keys that are absent must read as 0; a reader that required them would refuse
        // such a document.
        QCOMPARE(Verkeer::lees(Documentlezer(alleenInApp, u"verkeer/2026-11"_s)),
                 (Verkeer{u"2026-11"_s, 2, 50, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(GebruiksrecordsTest)
#include "GebruiksrecordsTest.moc"
