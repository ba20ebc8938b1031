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

qint64 Getallen::afgerond(double getal) {
    if (std::isnan(getal))
        return 0;
    const double rond = std::round(getal);
    if (rond >= grens)
        return std::numeric_limits<qint64>::max();
    if (rond < -grens)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rond);
}
