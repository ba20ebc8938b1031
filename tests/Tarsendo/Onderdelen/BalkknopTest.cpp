// The bar button's tile in both appearances and its opacity when pressed or disabled (also through
// a disabled parent), the choice row that lights up over the whole width of its list, and the
// compact link form of a button.
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Alleenkort.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The widget alone, on a clear ground.
QImage beeld(QWidget& w) {
    QImage uit(w.size(), QImage::Format_ARGB32_Premultiplied);
    uit.fill(Qt::transparent);
    w.render(&uit, {}, {}, QWidget::DrawChildren);
    return uit;
}

} // namespace

class BalkknopTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(Palet::applicatiepalet(false)); }

    void tegel_data() {
        QTest::addColumn<bool>("donker");
        QTest::addColumn<QColor>("tegel");
        QTest::addColumn<QColor>("rand");
        QTest::newRow("licht") << false << QColor(0xFFFFFF) << QColor(0xE7E1D6);
        QTest::newRow("donker") << true << QColor(0x2A2926) << QColor(0x3A3833);
    }
    // The tile's middle is its own colour; its edge is the border.
    void tegel() {
        QFETCH(bool, donker);
        QFETCH(QColor, tegel);
        QFETCH(QColor, rand);
        QApplication::setPalette(Palet::applicatiepalet(donker));
        Balkknop knop(u"Jaarplan"_s, u"book"_s);
        knop.resize(knop.sizeHint());
        const QImage tekening = beeld(knop);
        QCOMPARE(tekening.pixelColor(4, knop.height() / 2).rgb(), tegel.rgb());
        QCOMPARE(tekening.pixelColor(knop.width() / 2, 0).rgb(), rand.rgb());
    }

    void dekking_data() {
        QTest::addColumn<QString>("stand");
        QTest::addColumn<qreal>("dekking");
        QTest::newRow("aan") << u"aan"_s << 1.0;
        QTest::newRow("ingedrukt") << u"ingedrukt"_s << 0.7;
        QTest::newRow("uit") << u"uit"_s << 0.5;
        QTest::newRow("ouder uit") << u"ouder uit"_s << 0.5;
    }
    void dekking() {
        QFETCH(QString, stand);
        QFETCH(qreal, dekking);
        QWidget ouder;
        auto* knop = new Balkknop(u"Archiveren"_s, {}, {.rood = true}, &ouder);
        if (stand == u"ingedrukt"_s)
            knop->setDown(true);
        else if (stand == u"uit"_s)
            knop->setEnabled(false);
        else if (stand == u"ouder uit"_s)
            ouder.setEnabled(false);
        QCOMPARE(knop->dekking(), dekking);
        QCOMPARE(knop->inkt(), Palet::rood());
    }

    // A short label still lights the row up to the far end of a wide list, and only under the pointer.
    void keuzeregelOverDeVolleBreedte() {
        QWidget lijst;
        auto* kolom = new QVBoxLayout(&lijst);
        kolom->setContentsMargins(6, 6, 6, 6);
        auto* regel = new Keuzeregel(u"Piano"_s);
        kolom->addWidget(regel);
        lijst.resize(300, 60);
        lijst.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lijst));
        QCOMPARE(regel->width(), 300 - 12);
        const QPoint ver(regel->width() - 4, regel->height() / 2);
        QCOMPARE(beeld(*regel).pixelColor(ver).alpha(), 0);
        QEvent erin(QEvent::HoverEnter);
        QApplication::sendEvent(regel, &erin);
        QCOMPARE(beeld(*regel).pixelColor(ver).rgb(), Palet::systeemaccent().rgb());
        QEvent eruit(QEvent::HoverLeave);
        QApplication::sendEvent(regel, &eruit);
        QCOMPARE(beeld(*regel).pixelColor(ver).alpha(), 0);
    }

    // Pressed under the pointer: white on the accent colour at 0.8.
    void keuzeregelIngedrukt() {
        QCOMPARE(Keuzeregelbeeld::inkt(true), QColor(Qt::white));
        QCOMPARE(Keuzeregelbeeld::vulling(true), Palet::systeemaccent());
        QCOMPARE(Keuzeregelbeeld::dekking(true), 0.8);
        QCOMPARE(Keuzeregelbeeld::vulling(false).alpha(), 0);
        QCOMPARE(Keuzeregelbeeld::dekking(false), 1.0);
    }

    // Unset, the button itself shows, drawn exactly as alone; set, a link in its place that clicks it
    // and follows its enabled state, also when that changes later.
    void alleenkort() {
        QWidget houder;
        auto* kolom = new QVBoxLayout(&houder);
        auto* alleen = new Balkknop(u"Vorige opdrachten"_s, u"clock"_s);
        alleen->resize(alleen->sizeHint());
        auto* knop = new Balkknop(u"Vorige opdrachten"_s, u"clock"_s);
        int keer = 0;
        connect(knop, &QAbstractButton::clicked, this, [&keer] { ++keer; });
        auto* kort = new Alleenkort(knop, false);
        kolom->addWidget(kort);
        houder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&houder));
        QVERIFY(knop->isVisible());
        QVERIFY(!kort->link()->isVisible());
        QCOMPARE(knop->size(), alleen->size());
        QCOMPARE(beeld(*knop), beeld(*alleen));

        kort->zetKort(true);
        QVERIFY(!knop->isVisible());
        QVERIFY(kort->link()->isVisible());
        QCOMPARE(kort->link()->text(), u"Vorige opdrachten"_s);
        QVERIFY(kort->link()->height() < knop->sizeHint().height());
        QTest::mouseClick(kort->link(), Qt::LeftButton);
        QCOMPARE(keer, 1);
        knop->setEnabled(false);
        QVERIFY(!kort->link()->isEnabled());
        QTest::mouseClick(kort->link(), Qt::LeftButton);
        QCOMPARE(keer, 1);
    }
};

QTEST_MAIN(BalkknopTest)
#include "BalkknopTest.moc"
