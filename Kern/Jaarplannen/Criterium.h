#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QString>
#include <QStringList>

#include <optional>

// An assessment criterion of the curriculum plan, grouping goals; only in the goals file.
struct Criterium {
    QString id;
    qint64 graad = 0;
    std::optional<QString> richting;
    qint64 rubriek = 0;
    qint64 nummer = 0;
    QString tekst;
    QStringList doelen; // goal ids, in file order

    QCborMap naarDocument() const;
    // Every key but "richting" is required. Throws Leesfout.
    static Criterium lees(const Documentlezer& lezer);

    bool operator==(const Criterium&) const = default;
};

inline size_t qHash(const Criterium& record, size_t seed = 0) {
    return recordhash(record, seed);
}
