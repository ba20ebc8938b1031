#include "Wolk/Cborinhoud.h"

#include <QCborArray>
#include <QCborStreamReader>

#include <algorithm>

namespace {

// -2^64 is valid CBOR but Qt reads it back as 0: a flipped bit in a negative number's length can make
// it, so it counts as damage. A tag is its own item here; next() steps onto the value it tags.
bool zonderOnleesbaarGetal(QCborStreamReader& lezer) {
    if (lezer.isNegativeInteger()) {
        if (quint64(lezer.toNegativeInteger()) == 0)
            return false;
        return lezer.next();
    }
    if (lezer.isArray() || lezer.isMap()) {
        if (!lezer.enterContainer())
            return false;
        while (lezer.hasNext()) {
            if (!zonderOnleesbaarGetal(lezer))
                return false;
        }
        return lezer.leaveContainer();
    }
    if (lezer.isTag())
        return lezer.next() && zonderOnleesbaarGetal(lezer);
    return lezer.next();
}

// Qt keeps both pairs of a key written twice, and a lookup finds only the first: one flipped bit can
// turn a key into another that is there already.
bool zonderDubbeleSleutels(const QCborValue& waarde) {
    if (waarde.isMap()) {
        const QCborMap kaart = waarde.toMap();
        QList<QCborValue> sleutels = kaart.keys();
        std::sort(sleutels.begin(), sleutels.end());
        if (std::adjacent_find(sleutels.cbegin(), sleutels.cend()) != sleutels.cend())
            return false;
        return std::all_of(kaart.cbegin(), kaart.cend(),
                           [](const auto& paar) { return zonderDubbeleSleutels(paar.second); });
    }
    if (waarde.isArray()) {
        const QCborArray rij = waarde.toArray();
        return std::all_of(rij.cbegin(), rij.cend(), zonderDubbeleSleutels);
    }
    if (waarde.isTag())
        return zonderDubbeleSleutels(waarde.taggedValue());
    return true;
}

} // namespace

std::optional<QCborValue> Cborinhoud::lees(const QByteArray& bytes) {
    QCborParserError fout;
    QCborValue waarde = QCborValue::fromCbor(bytes, &fout);
    // Bytes after the item mean the row was not written as it stands.
    if (fout.error != QCborError::NoError || fout.offset != bytes.size()) {
        return std::nullopt;
    }
    // The parse above bounds the nesting that these walks recurse through. -2^64 can only be written
    // as these nine bytes, so without them the walk that looks for it has nothing to find.
    static const QByteArray minTweeTotDe64(QByteArray(1, '\x3b') + QByteArray(8, '\xff'));
    if (bytes.contains(minTweeTotDe64)) {
        QCborStreamReader lezer(bytes);
        if (!zonderOnleesbaarGetal(lezer))
            return std::nullopt;
    }
    if (!zonderDubbeleSleutels(waarde)) {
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
