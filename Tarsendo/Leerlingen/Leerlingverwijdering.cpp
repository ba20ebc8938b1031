#include "Tarsendo/Leerlingen/Leerlingverwijdering.h"

#include "Kern/Administratie/Administratie.h"

Verwijdering leerlingverwijdering(const QStringList& ids, Administratie& administratie,
                                  std::function<void()> klaar) {
    Q_UNUSED(administratie)
    return Verwijdering::maak(QString::number(ids.size()) + QStringLiteral(" leerlingen"),
                              [klaar = std::move(klaar)] {
                                  if (klaar)
                                      klaar();
                              });
}
