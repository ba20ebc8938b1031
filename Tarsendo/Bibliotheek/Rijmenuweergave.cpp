/*
 * Translates the entries into Qt actions recursively, submenus included, and keeps the
 * untranslated title as object name, so an action can be found by it.
 */
#include "Tarsendo/Bibliotheek/Rijmenuweergave.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// Qt reads a single "&" as a shortcut mark, so "Duo & Trio" is passed as "Duo && Trio".
QString letterlijk(QString titel) {
    return titel.replace(u'&', u"&&"_s);
}

} // namespace

QMenu* Rijmenuweergave::bouw(const QList<Rijmenu::Item>& items, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    menu->setObjectName(u"werkmenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    vul(*menu, items, ouder);
    return menu;
}

void Rijmenuweergave::vul(QMenu& menu, const QList<Rijmenu::Item>& items, QObject* ziel) {
    menu.setToolTipsVisible(true);
    for (const Rijmenu::Item& item : items) {
        // A menu never opens with a separator, even if its first entry asks for one.
        if (item.scheidingErvoor && !menu.isEmpty())
            menu.addSeparator();
        if (!item.submenu.isEmpty()) {
            QMenu* sub = menu.addMenu(letterlijk(item.titel));
            sub->setObjectName(item.titel);
            vul(*sub, item.submenu, ziel);
            continue;
        }
        QAction* actie = menu.addAction(letterlijk(item.titel));
        actie->setObjectName(item.titel);
        actie->setEnabled(item.aan);
        if (!item.hulp.isEmpty())
            actie->setToolTip(item.hulp);
        actie->setProperty("destructief", item.destructief);
        // An entry without an action is not connected, since calling an empty `std::function`
        // throws.
        if (item.actie)
            QObject::connect(actie, &QAction::triggered, ziel, item.actie, Qt::QueuedConnection);
    }
}
