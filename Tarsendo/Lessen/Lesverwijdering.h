#pragma once

#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QStringList>

#include <functional>

class Administratie;

// The one deletion question for lessons by id: one stored lesson by its name and full date, else the
// count; confirming removes them one by one, in the order given, before the follow-up runs.
Verwijdering lesverwijdering(const QStringList& ids, Administratie& administratie,
                             std::function<void()> daarna,
                             const Kalender& kalender = Kalender::vanHetSysteem());
