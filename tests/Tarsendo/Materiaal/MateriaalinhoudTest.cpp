// A chosen or dropped file turned into own material: sound and PDF as they are (sound with its
// length), any image as a JPEG of at most 2200 pixels, anything else refused.
#include "../../Geluid/Stiltewav.h"
#include "../../Wachten.h"

#include "Tarsendo/Materiaal/Materiaalinhoud.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A picture of one flat colour, encoded in memory. The tests that use it compare only size and
// format, so the colour itself carries no meaning.
QByteArray png(int breedte, int hoogte) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(QColor(0x6B4C15));
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "png");
    return uit;
}

// Decodes the bytes from a copy, because QBuffer wants a pointer to a QByteArray it may change.
// Bytes that are no picture give a null image, whose size matches no row here.
QImage gelezen(const QByteArray& data, QByteArray* formaat = nullptr) {
    QByteArray kopie = data;
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    // Asked before read(): once the only image has been read, the reader no longer reports a
    // format.
    if (formaat)
        *formaat = lezer.format();
    return lezer.read();
}

} // namespace

class MateriaalinhoudTest : public QObject {
    Q_OBJECT

private slots:
    void beeldWordtJpeg_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QSize>("maat");
        // The longest side goes to 2200 and the other keeps the proportion: 3000 * 2200 / 4000 =
        // 1650.
        QTest::newRow("foto verkleind") << png(4000, 3000) << u"image/png"_s << QSize(2200, 1650);
        QTest::newRow("klein blijft") << png(800, 600) << u"image/png"_s << QSize(800, 600);
        QTest::newRow("zonder soort") << png(800, 600) << QString() << QSize(800, 600);
        // The bytes decide, not the kind that came with them: geenBeeld has the same text/plain
        // with real text, and that is refused.
        QTest::newRow("ander type dat een beeld is") << png(30, 20) << u"text/plain"_s << QSize(30, 20);
    }

    void beeldWordtJpeg() {
        QFETCH(QByteArray, data);
        QFETCH(QString, soort);
        QFETCH(QSize, maat);
        const std::optional<Materiaalinhoud> inhoud = wacht(materiaalVanBestand(data, soort));
        // QVERIFY leaves the test on failure, so the lines below never reach into an empty
        // optional.
        QVERIFY(inhoud);
        QCOMPARE(inhoud->soort, u"image/jpeg"_s);
        QCOMPARE(inhoud->duur, std::nullopt);
        QByteArray formaat;
        // This call also fills formaat, so it must run before the format is compared.
        QCOMPARE(gelezen(inhoud->data, &formaat).size(), maat);
        QCOMPARE(formaat, QByteArray("jpeg"));
    }

    // JPEG has no transparency: a see-through picture lies on white, not on black.
    void doorzichtigOpWit() {
        // png() makes pictures without an alpha channel, so this one is built here.
        QImage beeld(40, 40, QImage::Format_ARGB32);
        beeld.fill(Qt::transparent);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        beeld.save(&buffer, "png");
        const std::optional<Materiaalinhoud> wit = wacht(materiaalVanBestand(data, u"image/png"_s));
        QVERIFY(wit);
        // JPEG is lossy, so the centre pixel need only be nearly white; black would give a
        // lightness of 0.
        QVERIFY(QColor(gelezen(wit->data).pixel(20, 20)).lightness() > 250);
    }

    void blijftZoAlsHetIs_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("metDuur");
        QTest::newRow("pdf") << QByteArray("%PDF-1.4 lessenreeks") << u"application/pdf"_s << false;
        QTest::newRow("geluid") << stilteWav(2000) << u"audio/wav"_s << true;
        QTest::newRow("onleesbaar geluid") << QByteArray(4000, 'x') << u"audio/mp4"_s << true;
    }

    // A sound that no player reads still comes in, with length 0.
    void blijftZoAlsHetIs() {
        QFETCH(QByteArray, data);
        QFETCH(QString, soort);
        QFETCH(bool, metDuur);
        const std::optional<Materiaalinhoud> inhoud = wacht(materiaalVanBestand(data, soort));
        QVERIFY(inhoud);
        QCOMPARE(inhoud->data, data);
        QCOMPARE(inhoud->soort, soort);
        // A PDF has no length at all (nullopt), while an unreadable sound has the length 0.0.
        // Checking this first makes it possible to read *inhoud->duur below.
        QCOMPARE(inhoud->duur.has_value(), metDuur);
        if (metDuur && data.startsWith("RIFF"))
            QVERIFY2(qAbs(*inhoud->duur - 2.0) < 0.1, qPrintable(QString::number(*inhoud->duur)));
        if (metDuur && !data.startsWith("RIFF"))
            QCOMPARE(*inhoud->duur, 0.0);
    }

    void geenBeeld_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("soort");
        QTest::newRow("tekst") << QByteArray("Toonladders: C, G, D") << u"text/plain"_s;
        QTest::newRow("niets") << QByteArray() << QString();
    }

    void geenBeeld() {
        QFETCH(QByteArray, data);
        QFETCH(QString, soort);
        QCOMPARE(wacht(materiaalVanBestand(data, soort)), std::nullopt);
    }
};

QTEST_MAIN(MateriaalinhoudTest)
#include "MateriaalinhoudTest.moc"
