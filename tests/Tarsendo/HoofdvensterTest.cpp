/*
 * Shows a Hoofdvenster built on a Werkplek and checks its title and its minimum of 900 by 560,
 * both as opened and after a resize below it.
 */
#include "Tarsendo/Hoofdvenster.h"
#include "Kern/Geheugenvoorkeuren.h"
#include "Tarsendo/Werkplek.h"

#include <QTest>

using namespace Qt::StringLiterals;

class HoofdvensterTest : public QObject {
    Q_OBJECT

private slots:
    void opentMetTitelEnMinimumGrootte() {
        Geheugenvoorkeuren voorkeuren;
        Werkplek werkplek(voorkeuren);
        Hoofdvenster venster(werkplek);
        // The window is a local variable, so a close must not make Qt delete it as well.
        venster.setAttribute(Qt::WA_DeleteOnClose, false);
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
