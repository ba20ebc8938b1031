#pragma once

#include "Kern/Activiteiten/Activiteit.h"

#include <QString>

#include <optional>

// A request to open the piano rehearsal sheet: the recital it belongs to, the rehearsal to change
// (none for a new one) and a participant to plan into its first hour. A presenter shows the sheet
// while it holds one.
struct Repetitiekeuze {
    std::optional<QString> toonmomentId;
    std::optional<Activiteit> repetitie;
    std::optional<QString> inplannen;

    // The rehearsal's id; for a new one "nieuw-", the recital's id (or "los"), "-" and the participant.
    QString id() const;

    bool operator==(const Repetitiekeuze&) const = default;
};
