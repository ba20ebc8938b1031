// How an hour block names its pupils, grows under the pointer, and how strong its tint, border and
// shadow are in each state.
#include "Tarsendo/Weekrooster/Uurblokvorm.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Uurblokvorm::Rand;

// Checks the pure functions that decide what an hour block looks like: how many pupils it names,
// how tall it is, and which tint, border and shadow it gets. The functions take plain numbers and
// flags, so no widget is needed and a GUI-less main is enough. The name count depends on the
// half-hour height, and hovering lifts that limit while hoogte makes the block tall enough. Where
// several states hold at once, the look rows fix which one wins.
class UurblokvormTest : public QObject {
    Q_OBJECT

private slots:
    void namen_data() {
        QTest::addColumn<double>("halfuur");
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<bool>("groepsuur");
        QTest::addColumn<bool>("zweeft");
        QTest::addColumn<qint64>("genoemd");
        QTest::addColumn<QString>("rest");
        QTest::newRow("30: twee passen") << 30.0 << qint64(2) << false << false << qint64(2) << u""_s;
        // The overflow line takes the place of a name: two lines fit, so three pupils give one
        // name and "+ 2", never two names and "+ 1".
        QTest::newRow("30: drie geeft een en + 2")
            << 30.0 << qint64(3) << false << false << qint64(1) << u"+ 2"_s;
        QTest::newRow("30: groep met een lid") << 30.0 << qint64(1) << true << false << qint64(1) << u""_s;
        // A group hour has one name line less. At 30 that leaves one line, which the overflow text
        // needs for itself, so no name is shown.
        QTest::newRow("30: groep met twee: geen naam, + 2")
            << 30.0 << qint64(2) << true << false << qint64(0) << u"+ 2"_s;
        QTest::newRow("leeg uur") << 30.0 << qint64(0) << false << false << qint64(0) << u""_s;
        // The space is two half hours, 80 high. After 34 is taken off, 46 / 13 rounds down to 3
        // lines.
        QTest::newRow("40: (80 - 34) / 13 = 3") << 40.0 << qint64(3) << false << false << qint64(3) << u""_s;
        QTest::newRow("40: vier geeft twee en + 2")
            << 40.0 << qint64(4) << false << false << qint64(2) << u"+ 2"_s;
        QTest::newRow("40: groep van drie: een en + 2")
            << 40.0 << qint64(3) << true << false << qint64(1) << u"+ 2"_s;
        QTest::newRow("hoog: (200 - 34) / 13 = 12")
            << 100.0 << qint64(12) << false << false << qint64(12) << u""_s;
        // Under the pointer the limit falls away, also for a group hour, so the rest is 0 and its
        // line is empty.
        QTest::newRow("onder de muis: allemaal") << 30.0 << qint64(7) << true << true << qint64(7) << u""_s;
        // (40 - 34) / 13 rounds down to 0, but an individual hour keeps at least one line.
        QTest::newRow("te klein voor twee: toch een")
            << 20.0 << qint64(1) << false << false << qint64(1) << u""_s;
        // The group hour loses that one line as well, so even a single member ends up in the rest.
        QTest::newRow("te klein, groep: + alles")
            << 20.0 << qint64(1) << true << false << qint64(0) << u"+ 1"_s;
    }
    void namen() {
        QFETCH(double, halfuur);
        QFETCH(qint64, aantal);
        QFETCH(bool, groepsuur);
        QFETCH(bool, zweeft);
        QFETCH(qint64, genoemd);
        QFETCH(QString, rest);
        const Uurblokvorm::Namen namen = Uurblokvorm::namen(halfuur, aantal, groepsuur, zweeft);
        QCOMPARE(namen.genoemd, genoemd);
        QCOMPARE(namen.restregel(), rest);
        // Named and rest together must cover all pupils, so nobody drops out of the count.
        QCOMPARE(namen.genoemd + namen.rest, aantal);
    }

    void hoogte_data() {
        QTest::addColumn<double>("duur");
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<bool>("groepsuur");
        QTest::addColumn<bool>("zweeft");
        QTest::addColumn<double>("hoogte");
        // The hover height is 58 plus 14 per pupil: 58 + 5 * 14 = 128. It is a minimum, so a block
        // that already lasts longer keeps its own height.
        QTest::newRow("half uur met vijf, onder de muis") << 30.0 << qint64(5) << false << true << 128.0;
        QTest::newRow("groepsuur krijgt 26 meer") << 30.0 << qint64(5) << true << true << 154.0;
        QTest::newRow("lang uur blijft lang") << 200.0 << qint64(5) << false << true << 200.0;
        QTest::newRow("zonder muis zo lang als het duurt") << 30.0 << qint64(5) << false << false << 30.0;
        QTest::newRow("leeg uur onder de muis") << 30.0 << qint64(0) << false << true << 58.0;
    }
    void hoogte() {
        QFETCH(double, duur);
        QFETCH(qint64, aantal);
        QFETCH(bool, groepsuur);
        QFETCH(bool, zweeft);
        QFETCH(double, hoogte);
        QCOMPARE(Uurblokvorm::hoogte(duur, aantal, groepsuur, zweeft), hoogte);
    }

    void regels() {
        QCOMPARE(Uurblokvorm::vakregels(false), 1);
        QCOMPARE(Uurblokvorm::vakregels(true), 2);
        QCOMPARE(Uurblokvorm::plaatsregels(false), 1);
        QCOMPARE(Uurblokvorm::plaatsregels(true), 3);
    }

    void look_data() {
        QTest::addColumn<bool>("gemikt");
        QTest::addColumn<bool>("bewerkt");
        QTest::addColumn<bool>("zweeft");
        QTest::addColumn<double>("tint");
        QTest::addColumn<Rand>("rand");
        using K = Rand::Kleur;
        QTest::newRow("rust") << false << false << false << 0.07 << Rand{K::lijn, 1, 1};
        QTest::newRow("muis") << false << false << true << 0.12 << Rand{K::tint, 0.45, 1};
        QTest::newRow("bewerkt") << false << true << false << 0.07 << Rand{K::accent, 1, 1.5};
        // Border and tint are decided apart: editing sets the border, while the tint still follows
        // the pointer and rises to 0.12.
        QTest::newRow("bewerkt wint van de muis") << false << true << true << 0.12 << Rand{K::accent, 1, 1.5};
        QTest::newRow("slepen wint van alles") << true << true << true << 0.26 << Rand{K::tint, 0.9, 1.5};
        QTest::newRow("slepen") << true << false << false << 0.26 << Rand{K::tint, 0.9, 1.5};
    }
    void look() {
        QFETCH(bool, gemikt);
        QFETCH(bool, bewerkt);
        QFETCH(bool, zweeft);
        QFETCH(double, tint);
        QFETCH(Rand, rand);
        // The tint does not take the editing flag, which is why the rows with and without editing
        // share a tint.
        QCOMPARE(Uurblokvorm::tintdekking(gemikt, zweeft), tint);
        QVERIFY(Uurblokvorm::rand(gemikt, bewerkt, zweeft) == rand);
    }

    void schaduw() {
        QVERIFY(Uurblokvorm::schaduw(true) == (Uurblokvorm::Schaduw{0.16, 8, 3}));
        QVERIFY(Uurblokvorm::schaduw(false) == (Uurblokvorm::Schaduw{0.04, 2, 1}));
    }
};

QTEST_GUILESS_MAIN(UurblokvormTest)
#include "UurblokvormTest.moc"
