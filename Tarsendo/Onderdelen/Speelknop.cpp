/*
 * Draws a round play button from two flags that the caller sets through zet, which also brings the
 * tooltip, the accessible name and the wheel in line with them. A click changes neither flag here;
 * the button looks different only after the caller calls zet again.
 */
#include "Tarsendo/Onderdelen/Speelknop.h"

#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

using namespace Qt::StringLiterals;

Speelknop::Speelknop(bool speelt, bool haaltOp, QWidget* ouder)
    : QAbstractButton(ouder), m_focusring(new Focusring(*this)) {
    setFixedSize(maat, maat);
    setCursor(Qt::PointingHandCursor);
    m_wiel = new Draaiwiel(QString(), this);
    m_wiel->zetInkt(Qt::white);
    m_wiel->zetDoorsnede(12);
    // Centres the wheel: (26 - 12) / 2 puts it 7 points from the left and top edges.
    m_wiel->setGeometry((maat - 12) / 2, (maat - 12) / 2, 12, 12);
    // The wheel is drawn on the button; the button takes the clicks.
    m_wiel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_wiel->hide();
    // Comes last because zet already uses the wheel.
    zet(speelt, haaltOp);
}

void Speelknop::zet(bool speelt, bool haaltOp) {
    m_speelt = speelt;
    m_haaltOp = haaltOp;
    // The tooltip follows the playing alone, also while the sound is fetched.
    setToolTip(speelt ? u"Pauzeer"_s : u"Speel af"_s);
    setAccessibleName(toolTip());
    m_wiel->setVisible(haaltOp);
    update();
}

QString Speelknop::symbool() const {
    return m_speelt ? u"pause.fill"_s : u"play.fill"_s;
}

bool Speelknop::hitButton(const QPoint& punt) const {
    const QPointF midden = QRectF(rect()).center();
    // Measures from the middle of the pixel. In the 26-point square, pixel (0, 0) lies at (-12.5,
    // -12.5) from the centre, and 312.5 is more than 13 squared, 169, so the corner does not
    // answer; pixel (13, 0) gives 156.5 and does.
    const QPointF d = QPointF(punt) + QPointF(0.5, 0.5) - midden;
    return d.x() * d.x() + d.y() * d.y() <= (maat / 2.0) * (maat / 2.0);
}

void Speelknop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isDown() ? Palet::accent().darker(115) : Palet::accent());
    p.drawEllipse(QRectF(rect()));
    // The wheel, a child widget, turns in this same spot while the sound is fetched, so no symbol
    // is drawn beneath it.
    if (!m_haaltOp) {
        const qreal s = 10;
        const QPointF midden = QRectF(rect()).center();
        Iconen::teken(p, QRectF(midden.x() - s / 2, midden.y() - s / 2, s, s), symbool(), Qt::white);
    }
    m_focusring->teken(p, rect());
}
