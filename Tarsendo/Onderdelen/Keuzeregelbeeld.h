#pragma once

#include <QColor>
#include <QRectF>

#include <functional>

class QPainter;

// The drawing of one choice in a list of choices: the label at the leading edge, padded 10 by 5;
// under the pointer white on the accent colour in a 5-point rounded rectangle, else clear; dimmed
// while pressed.
namespace Keuzeregelbeeld {

inline constexpr qreal zijruimte = 10;
inline constexpr qreal hoogteruimte = 5;
inline constexpr qreal straal = 5;

QColor inkt(bool erboven);
// Clear while the pointer is elsewhere.
QColor vulling(bool erboven);
qreal dekking(bool ingedrukt);

// Draws the row in `vak`; `label` draws the label in the padded rectangle in the given ink.
void teken(QPainter& schilder, const QRectF& vak, bool erboven, bool ingedrukt,
           const std::function<void(QPainter&, const QRectF&, const QColor&)>& label);

} // namespace Keuzeregelbeeld
