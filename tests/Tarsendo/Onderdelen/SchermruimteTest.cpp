/*
 * Tests placement in two layers. The table tests call binnen and bijAnker with plain rectangles
 * and a fixed room of 1280 × 720, so they need no window. The others show real widgets on the test
 * screen that initMain sets up and compare global geometry with the screen's available room. Those
 * that lean on the watch call bewaak before showing their windows; as this happens again for every
 * data row in one process, repeated calls must do no harm.
 */
#include "Tarsendo/Onderdelen/Schermruimte.h"

#include "../../Kern/Opstelling.h"
#include "Testscherm.h"

#include "Kern/Hulp/Handleiding.h"
#include "Tarsendo/Bibliotheek/Delingen.h"
#include "Tarsendo/Bibliotheek/Werkbladen.h"
#include "Tarsendo/Hulp/HulpbladModel.h"
#include "Tarsendo/Hulp/Hulpvenster.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Infoknop.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

Q_DECLARE_METATYPE(QMargins)

// Windows kept on the screen: the rule on rectangles, and the application's watch on real windows.
class SchermruimteTest : public QObject {
    Q_OBJECT

public:
    // Qt Test calls initMain before it creates the application object, so the screen is arranged
    // before any window can ask for it. The corners in ballonBijDeRand and the room in
    // opentOverZijnVenster count on this 1440 × 900.
    static void initMain() { zetTestscherm(QRect(0, 0, 1440, 900)); }

private slots:
    void binnen_data() {
        QTest::addColumn<QRect>("kader");
        QTest::addColumn<QMargins>("rand");
        QTest::addColumn<QRect>("verwacht");

        // The room is 1280 × 720 from (0, 30): a panel takes the top 30.
        const QMargins geen;
        // Left 1, top 28, right 1, bottom 1: the frame around the content. The rectangles in the
        // table are the content without it, yet the frame must lie in the room too.
        const QMargins titelbalk(1, 28, 1, 1);
        QTest::newRow("past") << QRect(100, 100, 600, 400) << geen << QRect(100, 100, 600, 400);
        QTest::newRow("past precies") << QRect(0, 30, 1280, 720) << geen << QRect(0, 30, 1280, 720);
        // Each axis is settled by itself: the height 793 is cut to 720 and the top goes to 30,
        // while x and width stay as they were.
        QTest::newRow("te hoog") << QRect(100, 202, 700, 793) << geen << QRect(100, 30, 700, 720);
        QTest::newRow("te breed") << QRect(-50, 100, 1500, 400) << geen << QRect(0, 100, 1280, 400);
        QTest::newRow("te groot") << QRect(10, 10, 2000, 1000) << geen << QRect(0, 30, 1280, 720);
        // What fits is moved and not shrunk: the bottom would be 500 + 400 = 900, the room ends at
        // 750, so the top becomes 750 - 400 = 350.
        QTest::newRow("onder de rand") << QRect(100, 500, 600, 400) << geen << QRect(100, 350, 600, 400);
        QTest::newRow("rechts buiten") << QRect(1000, 100, 600, 400) << geen << QRect(680, 100, 600, 400);
        QTest::newRow("links en boven buiten")
            << QRect(-200, -100, 600, 400) << geen << QRect(0, 30, 600, 400);
        QTest::newRow("onder het paneel") << QRect(100, 10, 600, 400) << geen << QRect(100, 30, 600, 400);
        // The content starts at 30 + 28 = 58 at the earliest, and its height is at most 720 - 28 -
        // 1 = 691.
        QTest::newRow("kader telt mee") << QRect(100, 202, 700, 793) << titelbalk << QRect(100, 58, 700, 691);
        // The limit case: with its frame this starts exactly at (0, 30), so nothing moves. The
        // next row is one pixel further left and is pushed back to x = 1.
        QTest::newRow("kader past") << QRect(1, 58, 600, 400) << titelbalk << QRect(1, 58, 600, 400);
        QTest::newRow("kader links buiten")
            << QRect(0, 100, 600, 400) << titelbalk << QRect(1, 100, 600, 400);
    }
    void binnen() {
        QFETCH(QRect, kader);
        QFETCH(QMargins, rand);
        QFETCH(QRect, verwacht);
        QCOMPARE(Schermruimte::binnen(kader, rand, QRect(0, 30, 1280, 720)), verwacht);
    }

