#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct Academie;
struct Inschrijving;
struct Leerling;
struct Schooljaar;

// True when every character has a numeric value in Unicode; true for "".
bool alleenCijfers(QStringView tekst);

// The pupil CSV file an export writes and the pupil import reads back by "Id". Pure.
namespace Leerlingimport {

// The academy's pupils by family name, each with its first enrolment of the year, as CSV text under
// the seventeen column keys.
QString exporttekst(const QList<Leerling>& leerlingen, const QList<Inschrijving>& inschrijvingen,
                    const Academie& academie, const Schooljaar& schooljaar);
// The values of the pupil's contacts of that kind, in order, joined by "; ".
QString contactwaarden(const Leerling& leerling, Contactgegeven::Soort soort);
// Straat, Nummer, Postcode and Gemeente from which `adresregel` gives the address back exactly; else
// the whole address as Straat.
QStringList adresdelen(const std::optional<QString>& adres);

} // namespace Leerlingimport
