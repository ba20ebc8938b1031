#pragma once

#include "Diensten/Agendafeed.h"

#include <QList>
#include <QSet>

#include <libical/ical.h>

// Reads the events of a parsed feed into the appointments of one school year, as `Agendafeed` says;
// `Agendafeed::lees` checks the text, parses it and keeps its zones first.
namespace Feedlezer {

// The appointments the calendars `agendas` give in `jaar` within `grenzen`. `zonderZone`: the
// properties whose TZID named no zone (`Feedzones::keur`).
Agendafeed::Uitkomst lees(const QList<icalcomponent*>& agendas, Schooljaar jaar,
                          const Agendafeed::Grenzen& grenzen, QSet<icalproperty*> zonderZone);

} // namespace Feedlezer
