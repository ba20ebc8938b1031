/*
 * Draws one pupil row by hand, with a LeerlingAvatar as its only child widget. Data comes in
 * through zet and the chosen or hovered state through zetStaat, and both ask for a repaint.
 * Painting and tooltips take their positions from the same rectangle methods, so a symbol and its
 * help text stay together.
 */
#include "Tarsendo/Leerlingen/Leerlinglijstrij.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Shared by the avatar's effect and the painter, so a grey row is equally faint in both.
constexpr qreal vaag = 0.45;
constexpr int tussen = 10;
const QString lesuursymboolnaam = u"calendar.badge.exclamationmark"_s;
const QString kenmerksymboolnaam = u"cross.case"_s;

// Follows the caption font, so the symbols keep the size of the second line of text.
qreal symboolmaat() {
    return QFontMetricsF(Letters::caption()).height();
}

} // namespace

Leerlinglijstrij::Leerlinglijstrij(Administratie* administratie, QWidget* ouder)
    : QWidget(ouder), m_avatar(new LeerlingAvatar(administratie, std::nullopt, 28, false, this)) {
    setAttribute(Qt::WA_Hover);
    setFixedHeight(hoogte);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Lets the mouse through to the row, so hovering, clicks and tooltips also work above the
    // avatar.
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Leerlinglijstrij::zet(const Leerling& leerling, const Rijteksten::Inhoud& inhoud) {
    const bool anders = leerling != m_leerling;
    m_leerling = leerling;
    m_inhoud = inhoud;
    // Compared before m_leerling is overwritten. New texts for the same pupil leave the avatar
    // alone.
    if (anders)
        m_avatar->zetLeerling(leerling);
    // The faint look reaches the avatar through an effect, only on the rows that need it.
    if (inhoud.grijs && !m_vaag) {
        m_vaag = new QGraphicsOpacityEffect(m_avatar);
        m_vaag->setOpacity(vaag);
        m_avatar->setGraphicsEffect(m_vaag);
    } else if (!inhoud.grijs && m_vaag) {
        // Qt deletes the installed effect here, so the pointer is only cleared and must not be
        // deleted again.
        m_avatar->setGraphicsEffect(nullptr);
        m_vaag = nullptr;
    }
    update();
}

void Leerlinglijstrij::zetStaat(bool gekozen, bool zweeft) {
    if (gekozen == m_gekozen && zweeft == m_zweeft)
        return;
    if (gekozen != m_gekozen)
        m_avatar->zetGekozen(gekozen);
    m_gekozen = gekozen;
    m_zweeft = zweeft;
    update();
}

QRectF Leerlinglijstrij::capsule() const {
    return QRectF(rect()).adjusted(8, 1, -8, -1);
}

// The capsule's insets plus the padding inside it. A row 300 wide gives a box from x = 13 that is
// 267 wide, with its right edge at 280.
QRect Leerlinglijstrij::inhoudsvak() const {
    return rect().adjusted(8 + 5, 1 + 2, -8 - 12, -1 - 2);
}

// Empty without a current characteristic, which painting and hulpOp both read as no symbol.
// QRect::right() is the last pixel inside, hence the + 1: with the edge at 280 and a size of 14 it
// starts at 266.
QRectF Leerlinglijstrij::kenmerksymbool() const {
    if (!m_inhoud.lopendKenmerk)
        return {};
    const QRect vak = inhoudsvak();
    const qreal s = symboolmaat();
    return {vak.right() + 1 - s, vak.center().y() + 0.5 - s / 2, s, s};
}

QRectF Leerlinglijstrij::lesuursymbool() const {
    if (!m_inhoud.zonderLesuur)
        return {};
    const QRect vak = inhoudsvak();
    const qreal s = symboolmaat();
    // Moves up beside the other symbol when that is there: 266 - 10 = 256, so it starts at 242.
    // Alone it takes the outer place at 266.
    const qreal rechts = m_inhoud.lopendKenmerk ? kenmerksymbool().left() - tussen : vak.right() + 1;
    return {rechts - s, vak.center().y() + 0.5 - s / 2, s, s};
}

void Leerlinglijstrij::plaatsAvatar() {
    const QRect vak = inhoudsvak();
    // The integer centre rounds down for an even height, which the + 1 makes good. A box from 3 to
    // 36 has centre 19, so the avatar starts at 6, with 3 pixels free above and below.
    m_avatar->setGeometry(vak.left(), vak.center().y() + 1 - 14, 28, 28);
}

void Leerlinglijstrij::resizeEvent(QResizeEvent*) {
    plaatsAvatar();
}

QString Leerlinglijstrij::hulpOp(QPoint plek) const {
    // The rectangle is empty unless zonderLesuur holds a value, so it is dereferenced only when
    // there is one.
    if (lesuursymbool().contains(plek))
        return *m_inhoud.zonderLesuur;
    if (kenmerksymbool().contains(plek))
        return u"Heeft een lopend kenmerk"_s;
    return m_inhoud.grijsUitleg.value_or(QString());
}

bool Leerlinglijstrij::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        const QString tekst = hulpOp(hulp->pos());
        // Takes away the text of a symbol once the mouse rests on a part without help.
        if (tekst.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(hulp->globalPos(), tekst, this);
        // Handled even without a text, so the event does not go on to QWidget's own tooltip.
        return true;
    }
    return QWidget::event(gebeurtenis);
}

