/*
 * Reads one stored record, a CBOR map, and hands out its values by key and type. Bytes of a plain
 * shape are only indexed: each key with the start and end of its value, so that a getter decodes
 * just the piece it needs. Any other record is decoded whole into m_map. Getters with an in-place
 * form ask vind first and otherwise fall back on waarde. A missing or null key gives nothing; a
 * wrong type throws Leesfout with the place. A reader of a nested element shares its holder's
 * bytes, as the index points into them.
 */
#include "Kern/Opslagvorm/Documentlezer.h"

#include "Kern/Basis/Tijdwaarde.h"

#include <QAnyStringView>
#include <QUuid>

#include <algorithm>
#include <bit>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The namespace of the ids derived from a place in the stored documents; fixed for good, or the
// derived ids of existing documents would change.
const QUuid naamruimte(u"6B1C2E4A-9F3D-4E57-A8C0-51D7F2B93E06"_s);

// Stands in for an empty place in the name an id is derived from, so changing this text changes
// such ids.
QString plekOfBegin(const QString& plek) {
    return plek.isEmpty() ? u"(begin)"_s : plek;
}

// Deeper than any record goes; past it a document is decoded whole, as Qt bounds its own walk.
constexpr int diepst = 32;

// The head of a stored item: its major type and argument (a count, a length or a value), and where
// what follows the head begins. Nothing when cut short or of a form not read in place (an
// indefinite length).
struct Kop {
    int soort;
    quint64 n;
    const uchar* na;
};

// The top three bits of the first byte give the major type, the low five the argument or its
// width. Below 24 the argument is in the byte itself; 24 to 27 announce 1, 2, 4 or 8 bytes,
// highest first. So 0x19 0x01 0x00 gives type 0 with n = 256, and 0x63 gives a text of 3 bytes.
std::optional<Kop> kop(const uchar* p, const uchar* einde) {
    if (p >= einde)
        return std::nullopt;
    const uchar b = *p++;
    const uchar extra = b & 0x1f;
    quint64 n = extra;
    if (extra >= 24) {
        // 31 marks an indefinite length and 28 to 30 are reserved; neither has an argument to
        // read.
        if (extra > 27)
            return std::nullopt;
        const int breedte = 1 << (extra - 24);
        if (einde - p < breedte)
            return std::nullopt;
        n = 0;
        for (int i = 0; i < breedte; ++i)
            n = (n << 8) | *p++;
    }
    return Kop{b >> 5, n, p};
}

// Where the item at `p` ends; nothing when it does not end before `einde` in the plain shape.
const uchar* voorbij(const uchar* p, const uchar* einde, int diepte) {
    // Walks over an item without decoding it, calling itself for what lies nested inside. The
    // depth limit keeps damaged or very deep input from exhausting the stack.
    const std::optional<Kop> k = kop(p, einde);
    if (!k || diepte > diepst)
        return nullptr;
    const quint64 rest = quint64(einde - k->na);
    const uchar* q = k->na;
    switch (k->soort) {
    case 2:
    case 3:
        // The length is compared with what is left before it is added, since a huge n would carry
        // the pointer out of the buffer.
        return k->n <= rest ? q + k->n : nullptr;
    case 4:
        // Each element takes at least one byte, so a larger count cannot fit. This refuses an
        // absurd count before the loop starts.
        if (k->n > rest)
            return nullptr;
        for (quint64 i = 0; i < k->n && q; ++i)
            q = voorbij(q, einde, diepte + 1);
        return q;
    case 5:
        // A pair takes at least two bytes. Dividing `rest` instead of doubling n also keeps 2 * n
        // from overflowing below.
        if (k->n > rest / 2)
            return nullptr;
        for (quint64 i = 0; i < 2 * k->n && q; ++i)
            q = voorbij(q, einde, diepte + 1);
        return q;
    case 6:
        // A tag belongs to the one item that follows it, so the two end together.
        return voorbij(q, einde, diepte + 1);
    default: // integers, simple values and floating point: the head is all
        return q;
    }
}

