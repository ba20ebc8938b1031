#pragma once

#include "Tarsendo/Bibliotheek/Rijmenu.h"

#include <QList>

class QMenu;
class QObject;
class QWidget;

// The row menu's entries as a QMenu. Titles show as typed: a name with "&" makes no shortcut.
struct Rijmenuweergave {
    // A menu that deletes itself once closed; an entry runs after the menu has gone, so the sheet it
    // opens is not held up by the closing menu.
    static QMenu* bouw(const QList<Rijmenu::Item>& items, QWidget* ouder);
    // Adds the entries; their actions run queued on `ziel`, which outlives the menu.
    static void vul(QMenu& menu, const QList<Rijmenu::Item>& items, QObject* ziel);
};
