#pragma once

#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QStringList>

#include <functional>

class Administratie;

// The deletion request for pupils: nothing is deleted until it is confirmed; then the pupils go in
// the order of the ids and `klaar` runs.
Verwijdering leerlingverwijdering(const QStringList& ids, Administratie& administratie,
                                  std::function<void()> klaar);
