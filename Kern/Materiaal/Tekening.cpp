#include "Kern/Materiaal/Tekening.h"

namespace Tekening {

QRectF beeldgrenzen(const QRectF& inhoud) {
    const QRectF doek(QPointF(0, 0), canvas);
    if (inhoud.isNull() || inhoud.isEmpty())
        return doek;
    return inhoud.adjusted(-margeOpzij, -margeBovenOnder, margeOpzij, margeBovenOnder).united(doek);
}

} // namespace Tekening
