/*
 * Draws a bar button as a rounded tile with a shadow line below it, and answers for its size,
 * focus area and click area. Colours and opacity are worked out at each paint from m_stijl and the
 * button's state. sizeHint, paintEvent, focusvak and hitButton all count on the same shadow strip
 * at the bottom, so a change to it must suit all four.
 */
#include "Tarsendo/Onderdelen/Balkknop.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// Room under the tile for its one-point shadow.
constexpr qreal schaduw = 1;
} // namespace

Balkknop::Balkknop(const QString& tekst, const QString& symbool, QWidget* ouder)
    : Balkknop(tekst, symbool, Stijl{}, ouder) {}

Balkknop::Balkknop(const QString& tekst, const QString& symbool, Stijl stijl, QWidget* ouder)
    : Getekendeknop(tekst, symbool, ouder), m_stijl(stijl) {
    setFont(Letters::callout());
}

// The chevron changes the width, so the layout must ask for the size again besides the repaint.
void Balkknop::zetStijl(Stijl stijl) {
    m_stijl = stijl;
    updateGeometry();
    update();
}

QColor Balkknop::tegel() const {
    return Palet::kaartvlak();
}

QColor Balkknop::rand() const {
    return Palet::randlijn();
}

QColor Balkknop::inkt() const {
    return m_stijl.rood ? Palet::rood() : Palet::primair();
}

// Pressed is tested first, so it wins over the enabled state.
qreal Balkknop::dekking() const {
    if (ingedrukt())
        return 0.7;
    return isEnabled() ? 1.0 : 0.5;
}

// A square of 0.8 times the line height of the small font: a height of 15 gives 12 by 12. Without
// a chevron the size is empty.
QSizeF Balkknop::pijlmaat() const {
    if (!m_stijl.pijl)
        return {};
    const qreal s = QFontMetricsF(Letters::caption2(QFont::DemiBold)).height() * 0.8;
    return {s, s};
}

// The extra pixel of width makes up for toSize rounding down: a label of 50.4 by 16 gives 72.4 by
// 27, rounded to 72 and grown to 73 by 27.
QSize Balkknop::sizeHint() const {
    QSizeF label = labelmaat(font(), tussenruimte);
    if (m_stijl.pijl)
        label.rwidth() += tussenruimte + pijlmaat().width();
    return QSizeF(label.width() + 2 * zijruimte, label.height() + 2 * hoogteruimte + schaduw)
        .toSize()
        .grownBy({0, 0, 1, 0});
}

void Balkknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setOpacity(dekking());
    const QRectF tegelvak = QRectF(rect()).adjusted(0, 0, 0, -schaduw);
    schilder.setPen(Qt::NoPen);
    // The shadow is the tile's own shape moved down by one and drawn first, so the tile covers all
    // but its lower edge.
    schilder.setBrush(QColor(0, 0, 0, 10)); // black at 0.04
    schilder.drawPath(Vorm::afgerond(tegelvak.translated(0, schaduw), straal));
    Vorm::afgerond(schilder, tegelvak, straal, tegel(), rand());

    const QRectF inhoud = tegelvak.adjusted(zijruimte, hoogteruimte, -zijruimte, -hoogteruimte);
    if (!m_stijl.pijl) {
        tekenLabel(schilder, inhoud, font(), inkt(), tussenruimte);
        return;
    }
    const QSizeF pijl = pijlmaat();
    // The label's area ends one gap before the chevron, matching the width that sizeHint added.
    const QRectF labelvak = inhoud.adjusted(0, 0, -(pijl.width() + tussenruimte), 0);
    tekenLabel(schilder, labelvak, font(), inkt(), tussenruimte);
    Iconen::teken(
        schilder,
        QRectF(QPointF(inhoud.right() - pijl.width(), inhoud.center().y() - pijl.height() / 2), pijl),
        u"chevron.down", Palet::secundair());
}

QRectF Balkknop::focusvak() const {
    return QRectF(rect()).adjusted(0, 0, 0, -schaduw);
}

// Tests against the rounded tile, so a click on the shadow strip or just outside a corner does not
// count.
bool Balkknop::hitButton(const QPoint& punt) const {
    return Vorm::afgerond(QRectF(rect()).adjusted(0, 0, 0, -schaduw), straal).contains(QPointF(punt));
}
