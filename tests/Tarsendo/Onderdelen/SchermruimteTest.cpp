#include "Tarsendo/Onderdelen/Schermruimte.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(QMargins)

// Windows kept on the screen: the rule on rectangles, and the application's watch on real windows.
class SchermruimteTest : public QObject {
    Q_OBJECT

private slots:
    void binnen_data() {
        QTest::addColumn<QRect>("kader");
        QTest::addColumn<QMargins>("rand");
        QTest::addColumn<QRect>("verwacht");

        // The room is 1280 × 720 from (0, 30): a panel takes the top 30.
        const QMargins geen;
        const QMargins titelbalk(1, 28, 1, 1);
        QTest::newRow("past") << QRect(100, 100, 600, 400) << geen << QRect(100, 100, 600, 400);
        QTest::newRow("past precies") << QRect(0, 30, 1280, 720) << geen << QRect(0, 30, 1280, 720);
        QTest::newRow("te hoog") << QRect(100, 202, 700, 793) << geen << QRect(100, 30, 700, 720);
        QTest::newRow("te breed") << QRect(-50, 100, 1500, 400) << geen << QRect(0, 100, 1280, 400);
        QTest::newRow("te groot") << QRect(10, 10, 2000, 1000) << geen << QRect(0, 30, 1280, 720);
        QTest::newRow("onder de rand") << QRect(100, 500, 600, 400) << geen << QRect(100, 350, 600, 400);
        QTest::newRow("rechts buiten") << QRect(1000, 100, 600, 400) << geen << QRect(680, 100, 600, 400);
        QTest::newRow("links en boven buiten")
            << QRect(-200, -100, 600, 400) << geen << QRect(0, 30, 600, 400);
        QTest::newRow("onder het paneel") << QRect(100, 10, 600, 400) << geen << QRect(100, 30, 600, 400);
        QTest::newRow("kader telt mee") << QRect(100, 202, 700, 793) << titelbalk << QRect(100, 58, 700, 691);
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

    // A sheet held taller than the screen, shown over its window, lies within the screen's room with its
    // button in view; one that fits keeps its size.
    void bladBinnenScherm_data() {
        QTest::addColumn<int>("hoogte");
        QTest::newRow("te hoog") << 2000;
        QTest::newRow("past") << 300;
    }
    void bladBinnenScherm() {
        QFETCH(int, hoogte);
        Schermruimte::bewaak();
        QWidget venster;
        venster.resize(600, 500);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        const QRect ruimte = venster.screen()->availableGeometry();
        QVERIFY(hoogte < ruimte.height() || hoogte > ruimte.height());

        QDialog blad(&venster);
        blad.setWindowModality(Qt::WindowModal);
        auto* lagen = new QVBoxLayout(&blad);
        lagen->addStretch(1);
        auto* knop = new QPushButton(QStringLiteral("Bewaar"));
        lagen->addWidget(knop);
        blad.setFixedSize(400, hoogte);
        blad.open();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCoreApplication::processEvents();

        QVERIFY2(ruimte.contains(blad.frameGeometry()),
                 qPrintable(QString::number(blad.frameGeometry().y())));
        QCOMPARE(blad.height(),
                 std::min(hoogte, ruimte.height() - (blad.frameGeometry().height() - blad.height())));
        const QRect knopvlak(knop->mapToGlobal(QPoint(0, 0)), knop->size());
        QVERIFY(knop->isVisible() && ruimte.contains(knopvlak));
        // Made larger later by the program, it stays inside.
        blad.setFixedSize(400, hoogte + 100);
        QVERIFY(ruimte.contains(blad.frameGeometry()));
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
        venster.move(ruimte.right() - 100, ruimte.bottom() - 50);
        QVERIFY(ruimte.contains(venster.frameGeometry()));

        // Placed off the screen before it shows.
        QWidget later;
        later.resize(300, 200);
        later.move(ruimte.left() - 150, ruimte.top() - 100);
        later.show();
        QVERIFY(ruimte.contains(later.frameGeometry()));

        QWidget beeld;
        beeld.setAttribute(Qt::WA_DontShowOnScreen);
        beeld.resize(ruimte.width() + 500, 300);
        beeld.show();
        QCOMPARE(beeld.width(), ruimte.width() + 500);
    }
};

QTEST_MAIN(SchermruimteTest)
#include "SchermruimteTest.moc"
