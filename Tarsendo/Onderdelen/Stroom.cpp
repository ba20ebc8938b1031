/*
 * Arranges widgets in rows through one static function, schik, which works on sizes alone.
 * Measuring and placing both go through it, so the height given for a width matches the rows that
 * setGeometry makes at that width. In between, schikking leaves out the empty items and takes the
 * side margins off the width, and metMarges adds the margins back to a measured size. The layout
 * owns its items, not the widgets in them.
 */
#include "Tarsendo/Onderdelen/Stroom.h"

#include <QWidget>

Stroom::Stroom(int tussenruimte, QWidget* ouder) : QLayout(ouder), m_tussenruimte(tussenruimte) {
    setContentsMargins(0, 0, 0, 0);
}

// QLayout leaves the deletion of items to its subclass; takeAt returns null once the list is
// empty, which ends the loop.
Stroom::~Stroom() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

Stroom::Schikking Stroom::schik(const QList<QSize>& maten, std::optional<int> breedte, int tussenruimte) {
    Schikking schikking;
    schikking.vakken.reserve(maten.size());
    int x = 0;
    int y = 0;
    int rijhoogte = 0;
    int breedste = 0;
    for (const QSize& maat : maten) {
        // With widths 40, 50 and 30, a gap of 10 and a width of 100, the second starts at 50 and
        // ends exactly at 100, so it stays; the third would start at 110 and opens a new row. If
        // all are 20 high, that row starts at y = 30 and the whole is 100 x 50.
        if (breedte && x > 0 && x + maat.width() > *breedte) {
            y += rijhoogte + tussenruimte;
            x = 0;
            rijhoogte = 0;
        }
        schikking.vakken.append(QRect(QPoint(x, y), maat));
        // Taken before the gap is added, so the gap after the last widget of a row does not count.
        breedste = std::max(breedste, x + maat.width());
        x += maat.width() + tussenruimte;
        rijhoogte = std::max(rijhoogte, maat.height());
    }
    schikking.maat = QSize(breedste, y + rijhoogte);
    return schikking;
}

void Stroom::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* Stroom::itemAt(int index) const {
    // Qt walks through a layout until it gets null, so an index out of range must give null.
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* Stroom::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

std::pair<QList<QLayoutItem*>, Stroom::Schikking> Stroom::schikking(std::optional<int> breedte) const {
    QList<QLayoutItem*> items;
    QList<QSize> maten;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        items.append(item);
        maten.append(item->sizeHint());
    }
    if (breedte) {
        const QMargins marge = contentsMargins();
        breedte = *breedte - marge.left() - marge.right();
    }
    return {items, schik(maten, breedte, m_tussenruimte)};
}

QSize Stroom::metMarges(QSize maat) const {
    const QMargins marge = contentsMargins();
    return maat + QSize(marge.left() + marge.right(), marge.top() + marge.bottom());
}

int Stroom::heightForWidth(int breedte) const {
    return metMarges(schikking(breedte).second.maat).height();
}

QSize Stroom::minimumSize() const {
    // Narrower than its widest widget it cannot get: that one stands alone on a row.
    QSize maat;
    // The height here is that of the tallest single item; the height of all the rows comes from
    // heightForWidth.
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            maat = maat.expandedTo(item->minimumSize());
    return metMarges(maat);
}

QSize Stroom::sizeHint() const {
    // Everything on one row, when there is room for it.
    return metMarges(schikking(std::nullopt).second.maat);
}

void Stroom::setGeometry(const QRect& vak) {
    QLayout::setGeometry(vak);
    // Takes the full width, since schikking subtracts the margins itself. Item i belongs to box i,
    // and the boxes start at (0, 0), so they are shifted to the inner corner.
    const auto [items, plan] = schikking(vak.width());
    const QRect binnen = vak.marginsRemoved(contentsMargins());
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setGeometry(plan.vakken[i].translated(binnen.topLeft()));
}
