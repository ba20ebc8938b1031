#pragma once

#include <QSet>

#include <libical/ical.h>

// What libical is given of a feed's time zones, before anything reads a time of it. For a TZID that no
// VTIMEZONE of the feed describes, libical opens its zone folder joined with that name: a name from
// outside would choose which file of this computer is read, or wait for good at a FIFO. So each such
// TZID becomes the name of a zone that Qt lists or the tz database names (`Feedtijd::zonenaam`) or goes,
// and its times are then read in Brussels, as those without a zone.
namespace Feedzones {

// Keeps in `wortel` (a parsed feed) the zones libical may read: its own VTIMEZONEs, but none whose
// rule repeats more often than yearly (libical would expand such a rule over decades, second by
// second if so written), and names of zones. Gives the properties whose TZID named no zone and went.
QSet<icalproperty*> keur(icalcomponent* wortel);

} // namespace Feedzones
