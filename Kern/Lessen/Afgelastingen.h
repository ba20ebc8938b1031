#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Administratie;

// Whether the lessons of an enrolment or a lesson hour on a date are cancelled, and the words the
// day list shows for it. Days are compared in Brussels.
namespace Afgelastingen {

bool isLesAfgelastOpDatum(const Administratie& administratie, const Inschrijving& inschrijving,
                          const QDateTime& datum);
// A group hour by its group lesson alone; another hour when it has enrolments and all their
// lessons are cancelled.
bool isLesuurAfgelastOpDatum(const Administratie& administratie, const QString& lesuurId,
                             const QDateTime& datum);
std::optional<QString> afgelastingstekst(const Administratie& administratie, const Inschrijving& inschrijving,
                                         const QDateTime& datum);
// A group hour: its group lesson's text. Another hour: the one text its cancelled lessons share;
// nothing when they differ or none is cancelled.
std::optional<QString> afgelastingstekstVanLesuur(const Administratie& administratie, const QString& lesuurId,
                                                  const QDateTime& datum);

} // namespace Afgelastingen
