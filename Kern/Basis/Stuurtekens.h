#pragma once

#include <QString>
#include <QStringView>

// Control characters in text from outside (a CSV file): NUL, ESC and the like end up in no record.
// Only the tab and the line breaks are characters a text may hold on purpose.
namespace Stuurtekens {

// The C0 and C1 control characters and DEL (Unicode category Cc), the tab and the line breaks
// (`Bijsnijden::isRegeleinde`) left out.
bool isStuurteken(char32_t teken);
// The text without them; tabs and line breaks stay.
QString weg(QStringView tekst);
// The text as one line, for a name or any other one-line field: each run of tabs and line breaks inside
// it one space, those at either end dropped, control characters removed. Spaces stay as they are.
QString opEenRegel(QStringView tekst);

} // namespace Stuurtekens
