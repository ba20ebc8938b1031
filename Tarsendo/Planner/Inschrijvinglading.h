#pragma once

#include <QString>
#include <QStringList>

// The plain text a drag of a pupil on the planner's proposal board carries: "inschrijving:" and the
// enrolment's id. The hour cards and the unplaced box take only texts with this prefix.
namespace Inschrijvinglading {

inline const QString voorvoegsel = QStringLiteral("inschrijving:");

QString tekst(const QString& inschrijvingId);
// The id after the prefix of every dropped text that begins with it, in order and taken whole (a colon
// in the id stays); other texts are ignored. Empty when nothing is to be taken: the drop is refused.
QStringList ids(const QStringList& teksten);

} // namespace Inschrijvinglading
