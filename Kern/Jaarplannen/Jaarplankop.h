#pragma once

#include <QString>

// The head of a printed year plan: the kind as title with the school year beside it, the name and
// the details below.
struct Jaarplankop {
    QString soort;
    QString schooljaar; // empty for a template
    QString leerling;
    QString gegevens; // left out when empty

    bool operator==(const Jaarplankop&) const = default;
};
