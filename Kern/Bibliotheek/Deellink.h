#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>

#include <optional>

// A time-limited download link to one file; stored at the top level as deellinks/{id}.
struct Deellink {
    QString id;
    QString leerkrachtId; // who made the link
    QString eigenaarId;   // whose file it is
    QString werkId;       // the piece's key: the work, or the lesson of a recording
    QString titel;
    QString bestandsnaam;
    QString opslagPad;
    QDateTime gemaaktOp;
    QDateTime vervaltOp;
    bool ingetrokken = false;
    std::optional<QString> naar;

    // Seven days.
    static constexpr qint64 geldigheidsduur = 604800;

    bool isGeleend() const { return eigenaarId != leerkrachtId; }
    bool isVervallen(const QDateTime& nu) const { return vervaltOp < nu; }
    bool isGeldig(const QDateTime& nu) const { return !ingetrokken && !(vervaltOp < nu); }
    // "ingetrokken", "vervallen", "vervalt vandaag" or "nog 7 dagen" (any part of a day counts).
    QString geldigheidstekst(const QDateTime& nu) const;

    // `naar` only when present.
    QCborMap naarDocument() const;
    // Strict: every key but `naar` is required. Throws Leesfout.
    static Deellink lees(const Documentlezer& lezer);

    bool operator==(const Deellink&) const = default;
};
