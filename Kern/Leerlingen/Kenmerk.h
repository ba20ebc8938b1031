#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>

#include <optional>

// A dated characteristic of a pupil, such as a learning difficulty from a date, maybe until one.
struct Kenmerk {
    QString id;
    QString type; // "eigen" for one the teacher named freely
    QString naam;
    std::optional<QString> soort;
    std::optional<QString> waarde;
    QDateTime vanaf;
    std::optional<QDateTime> tot; // absent: no end
    bool gevoelig = false;        // never in reports or mails

    // A freely named characteristic: a fresh id, type "eigen", the name with white space (not line
    // breaks) trimmed; an end before `vanaf` becomes `vanaf`.
    static Kenmerk eigen(const QString& naam, const QDateTime& vanaf, const std::optional<QDateTime>& tot);

    // Exact moments: from `vanaf` up to and including `tot`.
    bool geldigOp(const QDateTime& moment) const;
    bool heeftGeenEinde() const { return !tot.has_value(); }
    bool isAfgelopenOp(const QDateTime& moment) const { return tot && moment > *tot; }

    // Every key in order; the optionals only when present.
    QCborMap naarDocument() const;
    // Every key may be missing or null: texts "", `vanaf` the moment of reading, `gevoelig` false;
    // without id one derived from its place. Throws Leesfout.
    static Kenmerk lees(const Documentlezer& lezer);

    bool operator==(const Kenmerk&) const = default;
};

inline size_t qHash(const Kenmerk& record, size_t seed = 0) {
    return recordhash(record, seed);
}
