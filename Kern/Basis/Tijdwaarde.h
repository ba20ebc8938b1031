#pragma once

#include <QCborValue>
#include <QDateTime>

#include <optional>

// Points in time inside stored documents.
namespace Tijdwaarde {

// The stored form: a CBOR date-time holding the moment in UTC; null for an invalid moment or one
// outside the years 1 to 9999.
QCborValue schrijf(const QDateTime& moment);

// Reads every form a document database may hand back for a time: a CBOR date-time, a value tagged
// 0 (an ISO 8601 text) or tagged 1 (seconds since 1970, whole or fractional). The moment comes back
// in UTC. Anything else, or a time that names no valid moment in the years 1 to 9999, gives nothing.
std::optional<QDateTime> lees(const QCborValue& waarde);
// The text of a value tagged 0, read as `lees` reads it.
std::optional<QDateTime> leesTekst(const QString& tekst);

} // namespace Tijdwaarde
