#pragma once

#include "Kern/Basis/Weekdag.h"

#include <QString>

#include <optional>

// One change put on every lesson moment of a selection; a field left empty leaves that field of each
// moment as it is.
struct Lesmomentwijziging {
    std::optional<Weekdag> weekdag;
    std::optional<QString> vestiging; // a branch id
    std::optional<QString> lokaal;
    std::optional<QString> vak; // the subject of a group hour

    bool operator==(const Lesmomentwijziging&) const = default;
};
