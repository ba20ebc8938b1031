#pragma once

#include "Kern/Basis/Uuid.h"
#include "Kern/Lessen/Lesmoment.h"

#include <QString>

#include <optional>

// A request to move one lesson: the lesson moment, and the pupil when only that pupil's lesson
// moves. Each request has an id of its own, so the same moment asked twice is two requests.
struct Verplaatsverzoek {
    Lesmoment moment;
    std::optional<QString> inschrijvingId;
    QString id = nieuweUuid();

    bool operator==(const Verplaatsverzoek&) const = default;
};
