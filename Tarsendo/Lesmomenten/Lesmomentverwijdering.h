#pragma once

#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QStringList>

#include <functional>

class Administratie;

// The deletion question for lesson moments: what goes (one hour by its weekday and begin, else the
// count, and the pupils in them), and removing them one by one before the follow-up runs.
Verwijdering verwijderingVanLesmomenten(const QStringList& ids, Administratie& administratie,
                                        std::function<void()> daarna);
