#pragma once

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"

#include <optional>

// One repertoire item as a list of a pupil or a group shows it: with its work (the own one, or a
// stand-in when the work is gone) and the enrolment it belongs to.
struct Repertoireregel {
    RepertoireItem item;
    std::optional<Werk> werk;
    Inschrijving inschrijving;

    bool operator==(const Repertoireregel&) const = default;
};
