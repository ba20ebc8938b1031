/*
 * Draws a rounded card with a soft shadow around a single content widget. The layout's bottom
 * margin and the painted card both leave out the same `schaduwruimte`, so the content keeps equal
 * room above and below within the visible card.
 */
#include "Tarsendo/Onderdelen/Blokkaart.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
// Room under the card for its shadow, which falls 3 points down with a radius of 7.
constexpr int schaduwruimte = 4;
} // namespace

Blokkaart::Blokkaart(QWidget* inhoud, QWidget* ouder) : QWidget(ouder), m_inhoud(inhoud) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(16, 14, 16, 14 + schaduwruimte);
    lagen->setSpacing(0);
    lagen->addWidget(inhoud);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

Blokkaart* Blokkaart::metKolom(int tussenruimte) {
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(tussenruimte);
    return new Blokkaart(inhoud);
}

// Null when the content's layout is no QVBoxLayout, as may happen with a card built around a
// caller's own widget.
QVBoxLayout* Blokkaart::kolom() const {
    return qobject_cast<QVBoxLayout*>(m_inhoud->layout());
}

void Blokkaart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kaart = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - schaduwruimte);
    // The shadow: a few widening, fading outlines below the card.
    p.setPen(Qt::NoPen);
    // The nearly clear fills overlap, so the shade adds up near the card and fades outward, from
    // 0.5 to 2 points at the sides.
    for (int i = 1; i <= 4; ++i) {
        p.setBrush(QColor(0, 0, 0, 3));
        p.drawRoundedRect(kaart.translated(0, 3).adjusted(-i * 0.5, -i * 0.5, i * 0.5, i * 0.5 - 3 + i), 13,
                          13);
    }
    QPainterPath vorm;
    vorm.addRoundedRect(kaart, 13, 13);
    p.fillPath(vorm, Palet::kaartvlak());
    p.setPen(QPen(Palet::randlijn(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vorm);
}
