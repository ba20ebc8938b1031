#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Overgang.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Vakkeuze.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class Kalender;

// What the store knows of pupils and their enrolments: which enrolments a pupil has in a year, in
// which order, who a participant is and where a pupil goes next. Read-only.
namespace Leerlinggegevens {

// In store order; for another year, the side timetable's enrolments that the store lacks.
QList<Inschrijving> inschrijvingenVanSchooljaar(const Administratie& administratie, const Schooljaar& jaar);
QList<Inschrijving> inschrijvingenVanLeerlingInSchooljaar(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar);
QList<Inschrijving> inschrijvingenInRoosterjaar(const Administratie& administratie,
                                                const QString& leerlingId);
Schooljaar roosterschooljaar(const Administratie& administratie);
// Whether the pupil's records of every school year are in the store (`laadGeschiedenis` brought them).
bool heeftGeschiedenis(const Administratie& administratie, const QString& leerlingId);
QList<Inschrijving> eenInschrijvingPerLeerlingEnJaar(const Administratie& administratie,
                                                     QList<Inschrijving> inschrijvingen);
// A pupil's name, the name of a group lesson ("groep-…"), or "?".
QString deelnemernaam(const Administratie& administratie, const QString& deelnemerId);
// The subject all the known enrolments share, when the first is a group subject.
std::optional<QString> groepsvakVanInschrijvingen(const Administratie& administratie,
                                                  const QStringList& inschrijvingIds);
Overgang overgangVanLeerling(const Administratie& administratie, const QString& leerlingId,
                             const std::optional<Schooljaar>& jaar);
// Which of the pupil's enrolments of the year in view the hour concerns: one already in it, else
// those that fit it.
Vakkeuze vakkeuze(const Administratie& administratie, const QString& leerlingId, const Lesuur& lesuur);
// A group hour takes its own subject, spelled exactly; an individual hour no group subject.
bool pastInLesuur(const Administratie& administratie, const Inschrijving& inschrijving, const Lesuur& lesuur);
// A weekly hour among the enrolment's hours, or the enrolment among a one-off hour's participants.
bool zitAlInLesuur(const Inschrijving& inschrijving, const Lesuur& lesuur);

QList<Leerling> actieveLeerlingen(const Administratie& administratie);
// The ids of the pupils with an enrolment in the year in view.
QSet<QString> ingeschrevenLeerlingIds(const Administratie& administratie);
// Every year's enrolments of the pupil, newest year first.
QList<Inschrijving> alleInschrijvingenVanLeerling(const Administratie& administratie,
                                                  const QString& leerlingId);
// The pupil's enrolments of the year in view, in the enrolment order.
QList<Inschrijving> inschrijvingenVanLeerling(const Administratie& administratie, const QString& leerlingId);
std::optional<Inschrijving> eersteInschrijvingVanLeerling(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar);

QList<Leerling> gearchiveerdeLeerlingen(const Administratie& administratie);
// What the pupil still lacks, as keywords in a fixed order, each once: "naam", "school", then per
// enrolment of the year in view "doelgroep", "leerjaar", "vak", or "inschrijving" without one.
QStringList ontbrekendVoorLeerling(const Administratie& administratie, const Leerling& leerling);
// Whether that list is not empty, without making it: counted for every pupil whenever the store changes.
bool isOnvolledig(const Administratie& administratie, const Leerling& leerling);
QList<Leerling> leerlingenMetOntbrekendeGegevens(const Administratie& administratie);
// The pupils with an individual lesson that was due and is not written yet.
QSet<QString> leerlingenMetOntbrekendeLessen(const Administratie& administratie, const QDateTime& nu,
                                             const Kalender& kalender);
// What deleting the pupil takes along: "" or ", met 2 inschrijvingen, 14 ingevulde lessen, …".
QString verwijderoverzicht(const Administratie& administratie, const QString& leerlingId);

QList<Academie::Optie> optiesVoorInschrijving(const Administratie& administratie,
                                              const Inschrijving& inschrijving);
// The target group's name in that academy (or any academy); the code itself when none has it.
std::optional<QString> doelgroepnaam(const Administratie& administratie, const std::optional<QString>& code,
                                     const std::optional<QString>& academieId);
// Like `doelgroepnaam`, but nothing when no option has the code.
std::optional<QString> optienaam(const Administratie& administratie, const std::optional<QString>& code,
                                 const std::optional<QString>& academieId);
// "Jongeren · Leerjaar 3.2 · Academie", from the first enrolment of the year in view.
QString leerlingsamenvatting(const Administratie& administratie, const Leerling& leerling);
// "Piano · Jongeren · Leerjaar 3.2 · Academie"; empty when nothing is known.
QString inschrijvingsamenvatting(const Administratie& administratie, const Inschrijving& inschrijving);

struct Groepsadres {
    Inschrijving inschrijving;
    std::optional<Leerling> leerling;
    QStringList adressen;
};
// One entry per member of the hour, in the member order; a pupil not in memory has no addresses.
QList<Groepsadres> mailadressenVanGroepsuur(const Administratie& administratie, const QString& lesuurId);

} // namespace Leerlinggegevens