    // A popup beside its anchor: where it wants while it fits, else on the side with more room, then
    // moved inside; the room is the same as above.
    void bijAnker_data() {
        QTest::addColumn<QRect>("gewenst");
        QTest::addColumn<QRect>("anker");
        QTest::addColumn<QRect>("verwacht");
        QTest::newRow("past onder") << QRect(450, 124, 320, 200) << QRect(600, 100, 20, 20)
                                    << QRect(450, 124, 320, 200);
        // The popup hangs below its anchor and sticks out sideways, so it stays below and just
        // slides: 1280 - 320 = 960.
        QTest::newRow("rechts buiten")
            << QRect(1235, 122, 320, 200) << QRect(1250, 100, 18, 18) << QRect(960, 122, 320, 200);
        // The gap to the anchor survives the change of side. Below, it is 724 - 720 = 4; above,
        // the popup therefore starts at 700 - 4 - 200 = 496.
        QTest::newRow("onder buiten, erboven")
            << QRect(450, 724, 320, 200) << QRect(600, 700, 20, 20) << QRect(450, 496, 320, 200);
        // Above the anchor there is 60 - 30 = 30 of room, below it 750 - 80 = 670. The popup stays
        // on the lower side and is moved up to 750 - 700 = 50, where it overlaps the anchor: being
        // on the screen comes before keeping clear.
        QTest::newRow("onder buiten, erboven minder plaats")
            << QRect(450, 84, 320, 700) << QRect(600, 60, 20, 20) << QRect(450, 50, 320, 700);
        QTest::newRow("boven buiten, eronder")
            << QRect(450, -164, 320, 200) << QRect(600, 40, 20, 20) << QRect(450, 64, 320, 200);
        // The same rule sideways, with a gap of 6: on the left the popup starts at 1200 - 6 - 200
        // = 994.
        QTest::newRow("ernaast buiten, links")
            << QRect(1246, 290, 200, 40) << QRect(1200, 300, 40, 20) << QRect(994, 290, 200, 40);
        QTest::newRow("ervoor buiten, rechts")
            << QRect(-196, 290, 200, 40) << QRect(10, 300, 40, 20) << QRect(56, 290, 200, 40);
        // Larger than the room in both directions, so it is cut to the room itself and covers its
        // anchor.
        QTest::newRow("groter dan het scherm")
            << QRect(100, 100, 2000, 900) << QRect(0, 40, 10, 10) << QRect(0, 30, 1280, 720);
    }
    void bijAnker() {
        QFETCH(QRect, gewenst);
        QFETCH(QRect, anker);
        QFETCH(QRect, verwacht);
        QCOMPARE(Schermruimte::bijAnker(gewenst, anker, QRect(0, 30, 1280, 720)), verwacht);
    }

    // The explanation of an information button, read whole, and a balloon opened above its anchor lie
    // wholly on the screen and clear of their anchor, at every corner of it.
    void ballonBijDeRand_data() {
        QTest::addColumn<QPoint>("hoek");
        QTest::newRow("rechtsonder") << QPoint(1440 - 40, 900 - 40);
        QTest::newRow("rechtsboven") << QPoint(1440 - 40, 0);
        QTest::newRow("linksonder") << QPoint(0, 900 - 40);
        QTest::newRow("linksboven") << QPoint(0, 0);
    }
    void ballonBijDeRand() {
        QFETCH(QPoint, hoek);
        Opstelling o;
        // Without a frame the window's contents begin exactly in the corner, so the button really
        // lies 11 pixels from the window's edges.
        QWidget venster(nullptr, Qt::FramelessWindowHint);
        venster.setGeometry(QRect(hoek, QSize(40, 40)));
        auto* info = new Infoknop(o.voorkeuren,
                                  u"Voor de hele groep. Staat op het ouderportaal en kan mee in "
                                  u"de groepsmail."_s,
                                  std::nullopt, &venster);
        info->move(11, 11);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        const QRect scherm = venster.screen()->availableGeometry();
        // In global coordinates, like the geometry of the popup windows it is compared with.
        const QRect knop(info->mapToGlobal(QPoint(0, 0)), info->size());
        info->open();
        // The pointer is tested first, since the checks below read through it.
        QVERIFY(info->uitlegvenster() && info->uitlegvenster()->isVisible());
        QVERIFY2(scherm.contains(info->uitlegvenster()->geometry()),
                 qPrintable(QDebug::toString(info->uitlegvenster()->geometry())));
        QVERIFY(!info->uitlegvenster()->geometry().intersects(knop));
        // Its wrapped lines read whole.
        for (QLabel* regel : info->uitlegvenster()->findChildren<QLabel*>())
            QVERIFY2(regel->height() >= regel->heightForWidth(regel->width()), qPrintable(regel->text()));
        info->uitlegvenster()->close();

        Ballon ballon(&venster);
        auto* lagen = new QVBoxLayout(&ballon);
        lagen->addWidget(new QLabel(u"Leerling ziek"_s));
        ballon.setFixedSize(220, 160);
        // At the upper corners the button starts 11 pixels below the screen's top, too little for
        // a balloon 160 high, so the requested top edge has to give way there.
        ballon.toonBij(info, Qt::TopEdge);
        QVERIFY2(scherm.contains(ballon.geometry()), qPrintable(QDebug::toString(ballon.geometry())));
        QVERIFY(!ballon.geometry().intersects(knop));
    }