// A text of definite length at `p`, not beyond `einde`.
std::optional<QString> tekstOp(const uchar* p, const uchar* einde) {
    // The bounds are tested again here because tekstenkaart calls this on bytes whose end voorbij
    // has not yet found.
    const std::optional<Kop> k = kop(p, einde);
    if (!k || k->soort != 3 || k->n > quint64(einde - k->na))
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char*>(k->na), qsizetype(k->n));
}

// An integer that Qt reads as one: within qint64.
std::optional<qint64> geheelOp(const uchar* p, const uchar* einde) {
    const std::optional<Kop> k = kop(p, einde);
    if (!k || (k->soort != 0 && k->soort != 1) || k->n > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    // CBOR stores a negative number as -1 - n: 0x20 has n = 0 and means -1. With n at most the
    // qint64 maximum, the result reaches exactly the qint64 minimum and cannot overflow.
    return k->soort == 0 ? qint64(k->n) : -1 - qint64(k->n);
}

// `ascii` speaks of `sleutel` alone. An ASCII key has as many UTF-8 bytes as UTF-16 units, so
// unequal lengths settle it and the rest compares unit by unit. Other keys need the comparison
// across encodings.
bool gelijk(const uchar* tekst, qsizetype lengte, const QString& sleutel, bool ascii) {
    if (ascii) {
        if (lengte != sleutel.size())
            return false;
        const ushort* s = sleutel.utf16();
        for (qsizetype i = 0; i < lengte; ++i) {
            if (tekst[i] != s[i])
                return false;
        }
        return true;
    }
    return QAnyStringView::equal(QUtf8StringView(tekst, lengte), sleutel);
}

} // namespace

// Bytes that cannot be indexed are decoded whole. Unreadable bytes, and a value that is no map,
// give an empty record instead of an exception, so a fault only shows when a required key is asked
// for.
Documentlezer Documentlezer::uitOpslag(const QByteArray& cbor, QString plek, const Klok& klok) {
    Documentlezer lezer(std::move(plek), klok);
    // The reader keeps its own reference to the bytes, because the index holds raw pointers into
    // them. They must not be changed while m_sleutels is in use.
    lezer.m_bytes = cbor;
    const auto* begin = reinterpret_cast<const uchar*>(lezer.m_bytes.constData());
    if (lezer.indexeer({begin, begin + lezer.m_bytes.size()})) {
        lezer.m_opPlaats = true;
        return lezer;
    }
    // indexeer may have stopped halfway and left keys behind.
    lezer.m_bytes.clear();
    lezer.m_sleutels.clear();
    // Qt leaves a map it could not read to the end half built, not safe to look into: such bytes
    // read as an empty record.
    QCborParserError fout;
    const QCborValue waarde = QCborValue::fromCbor(cbor, &fout);
    if (fout.error == QCborError::NoError)
        lezer.m_map = waarde.toMap();
    return lezer;
}

// Opens a nested map. An element holds either a piece of the holder's bytes or a decoded value; a
// set `stuk.begin` tells which. Unlike uitOpslag, this throws when the element is no map.
Documentlezer::Documentlezer(const Documentlezer& houder, const Element& element, QString plek)
    : m_plek(std::move(plek)), m_klok(houder.m_klok) {
    QCborValue waarde = element.waarde;
    if (element.stuk.begin) {
        // Sharing the bytes keeps the piece's pointers valid even when this reader outlives its
        // holder.
        m_bytes = houder.m_bytes;
        if (indexeer(element.stuk)) {
            m_opPlaats = true;
            return;
        }
        waarde = houder.decodeer(element.stuk, m_plek);
        m_bytes.clear();
        m_sleutels.clear();
    }
    if (!waarde.isMap())
        throw Leesfout(m_plek, u"verwacht een map"_s);
    m_map = waarde.toMap();
}

