/*
 * Paints a folder row by hand: a rounded tile when chosen, then the symbol, the count at the right
 * edge, the title in the space left over, and the outline on top. The size hints and paintEvent
 * work from the same spacing constants, so a change in the painted layout has to be carried into
 * the hints as well.
 */
#include "Tarsendo/Materiaal/Maprijknop.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int zij = 8;
constexpr int boven = 5;
constexpr int symboolbreedte = 18;
constexpr int tussen = 8;

} // namespace

Maprijknop::Maprijknop(EigenmateriaalschermModel::Maprij rij, QWidget* ouder)
    : QAbstractButton(ouder), m_rij(std::move(rij)) {
    setText(m_rij.titel);
    setAccessibleName(m_rij.titel);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Maprijknop::zetRij(EigenmateriaalschermModel::Maprij rij) {
    if (rij == m_rij)
        return;
    m_rij = std::move(rij);
    // The button's text and accessible name are copies of the title, so they are renewed together
    // with m_rij, which the painting reads.
    setText(m_rij.titel);
    setAccessibleName(m_rij.titel);
    update();
}

void Maprijknop::zetOmlijnd(bool omlijnd) {
    if (omlijnd == m_omlijnd)
        return;
    m_omlijnd = omlijnd;
    update();
}

QString Maprijknop::aantaltekst() const {
    return m_rij.aantal > 0 ? QString::number(m_rij.aantal) : QString();
}

QSize Maprijknop::sizeHint() const {
    const QFontMetrics maten(Letters::body());
    // Room for the count is reserved whether or not one shows: a title 100 wide asks for 16 + 18 +
    // 8 + 100 + 4 + 24 = 170.
    return {2 * zij + symboolbreedte + tussen + maten.horizontalAdvance(m_rij.titel) + 4 + 24,
            std::max(maten.height(), symboolbreedte) + 2 * boven};
}

QSize Maprijknop::minimumSizeHint() const {
    // The title is left out, so a narrow column can shrink the row to 66 and paintEvent elides the
    // text.
    return {2 * zij + symboolbreedte + tussen + 24, sizeHint().height()};
}

void Maprijknop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_rij.gekozen) {
        QPainterPath tegel;
        tegel.addRoundedRect(vak, 6, 6);
        p.fillPath(tegel, Palet::gekozenvlak());
    }
    const QColor inkt = m_rij.gekozen ? Palet::accent() : Palet::secundair();
    const int midden = height() / 2;
    Iconen::teken(p, QRectF(zij, midden - 8, 16, 16), m_rij.symbool, inkt);

    int rechts = width() - zij;
    // The count goes first because its width decides where the title ends: in a row 200 wide, a
    // count of 20 moves `rechts` from 192 to 168, which leaves 168 - 34 = 134 for the title.
    if (const QString aantal = aantaltekst(); !aantal.isEmpty()) {
        const QFont letters = Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
        p.setFont(letters);
        p.setPen(Palet::secundair());
        const int breedte = QFontMetrics(letters).horizontalAdvance(aantal);
        p.drawText(QRect(rechts - breedte, 0, breedte, height()), Qt::AlignVCenter | Qt::AlignRight, aantal);
        rechts -= breedte + 4;
    }
    const int links = zij + symboolbreedte + tussen;
    p.setFont(Letters::body());
    p.setPen(Palet::primair());
    const QFontMetrics maten(p.font());
    p.drawText(QRect(links, 0, rechts - links, height()), Qt::AlignVCenter | Qt::AlignLeft,
               maten.elidedText(m_rij.titel, Qt::ElideRight, rechts - links));
    if (m_omlijnd) {
        p.setPen(QPen(Palet::accent(), 2));
        p.setBrush(Qt::NoBrush);
        // A pen of 2 is centred on its path, so an inset of 1 keeps the whole stroke inside the
        // widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}
