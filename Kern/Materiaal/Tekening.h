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

// No drawing the sheet makes reaches this far from its corner, in points, nor has a stroke this wide:
// a position or width read from a stroke file is held within it (`begrensd`), so a damaged file can
// neither ask for a picture of gigabytes nor put a number out of range into the painting.
inline constexpr double verste = 100'000;
// `waarde` within ±`verste`; 0 for a value that is no number.
double begrensd(double waarde);

// The image of a drawing: the canvas, widened where the content (with its margin) reaches outside it.
QRectF beeldgrenzen(const QRectF& inhoud);

} // namespace Tekening
