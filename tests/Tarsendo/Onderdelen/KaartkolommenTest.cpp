// Two columns of cards: side by side sharing the width, or stacked, switching while shown.
#include "Tarsendo/Onderdelen/Kaartkolommen.h"

#include <QTest>

class KaartkolommenTest : public QObject {
    Q_OBJECT

    static QWidget* kaart(int hoogte) {
        // Without a layout the widget has no size hint of its own, so its minimum height counts,
        // and the Fixed policy keeps a taller column from stretching it. The exact positions below
        // rely on that.
        auto* w = new QWidget;
        w->setMinimumHeight(hoogte);
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return w;
    }

private slots:
    void naastElkaarEnGestapeld() {
        QWidget* a = kaart(100);
        QWidget* b = kaart(40);
        QWidget* c = kaart(60);
        Kaartkolommen kolommen(true, {a, b}, {c});
        // 614 is two halves of 300 and the gap of 14.
        kolommen.resize(614, 400);
        kolommen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolommen));

        // Side by side: two halves 14 apart, both columns starting at the top.
        const QRect links = kolommen.linkerkolom()->geometry();
        const QRect rechts = kolommen.rechterkolom()->geometry();
        QCOMPARE(links.width(), 300);
        QCOMPARE(rechts.width(), 300);
        // QRect::right() is the last pixel inside, hence the extra 1: 314 - 299 - 1 = 14.
        QCOMPARE(rechts.left() - links.right() - 1, 14);
        QCOMPARE(links.top(), 0);
        QCOMPARE(rechts.top(), 0);
        QCOMPARE(c->mapTo(&kolommen, QPoint()).y(), 0);
        // The second card starts below the first one's 100 and a gap of 14.
        QCOMPARE(b->mapTo(&kolommen, QPoint()).y(), 114);

        kolommen.zetNaastElkaar(false);
        QVERIFY(!kolommen.naastElkaar());
        // Taking the hinted height leaves no spare room to spread over the stacked columns, which
        // would shift the lower one.
        kolommen.resize(614, kolommen.sizeHint().height());
        // Layout changes may wait as posted events, so these are handled before any geometry is
        // read.
        QApplication::processEvents();
        const QRect boven = kolommen.linkerkolom()->geometry();
        const QRect onder = kolommen.rechterkolom()->geometry();
        QCOMPARE(boven.width(), 614);
        QCOMPARE(onder.width(), 614);
        QCOMPARE(onder.top() - boven.bottom() - 1, 14);
        // The right column now follows the whole left one, so its first card starts at 168.
        QCOMPARE(c->mapTo(&kolommen, QPoint()).y(), 100 + 14 + 40 + 14);

        kolommen.zetNaastElkaar(true);
        kolommen.resize(614, 400);
        QApplication::processEvents();
        QCOMPARE(kolommen.rechterkolom()->geometry().top(), 0);
        QCOMPARE(kolommen.rechterkolom()->width(), 300);
    }
};

QTEST_MAIN(KaartkolommenTest)
#include "KaartkolommenTest.moc"
