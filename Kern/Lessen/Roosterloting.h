#pragma once

#include <QtGlobal>

// The tie-breaking keys of one planner attempt. Attempt 0 draws only zeros, so it follows the input
// order; attempt k draws from SplitMix64 seeded with 24301 + k, the same on every computer.
class Roosterloting {
public:
    explicit Roosterloting(int poging);

    quint64 trek();

private:
    bool actief;
    quint64 toestand;
};