// Notes each key and the bounds of its value in one pass. For A1 61 61 01, the map {"a": 1}, the
// head gives one pair, the key is the byte 61 after its head, and the value is the single byte 01.
// On false the keys found so far stay in m_sleutels, so the caller has to clear them.
bool Documentlezer::indexeer(Stuk stuk) {
    const std::optional<Kop> k = kop(stuk.begin, stuk.einde);
    if (!k || k->soort != 5 || k->n > quint64(stuk.einde - k->na) / 2)
        return false;
    const uchar* p = k->na;
    m_sleutels.reserve(qsizetype(k->n));
    for (quint64 i = 0; i < k->n; ++i) {
        const std::optional<Kop> sleutel = kop(p, stuk.einde);
        // Only text keys of definite length can be indexed; one other key sends the whole record
        // to the decoded way.
        if (!sleutel || sleutel->soort != 3 || sleutel->n > quint64(stuk.einde - sleutel->na))
            return false;
        const uchar* waarde = sleutel->na + sleutel->n;
        const uchar* na = voorbij(waarde, stuk.einde, 1);
        if (!na)
            return false;
        m_sleutels.append({sleutel->na, qsizetype(sleutel->n), {waarde, na}});
        p = na;
    }
    // Bytes left over after the last pair also refuse the index.
    return p == stuk.einde;
}

// Searches in stored order. Whether the wanted key is ASCII is settled once, before the loop, for
// all the comparisons.
const Documentlezer::Sleutel* Documentlezer::zoek(const QString& sleutel) const {
    bool ascii = true;
    for (const QChar c : sleutel)
        ascii &= c.unicode() < 0x80;
    // The first of equal keys, as a decoded map finds it.
    for (const Sleutel& s : m_sleutels) {
        if (gelijk(s.tekst, s.lengte, sleutel, ascii))
            return &s;
    }
    return nullptr;
}

// Has three outcomes: `afwezig` for a missing key, `stuk` for a value in place, and neither when
// the record was decoded and the caller must ask waarde. The pointer leads into m_sleutels, so it
// holds no longer than this reader's index.
Documentlezer::Vondst Documentlezer::vind(const QString& sleutel) const {
    if (!m_opPlaats)
        return {};
    const Sleutel* s = zoek(sleutel);
    // Null and undefined read as a missing key.
    if (!s || *s->waarde.begin == 0xf6 || *s->waarde.begin == 0xf7)
        return {true, nullptr};
    return {false, &s->waarde};
}

// Splits a list into the bounds of its elements without decoding them. It gives nothing for
// another type or when the elements do not end exactly where the list does; an empty list gives an
// empty array.
std::optional<QVarLengthArray<Documentlezer::Stuk, 16>> Documentlezer::elementenIn(const Stuk& lijst) {
    const std::optional<Kop> k = kop(lijst.begin, lijst.einde);
    if (!k || k->soort != 4 || k->n > quint64(lijst.einde - k->na))
        return std::nullopt;
    QVarLengthArray<Stuk, 16> uit;
    uit.reserve(qsizetype(k->n));
    const uchar* p = k->na;
    for (quint64 i = 0; i < k->n; ++i) {
        const uchar* na = voorbij(p, lijst.einde, 1);
        if (!na)
            return std::nullopt;
        uit.append(Stuk{p, na});
        p = na;
    }
    if (p != lijst.einde)
        return std::nullopt;
    return uit;
}

// Hands out the value undecoded where it can, whatever its type; a Documentlezer made from it does
// the check for a map.
std::optional<Documentlezer::Element> Documentlezer::element(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (v.stuk)
        return Element{*v.stuk, {}};
    QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    return Element{{}, std::move(w)};
}

std::optional<QList<Documentlezer::Element>> Documentlezer::elementenVan(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (v.stuk) {
        if (const std::optional<QVarLengthArray<Stuk, 16>> stukken = elementenIn(*v.stuk)) {
            QList<Element> uit;
            uit.reserve(stukken->size());
            for (const Stuk& stuk : *stukken)
                uit.append(Element{stuk, {}});
            return uit;
        }
    }
    // Reached for a decoded record and for a value that is no list; in that last case rij throws.
    const std::optional<QCborArray> elementen = rij(sleutel);
    if (!elementen)
        return std::nullopt;
    QList<Element> uit;
    uit.reserve(elementen->size());
    for (const QCborValue& w : *elementen)
        uit.append(Element{{}, w});
    return uit;
}

