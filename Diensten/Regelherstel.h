#pragma once

#include <libical/ical.h>

// A recurrence rule libical could not read is taken out of its event and left as X-LIC-ERROR with its
// text. A rule with both UNTIL and COUNT, or a COUNT that is no count, is read again by its UNTIL and
// put back; any other stays out.
namespace Regelherstel {

// Whether `e` keeps a rule that could not be read.
bool herstel(icalcomponent* e);

} // namespace Regelherstel
