/*
 * Feeds generated PNG bytes to Fotomaker::maak and decodes what comes back, so size, format and
 * crop are judged on the finished bytes. Input that is no image must give an empty optional.
 */
#include "Tarsendo/Onderdelen/Fotomaker.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {

// The buffer writes straight into uit, and saving needs it to be open for writing first.
QByteArray png(const QImage& beeld) {
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return uit;
}

} // namespace

class FotomakerTest : public QObject {
    Q_OBJECT

private slots:
    // Square, at most 400 pixels, JPEG; a portrait keeps its upper part.
    void vierkantJpeg_data() {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<int>("zijde");
        // The side is the shorter edge with a ceiling of 400: 1200 x 800 gives 400, while 120 x 90
        // gives 90 and is not enlarged.
        QTest::newRow("liggend groot") << QSize(1200, 800) << 400;
        QTest::newRow("staand groot") << QSize(600, 1000) << 400;
        QTest::newRow("klein") << QSize(120, 90) << 90;
    }
    void vierkantJpeg() {
        QFETCH(QSize, maat);
        QFETCH(int, zijde);
        QImage beeld(maat, QImage::Format_RGB32);
        beeld.fill(Qt::blue);
        // The bottom quarter of the image is red: a portrait's crop leaves it out.
        for (int y = maat.height() * 3 / 4; y < maat.height(); ++y)
            for (int x = 0; x < maat.width(); ++x)
                beeld.setPixel(x, y, qRgb(255, 0, 0));
        const std::optional<QByteArray> foto = Fotomaker::maak(png(beeld));
        QVERIFY(foto);
        QVERIFY(foto->startsWith("\xFF\xD8"));
        const QImage gelezen = QImage::fromData(*foto, "JPEG");
        QCOMPARE(gelezen.size(), QSize(zijde, zijde));
        // JPEG is lossy, so colours are tested against a threshold and not for equality.
        QVERIFY(qBlue(gelezen.pixel(zijde / 2, 2)) > 200);
        // At 600 x 1000 the red starts at row 750. A centred crop would take rows 200 to 799 and
        // show red near the bottom.
        if (maat.height() > maat.width())
            QVERIFY(qRed(gelezen.pixel(zijde / 2, zijde - 3)) < 60);
    }

    void geenBeeld() {
        QVERIFY(!Fotomaker::maak(QByteArray()));
        QVERIFY(!Fotomaker::maak(QByteArrayLiteral("%PDF-1.4 geen beeld")));
    }
};

QTEST_MAIN(FotomakerTest)
#include "FotomakerTest.moc"
