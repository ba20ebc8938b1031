/*
 * Draws a choice row with room for a checkmark before its label. sizeHint and paintEvent use the
 * same mark size, margins and ingekort text, so the room asked for matches what is drawn; a change
 * to one belongs in the other.
 */
#include "Tarsendo/Repertoire/Vinkregel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr qreal tussenruimte = 6;
constexpr qreal zijruimte = 8;
constexpr qreal hoogteruimte = 4;
} // namespace

Vinkregel::Vinkregel(const QString& tekst, bool aan, QWidget* ouder)
    : Getekendeknop(tekst, {}, ouder), m_aan(aan) {
    setFont(Letters::callout());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button doesn't toggle itself on a click: the mark follows m_aan, which changes only
    // through zetAan.
    setCheckable(false);
}

void Vinkregel::zetAan(bool aan) {
    if (m_aan == aan)
        return;
    m_aan = aan;
    update();
}

qreal Vinkregel::vinkmaat() const {
    return QFontMetricsF(font()).height() * 0.8;
}

QSize Vinkregel::sizeHint() const {
    const QFontMetricsF maten(font());
    const qreal breedte = vinkmaat() + tussenruimte + maten.horizontalAdvance(ingekort(text()));
    // toSize rounds to the nearest pixel, so a width of 100.4 would become 100 and the label could
    // be elided; the extra pixel on the right makes it 101.
    return QSizeF(breedte + 2 * zijruimte, maten.height() + 2 * hoogteruimte).toSize().grownBy({0, 0, 1, 0});
}

void Vinkregel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Keuzeregelbeeld::teken(
        schilder, rect(), erboven() && isEnabled(), ingedrukt(),
        [this](QPainter& p, const QRectF&, const QColor& inkt) {
            const QRectF vak = QRectF(rect()).adjusted(zijruimte, hoogteruimte, -zijruimte, -hoogteruimte);
            const qreal s = vinkmaat();
            if (m_aan)
                Iconen::teken(p, QRectF(vak.left(), vak.center().y() - s / 2, s, s), u"checkmark", inkt);
            // The label starts after the mark's width whether or not the mark is drawn, so labels
            // line up and don't shift when the choice changes.
            const qreal x = vak.left() + s + tussenruimte;
            const QFontMetricsF maten(font());
            p.setFont(font());
            p.setPen(inkt);
            p.drawText(QRectF(x, vak.top(), vak.right() - x, vak.height()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       maten.elidedText(ingekort(text()), Qt::ElideRight, vak.right() - x));
        });
}
