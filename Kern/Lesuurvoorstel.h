#pragma once

#include "Kern/Documentlezer.h"

#include <QCborMap>
#include <QString>

#include <optional>

// The planner's proposal kept in an enrolment's `voorstel`.
struct Lesuurvoorstel {
    std::optional<QString> lesuurId; // none: the enrolment is left without an hour
    bool vast = false;               // placed by hand; the planner keeps it where it is

    // "lesuurId" only when present, "vast" always.
    QCborMap naarDocument() const;
    // Missing keys: no hour, not fixed. Throws Leesfout for another type.
    static Lesuurvoorstel lees(const Documentlezer& lezer);

    bool operator==(const Lesuurvoorstel&) const = default;
};
