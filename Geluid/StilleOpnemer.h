#pragma once

#include "Geluid/Opnemer.h"

// The recorder where this computer offers none: it never records, so stopping gives nothing.
class StilleOpnemer : public Opnemer {
    Q_OBJECT

public:
    using Opnemer::Opnemer;

    std::optional<Opname> stop() override { return std::nullopt; }
};
