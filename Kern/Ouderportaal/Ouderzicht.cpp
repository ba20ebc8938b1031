/*
 * Turns the portal document and its nested records into JSON with one fixed form and back, signs
 * it, and lists a lesson's files for families. Each record's `naarJson` feeds a Jsonobject, which
 * collects the members and sorts them at the end; a nested record that cannot be written makes the
 * outer ones fail too. Each `lees` goes the other way through a Jsonlezer and stops with a
 * Leesfout at the first key that does not fit. Signing and hashing both work on the written bytes,
 * so a changed key, escape or number format changes their results as well.
 */
#include "Kern/Ouderportaal/Ouderzicht.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Lessen/Les.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// JSON text of a string: "\" and the quote escaped, "/" as "\/", control characters as escapes,
// everything else as its UTF-8 bytes.
QByteArray jsontekst(const QString& tekst) {
    // Works through the UTF-8 bytes one by one. This cannot split or damage a character: the bytes
    // of a multi-byte character are all 0x80 or higher, so none of them matches a quote, a
    // backslash or a control character.
    QByteArray uit;
    uit.reserve(tekst.size() + 2);
    uit.append('"');
    const QByteArray utf8 = tekst.toUtf8();
    for (const char c : utf8) {
        // Where char is signed, a byte such as 0xC3 would be negative, fall under the "< 0x20"
        // test below and be escaped as a control character.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            uit.append("\\\"");
            break;
        case '\\':
            uit.append("\\\\");
            break;
        case '/':
            // JSON allows a slash with or without the backslash, but the signature covers the
            // exact bytes, so the choice has to stay the same: "4/4" is written "4\/4".
            uit.append("\\/");
            break;
        case '\b':
            uit.append("\\b");
            break;
        case '\f':
            uit.append("\\f");
            break;
        case '\n':
            uit.append("\\n");
            break;
        case '\r':
            uit.append("\\r");
            break;
        case '\t':
            uit.append("\\t");
            break;
        default:
            if (byte < 0x20)
                uit.append("\\u00").append(QByteArray::number(byte, 16).rightJustified(2, '0'));
            else
                uit.append(c);
        }
    }
    uit.append('"');
    return uit;
}

// Seconds since 1970 UTC: a whole second without a fraction, else the milliseconds after a point
// without trailing zeros. Nothing for an invalid moment.
std::optional<QByteArray> jsonmoment(const QDateTime& moment) {
    if (!moment.isValid())
        return std::nullopt;
    const qint64 ms = moment.toMSecsSinceEpoch();
    const bool negatief = ms < 0;
    // Negating the smallest 64-bit number is out of reach: moments stop long before it.
    const quint64 absoluut = negatief ? quint64(0) - quint64(ms) : quint64(ms);
    // The sign is written apart from the digits, because the whole seconds can be zero: -500 ms
    // has to become "-0.5", and a signed division would give a plain 0 there.
    QByteArray uit = negatief ? "-" : "";
    uit.append(QByteArray::number(absoluut / 1000));
    if (const quint64 rest = absoluut % 1000) {
        // The padding keeps the place of the digits: 1050 ms leaves 50, which becomes "050" and
        // then "05", so the result is "1.05" and not "1.5". The rest is not zero here, so the loop
        // stops at a digit before the text runs out.
        QByteArray breuk = QByteArray::number(rest).rightJustified(3, '0');
        while (breuk.endsWith('0'))
            breuk.chop(1);
        uit.append('.').append(breuk);
    }
    return uit;
}

