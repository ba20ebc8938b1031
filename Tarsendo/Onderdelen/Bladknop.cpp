/*
 * Draws a capsule button whose look follows from its stored flags and its enabled state at each
 * paint. The colours all turn on gevuld(), so a default button that is disabled loses its fill and
 * gets a border instead.
 */
#include "Tarsendo/Onderdelen/Bladknop.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

Bladknop::Bladknop(const QString& tekst, bool vol, bool rood, QWidget* ouder)
    : Getekendeknop(tekst, {}, ouder), m_vol(vol), m_rood(rood) {}

void Bladknop::zetVol(bool vol) {
    m_vol = vol;
    update();
}

void Bladknop::zetTint(const QColor& tint) {
    m_tint = tint;
    update();
}

// Changes both font and height, so the layout is told as well.
void Bladknop::zetKlein(bool klein) {
    m_klein = klein;
    updateGeometry();
    update();
}

// The order matters: filled gives white even for a red button, and red shows only while enabled.
QColor Bladknop::inkt() const {
    if (gevuld())
        return Qt::white;
    if (!isEnabled())
        return Palet::secundair();
    if (m_rood)
        return Palet::rood();
    return Palet::primair();
}

// An invalid m_tint, its state until zetTint is called, means the platform accent.
QColor Bladknop::vulling() const {
    if (!gevuld())
        return Palet::kaartvlak();
    return m_tint.isValid() ? m_tint : Palet::systeemaccent();
}

QSize Bladknop::sizeHint() const {
    if (m_klein)
        return {qRound(labelmaat(Letters::callout(QFont::Medium), 4).width()) + 20, 22};
    return {qRound(labelmaat(Letters::body(QFont::Medium), 5).width()) + 30, 28};
}

void Bladknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setOpacity(dekking());
    QColor vlak = vulling();
    if (ingedrukt())
        vlak = Vorm::helderheid(vlak, -0.06);
    const int hoogte = m_klein ? 22 : 28;
    // Keeps the capsule at its own height, centred, when the layout makes the widget taller: a
    // height of 40 leaves 6 above and below a capsule of 28.
    Vorm::capsule(schilder,
                  QRectF(rect()).adjusted(0, (height() - hoogte) / 2.0, 0, -(height() - hoogte) / 2.0), vlak,
                  gevuld() ? QColor() : Palet::randlijn());
    if (m_klein)
        tekenLabel(schilder, rect(), Letters::callout(QFont::Medium), inkt(), 4);
    else
        tekenLabel(schilder, rect(), Letters::body(QFont::Medium), inkt(), 5);
}
