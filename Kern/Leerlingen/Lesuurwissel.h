#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

// A change of an enrolment's weekly hours that counts from a day on, kept so that the days before it
// keep the hours they had: before `vanaf`, and on each day of `behouden` (later days whose lessons
// already stood when the change was made), the enrolment still stood in `weg` and not yet in `erbij`.
// Days are those of `belgischeKalender`.
struct Lesuurwissel {
    QDateTime vanaf; // the start of the first day of the new hours
    QStringList weg;
    QStringList erbij;
    QList<QDateTime> behouden; // the starts of those days

    // Whether the day still has the hours of before the change.
    bool geldtNietOp(const QDate& dag) const;
    // The hours of before the change, from the hours after it: `erbij` out, `weg` back.
    void maakOngedaan(QStringList& lesuurIds) const;

    // Every key in order; `behouden` only when not empty.
    QCborMap naarDocument() const;
    // `vanaf` is required; the lists are empty when missing or null. Throws Leesfout.
    static Lesuurwissel lees(const Documentlezer& lezer);

    bool operator==(const Lesuurwissel&) const = default;
};

inline size_t qHash(const Lesuurwissel& record, size_t seed = 0) {
    return recordhash(record, seed);
}
