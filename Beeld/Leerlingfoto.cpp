#include "Beeld/Leerlingfoto.h"

#include "Beeld/Gezichtzoeker.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The image of the largest photo allowed, in the widest pixel format Qt decodes into, still fits;
// anything that claims more than its header said is stopped by the reader.
constexpr int toegelatenMegabytes = static_cast<int>(Leerlingfoto::meestePixels * 8 / (1024 * 1024));

bool teGroot(QSize maat) {
    return std::max(maat.width(), maat.height()) > Leerlingfoto::grootsteZijde ||
           qint64(maat.width()) * maat.height() > Leerlingfoto::meestePixels;
}

// Whether the JPEG data runs on to its end-of-image marker. Qt's decoder fills a cut-off file up with
// grey and only warns. Segments are skipped by their length (a thumbnail inside one has an end marker
// of its own); in the compressed data a marker byte is followed by 0 or a restart number.
bool jpegVolledig(const QByteArray& data) {
    const auto* b = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < n) {
        if (b[i] != 0xFF) {
            ++i;
            continue;
        }
        const uchar teken = b[i + 1];
        if (teken == 0xD9)
            return true;
        if (teken == 0xFF) {
            ++i; // fill byte
        } else if (teken == 0x00 || teken == 0x01 || (teken >= 0xD0 && teken <= 0xD8)) {
            i += 2; // no length follows
        } else {
            if (i + 3 >= n)
                return false;
            i += 2 + ((qsizetype(b[i + 2]) << 8) | b[i + 3]);
        }
    }
    return false;
}

std::variant<QImage, Leerlingfoto::Weigering> decodeer(const QByteArray& data) {
    using Leerlingfoto::Weigering;
    if (data.isEmpty())
        return Weigering::geenBeeld;
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return Weigering::geenBeeld;
    // Once per process: the limit is shared by every reader, also those of other threads.
    static const bool begrensd = (QImageReader::setAllocationLimit(toegelatenMegabytes), true);
    Q_UNUSED(begrensd);
    QImageReader lezer(&buffer);
    lezer.setAutoTransform(true);
    if (!lezer.canRead())
        return Weigering::geenBeeld;
    // The header tells the size before anything is decoded.
    const QSize opgeslagen = lezer.size();
    if (opgeslagen.isValid() && teGroot(opgeslagen))
        return Weigering::teGroot;
    if (lezer.format() == "jpeg" && !jpegVolledig(data))
        return Weigering::beschadigd;
    // Scaled while decoding where the format allows it; the turn of an orientation tag comes after.
    if (opgeslagen.isValid() && std::max(opgeslagen.width(), opgeslagen.height()) > Leerlingfoto::werkmaat)
        lezer.setScaledSize(
            opgeslagen.scaled(Leerlingfoto::werkmaat, Leerlingfoto::werkmaat, Qt::KeepAspectRatio));
    QImage beeld = lezer.read();
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1)
        return Weigering::beschadigd; // the format was known, its data not
    if (!opgeslagen.isValid() && teGroot(beeld.size()))
        return Weigering::teGroot;
    if (std::max(beeld.width(), beeld.height()) > Leerlingfoto::werkmaat)
        beeld = beeld.scaled(Leerlingfoto::werkmaat, Leerlingfoto::werkmaat, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    if (beeld.colorSpace().isValid() && beeld.colorSpace() != QColorSpace(QColorSpace::SRgb))
        beeld.convertToColorSpace(QColorSpace::SRgb);
    return beeld;
}

} // namespace

QStringList Leerlingfoto::bestandspatronen() {
    QStringList patronen;
    for (const QByteArray& soort : QImageReader::supportedImageFormats())
        patronen.append(u"*."_s + QString::fromLatin1(soort).toLower());
    patronen.removeDuplicates();
    return patronen;
}

std::optional<QRectF> Leerlingfoto::zoekGezicht(const QImage& beeld, const Gezichtzoeker& zoeker) {
    const QList<QRectF> gezichten = zoeker.zoek(beeld);
    if (gezichten.isEmpty())
        return std::nullopt;
    QRectF grootste = gezichten.first();
    for (const QRectF& g : gezichten) {
        if (g.width() * g.height() > grootste.width() * grootste.height())
            grootste = g;
    }
    const double w = beeld.width();
    const double h = beeld.height();
    return QRectF(grootste.left() * w, (1.0 - grootste.bottom()) * h, grootste.width() * w,
                  grootste.height() * h);
}

QRect Leerlingfoto::uitsnede(QSize beeld, const std::optional<QRectF>& gezicht) {
    const double w = beeld.width();
    const double h = beeld.height();
    const double m = std::min(w, h);
    double x = (w - m) / 2;
    double y = (h - m) / 2;
    double s = m;
    if (gezicht) {
        const double fh = gezicht->height();
        const QPointF midden = gezicht->center();
        s = std::min(std::round(2.2 * std::max(gezicht->width(), fh)), m);
        x = std::min(std::max(midden.x() - s / 2, 0.0), w - s);
        // A tenth of the face height higher: more room above the head than below the chin.
        y = std::min(std::max(midden.y() - 0.1 * fh - s / 2, 0.0), h - s);
    }
    const int links = static_cast<int>(std::floor(x));
    const int boven = static_cast<int>(std::floor(y));
    return QRect(links, boven, static_cast<int>(std::ceil(x + s)) - links,
                 static_cast<int>(std::ceil(y + s)) - boven);
}

std::optional<QByteArray> Leerlingfoto::alsJpeg(const QImage& beeld) {
    if (beeld.isNull())
        return std::nullopt;
    QByteArray uit;
    QBuffer buffer(&uit);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter schrijver(&buffer, "jpeg");
    schrijver.setQuality(80);
    if (!schrijver.write(beeld) || uit.isEmpty())
        return std::nullopt;
    return uit;
}

Leerlingfoto::Uitkomst Leerlingfoto::maak(const QByteArray& data, const Gezichtzoeker& zoeker) {
    std::variant<QImage, Weigering> gelezen = decodeer(data);
    if (const Weigering* waarom = std::get_if<Weigering>(&gelezen))
        return *waarom;
    const QImage& beeld = std::get<QImage>(gelezen);
    const QRect rechthoek = uitsnede(beeld.size(), zoekGezicht(beeld, zoeker));
    const QImage stuk = beeld.copy(rechthoek);
    if (stuk.isNull())
        return Weigering::geenBeeld;
    // A cut one pixel off square is stretched to the square.
    const QImage geschaald = stuk.scaled(maat, maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage foto(maat, maat, QImage::Format_RGB32);
    if (foto.isNull())
        return Weigering::geenBeeld;
    // JPEG has no transparency: a transparent background becomes white, not black.
    foto.fill(Qt::white);
    {
        QPainter schilder(&foto);
        schilder.drawImage(QRect(0, 0, maat, maat), geschaald);
    }
    foto.setColorSpace(QColorSpace(QColorSpace::SRgb));
    std::optional<QByteArray> jpeg = alsJpeg(foto);
    if (!jpeg)
        return Weigering::geenBeeld;
    return std::move(*jpeg);
}

std::function<Leerlingfoto::Uitkomst(const QByteArray&)>
Leerlingfoto::maker(std::shared_ptr<const Gezichtzoeker> zoeker) {
    return [zoeker = std::move(zoeker)](const QByteArray& data) { return maak(data, *zoeker); };
}
