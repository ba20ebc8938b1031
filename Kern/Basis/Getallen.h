#pragma once

#include <QtGlobal>

#include <optional>

// Conversions of stored numbers to whole numbers that never leave the range of a 64-bit integer:
// a plain cast of a non-finite or too large double is undefined behaviour.
namespace Getallen {

// The value when it is finite, has no fraction and fits a 64-bit integer; otherwise nothing.
std::optional<qint64> alsGeheel(double getal);

// Rounded to a whole number, halves away from zero; values beyond the 64-bit range give the nearest
// end of it, and NaN gives 0.
qint64 afgerond(double getal);
// Cut to a whole number toward zero, held to the 64-bit range the same way; NaN gives 0.
qint64 afgekapt(double getal);

} // namespace Getallen
