/*
 * Draws and measures one sidebar row by hand: a capsule, a symbol, a title and a count. The
 * painting, the size hint and the cutting off of the title share the same margins and fonts, so a
 * change to one of these has to hold for all three. The count is placed first, from the right
 * edge, and the title gets what remains between it and the symbol. Hover and density are the state
 * that changes after construction, and both ask for a repaint.
 */
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr qreal zijmarge = 10;
// One point less than the look gives above and below, so the list fits a window of the usual size;
// one when the sidebar is short of room.
constexpr qreal bovenmarge = 4;
constexpr qreal dichteBovenmarge = 1;
constexpr qreal symboolbreedte = 18;
constexpr qreal tussenruimte = 8;
// The body text's line on the platform the look comes from; Noto Sans's own line box (18 at 13) is
// taller and would push the sidebar's last rows and its hint out of a window of the usual size.
constexpr qreal labelhoogte = 16;
} // namespace

// `rij` is moved into the member, so the body reads `m_rij`.
Zijbalkrij::Zijbalkrij(Zijbalkinhoud::Rij rij, QWidget* ouder)
    : QAbstractButton(ouder), m_rij(std::move(rij)) {
    setText(m_rij.titel);
    setToolTip(platteTip(m_rij.hulp.value_or(QString())));
    setCursor(Qt::PointingHandCursor);
    // Makes Qt send the hover events that `event` turns into the highlight.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_rij.titel);
}

void Zijbalkrij::zetDicht(bool dicht) {
    if (dicht == m_dicht)
        return;
    m_dicht = dicht;
    // The height hint depends on the density and the vertical policy is fixed, so the layout has
    // to ask again; a repaint alone would keep the old height.
    updateGeometry();
    update();
}

QString Zijbalkrij::aantaltekst() const {
    return m_rij.aantal ? locale().toString(*m_rij.aantal) : QString();
}

// The chosen look wins over the hover look. Transparent tells the painting to skip the capsule.
QColor Zijbalkrij::achtergrond() const {
    if (m_rij.gekozen)
        return Palet::gekozenvlak();
    if (m_erboven) {
        QColor c = Palet::primair();
        c.setAlphaF(0.05f);
        return c;
    }
    return Qt::transparent;
}

QColor Zijbalkrij::symboolkleur() const {
    return m_rij.gekozen ? Palet::accent() : Palet::secundair();
}

QFont Zijbalkrij::titelletters() const {
    return Letters::body(m_rij.gekozen ? QFont::DemiBold : QFont::Normal);
}

QFont Zijbalkrij::aantalletters() const {
    if (m_rij.opvallend)
        return Letters::stijl(Letters::Stijl::caption2, QFont::Bold, true);
    return Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
}

QSize Zijbalkrij::sizeHint() const {
    const QFontMetricsF m(titelletters());
    // Gives 16 + 2 × 4 = 24 normally and 16 + 2 × 1 = 18 when dense.
    const qreal hoogte = labelhoogte + 2 * (m_dicht ? dichteBovenmarge : bovenmarge);
    const qreal breedte =
        2 * zijmarge + symboolbreedte + tussenruimte + m.horizontalAdvance(m_rij.titel) + 4 + 30;
    return QSizeF(breedte, hoogte).toSize();
}

// Narrower than most titles need, which lets the sidebar shrink; the title is then cut off with an
// ellipsis.
QSize Zijbalkrij::minimumSizeHint() const {
    return QSize(80, sizeHint().height());
}

bool Zijbalkrij::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::HoverEnter || gebeurtenis->type() == QEvent::HoverLeave) {
        m_erboven = gebeurtenis->type() == QEvent::HoverEnter;
        update();
    }
    // Passed on even after a hover change, so the button keeps its own handling.
    return QAbstractButton::event(gebeurtenis);
}

