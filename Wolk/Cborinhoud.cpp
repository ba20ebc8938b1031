#include "Wolk/Cborinhoud.h"

std::optional<QCborValue> Cborinhoud::lees(const QByteArray& bytes) {
    QCborParserError fout;
    QCborValue waarde = QCborValue::fromCbor(bytes, &fout);
    // Bytes after the item mean the row was not written as it stands.
    if (fout.error != QCborError::NoError || fout.offset != bytes.size()) {
        return std::nullopt;
    }
    return waarde;
}

std::optional<QCborMap> Cborinhoud::leesKaart(const QByteArray& bytes) {
    const std::optional<QCborValue> waarde = lees(bytes);
    if (!waarde || !waarde->isMap()) {
        return std::nullopt;
    }
    return waarde->toMap();
}
