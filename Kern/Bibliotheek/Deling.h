#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>

#include <optional>

// One share of a library between two teachers, made with a one-time code; stored at the top level
// as delingen/{id}. The recipient's fields are filled on the server.
struct Deling {
    QString id;
    QString eigenaarId;
    QString eigenaarNaam;
    QString code; // normalised, 8 characters, no hyphen
    std::optional<QString> gemaildNaar;
    std::optional<QString> ontvangerId;
    std::optional<QString> ontvangerNaam;
    QDateTime gemaaktOp;
    std::optional<QDateTime> gebruiktOp;

    bool isGebruikt() const { return ontvangerId && !ontvangerId->isEmpty(); }
    // "leest mee" or "nog niet gebruikt".
    QString stand() const;
    // The recipient's name trimmed of spaces and tabs, or "iemand".
    QString meelezer() const;
    QString leesbareCode() const;
    static QString nieuweCode();
    // Trimmed of white space and line breaks, then lower-cased.
    static QString normaliseerAdres(const QString& adres);

    // The optionals only when present.
    QCborMap naarDocument() const;
    // Only `id` is required; texts "", `gemaaktOp` the moment of reading. Throws Leesfout.
    static Deling lees(const Documentlezer& lezer);

    bool operator==(const Deling&) const = default;
};
