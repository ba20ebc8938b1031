#include "Tarsendo/Toegang/Slotscherm.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Slot.h"
#include "Tarsendo/Toegang/Ontgrendelscherm.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A window of its own with a title bar: no popup, tool tip, tool window, splash or frameless strip,
// and no dialog of another window (those are reached through their window).
bool telt(const QWidget* venster) {
    if (!venster->isWindow() || !venster->isVisible() || venster->parentWidget())
        return false;
    switch (venster->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
        return !venster->windowFlags().testFlag(Qt::FramelessWindowHint);
    default:
        return false;
    }
}

// The visible dialog open on the window, the one shown last when there are several.
QWidget* dialoogOp(const QWidget* venster) {
    QWidget* gevonden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != venster && w->isVisible() && qobject_cast<QDialog*>(w) && w->parentWidget() &&
            w->parentWidget()->window() == venster)
            gevonden = w;
    return gevonden;
}

QList<QWidget*> keten(QWidget* venster) {
    QList<QWidget*> leden{venster};
    while (QWidget* dialoog = dialoogOp(leden.last())) {
        if (leden.contains(dialoog))
            break;
        leden.append(dialoog);
    }
    return leden;
}

} // namespace

Slotscherm::Slotscherm(Voorkeuren& voorkeuren, QObject* ouder) : QObject(ouder), m_voorkeuren(voorkeuren) {}

void Slotscherm::toon(Sessie& sessie, Slot& slot) {
    if (m_getoond)
        return;
    m_getoond = true;
    m_sessie = &sessie;
    m_slot = &slot;
    qApp->installEventFilter(this);
    bouwLagen(nullptr);
    probeerOpnieuw(pogingen);
}

void Slotscherm::verberg() {
    if (!m_getoond)
        return;
    qApp->removeEventFilter(this);
    ruimLagenOp();
    m_getoond = false;
    m_sessie.clear();
    m_slot.clear();
}

Ontgrendelscherm* Slotscherm::klavierlaag() const {
    for (const QPointer<Ontgrendelscherm>& laag : m_lagen)
        if (laag && laag->klavier())
            return laag;
    return nullptr;
}

void Slotscherm::bouwLagen(QWidget* voorkeur) {
    if (!m_sessie || !m_slot)
        return;
    QList<QWidget*> vensters;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (telt(w))
            vensters.append(w);
    QWidget* actief = QApplication::activeWindow();
    while (actief && actief->parentWidget())
        actief = actief->parentWidget()->window();
    QWidget* klavierraam = nullptr;
    if (voorkeur && vensters.contains(voorkeur))
        klavierraam = voorkeur;
    else if (actief && vensters.contains(actief))
        klavierraam = actief;
    else if (m_laatstActief && vensters.contains(m_laatstActief.data()))
        klavierraam = m_laatstActief;
    else if (!vensters.isEmpty())
        klavierraam = vensters.first();
    QWidget* doel = klavierraam ? keten(klavierraam).last() : nullptr;

    Ontgrendelscherm* klavierlaag = nullptr;
    for (QWidget* venster : std::as_const(vensters)) {
        QPointer<QWidget> raam = venster;
        QPointer<Slotscherm> zelf = this;
        for (QWidget* lid : keten(venster)) {
            const bool klavier = lid == doel;
            auto* laag = new Ontgrendelscherm(
                *m_sessie, *m_slot, m_voorkeuren, klavier,
                [zelf, raam] {
                    if (zelf && raam)
                        zelf->haalKlavier(raam);
                },
                lid);
            laag->setGeometry(lid->rect());
            laag->show();
            laag->raise();
            // Each layer holds its window's focus, so typing reaches nothing it covers.
            laag->setFocus();
            m_lagen.append(laag);
            if (klavier)
                klavierlaag = laag;
        }
    }
    if (doel) {
        doel->raise();
        doel->activateWindow();
        if (klavierlaag)
            klavierlaag->setFocus();
    }
}

void Slotscherm::ruimLagenOp() {
    for (const QPointer<Ontgrendelscherm>& laag : std::as_const(m_lagen))
        if (laag) {
            laag->hide();
            laag->deleteLater();
        }
    m_lagen.clear();
}

void Slotscherm::haalKlavier(QWidget* venster) {
    if (!m_getoond || !venster || m_lagen.isEmpty())
        return;
    ruimLagenOp();
    bouwLagen(venster);
}

void Slotscherm::herbouwStraks() {
    if (m_herbouwGepland)
        return;
    m_herbouwGepland = true;
    // Later, once the dialog or window has finished showing or hiding.
    QTimer::singleShot(0, this, [this] {
        m_herbouwGepland = false;
        if (!m_getoond)
            return;
        ruimLagenOp();
        bouwLagen(nullptr);
    });
}

void Slotscherm::probeerOpnieuw(int over) {
    if (!m_lagen.isEmpty() || over < 1)
        return;
    QTimer::singleShot(wachttijdMs, this, [this, over] {
        if (!m_getoond || !m_lagen.isEmpty())
            return;
        bouwLagen(nullptr);
        probeerOpnieuw(over - 1);
    });
}

bool Slotscherm::eventFilter(QObject* object, QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::Shortcut:
        // Menu commands and shortcuts of the covered windows stay out of reach while locked.
        return true;
    case QEvent::Show:
    case QEvent::Hide:
        if (auto* w = qobject_cast<QWidget*>(object);
            w && w->isWindow() &&
            (qobject_cast<QDialog*>(w) ||
             (!w->parentWidget() && (telt(w) || gebeurtenis->type() == QEvent::Hide))))
            herbouwStraks();
        break;
    case QEvent::WindowActivate:
        if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow() && telt(w))
            m_laatstActief = w;
        break;
    case QEvent::Resize:
    case QEvent::ChildAdded:
        // The layer follows its window's size and stays on top of whatever the window adds.
        for (const QPointer<Ontgrendelscherm>& laag : std::as_const(m_lagen))
            if (laag && laag->parentWidget() == object) {
                laag->setGeometry(laag->parentWidget()->rect());
                laag->raise();
            }
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, gebeurtenis);
}
