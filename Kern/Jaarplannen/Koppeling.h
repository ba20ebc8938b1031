#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

// A link of a year plan to a work of the pupil's repertoire or to one of the plan's attachments,
// with the goals the plan links to it.
struct Koppeling {
    enum class Soort { werk, bijlage };

    QString id; // the work's or the attachment's id
    Soort soort = Soort::werk;
    QString titel;
    QString omschrijving;
    QStringList doelen;

    bool operator==(const Koppeling&) const = default;
};

inline size_t qHash(const Koppeling& koppeling, size_t seed = 0) {
    return qHashMulti(seed, koppeling.id, int(koppeling.soort), koppeling.titel, koppeling.omschrijving,
                      koppeling.doelen);
}
