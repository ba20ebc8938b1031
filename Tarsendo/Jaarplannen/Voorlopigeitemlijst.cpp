/*
 * Fills a plain list widget with the titles of the column's items and keeps each id in the user
 * role, so that a click can hand it to the column model.
 */
#include "Tarsendo/Jaarplannen/Voorlopigeitemlijst.h"

#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Voorlopigeitemlijst::Voorlopigeitemlijst(ItemkolomModel& kolom, QWidget* ouder)
    : QWidget(ouder), m_kolom(kolom), m_lijst(new QListWidget) {
    setObjectName(u"voorlopigeItemlijst"_s);
    auto* kolomlaag = new QVBoxLayout(this);
    kolomlaag->setContentsMargins(20, 12, 20, 20);
    kolomlaag->setSpacing(8);
    kolomlaag->addWidget(tekstlabel(u"Items"_s, Letters::callout(QFont::DemiBold), Palet::primair()));
    m_lijst->setFrameShape(QFrame::NoFrame);
    kolomlaag->addWidget(m_lijst, 1);
    connect(m_lijst, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A copy: opening the item rebuilds this list.
        const QString id = item->data(Qt::UserRole).toString();
        m_kolom.naar(id);
    });
    werkBij();
}

// Starts over from the column's current items, so the list's selection is lost. Within this class
// it runs only at construction; no signal of the column is connected to it.
void Voorlopigeitemlijst::werkBij() {
    m_lijst->clear();
    for (const Jaarplanpunt& punt : m_kolom.bron().punten) {
        // Given the list as parent, the entry is appended to it and owned by it; clear deletes it.
        auto* item = new QListWidgetItem(ingekort(Jaarplanregels::weergavetitel(punt)), m_lijst);
        item->setData(Qt::UserRole, punt.id);
    }
}
