#pragma once

#include "Kern/Academies/Leerjaar.h"

#include <QString>

#include <optional>

// One change the store applies to the enrolments of several chosen pupils in the school year in
// view. A field left empty changes nothing; an empty text clears the subject, target group,
// direction or option, and a grade field holding no grade clears the grade.
struct Bulkwijziging {
    std::optional<QString> instrument; // the subject of each pupil's first enrolment of the year
    std::optional<std::optional<Leerjaar>> leerjaar; // the study year of that same enrolment
    std::optional<QString> doelgroep;                // of every enrolment of the pupil in that year
    std::optional<QString> richting;
    std::optional<QString> optie;

    bool isLeeg() const { return !instrument && !leerjaar && !doelgroep && !richting && !optie; }

    bool operator==(const Bulkwijziging&) const = default;
};
