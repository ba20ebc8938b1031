#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Kalender;

// When an activity makes a day lesson-free for an academy, which of two lesson-free activities
// speaks for the day, and the words that say why. Pure: nothing is read from or kept in a store.
namespace Lesvrij {

// The academies the activity names, as the calendar screens show them: its own academy; else, for
// an appointment of a followed calendar, its lesson-free list (when it frees whole days) or the
// calendar's academies; else the academy of its own agenda. Nothing: it concerns every academy.
std::optional<QSet<QString>> academiesVan(const Activiteit& activiteit, const QList<Agenda>& agendas,
                                          const QList<Eigenagenda>& eigenagendas);
// The academies the activity is about, among `alleAcademies`: its own academy; else those of its
// followed calendar that still exist (possibly none); else the academy of its own agenda; else all.
QSet<QString> betrokkenAcademies(const Activiteit& activiteit, const QList<Agenda>& agendas,
                                 const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies);
// The academies whose lessons its days free: none unless it is marked and fills whole days; its
// academies narrowed by `lesvrijVoor` where that names one of them.
QSet<QString> lesvrijeAcademies(const Activiteit& activiteit, const QList<Agenda>& agendas,
                                const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies);
// Whether the activity frees the day that starts at `dag` for the academy; its days count from the
// first to the last, both included.
bool maaktLesvrij(const Activiteit& activiteit, const Kalender& kalender, const QDateTime& dag,
                  const QList<Agenda>& agendas, const QList<Eigenagenda>& eigenagendas,
                  const QStringList& alleAcademies, const QString& academieId);
// Several days (a holiday) before a single day; otherwise the earlier start. Strict.
bool gaatVoor(const Activiteit& a, const Activiteit& b, const Kalender& kalender);
// Its own title or its title, trimmed; else "Vakantie" for several days and "Verlofdag" for one.
QString redenVan(const Activiteit& activiteit, const Kalender& kalender);
// Why the academy has no lessons on the day of `datum`: the reason of the activity that goes before
// the others (of equals the first given); nothing on a day with lessons.
std::optional<QString> reden(const QDateTime& datum, const QString& academieId,
                             const QList<Activiteit>& activiteiten, const QList<Agenda>& agendas,
                             const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies,
                             const Kalender& kalender);

} // namespace Lesvrij
