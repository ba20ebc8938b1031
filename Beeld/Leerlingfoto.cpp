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

// Photos of today's cameras decode far above Qt's default limit before they are scaled down.
constexpr int toegelatenMegabytes = 1024;

std::optional<QImage> decodeer(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader::setAllocationLimit(toegelatenMegabytes);
    QImageReader lezer(&buffer);
    lezer.setAutoTransform(true);
    // Scaled while decoding where the format allows it; the turn of an orientation tag comes after.
    const QSize opgeslagen = lezer.size();
    if (opgeslagen.isValid() && std::max(opgeslagen.width(), opgeslagen.height()) > Leerlingfoto::werkmaat)
        lezer.setScaledSize(
            opgeslagen.scaled(Leerlingfoto::werkmaat, Leerlingfoto::werkmaat, Qt::KeepAspectRatio));
    QImage beeld = lezer.read();
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1)
        return std::nullopt;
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

std::optional<QByteArray> Leerlingfoto::maak(const QByteArray& data, const Gezichtzoeker& zoeker) {
    const std::optional<QImage> beeld = decodeer(data);
    if (!beeld)
        return std::nullopt;
    const QRect rechthoek = uitsnede(beeld->size(), zoekGezicht(*beeld, zoeker));
    const QImage stuk = beeld->copy(rechthoek);
    if (stuk.isNull())
        return std::nullopt;
    // A cut one pixel off square is stretched to the square.
    const QImage geschaald = stuk.scaled(maat, maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage foto(maat, maat, QImage::Format_RGB32);
    if (foto.isNull())
        return std::nullopt;
    // JPEG has no transparency: a transparent background becomes white, not black.
    foto.fill(Qt::white);
    {
        QPainter schilder(&foto);
        schilder.drawImage(QRect(0, 0, maat, maat), geschaald);
    }
    foto.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return alsJpeg(foto);
}

std::function<std::optional<QByteArray>(const QByteArray&)>
Leerlingfoto::maker(std::shared_ptr<const Gezichtzoeker> zoeker) {
    return [zoeker = std::move(zoeker)](const QByteArray& data) { return maak(data, *zoeker); };
}
