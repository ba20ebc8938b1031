/*
 * Styles a label as a card and places it by hand over its parent. It starts hidden and plaats does
 * not show it, so the caller does; plaats fixes the size, so a changed text needs another call.
 */
#include "Tarsendo/Onderdelen/Meldinglaag.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QMouseEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

Meldinglaag::Meldinglaag(const QColor& tekstkleur, QWidget* ouder) : QLabel(ouder) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(14);
    setFont(Letters::stijl(Letters::Stijl::body));
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Klik om te sluiten."_s);
    setStyleSheet(u"QLabel { background: %1; border: 1px solid %2; border-radius: 12px; color: %3; }"_s.arg(
        Palet::meldingvlak().name(), Palet::meldingrand().name(), tekstkleur.name()));
    hide();
}

void Meldinglaag::plaats(const QRect& vak, int breedte, bool boven) {
    // In a `vak` 400 wide, a `breedte` of 500 gives 368, with 16 free on either side. The floor of
    // 100 wins in a narrow one: 120 gives 100, not 88.
    const int w = std::max(std::min(breedte, vak.width() - 32), 100);
    // An empty notice has no height for a width; it keeps the height of its margins.
    const int h = heightForWidth(w);
    setFixedSize(w, h >= 0 ? h : sizeHint().height());
    const int x = vak.left() + (vak.width() - w) / 2;
    // Reads height(), so the size must be set first.
    move(x, boven ? vak.top() + 12 : vak.top() + (vak.height() - height()) / 2);
    raise();
}

void Meldinglaag::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
        emit gelezen();
}