// One JSON object: its members collected in any order, written with the keys ascending. A value
// that cannot be written makes the whole object fail.
class Jsonobject {
public:
    // The value is turned into JSON text at once, so `klaar` only has to join finished pieces. The
    // methods return the object itself to allow chaining.
    Jsonobject& tekst(const QString& sleutel, const QString& waarde) {
        m_leden.append({sleutel, jsontekst(waarde)});
        return *this;
    }
    Jsonobject& tekst(const QString& sleutel, const std::optional<QString>& waarde) {
        // An absent value adds no member at all, not a null; a present but empty text is still
        // written as "".
        if (waarde)
            tekst(sleutel, *waarde);
        return *this;
    }
    Jsonobject& getal(const QString& sleutel, qint64 waarde) {
        m_leden.append({sleutel, QByteArray::number(waarde)});
        return *this;
    }
    Jsonobject& waarheid(const QString& sleutel, bool waarde) {
        m_leden.append({sleutel, waarde ? "true" : "false"});
        return *this;
    }
    Jsonobject& moment(const QString& sleutel, const QDateTime& waarde) {
        // An invalid moment adds nothing but marks the object as failed. Leaving the key out
        // silently would produce a document that `lees` rejects for a required moment, or one that
        // hides a wrong optional.
        if (const std::optional<QByteArray> getal = jsonmoment(waarde))
            m_leden.append({sleutel, *getal});
        else
            m_fout = true;
        return *this;
    }
    Jsonobject& moment(const QString& sleutel, const std::optional<QDateTime>& waarde) {
        if (waarde)
            moment(sleutel, *waarde);
        return *this;
    }
    Jsonobject& teksten(const QString& sleutel, const QStringList& waarden) {
        QByteArray lijst = "[";
        for (qsizetype i = 0; i < waarden.size(); ++i)
            lijst.append(i ? "," : "").append(jsontekst(waarden[i]));
        m_leden.append({sleutel, lijst.append(']')});
        return *this;
    }
    template <class Record>
    Jsonobject& records(const QString& sleutel, const QList<Record>& waarden) {
        QByteArray lijst = "[";
        for (qsizetype i = 0; i < waarden.size(); ++i) {
            // Each element writes itself, so a failure deep down (an invalid `datum` in one
            // Lesverslag, say) marks this object as failed, and its own `klaar` then passes the
            // failure on to the level above.
            const std::optional<QByteArray> element = waarden[i].naarJson();
            if (!element) {
                m_fout = true;
                return *this;
            }
            lijst.append(i ? "," : "").append(*element);
        }
        m_leden.append({sleutel, lijst.append(']')});
        return *this;
    }
    template <class Record>
    Jsonobject& records(const QString& sleutel, const std::optional<QList<Record>>& waarden) {
        // Absent and empty stay apart: an absent list leaves the key out, an empty one is written
        // as "[]".
        if (waarden)
            records(sleutel, *waarden);
        return *this;
    }

    std::optional<QByteArray> klaar() {
        if (m_fout)
            return std::nullopt;
        // The order of the calls does not matter to the output: a Vak is added as naam,
        // lesmomenten, groep and written as groep, lesmomenten, naam. The comparison goes by
        // character code, so capitals come before small letters: "programma", "programmaId",
        // "programmanotitie".
        std::stable_sort(m_leden.begin(), m_leden.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QByteArray uit = "{";
        for (qsizetype i = 0; i < m_leden.size(); ++i)
            uit.append(i ? "," : "")
                .append(jsontekst(m_leden[i].first))
                .append(':')
                .append(m_leden[i].second);
        return uit.append('}');
    }

private:
    // Each key with the finished JSON text of its value. The keys stay unescaped until `klaar`
    // writes them, so sorting compares the plain names.
    QList<std::pair<QString, QByteArray>> m_leden;
    // Is never reset: one bad value is enough, whatever members follow it.
    bool m_fout = false;
};

// Strict reading of one object; `plek` names it in the error ("lessen[2]").
class Jsonlezer {
public:
    Jsonlezer(const QJsonObject& object, QString plek) : m_object(object), m_plek(std::move(plek)) {}