Documentlezer::Documentlezer(const QCborValue& waarde, QString plek, const Klok& klok)
    : m_plek(std::move(plek)), m_klok(&klok) {
    if (!waarde.isMap())
        throw Leesfout(m_plek, u"verwacht een map"_s);
    m_map = waarde.toMap();
}

// A version 5 UUID is a hash of namespace and name, so the same place and part give the same id at
// every reading. Place "a/1" with part "b" is named "a/1#b". The order, the separator and the
// capitals all belong to the result; changing one gives other ids.
QString Documentlezer::afgeleidId(const QString& onderdeel) const {
    QString naam = plekOfBegin(m_plek);
    if (!onderdeel.isEmpty())
        naam += u'#' + onderdeel;
    return QUuid::createUuidV5(naamruimte, naam).toString(QUuid::WithoutBraces).toUpper();
}

// The common fallback of the getters. A default QCborValue is undefined, so a missing key, a
// stored undefined and a stored null all come out as undefined, and callers test only for that.
QCborValue Documentlezer::waarde(const QString& sleutel) const {
    QCborValue w;
    if (m_opPlaats) {
        if (const Sleutel* s = zoek(sleutel))
            w = decodeer(s->waarde, plekVan(sleutel));
    } else {
        w = m_map.value(sleutel);
    }
    return w.isNull() ? QCborValue() : w;
}

QCborValue Documentlezer::decodeer(Stuk stuk, const QString& plek) const {
    QCborParserError fout;
    // fromRawData wraps the bytes without copying them, so m_bytes has to stay in place during the
    // call.
    QCborValue w = QCborValue::fromCbor(
        QByteArray::fromRawData(reinterpret_cast<const char*>(stuk.begin), stuk.einde - stuk.begin), &fout);
    // Only bytes the database has not checked get here: a text that is no UTF-8, say.
    if (fout.error != QCborError::NoError)
        throw Leesfout(plek, u"onleesbare waarde"_s);
    return w;
}

// Tells presence without checking the type: a value of the wrong kind counts as present, a null
// does not. In place nothing is decoded for it.
bool Documentlezer::heeft(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.stuk || v.afwezig)
        return v.stuk != nullptr;
    return !waarde(sleutel).isUndefined();
}

// Key "naam" at place "a/1" gives "a/1/naam"; at the top there is no leading slash.
QString Documentlezer::plekVan(const QString& sleutel) const {
    return m_plek.isEmpty() ? sleutel : m_plek + u'/' + sleutel;
}

// Always throws. The callers count on that: the required getters dereference their optional right
// after it. Without a key the record itself is named as the place.
void Documentlezer::fout(const QString& reden, const QString& sleutel) const {
    throw Leesfout(sleutel.isEmpty() ? m_plek : plekVan(sleutel), reden);
}

void Documentlezer::verkeerdType(const QString& sleutel, const QString& verwacht) const {
    fout(u"verwacht "_s + verwacht, sleutel);
}

// Each kind reads the plain stored forms in place; any other form, and every error, takes the way
// of the decoded value, so that both ways give the same.
std::optional<QString> Documentlezer::tekst(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (const Stuk* s = v.stuk) {
        if (std::optional<QString> t = tekstOp(s->begin, s->einde))
            return t;
    }
    // Also reached by a piece that is no text, which is then decoded only to be refused with its
    // place.
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isString())
        verkeerdType(sleutel, u"een tekst"_s);
    return w.toString();
}

std::optional<qint64> Documentlezer::geheel(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (const Stuk* s = v.stuk) {
        if (const std::optional<qint64> g = geheelOp(s->begin, s->einde))
            return g;
    }
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    // A whole number stored as floating point is refused, and so is an integer beyond qint64,
    // which Qt decodes as a double.
    if (!w.isInteger())
        verkeerdType(sleutel, u"een geheel getal"_s);
    return w.toInteger();
}