void Leerlinglijstrij::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // The chosen look wins over hovering. The capsule is painted before the opacity is set, so it
    // keeps its full strength on a grey row.
    if (m_gekozen)
        Vorm::capsule(schilder, capsule(), Palet::gekozenvlak(), QColor());
    else if (m_zweeft)
        Vorm::capsule(schilder, capsule(), Vorm::metDekking(Palet::accent(), 0.07), QColor());

    schilder.setOpacity(m_inhoud.grijs ? vaag : 1.0);
    const QRect vak = inhoudsvak();
    qreal rechts = vak.right() + 1;
    for (const auto& [symbool, plek] :
         {std::pair{lesuursymboolnaam, lesuursymbool()}, std::pair{kenmerksymboolnaam, kenmerksymbool()}})
        if (!plek.isNull()) {
            Iconen::teken(schilder, plek, symbool, Palet::secundair());
            // Ends up at the leftmost symbol drawn, or stays at the box's edge when there is none.
            rechts = std::min(rechts, plek.left());
        }
    const qreal links = vak.left() + 28 + tussen;
    // The gap is subtracted only when a symbol is there. In a row 300 wide links is 13 + 28 + 10 =
    // 51: no symbols leave 280 - 51 = 229, two of 14 leave 242 - 10 - 51 = 181. A very narrow row
    // gives 0 instead of a negative width.
    const qreal breedte = std::max<qreal>(0, rechts - (rechts < vak.right() + 1 ? tussen : 0) - links);

    // The weight changes the width of the name, so measuring and eliding must use this same font.
    const QFont naamletters = Letters::body(m_gekozen ? QFont::DemiBold : QFont::Medium);
    const QFont tweedeletters = Letters::caption();
    const QFontMetricsF naammaten(naamletters);
    const QFontMetricsF tweedematen(tweedeletters);
    const qreal totaal = naammaten.height() + 1 + tweedematen.height();
    // Centres the two lines and the 1 pixel between them as one block.
    const qreal boven = vak.top() + (vak.height() - totaal) / 2;

    schilder.setFont(naamletters);
    schilder.setPen(m_inhoud.naamloos ? Palet::secundair() : Palet::primair());
    schilder.drawText(QRectF(links, boven, breedte, naammaten.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      naammaten.elidedText(ingekort(m_inhoud.naam), Qt::ElideRight, breedte));
    schilder.setFont(tweedeletters);
    schilder.setPen(Palet::secundair());
    schilder.drawText(QRectF(links, boven + naammaten.height() + 1, breedte, tweedematen.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      tweedematen.elidedText(ingekort(m_inhoud.ondertitel), Qt::ElideRight, breedte));
}
