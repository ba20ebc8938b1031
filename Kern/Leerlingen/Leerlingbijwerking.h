#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Verandering.h"

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

struct Academie;

// A pupil import row that names a stored pupil by its id: the changed copy, the enrolment saved with
// it and the changes the preview lists; and the birth dates every row reads. Pure.
namespace Leerlingimport {

// A row that updates a stored pupil.
struct Bijwerking {
    // One changed field: its label, the old and the new value as text ("" for none).
    using Verandering = Leerlingimport::Verandering;

    qsizetype regelnummer = 0;
    Leerling leerling;
    std::optional<Inschrijving> inschrijving; // absent when the row changes nothing
    QList<Verandering> veranderingen;
    QStringList waarschuwingen;

    bool operator==(const Bijwerking&) const = default;
};

// One accepted way of writing a date: the whole cell, day before month, the year as written (no
// century is added to a short one).
struct Datumnotatie {
    QString patroon; // as "dd/MM/yyyy"
    QRegularExpression vorm;
    int jaar = 0; // capture groups of the parts; 0 for no time
    int maand = 0;
    int dag = 0;
    int uur = 0;

    // Midnight GMT of the day the cell names (the given time for a notation with one); nothing when
    // the cell is not written this way or names no day.
    std::optional<QDateTime> lees(const QString& cel) const;
};

// The eight notations, in the order they are tried; the first also writes dates.
const QList<Datumnotatie>& datumnotaties();
// "dd/MM/yyyy" of the day the moment falls on in Brussels: how the export and the changes write a
// birth date.
QString datumtekst(const QDateTime& moment);
// The first notation that reads the cell; a warning for a cell none reads, nothing for an empty one.
std::optional<QDateTime> leesGeboortedatum(const QString& cel, QStringList& waarschuwingen);
// Whether two birth dates may be one: either is missing, or both fall on the same day in Brussels
// (the app keeps a picked day as Brussels midnight, a file as GMT midnight).
bool geboortedatumPast(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b);

// The row's changes of the pupil and, when `schrijfIn`, of its enrolment of the year (a new one made
// when it has none). An empty cell never clears a field; contacts are only added.
Bijwerking werkLeerlingBij(const Leerling& leerling, qsizetype regelnummer,
                           const std::optional<Academie>& academie, const Schooljaar& schooljaar,
                           bool schrijfIn, const std::optional<Inschrijving>& inschrijving,
                           const QList<qsizetype>& toewijzing, const QStringList& rij);

} // namespace Leerlingimport
