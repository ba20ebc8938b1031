#pragma once

#include "Kern/Hulp/Hulpinstelling.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Where a help card can take the main window that asked for help: a destination, a settings page
// or one of its sheets.
struct Hulpbestemming {
    // In the order the help lists them; a destination's position is part of its hash.
    enum class Soort {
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
        instellingen,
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
    // Only for `instellingen`; the other kinds ignore it.
    Hulpinstelling instelling = Hulpinstelling::schooljaar;

    static Hulpbestemming naarInstelling(Hulpinstelling instelling) {
        return {Soort::instellingen, instelling};
    }

    // The 23 kinds in their order.
    static QList<Soort> alleSoorten();
    // The case name, also the key a destination is coded under, e.g. "alleLessen".
    static QString naam(Soort soort);
    static std::optional<Soort> soortUitNaam(QStringView naam);

    // What the button that goes there says, e.g. "Instellingen › Jaarplannen".
    QString titel() const;

    bool operator==(const Hulpbestemming& ander) const {
        return soort == ander.soort && (soort != Soort::instellingen || instelling == ander.instelling);
    }
};

size_t qHash(const Hulpbestemming& bestemming, size_t seed = 0);
