#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Academie;
struct Leerjaar;

// The cells of a pupil import row read as domain values. A new pupil and an update by id read their
// cells through these, so a cell means the same in both. Pure; the readers that can complain append a
// Dutch warning to the caller's list.
namespace Leerlingimport {

// Whether the column with that key is read on one line: all but the note.
bool eenregelig(const QString& sleutel);
// The cell of the column with that key (compared exactly) under the assignment (per column of
// `kolommen`, the file column or -1), as the CSV reader gave it, on one line
// (`Stuurtekens::opEenRegel`) where `eenregelig`; "" for an unknown key, an unassigned column or a row
// too short.
QString cel(const QString& sleutel, const QList<qsizetype>& toewijzing, const QStringList& rij);
// The first academy, in order, whose name or else abbreviation has the text's search form.
std::optional<Academie> zoekAcademie(const QString& tekst, const QList<Academie>& academies);
// The addresses (pieces with an "@") and then the phone numbers of the two cells, as new contacts
// labelled "Andere" that receive mail.
QList<Contactgegeven> contactgegevens(const QString& email, const QString& telefoon);
// The subject as the academy or else the catalogue writes it; an unknown one as written, with a warning.
std::optional<QString> leesVak(const QString& tekst, const std::optional<Academie>& academie,
                               QStringList& waarschuwingen);
// The code of the academy's target group named by code or name.
std::optional<QString> leesDoelgroep(const QString& tekst, const std::optional<Academie>& academie,
                                     QStringList& waarschuwingen);
// The study year of the numbers in the text ("," read as "."), with a warning when the academy does not
// list it for the target group.
std::optional<Leerjaar> leesLeerjaar(const QString& tekst, const std::optional<Academie>& academie,
                                     const std::optional<QString>& doelgroep, QStringList& waarschuwingen);

} // namespace Leerlingimport