    QString tekst(const QString& sleutel) const {
        // A missing key and a value of another type give different errors. A null counts as
        // present here, so it fails on its type.
        const QJsonValue w = verplicht(sleutel);
        if (!w.isString())
            fout(sleutel, u"verwacht een tekst"_s);
        return w.toString();
    }
    std::optional<QString> optioneleTekst(const QString& sleutel) const {
        // Only a missing key or null counts as absent. A number in this place still throws,
        // because `tekst` then checks the type.
        if (afwezig(sleutel))
            return std::nullopt;
        return tekst(sleutel);
    }
    qint64 geheelGetal(const QString& sleutel) const {
        const QJsonValue w = verplicht(sleutel);
        // Gives 0 for a value that is not a number, and 0 is a whole number, so the test below
        // must check the type as well. 2024 and 2024.0 pass; 2024.5 and "2024" do not.
        const double d = w.toDouble();
        // Beyond 2^53 a JSON number is no longer exact; such a school year is no school year.
        if (!w.isDouble() || !std::isfinite(d) || d != std::trunc(d) || std::abs(d) > 9007199254740992.0)
            fout(sleutel, u"verwacht een geheel getal"_s);
        return qint64(d);
    }
    bool waarheid(const QString& sleutel) const {
        const QJsonValue w = verplicht(sleutel);
        if (!w.isBool())
            fout(sleutel, u"verwacht waar of onwaar"_s);
        return w.toBool();
    }
    QDateTime moment(const QString& sleutel) const {
        const QJsonValue w = verplicht(sleutel);
        // The bound below also protects the conversion: 1e14 seconds is 1e17 milliseconds, which
        // fits in 64 bits, while a much larger number would not fit the result of llround.
        const double seconden = w.toDouble();
        // Within the years QDateTime can hold, with a wide margin.
        if (!w.isDouble() || !std::isfinite(seconden) || std::abs(seconden) > 1e14)
            fout(sleutel, u"verwacht een tijdstip"_s);
        // Rounding restores the millisecond that was written: 1.001 * 1000.0 comes out just under
        // 1001 in binary, and cutting it off would give 1000. The result is in UTC, but QDateTime
        // compares moments and not zones, so a record written in local time still equals the one
        // read back.
        return QDateTime::fromMSecsSinceEpoch(std::llround(seconden * 1000.0), QTimeZone::utc());
    }
    std::optional<QDateTime> optioneelMoment(const QString& sleutel) const {
        if (afwezig(sleutel))
            return std::nullopt;
        return moment(sleutel);
    }
    QStringList teksten(const QString& sleutel) const {
        const QJsonArray lijst = lijstVan(sleutel);
        QStringList uit;
        for (qsizetype i = 0; i < lijst.size(); ++i) {
            // One element of another type fails the whole list, and the error names its position,
            // counted from 0: "adressen[1]".
            if (!lijst[i].isString())
                fout(sleutel + u'[' + QString::number(i) + u']', u"verwacht een tekst"_s);
            uit.append(lijst[i].toString());
        }
        return uit;
    }
    template <class Record>
    QList<Record> records(const QString& sleutel) const {
        const QJsonArray lijst = lijstVan(sleutel);
        QList<Record> uit;
        for (qsizetype i = 0; i < lijst.size(); ++i) {
            const QString plek = sleutel + u'[' + QString::number(i) + u']';
            if (!lijst[i].isObject())
                fout(plek, u"verwacht een map"_s);
            // The temporary object lives until this statement ends. That is long enough for the
            // reader inside `Record::lees`, which keeps only a reference to it.
            uit.append(Record::lees(lijst[i].toObject()));
        }
        return uit;
    }
    template <class Record>
    std::optional<QList<Record>> optioneleRecords(const QString& sleutel) const {
        if (afwezig(sleutel))
            return std::nullopt;
        return records<Record>(sleutel);
    }

private:
    bool afwezig(const QString& sleutel) const {
        const QJsonValue w = m_object.value(sleutel);
        // An undefined value means the key is missing. Treating null the same way lets a writer
        // that spells out its empty optionals be read too.
        return w.isUndefined() || w.isNull();
    }
    QJsonValue verplicht(const QString& sleutel) const {
        const QJsonValue w = m_object.value(sleutel);
        // Looks only at whether the key is there; callers check the type themselves.
        if (w.isUndefined())
            fout(sleutel, u"ontbreekt"_s);
        return w;
    }
    QJsonArray lijstVan(const QString& sleutel) const {
        const QJsonValue w = verplicht(sleutel);
        if (!w.isArray())
            fout(sleutel, u"verwacht een lijst"_s);
        return w.toArray();
    }
    // Does not return, so the callers can use the value right after their check without an else
    // branch.
    [[noreturn]] void fout(const QString& sleutel, const QString& reden) const {
        throw Leesfout(m_plek.isEmpty() ? sleutel : m_plek + u'.' + sleutel, reden);
    }

