#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Kalender;

// When an activity makes a day lesson-free for an academy, which of two lesson-free activities
// speaks for the day, and the words that say why.
namespace Lesvrij {

// The academies the activity is about: its own academy; else those of its followed calendar that
// are among `alleAcademies`; else the academy of its own agenda; else all of them.
QSet<QString> academiesVan(const Activiteit& activiteit, const QList<Agenda>& agendas,
                           const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies);
// Whether the activity frees the day that starts at `dag` for the academy. Only a marked activity
// of whole days counts; `lesvrijVoor` narrows its academies when it names one of them.
bool geldt(const Activiteit& activiteit, const Kalender& kalender, const QDateTime& dag,
           const QList<Agenda>& agendas, const QList<Eigenagenda>& eigenagendas,
           const QStringList& alleAcademies, const QString& academieId);
// Several days (a holiday) before a single day; otherwise the earlier start.
bool gaatVoor(const Activiteit& a, const Activiteit& b, const Kalender& kalender);
// Its own title or its title, trimmed; else "Vakantie" for several days and "Verlofdag" for one.
QString reden(const Activiteit& activiteit, const Kalender& kalender);

} // namespace Lesvrij
