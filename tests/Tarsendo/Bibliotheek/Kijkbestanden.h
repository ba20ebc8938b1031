// The files the score viewer's tests look at: a PDF of a few pages, made here, and a file of a work.
#pragma once

#include "Kern/Bibliotheek/Partituurkeuze.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

// Each page with its number as a title above a staff.
inline QByteArray pdfVan(int paginas) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter schrijver(&buffer);
    QPainter schilder(&schrijver);
    QFont letters = schilder.font();
    letters.setPointSize(48);
    schilder.setFont(letters);
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            schrijver.newPage();
        schilder.drawText(QRect(0, 0, schrijver.width(), schrijver.height() / 3), Qt::AlignCenter,
                          QStringLiteral("Menuet \u2014 pagina %1").arg(i + 1));
        schilder.setPen(QPen(Qt::black, 12));
        for (int lijn = 0; lijn < 5; ++lijn)
            schilder.drawLine(400, 4000 + lijn * 120, schrijver.width() - 400, 4000 + lijn * 120);
    }
    schilder.end();
    return data;
}

// A file of 2048 stored bytes.
inline Werk::Bestand kijkbestand(const QString& naam, const QString& pad,
                                 Werk::Bestand::Soort soort = Werk::Bestand::Soort::solo) {
    Werk::Bestand b;
    b.id = QStringLiteral("B-") + naam;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = pad;
    b.bytes = 2048;
    return b;
}

// The file on "Menuet in G" by Petzold; the owner's id for a colleague's work.
inline Partituurkeuze kijkkeuze(const Werk::Bestand& b, std::optional<QString> eigenaarId = std::nullopt) {
    Werk w;
    w.id = QStringLiteral("W");
    w.titel = QStringLiteral("Menuet in G");
    w.componist = QStringLiteral("Petzold");
    w.bestanden = {b};
    return Partituurkeuze{w, b, std::move(eigenaarId)};
}
