/*
 * Draws a rounded card that floats beside a hovered area and lets the pointer through. `toon`
 * swaps in new content, sizes and places the card, and `verberg` hides it and forgets its key.
 */
#include "Tarsendo/Bibliotheek/Celballon.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

Celballon::Celballon(QWidget* ouder)
    : QFrame(ouder, Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                        Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("celballon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(1, 1, 1, 1);
}

void Celballon::toon(QWidget* inhoud, const QRect& anker, const QString& sleutel) {
    // The old content goes first, so `inhoud` must be a new widget, not the one already shown.
    delete m_inhoud;
    m_inhoud = inhoud;
    m_sleutel = sleutel;
    layout()->addWidget(inhoud);
    // Sized before placing, because the position is worked out from `height()` and `size()`.
    adjustSize();
    // Beside the area's trailing edge; before it without room there.
    Schermruimte::plaatsBij(this, QRect(QPoint(anker.right() + 6, anker.center().y() - height() / 2), size()),
                            anker);
    show();
    raise();
}

void Celballon::verberg() {
    m_sleutel.clear();
    hide();
}

void Celballon::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    QPainterPath vorm;
    // Half a pixel inward, so that the one-pixel border falls on whole pixels and is not cut off
    // at the edge.
    vorm.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    schilder.fillPath(vorm, Palet::kaartvlak());
    schilder.setPen(QPen(Palet::randlijn(), 1));
    schilder.drawPath(vorm);
}
