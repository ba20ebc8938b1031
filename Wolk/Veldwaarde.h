#pragma once

#include <QCborValue>
#include <QDateTime>

// The field-value operations of the document database's writes. They travel inside a QCborMap as
// values of Wolk's own CBOR tags and only the write operations understand them: a read never returns one.
namespace Veldwaarde {

// Removes the field (a merged set or an update).
QCborValue verwijderVeld();
// Adds `met` to the stored integer; a missing or non-numeric field becomes `met`.
QCborValue verhoog(qint64 met);
// The moment the write is applied, as a timestamp.
QCborValue servertijd();

bool isMarkering(const QCborValue& waarde);
bool isVerwijderVeld(const QCborValue& waarde);
bool isVerhoging(const QCborValue& waarde);
bool isServertijd(const QCborValue& waarde);

} // namespace Veldwaarde
