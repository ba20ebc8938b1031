#pragma once

#include "Kern/Lessen/Lesmoment.h"

#include <QString>

#include <optional>

// A request to move one lesson: the lesson moment, and the pupil when only that pupil's lesson
// moves.
struct Verplaatsverzoek {
    Lesmoment moment;
    std::optional<QString> inschrijvingId;

    // Which sheet shows it: the moment's id followed directly by the pupil's enrolment id, if any.
    QString id() const { return moment.id() + inschrijvingId.value_or(QString()); }

    bool operator==(const Verplaatsverzoek&) const = default;
};
