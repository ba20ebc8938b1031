#pragma once

#include <QByteArray>

#include <optional>

// Whether a feed's text is a calendar, as a whole.
namespace Agendatekst {

// How much of the text is the calendar: from its first line, BEGIN:VCALENDAR, through the END:VCALENDAR
// that closes its last part, with only lines outside any part after it (a cache may add a comment).
// Nothing for a web page or a download cut off inside a part or before its end: read as far as it
// goes, it would make the rest of the appointments look gone.
std::optional<qsizetype> lengte(const QByteArray& tekst);

} // namespace Agendatekst
