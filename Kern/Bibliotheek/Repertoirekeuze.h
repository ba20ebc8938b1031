#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QString>

#include <optional>

// A work chosen for a programme or a repertoire, whole or one of its parts. Never stored.
struct Repertoirekeuze {
    Werk werk;
    std::optional<QString> deel; // absent for the whole work

    // "W|" for the whole work, "W|Largo" for a part.
    QString id() const { return werk.id + u'|' + deel.value_or(QString()); }
    // The title, then " · " and the part (also known as `tekst`).
    QString weergave() const { return deel ? werk.titel + QStringLiteral(" \u00B7 ") + *deel : werk.titel; }

    bool operator==(const Repertoirekeuze&) const = default;
};
