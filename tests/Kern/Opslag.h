// Helpers for the tests of stored records: the way through the bytes that a document database
// keeps, and reading with a fixed clock.
#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QCborValue>
#include <QString>

namespace Opslag {

// The document as it comes back from storage.
inline QCborValue bewaard(const QCborMap& document) {
    return QCborValue::fromCbor(QCborValue(document).toCbor());
}

template <class T>
T gelezen(const QCborMap& document, const Klok& klok = Klok::systeem(),
          const QString& plek = QStringLiteral("leerkrachten/L1/x/D1")) {
    return Documentlezer::lees(bewaard(document), &T::lees, plek, klok);
}

// Written, through the bytes, and read back.
template <class T>
T heenEnTerug(const T& record, const Klok& klok = Klok::systeem()) {
    return gelezen<T>(record.naarDocument(), klok);
}

// The document with one key set to a value (an undefined value removes the key).
inline QCborMap met(QCborMap document, const QString& sleutel, const QCborValue& waarde) {
    if (waarde.isUndefined())
        document.remove(sleutel);
    else
        document.insert(sleutel, waarde);
    return document;
}

} // namespace Opslag
