/*
 * Bounds numbers from stroke files and sizes a drawing's image.
 */
#include "Kern/Materiaal/Tekening.h"

#include <algorithm>
#include <cmath>

namespace Tekening {

double begrensd(double waarde) {
    // NaN is tested first, since clamp would hand it back unchanged.
    return std::isnan(waarde) ? 0 : std::clamp(waarde, -verste, verste);
}

QRectF beeldgrenzen(const QRectF& inhoud) {
    const QRectF doek(QPointF(0, 0), canvas);
    if (inhoud.isNull() || inhoud.isEmpty())
        return doek;
    return inhoud.adjusted(-margeOpzij, -margeBovenOnder, margeOpzij, margeBovenOnder).united(doek);
}

} // namespace Tekening
