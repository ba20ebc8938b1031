/*
 * Reports the height of its content as its own, cut off at a limit, so a surrounding layout gives
 * it just that much room. `heightForWidth` does the measuring and `sizeHint` relies on it; the
 * event filter on the content makes the layout ask again.
 */
#include "Tarsendo/Onderdelen/Groeirolvlak.h"

#include <QEvent>
#include <QScrollBar>

Groeirolvlak::Groeirolvlak(QWidget* inhoud, int grens, QWidget* ouder) : QScrollArea(ouder), m_grens(grens) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QSizePolicy beleid(QSizePolicy::Expanding, QSizePolicy::Fixed);
    beleid.setHeightForWidth(true);
    setSizePolicy(beleid);
    viewport()->setAutoFillBackground(false);
    inhoud->setAutoFillBackground(false);
    // From here on the scroll area owns the content.
    setWidget(inhoud);
    inhoud->installEventFilter(this);
}

int Groeirolvlak::heightForWidth(int breedte) const {
    const QWidget* inhoud = widget();
    const int hoogte =
        inhoud->hasHeightForWidth() ? inhoud->heightForWidth(breedte) : inhoud->sizeHint().height();
    return qMin(hoogte, m_grens);
}

QSize Groeirolvlak::sizeHint() const {
    const int breedte = widget()->sizeHint().width();
    // A width of 0 cannot be used to measure wrapped text, so the content's preferred width stands
    // in.
    return {breedte, heightForWidth(width() > 0 ? width() : breedte)};
}

QSize Groeirolvlak::minimumSizeHint() const {
    return {0, qMin(widget()->minimumSizeHint().height(), m_grens)};
}

bool Groeirolvlak::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The content grew or shrank: the area follows, up to its limit.
    if (object == widget() && gebeurtenis->type() == QEvent::LayoutRequest)
        updateGeometry();
    // QScrollArea watches its widget through this same function, so the event has to go on to it.
    return QScrollArea::eventFilter(object, gebeurtenis);
}
