/*
 * Fills its fixed square with a smooth-edged circle, asking for the red at each paint so that it
 * follows the appearance.
 */
#include "Tarsendo/Onderdelen/Opnamestip.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

Opnamestip::Opnamestip(int maat, QWidget* ouder) : QWidget(ouder) {
    setFixedSize(maat, maat);
}

void Opnamestip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Palet::rood());
    p.drawEllipse(QRectF(rect()));
}
