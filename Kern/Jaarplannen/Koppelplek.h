#pragma once

#include "Kern/Jaarplannen/Koppeling.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

// One place of a year plan where a goal is linked: an item (no kind), a work or an attachment.
struct Koppelplek {
    QString id;
    QString titel;
    std::optional<Koppeling::Soort> soort;

    bool operator==(const Koppelplek&) const = default;
};

inline size_t qHash(const Koppelplek& plek, size_t seed = 0) {
    // An item (no kind) hashes apart from both kinds.
    return qHashMulti(seed, plek.id, plek.titel, plek.soort ? int(*plek.soort) + 1 : 0);
}