// Clicks count inside the same capsule that is painted, so the corners outside its round ends do
// not respond.
bool Zijbalkrij::hitButton(const QPoint& punt) const {
    QPainterPath capsule;
    const QRectF vak = rect();
    capsule.addRoundedRect(vak, vak.height() / 2, vak.height() / 2);
    return capsule.contains(punt);
}

QRectF Zijbalkrij::badgevak(const QRectF& binnen) const {
    const QFontMetricsF m(aantalletters());
    const QString tekst = aantaltekst();
    if (m_rij.opvallend) {
        // The padding is 12 in total and the width never drops below the height: text 5 wide gives
        // 18, a circle, and text 20 wide gives 32. The height of 18 just fits a dense row.
        const qreal breedte = std::max<qreal>(18, m.horizontalAdvance(tekst) + 12);
        return QRectF(binnen.right() - breedte, binnen.center().y() - 9, breedte, 18);
    }
    const qreal breedte = m.horizontalAdvance(tekst);
    return QRectF(binnen.right() - breedte, 0, breedte, height());
}

QRectF Zijbalkrij::titelvak() const {
    const QRectF vak = QRectF(rect());
    const qreal marge = m_dicht ? dichteBovenmarge : bovenmarge;
    const QRectF binnen = vak.adjusted(zijmarge, marge, -zijmarge, -marge);
    // In a row 200 wide without a count the title runs from 36 to 190. A plain count 20 wide
    // starts at 170, so the title then ends at 166.
    const qreal rechts = m_rij.aantal ? badgevak(binnen).left() - 4 : binnen.right();
    const qreal links = binnen.left() + symboolbreedte + tussenruimte;
    // Centred over the whole row: the font's line box is taller than the label.
    return QRectF(links, vak.top(), std::max<qreal>(0, rechts - links), vak.height());
}

// Measured with the same font and box the painting uses; otherwise the cut would not match the
// space.
QString Zijbalkrij::getoondeTitel() const {
    return QFontMetricsF(titelletters())
        .elidedText(ingekort(m_rij.titel), Qt::ElideRight, titelvak().width());
}

void Zijbalkrij::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vak = QRectF(rect());
    if (const QColor vulling = achtergrond(); vulling.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(vulling);
        p.drawRoundedRect(vak, vak.height() / 2, vak.height() / 2);
    }

    const qreal marge = m_dicht ? dichteBovenmarge : bovenmarge;
    const QRectF binnen = vak.adjusted(zijmarge, marge, -zijmarge, -marge);
    const int symboolmaat = 15;
    // The symbol as a pixmap kept once drawn: the rows are painted whenever the sidebar changes.
    const QPixmap symbool = Iconen::beeld(m_rij.symbool, symboolkleur(), symboolmaat, devicePixelRatioF());
    // Rounded to whole coordinates to keep the symbol from being smeared between pixels: at a left
    // margin of 10, the 15-wide symbol in its 18-wide slot would start at 11.5 and is drawn at 12.
    p.drawPixmap(QPointF(std::round(binnen.left() + (symboolbreedte - symboolmaat) / 2.0),
                         std::round(binnen.center().y() - symboolmaat / 2.0)),
                 symbool);

    if (m_rij.aantal) {
        const QRectF badge = badgevak(binnen);
        p.setFont(aantalletters());
        if (m_rij.opvallend) {
            QColor blauw(0x00, 0x7A, 0xFF);
            blauw.setAlphaF(0.65f);
            p.setPen(Qt::NoPen);
            p.setBrush(blauw);
            p.drawRoundedRect(badge, 9, 9);
            p.setPen(Qt::white);
        } else {
            p.setPen(Palet::tertiair());
        }
        p.drawText(badge, Qt::AlignCenter, aantaltekst());
    }

    // Set again because the count may have left its own font and pen on the painter.
    p.setFont(titelletters());
    p.setPen(Palet::primair());
    p.drawText(titelvak(), Qt::AlignVCenter | Qt::AlignLeft, getoondeTitel());
}
