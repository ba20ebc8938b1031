#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QString>

#include <optional>

// The teacher's change to one goal: own wording, hidden, or an own goal; stored as
// leerplandoelen/{id}.
struct Doelaanpassing {
    QString id; // the goal it adjusts
    std::optional<QString> tekst;
    bool verborgen = false;
    std::optional<QString> officieel; // the official text when the own wording was written or kept
    std::optional<Onderwijsdoel> eigen;

    // The prefix of an own goal's id.
    static inline const QString eigenVoorvoegsel = QStringLiteral("eigen-");

    // No wording, not hidden, no own goal; `officieel` is not looked at.
    bool isLeeg() const { return !tekst && !verborgen && !eigen; }

    // The optionals only when present.
    QCborMap naarDocument() const;
    // Only "id" is required. Throws Leesfout.
    static Doelaanpassing lees(const Documentlezer& lezer);

    bool operator==(const Doelaanpassing&) const = default;
};

inline size_t qHash(const Doelaanpassing& record, size_t seed = 0) {
    return recordhash(record, seed);
}
