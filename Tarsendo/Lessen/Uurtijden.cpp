/*
 * Draws the start and end time of an hour as two left-aligned lines in a column of fixed width.
 * Two rectangles, beginvak() and eindevak(), place the lines, and paintEvent() draws into exactly
 * those. Fonts are fetched anew on every call, so measuring and drawing always use the same ones.
 */
#include "Tarsendo/Lessen/Uurtijden.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int links = 14;
constexpr int boven = 8;
constexpr int tussen = 1;

QFont beginletters() {
    return Letters::stijl(Letters::Stijl::callout, QFont::DemiBold, true);
}

QFont eindeletters() {
    return Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
}

} // namespace

Uurtijden::Uurtijden(const QString& begin, const QString& einde, QWidget* ouder)
    : QWidget(ouder), m_begin(begin), m_einde(einde) {
    setObjectName(QStringLiteral("tijd"));
    setFixedWidth(breedte);
}

QRect Uurtijden::beginvak() const {
    return {links, boven, width() - links, QFontMetrics(beginletters()).height()};
}

QRect Uurtijden::eindevak() const {
    const QRect begin = beginvak();
    return {links, begin.bottom() + 1 + tussen, width() - links, QFontMetrics(eindeletters()).height()};
}

int Uurtijden::tekstbreedte() const {
    return std::max(QFontMetrics(beginletters()).horizontalAdvance(m_begin),
                    QFontMetrics(eindeletters()).horizontalAdvance(m_einde));
}

QSize Uurtijden::sizeHint() const {
    // Must add up to the bottom of eindevak(), or the end time is clipped.
    return {breedte,
            boven + QFontMetrics(beginletters()).height() + tussen + QFontMetrics(eindeletters()).height()};
}

void Uurtijden::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    const int regel = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    schilder.setFont(beginletters());
    schilder.setPen(Palet::primair());
    schilder.drawText(beginvak(), regel, m_begin);
    schilder.setFont(eindeletters());
    schilder.setPen(Palet::tertiair());
    schilder.drawText(eindevak(), regel, m_einde);
}
