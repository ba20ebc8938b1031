#pragma once

#include "Kern/Lessen/Lesuur.h"

#include <QString>

#include <optional>

// An hour that falls on a date, with why its academy is closed that day (nothing: it takes place).
struct Lesuursluiting {
    Lesuur uur;
    std::optional<QString> sluiting;

    bool operator==(const Lesuursluiting&) const = default;
};
