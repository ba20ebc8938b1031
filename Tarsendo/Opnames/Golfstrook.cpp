/*
 * Paints the waveform strip and turns pointer, wheel and pinch input into calls on the model,
 * which holds the cut, the zoom and the scroll offset. Of that input the widget itself remembers
 * only the handle being dragged and the pinch in progress. Nothing is redrawn directly after a
 * drag or zoom: the model emits gewijzigd, and that leads to a repaint. Mouse positions are
 * content points, while zooming needs its anchor within the visible box, so the scroll offset is
 * subtracted there.
 */
#include "Tarsendo/Opnames/Golfstrook.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Opnames/InkortbladModel.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int hoogte = int(InkortbladModel::strookhoogte);

// A grip: the line in the accent, over it a rounded block with three white bars.
void tekenGreep(QPainter& p, const QRectF& vlak) {
    const double w = vlak.width();
    const double mx = vlak.center().x();
    const double my = vlak.center().y();
    p.fillRect(QRectF(mx - 1.5, vlak.top(), 3, vlak.height()), Palet::accent());
    p.setBrush(Palet::accent());
    // At the usual width of 16 the block is 9.6 wide and its bars 4.8, spaced 5 apart around the
    // middle.
    p.drawRoundedRect(QRectF(mx - 0.3 * w, my - 17, 0.6 * w, 34), 4, 4);
    p.setBrush(QColor(255, 255, 255, 217));
    for (int i = -1; i <= 1; ++i)
        p.drawRoundedRect(QRectF(mx - 0.15 * w, my + i * 5 - 1, 0.3 * w, 2), 1, 1);
}

} // namespace

Golfstrook::Golfstrook(InkortbladModel& model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    setObjectName(u"golfstrook"_s);
    setFixedHeight(hoogte);
    // Without tracking, moves would arrive only while a button is down and the cursor could not
    // change over a handle.
    setMouseTracking(true);
    connect(&m_model, &InkortbladModel::gewijzigd, this, &Golfstrook::werkBij);
    werkBij();
}

QSize Golfstrook::sizeHint() const {
    return {600, hoogte};
}

QSize Golfstrook::minimumSizeHint() const {
    return {200, hoogte};
}

void Golfstrook::werkBij() {
    setAccessibleName(m_model.toegankelijkheidstekst());
    update();
}

void Golfstrook::paintEvent(QPaintEvent* gebeurtenis) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = height();
    // The box is what the scroll area shows of the content.
    const double zicht = m_model.zichtbreedte() > 0 ? m_model.zichtbreedte() : width();
    const QRectF doos(m_model.verschuiving(), 0, zicht, h);
    QPainterPath rand;
    rand.addRoundedRect(doos, 8, 8);
    // The clip also cuts off the bars, dimming, play-head and handles drawn below, so all of it
    // ends at the box's rounded corners.
    p.setClipPath(rand);
    QColor grond = Palet::quaternair();
    grond.setAlphaF(grond.alphaF() * 0.5f);
    p.fillRect(doos, grond);

    QColor buiten = Palet::secundair();
    buiten.setAlphaF(0.35f);
    p.setPen(Qt::NoPen);
    const QRectF blootgelegd(gebeurtenis->rect());
    // Bars are laid out over the full zoomed width; skipping those outside the exposed rectangle
    // keeps a repaint at high zoom small.
    for (const Inkortmaat::Staaf& staaf : m_model.staven(width(), h)) {
        if (staaf.vlak.right() < blootgelegd.left() || staaf.vlak.left() > blootgelegd.right())
            continue;
        p.setBrush(staaf.accent ? Palet::accent() : buiten);
        p.drawRoundedRect(staaf.vlak, 1, 1);
    }

    const double b = m_model.plek(m_model.begin());
    const double e = m_model.plek(m_model.einde());
    QColor dimmer = Palet::achtergrond();
    dimmer.setAlphaF(0.55f);
    p.fillRect(QRectF(0, 0, b, h), dimmer);
    p.fillRect(QRectF(e, 0, std::max(width() - e, 0.0), h), dimmer);

    if (const std::optional<double> positie = m_model.speelpositie())
        p.fillRect(QRectF(m_model.plek(*positie) - 1, 0, 2, h), Palet::primair());

    // Drawn last so that neither the dimming nor the play-head covers a handle.
    tekenGreep(p, m_model.greepvlak(InkortbladModel::Greep::begin, h));
    tekenGreep(p, m_model.greepvlak(InkortbladModel::Greep::einde, h));
}

