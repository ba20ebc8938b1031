#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QString>

#include <optional>

// One step arrow of the work editor's header: where it leads and whether the edited work may be
// left that way. The widget only draws it.
struct Bladpijl {
    QString symbool; // "chevron.left" or "chevron.right"
    std::optional<Werk> doel;
    QString richting; // "Vorige" or "Volgende"
    bool kan = false; // the edited work has a title and a composer

    bool bruikbaar() const { return doel.has_value() && kan; }
    QString hulptekst() const;
};
