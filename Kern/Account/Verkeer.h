#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QHashFunctions>
#include <QString>

class Kalender;

// One calendar month of the teacher's own library files opened, stored as verkeer/{maand}. The
// application only adds to it, one opening at a time, merged so that several computers add up.
struct Verkeer {
    QString maand; // the month key, also the document id
    qint64 inApp = 0;
    qint64 inAppBytes = 0;
    qint64 viaLink = 0;      // openings through a share link: never written here
    qint64 viaLinkBytes = 0; // their bytes: never written here

    // "%04d-%02d" of the moment's year and month in the calendar (the callers pass Brussels).
    static QString maandsleutel(const QDateTime& moment, const Kalender& kalender);

    QCborMap naarDocument() const;
    // The month is required; a missing count reads as 0. Throws Leesfout.
    static Verkeer lees(const Documentlezer& lezer);

    bool operator==(const Verkeer&) const = default;
};

inline size_t qHash(const Verkeer& v, size_t seed = 0) {
    return qHashMulti(seed, v.maand, v.inApp, v.inAppBytes, v.viaLink, v.viaLinkBytes);
}
