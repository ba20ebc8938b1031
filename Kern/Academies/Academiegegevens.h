#pragma once

#include "Kern/Academies/Academie.h"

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
// The academy's subject names, each once, in the natural order.
QStringList instrumentnamenVanAcademie(const Administratie& administratie,
                                       const std::optional<QString>& academieId);
QList<Academie::Vestiging> vestigingenVanAcademie(const Administratie& administratie,
                                                  const std::optional<QString>& academieId);

} // namespace Academiegegevens
