/*
 * Draws a button as a line of text in the accent colour, in the secondary colour while pressed and
 * underlined under the pointer.
 */
#include "Tarsendo/Leerlingen/Leerlingentabellink.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

Leerlingentabellink::Leerlingentabellink(const QString& tekst, QWidget* ouder)
    : Getekendeknop(tekst, {}, ouder) {
    setFont(Letters::callout());
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab, while a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

QSize Leerlingentabellink::sizeHint() const {
    const QFontMetrics maten(font());
    return {maten.horizontalAdvance(text()) + 2, maten.height() + 4};
}

void Leerlingentabellink::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setFont(font());
    schilder.setPen(isDown() ? Palet::secundair() : Palet::systeemaccent());
    schilder.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (erboven()) {
        const QFontMetricsF maten(font());
        // Just below the baseline of the centred text: height 20 and ascent 12 give 10 + 6 + 1.5 =
        // 17.5.
        const qreal lijn = height() / 2.0 + maten.ascent() / 2 + 1.5;
        schilder.drawLine(QPointF(0, lijn), QPointF(maten.horizontalAdvance(text()), lijn));
    }
}
