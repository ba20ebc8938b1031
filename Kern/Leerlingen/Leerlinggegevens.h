#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Overgang.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Vakkeuze.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// What the store knows of pupils and their enrolments: which enrolments a pupil has in a year, in
// which order, who a participant is and where a pupil goes next. Read-only.
namespace Leerlinggegevens {

// In store order; for another year, the side timetable's enrolments that the store lacks.
QList<Inschrijving> inschrijvingenInSchooljaar(const Administratie& administratie, const Schooljaar& jaar);
QList<Inschrijving> inschrijvingenVanLeerlingInSchooljaar(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar);
QList<Inschrijving> inschrijvingenVanLeerlingInRoosterjaar(const Administratie& administratie,
                                                           const QString& leerlingId);
Schooljaar roosterschooljaar(const Administratie& administratie);
QList<Inschrijving> eenInschrijvingPerLeerlingEnJaar(const Administratie& administratie,
                                                     QList<Inschrijving> inschrijvingen);
// A pupil's name, the name of a group lesson ("groep-…"), or "?".
QString deelnemernaam(const Administratie& administratie, const QString& deelnemerId);
// The subject all the known enrolments share, when the first is a group subject.
std::optional<QString> gedeeldGroepsvak(const Administratie& administratie,
                                        const QStringList& inschrijvingIds);
Overgang overgangVanLeerling(const Administratie& administratie, const QString& leerlingId,
                             const std::optional<Schooljaar>& jaar);
// Which of the pupil's enrolments of the year in view the hour concerns.
Vakkeuze vakkeuzeVoorLesuur(const Administratie& administratie, const QString& leerlingId,
                            const Lesuur& lesuur);

QList<Leerling> actieveLeerlingen(const Administratie& administratie);
// Every year's enrolments of the pupil, newest year first.
QList<Inschrijving> alleInschrijvingenVanLeerling(const Administratie& administratie,
                                                  const QString& leerlingId);
// The pupil's enrolments of the year in view, in the enrolment order.
QList<Inschrijving> inschrijvingenVanLeerling(const Administratie& administratie, const QString& leerlingId);
std::optional<Inschrijving> eersteInschrijvingVanLeerling(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar);

struct Groepsadres {
    Inschrijving inschrijving;
    std::optional<Leerling> leerling;
    QStringList adressen;
};
// One entry per member of the hour, in the member order; a pupil not in memory has no addresses.
QList<Groepsadres> mailadressenVanGroepsuur(const Administratie& administratie, const QString& lesuurId);

} // namespace Leerlinggegevens
