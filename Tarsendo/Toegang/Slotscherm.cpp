#include "Tarsendo/Toegang/Slotscherm.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Slot.h"
#include "Tarsendo/Toegang/Ontgrendelscherm.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The lock screens that show now, and what waits for the last of them to go.
QList<const Slotscherm*>& getoonde() {
    static QList<const Slotscherm*> lijst;
    return lijst;
}

struct Wachtend {
    QPointer<QObject> context;
    std::function<void()> doe;
};

std::vector<Wachtend>& wachtenden() {
    static std::vector<Wachtend> lijst;
    return lijst;
}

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

// A window that hangs over the others where no layer can cover it: a popup, menu or popover, a tool
// tip, a frameless card.
bool zwevend(const QWidget* venster) {
    if (!venster->isWindow() || qobject_cast<const QDialog*>(venster))
        return false;
    return venster->windowType() == Qt::Popup || venster->windowType() == Qt::ToolTip ||
           venster->windowFlags().testFlag(Qt::FramelessWindowHint);
}

void sluitZwevende() {
    QToolTip::hideText();
    QList<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && zwevend(w))
            open.append(w);
    for (const QPointer<QWidget>& w : std::as_const(open))
        if (w)
            w->close();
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

Slotscherm::~Slotscherm() {
    if (m_getoond)
        afgelopen();
}

bool Slotscherm::opSlot() {
    return !getoonde().isEmpty();
}

void Slotscherm::naOntgrendeling(QObject* context, std::function<void()> doe) {
    if (!context || !doe)
        return;
    if (!opSlot())
        doe();
    else
        wachtenden().push_back({context, std::move(doe)});
}

void Slotscherm::toon(Sessie& sessie, Slot& slot) {
    if (m_getoond)
        return;
    m_getoond = true;
    getoonde().append(this);
    m_sessie = &sessie;
    m_slot = &slot;
    qApp->installEventFilter(this);
    // What hangs over the windows would stand above the layers and keep the keyboard.
    sluitZwevende();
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
    afgelopen();
}

void Slotscherm::afgelopen() {
    getoonde().removeAll(this);
    if (opSlot())
        return;
    std::vector<Wachtend> klaar = std::exchange(wachtenden(), {});
    // After the unlock has finished: the code's last key is still being handled.
    for (Wachtend& w : klaar)
        if (w.context)
            QTimer::singleShot(0, w.context.data(), std::move(w.doe));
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

bool Slotscherm::vanSlot(const QObject* object) {
    for (auto* w = qobject_cast<const QWidget*>(object); w; w = w->parentWidget()) {
        if (qobject_cast<const Ontgrendelscherm*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

bool Slotscherm::draagtLaag(const QWidget* venster) const {
    return std::any_of(m_lagen.cbegin(), m_lagen.cend(), [venster](const QPointer<Ontgrendelscherm>& laag) {
        return laag && laag->parentWidget() == venster;
    });
}

bool Slotscherm::houdTegen(QObject* object, QEvent* gebeurtenis) {
    // The windows pass their input on to their widgets; it is stopped there.
    if (!object->isWidgetType())
        return false;
    switch (gebeurtenis->type()) {
    case QEvent::ContextMenu:
        // The lock screen has no menus; a covered widget's would open above it.
        gebeurtenis->accept();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (vanSlot(object))
            return false;
        // Refused, so the pointer says nothing can be dropped here.
        gebeurtenis->ignore();
        return true;
    default:
        if (vanSlot(object))
            return false;
        // Accepted, so it does not go on to the widget's parents either.
        gebeurtenis->accept();
        return true;
    }
}

void Slotscherm::houdFocus(QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || vanSlot(w))
        return;
    for (const QPointer<Ontgrendelscherm>& laag : std::as_const(m_lagen))
        if (laag && laag->parentWidget() == w->window()) {
            // Once the widget has its focus: taken from it in the middle, it would keep half of it.
            QTimer::singleShot(0, laag, [zelf = QPointer(this), laag = laag.data()] {
                if (zelf && zelf->m_getoond && laag->isVisible())
                    laag->setFocus();
            });
            return;
        }
}

void Slotscherm::sluitZwevend(QWidget* venster) {
    venster->close();
    // Showing, it may have taken the activation and the focus: they go back to the keypad.
    if (Ontgrendelscherm* klavier = klavierlaag()) {
        klavier->window()->activateWindow();
        klavier->setFocus();
    }
}

bool Slotscherm::eventFilter(QObject* object, QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::Shortcut:
        // Menu commands and shortcuts of the covered windows stay out of reach while locked.
        return true;
    case QEvent::ShortcutOverride:
        // Every key is a plain key for the widget with the focus: no shortcut, no menu bar's Alt or
        // F10, no mnemonic is even looked for.
        gebeurtenis->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::NativeGesture:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return houdTegen(object, gebeurtenis);
    case QEvent::FocusIn:
        // Something behind the lock asked for the focus (a screen done loading): typing stays with
        // the lock screen.
        houdFocus(object);
        break;
    case QEvent::Show:
        if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow()) {
            if (qobject_cast<QDialog*>(w) || (!w->parentWidget() && telt(w)))
                herbouwStraks();
            else if (zwevend(w) && !vanSlot(w))
                // It would stand above the layers and take the keyboard; closed once it has shown.
                QTimer::singleShot(0, w, [zelf = QPointer(this), w] {
                    if (zelf && zelf->m_getoond && w->isVisible())
                        zelf->sluitZwevend(w);
                });
        }
        break;
    case QEvent::Hide:
        // A covered window or dialog went; one that carried no layer changes nothing.
        if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow() && draagtLaag(w))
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
