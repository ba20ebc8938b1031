// A recorder the test drives by hand: it records when told, hands over what the test put in when
// stopped, and can stop by itself at its maximum length.
#pragma once

#include "Geluid/Opnemer.h"

#include <optional>
#include <utility>

class Nepopnemer : public Opnemer {
public:
    std::optional<Opname> opname;
    int stops = 0;

    void begin() { zetNeemtOp(true); }
    void zetTijd(double seconden) { zetVerstreken(seconden); }
    void bereikMaximum() {
        zetNeemtOp(false);
        zetVanzelfGestopt(true);
    }
    std::optional<Opname> stop() override {
        ++stops;
        zetNeemtOp(false);
        return std::exchange(opname, std::nullopt);
    }
};
