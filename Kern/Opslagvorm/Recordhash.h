#pragma once

#include <QByteArray>
#include <QCborMap>
#include <QCborValue>
#include <QHashFunctions>

// The hash of a record with a stored form: the hash of its document's bytes. Equal records write
// equal documents, so they hash alike, over every stored field in order; records that differ only
// where their stored forms agree merely share a hash.
template <class Record>
size_t recordhash(const Record& record, size_t seed = 0) {
    return qHash(QCborValue(record.naarDocument()).toCbor(), seed);
}
