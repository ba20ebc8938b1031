#include "Wolk/Cborinhoud.h"

#include <QCborArray>
#include <QCborStreamReader>

#include <algorithm>
#include <limits>

namespace {

// An integer outside qint64 is valid CBOR, but Qt reads one above 2^63-1 or below -2^63 back as a
// double and -2^64 as 0, while the writer only ever writes qint64: a flipped bit in a number's length or
// top byte can make one, so it counts as damage. A tag is its own item here; next() steps onto the value
// it tags.
bool zonderOnleesbaarGetal(QCborStreamReader& lezer) {
    if (lezer.isNegativeInteger()) {
        // The value without its sign, which wraps to 0 for -2^64.
        const quint64 grootte = quint64(lezer.toNegativeInteger());
        if (grootte == 0 || grootte > quint64(std::numeric_limits<qint64>::max()) + 1)
            return false;
        return lezer.next();
    }
    if (lezer.isUnsignedInteger()) {
        if (lezer.toUnsignedInteger() > quint64(std::numeric_limits<qint64>::max()))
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

bool metGrootGetal(const QByteArray& bytes) {
    for (qsizetype i = 0; i + 9 <= bytes.size(); ++i) {
        const auto kop = uchar(bytes.at(i));
        if ((kop == 0x1b || kop == 0x3b) && uchar(bytes.at(i + 1)) >= 0x80)
            return true;
    }
    return false;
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
    // The parse above bounds the nesting that these walks recurse through. An integer outside qint64
    // can only be written as nine bytes: 0x1b or 0x3b, then eight whose first has its top bit set; without
    // them the walk that looks for one has nothing to find.
    if (metGrootGetal(bytes)) {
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
