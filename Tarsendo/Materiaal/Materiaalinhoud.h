#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// What a chosen or dropped file is stored as in the own material.
struct Materiaalinhoud {
    QByteArray data;
    QString soort;              // the MIME type, the piece's `soort`
    std::optional<double> duur; // seconds, for sound

    bool operator==(const Materiaalinhoud&) const = default;
};

// Sound as it is, with its length (0 when no player reads it); a PDF as it is; anything else the
// image decoder reads as a JPEG of at most 2200 pixels; nothing otherwise. Asynchronous only because
// the length of sound is known once a player has loaded it.
QCoro::Task<std::optional<Materiaalinhoud>> materiaalVanBestand(QByteArray data, QString soort);
