/*
 * Draws a checkable pill button whose fill, border, ink and font weight follow from the checked
 * state at each paint.
 */
#include "Tarsendo/Onderdelen/Kiespil.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

Kiespil::Kiespil(const QString& tekst, const QString& symbool, QWidget* ouder)
    : Getekendeknop(tekst, symbool, ouder) {
    setCheckable(true);
}

QColor Kiespil::inkt() const {
    // Checked goes before disabled: a disabled pill that is on keeps the accent ink and is only
    // faded by `dekking`.
    if (isChecked())
        return Palet::accent();
    return isEnabled() ? Palet::primair() : Palet::secundair();
}

QSize Kiespil::sizeHint() const {
    // Measured in the heavier font of the checked state, so the size hint stays the same when the
    // pill is switched.
    return {qRound(labelmaat(Letters::callout(QFont::DemiBold), 5).width()) + 22, 26};
}

void Kiespil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setOpacity(dekking());
    QColor vlak = isChecked() ? Palet::accentvlak() : Palet::kaartvlak();
    if (ingedrukt())
        vlak = Vorm::helderheid(vlak, -0.05);
    Vorm::capsule(schilder, rect(), vlak,
                  isChecked() ? Vorm::metDekking(Palet::accent(), 0.4) : Palet::randlijn());
    tekenLabel(schilder, rect(), Letters::callout(isChecked() ? QFont::DemiBold : QFont::Medium), inkt(), 5);
}
