/*
 * Lets the tool button paint itself first and then draws the focus ring on top, so the button's
 * own look cannot cover it.
 */
#include "Tarsendo/Onderdelen/Ringknop.h"

#include "Tarsendo/Onderdelen/Focusring.h"

#include <QPainter>

Ringknop::Ringknop(QWidget* ouder) : QToolButton(ouder), m_focusring(new Focusring(*this)) {}

void Ringknop::paintEvent(QPaintEvent* gebeurtenis) {
    QToolButton::paintEvent(gebeurtenis);
    QPainter schilder(this);
    m_focusring->teken(schilder, QRectF(rect()), 6);
}
