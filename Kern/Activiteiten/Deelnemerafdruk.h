#pragma once

#include "Kern/Activiteiten/Programmatekst.h"

// One participant of a printed recital: the name, the subject line and the numbered pieces.
struct Deelnemerafdruk {
    Programmatekst::Deelnemer deelnemer;

    bool operator==(const Deelnemerafdruk&) const = default;
};
