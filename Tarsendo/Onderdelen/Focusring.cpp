/*
 * Remembers whether a widget got its focus by Tab and draws a ring for as long as it keeps that
 * focus. An event filter watches the focus events and asks for the repaint; the widget itself has
 * to call `teken` from its own painting.
 */
#include "Tarsendo/Onderdelen/Focusring.h"

#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

Focusring::Focusring(QWidget& widget) : QObject(&widget), m_widget(widget) {
    widget.installEventFilter(this);
}

bool Focusring::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == &m_widget &&
        (gebeurtenis->type() == QEvent::FocusIn || gebeurtenis->type() == QEvent::FocusOut)) {
        const Qt::FocusReason reden = static_cast<QFocusEvent*>(gebeurtenis)->reason();
        // The flag is judged on arrival only and survives the loss of focus, so a return from a
        // popup or another window finds it as it was.
        if (gebeurtenis->type() == QEvent::FocusIn) {
            if (reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason)
                m_doorToetsen = true;
            else if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason)
                m_doorToetsen = false;
        }
        m_widget.update();
    }
    return QObject::eventFilter(object, gebeurtenis);
}

bool Focusring::getoond() const {
    return m_doorToetsen && m_widget.hasFocus();
}

void Focusring::teken(QPainter& schilder, const QRectF& vak, qreal straal) const {
    if (getoond())
        tekenRing(schilder, vak, straal, m_widget.palette());
}

void Focusring::tekenRing(QPainter& schilder, const QRectF& vak, qreal straal, const QPalette& palet) {
    schilder.save();
    // The ring stays opaque even when the widget was painting itself faded; `restore` gives the
    // painter back its own settings.
    schilder.setOpacity(1);
    schilder.setRenderHint(QPainter::Antialiasing);
    const qreal r = straal < 0 ? qMin(vak.width(), vak.height()) / 2 : straal;
    // Two points of the highlight at the edge and a line of the card inside them: the ring stands out
    // on a button filled in the highlight colour too.
    Vorm::afgerond(schilder, vak, r, QColor(), palet.color(QPalette::Highlight), 2);
    // A radius 2 smaller keeps the inner line parallel to the outer one in the corners; the floor
    // of zero covers corners sharper than 2.
    Vorm::afgerond(schilder, vak.adjusted(2, 2, -2, -2), qMax<qreal>(0, r - 2), QColor(),
                   palet.color(QPalette::Base), 1);
    schilder.restore();
}
