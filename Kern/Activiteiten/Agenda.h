#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// An outside calendar the teacher follows by its address; the server refreshes it and writes its
// appointments as activities. Stored as agendas/{id}.
struct Agenda {
    QString id;
    QString naam;
    QString adres;
    QStringList academieIds; // empty: all academies
    std::optional<QDateTime> laatstBijgewerkt;
    std::optional<QString> fout;
    std::optional<qint64> aantal;

    // Trimmed, an https or webcal address (scheme in any case) with a host.
    static bool isGeldigAdres(const QString& tekst);

    // The three fields the server fills only when present.
    QCborMap naarDocument() const;
    // Only `id` is required. Without `academieIds` the older single `academieId` gives a list of
    // one. Throws Leesfout.
    static Agenda lees(const Documentlezer& lezer);

    bool operator==(const Agenda&) const = default;
};

// The tint of a followed calendar.
namespace Agendatint {

// 0 to 5: the 64-bit FNV-1a hash of the id's UTF-8 bytes modulo 6.
qint64 voorBron(const QString& id);

} // namespace Agendatint
