/*
 * Shows content in a small frame and enlarges it around the pointer. The content is built once at
 * the enlarged size and drawn smaller at rest, so zooming only changes the painter's scale and
 * offset. Mouse events set the point and start an animation, whose progress from 0 to 1 drives
 * `paintEvent`. An event filter on the content asks for a new drawing whenever the content
 * changes.
 */
#include "Tarsendo/Onderdelen/Inzoombaar.h"

#include "Tarsendo/Onderdelen/Vorm.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

Inzoombaar::Inzoombaar(QSize maat, qreal factor, const Inhoud& inhoud, QWidget* ouder)
    : QWidget(ouder), m_maat(maat), m_factor(factor) {
    setFixedSize(maat);
    setMouseTracking(true);
    setToolTip(u"Wijs aan om in te zoomen"_s);
    m_inhoud = inhoud((QSizeF(maat) * factor).toSize());
    // The content is never on screen itself: it is drawn into the frame, shown only so that what it
    // fetches when shown arrives, and whatever it redraws is drawn again here.
    m_inhoud->setAttribute(Qt::WA_DontShowOnScreen);
    m_inhoud->setFixedSize((QSizeF(maat) * factor).toSize());
    // The filter goes on the content and on the widgets already in it; later ones are picked up
    // through ChildAdded.
    m_inhoud->installEventFilter(this);
    for (QWidget* kind : m_inhoud->findChildren<QWidget*>())
        kind->installEventFilter(this);
    m_overgang.setDuration(200);
    m_overgang.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_overgang, &QVariantAnimation::valueChanged, this, [this](const QVariant& waarde) {
        m_voortgang = waarde.toReal();
        update();
    });
    connect(&m_overgang, &QVariantAnimation::finished, this, [this] {
        // Back at rest the point is forgotten, so the next entry counts as new.
        if (m_voortgang == 0)
            m_punt.reset();
    });
}

Inzoombaar::~Inzoombaar() {
    // Nothing here gives the content a parent, so it is deleted by hand.
    delete m_inhoud;
}

// The content is already `factor` times as large, so pointed at it is drawn at 1 and at rest at 1
// / factor: with 2.5 that is 0.4.
qreal Inzoombaar::schaal(qreal factor, bool gewezen) {
    return gewezen ? 1 : 1 / factor;
}

// The offset that keeps the spot under the pointer in place at full zoom. For a frame of 200 by
// 100, factor 2 and the point (50, 50) it is (50, 0); a point in a corner brings that corner of
// the content exactly to the frame's corner.
QPointF Inzoombaar::verschuiving(QSizeF maat, qreal factor, std::optional<QPointF> punt) {
    if (!punt)
        return {0, 0};
    return {(factor - 1) * (maat.width() / 2 - punt->x()), (factor - 1) * (maat.height() / 2 - punt->y())};
}

void Inzoombaar::animeer(qreal naar) {
    m_overgang.stop();
    // Starts from the current progress, so a reversal halfway does not jump.
    m_overgang.setStartValue(m_voortgang);
    m_overgang.setEndValue(naar);
    m_overgang.start();
}

void Inzoombaar::wijs(QPointF punt) {
    // Also new when the picture is on its way back to rest: a pointer that returns then zooms in
    // again. While it is zooming in, moves do not restart the animation.
    const bool nieuw = !m_punt || m_overgang.endValue().toReal() == 0;
    m_punt = punt;
    m_laatste = punt;
    // Entering zooms in smoothly; moving inside follows the pointer at once.
    if (nieuw)
        animeer(1);
    update();
}

void Inzoombaar::enterEvent(QEnterEvent* gebeurtenis) {
    wijs(gebeurtenis->position());
}

void Inzoombaar::mouseMoveEvent(QMouseEvent* gebeurtenis) {
    wijs(gebeurtenis->position());
}

void Inzoombaar::leaveEvent(QEvent*) {
    if (!m_punt)
        return;
    // The point stays until the picture is back at rest.
    animeer(0);
}

void Inzoombaar::showEvent(QShowEvent*) {
    if (m_inhoud)
        m_inhoud->show();
}

void Inzoombaar::hideEvent(QHideEvent*) {
    if (m_inhoud)
        m_inhoud->hide();
}

bool Inzoombaar::eventFilter(QObject* object, QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
    case QEvent::LayoutRequest:
        // Rendering the content sends it paint events that pass through here too; without this
        // check each drawing would ask for the next.
        if (!m_tekent)
            update();
        break;
    case QEvent::ChildAdded:
        if (auto* kind = qobject_cast<QWidget*>(static_cast<QChildEvent*>(gebeurtenis)->child()))
            kind->installEventFilter(this);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

void Inzoombaar::paintEvent(QPaintEvent*) {
    if (!m_inhoud)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF maat(m_maat);
    p.setClipPath(Vorm::afgerond(QRectF(QPointF(0, 0), maat), 8));
    const qreal rust = schaal(m_factor, false);
    // Runs evenly between the two scales: with factor 2 and progress 0.5 it is 0.75.
    const qreal s = rust + (schaal(m_factor, true) - rust) * m_voortgang;
    const QPointF verschoven = verschuiving(maat, m_factor, m_laatste) * m_voortgang;
    // About the centre: scaled, then moved by the offset.
    p.translate(QPointF(maat.width() / 2, maat.height() / 2) + verschoven);
    p.scale(s, s);
    const QSizeF groot(m_inhoud->size());
    // Puts the middle of the content on the origin, so that the scaling above works from the
    // centre.
    p.translate(-groot.width() / 2, -groot.height() / 2);
    m_tekent = true;
    // Draws the child widgets without the content's own window background.
    m_inhoud->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    m_tekent = false;
}
