// The blur gives the same bytes as three plain box blurs in both directions, whatever the shape: the
// run of equal columns it blurs only once may not leak into the ends.
#include "Tarsendo/Onderdelen/Vervaging.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QtMath>

namespace {

// Each value the floored mean of the 2r + 1 around it along the line, outside counting as 0.
QImage boxblur(const QImage& bron, int straal, bool rijen) {
    QImage uit = bron.copy();
    for (int y = 0; y < bron.height(); ++y)
        for (int x = 0; x < bron.width(); ++x) {
            int som = 0;
            for (int d = -straal; d <= straal; ++d) {
                const int xx = rijen ? x + d : x;
                const int yy = rijen ? y : y + d;
                if (xx >= 0 && xx < bron.width() && yy >= 0 && yy < bron.height())
                    som += bron.constScanLine(yy)[xx];
            }
            uit.scanLine(y)[x] = uchar(som / (2 * straal + 1));
        }
    return uit;
}

QImage gewoon(QImage masker, qreal sigma) {
    const int straal = qMax(1, qRound((qSqrt(4 * sigma * sigma + 1) - 1) / 2));
    for (int keer = 0; keer < 3; ++keer)
        masker = boxblur(boxblur(masker, straal, true), straal, false);
    return masker;
}

QImage capsule(int breedte, int hoogte, int inkeping) {
    QImage masker(breedte, hoogte, QImage::Format_Alpha8);
    masker.fill(Qt::transparent);
    QPainter schilder(&masker);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QRectF vak = QRectF(0, 0, breedte, hoogte).adjusted(8, 8, -8, -8);
    QPainterPath vorm;
    vorm.addRoundedRect(vak, vak.height() / 2, vak.height() / 2);
    schilder.fillPath(vorm, Qt::black);
    // A notch breaks the run of equal columns at that column.
    if (inkeping >= 0)
        schilder.fillRect(QRect(inkeping, 0, 1, 3), Qt::black);
    return masker;
}

} // namespace

class VervagingTest : public QObject {
    Q_OBJECT

private slots:
    void zelfdeAlsGewoon_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("hoogte");
        QTest::addColumn<qreal>("sigma");
        QTest::addColumn<int>("inkeping");
        // With sigma 7 the radius is 7, so a run of 43 equal columns is what the ends need.
        QTest::newRow("smal, geen lange reeks") << 60 << 40 << qreal(7) << -1;
        QTest::newRow("reeks net te kort") << 16 + 24 + 43 << 40 << qreal(7) << -1;
        QTest::newRow("reeks één te lang") << 16 + 24 + 44 + 1 << 40 << qreal(7) << -1;
        QTest::newRow("breed") << 420 << 40 << qreal(7) << -1;
        QTest::newRow("breed, oneven hoogte") << 417 << 37 << qreal(2) << -1;
        QTest::newRow("breed, dubbele dichtheid") << 840 << 80 << qreal(14) << -1;
        QTest::newRow("inkeping rechts van het midden") << 420 << 40 << qreal(7) << 300;
        QTest::newRow("inkeping links van het midden") << 420 << 40 << qreal(2) << 100;
    }
    void zelfdeAlsGewoon() {
        QFETCH(int, breedte);
        QFETCH(int, hoogte);
        QFETCH(qreal, sigma);
        QFETCH(int, inkeping);
        const QImage masker = capsule(breedte, hoogte, inkeping);
        QImage vervaagd = masker;
        Vervaging::vervaag(vervaagd, sigma);
        const QImage verwacht = gewoon(masker, sigma);
        QCOMPARE(vervaagd.size(), verwacht.size());
        for (int y = 0; y < verwacht.height(); ++y)
            for (int x = 0; x < verwacht.width(); ++x)
                if (vervaagd.constScanLine(y)[x] != verwacht.constScanLine(y)[x])
                    QFAIL(qPrintable(QStringLiteral("verschil op %1,%2").arg(x).arg(y)));
    }
};

QTEST_MAIN(VervagingTest)
#include "VervagingTest.moc"
