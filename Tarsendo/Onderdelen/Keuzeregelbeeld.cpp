/*
 * Holds the shared look of a choice row, so that a widget and a list delegate can draw it alike.
 * teken paints the highlight and hands the label callback the padded rectangle and the matching
 * ink.
 */
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

namespace Keuzeregelbeeld {

QColor inkt(bool erboven) {
    return erboven ? QColor(Qt::white) : Palet::primair();
}

QColor vulling(bool erboven) {
    return erboven ? Palet::systeemaccent() : QColor(Qt::transparent);
}

qreal dekking(bool ingedrukt) {
    return ingedrukt ? 0.8 : 1.0;
}

void teken(QPainter& schilder, const QRectF& vak, bool erboven, bool ingedrukt,
           const std::function<void(QPainter&, const QRectF&, const QColor&)>& label) {
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    // Multiplied, not set, so an opacity the caller chose still counts: 0.5 becomes 0.4 while
    // pressed.
    schilder.setOpacity(schilder.opacity() * dekking(ingedrukt));
    if (erboven)
        Vorm::afgerond(schilder, vak, straal, vulling(erboven), QColor());
    // Calling an empty std::function would throw, so a row without a label just shows its
    // background.
    if (label)
        label(schilder, vak.adjusted(zijruimte, hoogteruimte, -zijruimte, -hoogteruimte), inkt(erboven));
    schilder.restore();
}

} // namespace Keuzeregelbeeld
