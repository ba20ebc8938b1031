#pragma once

#include <QString>

#include <optional>

// A section head of a printout: the title in small capitals, with a count beside it when there is one.
struct Afdrukkop {
    QString titel;
    std::optional<qint64> aantal; // shown only from 1 on
    // Beside the title in place of a bare count, where the count is not of the rows below it: a
    // programme counts its participants ("4 deelnemers"), not the pieces it lists.
    std::optional<QString> telling;

    bool operator==(const Afdrukkop&) const = default;
};
