#include "Tarsendo/Hoofdvenster.h"

#include <QTest>

using namespace Qt::StringLiterals;

class HoofdvensterTest : public QObject {
    Q_OBJECT

private slots:
    void opentMetTitelEnMinimumGrootte() {
        Hoofdvenster venster;
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCOMPARE(venster.windowTitle(), u"Palvaro"_s);
        QCOMPARE(venster.minimumSize(), QSize(900, 560));
        QVERIFY(venster.width() >= 900 && venster.height() >= 560);

        venster.resize(400, 300);
        QVERIFY(venster.width() >= 900 && venster.height() >= 560);
    }
};

QTEST_MAIN(HoofdvensterTest)
#include "HoofdvensterTest.moc"
