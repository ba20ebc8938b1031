/*
 * Paints a capsule button whose size hint and drawing share the same numbers: 12 points of margin
 * on either side and 5 between symbol and title, so the label fits the hinted width.
 */
#include "Tarsendo/Onderdelen/Glasknop.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

Glasknop::Glasknop(const QString& titel, const QString& symbool, QWidget* ouder)
    : Getekendeknop(titel, symbool, ouder) {
    setFont(Letters::body());
    setAccessibleName(titel);
}

QColor Glasknop::inkt() const {
    return isEnabled() ? Palet::primair() : Palet::tertiair();
}

QSize Glasknop::sizeHint() const {
    return {qRound(labelmaat(font(), 5).width()) + 24, 28};
}

void Glasknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    QColor vlak = Vorm::metDekking(Palet::kaartvlak(), 0.7);
    if (isEnabled() && erboven())
        vlak = Vorm::metDekking(Palet::kaartvlak(), 0.95);
    // Tested after the hover, because a held button is usually hovered too and the pressed surface
    // has to win.
    if (isEnabled() && ingedrukt())
        vlak = Vorm::helderheid(Palet::kaartvlak(), -0.08);
    Vorm::capsule(schilder, rect(), vlak, Palet::quaternair());
    tekenLabel(schilder, QRectF(12, 0, width() - 24, height()), font(), inkt(), 5);
}
