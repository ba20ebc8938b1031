#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Vestigingsregel.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// What the academy settings ask of the store about one academy: what hangs on it, its subjects and
// its branches. Read-only: nothing here writes to the store.
namespace Academiegegevens {

QString watHangtAanAcademie(const Administratie& administratie, const QString& id);
QList<Academie::Instrument> instrumentenVanAcademie(const Administratie& administratie,
                                                    const std::optional<QString>& id);
QStringList groepsvakkenVanAcademie(const Administratie& administratie, const std::optional<QString>& id);
qint64 aantalLeerlingenMetVak(const Administratie& administratie, const QString& naam,
                              const QString& academieId);
// The names of the subjects: those outside "Groepsvakken" first, then the group subjects, each part in
// the given order; nothing merged or dropped.
QStringList vaknamen(const QList<Academie::Instrument>& instrumenten);
// The academy's subject names, each once, in the natural order.
QStringList instrumentnamenVanAcademie(const Administratie& administratie,
                                       const std::optional<QString>& academieId);
QList<Academie::Vestiging> vestigingenVanAcademie(const Administratie& administratie,
                                                  const std::optional<QString>& academieId);
// Every academy's branches, academies in the store's order and branches as stored.
QList<Vestigingsregel> alleVestigingen(const Administratie& administratie);
// The hours of the year in view at the branch, one-off hours included, Monday first; the hour's
// academy plays no part.
QList<Lesuur> lesurenVanVestiging(const Administratie& administratie, const QString& vestigingId);
// The academy's hours of that school year, one-off and group hours included, from the store for the
// year in view or from `nevenrooster` when it holds that year, else none; no academy gives none.
// Monday first.
QList<Lesuur> lesurenInSchooljaar(const Administratie& administratie, const Schooljaar& jaar,
                                  const std::optional<QString>& academieId);
// The pupils enrolled this year in at least one of those hours, each counted once.
qint64 aantalLeerlingenVanVestiging(const Administratie& administratie, const QString& vestigingId);

} // namespace Academiegegevens
