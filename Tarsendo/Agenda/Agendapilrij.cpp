/*
 * Draws one row of the filter list as a check mark, a coloured dot and a name, side by side.
 * sizeHint() and paintEvent() lay out the same sequence of widths, so a change in one needs the
 * same change in the other. The row holds the state it was built with and changes nothing itself;
 * its owner acts on the click.
 */
#include "Tarsendo/Agenda/Agendapilrij.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qreal tussenruimte = 6;
constexpr qreal vinkmaat = 11;
constexpr qreal bolmaat = 8;

} // namespace

Agendapilrij::Agendapilrij(const QString& naam, std::optional<qint64> tint, bool getoond, QWidget* ouder)
    : Getekendeknop(ingekort(naam), {}, ouder), m_tint(tint), m_getoond(getoond) {
    setFont(Letters::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCheckable(true);
    // A click flips this checked state, but the painting reads m_getoond, which stays as
    // constructed. The tick on screen therefore changes only when the list is filled with new
    // rows.
    setChecked(getoond);
    setAccessibleName(ingekort(naam));
}

QSize Agendapilrij::sizeHint() const {
    const QFontMetricsF maten(font());
    // A name 100 wide gives 11 + 6 + 8 + 6 + 100 = 131, before the side margins and the extra
    // pixel against rounding down.
    const qreal breedte = vinkmaat + tussenruimte + bolmaat + tussenruimte + maten.horizontalAdvance(text());
    return QSizeF(breedte + 2 * Keuzeregelbeeld::zijruimte,
                  maten.height() + 2 * Keuzeregelbeeld::hoogteruimte)
        .toSize()
        .grownBy({0, 0, 1, 0});
}

void Agendapilrij::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Keuzeregelbeeld::teken(schilder, rect(), erboven() && isEnabled(), ingedrukt(),
                           [this](QPainter& p, const QRectF& vak, const QColor& inkt) {
                               p.setRenderHint(QPainter::Antialiasing);
                               qreal x = vak.left();
                               const qreal midden = vak.center().y();
                               if (m_getoond)
                                   Iconen::teken(p, QRectF(x, midden - vinkmaat / 2, vinkmaat, vinkmaat),
                                                 u"checkmark", inkt);
                               // Moves on whether or not the mark was drawn. From a left edge of 0
                               // the dot is at 17 and the name at 31 in every row.
                               x += vinkmaat + tussenruimte;
                               p.setPen(Qt::NoPen);
                               p.setBrush(Palet::agendakleur(m_tint));
                               p.drawEllipse(QRectF(x, midden - bolmaat / 2, bolmaat, bolmaat));
                               x += bolmaat + tussenruimte;
                               const QFontMetricsF maten(font());
                               p.setFont(font());
                               p.setPen(inkt);
                               p.drawText(QRectF(x, vak.top(), vak.right() - x, vak.height()),
                                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                          maten.elidedText(text(), Qt::ElideRight, vak.right() - x));
                           });
}
