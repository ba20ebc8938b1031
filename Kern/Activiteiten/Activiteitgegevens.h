#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Programmasleutel.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Administratie;

// What the store knows of the teacher's activities: which are still to come, which take
// programmes, their participants and the programmes of one. Read-only.
namespace Activiteitgegevens {

QList<Activiteit> komendeActiviteiten(const Administratie& administratie, const QDateTime& datum);
// The own activities that take programmes (no calendar appointments, never a piano rehearsal): dated
// ones first by date, then by title in natural order.
QList<Activiteit> toonmomenten(const Administratie& administratie);
// The piano rehearsals of the recital by date, then title (also known as `repetitiesVanToonmoment`).
QList<Activiteit> pianorepetitiesVan(const Administratie& administratie, const QString& toonmomentId);
// In store order.
QList<Toonprogramma> programmasVanToonmoment(const Administratie& administratie, const QString& activiteitId);
// The same, stably by participant name.
QList<Toonprogramma> deelnemersprogrammas(const Administratie& administratie, const QString& activiteitId);
// The stored programme, or a new empty one that is not stored, of the school year of the activity,
// else of the enrolment, else of the group hour (also of the other year's timetable), else the
// store's (also known as `programma`).
Toonprogramma programmaVoor(const Administratie& administratie, const Programmasleutel& sleutel);
// Whether a programme of the participant for the activity is stored (also known as `doetMee`).
bool neemtDeel(const Administratie& administratie, const Programmasleutel& sleutel);

// "Piano · 3.2V" for an enrolment, "Groepsles · 3 leerlingen" for a group; "" for an unknown
// enrolment.
QString deelnemervak(const Administratie& administratie, const QString& deelnemerId);
// The pupils of the store's year (no group subjects, only active pupils), then the group hours, each
// by name.
QList<Toondeelnemer> mogelijkeDeelnemers(const Administratie& administratie);
Toondeelnemer toondeelnemer(const Administratie& administratie, const Inschrijving& inschrijving);
// The own works on the participant's repertoire, each once, in repertoire order.
QList<Werk> werkenVanDeelnemer(const Administratie& administratie, const QString& deelnemerId);
// Its repertoire choices: `Bibliotheekgegevens::repertoirekeuzesVanDeelnemer`.

} // namespace Activiteitgegevens