std::optional<double> Documentlezer::getal(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (const Stuk* s = v.stuk) {
        if (const std::optional<qint64> g = geheelOp(s->begin, s->einde))
            return static_cast<double>(*g);
        // 0xfb heads a 64-bit float, whose bits kop has gathered in n, so they only need to be
        // seen as a double. Shorter floats go the decoded way.
        if (const std::optional<Kop> k = kop(s->begin, s->einde); k && *s->begin == 0xfb)
            return std::bit_cast<double>(k->n);
    }
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (w.isInteger())
        return static_cast<double>(w.toInteger());
    if (!w.isDouble())
        verkeerdType(sleutel, u"een getal"_s);
    return w.toDouble();
}

std::optional<bool> Documentlezer::waarheid(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (const Stuk* s = v.stuk) {
        // 0xf4 is false and 0xf5 is true; the value is that single byte.
        if (*s->begin == 0xf4 || *s->begin == 0xf5)
            return *s->begin == 0xf5;
    }
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isBool())
        verkeerdType(sleutel, u"waar of onwaar"_s);
    return w.toBool();
}

std::optional<QDateTime> Documentlezer::tijdstip(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (const Stuk* s = v.stuk) {
        // The form every writer gives: tag 0 on an ISO 8601 text in UTC. Decoded, Qt would read it,
        // write it anew and read that again, to the same moment.
        if (*s->begin == 0xc0) {
            // The order of the tests matters: the length must be above zero and within the piece
            // before the last byte is looked at. A text with another ending than Z goes the
            // decoded way.
            if (const std::optional<Kop> k = kop(s->begin + 1, s->einde); k && k->soort == 3 && k->n > 0 &&
                                                                          k->n <= quint64(s->einde - k->na) &&
                                                                          k->na[k->n - 1] == 'Z') {
                const auto* tekst = reinterpret_cast<const char*>(k->na);
                const qsizetype lengte = qsizetype(k->n);
                // For pure ASCII, Latin-1 and UTF-8 read alike, which makes fromLatin1 below
                // exact.
                if (std::all_of(tekst, tekst + lengte, [](char c) { return uchar(c) < 0x80; })) {
                    const std::optional<QDateTime> moment =
                        Tijdwaarde::leesTekst(QString::fromLatin1(tekst, lengte));
                    if (!moment)
                        verkeerdType(sleutel, u"een tijdstip"_s);
                    return moment;
                }
            }
        }
    }
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    const std::optional<QDateTime> moment = Tijdwaarde::lees(w);
    if (!moment)
        verkeerdType(sleutel, u"een tijdstip"_s);
    return moment;
}

std::optional<Schooljaar> Documentlezer::schooljaar(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (const Stuk* s = v.stuk) {
        // The number is taken as it stands, with no check on its range.
        if (const std::optional<qint64> g = geheelOp(s->begin, s->einde))
            return Schooljaar{*g};
    }
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isInteger())
        verkeerdType(sleutel, u"een schooljaar als geheel getal"_s);
    return Schooljaar{w.toInteger()};
}

// Decodes the entire list. elementenVan and teksten come here only when they cannot read it in
// place.
std::optional<QCborArray> Documentlezer::rij(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isArray())
        verkeerdType(sleutel, u"een lijst"_s);
    return w.toArray();
}

// A missing key gives nothing, an empty list an empty QStringList. One element of another type
// refuses the whole list.
std::optional<QStringList> Documentlezer::teksten(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (v.stuk) {
        if (const std::optional<QVarLengthArray<Stuk, 16>> stukken = elementenIn(*v.stuk)) {
            QStringList uit;
            uit.reserve(stukken->size());
            for (const Stuk& stuk : *stukken) {
                std::optional<QString> t = tekstOp(stuk.begin, stuk.einde);
                if (!t)
                    break;
                uit.append(*std::move(t));
            }
            // Fewer texts than pieces means the loop stopped at an element that is no text; the
            // decoded way then raises the error.
            if (uit.size() == stukken->size())
                return uit;
        }
    }
    const std::optional<QCborArray> elementen = rij(sleutel);
    if (!elementen)
        return std::nullopt;
    QStringList uit;
    uit.reserve(elementen->size());
    for (const QCborValue& element : *elementen) {
        if (!element.isString())
            verkeerdType(sleutel, u"een lijst van teksten"_s);
        uit.append(element.toString());
    }
    return uit;
}

