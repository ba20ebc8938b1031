/*
 * Shows the round help button in a real window, checks its size, tooltip and accessible name, then
 * clicks it at points from a data table and counts the clicked signals.
 */
#include "Tarsendo/Hulp/Hulpknop.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class HulpknopTest : public QObject {
    Q_OBJECT

private slots:
    void klikAlleenOpDeCirkel_data() {
        QTest::addColumn<QPoint>("punt");
        QTest::addColumn<bool>("geklikt");
        QTest::newRow("midden") << QPoint(20, 20) << true;
        // In a 40 by 40 button the circle's centre is (20, 20) and its radius 20: this point lies
        // 19 away, the corner (2, 2) about 25.
        QTest::newRow("bij de rand") << QPoint(20, 1) << true;
        QTest::newRow("hoek") << QPoint(2, 2) << false;
        QTest::newRow("andere hoek") << QPoint(38, 38) << false;
    }
    void klikAlleenOpDeCirkel() {
        QFETCH(QPoint, punt);
        QFETCH(bool, geklikt);
        Hulpknop knop;
        knop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knop));
        QCOMPARE(knop.size(), QSize(40, 40));
        QCOMPARE(knop.toolTip(), u"Help (Ctrl+?)"_s);
        QCOMPARE(knop.accessibleName(), u"Help"_s);
        QSignalSpy klik(&knop, &Hulpknop::clicked);
        QTest::mouseClick(&knop, Qt::LeftButton, {}, punt);
        QCOMPARE(klik.size(), geklikt ? 1 : 0);
    }
};

QTEST_MAIN(HulpknopTest)
#include "HulpknopTest.moc"
