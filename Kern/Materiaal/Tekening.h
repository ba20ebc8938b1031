#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// Drawings as they are stored, in points of the drawing's own space.
namespace Tekening {

inline const QString inhoudstype = QStringLiteral("application/octet-stream");
// The least size of a drawing's image.
inline constexpr QSizeF canvas{1366, 920};
inline constexpr double margeOpzij = 44; // left and right of the drawn content
inline constexpr double margeBovenOnder = 52;

// The image of a drawing: the canvas, widened where the content (with its margin) reaches outside it.
QRectF beeldgrenzen(const QRectF& inhoud);

} // namespace Tekening