std::optional<QMap<QString, QString>> Documentlezer::tekstenkaart(const QString& sleutel) const {
    const Vondst v = vind(sleutel);
    if (v.afwezig)
        return std::nullopt;
    if (const Stuk* s = v.stuk) {
        // The count needs no check against the bytes left: the walk stops as soon as a key or
        // value cannot be read.
        if (const std::optional<Kop> k = kop(s->begin, s->einde); k && k->soort == 5) {
            QMap<QString, QString> uit;
            const uchar* p = k->na;
            for (quint64 i = 0; i < k->n && p; ++i) {
                std::optional<QString> sleutelTekst = tekstOp(p, s->einde);
                // The end of the key is where its value begins.
                const uchar* w = sleutelTekst ? voorbij(p, s->einde, 1) : nullptr;
                std::optional<QString> waardeTekst = w ? tekstOp(w, s->einde) : std::nullopt;
                if (!waardeTekst) {
                    p = nullptr;
                    break;
                }
                // Of equal keys the last one stays, since insert overwrites; the decoded loop
                // below does the same. A lookup of a record's own key takes the first instead.
                uit.insert(*std::move(sleutelTekst), *std::move(waardeTekst));
                p = voorbij(w, s->einde, 1);
            }
            // A null p, from a pair that is not text to text, fails this test as well and leads to
            // the decoded way.
            if (p == s->einde)
                return uit;
        }
    }
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isMap())
        verkeerdType(sleutel, u"een map van teksten"_s);
    const QCborMap kaart = w.toMap();
    QMap<QString, QString> uit;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        if (!it.key().isString() || !it.value().isString())
            verkeerdType(sleutel, u"een map van teksten"_s);
        uit.insert(it.key().toString(), it.value().toString());
    }
    return uit;
}

// Has no in-place form: the value is decoded whole, and one wrong key, list or element refuses all
// of it.
std::optional<QMap<QString, QStringList>> Documentlezer::lijstenkaart(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isMap())
        verkeerdType(sleutel, u"een map van lijsten van teksten"_s);
    const QCborMap kaart = w.toMap();
    QMap<QString, QStringList> uit;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        if (!it.key().isString() || !it.value().isArray())
            verkeerdType(sleutel, u"een map van lijsten van teksten"_s);
        QStringList lijst;
        for (const QCborValue& element : it.value().toArray()) {
            if (!element.isString())
                verkeerdType(sleutel, u"een map van lijsten van teksten"_s);
            lijst.append(element.toString());
        }
        uit.insert(it.key().toString(), lijst);
    }
    return uit;
}

// Throws for a missing or null key; a wrong type has already thrown in tekst. An empty text is
// present and passes.
QString Documentlezer::verplichteTekst(const QString& sleutel) const {
    std::optional<QString> w = tekst(sleutel);
    if (!w)
        fout(u"de sleutel ontbreekt"_s, sleutel);
    return *std::move(w);
}

qint64 Documentlezer::verplichtGeheel(const QString& sleutel) const {
    const std::optional<qint64> w = geheel(sleutel);
    if (!w)
        fout(u"de sleutel ontbreekt"_s, sleutel);
    return *w;
}

// A stored false is a value like any other: only the absence of the key throws, so the optional is
// tested and not its content.
bool Documentlezer::verplichteWaarheid(const QString& sleutel) const {
    const std::optional<bool> w = waarheid(sleutel);
    if (!w)
        fout(u"de sleutel ontbreekt"_s, sleutel);
    return *w;
}
