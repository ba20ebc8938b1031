#pragma once

#include "Geluid/Opnemer.h"

// The recorder where this computer offers no microphone: it never records, so stopping gives nothing.
class StilleOpnemer : public Opnemer {
    Q_OBJECT

public:
    using Opnemer::Opnemer;

    bool heeftMicrofoon() const override { return false; }
    std::optional<Opname> stop() override { return std::nullopt; }
};
