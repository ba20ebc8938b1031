#include "Tarsendo/Onderdelen/Ballon.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

Ballon::Ballon(QWidget* ouder)
    : QFrame(ouder, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoMouseReplay);
}

void Ballon::toonBij(QWidget* anker) {
    adjustSize();
    QPoint plek = anker->mapToGlobal(QPoint(anker->width() / 2 - width() / 2, anker->height() + 4));
    if (const QScreen* scherm = anker->screen()) {
        const QRect vak = scherm->availableGeometry();
        plek.setX(qBound(vak.left(), plek.x(), qMax(vak.left(), vak.right() - width())));
        if (plek.y() + height() > vak.bottom())
            plek.setY(anker->mapToGlobal(QPoint(0, 0)).y() - height() - 4);
    }
    move(plek);
    show();
}

bool Ballon::event(QEvent* gebeurtenis) {
    const bool uit = QFrame::event(gebeurtenis);
    // A popup window does not follow its content by itself: a growing field makes it taller.
    if (gebeurtenis->type() == QEvent::LayoutRequest && isVisible())
        adjustSize();
    return uit;
}

void Ballon::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    Vorm::afgerond(schilder, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, Palet::kaartvlak(),
                   Palet::randlijn());
}

void Ballon::keyPressEvent(QKeyEvent* gebeurtenis) {
    if (gebeurtenis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(gebeurtenis);
}

void Ballon::hideEvent(QHideEvent* gebeurtenis) {
    QFrame::hideEvent(gebeurtenis);
    emit gesloten();
}
