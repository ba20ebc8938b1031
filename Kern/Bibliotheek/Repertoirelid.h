#pragma once

#include <QString>

#include <optional>

// One pupil who has a work on the repertoire, as the library's row shows it; the identity is the
// repertoire item's id.
struct Repertoirelid {
    QString id;
    QString naam;
    std::optional<QString> leerjaar;
    QString status;

    bool operator==(const Repertoirelid&) const = default;
};
