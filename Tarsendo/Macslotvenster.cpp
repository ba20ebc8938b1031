/*
 * Covers each visible top-level window except popups and tooltips with an unlock layer, and takes
 * the layers away again. Showing also installs this object as event filter on those windows, which
 * keeps every layer fitted and on top until hiding undoes both.
 */
#include "Tarsendo/Macslotvenster.h"

#include "Diensten/Sessie.h"
#include "Kern/Slot.h"
#include "Tarsendo/Macontgrendelscherm.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

Macslotvenster::Macslotvenster(Voorkeuren& voorkeuren, QObject* ouder)
    : QObject(ouder), m_voorkeuren(voorkeuren) {}

void Macslotvenster::toon(Sessie& sessie, Slot& slot) {
    // Layers still in the list mean the lock is already shown; a second pass would stack another
    // layer on each window.
    if (!m_lagen.isEmpty())
        return;
    m_sessie = &sessie;
    m_slot = &slot;
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        if (!venster->isVisible() || venster->windowType() == Qt::Popup ||
            venster->windowType() == Qt::ToolTip)
            continue;
        auto* laag = new Macontgrendelscherm(sessie, slot, m_voorkeuren, venster);
        laag->setGeometry(venster->rect());
        laag->show();
        laag->raise();
        venster->installEventFilter(this);
        m_lagen.append(laag);
    }
}

void Macslotvenster::verberg() {
    for (const QPointer<Macontgrendelscherm>& laag : std::as_const(m_lagen)) {
        // A layer is a child of its window and dies with it, which leaves a null pointer here.
        if (!laag)
            continue;
        if (QWidget* venster = laag->parentWidget())
            venster->removeEventFilter(this);
        // Deletion waits for the event loop, so code still running inside the layer can finish
        // first.
        laag->deleteLater();
        laag->hide();
    }
    m_lagen.clear();
    m_sessie.clear();
    m_slot.clear();
}

bool Macslotvenster::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The layer follows its window's size and stays on top of whatever the window adds.
    if (gebeurtenis->type() == QEvent::Resize || gebeurtenis->type() == QEvent::ChildAdded)
        for (const QPointer<Macontgrendelscherm>& laag : std::as_const(m_lagen))
            if (laag && laag->parentWidget() == object) {
                laag->setGeometry(laag->parentWidget()->rect());
                laag->raise();
            }
    return QObject::eventFilter(object, gebeurtenis);
}
