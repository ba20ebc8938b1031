#pragma once

#include "Kern/Documentlezer.h"

#include <QCborMap>
#include <QString>

#include <optional>

// The timetable planner's proposal for an enrolment.
struct Lesuurvoorstel {
    std::optional<QString> lesuurId; // the proposed lesson hour
    bool vast = false;               // the placement is fixed

    // `lesuurId` only when present.
    QCborMap naarDocument() const;
    // Every key may be missing or null. Throws Leesfout.
    static Lesuurvoorstel lees(const Documentlezer& lezer);

    bool operator==(const Lesuurvoorstel&) const = default;
};
