#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>

#include <optional>

// A family's choice not to receive lesson mails any more, written by the portal; stored as
// ouderkeuzes/{id}.
struct Ouderkeuze {
    QString id;                        // the address, or "address|pupil id"
    std::optional<QString> adres;      // only for a choice about one pupil
    std::optional<QString> leerlingId; // absent: every pupil the address follows
    bool geenLesmail = false;
    std::optional<QDateTime> gewijzigdOp;

    // Without an id it is formed from the address and the pupil; `adres` is kept only with a pupil.
    static Ouderkeuze maak(const std::optional<QString>& id, const QString& adres,
                           const std::optional<QString>& leerlingId, bool geenLesmail,
                           const std::optional<QDateTime>& gewijzigdOp);

    // `adres` when present, else `id`; as stored.
    const QString& mailadres() const { return adres ? *adres : id; }

    // The optionals only when present.
    QCborMap naarDocument() const;
    // `id` and `geenLesmail` are required. Throws Leesfout.
    static Ouderkeuze lees(const Documentlezer& lezer);

    bool operator==(const Ouderkeuze&) const = default;
};
