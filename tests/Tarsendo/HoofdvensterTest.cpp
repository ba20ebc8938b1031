#include "Tarsendo/Hoofdvenster.h"
#include "Kern/Geheugenvoorkeuren.h"
#include "Tarsendo/Werkplek.h"

#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class HoofdvensterTest : public QObject {
    Q_OBJECT

private slots:
    void opentMetTitelEnMinimumGrootte() {
        Geheugenvoorkeuren voorkeuren;
        Werkplek werkplek(voorkeuren);
        Hoofdvenster venster(werkplek);
        venster.setAttribute(Qt::WA_DeleteOnClose, false);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCOMPARE(venster.windowTitle(), u"Palvaro"_s);
        // The content keeps 900 by 560 below the menu bar, also at the window's smallest.
        const int menubalk = venster.menuBar()->sizeHint().height();
        QVERIFY(menubalk > 0);
        QCOMPARE(venster.minimumSize(), QSize(900, 560 + menubalk));

        venster.resize(400, 300);
        QVERIFY(venster.width() >= 900 && venster.height() >= 560 + menubalk);
        QVERIFY(venster.tabbladen()->width() >= 900 && venster.tabbladen()->height() >= 560);
    }
};

QTEST_MAIN(HoofdvensterTest)
#include "HoofdvensterTest.moc"
