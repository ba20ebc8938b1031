#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Ouderportaal/Ouderzicht.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class Administratie;
struct Activiteit;
struct Leerling;
struct Les;
struct RepertoireItem;

// The parent views made from the teacher's records: a pure function of the store, the moment and
// the calendar given. Nothing in the application calls them; the portal's server publishes views.
namespace Ouderzichten {

// What every section of one pupil's view starts from.
struct Invoer {
    QDateTime nu;
    Kalender kalender = belgischeKalender();
    QString leerkrachtId;
    QList<Inschrijving> inschrijvingen; // the pupil's, of the year in view, in store order
    QSet<QString> inschrijvingIds;
    QList<Lesuur> lesuren;          // the enrolments' hours in turn; an hour of two enrolments comes twice
    QList<Lesuur> groepsuren;       // those with a `vak`
    QSet<QString> groepssleutels;   // "groep-" + the id of each group hour
    QSet<QString> leerlingsleutels; // enrolment ids and group keys
};

// The signed views of every active pupil of a known academy with portal addresses and an enrolment
// this year, in the store's order. Empty when nobody is signed in or the store shows another school
// year than the one of `datum`.
QList<Ouderzicht> ouderzichten(const Administratie& administratie, const QDateTime& datum,
                               const Kalender& kalender);
// The signed view of one pupil; nothing without an enrolment in the year in view.
std::optional<Ouderzicht> ouderzicht(const Administratie& administratie, const Leerling& leerling,
                                     const QString& leerkrachtId, const QDateTime& datum,
                                     const Kalender& kalender);
// Nothing without an enrolment in the year in view.
std::optional<Invoer> invoer(const Administratie& administratie, const Leerling& leerling,
                             const QString& leerkrachtId, const QDateTime& datum, const Kalender& kalender);

// Individual subjects first, then group subjects, each in store order; one per enrolment.
QList<Ouderzicht::Vak> vakken(const Administratie& administratie, const Invoer& invoer);

// The pupil's repertoire items of this year, then the works noted on its group lessons that no
// group piece covers yet; individual pieces first, each run by title as file names sort.
QList<Ouderzicht::Stuk> repertoire(const Administratie& administratie, const Invoer& invoer);
// The title of the own work, else of the borrowed one, else the item's own, trimmed; then " · " and
// the chosen parts. Nothing when the title is empty.
std::optional<QString> titelVoorOuders(const Administratie& administratie, const RepertoireItem& item);
// The work's recordings, and its scores when the teacher shares them with the portal.
QList<Ouderzicht::Bestand> stukbestanden(const Administratie& administratie, const QString& werkId,
                                         const QString& leerkrachtId);

// Reports of the pupil's lessons of this year (also group lessons), latest first.
QList<Ouderzicht::Lesverslag> lessen(const Administratie& administratie, const Invoer& invoer);
// A group lesson gives the pupil's own note and absence only; nothing for an individual lesson of
// none of these enrolments.
std::optional<Ouderzicht::Lesverslag> lesverslag(const Administratie& administratie, const Les& les,
                                                 const QList<Inschrijving>& inschrijvingen,
                                                 const Kalender& kalender);
// The individual hour (no `vak`) of an enrolment's lesson on that date: a one-off hour of that day
// naming the enrolment, else its weekly hour of that weekday.
std::optional<Lesuur> lesuurVanLes(const Administratie& administratie, const Inschrijving& inschrijving,
                                   const QDateTime& datum, const Kalender& kalender);

// The pupil's lessons of today and the 55 days after it, by day and the day's order, from the
// timetable; a lesson still going on counts.
QList<Ouderzicht::Komendeles> komend(const Administratie& administratie, const Invoer& invoer);

// The activities of this year that concern the pupil, by date.
QList<Ouderzicht::Activiteitregel> activiteiten(const Administratie& administratie, const Leerling& leerling,
                                                const Invoer& invoer);
// Through the pupil's programme or rehearsal slot, or as a general activity of its academy whose
// date is fixed; nothing otherwise.
std::optional<Ouderzicht::Activiteitregel> activiteitregel(const Administratie& administratie,
                                                           const Activiteit& activiteit,
                                                           const QSet<QString>& leerlingsleutels,
                                                           const Leerling& leerling);

} // namespace Ouderzichten
