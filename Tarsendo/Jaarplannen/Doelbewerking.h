#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

// What the goal editor is asked to edit: an existing goal by id, or a new own goal for a grade and,
// when given, a direction.
struct Doelbewerking {
    enum class Geval { doel, nieuw };

    Geval geval = Geval::doel;
    QString id;                      // only for `doel`
    qint64 graad = 0;                // only for `nieuw`
    std::optional<QString> richting; // only for `nieuw`

    static Doelbewerking doel(QString id) { return {Geval::doel, std::move(id), 0, std::nullopt}; }
    static Doelbewerking nieuw(qint64 graad, std::optional<QString> richting) {
        return {Geval::nieuw, {}, graad, std::move(richting)};
    }

    // The goal's id, or "nieuw-" with the grade, "-" and the direction (nothing without one).
    QString identiteit() const;

    bool operator==(const Doelbewerking&) const = default;
};

inline size_t qHash(const Doelbewerking& b, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(b.geval), b.id, b.graad, b.richting.has_value(),
                      b.richting.value_or(QString()));
}