    // A reference, not a copy: the object has to outlive the reader. Each `lees` keeps to this by
    // making its reader as a local over its own parameter.
    const QJsonObject& m_object;
    QString m_plek;
};

// "/" becomes "-"; the extension is added unless the name already ends in it (exact case).
QString downloadnaam(const QString& naam, const QString& extensie) {
    QString uit = naam;
    // A slash separates folders in a path and cannot be part of a file name.
    uit.replace(u'/', u'-');
    // "Etude 1/2" with "pdf" becomes "Etude 1-2.pdf", and "Etude.pdf" stays as it is. "Etude.PDF"
    // becomes "Etude.PDF.pdf", since the case has to match.
    if (uit.endsWith(u'.' + extensie, Qt::CaseSensitive))
        return uit;
    return uit + u'.' + extensie;
}

// "m:ss" rounded half away from zero; empty for a length that is no finite number.
QString speelduur(double seconden) {
    if (!std::isfinite(seconden))
        return QString();
    return Les::duurTekst(seconden, Les::Afronding::afgerond);
}

// Hashes the written JSON, which fits the defaulted `==`: equal records write the same bytes, also
// when their moments are equal but held in different time zones. Records that cannot be written
// share the hash of an empty array, which costs collisions but breaks nothing.
template <class Record>
size_t hashVan(const Record& record, size_t seed) {
    return qHash(record.naarJson().value_or(QByteArray()), seed);
}

} // namespace

std::optional<QByteArray> Ouderzicht::Vak::naarJson() const {
    return Jsonobject()
        .tekst(u"naam"_s, naam)
        .teksten(u"lesmomenten"_s, lesmomenten)
        .waarheid(u"groep"_s, groep)
        .klaar();
}

Ouderzicht::Vak Ouderzicht::Vak::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    // Filled by position, in the order in which Vak declares its fields. The braces also evaluate
    // from left to right, so the first wrong key in this order is the one reported.
    return {l.tekst(u"naam"_s), l.teksten(u"lesmomenten"_s), l.waarheid(u"groep"_s)};
}

std::optional<QByteArray> Ouderzicht::Lesbestand::naarJson() const {
    return Jsonobject()
        .tekst(u"id"_s, id)
        .tekst(u"naam"_s, naam)
        .tekst(u"soort"_s, soort)
        .tekst(u"mediatype"_s, mediatype)
        .tekst(u"bestandsnaam"_s, bestandsnaam)
        .tekst(u"duur"_s, duur)
        .klaar();
}

Ouderzicht::Lesbestand Ouderzicht::Lesbestand::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    // All six fields are texts, so two swapped entries, or fields reordered in the header, would
    // still compile and silently mix up the values.
    return {l.tekst(u"id"_s),        l.tekst(u"naam"_s),         l.tekst(u"soort"_s),
            l.tekst(u"mediatype"_s), l.tekst(u"bestandsnaam"_s), l.tekst(u"duur"_s)};
}

std::optional<QByteArray> Ouderzicht::Lesverslag::naarJson() const {
    // An absent `afgelast` leaves its key out, while empty texts and lists are written, because
    // `lees` requires those keys.
    return Jsonobject()
        .tekst(u"id"_s, id)
        .moment(u"datum"_s, datum)
        .moment(u"zichtbaarVanaf"_s, zichtbaarVanaf)
        .tekst(u"vak"_s, vak)
        .waarheid(u"groep"_s, groep)
        .tekst(u"opdrachten"_s, opdrachten)
        .tekst(u"bericht"_s, bericht)
        .teksten(u"gewerktAan"_s, gewerktAan)
        .tekst(u"afgelast"_s, afgelast)
        .waarheid(u"afwezig"_s, afwezig)
        .tekst(u"notitie"_s, notitie)
        .records(u"bestanden"_s, bestanden)
        .klaar();
}

Ouderzicht::Lesverslag Ouderzicht::Lesverslag::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    // Set field by field, so unlike the records filled by position this does not depend on the
    // order in the header. A key added here as required makes documents written without it
    // unreadable.
    Lesverslag v;
    v.id = l.tekst(u"id"_s);
    v.datum = l.moment(u"datum"_s);
    v.zichtbaarVanaf = l.moment(u"zichtbaarVanaf"_s);
    v.vak = l.tekst(u"vak"_s);
    v.groep = l.waarheid(u"groep"_s);
    v.opdrachten = l.tekst(u"opdrachten"_s);
    v.bericht = l.tekst(u"bericht"_s);
    v.gewerktAan = l.teksten(u"gewerktAan"_s);
    v.afgelast = l.optioneleTekst(u"afgelast"_s);
    v.afwezig = l.waarheid(u"afwezig"_s);
    v.notitie = l.tekst(u"notitie"_s);
    v.bestanden = l.records<Lesbestand>(u"bestanden"_s);
    return v;
}

