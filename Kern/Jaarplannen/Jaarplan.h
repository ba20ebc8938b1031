#pragma once

#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The year plan of an enrolment or of a group lesson hour. It has no document of its own: it is
// stored under "jaarplan" of its holder.
struct Jaarplan {
    QString notitie;
    QList<Jaarplanpunt> punten;
    QList<Les::Bijlage> bijlagen;
    QMap<QString, QStringList> werkdoelen;    // work id → goal ids
    QMap<QString, QStringList> bijlagedoelen; // attachment id → goal ids
    QStringList sjablonen;                    // ids of the templates taken into the plan

    // Always all six keys, empty values included.
    QCborMap naarDocument() const;
    // Every key may be missing or null and then reads as empty. `punten` and `bijlagen` are plain
    // lists: one element that cannot be read (an attachment without its text id among them) fails
    // the whole plan. Throws Leesfout.
    static Jaarplan lees(const Documentlezer& lezer);

    bool operator==(const Jaarplan&) const = default;
};

inline size_t qHash(const Jaarplan& record, size_t seed = 0) {
    return recordhash(record, seed);
}