void Golfstrook::mousePressEvent(QMouseEvent* e) {
    const QPointF punt = e->position();
    // The end handle first: with the two close together, it lies on top.
    if (m_model.greepvlak(InkortbladModel::Greep::einde, height()).contains(punt))
        m_sleept = Sleep::einde;
    else if (m_model.greepvlak(InkortbladModel::Greep::begin, height()).contains(punt))
        m_sleept = Sleep::begin;
    else
        return QWidget::mousePressEvent(e);
    // The press already moves the cut to the pointer, wherever in the handle's area it lands.
    sleep(punt.x());
}

void Golfstrook::mouseMoveEvent(QMouseEvent* e) {
    const QPointF punt = e->position();
    if (m_sleept != Sleep::geen) {
        sleep(punt.x());
        return;
    }
    const bool opGreep = m_model.greepvlak(InkortbladModel::Greep::einde, height()).contains(punt) ||
                         m_model.greepvlak(InkortbladModel::Greep::begin, height()).contains(punt);
    setCursor(opGreep ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void Golfstrook::mouseReleaseEvent(QMouseEvent* e) {
    if (m_sleept == Sleep::geen)
        return QWidget::mouseReleaseEvent(e);
    sleep(e->position().x());
    m_sleept = Sleep::geen;
}

// m_sleept must be set before this is called, since geen would be taken for the end handle.
void Golfstrook::sleep(double x) {
    m_model.sleep(m_sleept == Sleep::begin ? InkortbladModel::Greep::begin : InkortbladModel::Greep::einde,
                  x);
}

void Golfstrook::wheelEvent(QWheelEvent* e) {
    // Ctrl with the wheel zooms about the pointer, where no touchpad pinches.
    if (!(e->modifiers() & Qt::ControlModifier) || e->angleDelta().y() == 0)
        return QWidget::wheelEvent(e);
    // One wheel notch is 120, so two notches up give 1.25 squared, about 1.56 times the zoom. With
    // the pointer at content point 900 and the strip scrolled by 600, the anchor is 300.
    const double stappen = e->angleDelta().y() / 120.0;
    m_model.zoomNaar(m_model.zoom() * std::pow(1.25, stappen), e->position().x() - m_model.verschuiving());
    e->accept();
}

bool Golfstrook::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() != QEvent::NativeGesture)
        return QWidget::event(gebeurtenis);
    auto* gebaar = static_cast<QNativeGestureEvent*>(gebeurtenis);
    switch (gebaar->gestureType()) {
    case Qt::BeginNativeGesture:
        m_knijp = 1;
        m_knijpanker.reset();
        break;
    case Qt::ZoomNativeGesture:
        // Each event brings the change since the one before; the anchor is where the pinch began.
        if (!m_knijpanker)
            m_knijpanker = gebaar->position().x() - m_model.verschuiving();
        // The changes multiply: two events of 0.1 make 1.21, counted from the start of the pinch,
        // as the model expects.
        m_knijp *= 1 + gebaar->value();
        m_model.knijp(m_knijp, *m_knijpanker);
        break;
    case Qt::EndNativeGesture:
        m_knijp = 1;
        m_knijpanker.reset();
        m_model.eindigKnijp();
        break;
    default:
        return QWidget::event(gebeurtenis);
    }
    gebeurtenis->accept();
    return true;
}
