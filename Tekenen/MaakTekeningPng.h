#pragma once

#include <QByteArray>
#include <QString>

#include <qcorotask.h>

#include <optional>

class Administratie;

// A stored drawing rendered in the light appearance as PNG data, at `schaal` pixels per point, on the
// paper it was drawn on; nothing when the drawing cannot be found or shows nothing.
QCoro::Task<std::optional<QByteArray>> maakTekeningPng(Administratie& administratie, QString lesId,
                                                       QString tekeningId, double schaal);
