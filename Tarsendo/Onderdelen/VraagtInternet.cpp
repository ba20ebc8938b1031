/*
 * Disables a widget or an action, and swaps its tool tip for an explanation, while the connection
 * reports offline. The constructor only subscribes to later changes, so both factories first fill
 * in the pointers for their kind of target and then call werkBij for the state of this moment.
 */
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QWidget>

VraagtInternet::VraagtInternet(QObject* ouder, Verbinding& verbinding)
    : QObject(ouder), m_verbinding(verbinding) {
    connect(&verbinding, &Verbinding::standGewijzigd, this, &VraagtInternet::werkBij);
}

QWidget* VraagtInternet::rond(QWidget* knop, Verbinding& verbinding) {
    // Disabling a parent disables the child, and enabling it again leaves a child that its screen
    // disabled itself disabled: exactly "only ever switches off".
    auto* houder = new QWidget;
    auto* laag = new QHBoxLayout(houder);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->addWidget(knop);
    houder->setSizePolicy(knop->sizePolicy());
    // A child of the holder, so the guard goes when the holder goes.
    auto* wacht = new VraagtInternet(houder, verbinding);
    wacht->m_houder = houder;
    wacht->m_knop = knop;
    // Read once, here: werkBij puts this copy back on each change that leaves the stand other than
    // offline.
    wacht->m_eigenTip = knop->toolTip();
    wacht->werkBij();
    return houder;
}

VraagtInternet* VraagtInternet::op(QAction* actie, Verbinding& verbinding) {
    auto* wacht = new VraagtInternet(actie, verbinding);
    // The group does for an action what the holder does for a widget.
    wacht->m_groep = new QActionGroup(wacht);
    // A group is exclusive by default, and a click could then no longer uncheck a checkable
    // action.
    wacht->m_groep->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    wacht->m_groep->addAction(actie);
    wacht->m_actie = actie;
    wacht->m_eigenTip = actie->toolTip();
    wacht->werkBij();
    return wacht;
}

void VraagtInternet::werkBij() {
    const bool offline = m_verbinding.stand() == Verbinding::Stand::offline;
    if (m_houder)
        m_houder->setEnabled(!offline);
    if (m_knop)
        m_knop->setToolTip(platteTip(offline ? uitleg : m_eigenTip));
    if (m_groep)
        m_groep->setEnabled(!offline);
    if (m_actie)
        m_actie->setToolTip(platteTip(offline ? uitleg : m_eigenTip));
}
