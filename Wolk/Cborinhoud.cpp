#include "Wolk/Cborinhoud.h"

#include <QCborArray>
#include <QCborStreamReader>

#include <QByteArrayView>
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

// Walks the bytes, building nothing. It says yes only to what the writer makes (definite lengths,
// text keys, shallow nesting) where the full decode surely reads it too, and leaves every doubt, damage
// included, to that decode, which then decides.
class Keuring {
public:
    // A pair of the outer map: its key's UTF-8 and the bytes of its value, one whole item.
    struct Paar {
        QByteArrayView sleutel;
        QByteArrayView waarde;
    };
    using Paren = QVarLengthArray<Paar, 32>;

    // The outer map's pairs go to `paren`, when given.
    explicit Keuring(const QByteArray& bytes, Paren* paren = nullptr)
        : m_p(reinterpret_cast<const uchar*>(bytes.constData()))
        , m_einde(m_p + bytes.size())
        , m_paren(paren) {}

    bool zekerGaaf() { return m_p < m_einde && (*m_p >> 5) == 5 && item(0) && m_p == m_einde; }

private:
    static constexpr int diepst = 32;
    static constexpr quint64 langst = 1 << 24;

    // The argument of the head just read: a count, a length or a value.
    bool argument(uchar kop, quint64& n) {
        const uchar extra = kop & 0x1f;
        if (extra < 24) {
            n = extra;
            return true;
        }
        if (extra > 27)
            return false;
        const int breedte = 1 << (extra - 24);
        if (m_einde - m_p < breedte)
            return false;
        n = 0;
        for (int i = 0; i < breedte; ++i)
            n = (n << 8) | *m_p++;
        return true;
    }

    // A text string of definite length, skipped; its place and length in `tekst`.
    bool tekst(std::pair<const uchar*, qsizetype>& tekst) {
        if (m_p >= m_einde || (*m_p >> 5) != 3)
            return false;
        quint64 n;
        if (!argument(*m_p++, n) || n > langst || n > quint64(m_einde - m_p))
            return false;
        if (!zekerGeldig(reinterpret_cast<const char*>(m_p), qsizetype(n)))
            return false;
        tekst = {m_p, qsizetype(n)};
        m_p += n;
        return true;
    }

    bool kaart(quint64 paren, int diepte) {
        if (paren > quint64(m_einde - m_p) / 2)
            return false;
        QVarLengthArray<std::pair<const uchar*, qsizetype>, 32> sleutels;
        for (quint64 i = 0; i < paren; ++i) {
            std::pair<const uchar*, qsizetype> sleutel;
            if (!tekst(sleutel))
                return false;
            const uchar* waarde = m_p;
            if (!item(diepte + 1))
                return false;
            sleutels.append(sleutel);
            if (diepte == 0 && m_paren)
                m_paren->append(
                    {QByteArrayView(sleutel.first, sleutel.second), QByteArrayView(waarde, m_p - waarde)});
        }
        const auto kleiner = [](const auto& a, const auto& b) {
            if (a.second != b.second)
                return a.second < b.second;
            return std::memcmp(a.first, b.first, size_t(a.second)) < 0;
        };
        std::sort(sleutels.begin(), sleutels.end(), kleiner);
        const auto gelijk = [](const auto& a, const auto& b) {
            return a.second == b.second && std::memcmp(a.first, b.first, size_t(a.second)) == 0;
        };
        return std::adjacent_find(sleutels.cbegin(), sleutels.cend(), gelijk) == sleutels.cend();
    }

    bool item(int diepte) {
        if (m_p >= m_einde || diepte > diepst)
            return false;
        const uchar kop = *m_p;
        if ((kop >> 5) == 3) {
            std::pair<const uchar*, qsizetype> genegeerd;
            return tekst(genegeerd);
        }
        ++m_p;
        quint64 n;
        switch (kop >> 5) {
        case 0: // the writer never makes an integer outside qint64, nor Qt reads one back as such
        case 1:
            return argument(kop, n) && n <= quint64(std::numeric_limits<qint64>::max());
        case 2:
            if (!argument(kop, n) || n > langst || n > quint64(m_einde - m_p))
                return false;
            m_p += n;
            return true;
        case 4:
            if (!argument(kop, n) || n > quint64(m_einde - m_p))
                return false;
            for (quint64 i = 0; i < n; ++i) {
                if (!item(diepte + 1))
                    return false;
            }
            return true;
        case 5:
            return argument(kop, n) && kaart(n, diepte);
        case 6:
            return argument(kop, n) && item(diepte + 1);
        default: // false, true, null, undefined and the three widths of floating point
            if ((kop & 0x1f) >= 20 && (kop & 0x1f) <= 23)
                return true;
            return (kop & 0x1f) >= 25 && (kop & 0x1f) <= 27 && argument(kop, n);
        }
    }

    const uchar* m_p;
    const uchar* const m_einde;
    Paren* const m_paren;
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

std::optional<QCborMap> Cborinhoud::leesVelden(const QByteArray& bytes, const QList<QByteArray>& sleutels) {
    Keuring::Paren paren;
    if (Keuring(bytes, &paren).zekerGaaf()) {
        QCborMap uit;
        for (const Keuring::Paar& paar : std::as_const(paren)) {
            if (sleutels.contains(paar.sleutel)) {
                uit.insert(QString::fromUtf8(paar.sleutel), QCborValue::fromCbor(paar.waarde.toByteArray()));
            }
        }
        return uit;
    }
    const std::optional<QCborMap> kaart = leesKaart(bytes);
    if (!kaart) {
        return std::nullopt;
    }
    QCborMap uit;
    for (const QByteArray& sleutel : sleutels) {
        const QString naam = QString::fromUtf8(sleutel);
        if (kaart->contains(naam)) {
            uit.insert(naam, kaart->value(naam));
        }
    }
    return uit;
}
