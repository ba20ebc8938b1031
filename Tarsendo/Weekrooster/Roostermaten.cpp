/*
 * Derives slot height and day width from the available space, and converts between minutes and y
 * with that one slot height.
 */
#include "Roostermaten.h"

#include <algorithm>
#include <cmath>

Roostermaten Roostermaten::uitRuimte(double breedte, double hoogte) {
    return {std::max((hoogte - kophoogte) / aantalSlots, 30.0),
            std::max((breedte - tijdkolombreedte) / 7, 124.0)};
}

double Roostermaten::yVanMinuut(qint64 minuut) const {
    return double(minuut - eersteMinuut) / slotlengte * halfuur;
}

double Roostermaten::hoogteVanDuur(qint64 minuten) const {
    return double(minuten) / slotlengte * halfuur;
}

std::optional<qint64> Roostermaten::slotOp(double y) const {
    if (y < 0 || halfuur <= 0)
        return std::nullopt;
    const auto slot = qint64(std::floor(y / halfuur));
    if (slot >= aantalSlots)
        return std::nullopt;
    // With 30-point slots, y 95 falls in slot 3 and gives 420 + 90 = 510, 08:30.
    return eersteMinuut + slot * slotlengte;
}
