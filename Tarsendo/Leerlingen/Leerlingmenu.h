#pragma once

#include "Kern/Academies/Schooljaar.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;
class Leerlingacties;
class LeerlingactiesModel;
class QMenu;

// The context menu for one pupil or for several selected pupils: enrol, lesson moments, archive or
// restore, delete. Its items set the pending action of the host's `Leerlingacties`; only restoring
// acts at once.
namespace Leerlingmenu {

struct Item {
    enum class Soort { inschrijven, lesmomenten, opvragen, terugzetten, archiveren, verwijderen, scheiding };

    Soort soort = Soort::scheiding;
    QString titel; // empty for a divider
    std::optional<Schooljaar> jaar;
    bool destructief = false;
    std::function<void(LeerlingactiesModel&)> actie;
};

// The items for `ids` (in the host's order), top to bottom, worked out anew at each call: the years
// follow today's date and restoring is offered only when every id is an archived pupil.
QList<Item> items(const Administratie& administratie, const QStringList& ids);

// Whether restoring is what `ids` need: not empty, and each one an archived pupil the store knows.
bool allesGearchiveerd(const Administratie& administratie, const QStringList& ids);

// Fills `menu` with `items` as actions that act through `acties`.
void vul(QMenu& menu, const QStringList& ids, Leerlingacties& acties);

} // namespace Leerlingmenu
