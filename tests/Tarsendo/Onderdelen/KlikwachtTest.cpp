// Closing a sheet by a click beside it, with clicks sent the way the windowing system sends them
// (to the window, through Qt's modality checks), not straight to a widget.
#include "Tarsendo/Onderdelen/Klikwacht.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A window with a button under where the teacher clicks, and a sheet over it that is not modal.
struct Opzet {
    QWidget venster;
    QPushButton* knop = new QPushButton(u"Knop"_s, &venster);
    QPointer<QDialog> blad = new QDialog(&venster);
    int gesloten = 0;

    Opzet() {
        venster.resize(600, 400);
        knop->setGeometry(10, 10, 200, 100);
        blad->resize(200, 150);
        new Klikwacht(blad, [this] {
            ++gesloten;
            blad->close();
        });
        venster.show();
    }
    void klikOpKnop() { QTest::mouseClick(venster.windowHandle(), Qt::LeftButton, {}, QPoint(60, 60)); }
    Klikwacht* wacht() const { return venster.findChild<Klikwacht*>(); }
};

// Counts the mouse presses that reach any object of the application.
struct Drukteller : QObject {
    int drukken = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress)
            ++drukken;
        return false;
    }
};

} // namespace

class KlikwachtTest : public QObject {
    Q_OBJECT

private slots:
    // The click beside the sheet closes it and does not reach the button beneath; once the sheet is
    // gone, the window's controls take clicks again.
    void klikNaastHetBladSluitHet() {
        Opzet o;
        QSignalSpy geklikt(o.knop, &QAbstractButton::clicked);
        o.blad->show();
        QVERIFY(o.wacht()->isVisible());
        QCOMPARE(o.wacht()->geometry(), o.venster.rect());
        o.klikOpKnop();
        QCOMPARE(o.gesloten, 1);
        QVERIFY(!o.blad->isVisible());
        QCOMPARE(geklikt.count(), 0);
        QVERIFY(!o.wacht()->isVisible());
        o.klikOpKnop();
        QCOMPARE(geklikt.count(), 1);
        QCOMPARE(o.gesloten, 1);
    }

    void klikInHetBladNiet() {
        Opzet o;
        o.blad->show();
        QTest::mouseClick(o.blad->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(o.gesloten, 0);
        QVERIFY(o.blad->isVisible());
    }

    // The layer follows the window's size, and goes with the sheet.
    void volgtVensterEnBlad() {
        Opzet o;
        o.blad->show();
        o.venster.resize(800, 500);
        QCOMPARE(o.wacht()->geometry(), QRect(0, 0, 800, 500));
        QPointer<Klikwacht> wacht = o.wacht();
        delete o.blad.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!wacht);
    }

    // A window-modal question over the sheet holds the click back: the sheet and its question stay.
    void modaleVraagOverHetBlad() {
        Opzet o;
        o.blad->show();
        QDialog vraag(o.blad);
        vraag.setWindowModality(Qt::WindowModal);
        vraag.show();
        o.klikOpKnop();
        QCOMPARE(o.gesloten, 0);
        QVERIFY(o.blad->isVisible());
        vraag.close();
        o.klikOpKnop();
        QCOMPARE(o.gesloten, 1);
    }

    // Why the sheet is not window-modal: then the parent's click never reaches any object, not even
    // an application-wide event filter.
    void vensterModaalBladSlooktDeKlik() {
        Opzet o;
        o.blad->setWindowModality(Qt::WindowModal);
        o.blad->show();
        Drukteller teller;
        qApp->installEventFilter(&teller);
        o.klikOpKnop();
        QCOMPARE(teller.drukken, 0);
        QCOMPARE(o.gesloten, 0);
        o.blad->hide();
        o.klikOpKnop(); // the same click without the sheet is seen
        qApp->removeEventFilter(&teller);
        QVERIFY(teller.drukken > 0);
    }
};

QTEST_MAIN(KlikwachtTest)
#include "KlikwachtTest.moc"
