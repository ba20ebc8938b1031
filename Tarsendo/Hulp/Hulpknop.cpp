/*
 * Paints a round button whose opacity follows one animation. zetGetoond records the goal and
 * starts the fade, each tick writes m_dekking and asks for a repaint, and paintEvent draws with
 * that value. Hiding waits for the end of the fade.
 */
#include "Tarsendo/Hulp/Hulpknop.h"

#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

Hulpknop::Hulpknop(QWidget* ouder)
    : QAbstractButton(ouder), m_overgang(new QVariantAnimation(this)), m_focusring(new Focusring(*this)) {
    setFixedSize(40, 40);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Help (Ctrl+?)"_s);
    setAccessibleName(u"Help"_s);
    // Settles without overshoot in half a second, like a well-damped spring.
    m_overgang->setDuration(500);
    m_overgang->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_overgang, &QVariantAnimation::valueChanged, this, [this](const QVariant& waarde) {
        m_dekking = waarde.toReal();
        update();
    });
    // A finished fade-in leaves the button alone; m_getoond tells the two directions apart.
    connect(m_overgang, &QVariantAnimation::finished, this, [this] {
        if (!m_getoond)
            hide();
    });
}

void Hulpknop::zetGetoond(bool getoond) {
    if (getoond == m_getoond)
        return;
    m_getoond = getoond;
    setAttribute(Qt::WA_TransparentForMouseEvents, !getoond);
    m_overgang->stop();
    if (!window()->isVisible()) {
        m_dekking = getoond ? 1.0 : 0.0;
        setVisible(getoond);
        return;
    }
    // A button still fading out is not hidden and skips this, so it turns back from where it is:
    // reversed at 0.4, it runs from 0.4 to 1 without a jump.
    if (getoond && isHidden()) {
        m_dekking = 0.0;
        show();
    }
    m_overgang->setStartValue(m_dekking);
    m_overgang->setEndValue(getoond ? 1.0 : 0.0);
    m_overgang->start();
}

const QVariantAnimation* Hulpknop::overgang() const {
    return m_overgang->state() == QAbstractAnimation::Running ? m_overgang : nullptr;
}

void Hulpknop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_dekking);
    QColor vulling = Palet::kaartvlak();
    vulling.setAlphaF(isDown() ? 0.95f : 0.8f);
    p.setPen(QPen(Palet::randlijn(), 1));
    p.setBrush(vulling);
    // The 1-pixel pen straddles its path, so the half-pixel inset keeps the whole line inside the
    // widget.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRect vak(rect().center() - QPoint(9, 9), QSize(18, 18));
    Iconen::icoon(u"questionmark", Palet::primair()).paint(&p, vak);
    m_focusring->teken(p, rect());
}

bool Hulpknop::hitButton(const QPoint& punt) const {
    const QPointF midden = QRectF(rect()).center();
    const QPointF d = QPointF(punt) - midden;
    // Corner (0, 0) gives 400 + 400 = 800 and misses; (20, 0) gives 400 and still counts.
    return d.x() * d.x() + d.y() * d.y() <= 20.0 * 20.0;
}
