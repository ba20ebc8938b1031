#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toonprogramma.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Administratie;

// What the store knows of the teacher's activities: which are still to come, which take
// programmes, and the programmes of one. Read-only.
namespace Activiteitgegevens {

QList<Activiteit> komendeActiviteiten(const Administratie& administratie, const QDateTime& datum);
// The own activities that take programmes: recitals and technical tests, never a piano rehearsal.
QList<Activiteit> toonmomenten(const Administratie& administratie);
QList<Toonprogramma> programmasVanToonmoment(const Administratie& administratie, const QString& activiteitId);

} // namespace Activiteitgegevens
