/*
 * Turns mouse and pen events into three callbacks: neer, then sleep for moves while pressed, then
 * op. The owner sets them from outside, and one that is empty is skipped while the event still
 * counts as handled. The mouse passes no pressure, the pen its own.
 */
#include "Tarsendo/Tekenen/Tekeninvoer.h"

#include <QMouseEvent>
#include <QTabletEvent>

Tekeninvoer::Tekeninvoer(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("tekeninvoer"));
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Tekeninvoer::mousePressEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(gebeurtenis);
        return;
    }
    gebeurtenis->accept();
    if (neer)
        neer(gebeurtenis->position(), std::nullopt);
}

void Tekeninvoer::mouseMoveEvent(QMouseEvent* gebeurtenis) {
    // A move event has no button of its own, so the set of held buttons is tested here.
    if (!(gebeurtenis->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(gebeurtenis);
        return;
    }
    gebeurtenis->accept();
    if (sleep)
        sleep(gebeurtenis->position(), std::nullopt);
}

void Tekeninvoer::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(gebeurtenis);
        return;
    }
    gebeurtenis->accept();
    if (op)
        op();
}

void Tekeninvoer::tabletEvent(QTabletEvent* gebeurtenis) {
    // Accepted, so that no mouse event is made of it as well.
    gebeurtenis->accept();
    const double druk = gebeurtenis->pressure();
    switch (gebeurtenis->type()) {
    case QEvent::TabletPress:
        if (neer)
            neer(gebeurtenis->position(), druk);
        break;
    case QEvent::TabletMove:
        // A hovering pen also sends moves; without a pressed button they draw nothing.
        if (gebeurtenis->buttons() != Qt::NoButton && sleep)
            sleep(gebeurtenis->position(), druk);
        break;
    case QEvent::TabletRelease:
        if (op)
            op();
        break;
    default:
        // Takes back the accept above for pen events that aren't handled here.
        gebeurtenis->ignore();
        break;
    }
}
