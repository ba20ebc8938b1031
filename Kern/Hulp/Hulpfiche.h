#pragma once

#include "Kern/Hulp/Hulpbestemming.h"
#include "Kern/Hulp/Hulponderwerp.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

// One card of the help: the question it answers, the ways a teacher might ask it, the words it is
// found under, the explanation with its steps, and the place in the program it can take them to.
struct Hulpfiche {
    QString id; // unique within the manual
    Hulponderwerp onderwerp = Hulponderwerp::beginnen;
    QString titel;
    QStringList vragen;
    QStringList trefwoorden;
    QString uitleg;
    QStringList stappen;
    // The steps as the tablet version words them; absent when they read the same.
    std::optional<QStringList> ipadStappen;
    bool buitenDeApp = false; // what it explains happens outside the program
    std::optional<Hulpbestemming> bestemming;

    bool operator==(const Hulpfiche&) const = default;
};

inline size_t qHash(const Hulpfiche& fiche, size_t seed = 0) {
    seed = qHashMulti(seed, fiche.id, int(fiche.onderwerp), fiche.titel, fiche.vragen, fiche.trefwoorden,
                      fiche.uitleg, fiche.stappen, fiche.buitenDeApp, fiche.ipadStappen.has_value(),
                      fiche.bestemming.has_value());
    if (fiche.ipadStappen)
        seed = qHash(*fiche.ipadStappen, seed);
    if (fiche.bestemming)
        seed = qHash(*fiche.bestemming, seed);
    return seed;
}
