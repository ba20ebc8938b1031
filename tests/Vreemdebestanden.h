#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QString>
#include <QSysInfo>

// Files from outside that are no list in the form a list is read: text in UTF-16, random bytes and a
// picture, the same ones every run.
namespace Vreemdebestanden {

// The text as UTF-16 in that byte order, with or without its byte-order mark.
inline QByteArray alsUtf16(const QString& tekst, QSysInfo::Endian volgorde, bool bom) {
    const bool klein = volgorde == QSysInfo::LittleEndian;
    QByteArray uit;
    if (bom)
        uit += klein ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : tekst) {
        const char laag = char(c.unicode() & 0xFF);
        const char hoog = char(c.unicode() >> 8);
        uit += klein ? laag : hoog;
        uit += klein ? hoog : laag;
    }
    return uit;
}

inline QByteArray willekeurig(qsizetype grootte) {
    QByteArray uit(grootte, Qt::Uninitialized);
    QRandomGenerator bron(209);
    for (char& b : uit)
        b = char(bron.bounded(256));
    return uit;
}

// A photo-like picture of 200 × 150 pixels of noise in that format ("png", "jpeg").
inline QByteArray beeld(const char* formaat) {
    QImage beeld(200, 150, QImage::Format_RGB32);
    QRandomGenerator bron(209);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            beeld.setPixel(x, y, bron.generate() | 0xFF000000u);
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, formaat).write(beeld);
    return uit;
}

} // namespace Vreemdebestanden
