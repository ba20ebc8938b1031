// The grid measures from the space the screen has, and where minutes and slots lie in a column.
#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <QTest>

// Checks the arithmetic that turns screen space into a half-hour height and a day width, and that
// maps minutes to heights and back. uitRuimte tests the sizing itself, while ligging,
// hoogteVanDuur and slotOp start from measures built by hand, so a sizing error does not blur
// their results. Qt Test runs a slot once per row of the _data slot that shares its name, and the
// column names there must match the QFETCH variables.
class RoostermatenTest : public QObject {
    Q_OBJECT

private slots:
    void uitRuimte_data() {
        QTest::addColumn<double>("breedte");
        QTest::addColumn<double>("hoogte");
        QTest::addColumn<double>("halfuur");
        QTest::addColumn<double>("dagbreedte");
        QTest::newRow("1000 x 800") << 1000.0 << 800.0 << 30.0 << 946.0 / 7;
        // A column holds 32 half hours, 07:00 to 23:00, after 40 is taken off the height: (1100 -
        // 40) / 32 = 33.125. The seven days share what is left of the width after 54.
        QTest::newRow("1200 x 1100") << 1200.0 << 1100.0 << 33.125 << 1146.0 / 7;
        QTest::newRow("600 hoog: nooit onder 30") << 1000.0 << 600.0 << 30.0 << 946.0 / 7;
        QTest::newRow("1000 hoog: precies 30") << 1000.0 << 1000.0 << 30.0 << 946.0 / 7;
        QTest::newRow("1320 hoog: 40") << 1000.0 << 1320.0 << 40.0 << 946.0 / 7;
        QTest::newRow("smal: nooit onder 124") << 500.0 << 800.0 << 30.0 << 124.0;
        QTest::newRow("precies 124 breed") << 54.0 + 7 * 124 << 800.0 << 30.0 << 124.0;
        // With no space both lower bounds still hold, where the bare formulas would give negative
        // sizes.
        QTest::newRow("niets") << 0.0 << 0.0 << 30.0 << 124.0;
    }
    void uitRuimte() {
        QFETCH(double, breedte);
        QFETCH(double, hoogte);
        QFETCH(double, halfuur);
        QFETCH(double, dagbreedte);
        const Roostermaten maten = Roostermaten::uitRuimte(breedte, hoogte);
        QCOMPARE(maten.halfuur, halfuur);
        QCOMPARE(maten.dagbreedte, dagbreedte);
        QCOMPARE(maten, (Roostermaten{halfuur, dagbreedte}));
        QVERIFY(maten.kolomhoogte() >= 960);
        QCOMPARE(maten.inhoudsbreedte(), 7 * dagbreedte + 54);
    }

    void ligging_data() {
        QTest::addColumn<double>("halfuur");
        QTest::addColumn<qint64>("minuut");
        QTest::addColumn<double>("y");
        QTest::newRow("07:00 bovenaan") << 30.0 << qint64(420) << 0.0;
        QTest::newRow("07:30") << 30.0 << qint64(450) << 30.0;
        // (855 - 420) / 30 = 14.5 half hours below 07:00, times 40 is 580.
        QTest::newRow("14:15 tussen twee slots") << 40.0 << qint64(855) << 580.0;
        QTest::newRow("23:00 onderaan") << 30.0 << qint64(1380) << 960.0;
        QTest::newRow("voor 07:00 niet afgekapt") << 30.0 << qint64(390) << -30.0;
        QTest::newRow("na 23:00 niet afgekapt") << 30.0 << qint64(1410) << 990.0;
    }
    void ligging() {
        QFETCH(double, halfuur);
        QFETCH(qint64, minuut);
        QFETCH(double, y);
        const Roostermaten maten{halfuur, 124};
        QCOMPARE(maten.yVanMinuut(minuut), y);
    }

    void hoogteVanDuur() {
        QCOMPARE((Roostermaten{30, 124}).hoogteVanDuur(60), 60.0);
        QCOMPARE((Roostermaten{33.125, 124}).hoogteVanDuur(50), 50.0 / 30 * 33.125);
        QCOMPARE((Roostermaten{30, 124}).kolomhoogte(), 960.0);
    }

    void slotOp_data() {
        QTest::addColumn<double>("y");
        QTest::addColumn<qint64>("slot"); // -1: none
        QTest::newRow("bovenaan") << 0.0 << qint64(420);
        QTest::newRow("net voor het tweede slot") << 39.9 << qint64(420);
        QTest::newRow("tweede slot") << 40.0 << qint64(450);
        // 1279 / 40 rounds down to slot 31, which starts at 420 + 31 * 30 = 1350. The bottom edge,
        // 32 * 40 = 1280, already lies outside.
        QTest::newRow("laatste slot") << 1279.0 << qint64(1350);
        QTest::newRow("onder de kolom") << 1280.0 << qint64(-1);
        QTest::newRow("boven de kolom") << -1.0 << qint64(-1);
    }
    void slotOp() {
        QFETCH(double, y);
        QFETCH(qint64, slot);
        const std::optional<qint64> gevonden = (Roostermaten{40, 124}).slotOp(y);
        // A real slot starts at minute 420 or later, so -1 cannot be mistaken for one.
        QCOMPARE(gevonden.value_or(-1), slot);
    }
};

QTEST_GUILESS_MAIN(RoostermatenTest)
#include "RoostermatenTest.moc"
