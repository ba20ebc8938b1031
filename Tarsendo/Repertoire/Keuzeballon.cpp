#include "Tarsendo/Repertoire/Keuzeballon.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Repertoire/Vinkregel.h"

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

Keuzeballon::Keuzeballon(QWidget* ouder, int minimumBreedte, int hoogstens)
    : Ballon(ouder)
    , m_rol(new QScrollArea)
    , m_vak(new QWidget)
    , m_rijen(new QVBoxLayout(m_vak))
    , m_minimumBreedte(minimumBreedte)
    , m_hoogstens(hoogstens) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(m_rol);
    m_rijen->setContentsMargins(6, 6, 6, 6);
    m_rijen->setSpacing(2);
    // The popover's own card shows through.
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rol->setWidgetResizable(true);
    m_rol->viewport()->setAutoFillBackground(false);
    m_rol->setWidget(m_vak);
    m_vak->setAutoFillBackground(false); // the scroll area turned it on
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
            lijn->show();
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
        // Shown now, so the size below counts it also while the popover is open.
        rij->show();
    }
    // As high as the rows, up to the limit; a scroll bar then takes its room beside them.
    const QSize maat = m_vak->sizeHint();
    const bool rolt = m_hoogstens > 0 && maat.height() > m_hoogstens;
    const int balk = rolt ? m_rol->verticalScrollBar()->sizeHint().width() : 0;
    m_rol->setFixedSize(qMax(maat.width() + balk, m_minimumBreedte), rolt ? m_hoogstens : maat.height());
    adjustSize();
}

QList<Vinkregel*> Keuzeballon::rijen() const {
    return m_vak->findChildren<Vinkregel*>(QString(), Qt::FindDirectChildrenOnly);
}
