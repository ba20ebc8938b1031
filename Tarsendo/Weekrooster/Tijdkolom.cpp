/*
 * Draws one label for every two slots and fixes its own size from the measures it is handed, so
 * new measures both resize and repaint it.
 */
#include "Tarsendo/Weekrooster/Tijdkolom.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Weekrooster/WeekroosterModel.h"

#include <QPainter>

#include <cmath>

Tijdkolom::Tijdkolom(QWidget* ouder) : QWidget(ouder) {
    zetMaten(m_maten);
}

void Tijdkolom::zetMaten(const Roostermaten& maten) {
    m_maten = maten;
    // The small addition keeps a sum that rounding left just under a whole number from losing a
    // point: 1023.9999999 becomes 1024, not 1023.
    setFixedSize(int(Roostermaten::tijdkolombreedte), int(std::floor(maten.kolomhoogte() + 1e-6)));
    update();
}

void Tijdkolom::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    const QFont letters = Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
    const double regel = QFontMetricsF(letters).height();
    schilder.setFont(letters);
    schilder.setPen(Palet::tertiair());
    const double uur = 2 * m_maten.halfuur;
    const QStringList tijden = WeekroosterModel::uurtijden();
    for (int i = 0; i < tijden.size(); ++i)
        // 8 points of room before the first day.
        schilder.drawText(QRectF(0, i * uur + 2, width() - 8, regel), Qt::AlignRight | Qt::AlignTop,
                          tijden.at(i));
}
