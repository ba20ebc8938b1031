#pragma once

#include <QByteArray>
#include <QString>

#include <qcorotask.h>

#include <optional>

class Administratie;

// A drawing of a lesson rendered in the light appearance as PNG data, at `schaal` times its size;
// nothing when the drawing cannot be found or drawn.
QCoro::Task<std::optional<QByteArray>> maakTekeningPng(Administratie& administratie, QString lesId,
                                                       QString tekeningId, double schaal);
