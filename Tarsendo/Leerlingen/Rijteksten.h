#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Administratie;

// What one row of the pupil list says about a pupil. Every enrolment fact comes from the pupil's
// enrolments in the year the timetable shows, in the enrolment order.
namespace Rijteksten {

// Which second line the destination asks for.
enum class Regel {
    standaard,
    ontbrekend,     // what is still to be assigned
    kortNaastElkaar // every enrolment briefly (the timetable)
};

struct Inhoud {
    QString naam;          // the full name, or "Naamloze leerling"
    bool naamloos = false; // drawn in the secondary colour
    QString ondertitel;
    std::optional<QString> zonderLesuur; // help text of the lesson-hour warning
    bool lopendKenmerk = false;
    bool grijs = false;
    std::optional<QString> grijsUitleg; // "Niet ingeschreven voor 2025–2026"
};

Inhoud inhoud(const Administratie& administratie, const Leerling& leerling, Regel regel, const QDateTime& nu);

// The second line; the first rule that applies: what is missing, the timetable's short form, the
// subject with its study year.
QString ondertitel(const Administratie& administratie, const Leerling& leerling, Regel regel);
// The help text of the lesson-hour warning; none when every enrolment has an hour.
std::optional<QString> zonderLesuur(const Administratie& administratie, const Leerling& leerling);
// The subject of the first enrolment, else the pupil's own subject field.
std::optional<QString> eersteVak(const Administratie& administratie, const Leerling& leerling);
// An active pupil without an enrolment in the timetable's year.
bool isGrijs(const Administratie& administratie, const Leerling& leerling);
std::optional<QString> grijsUitleg(const Administratie& administratie, const Leerling& leerling);

} // namespace Rijteksten
