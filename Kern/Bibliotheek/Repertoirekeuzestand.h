#pragma once

#include <QHash>

// How one row of a chooser stands, a whole work or one of its parts: ticked when it is on the
// target's repertoire, and `kanWeg` when a click takes it off again because the open sheet put all
// of it there. `kanWeg` never goes without `vinkje`.
struct Repertoirekeuzestand {
    bool vinkje = false;
    bool kanWeg = false;

    bool operator==(const Repertoirekeuzestand&) const = default;
};

inline size_t qHash(const Repertoirekeuzestand& stand, size_t seed = 0) {
    return qHashMulti(seed, stand.vinkje, stand.kanWeg);
}
