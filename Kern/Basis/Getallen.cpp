/*
 * Turns doubles into 64-bit integers, testing the range before each cast: one function refuses
 * what does not fit, the others clamp it.
 */
#include "Kern/Basis/Getallen.h"

#include <cmath>
#include <limits>

namespace {

// 2^63: the first double beyond the largest 64-bit integer. -2^63 itself still fits.
constexpr double grens = 9223372036854775808.0;

} // namespace

std::optional<qint64> Getallen::alsGeheel(double getal) {
    if (!std::isfinite(getal) || std::trunc(getal) != getal || getal >= grens || getal < -grens)
        return std::nullopt;
    return static_cast<qint64>(getal);
}

namespace {

qint64 binnenBereik(double geheel) {
    // NaN compares false with both bounds, so without this test it would reach the cast.
    if (std::isnan(geheel))
        return 0;
    if (geheel >= grens)
        return std::numeric_limits<qint64>::max();
    if (geheel < -grens)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(geheel);
}

} // namespace

qint64 Getallen::afgerond(double getal) {
    // -2.5 gives -3 here, and -2 in afgekapt.
    return binnenBereik(std::round(getal));
}

qint64 Getallen::afgekapt(double getal) {
    return binnenBereik(std::trunc(getal));
}
