#pragma once

#include <QString>
#include <QStringView>

// The two trims of the core. They differ in what they do with line breaks, so each caller names
// the one it means; QString::trimmed() is only the second.
namespace Bijsnijden {

// The tab and the Unicode space separators (ordinary and non-breaking space among them).
bool isWitruimte(char32_t teken);
// Line feed, vertical tab, form feed, carriage return, next line, line and paragraph separator.
bool isRegeleinde(char32_t teken);

// Removes white space at both ends but keeps line breaks.
QString witruimte(QStringView tekst);
// Removes white space and line breaks at both ends.
QString witruimteEnRegeleinden(QStringView tekst);

} // namespace Bijsnijden
