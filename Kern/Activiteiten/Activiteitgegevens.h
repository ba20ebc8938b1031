#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Programmasleutel.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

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

// The calendar of an activity, as the screens hide and show it: its followed calendar's id; else
// "eigen-" and its own agenda's id while that agenda exists; else "eigen".
QString agendasleutel(const Administratie& administratie, const Activiteit& activiteit);
// Its colour, 0 to 5: from `bron` (also of a calendar no longer followed), else its own agenda's
// colour; nothing for the plain own activities.
std::optional<qint64> agendatint(const Administratie& administratie, const Activiteit& activiteit);
// Its calendar's name: a followed calendar's, "Agenda" when it has none; an own agenda's as it is,
// also empty; nothing when the calendar is gone or there is none.
std::optional<QString> agendanaam(const Administratie& administratie, const Activiteit& activiteit);
// The academies it names (`Lesvrij::academiesVan`); nothing: every academy.
std::optional<QSet<QString>> academiebereik(const Administratie& administratie, const Activiteit& activiteit);
// Whether it belongs with the academy in view; every activity does when no academy is chosen.
bool geldtVoorAcademie(const Administratie& administratie, const Activiteit& activiteit,
                       const std::optional<QString>& academieId);
// The one academy it names, if it names exactly one.
std::optional<QString> enigeAcademie(const Administratie& administratie, const Activiteit& activiteit);
// The abbreviations of the academies a lesson-free activity frees, only when that is some but not all
// of its academies: "CW, AB".
std::optional<QString> lesvrijeAcademiesTekst(const Administratie& administratie,
                                              const Activiteit& activiteit);
// With two academies or more: for a lesson-free activity "Alle academies" or the names it frees ("A,
// B en C"); else `academienamenVanActiviteit`. Nothing with fewer academies.
std::optional<QString> academietekst(const Administratie& administratie, const Activiteit& activiteit);
// With two academies or more: the names of the academies it names, by character code, joined by ", ";
// "Algemeen" when it names none. Nothing with fewer academies.
std::optional<QString> academienamenVanActiviteit(const Administratie& administratie,
                                                  const Activiteit& activiteit);
// Counting and setting lesson-free academies are the store's own: `Administratie::academieIdsVan`,
// `kanLesvrijZijn` and `lesvrijeAcademies`.

} // namespace Activiteitgegevens