std::optional<QByteArray> Ouderzicht::Komendeles::naarJson() const {
    // `begin` and `einde` have to be valid moments or the lesson cannot be written; the two
    // optional moments may be absent, but an invalid one that is present fails just the same.
    return Jsonobject()
        .moment(u"begin"_s, begin)
        .moment(u"einde"_s, einde)
        .tekst(u"vak"_s, vak)
        .tekst(u"lokaal"_s, lokaal)
        .tekst(u"afgelast"_s, afgelast)
        .waarheid(u"extra"_s, extra)
        .moment(u"verplaatstNaar"_s, verplaatstNaar)
        .moment(u"inPlaatsVan"_s, inPlaatsVan)
        .klaar();
}

Ouderzicht::Komendeles Ouderzicht::Komendeles::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    Komendeles k;
    k.begin = l.moment(u"begin"_s);
    k.einde = l.moment(u"einde"_s);
    k.vak = l.tekst(u"vak"_s);
    k.lokaal = l.optioneleTekst(u"lokaal"_s);
    k.afgelast = l.optioneleTekst(u"afgelast"_s);
    k.extra = l.waarheid(u"extra"_s);
    k.verplaatstNaar = l.optioneelMoment(u"verplaatstNaar"_s);
    k.inPlaatsVan = l.optioneelMoment(u"inPlaatsVan"_s);
    return k;
}

std::optional<QByteArray> Ouderzicht::Programmabijlage::naarJson() const {
    return Jsonobject().tekst(u"id"_s, id).tekst(u"naam"_s, naam).tekst(u"soort"_s, soort).klaar();
}

Ouderzicht::Programmabijlage Ouderzicht::Programmabijlage::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    return {l.tekst(u"id"_s), l.tekst(u"naam"_s), l.tekst(u"soort"_s)};
}

std::optional<QByteArray> Ouderzicht::Activiteitregel::naarJson() const {
    return Jsonobject()
        .tekst(u"id"_s, id)
        .tekst(u"soort"_s, soort)
        .tekst(u"titel"_s, titel)
        .moment(u"datum"_s, datum)
        .moment(u"einde"_s, einde)
        .waarheid(u"heleDag"_s, heleDag)
        .waarheid(u"datumVolgt"_s, datumVolgt)
        .tekst(u"plaats"_s, plaats)
        .teksten(u"programma"_s, programma)
        .tekst(u"programmanotitie"_s, programmanotitie)
        .moment(u"repetitieBegin"_s, repetitieBegin)
        .moment(u"repetitieEinde"_s, repetitieEinde)
        .tekst(u"programmaId"_s, programmaId)
        .records(u"bijlagen"_s, bijlagen)
        .tekst(u"inspeellokaal"_s, inspeellokaal)
        .tekst(u"notitie"_s, notitie)
        .klaar();
}

Ouderzicht::Activiteitregel Ouderzicht::Activiteitregel::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    Activiteitregel r;
    r.id = l.tekst(u"id"_s);
    r.soort = l.tekst(u"soort"_s);
    r.titel = l.tekst(u"titel"_s);
    r.datum = l.moment(u"datum"_s);
    r.einde = l.optioneelMoment(u"einde"_s);
    r.heleDag = l.waarheid(u"heleDag"_s);
    r.datumVolgt = l.waarheid(u"datumVolgt"_s);
    r.plaats = l.tekst(u"plaats"_s);
    r.programma = l.teksten(u"programma"_s);
    r.programmanotitie = l.tekst(u"programmanotitie"_s);
    r.repetitieBegin = l.optioneelMoment(u"repetitieBegin"_s);
    r.repetitieEinde = l.optioneelMoment(u"repetitieEinde"_s);
    r.programmaId = l.optioneleTekst(u"programmaId"_s);
    // A missing key gives no list and "[]" an empty one, so writing the record again gives the
    // same bytes as before.
    r.bijlagen = l.optioneleRecords<Programmabijlage>(u"bijlagen"_s);
    r.inspeellokaal = l.optioneleTekst(u"inspeellokaal"_s);
    r.notitie = l.optioneleTekst(u"notitie"_s);
    return r;
}

