#pragma once

#include "Kern/Academies/Academie.h"

#include <QCborValue>
#include <QString>

class Kernbundel;

// Turns the academy template that ships with the core ("academie.json") into a new academy.
namespace Seed {

// The one reading of the data files of the core's bundle: the named JSON file as a CBOR value
// (whole numbers become integers; texts stay texts, dates included). Throws
// DecodeerFout::ontbrekendeBron when the file is missing, std::runtime_error when it cannot be
// read and Leesfout when it is no JSON.
QCborValue gebundeldDocument(const QString& naam, const Kernbundel& bundel);

// The template as it stands, read strictly as an academy. Throws as above, and as `Academie::lees`.
Academie sjabloon(const Kernbundel& bundel);

// A new academy from the template, read afresh: the given name (unchanged) and id, no subjects,
// and one branch "Hoofdschool" with a fresh id and no address. Throws as `sjabloon`.
Academie nieuweAcademie(const QString& naam, const QString& id);
Academie nieuweAcademie(const QString& naam, const QString& id, const Kernbundel& bundel);

} // namespace Seed
