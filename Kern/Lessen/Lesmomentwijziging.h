#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesuur.h"

#include <QString>

#include <optional>

// One change put on every lesson moment of a selection; a field left empty leaves that field of each
// moment as it is.
struct Lesmomentwijziging {
    std::optional<Weekdag> weekdag;
    std::optional<QString> vestiging; // a branch id
    std::optional<QString> lokaal;
    std::optional<QString> vak; // the subject of a group hour

    // The hour as this change leaves it. An empty text clears a branch or room; an empty subject
    // makes a group hour an individual hour of 60 minutes. A one-off hour keeps its weekday.
    Lesuur toegepast(Lesuur lesuur) const;

    bool operator==(const Lesmomentwijziging&) const = default;
};
