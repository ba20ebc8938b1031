#pragma once

#include <QStringList>

class Leerlingacties;
class QMenu;

// The context menu for one pupil or for several selected pupils: enrol, lesson moments, archive or
// restore, delete. Its items set the pending action of the host's `Leerlingacties`; only restoring
// acts at once.
namespace Leerlingmenu {

// Fills `menu` for `ids` (in the host's order); the items are worked out anew at each call.
void vul(QMenu& menu, const QStringList& ids, Leerlingacties& acties);

} // namespace Leerlingmenu
