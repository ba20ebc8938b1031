/*
 * Checks how a lesson hour is read from and written to a CBOR document, and which texts it gives
 * for its day and time. One helper builds an hour with all its optional fields set, the other
 * sends a map through the document reader with a fixed clock, so that results do not shift with
 * the date of the run. Tests for unreadable input start from the full document and spoil one key
 * at a time. Weekday values are read both directly and as part of a document, since both routes
 * must agree.
 */
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/VasteKlok.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// March 2025 falls in the school year that began in 2024, which is why a document without a school
// year is expected to read as 2024.
const QDateTime nu(QDate(2025, 3, 5), QTime(10, 0), QTimeZone::utc());

Lesuur volledigUur() {
    Lesuur u;
    u.id = u"U1"_s;
    u.academieId = u"A1"_s;
    u.schooljaar = Schooljaar{2024};
    u.weekdag = Weekdag::dinsdag;
    u.beginMinuut = 840;
    u.duurMinuten = 50;
    u.vestiging = u"V1"_s;
    u.lokaal = u"B12"_s;
    u.maxLeerlingen = 0;
    u.vak = u"Samenspel"_s;
    u.eenmaligOp = QDateTime(QDate(2025, 3, 4), QTime(23, 0), QTimeZone::utc());
    // This is midnight on Tuesday 4 March in Brussels, the weekday set above, while eenmaligOp
    // falls on the Wednesday after it.
    u.inPlaatsVan = QDateTime(QDate(2025, 3, 3), QTime(23, 0), QTimeZone::utc());
    u.deelnemers = {u"I1"_s, u"I2"_s};
    u.jaarplan.notitie = u"Samen"_s;
    return u;
}

// Throws Leesfout when the document cannot be read. The clock is local to the call, and the hour
// comes back by value.
Lesuur lees(const QCborMap& map) {
    const VasteKlok klok(nu);
    return Documentlezer::lees(QCborValue(map), &Lesuur::lees, u"leerkrachten/T/lesuren/U1"_s, klok);
}

} // namespace

// The lesson hour, the weekday and the time texts.
class LesuurTest : public QObject {
    Q_OBJECT

private slots:
    void rondreis() {
        const Lesuur u = volledigUur();
        // Goes through real CBOR bytes and not just the map in memory, so a value that changes
        // type in encoding would be noticed too.
        QCOMPARE(lees(QCborValue::fromCbor(QCborValue(u.naarDocument()).toCbor()).toMap()), u);
        Lesuur ander = u;
        // Changes one list inside the year plan, to show that equality reaches into nested parts.
        ander.jaarplan.sjablonen = {u"S"_s};
        QVERIFY(ander != u);
    }

    void bijnaLeegDocument() {
        const Lesuur u = lees(QCborMap{{u"id"_s, u"U1"_s}});
        Lesuur verwacht;
        verwacht.id = u"U1"_s;
        verwacht.schooljaar = Schooljaar{2024};
        QCOMPARE(u, verwacht);
        // With no times in the document the hour begins at minute 0 and lasts 60 minutes.
        QCOMPARE(u.tijdvak(), u"00:00\u201301:00"_s);
        QVERIFY(!u.isGroepsuur());
        QVERIFY(!u.isEenmalig());
        // The five optionals are left out; the empty participant list is written.
        QCOMPARE(u.naarDocument().keys(),
                 (QList<QCborValue>{u"id"_s, u"academieId"_s, u"schooljaar"_s, u"weekdag"_s, u"beginMinuut"_s,
                                    u"duurMinuten"_s, u"maxLeerlingen"_s, u"deelnemers"_s, u"jaarplan"_s}));
        // The nine keys above plus vestiging, lokaal, vak, eenmaligOp and inPlaatsVan. A new field
        // in the document means adjusting this count and, if it is always written, the list above.
        QCOMPARE(volledigUur().naarDocument().keys().size(), 14);
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        // An undefined value tells onleesbaar() to remove the key instead of replacing its value.
        QTest::newRow("geen id") << u"id"_s << QCborValue();
        // A missing school year falls back to a default, but one of the wrong type is an error.
        // The same difference holds for the other fields below.
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2024"_s);
        QTest::newRow("beginMinuut als tekst") << u"beginMinuut"_s << QCborValue(u"840"_s);
        QTest::newRow("maxLeerlingen als kommagetal") << u"maxLeerlingen"_s << QCborValue(4.5);
        QTest::newRow("lokaal als getal") << u"lokaal"_s << QCborValue(12);
        QTest::newRow("eenmaligOp als tekst") << u"eenmaligOp"_s << QCborValue(u"2025-03-05"_s);
        QTest::newRow("deelnemers met getal") << u"deelnemers"_s << QCborValue(QCborArray{1});
        QTest::newRow("jaarplan als lijst") << u"jaarplan"_s << QCborValue(QCborArray());
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QCborMap document = volledigUur().naarDocument();
        if (waarde.isUndefined())
            document.remove(sleutel);
        else
            document.insert(sleutel, waarde);
        // One bad field makes the whole read fail; no partly filled hour comes back.
        QVERIFY_THROWS_EXCEPTION(Leesfout, lees(document));
    }

