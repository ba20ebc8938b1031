#pragma once

#include "Kern/Academies/Leerjaar.h"

#include <optional>

// What the school-year transition proposes for a pupil.
struct Overgang {
    enum class Geval {
        gaatMee,             // enrolled in the year that ends; moves on to `naar`
        staatAlIngeschreven, // already enrolled in the next year
        nietIngeschreven,    // not enrolled in the year that ends, or pupil or academy unknown
    };

    Geval geval = Geval::nietIngeschreven;
    std::optional<Leerjaar> naar; // only for `gaatMee`; none when the enrolment has no study year

    static Overgang gaatMee(std::optional<Leerjaar> naar) { return {Geval::gaatMee, naar}; }
    static Overgang staatAlIngeschreven() { return {Geval::staatAlIngeschreven, std::nullopt}; }
    static Overgang nietIngeschreven() { return {Geval::nietIngeschreven, std::nullopt}; }

    bool operator==(const Overgang&) const = default;
};
