#pragma once

#include "Kern/Hulp/Hulpzoeker.h"
#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"

#include <optional>

// A card of the manual, whatever its size, that its own title finds first and that leads to a
// sidebar area other than `niet`: a question whose card and place a test knows.
inline std::optional<Hulpfiche> hulpkaartNaarEenGebied(const Hulpzoeker& zoeker, Zijbalkkeuze niet) {
    for (const Hulpfiche& fiche : zoeker.fiches()) {
        if (!fiche.bestemming)
            continue;
        const auto gebied = Zijbalkkeuzes::uit(Hulpbestemming::naam(fiche.bestemming->soort));
        const QList<Hulpfiche> beste = zoeker.zoek(fiche.titel, 1);
        if (gebied && *gebied != niet && !beste.isEmpty() && beste.first().id == fiche.id)
            return fiche;
    }
    return std::nullopt;
}
