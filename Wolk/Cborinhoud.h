#pragma once

#include <QByteArray>
#include <QCborMap>
#include <QCborValue>
#include <QList>

#include <optional>

// Stored bytes read back strictly: exactly one whole CBOR item, or nothing. A lenient decode hands on
// what came before the damage, and Qt 6.4 can leave such a half-built container broken enough to
// crash on a later value() or insert(); a failed decode is therefore never looked at.
namespace Cborinhoud {

std::optional<QCborValue> lees(const QByteArray& bytes);
// Only a whole map.
std::optional<QCborMap> leesKaart(const QByteArray& bytes);
// Whether leesKaart reads the bytes, most often without building the map: for a caller that only
// checks them and decodes later, or never.
bool isKaart(const QByteArray& bytes);
// The values of the outer keys `sleutels` (UTF-8) of the map that leesKaart reads, those that are there,
// most often without building the rest: for a caller that needs only a few fields of each document.
std::optional<QCborMap> leesVelden(const QByteArray& bytes, const QList<QByteArray>& sleutels);

} // namespace Cborinhoud
