#pragma once

#include "Kern/Hulp/Hulpinstelling.h"

// Where a help card can take the main window that asked for help: a destination, a settings page
// or one of its sheets.
struct Hulpbestemming {
    enum class Soort {
        instellingen,
        vandaag,
        alleLessen,
        lesNietIngevuld,
        weekrooster,
        lesmomenten,
        alleLeerlingen,
        leerlingentabel,
        onvolledigeLeerlingen,
        gearchiveerdeLeerlingen,
        bibliotheek,
        activiteiten,
        toonmomenten,
        nieuweLeerling,
        nieuweLes,
        nieuwLesmoment,
        nieuweAcademie,
        voorlopigLesrooster,
        lesmomentenOpvragen,
        lesroosterMailen,
        importeren,
        exporteren,
        delen,
    };

    Soort soort = Soort::vandaag;
    // Only for `instellingen`.
    Hulpinstelling instelling = Hulpinstelling::schooljaar;

    bool operator==(const Hulpbestemming&) const = default;
};
