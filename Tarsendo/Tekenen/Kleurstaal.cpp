/*
 * Paints a round colour button whose only changing state is whether it is chosen; its owner sets
 * that state, since a click here merely emits the button's signal.
 */
#include "Tarsendo/Tekenen/Kleurstaal.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tekenen/Tekeningbeeld.h"

#include <QPainter>

Kleurstaal::Kleurstaal(const QString& naam, const QString& kleur, QWidget* ouder)
    : QAbstractButton(ouder), m_kleur(kleur) {
    setText(naam);
    setToolTip(naam);
    setAccessibleName(naam);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

void Kleurstaal::zetGekozen(bool gekozen) {
    if (gekozen == m_gekozen)
        return;
    m_gekozen = gekozen;
    update();
}

void Kleurstaal::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        schilder.setOpacity(0.5);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(tekenkleur(m_kleur));
    schilder.drawEllipse(QRectF(3, 3, 18, 18));
    if (m_gekozen) {
        QColor ring = Palet::accent();
        ring.setAlphaF(0.9);
        schilder.setPen(QPen(ring, 2));
        schilder.setBrush(Qt::NoBrush);
        // The 2-point line follows this circle, so the ring covers radius 10 to 12; the dot ends
        // at radius 9, which leaves 1 point of gap.
        schilder.drawEllipse(QRectF(1, 1, 22, 22));
    }
}
