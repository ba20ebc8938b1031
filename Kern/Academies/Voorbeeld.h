#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QString>

#include <optional>

class Kernbundel;

// The small fixed data set of the sample repository: two academies, three weekly lesson hours and
// nine pupils with one enrolment each, all in the school year 2026–2027.
namespace Voorbeeld {

// One row of the pupil table.
struct Rij {
    QString voornaam;
    QString familienaam; // also the base of the pupil's and the enrolment's id
    QString instrument;
    QString leerjaar;
    QString doelgroep;
    std::optional<QString> richting;
    std::optional<QString> optie;
    QString academieId;
    QString lesuurId;

    bool operator==(const Rij&) const = default;
};

inline const QString eersteAcademieId = QStringLiteral("conservatorium-wilgenveld");
inline const QString tweedeAcademieId = QStringLiteral("academie-beukendaal");
inline const QString eersteVestigingId = QStringLiteral("vestiging-wilgenveld");
inline const QString tweedeVestigingId = QStringLiteral("vestiging-beukendaal");
// The domain of every sample address, one reserved for examples, and the sample mobile number.
inline const QString maildomein = QStringLiteral("voorbeeld.example");
inline const QString gsmnummer = QStringLiteral("0470 12 34 56");

// Gregorian, zero seconds from GMT: every fixed date of the set is 00:00 of its day here.
Kalender kalender();
const QList<Rij>& rijen();

// The two academies, read afresh from the template; empty when it cannot be read.
QList<Academie> academies();
QList<Academie> academies(const Kernbundel& bundel);
// Made once per run; the contact and characteristic ids drawn then stay for the run.
const QList<Lesuur>& lesuren();
const QList<Leerling>& leerlingen();
const QList<Inschrijving>& inschrijvingen();

} // namespace Voorbeeld
