/*
 * Draws two buttons that open a Keuzelijst of their own below themselves when clicked: a capsule
 * and a borderless one. Callers fill the list through keuzes(). In both classes sizeHint and
 * paintEvent use the same paddings, gap and chevron size, so a change to one has to be made in the
 * other.
 */
#include "Tarsendo/Onderdelen/Keuzepil.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

Keuzepil::Keuzepil(const QString& tekst, bool leeg, bool klein, QWidget* ouder)
    : Getekendeknop(tekst, {}, ouder), m_leeg(leeg), m_klein(klein), m_keuzes(new Keuzelijst(this, 120)) {
    connect(this, &QAbstractButton::clicked, this, [this] { m_keuzes->openOnder(this); });
}

QFont Keuzepil::letters() const {
    const QFont::Weight gewicht = m_leeg ? QFont::Normal : QFont::Medium;
    return m_klein ? Letters::stijl(Letters::Stijl::caption, gewicht, true) : Letters::callout(gewicht);
}

QColor Keuzepil::inkt() const {
    return m_leeg ? Palet::secundair() : Palet::primair();
}

QSize Keuzepil::sizeHint() const {
    const QFontMetricsF maten(letters());
    const qreal pijl = m_klein ? 7 : 8;
    const qreal vert = m_klein ? 2 : 3;
    // From left to right: padding 10, text, gap 4, chevron, padding 8. A 40 wide text in the
    // normal size gives 10 + 40 + 4 + 8 + 8 = 70, and 71 with the extra pixel, which makes up for
    // toSize rounding a fraction down.
    return QSizeF(10 + maten.horizontalAdvance(text()) + 4 + pijl + 8, maten.height() + 2 * vert).toSize() +
           QSize(1, 0);
}

void Keuzepil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setOpacity(ingedrukt() ? 0.7 : 1.0);
    Vorm::capsule(schilder, rect(), Palet::kaartvlak(), Palet::randlijn());
    const QFontMetricsF maten(letters());
    const qreal pijl = m_klein ? 7 : 8;
    const qreal breedte = maten.horizontalAdvance(text());
    schilder.setFont(letters());
    schilder.setPen(inkt());
    schilder.drawText(QRectF(10, 0, breedte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    Iconen::teken(schilder, QRectF(10 + breedte + 4, (height() - pijl) / 2, pijl, pijl), u"chevron.down",
                  Palet::secundair());
}

Menuknop::Menuknop(const QString& tekst, QWidget* ouder)
    : Getekendeknop(tekst, {}, ouder), m_keuzes(new Keuzelijst(this, 160)) {
    setFont(Letters::body());
    // Maximum makes the size hint the upper bound: the button may shrink to its minimum of 24 and
    // then cuts its text, but it does not stretch.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The lambda calls the virtual openKeuzes at the time of the click, so a subclass can open
    // something else without a connection of its own.
    connect(this, &QAbstractButton::clicked, this, [this] { openKeuzes(); });
}

void Menuknop::openKeuzes() {
    m_keuzes->openOnder(this);
}

QSize Menuknop::sizeHint() const {
    const QFontMetricsF maten(font());
    return QSizeF(maten.horizontalAdvance(text()) + 4 + 8 + 2, maten.height() + 4).toSize() + QSize(1, 0);
}

void Menuknop::zetGedempt(bool gedempt) {
    m_gedempt = gedempt;
    // Only the ink changes, so a repaint is enough and the layout is left alone.
    update();
}

void Menuknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    if (erboven() || ingedrukt())
        Vorm::afgerond(schilder, rect(), 5, Palet::quinair(), {});
    const QFontMetricsF maten(font());
    // The same 4 + 8 + 2 as in sizeHint. A 50 wide text gives a button of 65, which leaves 51
    // here, so at its hinted width the name fits in full; the chevron then stands from 56 to 64.
    const qreal ruimte = width() - 4 - 8 - 2;
    const QString getoond = maten.elidedText(ingekort(text()), Qt::ElideRight, ruimte);
    schilder.setFont(font());
    schilder.setPen(m_gedempt ? Palet::secundair() : Palet::primair());
    schilder.drawText(QRectF(1, 0, ruimte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, getoond);
    Iconen::teken(schilder, QRectF(width() - 9, (height() - 8) / 2.0, 8, 8), u"chevron.down",
                  Palet::secundair());
}
