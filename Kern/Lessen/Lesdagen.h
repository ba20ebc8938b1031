#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Dagmail.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Lesuursluiting.h"
#include "Kern/Lessen/OntbrekendeLes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class Administratie;
class Kalender;
class Klok;

// What the day view and the main window ask of the store about lessons on a day: which lesson is
// nearest to a moment, whether an enrolment has a lesson that day, which lesson a sheet starts
// from, which hours are held or lesson-free, and which lessons are missing. Read-only: nothing here
// writes to the store.
namespace Lesdagen {

// Among the hours held on the moment's day that have a member, the one nearest to its minute: 0
// while it runs, the minutes until its start before it, the minutes since its end plus one after
// it; a tie goes to the hour that comes first in the day.
std::optional<Lesuur> lesuurOpMoment(const Administratie& administratie, const QDateTime& moment,
                                     const Kalender& kalender);
// The member of that hour, in family-name order, whose lesson that day is not cancelled (the first
// member when all are).
std::optional<Inschrijving> inschrijvingOpMoment(const Administratie& administratie, const QDateTime& moment,
                                                 const Kalender& kalender);
// The day list's key of that hour: "groep-" and its id for a group hour, else the member above.
std::optional<QString> daglijstkeuzeOpMoment(const Administratie& administratie, const QDateTime& moment,
                                             const Kalender& kalender);
// The first stored lesson of that enrolment id on that day in Brussels.
std::optional<Les> lesVanInschrijvingOpDatum(const Administratie& administratie,
                                             const QString& inschrijvingId, const QDateTime& datum);
// A lesson stored that day, a one-off hour that day among whose participants it is, or else one of
// its hours that has its lesson that day (`lesuurHeeftLesOp`): with hours at two academies on one
// weekday, a day lesson-free for one of them is still a lesson day.
bool heeftLesOpDatum(const Administratie& administratie, const Inschrijving& inschrijving,
                     const QDateTime& datum, const Kalender& kalender);
// For the moment and the seven days after it, each moved by whole days in the calendar so that the
// time of day stays: the first enrolment of the list with an hour on that weekday, with that moment.
std::optional<std::pair<Inschrijving, QDateTime>>
eerstvolgendeLesdag(const Administratie& administratie, const QList<Inschrijving>& inschrijvingen,
                    const QDateTime& moment, const Kalender& kalender);
// The stored lesson of that enrolment or group id on that day, or a new one, not stored, dated at
// the moment given; its year is the enrolment's, else the group hour's, else the store's.
Les lesOpDatumOfNieuw(const Administratie& administratie, const QString& inschrijvingId,
                      const QDateTime& datum);
// The same, but a new one carries over the content and, on its own, the follow-up of the latest
// lesson before that day (in the computer's calendar) that is not cancelled and had them.
Les lesOpDatumVoorLesblad(const Administratie& administratie, const QString& inschrijvingId,
                          const QDateTime& datum);
// Answered requests of the year in view that are neither withdrawn nor taken over.
QList<Lesmomentvraag> naTeKijkenLesmomentvragen(const Administratie& administratie);
// The pupil's current request of the year in view: of its requests, newest `gevraagdOp` first (equal
// moments in store order), the first that is not withdrawn, else the newest; none without requests.
std::optional<Lesmomentvraag> lesmomentvraagVanLeerling(const Administratie& administratie,
                                                        const QString& leerlingId);
// The current request of the enrolment's pupil, when it asks about this enrolment.
std::optional<Lesmomentvraag> lesmomentvraagVanInschrijving(const Administratie& administratie,
                                                            const Inschrijving& inschrijving);
bool kanActiviteitenMailen(const Administratie& administratie, const Klok& klok);
// The lessons of that day no mail left for yet and that have something to mail, in the day's
// timetable order.
QList<Dagmail::Regel> dagmailregels(const Administratie& administratie, const QDateTime& datum,
                                    const Kalender& kalender);
bool heeftDagmailregels(const Administratie& administratie, const QDateTime& datum, const Kalender& kalender);

// An enrolment on a date.
std::optional<Lesuur> lesuurVanInschrijvingOpDatum(const Administratie& administratie,
                                                   const Inschrijving& inschrijving, const QDateTime& datum,
                                                   const Kalender& kalender);
// "Maandag 3 november · 14:00–14:50"; by default in the computer's own calendar and locale.
QString lesdagtitel(const Administratie& administratie, const Inschrijving& inschrijving,
                    const QDateTime& datum);
QString lesdagtitel(const Administratie& administratie, const Inschrijving& inschrijving,
                    const QDateTime& datum, const Kalender& kalender);
QString instrumentEnLeerjaar(const Inschrijving& inschrijving);
// What the lesson lists show under a lesson's name (the name itself is `deelnemernaam` of its
// enrolment id): "Groepsles · 3 leerlingen", or its enrolment's subject and grade.
QString lesonderschrift(const Administratie& administratie, const Les& les);
// The academy of its group hour, or of its enrolment's pupil; empty when that is not found.
QString academieIdVanLes(const Administratie& administratie, const Les& les);
// Every lesson of the enrolment, of any year, in the store's order of lessons.
QList<Les> lessenVanInschrijving(const Administratie& administratie, const QString& inschrijvingId);

// Lesson hours on a date, and lesson-free days.
std::optional<QString> lesvrijeReden(const Administratie& administratie,
                                     const std::optional<QString>& academieId, const QDateTime& datum,
                                     const Kalender& kalender);
QList<Lesuur> lesurenOpDatum(const Administratie& administratie, const QDateTime& datum,
                             const Kalender& kalender);
// Every hour of the date's year on that date, also those of a lesson-free day, with the reason.
QList<Lesuursluiting> lesurenMetSluiting(const Administratie& administratie, const QDateTime& datum,
                                         const Kalender& kalender);
// Per academy of the day's weekly hours, by name, the reason it is closed; prefixed with the
// academy's name when there are two or more academies.
QStringList lesvrijeRedenen(const Administratie& administratie, const QDateTime& datum,
                            const Kalender& kalender);
// The first of the 14 days after the date (time of day kept) that has hours; never the date itself.
std::optional<QDateTime> volgendeDagMetLesuren(const Administratie& administratie, const QDateTime& datum,
                                               const Kalender& kalender);
// By start minute, then the academy's name in code-point order.
void sorteerLesurenVanDag(const Administratie& administratie, QList<Lesuur>& lesuren);
// The weekly hours of the year in view, in the store's order; one-off hours are never among them.
QList<Lesuur> wekelijkseLesuren(const Administratie& administratie);
// Whether the hour of the store's year lies on that weekday (and date, for a one-off hour) and
// its minutes overlap [begin, einde).
bool overlaptMetMoment(const Administratie& administratie, const Lesuur& lesuur,
                       const std::optional<QString>& uitgezonderdId, Weekdag weekdag,
                       const std::optional<QDateTime>& datum, qint64 beginMinuut, qint64 eindMinuut);
// The first hour of `lesuren` that the planned moment [begin, begin + duur) clashes with (see
// `overlaptMetMoment`): without a date only weekly hours count; with one, one-off hours of that day too.
std::optional<Lesuur> botsendLesuur(const Administratie& administratie, Weekdag weekdag, qint64 beginMinuut,
                                    qint64 duurMinuten, const std::optional<QString>& uitgezonderdId = {},
                                    const std::optional<QDateTime>& datum = {});
bool heeftBotsing(const Administratie& administratie, Weekdag weekdag, qint64 beginMinuut, qint64 duurMinuten,
                  const std::optional<QString>& uitgezonderdId = {},
                  const std::optional<QDateTime>& datum = {});

// Whether the hour has a lesson on that day: its weekday, and not lesson-free for its academy. The
// one rule of lesson-free days for an hour: every walk over lesson days and every question whether an
// enrolment has a lesson asks it, hour by hour.
bool lesuurHeeftLesOp(const Administratie& administratie, const QDateTime& datum, const Kalender& kalender,
                      const Lesuur& lesuur);
// The latest of the 28 days up to `nu` on which the hour had a lesson (today only once the hour has
// ended), with the hour; none when there is no such day.
std::optional<std::pair<QDateTime, Lesuur>> laatsteLesdag(const Administratie& administratie,
                                                          const Lesuur& lesuur, const QDateTime& nu,
                                                          const Kalender& kalender);
// The lessons of the year's hours that fell before `nu` and have no lesson record: per enrolment
// its latest lesson moment, per group hour likewise; latest day first, then by start minute.
QList<OntbrekendeLes> ontbrekendeLessen(const Administratie& administratie, const QDateTime& nu,
                                        const Kalender& kalender);
// How many ontbrekendeLessen gives, without making or sorting them.
qsizetype aantalOntbrekendeLessen(const Administratie& administratie, const QDateTime& nu,
                                  const Kalender& kalender);

// Lesson days next to a date, where the lesson sheets step to.
// Walks from the date `stap` days at a time (-1 earlier, +1 later; the time of day kept in the
// calendar) over at most 35 days, to the first day on which one of the hours falls that is not
// lesson-free for all hours on that weekday. Nothing once the walk reaches a day with an hour outside
// the store's school year. Without hours (told at the first day): the same weekday a week on, both
// days within that year. Hours match by weekday only, one-off ones too.
std::optional<QDateTime> aangrenzendeLesdag(const Administratie& administratie, const QList<Lesuur>& lesuren,
                                            const QDateTime& datum, int stap, const Kalender& kalender);
// The same with the hours held on each day, for an enrolment whose hours changed during the year.
std::optional<QDateTime>
aangrenzendeLesdag(const Administratie& administratie,
                   const std::function<QList<Lesuur>(const QDateTime& dag)>& lesurenOp,
                   const QDateTime& datum, int stap, const Kalender& kalender);
// Of one hour; a one-off hour has no lesson day before or after it.
std::optional<QDateTime> aangrenzendeLesdagVanLesuur(const Administratie& administratie, const Lesuur& lesuur,
                                                     const QDateTime& datum, int stap,
                                                     const Kalender& kalender);

// A test of one lesson, given the calendar and the start of the asked day in it.
using Lesvoorwaarde =
    std::function<bool(const Les& les, const Kalender& kalender, const QDateTime& dagbegin)>;
// Picks a lesson from a list, asking the test of each lesson it looks at.
using Lesvinder =
    std::function<std::optional<Les>(const QList<Les>& lessen, const std::function<bool(const Les&)>& test)>;
// The first lesson that passes the test.
std::optional<Les> eersteLes(const QList<Les>& lessen, const std::function<bool(const Les&)>& test);
// What the finder picks from the enrolment's lessons, newest first, with the condition told the
// calendar and the start of the date's day in it.
std::optional<Les> zoekLesVanInschrijving(const Administratie& administratie, const QString& inschrijvingId,
                                          const QDateTime& datum, const Kalender& kalender,
                                          const Lesvinder& vinder, const Lesvoorwaarde& voorwaarde);

} // namespace Lesdagen
