#include "Tarsendo/Onderdelen/Stroom.h"

#include <QWidget>

Stroom::Stroom(int tussenruimte, QWidget* ouder) : QLayout(ouder), m_tussenruimte(tussenruimte) {
    setContentsMargins(0, 0, 0, 0);
}

Stroom::~Stroom() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void Stroom::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* Stroom::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* Stroom::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int Stroom::heightForWidth(int breedte) const {
    return schik(QRect(0, 0, breedte, 0), false);
}

QSize Stroom::minimumSize() const {
    QSize maat;
    for (const QLayoutItem* item : m_items)
        maat = maat.expandedTo(item->minimumSize());
    const QMargins marge = contentsMargins();
    return maat + QSize(marge.left() + marge.right(), marge.top() + marge.bottom());
}

QSize Stroom::sizeHint() const {
    // Everything on one row, when there is room for it.
    int breedte = 0;
    int hoogte = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        breedte += (breedte > 0 ? m_tussenruimte : 0) + item->sizeHint().width();
        hoogte = std::max(hoogte, item->sizeHint().height());
    }
    const QMargins marge = contentsMargins();
    return {breedte + marge.left() + marge.right(), hoogte + marge.top() + marge.bottom()};
}

void Stroom::setGeometry(const QRect& vak) {
    QLayout::setGeometry(vak);
    schik(vak, true);
}

int Stroom::schik(const QRect& vak, bool plaats) const {
    const QRect binnen = vak.marginsRemoved(contentsMargins());
    int x = binnen.x();
    int y = binnen.y();
    int rijhoogte = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize maat = item->sizeHint();
        // A widget wider than the whole row still gets a row of its own.
        if (x > binnen.x() && x + maat.width() > binnen.right() + 1) {
            x = binnen.x();
            y += rijhoogte + m_tussenruimte;
            rijhoogte = 0;
        }
        if (plaats)
            item->setGeometry(QRect(QPoint(x, y), maat));
        x += maat.width() + m_tussenruimte;
        rijhoogte = std::max(rijhoogte, maat.height());
    }
    const QMargins marge = contentsMargins();
    return y + rijhoogte - vak.y() + marge.bottom();
}
