#pragma once

#include "Kern/Activiteiten/Repetitiedag.h"

// One piano rehearsal of a printed recital: the day line and its hours with their participants.
struct Repetitieafdruk {
    Repetitiedag dag;

    bool operator==(const Repetitieafdruk&) const = default;
};
