#pragma once

// What a snapshot says about its own origin.
struct Metagegevens {
    bool uitCache = false;
    bool heeftOpenstaandeWijzigingen = false;
    bool operator==(const Metagegevens&) const = default;
};
