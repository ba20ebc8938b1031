/*
 * Decodes image data, crops it square, shrinks it when needed and encodes it again as a JPEG; data
 * that cannot be decoded or encoded gives nothing.
 */
#include "Tarsendo/Onderdelen/Fotomaker.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

std::optional<QByteArray> Fotomaker::maak(const QByteArray& data) {
    QImage beeld = QImage::fromData(data);
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1)
        return std::nullopt;
    const int kant = std::min(beeld.width(), beeld.height());
    const int links = (beeld.width() - kant) / 2;
    // A quarter of the surplus height goes above the cut: 800 by 1200 gives boven 100, so 300 rows
    // drop off below.
    const int boven = (beeld.height() - kant) / 4;
    beeld = beeld.copy(links, boven, kant, kant);
    if (kant > zijde)
        beeld = beeld.scaled(zijde, zijde, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // JPEG has no transparency: a transparent background becomes white, not black.
    QImage vlak(beeld.size(), QImage::Format_RGB32);
    vlak.fill(Qt::white);
    {
        QPainter schilder(&vlak);
        schilder.drawImage(0, 0, beeld);
    }
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    if (!vlak.save(&buffer, "JPEG", 85) || uit.isEmpty())
        return std::nullopt;
    return uit;
}