std::optional<QByteArray> Ouderzicht::Bestand::naarJson() const {
    return Jsonobject()
        .tekst(u"id"_s, id)
        .tekst(u"naam"_s, naam)
        .tekst(u"soort"_s, soort)
        .tekst(u"pad"_s, pad)
        .tekst(u"eigenaarId"_s, eigenaarId)
        .klaar();
}

Ouderzicht::Bestand Ouderzicht::Bestand::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    // Again five texts by position: keep this order equal to the declaration of Bestand.
    return {l.tekst(u"id"_s), l.tekst(u"naam"_s), l.tekst(u"soort"_s), l.tekst(u"pad"_s),
            l.tekst(u"eigenaarId"_s)};
}

std::optional<QByteArray> Ouderzicht::Stuk::naarJson() const {
    return Jsonobject()
        .tekst(u"id"_s, id)
        .tekst(u"titel"_s, titel)
        .tekst(u"componist"_s, componist)
        .tekst(u"status"_s, status)
        .records(u"bestanden"_s, bestanden)
        .tekst(u"vak"_s, vak)
        .waarheid(u"groep"_s, groep)
        .klaar();
}

Ouderzicht::Stuk Ouderzicht::Stuk::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    Stuk s;
    s.id = l.tekst(u"id"_s);
    s.titel = l.tekst(u"titel"_s);
    s.componist = l.tekst(u"componist"_s);
    s.status = l.tekst(u"status"_s);
    // A wrong file in this list throws through this method as well, so no piece comes back with
    // part of its files.
    s.bestanden = l.records<Bestand>(u"bestanden"_s);
    s.vak = l.tekst(u"vak"_s);
    s.groep = l.waarheid(u"groep"_s);
    return s;
}

std::optional<QString> Ouderzicht::idVoor(const QString& leerkrachtId, const QString& leerlingId) {
    // With underscores allowed, "a_b" with "c" and "a" with "b_c" would both give "a_b_c".
    if (leerkrachtId.contains(u'_') || leerlingId.contains(u'_'))
        return std::nullopt;
    return leerkrachtId + u'_' + leerlingId;
}

Ouderzicht Ouderzicht::ondertekend() const {
    Ouderzicht kopie = *this;
    // Clearing first makes the result independent of an earlier signature, so signing a signed
    // document again gives the same value. It is also how a signature can be compared: sign the
    // document once more and look whether the text is the same.
    kopie.handtekening.clear();
    const std::optional<QByteArray> json = kopie.naarJson();
    // When writing fails the copy keeps the cleared signature, not the old one.
    if (json)
        kopie.handtekening =
            QString::fromLatin1(QCryptographicHash::hash(*json, QCryptographicHash::Sha256).toHex());
    return kopie;
}

std::optional<QByteArray> Ouderzicht::naarJson() const {
    // The signature is an ordinary member and is written as "" while empty, so that empty member
    // is part of the signed bytes. Lists keep their order, which means that the same addresses in
    // another order give another signature.
    return Jsonobject()
        .tekst(u"leerkrachtId"_s, leerkrachtId)
        .tekst(u"leerlingId"_s, leerlingId)
        .teksten(u"adressen"_s, adressen)
        .tekst(u"voornaam"_s, voornaam)
        .tekst(u"familienaam"_s, familienaam)
        .tekst(u"leerkracht"_s, leerkracht)
        .tekst(u"school"_s, school)
        .getal(u"schooljaar"_s, schooljaar)
        .records(u"vakken"_s, vakken)
        .records(u"lessen"_s, lessen)
        .records(u"komend"_s, komend)
        .records(u"activiteiten"_s, activiteiten)
        .records(u"repertoire"_s, repertoire)
        .tekst(u"handtekening"_s, handtekening)
        .klaar();
}

Ouderzicht Ouderzicht::lees(const QJsonObject& object) {
    const Jsonlezer l(object, QString());
    Ouderzicht z;
    z.leerkrachtId = l.tekst(u"leerkrachtId"_s);
    z.leerlingId = l.tekst(u"leerlingId"_s);
    z.adressen = l.teksten(u"adressen"_s);
    z.voornaam = l.tekst(u"voornaam"_s);
    z.familienaam = l.tekst(u"familienaam"_s);
    z.leerkracht = l.tekst(u"leerkracht"_s);
    z.school = l.tekst(u"school"_s);
    z.schooljaar = l.geheelGetal(u"schooljaar"_s);
    z.vakken = l.records<Vak>(u"vakken"_s);
    z.lessen = l.records<Lesverslag>(u"lessen"_s);
    z.komend = l.records<Komendeles>(u"komend"_s);
    z.activiteiten = l.records<Activiteitregel>(u"activiteiten"_s);
    z.repertoire = l.records<Stuk>(u"repertoire"_s);
    // The key is required but its text may be empty, so an unsigned document can be read too. The
    // text is taken over as it stands and not compared with the contents.
    z.handtekening = l.tekst(u"handtekening"_s);
    return z;
}

