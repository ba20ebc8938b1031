/*
 * Lays out a centred text in a box whose dashed frame it paints itself, in a colour chosen by a
 * flag that comes from outside.
 */
#include "Tarsendo/Bijlagen/Bijlageleegvak.h"

#include "Tarsendo/Bijlagen/Bijlagetaken.h"
#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Bijlageleegvak::Bijlageleegvak(QWidget* ouder) : QWidget(ouder) {
    setObjectName(u"leeg"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(12, 14, 12, 14);
    QLabel* tekst = tekstlabel(Bijlagetaken::leegtekst, Letters::callout(), Palet::tertiair(), true);
    tekst->setAlignment(Qt::AlignCenter);
    lagen->addWidget(tekst);
}

void Bijlageleegvak::zetGemikt(bool gemikt) {
    // The panel passes the flag on at each update of its model, so an unchanged value must not
    // cost a repaint.
    if (gemikt == m_gemikt)
        return;
    m_gemikt = gemikt;
    update();
}

void Bijlageleegvak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_gemikt ? Palet::accent() : Palet::randlijn(), Bijlagevensters::lijndikte);
    // Dashes of 5 points with gaps of 4, in units of the line's width.
    pen.setDashPattern({5 / Bijlagevensters::lijndikte, 4 / Bijlagevensters::lijndikte});
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Bijlagelijst outlines its rows with the same kader, so both take their shape from one place.
    p.drawPath(Bijlagevensters::kader(rect()));
}
