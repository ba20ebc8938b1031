#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Lessen/Lesuur.h"

#include <QString>

#include <optional>

// The outcome of placing an enrolment in a lesson hour.
struct Plaatsing {
    enum class Geval {
        geplaatst,      // the enrolment now has the hour
        zitVol,         // the hour is full
        anderVak,       // a group hour of another subject, or an individual hour for a group subject
        alOpDieDag,     // the enrolment already has `lesuur` on that weekday; take it out first
        anderJaar,      // the hour belongs to `schooljaar`, not the enrolment's year
        andereAcademie, // the hour belongs to another academy, named `academienaam` when known
    };

    Geval geval = Geval::geplaatst;
    std::optional<Lesuur> lesuur;
    std::optional<Schooljaar> schooljaar;
    std::optional<QString> academienaam;

    static Plaatsing geplaatst() { return {Geval::geplaatst, {}, {}, {}}; }
    static Plaatsing zitVol() { return {Geval::zitVol, {}, {}, {}}; }
    static Plaatsing anderVak() { return {Geval::anderVak, {}, {}, {}}; }
    static Plaatsing alOpDieDag(Lesuur lesuur) { return {Geval::alOpDieDag, std::move(lesuur), {}, {}}; }
    static Plaatsing anderJaar(Schooljaar jaar) { return {Geval::anderJaar, {}, jaar, {}}; }
    static Plaatsing andereAcademie(std::optional<QString> naam) {
        return {Geval::andereAcademie, {}, {}, std::move(naam)};
    }

    bool operator==(const Plaatsing&) const = default;
};
