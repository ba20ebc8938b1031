#pragma once

#include <optional>

// The height of a new sheet: the room its window leaves (`beschikbaar`), held between `vloer` and
// `dak`; `dak` without a window. A window lower than the floor gets a sheet that scrolls, not one
// too small to use.
int bladhoogte(std::optional<int> beschikbaar, int vloer, int dak);
