#pragma once

#include "Kern/Jaarplannen/Koppeling.h"

#include <QString>

#include <optional>

// One place of a year plan where a goal is linked: an item (no kind), a work or an attachment.
struct Koppelplek {
    QString id;
    QString titel;
    std::optional<Koppeling::Soort> soort;

    bool operator==(const Koppelplek&) const = default;
};
