#include "Tarsendo/Hulp/Hulpknop.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

using namespace Qt::StringLiterals;

Hulpknop::Hulpknop(QWidget* ouder) : QAbstractButton(ouder) {
    setFixedSize(40, 40);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Help (Ctrl+?)"_s);
    setAccessibleName(u"Help"_s);
}

void Hulpknop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor vulling = Palet::kaartvlak();
    vulling.setAlphaF(isDown() ? 0.95f : 0.8f);
    p.setPen(QPen(Palet::randlijn(), 1));
    p.setBrush(vulling);
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRect vak(rect().center() - QPoint(9, 9), QSize(18, 18));
    Iconen::icoon(u"questionmark", Palet::primair()).paint(&p, vak);
}

bool Hulpknop::hitButton(const QPoint& punt) const {
    const QPointF midden = QRectF(rect()).center();
    const QPointF d = QPointF(punt) - midden;
    return d.x() * d.x() + d.y() * d.y() <= 20.0 * 20.0;
}
