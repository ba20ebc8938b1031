#include "Tarsendo/Bijlagen/Bijlagebeeld.h"

#include "Kern/Materiaal/Bijlagesoort.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

std::optional<QByteArray> Bijlagebeeld::verkleindeJpegdata(const QImage& beeld, int langsteZijde,
                                                           double kwaliteit) {
    if (beeld.isNull() || langsteZijde <= 0)
        return std::nullopt;
    const int langste = std::max(beeld.width(), beeld.height());
    const double schaal = std::min(1.0, double(langsteZijde) / langste);
    const QSize maat(std::max(1, int(std::lround(beeld.width() * schaal))),
                     std::max(1, int(std::lround(beeld.height() * schaal))));
    QImage doek(maat, QImage::Format_RGB32);
    if (doek.isNull())
        return std::nullopt;
    // JPEG has no transparency: what shows through becomes white, not black.
    doek.fill(Qt::white);
    {
        QPainter schilder(&doek);
        schilder.setRenderHint(QPainter::SmoothPixmapTransform);
        schilder.drawImage(QRect(QPoint(0, 0), maat), beeld);
    }
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter schrijver(&buffer, "jpeg");
    schrijver.setQuality(int(std::lround(std::clamp(kwaliteit, 0.0, 1.0) * 100)));
    if (!schrijver.write(doek) || uit.isEmpty())
        return std::nullopt;
    return uit;
}

std::optional<QByteArray> Bijlagebeeld::herschrijf(const QByteArray& data) {
    QByteArray kopie = data;
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    lezer.setAllocationLimit(toewijzingslimiet);
    lezer.setAutoTransform(true);
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return std::nullopt;
    return verkleindeJpegdata(beeld, Bijlagesoort::langsteZijde, Bijlagesoort::kwaliteit);
}
