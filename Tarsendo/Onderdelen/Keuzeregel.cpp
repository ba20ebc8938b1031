/*
 * Sizes and paints one full-width choice row that behaves as a button. The frame, highlight and
 * inks come from Keuzeregelbeeld::teken, which calls back into a lambda here for the symbol and
 * the text. Paddings and radius are taken from that same namespace, so size and drawing stay in
 * step.
 */
#include "Tarsendo/Onderdelen/Keuzeregel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QPainter>

Keuzeregel::Keuzeregel(const QString& tekst, const QString& symbool, QWidget* ouder)
    : Getekendeknop(tekst, symbool, ouder) {
    setFont(Letters::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Keuzeregel::zetSymboolZichtbaar(bool zichtbaar) {
    if (zichtbaar == m_symboolZichtbaar)
        return;
    m_symboolZichtbaar = zichtbaar;
    // No new geometry is asked for: a hidden symbol keeps its room, so the size stays the same.
    update();
}

QSize Keuzeregel::sizeHint() const {
    const QSizeF label = labelmaat(font(), tussenruimte);
    return QSizeF(label.width() + 2 * Keuzeregelbeeld::zijruimte,
                  label.height() + 2 * Keuzeregelbeeld::hoogteruimte)
        .toSize()
        .grownBy({0, 0, 1, 0});
}

void Keuzeregel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    // A disabled row is not lit, even with the pointer over it.
    Keuzeregelbeeld::teken(
        schilder, rect(), erboven() && isEnabled(), ingedrukt(),
        [this](QPainter& p, const QRectF& vak, const QColor& inkt) {
            const QFontMetricsF maten(font());
            qreal x = vak.left();
            if (!symbool().isEmpty()) {
                const qreal s = maten.height() * 0.95;
                if (m_symboolZichtbaar)
                    Iconen::teken(p, QRectF(x, vak.center().y() - s / 2, s, s), symbool(), inkt);
                // Moves on whether or not the symbol was drawn, so the texts of marked and
                // unmarked rows line up. With a font height of 20 the symbol is 19 wide and the
                // text starts 25 further on.
                x += s + tussenruimte;
            }
            p.setFont(font());
            p.setPen(inkt);
            p.drawText(QRectF(x, vak.top(), vak.right() - x, vak.height()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       maten.elidedText(ingekort(text()), Qt::ElideRight, vak.right() - x));
        });
}

qreal Keuzeregel::focusstraal() const {
    return Keuzeregelbeeld::straal;
}
