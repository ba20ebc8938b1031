/*
 * Draws a trash symbol as a flat button and runs the given action on a click. The side of the
 * symbol follows from the font height in both sizeHint and paintEvent, so a change to the factor
 * belongs in both.
 */
#include "Tarsendo/Onderdelen/Wisknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

Wisknop::Wisknop(const QString& hulp, std::function<void()> actie, QWidget* ouder)
    : Getekendeknop(u"Verwijderen"_s, u"trash"_s, ouder) {
    setToolTip(platteTip(hulp));
    // The label is only drawn as its symbol; screen readers still get the word.
    setAccessibleName(u"Verwijderen"_s);
    setAccessibleDescription(hulp);
    setFont(Letters::callout());
    // An empty function is allowed; the click then does nothing.
    connect(this, &QAbstractButton::clicked, this, [actie = std::move(actie)] {
        if (actie)
            actie();
    });
}

QSize Wisknop::sizeHint() const {
    // Four more than the symbol: a font 20 high gives 19, and so a button of 23.
    const qreal symbool = QFontMetricsF(font()).height() * 0.95;
    return QSizeF(symbool + 4, symbool + 4).toSize();
}

QColor Wisknop::inkt() const {
    // A plain button: the symbol itself answers, a little stronger while pressed.
    if (!isEnabled())
        return Palet::tertiair();
    // Reached only when enabled, so a disabled button keeps its faint colour even while pressed.
    return ingedrukt() ? Palet::primair() : Palet::secundair();
}

void Wisknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const qreal s = QFontMetricsF(font()).height() * 0.95;
    // Centred in whatever size the layout gave: 23 wide with a symbol of 19 leaves 2 on either
    // side.
    const QRectF vak(QPointF(width() - s, height() - s) / 2, QSizeF(s, s));
    Iconen::teken(schilder, vak, symbool(), inkt());
}
