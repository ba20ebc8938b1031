#pragma once

#include <QByteArray>

#include <qcoro/qcorotask.h>

// The length of sound held in memory.
namespace Geluidsduur {

// Seconds as FFmpeg reads them from the data; 0 when it finds no sound in it.
QCoro::Task<double> van(QByteArray data);

} // namespace Geluidsduur
