#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QByteArray>
#include <QCborMap>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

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

    // The same record as JSON, keys in field order; reading needs every key with its type.
    QByteArray naarJson() const;
    static std::optional<Mailvoorbeeld> leesJson(const QByteArray& json);

    bool operator==(const Mailvoorbeeld&) const = default;
};

inline size_t qHash(const Mailvoorbeeld& voorbeeld, size_t seed = 0) {
    return qHashMulti(seed, voorbeeld.titel, voorbeeld.naar.size(), voorbeeld.naar, voorbeeld.onderwerp,
                      voorbeeld.tekst, voorbeeld.bcc);
}
