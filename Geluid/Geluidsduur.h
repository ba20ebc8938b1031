#pragma once

#include <QByteArray>

#include <qcoro/qcorotask.h>

// The length of sound held in memory, as this computer's player reads it.
namespace Geluidsduur {

// Seconds as Qt Multimedia reports them once the data is loaded; 0 when no player can open the data
// (or none answers within a while).
QCoro::Task<double> van(QByteArray data);

} // namespace Geluidsduur
