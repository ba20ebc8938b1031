#include "Tarsendo/Repertoire/Keuzeballon.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Repertoire/Vinkregel.h"

#include <QFrame>
#include <QPointer>
#include <QVBoxLayout>

Keuzeballon::Keuzeballon(QWidget* ouder, int minimumBreedte) : Ballon(ouder) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(6, 6, 6, 6);
    lagen->setSpacing(2);
    m_rijen = lagen;
    if (minimumBreedte > 0)
        setMinimumWidth(minimumBreedte);
}

void Keuzeballon::zetRegels(const QList<Regel>& regels) {
    while (QLayoutItem* item = m_rijen->takeAt(0)) {
        // A row may be the one whose click rebuilds them: it goes once that click is over.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    for (const Regel& regel : regels) {
        if (regel.naam.isEmpty()) {
            auto* lijn = new QFrame;
            lijn->setFixedHeight(1);
            lijn->setAutoFillBackground(true);
            Palet::legVlak(lijn, Palet::scheiding());
            m_rijen->addSpacing(2);
            m_rijen->addWidget(lijn);
            m_rijen->addSpacing(2);
            continue;
        }
        auto* rij = new Vinkregel(regel.naam, regel.aan);
        QPointer<Keuzeballon> zelf(this);
        connect(rij, &QAbstractButton::clicked, this, [zelf, regel] {
            // The choice may rebuild the rows (and so this one): close first when it says so.
            if (regel.sluit && zelf)
                zelf->close();
            if (regel.kies)
                regel.kies();
        });
        m_rijen->addWidget(rij);
    }
    adjustSize();
}

QList<Vinkregel*> Keuzeballon::rijen() const {
    return findChildren<Vinkregel*>(QString(), Qt::FindDirectChildrenOnly);
}
