#include "Beeld/Leerlingfoto.h"
#include "Beeld/Cascadezoeker.h"

#include "../Rekentijd.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Answers the faces it is given and notes the size of the image it searched.
class Nepzoeker : public Gezichtzoeker {
public:
    explicit Nepzoeker(QList<QRectF> gezichten = {}) : gezichten(std::move(gezichten)) {}
    QList<QRectF> zoek(const QImage& beeld) const override {
        gezien = beeld.size();
        return gezichten;
    }
    QList<QRectF> gezichten;
    mutable QSize gezien;
};

// A face box normalised to the image, as a finder answers it, from pixels with the origin top-left.
QRectF genormaliseerd(const QRectF& px, QSize beeld) {
    return QRectF(px.x() / beeld.width(), 1.0 - px.bottom() / beeld.height(), px.width() / beeld.width(),
                  px.height() / beeld.height());
}

QByteArray bestand(const QImage& beeld, const char* formaat) {
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, formaat).write(beeld))
        return {};
    return uit;
}

// A JPEG whose EXIF orientation says: turn a quarter to the right to show it.
QByteArray metDraaiing(QByteArray jpeg) {
    const QByteArray exif = QByteArray::fromHex("FFE10022"
                                                "457869660000"             // "Exif\0\0"
                                                "4D4D002A00000008"         // big-endian TIFF header
                                                "0001"                     // one entry:
                                                "011200030000000100060000" // orientation 6
                                                "00000000");
    return jpeg.insert(2, exif);
}

// An image in one colour with a rectangle of another.
QImage beeldMet(QSize maat, QColor grond, QRect vlak = {}, QColor kleur = {}) {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(grond);
    if (!vlak.isNull()) {
        QPainter p(&beeld);
        p.fillRect(vlak, kleur);
    }
    return beeld;
}

// The photo's bytes; nothing when it was refused.
std::optional<QByteArray> gemaakt(const Leerlingfoto::Uitkomst& uitkomst) {
    if (const QByteArray* jpeg = std::get_if<QByteArray>(&uitkomst))
        return *jpeg;
    return std::nullopt;
}

// A real JPEG of noise, which compresses poorly, so half of it is half of the picture.
QByteArray ruisJpeg(QSize maat) {
    QImage beeld(maat, QImage::Format_RGB32);
    quint32 zaad = 7;
    for (int y = 0; y < maat.height(); ++y)
        for (int x = 0; x < maat.width(); ++x) {
            zaad = zaad * 1664525u + 1013904223u;
            beeld.setPixel(x, y, zaad >> 8);
        }
    return bestand(beeld, "jpeg");
}

// Where the segment with that marker starts; -1 when there is none.
qsizetype segment(const QByteArray& jpeg, uchar teken) {
    return jpeg.indexOf(QByteArray("\xFF") + char(teken));
}

// A few KiB: a real JPEG's header that claims 65000 x 65000 pixels, its compressed data cut off.
QByteArray reuzenjpeg() {
    QByteArray jpeg = bestand(QImage(16, 16, QImage::Format_RGB32), "jpeg");
    const qsizetype sof = segment(jpeg, 0xC0);
    for (const qsizetype plek : {sof + 5, sof + 7}) {
        jpeg[plek] = char(0xFD);
        jpeg[plek + 1] = char(0xE8); // 65000
    }
    const qsizetype scan = segment(jpeg, 0xDA);
    return jpeg.left(scan + 20) + QByteArray(4096, '\x55');
}

quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char teken : data) {
        crc ^= static_cast<uchar>(teken);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngstuk(const QByteArray& soort, const QByteArray& inhoud) {
    QByteArray stuk;
    QDataStream schrijver(&stuk, QIODevice::WriteOnly);
    schrijver << quint32(inhoud.size());
    stuk += soort + inhoud;
    QDataStream crc(&stuk, QIODevice::Append);
    crc << crc32(soort + inhoud);
    return stuk;
}

// A PNG of a few bytes whose header claims that size in RGB; its image data is one empty row.
QByteArray reuzenpng(quint32 breed, quint32 hoog) {
    QByteArray kop;
    QDataStream schrijver(&kop, QIODevice::WriteOnly);
    schrijver << breed << hoog << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngstuk("IHDR", kop) +
           pngstuk("IDAT", QByteArray::fromHex("78DA630000000100 01")) + pngstuk("IEND", {});
}

// The JPEG with an application segment holding a whole small JPEG, as an EXIF thumbnail does.
QByteArray metMiniatuur(QByteArray jpeg) {
    const QByteArray miniatuur = bestand(QImage(8, 8, QImage::Format_RGB32), "jpeg");
    QByteArray stuk("\xFF\xE1", 2);
    const int lengte = 2 + 6 + int(miniatuur.size());
    stuk += char(lengte >> 8);
    stuk += char(lengte & 0xFF);
    stuk += QByteArray("Exif\0\0", 6) + miniatuur;
    return jpeg.insert(2, stuk);
}

bool bijna(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

} // namespace

class LeerlingfotoTest : public QObject {
    Q_OBJECT

private slots:
    // The crop: 2.2 times the face's larger side (rounded half away from zero, at most the shorter
    // side of the image), a tenth of the face height above its centre, kept inside the image, and the
    // smallest whole-pixel rectangle around it.
    void uitsnede_data() {
        QTest::addColumn<QSize>("beeld");
        QTest::addColumn<std::optional<QRectF>>("gezicht");
        QTest::addColumn<QRect>("verwacht");
        using G = std::optional<QRectF>;
        const QSize liggend(1200, 900);
        QTest::newRow("een gezicht") << liggend << G(QRectF(400, 300, 100, 120)) << QRect(318, 216, 264, 264);
        QTest::newRow("bovenrand") << liggend << G(QRectF(500, 10, 200, 200)) << QRect(380, 0, 440, 440);
        QTest::newRow("rechterrand") << liggend << G(QRectF(1150, 400, 40, 40)) << QRect(1112, 372, 88, 88);
        QTest::newRow("groter dan het beeld")
            << liggend << G(QRectF(700, 300, 500, 400)) << QRect(300, 0, 900, 900);
        QTest::newRow("zijde afgerond naar boven")
            << liggend << G(QRectF(400, 300, 118, 118)) << QRect(329, 217, 260, 261);
        QTest::newRow("halve pixel links")
            << liggend << G(QRectF(400.25, 300, 100, 100)) << QRect(340, 230, 221, 220);
        QTest::newRow("staand zonder gezicht") << QSize(900, 1200) << G() << QRect(0, 150, 900, 900);
        QTest::newRow("klein zonder gezicht") << QSize(100, 80) << G() << QRect(10, 0, 80, 80);
        QTest::newRow("oneven zonder gezicht") << QSize(901, 900) << G() << QRect(0, 0, 901, 900);
    }
    void uitsnede() {
        QFETCH(QSize, beeld);
        QFETCH(std::optional<QRectF>, gezicht);
        QFETCH(QRect, verwacht);
        QCOMPARE(Leerlingfoto::uitsnede(beeld, gezicht), verwacht);
    }

    // The largest face, turned from a normalised box with its origin bottom-left into pixels.
    void zoekGezicht_data() {
        QTest::addColumn<QList<QRectF>>("gezichten");
        QTest::addColumn<std::optional<QRectF>>("verwacht");
        QTest::newRow("geen") << QList<QRectF>{} << std::optional<QRectF>();
        QTest::newRow("omgerekend") << QList<QRectF>{QRectF(0.25, 0.5, 0.1, 0.2)}
                                    << std::optional(QRectF(250, 240, 100, 160));
        QTest::newRow("grootste") << QList<QRectF>{QRectF(0, 0, 0.1, 0.1), QRectF(0.5, 0.5, 0.2, 0.2)}
                                  << std::optional(QRectF(500, 240, 200, 160));
        QTest::newRow("gelijk: de eerste")
            << QList<QRectF>{QRectF(0, 0, 0.2, 0.1), QRectF(0.5, 0.5, 0.1, 0.2)}
            << std::optional(QRectF(0, 720, 200, 80));
    }
    void zoekGezicht() {
        QFETCH(QList<QRectF>, gezichten);
        QFETCH(std::optional<QRectF>, verwacht);
        const std::optional<QRectF> gevonden =
            Leerlingfoto::zoekGezicht(QImage(1000, 800, QImage::Format_RGB32), Nepzoeker(gezichten));
        QCOMPARE(gevonden.has_value(), verwacht.has_value());
        if (verwacht) {
            QVERIFY(qFuzzyCompare(gevonden->x() + 1, verwacht->x() + 1));
            QVERIFY(qFuzzyCompare(gevonden->y() + 1, verwacht->y() + 1));
            QVERIFY(qFuzzyCompare(gevonden->width(), verwacht->width()));
            QVERIFY(qFuzzyCompare(gevonden->height(), verwacht->height()));
        }
    }

    // A large photo is searched at 1200 pixels and its face becomes a 256 x 256 JPEG without alpha,
    // in which the face fills the middle.
    void grootBeeldWordtJpeg() {
        const QSize groot(4000, 3000);
        const QRect gezichtGroot(2000, 1000, 400, 400);
        const QByteArray data = bestand(beeldMet(groot, Qt::red, gezichtGroot, Qt::blue), "png");
        // In the decoded 1200 x 900 image the face is 120 x 120 at (600, 300).
        Nepzoeker zoeker({genormaliseerd(QRectF(600, 300, 120, 120), QSize(1200, 900))});
        const std::optional<QByteArray> jpeg = gemaakt(Leerlingfoto::maak(data, zoeker));
        QVERIFY(jpeg);
        QCOMPARE(zoeker.gezien, QSize(1200, 900));
        QVERIFY(jpeg->startsWith("\xFF\xD8"));
        QBuffer buffer(const_cast<QByteArray*>(&*jpeg));
        QImageReader lezer(&buffer);
        QCOMPARE(lezer.format(), QByteArray("jpeg"));
        const QImage foto = lezer.read();
        QCOMPARE(foto.size(), QSize(Leerlingfoto::maat, Leerlingfoto::maat));
        QVERIFY(!foto.hasAlphaChannel());
        QVERIFY(foto.isGrayscale() == false);
        // Crop (528, 228, 264, 264): the face is the middle 256 * 120 / 264 pixels, red around it.
        QVERIFY(bijna(foto.pixelColor(128, 128), Qt::blue));
        QVERIFY(bijna(foto.pixelColor(5, 5), Qt::red));
        QVERIFY(bijna(foto.pixelColor(250, 250), Qt::red));
    }

    // Without a face the centred square is scaled up or down; a transparent background turns white.
    void zonderGezicht_data() {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<QByteArray>("formaat");
        QTest::newRow("klein") << QSize(100, 80) << QByteArray("png");
        QTest::newRow("staand jpeg") << QSize(900, 1200) << QByteArray("jpeg");
    }
    void zonderGezicht() {
        QFETCH(QSize, maat);
        QFETCH(QByteArray, formaat);
        const int m = std::min(maat.width(), maat.height());
        const QRect midden((maat.width() - m) / 2, (maat.height() - m) / 2, m, m);
        const QByteArray data = bestand(beeldMet(maat, Qt::red, midden, Qt::green), formaat.constData());
        const std::optional<QByteArray> jpeg = gemaakt(Leerlingfoto::maak(data, Nepzoeker()));
        QVERIFY(jpeg);
        const QImage foto = QImage::fromData(*jpeg);
        QCOMPARE(foto.size(), QSize(256, 256));
        for (const QPoint p :
             {QPoint(2, 2), QPoint(253, 2), QPoint(2, 253), QPoint(253, 253), QPoint(128, 128)})
            QVERIFY2(bijna(foto.pixelColor(p), Qt::green), qPrintable(foto.pixelColor(p).name()));
    }

    void transparantWordtWit() {
        QImage beeld(50, 50, QImage::Format_ARGB32);
        beeld.fill(Qt::transparent);
        const std::optional<QByteArray> jpeg =
            gemaakt(Leerlingfoto::maak(bestand(beeld, "png"), Nepzoeker()));
        QVERIFY(jpeg);
        QVERIFY(bijna(QImage::fromData(*jpeg).pixelColor(128, 128), Qt::white));
    }

    // A photo with an orientation tag is scaled, searched and cut upright.
    void draaiingToegepast() {
        const QImage liggend = beeldMet(QSize(1600, 800), Qt::red, QRect(0, 0, 800, 800), Qt::blue);
        const QByteArray data = metDraaiing(bestand(liggend, "jpeg"));
        QBuffer buffer(const_cast<QByteArray*>(&data));
        QCOMPARE(QImageReader(&buffer).transformation(), QImageIOHandler::TransformationRotate90);
        Nepzoeker zoeker;
        const std::optional<QByteArray> jpeg = gemaakt(Leerlingfoto::maak(data, zoeker));
        QVERIFY(jpeg);
        QCOMPARE(zoeker.gezien, QSize(600, 1200));
        // Turned a quarter to the right the blue half is on top; the centred square is the middle.
        const QImage foto = QImage::fromData(*jpeg);
        QVERIFY(bijna(foto.pixelColor(128, 5), Qt::blue));
        QVERIFY(bijna(foto.pixelColor(128, 250), Qt::red));
    }

    // Data that is no image, an image larger than a photo needs and an image that is damaged or cut
    // off give no photo but the reason, at once: nothing of a refused image is decoded.
    void geweigerd_data() {
        using W = Leerlingfoto::Weigering;
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<W>("waarom");
        const QByteArray jpeg = ruisJpeg(QSize(400, 300));
        QTest::newRow("leeg") << QByteArray() << W::geenBeeld;
        QTest::newRow("tekst") << QByteArray("Dit is geen foto.\n") << W::geenBeeld;
        QTest::newRow("jpeg van 65000 x 65000") << reuzenjpeg() << W::teGroot;
        QTest::newRow("png van 30000 x 30000") << reuzenpng(30000, 30000) << W::teGroot;
        QTest::newRow("png te breed") << reuzenpng(16001, 10) << W::teGroot;
        QTest::newRow("png boven 80 megapixels") << reuzenpng(10000, 8001) << W::teGroot;
        QTest::newRow("afgebroken png")
            << bestand(beeldMet(QSize(40, 40), Qt::red), "png").left(30) << W::beschadigd;
        QTest::newRow("halve png") << bestand(beeldMet(QSize(400, 300), Qt::red), "png").chopped(40)
                                   << W::beschadigd;
        QTest::newRow("halve jpeg") << jpeg.left(jpeg.size() / 2) << W::beschadigd;
        QTest::newRow("jpeg zonder einde") << jpeg.chopped(2) << W::beschadigd;
        QTest::newRow("halve jpeg met miniatuur")
            << metMiniatuur(jpeg).left(jpeg.size() / 2 + 500) << W::beschadigd;
    }
    void geweigerd() {
        QFETCH(QByteArray, data);
        QFETCH(Leerlingfoto::Weigering, waarom);
        QVERIFY(data.size() < 200'000);
        const Rekentijd werk;
        const Leerlingfoto::Uitkomst uitkomst = Leerlingfoto::maak(data, Nepzoeker());
        const Leerlingfoto::Weigering* gekregen = std::get_if<Leerlingfoto::Weigering>(&uitkomst);
        QVERIFY(gekregen);
        QCOMPARE(int(*gekregen), int(waarom));
        QVERIFY2(werk.ms() < 500, qPrintable(QString::number(werk.ms())));
    }

    // A whole JPEG is taken, also with bytes after its end (as some cameras add) or a thumbnail
    // inside; an image at the limits is taken too.
    void heelGenomen_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray jpeg = ruisJpeg(QSize(400, 300));
        QTest::newRow("jpeg") << jpeg;
        QTest::newRow("met aanhangsel") << jpeg + QByteArray(300, '\x07');
        QTest::newRow("met miniatuur") << metMiniatuur(jpeg);
        QTest::newRow("16000 breed") << bestand(beeldMet(QSize(16000, 40), Qt::red), "png");
    }
    void heelGenomen() {
        QFETCH(QByteArray, data);
        const std::optional<QByteArray> jpeg = gemaakt(Leerlingfoto::maak(data, Nepzoeker()));
        QVERIFY(jpeg);
        QCOMPARE(QImage::fromData(*jpeg).size(), QSize(256, 256));
        QVERIFY(!Leerlingfoto::alsJpeg(QImage()));
    }

    // The system's detector: its library and cascade load, it runs on a plain image without finding a
    // face, and without its cascade file it finds none either.
    void cascadezoeker() {
        QVERIFY(QFile::exists(Cascadezoeker::standaardbestand()));
        QVERIFY(Cascadezoeker().geladen());
        QVERIFY(!Cascadezoeker(u"/bestaat/niet.xml"_s).geladen());
        const QImage vlak = beeldMet(QSize(320, 240), Qt::gray, QRect(100, 60, 80, 100), Qt::white);
        QVERIFY(Cascadezoeker().zoek(vlak).isEmpty());
        QVERIFY(Cascadezoeker(u"/bestaat/niet.xml"_s).zoek(vlak).isEmpty());
        QVERIFY(Cascadezoeker().zoek(QImage()).isEmpty());
        QVERIFY(gemaakt(Leerlingfoto::maker(std::make_shared<Cascadezoeker>())(bestand(vlak, "png"))));
    }
};

QTEST_GUILESS_MAIN(LeerlingfotoTest)
#include "LeerlingfotoTest.moc"
