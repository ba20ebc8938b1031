/*
 * Checks the room Platform reports for a sheet, first with no window and then with a dialog open
 * over a window. The expected room is worked out from the live screen and window frame, so the
 * test assumes no fixed screen size. The height range is tested apart, on a widget that is never
 * shown.
 */
#include "Tarsendo/Venster/Platform.h"
#include "Tarsendo/Venster/Vensteromgeving.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void zonderVensterGeenRuimte() {
        QCOMPARE(Platform::beschikbareBladhoogte(), std::nullopt);
        QCOMPARE(Platform::beschikbareBladbreedte(), std::nullopt);
        Platform::wisselVolledigScherm();
        // Outside a main window the navigation does nothing, and can be called.
        Vensteromgeving omgeving;
        omgeving.naarLeerling(u"l1"_s);
        omgeving.naarInstelling(Instelling::mijnAccount, std::nullopt);
        QVERIFY(!omgeving.toegangsboek);
    }

    // A sheet takes the room of its window, no more than the screen leaves.
    void eenBladMeetZijnVenster_data() {
        QTest::addColumn<QSize>("venstermaat");
        QTest::newRow("past op het scherm") << QSize(600, 500);
        QTest::newRow("breder en hoger dan het scherm") << QSize(3000, 2000);
    }
    void eenBladMeetZijnVenster() {
        QFETCH(QSize, venstermaat);
        QWidget venster;
        venster.resize(venstermaat);
        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        // Declared after its parent so that it is destroyed first; the other way round the parent
        // would delete an object on the stack.
        QDialog blad(&venster);
        blad.resize(300, 200);
        // open() returns at once, where exec() would block before the measurements.
        blad.open();
        QVERIFY(QTest::qWaitForWindowActive(&blad));
        const QSize scherm = venster.screen()->availableGeometry().size();
        const QSize kader = venster.frameGeometry().size() - venster.size();
        // The frame comes off the screen's side only: with a screen 800 wide and a frame of 4, 600
        // stays 600 and 3000 becomes 796.
        QCOMPARE(Platform::beschikbareBladbreedte(),
                 std::min(venstermaat.width(), scherm.width() - kader.width()));
        // The height leaves room for the sheet's own title bar, as tall as the window's frame above.
        QCOMPARE(Platform::beschikbareBladhoogte(),
                 std::min(venstermaat.height(), scherm.height()) - kader.height());
        blad.reject();
    }

    void hoogtebereik_data() {
        QTest::addColumn<int>("vloer");
        QTest::addColumn<int>("dak");
        QTest::addColumn<int>("minimum");
        // The ceiling wins: a floor of 460 above a ceiling of 400 gives a minimum of 400, which
        // fixes the height.
        QTest::newRow("vloer boven dak") << 460 << 400 << 400;
        QTest::newRow("vloer onder dak") << 300 << 400 << 300;
    }
    void hoogtebereik() {
        QFETCH(int, vloer);
        QFETCH(int, dak);
        QFETCH(int, minimum);
        QWidget blad;
        Platform::vastHoogtebereik(&blad, vloer, dak);
        QCOMPARE(blad.minimumHeight(), minimum);
        QCOMPARE(blad.maximumHeight(), dak);
    }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
