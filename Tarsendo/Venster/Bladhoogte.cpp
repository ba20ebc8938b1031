/*
 * Picks a sheet's height within limits.
 */
#include "Tarsendo/Venster/Bladhoogte.h"

#include <algorithm>

int bladhoogte(std::optional<int> beschikbaar, int vloer, int dak) {
    // std::clamp needs its lower bound not above its upper: floor 400 with ceiling 300 gives 300.
    return std::clamp(beschikbaar.value_or(dak), std::min(vloer, dak), dak);
}
