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
// Removes the characters of `welke` at both ends: a trim of a few chosen characters (" \t" keeps
// the rest of what was typed, " ," takes the commas off a name).
QString tekens(QStringView tekst, QStringView welke);

} // namespace Bijsnijden
