#include "Tarsendo/Onderdelen/Materiaalleeg.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

Materiaalleeg::Materiaalleeg(const QString& tekst, QWidget* ouder) : QWidget(ouder), m_tekst(tekst) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* kolom = new QVBoxLayout(this);
    // The box's own room (14 above and below, 10 at the sides) within its margin of 12 at the sides and
    // the bottom.
    kolom->setContentsMargins(rand + 10, 14, rand + 10, rand + 14);
    m_label = tekstlabel(tekst, Letters::callout(), Palet::tertiair(), true);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kolom->addWidget(m_label);
}

QRectF Materiaalleeg::kader() const {
    return QRectF(rect()).adjusted(rand, 0, -rand, -rand);
}

void Materiaalleeg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal breedte = 1.5;
    QPen pen(Palet::randlijn(), breedte, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dashes in line widths: 5 points drawn, 4 open.
    pen.setDashPattern({5 / breedte, 4 / breedte});
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal half = breedte / 2;
    p.drawRoundedRect(kader().adjusted(half, half, -half, -half), 9 - half, 9 - half);
}
