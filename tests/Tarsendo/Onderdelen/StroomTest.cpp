/*
 * Checks how a layout that wraps its items into rows divides the space, first as plain arithmetic,
 * then on real widgets. The table feeds lists of sizes to the static `schik` and compares the
 * rectangles and the total size it returns, with no widget involved. The last test puts a `Stroom`
 * on a parent widget and expects the same arithmetic, shifted by the margins and by the origin of
 * the rectangle it is given.
 */
#include "Tarsendo/Onderdelen/Stroom.h"

#include "Metatypen.h"
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

using Vakken = QList<QRect>;

class StroomTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first, then `schik` once per row. Values are streamed in column order, and
    // names and types must match the QFETCH lines there.
    void schik_data() {
        QTest::addColumn<QList<QSize>>("maten");
        QTest::addColumn<std::optional<int>>("breedte");
        QTest::addColumn<int>("tussenruimte");
        QTest::addColumn<Vakken>("vakken");
        QTest::addColumn<QSize>("maat");

        const QSize veertig(40, 20);
        QTest::newRow("niets") << QList<QSize>{} << std::optional(100) << 5 << Vakken{} << QSize(0, 0);
        QTest::newRow("zonder breedte één rij")
            << QList{QSize(50, 20), QSize(300, 10), QSize(70, 25)} << std::optional<int>() << 6
            << Vakken{{0, 0, 50, 20}, {56, 0, 300, 10}, {362, 0, 70, 25}} << QSize(432, 25);
        // Gaps count between items, not after the last: 3 * 40 + 2 * 5 = 130 just fits.
        QTest::newRow("past precies")
            << QList{veertig, veertig, veertig} << std::optional(130) << 5
            << Vakken{{0, 0, 40, 20}, {45, 0, 40, 20}, {90, 0, 40, 20}} << QSize(130, 20);
        QTest::newRow("een punt te smal")
            << QList{veertig, veertig, veertig} << std::optional(129) << 5
            << Vakken{{0, 0, 40, 20}, {45, 0, 40, 20}, {0, 25, 40, 20}} << QSize(85, 45);
        QTest::newRow("breedte nul") << QList{QSize(30, 10), QSize(60, 20), QSize(40, 15)} << std::optional(0)
                                     << 4 << Vakken{{0, 0, 30, 10}, {0, 14, 60, 20}, {0, 38, 40, 15}}
                                     << QSize(60, 53);
        // A badge wider than the row stands alone on its own row and widens the whole.
        QTest::newRow("te breed") << QList{QSize(30, 20), QSize(200, 20), QSize(30, 20)} << std::optional(100)
                                  << 5 << Vakken{{0, 0, 30, 20}, {0, 25, 200, 20}, {0, 50, 30, 20}}
                                  << QSize(200, 70);
        // A first item that is too wide stays at y = 0: wrapping before it would leave an empty
        // row and a gap above.
        QTest::newRow("eerste te breed")
            << QList{QSize(200, 20)} << std::optional(100) << 5 << Vakken{{0, 0, 200, 20}} << QSize(200, 20);
        // Tops line up; the next row starts below the tallest of the row above.
        QTest::newRow("ongelijke hoogtes")
            << QList{QSize(40, 20), QSize(40, 30), QSize(40, 10)} << std::optional(90) << 5
            << Vakken{{0, 0, 40, 20}, {45, 0, 40, 30}, {0, 35, 40, 10}} << QSize(85, 45);
        // The width reported is the widest row's, not the width on offer.
        QTest::newRow("smaller dan de ruimte")
            << QList{QSize(40, 20), QSize(40, 20)} << std::optional(500) << 6
            << Vakken{{0, 0, 40, 20}, {46, 0, 40, 20}} << QSize(86, 20);
        // 60 + 5 + 50 = 115 exceeds 100, so the second wraps; then 50 + 5 + 45 = 100 fits exactly.
        QTest::newRow("tweede rij breder")
            << QList{QSize(60, 20), QSize(50, 20), QSize(45, 20)} << std::optional(100) << 5
            << Vakken{{0, 0, 60, 20}, {0, 25, 50, 20}, {55, 25, 45, 20}} << QSize(100, 45);
    }
    void schik() {
        QFETCH(QList<QSize>, maten);
        QFETCH(std::optional<int>, breedte);
        QFETCH(int, tussenruimte);
        QFETCH(Vakken, vakken);
        QFETCH(QSize, maat);
        const Stroom::Schikking s = Stroom::schik(maten, breedte, tussenruimte);
        QCOMPARE(s.vakken, vakken);
        QCOMPARE(s.maat, maat);
    }

    // The layout places its visible widgets as `schik` says, inside its margins, and reports that size.
    void legtWidgetsNeer() {
        QWidget drager;
        auto* stroom = new Stroom(5, &drager);
        stroom->setContentsMargins(2, 3, 2, 3);
        QList<QWidget*> widgets;
        for (int i = 0; i < 4; ++i) {
            auto* w = new QWidget;
            w->setFixedSize(40, i == 1 ? 30 : 20);
            stroom->addWidget(w);
            widgets.append(w);
        }
        // The parent is never shown, so no widget here is on screen; the explicit hide is what
        // must set this one apart. It takes neither width nor gap.
        widgets[2]->hide();
        QCOMPARE(stroom->sizeHint(), QSize(2 + 40 + 5 + 40 + 5 + 40 + 2, 3 + 30 + 3));
        QCOMPARE(stroom->heightForWidth(2 + 85 + 2), 3 + 30 + 5 + 20 + 3);
        // Inside the margins 85 remains, room for two. The origin becomes (12, 13) and the second
        // row starts at 13 + 30 + 5 = 48; the spare height moves nothing.
        stroom->setGeometry(QRect(10, 10, 2 + 85 + 2, 100));
        QCOMPARE(widgets[0]->geometry(), QRect(12, 13, 40, 20));
        QCOMPARE(widgets[1]->geometry(), QRect(57, 13, 40, 30));
        QCOMPARE(widgets[3]->geometry(), QRect(12, 48, 40, 20));
    }
};

QTEST_MAIN(StroomTest)
#include "StroomTest.moc"
