#include "Wolk/Cborinhoud.h"

#include <QCborArray>
#include <QCborStreamReader>

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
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

// Code points no reader should refuse: well-formed UTF-8 (RFC 3629) without surrogates and without
// noncharacters, which a strict decoder could reject.
bool zekerGeldig(const char* begin, qsizetype lengte) {
    const auto* p = reinterpret_cast<const uchar*>(begin);
    const uchar* const einde = p + lengte;
    while (p < einde) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int volg;
        char32_t teken;
        char32_t minste;
        if ((*p & 0xe0) == 0xc0) {
            volg = 1, teken = *p & 0x1f, minste = 0x80;
        } else if ((*p & 0xf0) == 0xe0) {
            volg = 2, teken = *p & 0x0f, minste = 0x800;
        } else if ((*p & 0xf8) == 0xf0) {
            volg = 3, teken = *p & 0x07, minste = 0x10000;
        } else {
            return false;
        }
        if (einde - p <= volg)
            return false;
        for (int i = 1; i <= volg; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            teken = (teken << 6) | (p[i] & 0x3f);
        }
        if (teken < minste || teken > 0x10ffff || (teken >= 0xd800 && teken <= 0xdfff) ||
            (teken >= 0xfdd0 && teken <= 0xfdef) || (teken & 0xfffe) == 0xfffe)
            return false;
        p += volg + 1;
    }
    return true;
}

// Walks the bytes as a reader would, building nothing. It says yes only where the full decode surely
// does and leaves every doubt (an unusual key, deep nesting, a huge string, damage) to that decode,
// which then decides.
class Keuring {
public:
    explicit Keuring(const QByteArray& bytes) : m_bytes(bytes), m_lezer(bytes) {}

    bool zekerGaaf() {
        if (!m_lezer.isMap() || !item(0))
            return false;
        return m_lezer.lastError() == QCborError::NoError && m_lezer.currentOffset() == m_bytes.size();
    }

private:
    static constexpr int diepst = 32;
    static constexpr qsizetype langst = 1 << 24;

    // The whole string, appended to m_buffer.
    bool tekst(bool utf8) {
        for (;;) {
            const qsizetype stuk = m_lezer.currentStringChunkSize();
            if (stuk < 0 || stuk > langst || m_buffer.size() > langst)
                return false;
            const qsizetype begin = m_buffer.size();
            m_buffer.resize(begin + stuk);
            const auto gelezen = m_lezer.readStringChunk(m_buffer.data() + begin, stuk);
            if (gelezen.status == QCborStreamReader::EndOfString) {
                m_buffer.resize(begin);
                return m_lezer.lastError() == QCborError::NoError;
            }
            if (gelezen.status != QCborStreamReader::Ok || gelezen.data != stuk)
                return false;
            if (utf8 && !zekerGeldig(m_buffer.constData() + begin, stuk))
                return false;
        }
    }

    bool kaart(int diepte) {
        if (!m_lezer.enterContainer())
            return false;
        const qsizetype begin = m_buffer.size();
        QVarLengthArray<std::pair<qsizetype, qsizetype>, 32> sleutels; // place and length in m_buffer
        while (m_lezer.hasNext()) {
            if (!m_lezer.isString())
                return false;
            const qsizetype plaats = m_buffer.size();
            if (!tekst(true))
                return false;
            sleutels.append({plaats, m_buffer.size() - plaats});
            if (!m_lezer.hasNext() || !item(diepte + 1))
                return false;
        }
        if (m_lezer.lastError() != QCborError::NoError || !m_lezer.leaveContainer())
            return false;
        const char* const data = m_buffer.constData();
        const auto kleiner = [data](const auto& a, const auto& b) {
            if (a.second != b.second)
                return a.second < b.second;
            return std::memcmp(data + a.first, data + b.first, size_t(a.second)) < 0;
        };
        std::sort(sleutels.begin(), sleutels.end(), kleiner);
        const auto gelijk = [data](const auto& a, const auto& b) {
            return a.second == b.second && std::memcmp(data + a.first, data + b.first, size_t(a.second)) == 0;
        };
        if (std::adjacent_find(sleutels.cbegin(), sleutels.cend(), gelijk) != sleutels.cend())
            return false;
        m_buffer.resize(begin);
        return true;
    }

    bool item(int diepte) {
        if (diepte > diepst || m_lezer.lastError() != QCborError::NoError)
            return false;
        switch (m_lezer.type()) {
        case QCborStreamReader::UnsignedInteger:
            return m_lezer.toUnsignedInteger() <= quint64(std::numeric_limits<qint64>::max()) &&
                   m_lezer.next();
        case QCborStreamReader::NegativeInteger: {
            const quint64 grootte = quint64(m_lezer.toNegativeInteger());
            return grootte != 0 && grootte <= quint64(std::numeric_limits<qint64>::max()) + 1 &&
                   m_lezer.next();
        }
        case QCborStreamReader::SimpleType:
        case QCborStreamReader::Float16:
        case QCborStreamReader::Float:
        case QCborStreamReader::Double:
            return m_lezer.next();
        case QCborStreamReader::ByteArray:
        case QCborStreamReader::String: {
            const qsizetype begin = m_buffer.size();
            const bool goed = tekst(m_lezer.isString());
            m_buffer.resize(begin);
            return goed;
        }
        case QCborStreamReader::Array:
            if (!m_lezer.enterContainer())
                return false;
            while (m_lezer.hasNext()) {
                if (!item(diepte + 1))
                    return false;
            }
            return m_lezer.lastError() == QCborError::NoError && m_lezer.leaveContainer();
        case QCborStreamReader::Map:
            return kaart(diepte);
        case QCborStreamReader::Tag:
            return m_lezer.next() && item(diepte + 1);
        case QCborStreamReader::Invalid:
            return false;
        }
        return false;
    }

    const QByteArray& m_bytes;
    QCborStreamReader m_lezer;
    QByteArray m_buffer;
};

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

bool Cborinhoud::isKaart(const QByteArray& bytes) {
    return Keuring(bytes).zekerGaaf() || leesKaart(bytes).has_value();
}
