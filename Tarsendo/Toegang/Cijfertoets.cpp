/*
 * Paints a keypad key as a filled circle with its label and limits clicks to that circle. Entering
 * and leaving the key set a hover flag and ask for a repaint, which picks the face from that flag
 * and the pressed state.
 */
#include "Tarsendo/Toegang/Cijfertoets.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QEnterEvent>
#include <QPainter>

Cijfertoets::Cijfertoets(const QString& label, QWidget* ouder) : QAbstractButton(ouder) {
    setText(label);
    setAccessibleName(label);
    setFixedSize(60, 60);
    setFocusPolicy(Qt::NoFocus);
    setFont(Letters::systeem(24));
    setCursor(Qt::PointingHandCursor);
}

void Cijfertoets::paintEvent(QPaintEvent*) {
    const bool donker = Palet::donker();
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Pressed is tested before hover, since the pointer is normally still over the key while it is
    // held down.
    const QColor vlak = isDown()    ? Palet::paletkleur(donker, Palet::gekozenvlakWaarden)
                        : m_erboven ? Palet::paletkleur(donker, Palet::accentvlakWaarden)
                                    : Palet::paletkleur(donker, Palet::kaartvlakWaarden);
    // The half-pixel inset keeps the 1-pixel rim inside the widget: at 60 pixels the ellipse runs
    // from 0.5 to 59.5.
    const QRectF cirkel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    schilder.setPen(QPen(Palet::paletkleur(donker, Palet::randlijnWaarden), 1));
    schilder.setBrush(vlak);
    schilder.drawEllipse(cirkel);
    schilder.setPen(isEnabled() ? Palet::primair() : Palet::tertiair());
    schilder.setFont(font());
    schilder.drawText(rect(), Qt::AlignCenter, text());
}

void Cijfertoets::enterEvent(QEnterEvent* gebeurtenis) {
    m_erboven = true;
    update();
    QAbstractButton::enterEvent(gebeurtenis);
}

void Cijfertoets::leaveEvent(QEvent* gebeurtenis) {
    m_erboven = false;
    update();
    QAbstractButton::leaveEvent(gebeurtenis);
}

// For a 60-pixel key the centre is (30, 30) and the limit 900: the corner (0, 0) gives 1800 and
// misses, (30, 0) gives 900 and hits.
bool Cijfertoets::hitButton(const QPoint& punt) const {
    const QPointF midden = QRectF(rect()).center();
    const QPointF d = QPointF(punt) - midden;
    return d.x() * d.x() + d.y() * d.y() <= (width() / 2.0) * (width() / 2.0);
}