QList<Ouderzicht::Lesbestand> Ouderzicht::lesbestanden(const Les& les) {
    QList<Lesbestand> uit;
    for (const Les::Opname& opname : les.opnames) {
        const QString naam = opname.naam.isEmpty() ? u"Voorgespeeld"_s : opname.naam;
        // Everything but exactly "audio/mpeg" counts as m4a: a nameless recording of another type
        // is offered as "Voorgespeeld.m4a".
        const QString extensie = opname.soort == u"audio/mpeg" ? u"mp3"_s : u"m4a"_s;
        // The values follow the field order of Lesbestand: id, name, kind, media type, download
        // name, length.
        uit.append({opname.id, naam, u"opname"_s, opname.soort, downloadnaam(naam, extensie),
                    speelduur(opname.duur)});
    }
    for (const Les::Bijlage& bijlage : les.bijlagen) {
        QString naam = bijlage.naam;
        // The fallback name follows the kind of file: sound is tested first, then pdf, and
        // whatever is left is called a scan.
        if (naam.isEmpty())
            naam = bijlage.isGeluid() ? u"Geluidsbestand"_s : bijlage.isPdf() ? u"Pdf"_s : u"Scan"_s;
        // An attachment without a length gets an empty `duur`, as does one whose length is not a
        // finite number.
        uit.append({bijlage.id, naam, u"bijlage"_s, bijlage.soort,
                    downloadnaam(naam, bijlage.bestandsextensie()),
                    bijlage.duur ? speelduur(*bijlage.duur) : QString()});
    }
    for (qsizetype i = 0; i < les.tekeningIds.size(); ++i) {
        const QString& id = les.tekeningIds[i];
        // A drawing without an entry gives an empty name here. The trimming comes before the test,
        // so a name of nothing but spaces gets the fallback as well.
        QString naam = Bijsnijden::witruimteEnRegeleinden(les.tekeningnamen.value(id));
        // The number is the place among all drawings, not among the nameless ones: if only the
        // second of three has a name, the others are "Tekening (1)" and "Tekening (3)". A single
        // drawing gets no number.
        if (naam.isEmpty())
            naam =
                les.tekeningIds.size() == 1 ? u"Tekening"_s : u"Tekening ("_s + QString::number(i + 1) + u')';
        uit.append({id, naam, u"tekening"_s, u"image/png"_s, downloadnaam(naam, u"png"_s), QString()});
    }
    return uit;
}

// These overloads stand in the same namespace as Ouderzicht, where argument-dependent lookup finds
// them when a record is a key in a QHash or QSet. The signature counts in the hash, as it does in
// `==`, so a signed copy and its unsigned original are different keys.
size_t qHash(const Ouderzicht& record, size_t seed) {
    return hashVan(record, seed);
}
size_t qHash(const Ouderzicht::Vak& record, size_t seed) {
    return hashVan(record, seed);
}
size_t qHash(const Ouderzicht::Lesbestand& record, size_t seed) {
    return hashVan(record, seed);
}
size_t qHash(const Ouderzicht::Lesverslag& record, size_t seed) {
    return hashVan(record, seed);
}
size_t qHash(const Ouderzicht::Komendeles& record, size_t seed) {
    return hashVan(record, seed);
}
size_t qHash(const Ouderzicht::Programmabijlage& record, size_t seed) {
    return hashVan(record, seed);
}
size_t qHash(const Ouderzicht::Activiteitregel& record, size_t seed) {
    return hashVan(record, seed);
}
size_t qHash(const Ouderzicht::Bestand& record, size_t seed) {
    return hashVan(record, seed);
}
// Hashing writes the whole piece with its files as JSON on each call, so the cost grows with the
// contents of the record.
size_t qHash(const Ouderzicht::Stuk& record, size_t seed) {
    return hashVan(record, seed);
}
