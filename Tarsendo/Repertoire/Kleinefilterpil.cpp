/*
 * Draws the pill and turns a click on it into one of two signals. `zet` stores the text and state
 * that the size, the painting and the cross's hit area all read, so these three have to follow the
 * same measures.
 */
#include "Tarsendo/Repertoire/Kleinefilterpil.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr qreal zijruimte = 8;
constexpr qreal hoogteruimte = 2;
constexpr qreal chevron = 8;
constexpr qreal kruis = 8;
} // namespace

Kleinefilterpil::Kleinefilterpil(QWidget* ouder) : QWidget(ouder) {
    setFont(Letters::caption());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Kleinefilterpil::zet(const QString& tekst, bool actief) {
    // Equal values cost no new layout or repaint.
    if (m_tekst == tekst && m_actief == actief)
        return;
    m_tekst = tekst;
    m_actief = actief;
    updateGeometry();
    update();
}

QSize Kleinefilterpil::sizeHint() const {
    const QFontMetricsF maten(font());
    // The same steps as in `paintEvent`: text, 3, chevron, then 4 and the cross while active. A
    // change in one needs the other.
    qreal breedte = maten.horizontalAdvance(ingekort(m_tekst)) + 3 + chevron;
    if (m_actief)
        breedte += 4 + kruis;
    // `toSize` rounds to the nearest pixel, so one is added on the right: 67.4 becomes 67 and then
    // 68, and the text is not cut.
    return QSizeF(breedte + 2 * zijruimte, maten.height() + 2 * hoogteruimte + 2)
        .toSize()
        .grownBy({0, 0, 1, 0});
}

QRectF Kleinefilterpil::kruisvak() const {
    // An empty rectangle contains no point, so an inactive pill gives neither `losgelaten` nor the
    // cross's tooltip.
    if (!m_actief)
        return {};
    // The cross and a little room around it, at the trailing end.
    return QRectF(width() - zijruimte - kruis - 3, 0, kruis + zijruimte + 3, height());
}

void Kleinefilterpil::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the one-pixel border falls on whole pixels and stays within the
    // widget.
    const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor rand = Palet::accent();
    rand.setAlphaF(0.35);
    p.setPen(QPen(m_actief ? rand : Palet::randlijn(), 1));
    p.setBrush(m_actief ? Palet::accentvlak() : Palet::kaartvlak());
    p.drawRoundedRect(vak, vak.height() / 2, vak.height() / 2);

    const QColor inkt = m_actief ? Palet::accent() : Palet::secundair();
    const QFontMetricsF maten(font());
    const QString tekst = ingekort(m_tekst);
    qreal x = zijruimte;
    p.setFont(font());
    p.setPen(inkt);
    const qreal tekstbreedte = maten.horizontalAdvance(tekst);
    p.drawText(QRectF(x, 0, tekstbreedte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, tekst);
    x += tekstbreedte + 3;
    const qreal midden = height() / 2.0;
    Iconen::teken(p, QRectF(x, midden - chevron / 2, chevron, chevron), u"chevron.down", inkt);
    x += chevron + 4;
    if (m_actief)
        Iconen::teken(p, QRectF(x, midden - kruis / 2, kruis, kruis), u"xmark", inkt);
}

void Kleinefilterpil::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // Letting go of the button outside the pill cancels the click.
    if (gebeurtenis->button() != Qt::LeftButton || !rect().contains(gebeurtenis->position().toPoint()))
        return;
    if (kruisvak().contains(gebeurtenis->position()))
        emit losgelaten();
    else
        emit geklikt();
}

bool Kleinefilterpil::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        // Only the cross has a tooltip; moving on to the text takes it away.
        if (kruisvak().contains(hulp->pos()))
            QToolTip::showText(hulp->globalPos(), loslaathulp, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(gebeurtenis);
}
