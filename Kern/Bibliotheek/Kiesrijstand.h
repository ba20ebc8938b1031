#pragma once

#include <QHash>
#include <QString>

#include <optional>

// How a work row of a chooser stands on the host's target: on it (the work or some part), put there
// while the sheet is open (so a click may take it off), and a short status the host wants shown.
struct Kiesrijstand {
    bool erop = false;
    bool net = false;
    std::optional<QString> staat;

    bool operator==(const Kiesrijstand&) const = default;
};

inline size_t qHash(const Kiesrijstand& stand, size_t seed = 0) {
    return qHashMulti(seed, stand.erop, stand.net, stand.staat.value_or(QString()));
}
