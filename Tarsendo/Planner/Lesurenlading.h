#pragma once

#include <QString>
#include <QStringList>

// The plain text a drag of lesson hours from the planner's palette carries: "lesuren:" and the hours'
// ids joined by "," without spaces. Drop targets of pupils take only texts with this prefix.
namespace Lesurenlading {

inline const QString voorvoegsel = QStringLiteral("lesuren:");

QString tekst(const QStringList& lesuurIds);
// The ids of every dropped text that begins with the prefix, in order, with empty pieces left out;
// other texts are ignored. Empty when nothing is to be taken: the drop is then refused.
QStringList ids(const QStringList& teksten);

} // namespace Lesurenlading
