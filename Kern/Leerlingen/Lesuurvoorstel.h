#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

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

inline size_t qHash(const Lesuurvoorstel& record, size_t seed = 0) {
    return recordhash(record, seed);
}
