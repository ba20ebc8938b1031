#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lessenbron.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Kalender;

// The filled-in lessons of a lesson source as a CSV table, one row of 18 cells per lesson, and the
// file name proposed for it. Pure: every operation works from its arguments alone and nothing fails.
namespace Lessenexport {

// A closed range of days: the lessons of every moment of the first to the last day.
struct Periode {
    QDateTime van;
    QDateTime tot;

    bool operator==(const Periode&) const = default;
};

// The header row.
QStringList kolommen();

// The CSV text: header and rows through `csvTekst`; header only when nothing is selected.
QString csv(const Lessenbron& bron, const std::optional<QString>& academieId,
            const std::optional<Periode>& periode, const Kalender& kalender);
// The rows of the selected lessons, by moment, then by display name in the localized order.
QList<QStringList> rijen(const Lessenbron& bron, const std::optional<QString>& academieId,
                         const std::optional<Periode>& periode, const Kalender& kalender);
// The lessons of the export, in the source's order.
QList<Les> lessen(const Lessenbron& bron, const std::optional<QString>& academieId,
                  const std::optional<Periode>& periode, const Kalender& kalender);
// The 18 cells of one lesson.
QStringList rij(const Les& les, const QString& naam, const Lessenbron& bron, const Kalender& kalender);
// "lessen", the academy's abbreviation in lower case, and the period, the school year's short label or
// "alle-jaren", joined by "-"; without extension.
QString bestandsnaam(const std::optional<Schooljaar>& jaar, const std::optional<Academie>& academie,
                     const std::optional<Periode>& periode, const Kalender& kalender);

// Filled in, within the period (widened to whole days) and of the academy, each when given.
bool hoortInExport(const Les& les, const Lessenbron& bron, const std::optional<QString>& academieId,
                   const std::optional<Periode>& periode, const Kalender& kalender);
// The earlier moment first; at the same moment the display name in the localized order.
bool komtVoor(const Les& a, const QString& naamA, const Les& b, const QString& naamB);
// The start of the day after the period's last day.
QDateTime eindeVanPeriode(const Periode& periode, const Kalender& kalender);
// The academy of the group lesson's hour, or of the enrolment's pupil; "" when a step finds nothing.
QString academieId(const Les& les, const Lessenbron& bron);
// The pupil's full name ("Naamloze leerling" when empty), else the enrolment's cached name, else "?".
QString leerlingnaam(const QString& inschrijvingId, const Lessenbron& bron);
// "name: note" of every note that is not blank, by name in the localized order; the note as written.
QStringList notitieregels(const Les& les, const Lessenbron& bron);
// "2025-03-07": the day of the moment in the calendar.
QString datumtekst(const QDateTime& moment, const Kalender& kalender);
// "2024-09-01-tot-2025-01-31": the bounds themselves.
QString periodedeel(const Periode& periode, const Kalender& kalender);

} // namespace Lessenexport
