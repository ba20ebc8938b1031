#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QString>

#include <optional>

// One file of a work chosen to be looked at or shared; the owner's id is set for a colleague's work,
// whose file is fetched from that colleague's library.
struct Partituurkeuze {
    Werk werk;
    Werk::Bestand bestand;
    std::optional<QString> eigenaarId;

    const QString& id() const { return bestand.id; }

    bool operator==(const Partituurkeuze&) const = default;
};
