#pragma once

#include <QString>

#include <optional>

// A section head of a printout: the title in small capitals, with a count beside it when there is one.
struct Afdrukkop {
    QString titel;
    std::optional<qint64> aantal; // shown only from 1 on

    bool operator==(const Afdrukkop&) const = default;
};
