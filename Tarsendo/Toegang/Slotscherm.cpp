#include "Tarsendo/Toegang/Slotscherm.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Slot.h"
#include "Tarsendo/Toegang/Ontgrendelscherm.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

Slotscherm::Slotscherm(Voorkeuren& voorkeuren, QObject* ouder) : QObject(ouder), m_voorkeuren(voorkeuren) {}

void Slotscherm::toon(Sessie& sessie, Slot& slot) {
    if (!m_lagen.isEmpty())
        return;
    m_sessie = &sessie;
    m_slot = &slot;
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        if (!venster->isVisible() || venster->windowType() == Qt::Popup ||
            venster->windowType() == Qt::ToolTip)
            continue;
        auto* laag = new Ontgrendelscherm(sessie, slot, m_voorkeuren, venster);
        laag->setGeometry(venster->rect());
        laag->show();
        laag->raise();
        venster->installEventFilter(this);
        m_lagen.append(laag);
    }
}

void Slotscherm::verberg() {
    for (const QPointer<Ontgrendelscherm>& laag : std::as_const(m_lagen)) {
        if (!laag)
            continue;
        if (QWidget* venster = laag->parentWidget())
            venster->removeEventFilter(this);
        laag->deleteLater();
        laag->hide();
    }
    m_lagen.clear();
    m_sessie.clear();
    m_slot.clear();
}

bool Slotscherm::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The layer follows its window's size and stays on top of whatever the window adds.
    if (gebeurtenis->type() == QEvent::Resize || gebeurtenis->type() == QEvent::ChildAdded)
        for (const QPointer<Ontgrendelscherm>& laag : std::as_const(m_lagen))
            if (laag && laag->parentWidget() == object) {
                laag->setGeometry(laag->parentWidget()->rect());
                laag->raise();
            }
    return QObject::eventFilter(object, gebeurtenis);
}
