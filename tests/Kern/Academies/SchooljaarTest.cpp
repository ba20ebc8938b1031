/*
 * Checks how a moment in time becomes a school year, and how school years and study years are
 * turned into text, stored, read back and sorted. Most tests run on a table: a slot ending in
 * _data fills the rows, and Qt Test runs the slot with the same base name once per row, where
 * QFETCH takes each column by its exact name and type. Expected values are written out in full,
 * and the tests share no state, so they can run in any order.
 */
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Academies/Leerjaar.h"
#include "Kern/Basis/DecodeerFout.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/VasteKlok.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The two small values that name a year: the school year and the study year.
class SchooljaarTest : public QObject {
    Q_OBJECT

private slots:
    void startJaar_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<bool>("utcKalender");
        QTest::addColumn<qint64>("startJaar");
        // The zone is spelled out because a QDateTime without one takes the zone of the computer,
        // and the rows around midnight would then shift with the machine.
        const QTimeZone brussel("Europe/Brussels");
        QTest::newRow("31 augustus 23:59 Brussel")
            << QDateTime(QDate(2024, 8, 31), QTime(23, 59), brussel) << false << qint64(2023);
        QTest::newRow("1 september 00:00 Brussel")
            << QDateTime(QDate(2024, 9, 1), QTime(0, 0), brussel) << false << qint64(2024);
        // Brussels is two hours ahead of UTC in summer, so 22:30 UTC on 31 August is 00:30 on 1
        // September there and gives 2024. The next row reads the same moment in UTC, where it is
        // still August, and gives 2023.
        QTest::newRow("22:30 UTC is al september in Brussel")
            << QDateTime(QDate(2024, 8, 31), QTime(22, 30), QTimeZone::utc()) << false << qint64(2024);
        QTest::newRow("22:30 UTC in een UTC-kalender")
            << QDateTime(QDate(2024, 8, 31), QTime(22, 30), QTimeZone::utc()) << true << qint64(2023);
        // A month before September belongs to the school year that began in the previous calendar
        // year, so January 2025 gives 2024.
        QTest::newRow("januari") << QDateTime(QDate(2025, 1, 15), QTime(12, 0), brussel) << false
                                 << qint64(2024);
        QTest::newRow("december") << QDateTime(QDate(2024, 12, 31), QTime(12, 0), brussel) << false
                                  << qint64(2024);
    }

    void startJaar() {
        QFETCH(QDateTime, moment);
        QFETCH(bool, utcKalender);
        QFETCH(qint64, startJaar);
        const Kalender kalender = utcKalender
                                      ? Kalender(QTimeZone::utc(), QLocale(QLocale::Dutch, QLocale::Belgium))
                                      : belgischeKalender();
        QCOMPARE(Schooljaar::startJaarVoor(moment, kalender), startJaar);
        // vanVandaag receives a clock but no calendar, so it is held against the Belgian one in
        // the UTC row too. There the check above expects 2023 and this one 2024.
        QCOMPARE(Schooljaar::vanVandaag(VasteKlok(moment)).startJaar,
                 Schooljaar::startJaarVoor(moment, belgischeKalender()));
    }

    void labels_data() {
        QTest::addColumn<qint64>("startJaar");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("kortLabel");
        QTest::newRow("2024") << qint64(2024) << u"2024\u20132025"_s << u"2024-25"_s;
        QTest::newRow("2009") << qint64(2009) << u"2009\u20132010"_s << u"2009-10"_s;
        // The end year in the short label keeps two digits: 1999 + 1 is 2000, which must show as
        // 00 and not as 0.
        QTest::newRow("1999") << qint64(1999) << u"1999\u20132000"_s << u"1999-00"_s;
    }

    void labels() {
        QFETCH(qint64, startJaar);
        QFETCH(QString, label);
        QFETCH(QString, kortLabel);
        QCOMPARE(Schooljaar{startJaar}.label(), label);
        QCOMPARE(Schooljaar{startJaar}.kortLabel(), kortLabel);
    }

    void eersteEnLaatsteDag() {
        const QTimeZone brussel("Europe/Brussels");
        const Schooljaar jaar{2024};
        QCOMPARE(jaar.eersteDag(), QDateTime(QDate(2024, 9, 1), QTime(0, 0), brussel));
        // The last day is given as its first minute, not its end. Code that treats laatsteDag as
        // the closing moment of the year would lose 31 August itself, as the noon check below
        // shows.
        QCOMPARE(jaar.laatsteDag(), QDateTime(QDate(2025, 8, 31), QTime(0, 0), brussel));
        QVERIFY(jaar.laatsteDag() < QDateTime(QDate(2025, 8, 31), QTime(12, 0), brussel));
        // A year no calendar can build gives an invalid moment, not a crash.
        QVERIFY(!Schooljaar{std::numeric_limits<qint64>::max()}.eersteDag().isValid());
    }

    void opgeslagenVormEnVolgorde() {
        QCOMPARE(Schooljaar{2024}.naarWaarde(), QCborValue(2024));
        QCOMPARE(Schooljaar::uitWaarde(QCborValue(2024)), Schooljaar{2024});
        // Only a CBOR integer is read as a year. The text 2024 and the floating-point 2024.0 are
        // refused, even though both could be converted without loss.
        QVERIFY_THROWS_EXCEPTION(Leesfout, Schooljaar::uitWaarde(QCborValue(u"2024"_s)));
        QVERIFY_THROWS_EXCEPTION(Leesfout, Schooljaar::uitWaarde(QCborValue(2024.0)));
        QList<Schooljaar> jaren{{2025}, {2023}, {2024}};
        std::sort(jaren.begin(), jaren.end());
        QCOMPARE(jaren, (QList<Schooljaar>{{2023}, {2024}, {2025}}));
    }

    void leerjaarUitTekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("leerjaar"); // empty: no study year

        QTest::newRow("gewoon") << u"3.2"_s << u"3.2"_s;
        QTest::newRow("spaties rond") << u" 3.2 "_s << u"3.2"_s;
        // The no-break space and the tab count as outer blanks and are trimmed, but a line break
        // at the end or a space inside the text, further down, makes it unreadable.
        QTest::newRow("harde spatie en tab rond") << u"\u00A03.2\t"_s << u"3.2"_s;
        QTest::newRow("kleine s") << u"s.2"_s << u"S.2"_s;
        // Degree 5 is written as S, so 5.2, s.2 and S.2 all end up as the same study year.
        QTest::newRow("graad 5 is S") << u"5.2"_s << u"S.2"_s;
        // Empty pieces between dots are dropped: 3..2 splits into 3, nothing and 2, which leaves
        // two pieces. Three filled pieces, as in 3.2.1, are refused.
        QTest::newRow("twee punten") << u"3..2"_s << u"3.2"_s;
        QTest::newRow("punt achteraan") << u"3.2."_s << u"3.2"_s;
        QTest::newRow("plustekens") << u"+3.+2"_s << u"3.2"_s;
        QTest::newRow("groot jaar") << u"4.10"_s << u"4.10"_s;
        QTest::newRow("drie stukken") << u"3.2.1"_s << QString();
        QTest::newRow("alleen graad") << u"3"_s << QString();
        QTest::newRow("leeg") << QString() << QString();
        QTest::newRow("losse punt") << u"."_s << QString();
        QTest::newRow("S.0") << u"S.0"_s << QString();
        QTest::newRow("0.1") << u"0.1"_s << QString();
        QTest::newRow("-1.2") << u"-1.2"_s << QString();
        QTest::newRow("3.x") << u"3.x"_s << QString();
        QTest::newRow("spatie binnenin") << u"3 .2"_s << QString();
        QTest::newRow("regeleinde achteraan") << u"3.2\n"_s << QString();
        QTest::newRow("volwassenenteken") << u"3.2V"_s << QString();
        QTest::newRow("streepje") << u"3-2"_s << QString();
        // One above the largest signed 64-bit number must give no study year instead of a wrapped
        // value; the next row is that largest number and still reads.
        QTest::newRow("boven 64 bit") << u"3.9223372036854775808"_s << QString();
        QTest::newRow("net 64 bit") << u"3.9223372036854775807"_s << u"3.9223372036854775807"_s;
        QTest::newRow("arabisch cijfer") << u"3.\u0662"_s << QString();
    }

    void leerjaarUitTekst() {
        QFETCH(QString, tekst);
        QFETCH(QString, leerjaar);
        const std::optional<Leerjaar> gelezen = Leerjaar::uitTekst(tekst);
        // A missing result becomes an empty text, so that one column can describe both outcomes.
        QCOMPARE(gelezen ? gelezen->tekst() : QString(), leerjaar);
    }

    void leerjaarOpgeslagen() {
        QCOMPARE((Leerjaar{5, 1}).naarWaarde(), QCborValue(u"S.1"_s));
        QCOMPARE(Leerjaar::uitWaarde(QCborValue(u" 3.2"_s)), (Leerjaar{3, 2}));
        // The macro for exceptions checks only the type. Here the case and the message matter too,
        // so the error is caught by hand, and QFAIL ends the slot if nothing was thrown.
        try {
            Leerjaar::uitWaarde(QCborValue(u"3-2"_s));
            QFAIL("3-2 gelezen");
        } catch (const DecodeerFout& fout) {
            QCOMPARE(fout.geval(), DecodeerFout::Geval::ongeldigLeerjaar);
            QCOMPARE(fout.melding(), u"\u20183-2\u2019 is geen geldig leerjaar; verwacht iets als 3.2"_s);
        }
        QVERIFY_THROWS_EXCEPTION(Leesfout, Leerjaar::uitWaarde(QCborValue(32)));
    }

    void leerjaarVolgordeEnTekst() {
        QList<Leerjaar> jaren{{2, 1}, {5, 1}, {1, 3}, {2, 0}};
        std::sort(jaren.begin(), jaren.end());
        // The degree is compared first and the year second, so 1.3 comes before 2.0. Year 0 can be
        // held in the struct, although uitTekst refuses it.
        QCOMPARE(jaren, (QList<Leerjaar>{{1, 3}, {2, 0}, {2, 1}, {5, 1}}));
        // The added V makes a text that uitTekst does not accept, so this form cannot be read
        // back.
        QCOMPARE((Leerjaar{3, 2}).tekstMetV(true), u"3.2V"_s);
        QCOMPARE((Leerjaar{3, 2}).tekstMetV(false), u"3.2"_s);
        QVERIFY((Leerjaar{5, 2}).isSpecialisatie());
    }
};

// The main function made here starts an application without a GUI. The moc include after it is
// needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(SchooljaarTest)
#include "SchooljaarTest.moc"