    // Unlike the fields above, a weekday that cannot be understood does not throw but becomes
    // Monday.
    void weekdagLezen_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<Weekdag>("dag");
        QTest::newRow("3") << QCborValue(3) << Weekdag::woensdag;
        QTest::newRow("7") << QCborValue(7) << Weekdag::zondag;
        QTest::newRow("0") << QCborValue(0) << Weekdag::maandag;
        QTest::newRow("8") << QCborValue(8) << Weekdag::maandag;
        QTest::newRow("-1") << QCborValue(-1) << Weekdag::maandag;
        // A floating-point number is accepted when it is whole: 2.0 is Tuesday, while 2.5 falls
        // back to Monday.
        QTest::newRow("2.0") << QCborValue(2.0) << Weekdag::dinsdag;
        QTest::newRow("2.5") << QCborValue(2.5) << Weekdag::maandag;
        QTest::newRow("nan") << QCborValue(std::nan("")) << Weekdag::maandag;
        QTest::newRow("Dinsdag") << QCborValue(u"Dinsdag"_s) << Weekdag::dinsdag;
        QTest::newRow("DINSDAG") << QCborValue(u"DINSDAG"_s) << Weekdag::dinsdag;
        QTest::newRow("Zaterdag") << QCborValue(u"Zaterdag"_s) << Weekdag::zaterdag;
        // Names match in any case, but must be complete and without spaces around them. Neither
        // short forms nor digits in a text are understood.
        QTest::newRow("spatie ervoor") << QCborValue(u" dinsdag"_s) << Weekdag::maandag;
        QTest::newRow("di") << QCborValue(u"di"_s) << Weekdag::maandag;
        QTest::newRow("tekst 3") << QCborValue(u"3"_s) << Weekdag::maandag;
        QTest::newRow("waarheid") << QCborValue(true) << Weekdag::maandag;
        QTest::newRow("map") << QCborValue(QCborMap{{u"dag"_s, 3}}) << Weekdag::maandag;
    }

    void weekdagLezen() {
        QFETCH(QCborValue, waarde);
        QFETCH(Weekdag, dag);
        QCOMPARE(Weekdagen::uitWaarde(waarde), dag);
        QCOMPARE(lees(QCborMap{{u"id"_s, u"U"_s}, {u"weekdag"_s, waarde}}).weekdag, dag);
    }

    void weekdagen() {
        QCOMPARE(Weekdagen::naarWaarde(Weekdag::zondag), QCborValue(7));
        const QTimeZone brussel("Europe/Brussels");
        const Kalender kalender = belgischeKalender();
        QCOMPARE(Weekdagen::vanDatum(QDateTime(QDate(2024, 9, 1), QTime(12, 0), brussel), kalender),
                 Weekdag::zondag);
        // Midnight in Brussels on 2 September is still 22:00 UTC on Sunday the 1st, so taking the
        // weekday in UTC would give the wrong day.
        QCOMPARE(Weekdagen::vanDatum(QDateTime(QDate(2024, 9, 2), QTime(0, 0), brussel), kalender),
                 Weekdag::maandag);
        QCOMPARE(Weekdagen::vanDatum(QDateTime(QDate(2024, 8, 31), QTime(12, 0), brussel), kalender),
                 Weekdag::zaterdag);
        QList<Weekdag> week{Weekdag::zondag, Weekdag::woensdag, Weekdag::maandag};
        std::sort(week.begin(), week.end());
        QCOMPARE(week, (QList<Weekdag>{Weekdag::maandag, Weekdag::woensdag, Weekdag::zondag}));
        QCOMPARE(Weekdagen::alle().size(), 7);
        // A number out of range gives no value here; the fallback to Monday belongs to
        // uitWaarde().
        QCOMPARE(Weekdagen::uitNummer(8), std::nullopt);
    }

    void tijdteksten_data() {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("duur");
        QTest::addColumn<QString>("tijdvak");
        QTest::newRow("na middernacht") << qint64(5) << qint64(600) << u"00:05\u201310:05"_s;
        // The end is begin plus duration and does not wrap at midnight: 1410 + 60 = 1470 minutes,
        // shown as 24:30.
        QTest::newRow("over 24 uur") << qint64(1410) << qint64(60) << u"23:30\u201324:30"_s;
        QTest::newRow("nul minuten") << qint64(840) << qint64(0) << u"14:00\u201314:00"_s;
        QTest::newRow("negatief") << qint64(-5) << qint64(0) << u"-00:05\u2013-00:05"_s;
        // The largest qint64 is 153722867280912930 times 60 plus 7. The duration has to be 0,
        // since one minute more would overflow the sum.
        QTest::newRow("grootst") << std::numeric_limits<qint64>::max() << qint64(0)
                                 << u"153722867280912930:07\u2013153722867280912930:07"_s;
    }

    void tijdteksten() {
        QFETCH(qint64, begin);
        QFETCH(qint64, duur);
        QFETCH(QString, tijdvak);
        Lesuur u;
        u.beginMinuut = begin;
        u.duurMinuten = duur;
        QCOMPARE(u.tijdvak(), tijdvak);
    }

    void omschrijving() {
        Lesuur u;
        u.weekdag = Weekdag::dinsdag;
        u.beginMinuut = 840;
        u.duurMinuten = 50;
        QCOMPARE(u.omschrijving(), u"Dinsdag \u00B7 14:00\u201314:50"_s);
        u.lokaal = u"B12"_s;
        QCOMPARE(u.omschrijving(), u"Dinsdag \u00B7 14:00\u201314:50 \u00B7 B12"_s);
        // A room that is set but empty still brings its separator: presence decides, not content.
        u.lokaal = u""_s;
        QCOMPARE(u.omschrijving(), u"Dinsdag \u00B7 14:00\u201314:50 \u00B7 "_s);
        // A one-off hour shows its day in Brussels: 23:00 UTC on 4 March is 5 March there.
        const Lesuur eenmalig = volledigUur();
        QVERIFY(eenmalig.isEenmalig() && eenmalig.isGroepsuur());
        QCOMPARE(eenmalig.dagtekst(), u"Woensdag 5 maart"_s);
    }
};

QTEST_GUILESS_MAIN(LesuurTest)
#include "LesuurTest.moc"