    // A sheet held taller than the screen, shown over its window, and a window of its own larger than
    // the screen lie within the screen's room with their button in view; one that fits keeps its size.
    void vensterBinnenScherm_data() {
        QTest::addColumn<bool>("blad");
        QTest::addColumn<QSize>("maat");
        QTest::newRow("blad te hoog") << true << QSize(400, 2000);
        QTest::newRow("blad past") << true << QSize(400, 300);
        // The width 1240 fits on the screen and the height does not, so this row also shows that
        // just the offending direction is cut.
        QTest::newRow("venster te groot") << false << QSize(1240, 2000);
        QTest::newRow("venster past") << false << QSize(500, 400);
    }
    void vensterBinnenScherm() {
        QFETCH(bool, blad);
        QFETCH(QSize, maat);
        Schermruimte::bewaak();
        QWidget hoofd;
        hoofd.resize(600, 500);
        hoofd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoofd));
        const QRect ruimte = hoofd.screen()->availableGeometry();

        // Declared after hoofd and so destroyed before it. The dialog is also a child of hoofd;
        // were hoofd to go first, it would delete the dialog and this pointer would delete it a
        // second time.
        std::unique_ptr<QWidget> venster;
        if (blad) {
            auto* dialoog = new QDialog(&hoofd);
            dialoog->setWindowModality(Qt::WindowModal);
            venster.reset(dialoog);
        } else {
            venster = std::make_unique<QWidget>();
        }
        auto* lagen = new QVBoxLayout(venster.get());
        // The stretch pushes the button to the bottom edge, the first part to be lost if the
        // window were too tall or its layout did not follow the smaller size.
        lagen->addStretch(1);
        auto* knop = new QPushButton(QStringLiteral("Bewaar"));
        lagen->addWidget(knop);
        if (blad)
            venster->setFixedSize(maat);
        else
            venster->resize(maat);
        venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(venster.get()));
        QCoreApplication::processEvents();

        // What the window's frame adds to its size; the screen has to hold both.
        const QSize kader = venster->frameGeometry().size() - venster->size();
        QVERIFY(ruimte.contains(venster->frameGeometry()));
        // Without a frame, 400 × 2000 becomes 400 × 900 and 400 × 300 stays. For a sheet this
        // means that even a size set with setFixedSize gives way.
        QCOMPARE(venster->size(), maat.boundedTo(ruimte.size() - kader));
        const QRect knopvlak(knop->mapToGlobal(QPoint(0, 0)), knop->size());
        QVERIFY(knop->isVisible() && ruimte.contains(knopvlak));
        // Made larger later by the program, it stays inside.
        if (blad)
            venster->setFixedSize(maat + QSize(0, 100));
        else
            venster->resize(maat + QSize(0, 100));
        // No events are processed after the resize, so the correction must already have happened
        // within it.
        QVERIFY(ruimte.contains(venster->frameGeometry()));
    }

    // Over a maximised window every sheet and window opens centred over the window that asked for it,
    // and on the screen: a sheet of a fixed size, one its layout sizes once it shows, the work editor,
    // the library's sharing sheet, and the help window, a window of its own without a parent.
    void opentOverZijnVenster_data() {
        QTest::addColumn<QString>("soort");
        for (const char* soort :
             {"vast blad", "blad naar inhoud", "Werk bewerken", "Bibliotheek delen", "Help"})
            QTest::newRow(soort) << QString::fromLatin1(soort);
    }
    void opentOverZijnVenster() {
        QFETCH(QString, soort);
        Schermruimte::bewaak();
        // Declared before the windows, so it outlives them: the work editor is given a pointer to
        // its preferences and the sheets a reference to its administration.
        Opstelling o;
        Administratie& a = o.maak();
        QMainWindow hoofd;
        hoofd.setCentralWidget(new QWidget);
        // A normal size unlike the maximised one, so that centring on the earlier size or place
        // would show up as a difference.
        hoofd.resize(904, 586);
        hoofd.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&hoofd));
        // Maximising may arrive a while after the call, hence the waiting checks; measuring sooner
        // could compare with the old frame.
        QTRY_VERIFY(hoofd.isMaximized());
        // The help window gets no parent, so here the active window is what ties it to the main
        // window.
        QApplication::setActiveWindow(&hoofd);
        const QRect ruimte = hoofd.screen()->availableGeometry();
        QCOMPARE(ruimte, QRect(0, 0, 1440, 900));
        QTRY_COMPARE(hoofd.frameGeometry().size(), ruimte.size());

        std::unique_ptr<QWidget> venster;
        if (soort == u"vast blad") {
            // The parent is the widget inside the main window, while the expected centre is that
            // of the main window with its frame.
            venster = std::make_unique<QDialog>(hoofd.centralWidget());
            venster->setFixedSize(560, 480);
        } else if (soort == u"blad naar inhoud") {
            venster = std::make_unique<QDialog>(hoofd.centralWidget());
            auto* lagen = new QVBoxLayout(venster.get());
            // The layout fixes the dialog's size once it is activated, so a place worked out
            // before that would rest on a size that no longer holds.
            lagen->setSizeConstraint(QLayout::SetFixedSize);
            auto* inhoud = new QLabel(QStringLiteral("inhoud"));
            inhoud->setFixedSize(720, 560);
            lagen->addWidget(inhoud);
        } else if (soort == u"Werk bewerken") {
            Werk werk;
            werk.id = QStringLiteral("W1");
            werk.titel = QStringLiteral("Sonate");
            venster = std::make_unique<Werkbladen>(a, werk, nullptr, &o.voorkeuren, hoofd.centralWidget());
        } else if (soort == u"Bibliotheek delen") {
            venster = std::make_unique<Delingen>(a, hoofd.centralWidget());
        } else {
            venster = std::make_unique<Hulpvenster>(
                new HulpbladModel(Handleiding::alleFiches(), [](const Hulpbestemming&) {}));
        }
        // The type decides how it opens: a dialog as a window-modal sheet through open, anything
        // else as an ordinary window through show.
        if (auto* blad = qobject_cast<QDialog*>(venster.get())) {
            blad->setWindowModality(Qt::WindowModal);
            blad->open();
        } else {
            venster->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(venster.get()));
        QCoreApplication::processEvents();

        const QRect kader = venster->frameGeometry();
        const QPoint verschil = kader.center() - hoofd.frameGeometry().center();
        // One pixel of play, because QRect::center rounds to whole pixels. A 560 × 480 sheet at
        // (440, 210) has centre (719, 449), the same as the full screen; with an odd width the two
        // cannot match exactly.
        QVERIFY2(std::abs(verschil.x()) <= 1 && std::abs(verschil.y()) <= 1,
                 qPrintable(QStringLiteral("%1 op (%2, %3) %4 × %5")
                                .arg(soort)
                                .arg(kader.x())
                                .arg(kader.y())
                                .arg(kader.width())
                                .arg(kader.height())));
        QVERIFY(ruimte.contains(kader));
        venster->close();
    }

    // A window the program moves partly off the screen comes back; one rendered off the screen for a
    // picture is left alone.
    void verplaatstVenster() {
        Schermruimte::bewaak();
        QWidget venster;
        venster.resize(300, 200);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        const QRect ruimte = venster.screen()->availableGeometry();
        // Leaves about 100 by 50 pixels of the window in view; the check follows at once, without
        // processing events.
        venster.move(ruimte.right() - 100, ruimte.bottom() - 50);
        QVERIFY(ruimte.contains(venster.frameGeometry()));

        // Placed off the screen before it shows.
        QWidget later;
        later.resize(300, 200);
        // Half of it lies beyond the left and top edges. The move comes before show, so there the
        // watch has to act on the showing.
        later.move(ruimte.left() - 150, ruimte.top() - 100);
        later.show();
        QVERIFY(ruimte.contains(later.frameGeometry()));

        QWidget beeld;
        // Set before show, so the widget is laid out and counts as shown without appearing on the
        // screen. Its width must stay 500 more than the room, or a picture made this way would be
        // cut off.
        beeld.setAttribute(Qt::WA_DontShowOnScreen);
        beeld.resize(ruimte.width() + 500, 300);
        beeld.show();
        QCOMPARE(beeld.width(), ruimte.width() + 500);
    }
};

QTEST_MAIN(SchermruimteTest)
#include "SchermruimteTest.moc"
