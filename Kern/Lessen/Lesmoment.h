#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>

// One lesson hour on one day, before any lesson record exists: the whole hour, or one pupil of it
// when `inschrijvingId` is set. Compared by the exact instant of `datum`.
struct Lesmoment {
    QString lesuurId;
    QDateTime datum; // the start of the day, in the calendar of whoever made it
    std::optional<QString> inschrijvingId;

    // "hour|seconds since 1970" and, narrowed to one pupil, "|enrolment".
    QString id() const;

    bool operator==(const Lesmoment& ander) const;
};

size_t qHash(const Lesmoment& moment, size_t seed = 0);
