#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Onderdelen/Kolombreedteonthouder.h"

#include <QSplitter>
#include <QTest>

using namespace Qt::StringLiterals;

// A split view whose divider the test drags as the teacher's mouse does.
class Sleepsplitter : public QSplitter {
public:
    void sleep(int positie, int greep) { moveSplitter(positie, greep); }
};

class KolombreedteTest : public QObject {
    Q_OBJECT

    struct Opstelling {
        Geheugenvoorkeuren voorkeuren;
        Sleepsplitter splitter;
        Kolombreedteonthouder* onthouder;
        Opstelling() {
            splitter.addWidget(new QWidget);
            splitter.addWidget(new QWidget);
            splitter.addWidget(new QWidget);
            splitter.setSizes({200, 300, 500});
            splitter.resize(1000, 400);
            onthouder = new Kolombreedteonthouder(&splitter, 1, voorkeuren);
        }
        int breedte() const { return splitter.sizes()[1]; }
    };

private slots:
    void teHerstellen_data() {
        QTest::addColumn<double>("bewaard"); // NaN: nothing stored
        QTest::addColumn<double>("verwacht");
        QTest::newRow("niets") << qQNaN() << 260.0;
        QTest::newRow("te breed") << 500.0 << 340.0;
        QTest::newRow("te smal") << 100.0 << 230.0;
        QTest::newRow("nul") << 0.0 << 260.0;
        QTest::newRow("negatief") << -40.0 << 260.0;
        QTest::newRow("binnen") << 300.0 << 300.0;
    }
    void teHerstellen() {
        QFETCH(double, bewaard);
        QFETCH(double, verwacht);
        const auto b = qIsNaN(bewaard) ? std::nullopt : std::optional(bewaard);
        QCOMPARE(Kolombreedteonthouder::teHerstellen(b, 260, 230, 340), verwacht);
        QCOMPARE(Kolombreedteonthouder::teHerstellen(b, 260, 400, 340), 340.0); // crossed bounds
    }

    void herstelEnBewaar() {
        Opstelling o;
        o.voorkeuren.zet(u"kolombreedte.lessen"_s, 500.0);
        o.onthouder->zetSleutel(u"lessen"_s);
        o.splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.splitter));
        QTRY_VERIFY(o.onthouder->toegepast());
        QCOMPARE(o.breedte(), 340);
        QCOMPARE(o.voorkeuren.getal(u"kolombreedte.lessen"_s).value_or(0), 340.0);

        // Another list keeps its own width; nothing stored gives the default.
        o.onthouder->zetSleutel(u"weekrooster"_s);
        QVERIFY(!o.onthouder->toegepast());
        QTRY_VERIFY(o.onthouder->toegepast());
        QCOMPARE(o.breedte(), 260);
        o.splitter.sleep(o.splitter.sizes()[0] + o.splitter.handleWidth() + 300, 2); // the teacher drags
        QVERIFY(std::abs(o.breedte() - 300) <= 5);
        QCOMPARE(o.voorkeuren.getal(u"kolombreedte.weekrooster"_s).value_or(0), double(o.breedte()));
        o.onthouder->zetSleutel(u"lessen"_s);
        QTRY_VERIFY(o.onthouder->toegepast());
        QCOMPARE(o.breedte(), 340);

        // Narrowed below the smallest width by the split view: not stored.
        o.splitter.setSizes({200, 120, 680});
        QCOMPARE(o.voorkeuren.getal(u"kolombreedte.lessen"_s).value_or(0), 340.0);
    }

    // A window too small narrows the column; grown again, the column takes its width back, the one
    // the teacher dragged it to included. Nothing the window forced is stored.
    void groeitTerug() {
        Opstelling o;
        for (int i = 0; i < 3; ++i)
            o.splitter.widget(i)->setMinimumWidth(i == 1 ? 230 : 150);
        o.splitter.setStretchFactor(2, 1);
        o.onthouder->zetSleutel(u"vandaag"_s);
        o.splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.splitter));
        QTRY_VERIFY(o.onthouder->toegepast());
        QCOMPARE(o.breedte(), 260);
        o.splitter.sleep(o.splitter.sizes()[0] + o.splitter.handleWidth() + 320, 2);
        QTRY_COMPARE(o.breedte(), 320);
        QCOMPARE(o.voorkeuren.getal(u"kolombreedte.vandaag"_s).value_or(0), 320.0);

        o.splitter.resize(540, 400);
        QTRY_VERIFY(o.breedte() < 320);
        QCOMPARE(o.voorkeuren.getal(u"kolombreedte.vandaag"_s).value_or(0), 320.0);
        // Another list and back while the window is small.
        o.onthouder->zetSleutel(u"lessen"_s);
        QTRY_VERIFY(o.onthouder->toegepast());
        o.onthouder->zetSleutel(u"vandaag"_s);
        QTRY_VERIFY(o.onthouder->toegepast());
        o.splitter.resize(1000, 400);
        QTRY_COMPARE(o.breedte(), 320);
        QCOMPARE(o.voorkeuren.getal(u"kolombreedte.vandaag"_s).value_or(0), 320.0);
    }

    void nietsBewaardVoorHetHerstel() {
        Opstelling o;
        o.voorkeuren.zet(u"kolombreedte.vandaag"_s, 280.0);
        o.onthouder->zetSleutel(u"vandaag"_s);
        o.splitter.setSizes({100, 400, 500}); // the first layout of a fresh column
        QCOMPARE(o.voorkeuren.getal(u"kolombreedte.vandaag"_s).value_or(0), 280.0);
    }
};

QTEST_MAIN(KolombreedteTest)
#include "KolombreedteTest.moc"
