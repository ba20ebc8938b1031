#pragma once

#include <QString>

// Share codes: made at random from 31 symbols that cannot be mistaken for one another, shown in
// two groups of four.
namespace Codewoord {

// "ABCDEFGHJKMNPQRSTUVWXYZ23456789": no I, L, O, 0 or 1.
const QString& alfabet();
// `lengte` symbols drawn uniformly from the system's secure random source.
QString maak(qsizetype lengte);
// Upper-cased in full, then only the user-perceived characters whose first scalar is Alphabetic or
// has a numeric type kept, marks and all; nothing is substituted.
QString normaliseer(const QString& tekst);
// "ABCD-EFGH" when the normalised text has 8 user-perceived characters; otherwise the text as given.
QString toon(const QString& tekst);

} // namespace Codewoord
