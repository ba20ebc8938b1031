/*
 * Opens a real Hoofdvenster and checks that it starts with its title and a visible menu bar, and
 * without a tab bar.
 */
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

class HoofdvensterTest : public QObject {
    Q_OBJECT

private slots:
    void opentMetTitelEnMenubalk() {
        Geheugenvoorkeuren voorkeuren;
        Werkplek werkplek(voorkeuren);
        Hoofdvenster venster(werkplek);
        // The window lives on the stack, so closing it must not delete it.
        venster.setAttribute(Qt::WA_DeleteOnClose, false);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCOMPARE(venster.windowTitle(), u"Palvaro"_s);
        QVERIFY(venster.menuBar()->isVisible());
        QVERIFY(!venster.toontTabbalk());
    }
};

QTEST_MAIN(HoofdvensterTest)
#include "HoofdvensterTest.moc"
