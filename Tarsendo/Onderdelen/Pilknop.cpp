/*
 * Derives ink, fill, rim and strength from the fixed style and the momentary button state, and
 * combines them at each paint. The solid red state is tested first for ink and fill, since it
 * overrides the rest of the style.
 */
#include "Tarsendo/Onderdelen/Pilknop.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

Pilknop::Pilknop(const QString& tekst, const QString& symbool, Stijl stijl, QWidget* ouder)
    : Getekendeknop(tekst, symbool, ouder), m_stijl(stijl) {}

QColor Pilknop::inkt() const {
    if (roodActief())
        return Qt::white;
    if (m_stijl.rood)
        return Palet::rood();
    // A ringed pill is a call to act: its label in the full ink, so that it never reads as switched off.
    if (m_stijl.sterkeRand)
        return Palet::primair();
    return Palet::secundair();
}

QColor Pilknop::vulling() const {
    if (roodActief())
        return Palet::rood();
    if (m_stijl.gevuld)
        return Palet::kaartvlak();
    return Qt::transparent;
}

// Still answers the pale red while the pill is solid red; paintEvent() passes no rim colour in
// that state.
QColor Pilknop::rand() const {
    if (m_stijl.rood)
        return Vorm::metDekking(Palet::rood(), 0.6);
    if (m_stijl.sterkeRand)
        return Vorm::metDekking(Palet::accent(), 0.45);
    return Palet::randlijn();
}

qreal Pilknop::dekking() const {
    if (ingedrukt())
        return 0.7;
    return isEnabled() ? 1.0 : 0.5;
}

QSize Pilknop::sizeHint() const {
    const QSizeF label = labelmaat(Letters::caption(QFont::Medium), 4);
    // Leaves 9 at each side and 3 above and below: a label of 40 by 14 gives a pill of 58 by 20.
    return QSizeF(label.width() + 18, label.height() + 6).toSize();
}

void Pilknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setOpacity(dekking());
    const QRectF vak = rect();
    Vorm::capsule(schilder, vak, vulling(), roodActief() ? QColor() : rand());
    tekenLabel(schilder, vak, Letters::caption(QFont::Medium), inkt(), 4);
}

QColor Pilachtergrond::vulling(bool gekozen, bool erboven) {
    if (gekozen)
        return Palet::gekozenvlak();
    if (erboven)
        return Vorm::metDekking(Palet::primair(), 0.05);
    return Qt::transparent;
}
