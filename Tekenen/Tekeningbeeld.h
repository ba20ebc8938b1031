#pragma once

#include "Kern/Materiaal/Tekenstreken.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
struct Pentekening;

// Drawings as pixels: the canvas's painting while the teacher draws, and the picture of a stored
// drawing. Stored pictures are always light: white with grey staff lines.

// The colour of a stroke's colour text, by the codec's rule (black when unreadable).
QColor tekenkleur(const QString& kleur);
// The staff lines of a page of that size, from 28 points in to 28 before its right edge.
void tekenNotenbalk(QPainter& schilder, double breedte, double hoogte);
// One stroke in sheet points: a dot for one point, one curved path for the marker ("stift"), separate
// segments for every other ink.
void tekenStreek(const Tekenstreken::Streek& streek, QPainter& schilder);
// What the strokes cover, their widths included; empty when no stroke has a point.
QRectF strekengrenzen(const QList<Tekenstreken::Streek>& streken);

// The colours under a drawing's picture.
struct Beeldkleuren {
    QColor achtergrond = Qt::white;
    QColor lijnen = QColor::fromRgbF(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.45);
};

// The longest side of a drawing's picture in pixels, as the thumbnails of attachments have it.
inline constexpr int grootsteBeeldzijde = 8192;

// The picture of drawing data on a white sheet or on staff paper, `schaal` pixels per point (less where
// that would make a side longer than `grootsteBeeldzijde`), over the sheet widened to the strokes with
// their margin; nothing when the data is no drawing or shows nothing.
std::optional<QImage> tekeningbeeld(const QByteArray& data, bool witBlad, double schaal,
                                    const Beeldkleuren& kleuren = {});
// The same for a drawing already read. Touches nothing but its arguments: it may run on any thread.
std::optional<QImage> tekeningbeeld(const Pentekening& tekening, bool witBlad, double schaal,
                                    const Beeldkleuren& kleuren = {});
// The same, light, as PNG bytes.
std::optional<QByteArray> tekeningPng(const QByteArray& data, bool witBlad, double schaal);
