#pragma once

#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Jaarplannen/Koppeling.h"
#include "Kern/Jaarplannen/Koppelplek.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The operations on a year plan, its items and its goal links that the store and the year-plan
// screens share. The items of a year-plan template use the same list operations.
namespace Jaarplanregels {

// The period texts the item editor offers; any other text is kept too.
QStringList perioden();

// No items, no attachments, no goal linked to a work, and a blank note; template ids and
// attachment goal links do not count.
bool isLeeg(const Jaarplan& plan);
// A blank title, period, work forms and free field, no work and no goals.
bool isLeeg(const Jaarplanpunt& punt);
// The trimmed title, or "Naamloos item".
QString weergavetitel(const Jaarplanpunt& punt);
// Removes the goal's first occurrence, or appends it.
void wisselDoel(Jaarplanpunt& punt, const QString& doelId);

// Takes the other plan's items (once per work and title, with fresh ids), its note when this plan
// has none, and its template ids; the number of items added.
qint64 neemOver(Jaarplan& plan, const Jaarplan& ander);
// Adds the source's goal links to the target; never removes one, never keeps an empty list.
void voegWerkdoelenSamen(const QMap<QString, QStringList>& bron, QMap<QString, QStringList>& doel);
// Removes the goal from the key's list, or appends it; an emptied key goes.
void wisselDoelkoppeling(const QString& doelId, const QString& sleutel, QMap<QString, QStringList>& kaart);
// Every goal id used anywhere in the plan.
QSet<QString> alleDoelen(const Jaarplan& plan);

// List operations on items; lookups by id take the first item that has it.
void wijzigItem(const QString& id, QList<Jaarplanpunt>& punten,
                const std::function<void(Jaarplanpunt&)>& wijziging);
// Moves the items to just before the anchor, or to the end; nothing when the anchor is moved itself.
void verplaatsItems(const QStringList& ids, const std::optional<QString>& anker, QList<Jaarplanpunt>& punten);
void verwijderItems(const QSet<QString>& ids, QList<Jaarplanpunt>& punten);
// By title in the natural name order, stable.
void zetOpAlfabet(QList<Jaarplanpunt>& punten);
// Removes the empty items except the one to keep.
void ruimLegeItemsOp(const std::optional<QString>& behouden, QList<Jaarplanpunt>& punten);
QSet<QString> doelenVanItems(const QList<Jaarplanpunt>& punten);
// The goals the items or the links treat.
QSet<QString> gedekteDoelen(const QList<Jaarplanpunt>& punten, const QList<Koppeling>& koppelingen);
// Where the goal is linked: the items in order (titled `weergavetitel`, no kind), then the links.
QList<Koppelplek> plekkenVanDoel(const QString& doelId, const QList<Jaarplanpunt>& punten,
                                 const QList<Koppeling>& koppelingen);

} // namespace Jaarplanregels
