#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

// One mail as it would go out, handed to a window of its own to be read whole. A plain value: it
// keeps nothing of the sheet it was made on.
struct Mailvoorbeeld {
    QString titel; // the pupil's name or the group lesson's; the window says "Mail over " + titel
    QStringList naar;
    QString onderwerp;
    QString tekst;
    bool bcc = false; // the addresses go in blind copy, as for a group lesson

    QCborMap naarDocument() const;
    // Every key is required with a value of its type; others are ignored. Throws Leesfout.
    static Mailvoorbeeld lees(const Documentlezer& lezer);

    bool operator==(const Mailvoorbeeld&) const = default;
};

inline size_t qHash(const Mailvoorbeeld& voorbeeld, size_t seed = 0) {
    return qHashMulti(seed, voorbeeld.titel, voorbeeld.naar.size(), voorbeeld.naar, voorbeeld.onderwerp,
                      voorbeeld.tekst, voorbeeld.bcc);
}
