/*
 * Checks how values are read out of stored CBOR records, mainly by reading the same data along two
 * routes and demanding equal results. beideWegen sends bytes through the in-place reader and
 * through Qt's decoder, and alleLezingen turns what either reader gives, errors included, into
 * lines of text that can be compared. The table tests feed single values through leesAls and
 * leesMet, or raw hex through beideWegen, while one test damages a whole lesson byte by byte. The
 * remaining tests cover required keys, lists that drop elements, derived ids, clock defaults, time
 * values and rounding. The fixed moment and the clock built on it keep defaults equal on both
 * routes.
 */
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Basis/Getallen.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Lessen/Les.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Table columns hold these as int. The test branches on onleesbaar alone: afwezig and gelezen both
// end in a comparison, since an absent key comes back as an undefined CBOR value.
enum Uitkomst { afwezig, gelezen, onleesbaar };

// Reads the key "k" as the given kind; the value read comes back as a CBOR value so that every
// kind fits one table.
QCborValue leesMet(const Documentlezer& lezer, const QString& soort) {
    const QString k = u"k"_s;
    // Folds an optional into one CBOR value: empty becomes undefined, filled goes through the
    // given conversion. Undefined differs from CBOR null and from an empty text, so "absent"
    // cannot be confused with a value that was read.
    auto uit = [](const auto& gelezen, auto omzetten) -> QCborValue {
        return gelezen ? omzetten(*gelezen) : QCborValue();
    };
    if (soort == u"tekst")
        return uit(lezer.tekst(k), [](const QString& w) { return QCborValue(w); });
    if (soort == u"geheel")
        return uit(lezer.geheel(k), [](qint64 w) { return QCborValue(w); });
    if (soort == u"getal")
        return uit(lezer.getal(k), [](double w) { return QCborValue(w); });
    if (soort == u"waarheid")
        return uit(lezer.waarheid(k), [](bool w) { return QCborValue(w); });
    // Written back through Tijdwaarde so that the result has the same form as the expected value
    // in the table, which is made by the same function.
    if (soort == u"tijdstip")
        return uit(lezer.tijdstip(k), [](const QDateTime& w) { return Tijdwaarde::schrijf(w); });
    if (soort == u"schooljaar")
        return uit(lezer.schooljaar(k), [](Schooljaar w) { return w.naarWaarde(); });
    if (soort == u"teksten")
        return uit(lezer.teksten(k), [](const QStringList& w) { return QCborArray::fromStringList(w); });
    if (soort == u"tekstenkaart")
        return uit(lezer.tekstenkaart(k), [](const QMap<QString, QString>& w) {
            QCborMap m;
            // QMap iterates in key order, so the rebuilt map has one fixed order however the keys
            // were stored, and its bytes can be compared.
            for (auto it = w.constBegin(); it != w.constEnd(); ++it)
                m.insert(it.key(), it.value());
            return QCborValue(m);
        });
    if (soort == u"lijstenkaart")
        return uit(lezer.lijstenkaart(k), [](const QMap<QString, QStringList>& w) {
            QCborMap m;
            for (auto it = w.constBegin(); it != w.constEnd(); ++it)
                m.insert(it.key(), QCborArray::fromStringList(it.value()));
            return QCborValue(m);
        });
    // Ends the program, so a misspelt kind in a table row or in the list of kinds cannot pass for
    // an unreadable value. It also does not return, which is why no value follows.
    qFatal("onbekende soort");
}

// Each name here must have a branch in leesMet; an unknown one aborts the run. A new kind has to
// be added in both places to be compared along the two routes.
const QStringList soorten{u"tekst"_s,      u"geheel"_s,  u"getal"_s,        u"waarheid"_s,    u"tijdstip"_s,
                          u"schooljaar"_s, u"teksten"_s, u"tekstenkaart"_s, u"lijstenkaart"_s};

// The 250 ms are there to show whether fractions of a second survive. A quarter is exact in
// binary, so 1709649015.25 seconds as a double loses nothing. Must stay above the clock, which is
// initialised from it.
const QDateTime moment(QDate(2024, 3, 5), QTime(14, 30, 15, 250), QTimeZone::utc());
const VasteKlok leesklok(moment);

// One read: what it gave, or the error it threw.
template <class Lezen>
QString uitkomst(Lezen&& lezen) {
    // Turning the error into text lets a failure be compared like a result: both routes must then
    // fail with the same message, not merely both fail. Exceptions of another type pass through
    // and fail the test.
    try {
        return lezen();
    } catch (const Leesfout& fout) {
        return u"fout: "_s + fout.melding();
    }
}

QString alsTekst(const QCborValue& waarde) {
    return QString::fromUtf8(waarde.toCbor().toHex());
}

// Flattens the fields into one line; a missing duration becomes "-", which keeps it apart from a
// duration of 0.
QString alsTekst(const Les::Bijlage& b) {
    return b.id + u'|' + b.naam + u'|' + b.soort + u'|' + b.gemaaktOp.toString(Qt::ISODateWithMs) + u'|' +
           (b.duur ? QString::number(*b.duur) : u"-"_s);
}

// Every way to read the key "k" of a record, one line each.
QStringList alleLezingen(const Documentlezer& lezer) {
    QStringList uit;
    // Every kind is tried on the same key, whatever the value really is, and each read is caught
    // on its own. One value thus also tests the refusals: a text yields an error line for "geheel"
    // and the rest still run.
    for (const QString& soort : soorten)
        uit.append(soort + u": "_s + uitkomst([&] { return alsTekst(leesMet(lezer, soort)); }));
    uit.append(u"waarde: "_s + alsTekst(lezer.waarde(u"k"_s)));
    uit.append(u"heeft: "_s + (lezer.heeft(u"k"_s) ? u"ja"_s : u"nee"_s));
    // The prefix separates an absent list ("geen ") from a present but empty one ("lijst ");
    // without it both would give the same empty text.
    const auto bijlagen = [](const std::optional<QList<Les::Bijlage>>& lijst) {
        QStringList b;
        for (const Les::Bijlage& bijlage : lijst.value_or(QList<Les::Bijlage>()))
            b.append(alsTekst(bijlage));
        return (lijst ? u"lijst "_s : u"geen "_s) + b.join(u", "_s);
    };
    uit.append(u"record: "_s + uitkomst([&] {
                   const auto b = lezer.record(u"k"_s, &Les::Bijlage::lees);
                   return b ? alsTekst(*b) : u"geen"_s;
               }));
    uit.append(u"lijst: "_s + uitkomst([&] { return bijlagen(lezer.lijst(u"k"_s, &Les::Bijlage::lees)); }));
    // Same key and same element reader as the line before, so a list with one bad element shows
    // the difference: an error for "lijst", the remaining elements for "elk".
    uit.append(u"elk: "_s + uitkomst([&] { return bijlagen(lezer.elk(u"k"_s, &Les::Bijlage::lees)); }));
    return uit;
}

// A record read from its stored bytes in place, and the same bytes decoded first, as a plain map;
// bytes Qt cannot read to the end are an empty record.
std::pair<QStringList, QStringList> beideWegen(const QByteArray& cbor) {
    QCborParserError fout;
    const QCborValue waarde = QCborValue::fromCbor(cbor, &fout);
    // On a parse error the partly decoded value is thrown away, so keys before the damage do not
    // count either. A value that is not a map, such as a list, also becomes an empty map through
    // toMap.
    const QCborMap map = fout.error == QCborError::NoError ? waarde.toMap() : QCborMap();
    // Both readers get the same place and the same clock; otherwise error messages, which name the
    // place, and defaults taken from the clock could differ without any difference in reading.
    return {alleLezingen(Documentlezer::uitOpslag(cbor, u"d/x"_s, leesklok)),
            alleLezingen(Documentlezer(map, u"d/x"_s, leesklok))};
}

// Reads "k" of {"k": waarde} as the given kind, from the decoded map; both ways of reading the
// stored bytes must agree on it.
QCborValue leesAls(const QString& soort, const QCborValue& waarde) {
    // An undefined value leaves the key out altogether, while null is stored as a null. That is
    // how the table expresses "missing" and "null" as two separate inputs.
    QCborMap map;
    if (!waarde.isUndefined())
        map.insert(u"k"_s, waarde);
    const auto [opgeslagen, gedecodeerd] = beideWegen(QCborValue(map).toCbor());
    // Aborts instead of throwing, because callers expect an exception for unreadable values and a
    // disagreement between the routes must not be taken for one.
    if (opgeslagen != gedecodeerd)
        qFatal("opgeslagen en gedecodeerd lezen verschillen:\n%s\n%s", qPrintable(opgeslagen.join(u'\n')),
               qPrintable(gedecodeerd.join(u'\n')));
    // Outside uitkomst, so a Leesfout reaches the caller, which checks for it.
    return leesMet(Documentlezer(map), soort);
}

// A lesson with every kind of key filled, and some of them twice over.
Les volleLes() {
    // Holds pairs of filled and missing optional parts, such as one attachment with a name and
    // duration and one without, and text with characters of more than one byte in UTF-8. A field
    // added to the lesson should be filled here too, or the damage test will not touch its bytes.
    Les les;
    les.id = u"L1"_s;
    les.inschrijvingId = u"I1"_s;
    les.schooljaar = Schooljaar{2024};
    les.datum = moment;
    les.lesinhoud = u"Étude — één"_s;
    les.toonladders = {u"C"_s, u"G"_s};
    les.repertoireIds = {u"R1"_s};
    les.tekeningnamen = {{u"T1"_s, u"Schets"_s}, {u"T2"_s, u""_s}};
    les.bijlagen = {Les::Bijlage{u"B1"_s, u"Scan"_s, u"application/pdf"_s, moment, 12.5},
                    Les::Bijlage{u"B2"_s, {}, u"image/jpeg"_s, moment.addDays(-1), std::nullopt}};
    les.opnames = {Les::Opname{u"O1"_s, 61.25, moment, u"Opname"_s, u"audio/mp4"_s}};
    les.afgelast = Les::Afgelasting::metEigenWoorden(u"Concert"_s);
    les.vorigeKeerVerborgen = true;
    les.mails = {Les::Verstuurd{u"M1"_s, moment, {u"a@b.be"_s, u"c@d.be"_s}, u"Les"_s, u"Tekst"_s, true}};
    les.notities = {{u"P1"_s, u"Goed"_s}};
    les.afwezig = {u"P2"_s};
    les.werkIds = {u"W1"_s, u"W2"_s};
    return les;
}

QString lesUitkomst(const Documentlezer& lezer) {
    return uitkomst([&] {
        // Reads the lesson and writes it out again, so that two lessons are compared by their
        // encoded bytes and a failed read by its message, all as one text.
        const Les les = Les::lees(lezer);
        return alsTekst(QCborValue(les.naarDocument()));
    });
}

// Leaves out the creation time, so reading it falls back on the reader's clock. Tests that compare
// two reads must set that key or fix the clock.
QCborMap bijlage(const QString& id) {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, u"Scan"_s);
    return map;
}

} // namespace

// The shared rules of reading stored records: three outcomes per key, plain lists against lists
// that drop what they cannot read, ids derived from a place, and the forms of a stored time.
class DocumentlezerTest : public QObject {
    Q_OBJECT

private slots:
    void drieUitkomstenPerSleutel_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<int>("uitkomst");
        QTest::addColumn<QCborValue>("verwacht");

        // Undefined plays two parts: as input it means the key is left out, as expectation it
        // means no value was read. Unreadable rows carry it too, but there it is not looked at.
        const QCborValue niets;
        const QCborValue null(QCborValue::Null);
        const QCborArray teksten{u"a"_s, u"b"_s};
        QCborMap kaart;
        kaart.insert(u"x"_s, u"een"_s);
        QCborMap lijstkaart;
        lijstkaart.insert(u"w"_s, teksten);

        QTest::newRow("tekst ontbreekt") << u"tekst"_s << niets << int(afwezig) << niets;
        QTest::newRow("tekst null") << u"tekst"_s << null << int(afwezig) << niets;
        // An empty text is a value, not an absence; the next row shows that spaces are kept as
        // well.
        QTest::newRow("lege tekst blijft leeg")
            << u"tekst"_s << QCborValue(u""_s) << int(gelezen) << QCborValue(u""_s);
        QTest::newRow("tekst met spaties blijft")
            << u"tekst"_s << QCborValue(u" a "_s) << int(gelezen) << QCborValue(u" a "_s);
        QTest::newRow("tekst als getal") << u"tekst"_s << QCborValue(3) << int(onleesbaar) << niets;
        QTest::newRow("tekst als lijst") << u"tekst"_s << QCborValue(teksten) << int(onleesbaar) << niets;
        QTest::newRow("geheel") << u"geheel"_s << QCborValue(42) << int(gelezen) << QCborValue(42);
        // The kinds are strict about the stored type: 42.0 is not accepted as an integer although
        // nothing would be lost. The other direction is allowed, as the row that reads 3 as the
        // number 3.0 shows.
        QTest::newRow("geheel als kommagetal") << u"geheel"_s << QCborValue(42.0) << int(onleesbaar) << niets;
        QTest::newRow("geheel als tekst") << u"geheel"_s << QCborValue(u"42"_s) << int(onleesbaar) << niets;
        QTest::newRow("getal uit geheel") << u"getal"_s << QCborValue(3) << int(gelezen) << QCborValue(3.0);
        QTest::newRow("getal") << u"getal"_s << QCborValue(2.5) << int(gelezen) << QCborValue(2.5);
        QTest::newRow("getal als waarheid") << u"getal"_s << QCborValue(true) << int(onleesbaar) << niets;
        QTest::newRow("waarheid onwaar")
            << u"waarheid"_s << QCborValue(false) << int(gelezen) << QCborValue(false);
        QTest::newRow("waarheid als tekst")
            << u"waarheid"_s << QCborValue(u"true"_s) << int(onleesbaar) << niets;
        QTest::newRow("waarheid als 1") << u"waarheid"_s << QCborValue(1) << int(onleesbaar) << niets;
        QTest::newRow("tijdstip") << u"tijdstip"_s << QCborValue(moment) << int(gelezen)
                                  << Tijdwaarde::schrijf(moment);
        // Text that looks like a time is refused, since a stored time is recognised by its CBOR
        // tag and not by its spelling.
        QTest::newRow("tijdstip als tekst")
            << u"tijdstip"_s << QCborValue(u"2024-03-05T14:30:15Z"_s) << int(onleesbaar) << niets;
        QTest::newRow("schooljaar") << u"schooljaar"_s << QCborValue(2024) << int(gelezen)
                                    << QCborValue(2024);
        QTest::newRow("schooljaar als tekst")
            << u"schooljaar"_s << QCborValue(u"2024"_s) << int(onleesbaar) << niets;
        QTest::newRow("schooljaar als kaart")
            << u"schooljaar"_s << QCborValue(kaart) << int(onleesbaar) << niets;
        QTest::newRow("teksten") << u"teksten"_s << QCborValue(teksten) << int(gelezen)
                                 << QCborValue(teksten);
        QTest::newRow("teksten null") << u"teksten"_s << null << int(afwezig) << niets;
        QTest::newRow("teksten als losse tekst")
            << u"teksten"_s << QCborValue(u"a"_s) << int(onleesbaar) << niets;
        // A null in place of the list counts as absent, but a null inside it makes the whole list
        // unreadable.
        QTest::newRow("teksten met een null")
            << u"teksten"_s << QCborValue(QCborArray{u"a"_s, QCborValue(QCborValue::Null)}) << int(onleesbaar)
            << niets;
        QTest::newRow("tekstenkaart")
            << u"tekstenkaart"_s << QCborValue(kaart) << int(gelezen) << QCborValue(kaart);
        QTest::newRow("tekstenkaart met getal")
            << u"tekstenkaart"_s << QCborValue(QCborMap{{u"x"_s, 1}}) << int(onleesbaar) << niets;
        // CBOR allows integers as map keys; such a key is an error here and is not turned into the
        // text "1".
        QTest::newRow("tekstenkaart met getal als sleutel")
            << u"tekstenkaart"_s << QCborValue(QCborMap{{1, u"x"_s}}) << int(onleesbaar) << niets;
        QTest::newRow("lijstenkaart")
            << u"lijstenkaart"_s << QCborValue(lijstkaart) << int(gelezen) << QCborValue(lijstkaart);
        QTest::newRow("lijstenkaart met tekst")
            << u"lijstenkaart"_s << QCborValue(kaart) << int(onleesbaar) << niets;
    }

    void drieUitkomstenPerSleutel() {
        QFETCH(QString, soort);
        QFETCH(QCborValue, waarde);
        QFETCH(int, uitkomst);
        QFETCH(QCborValue, verwacht);
        // Absent and read values share the comparison below. Unreadable ones must leave before it,
        // because their expected value is only a filler.
        if (uitkomst == onleesbaar) {
            QVERIFY_THROWS_EXCEPTION(Leesfout, leesAls(soort, waarde));
            return;
        }
        QCOMPARE(leesAls(soort, waarde), verwacht);
    }

    // Stored bytes are read in place where they have the plain shape and decoded whole where not;
    // every form of the value under "k", and of the whole record, reads the same both ways.
    void opgeslagenVormen_data() {
        QTest::addColumn<QByteArray>("cbor");
        // {"k": …}
        const auto k = [](const QByteArray& waarde) { return QByteArray::fromHex("a1616b" + waarde); };
        // The prefix a1 61 6b is a map of one pair whose key is the one-byte text "k". With 63 61
        // 62 63, a text of three bytes, the record is {"k": "abc"}.
        QTest::newRow("tekst") << k("63616263");
        QTest::newRow("lege tekst") << k("60");
        QTest::newRow("tekst in utf-8") << k("62c3a9");
        QTest::newRow("bytes") << k("43010203");
        // Hex 17 is 23, the largest integer that fits in the first byte itself; larger ones need
        // extra bytes, as in the next row, which holds the largest qint64.
        QTest::newRow("klein geheel") << k("17");
        QTest::newRow("geheel van acht bytes") << k("1b7fffffffffffffff");
        // This is 2^64 - 1. It does not fit a qint64, and Qt keeps such an integer as a double, so
        // the in-place reader has to come to the same outcome.
        QTest::newRow("geheel buiten qint64") << k("1bffffffffffffffff");
        // CBOR stores a negative integer n as -1 - n: 03e7 is 999, so the value is -1000. By the
        // same rule the next row is -2^64, below the range of qint64.
        QTest::newRow("negatief geheel") << k("3903e7");
        QTest::newRow("negatief buiten qint64") << k("3bffffffffffffffff");
        // The value 1.5 in half, single and double precision: three encodings that must all read
        // as the same number.
        QTest::newRow("half") << k("f93e00");
        QTest::newRow("enkel") << k("fa3fc00000");
        QTest::newRow("dubbel") << k("fb3ff8000000000000");
        QTest::newRow("dubbel nan") << k("fb7ff8000000000000");
        QTest::newRow("waar") << k("f5");
        QTest::newRow("onwaar") << k("f4");
        QTest::newRow("null") << k("f6");
        QTest::newRow("ongedefinieerd") << k("f7");
        QTest::newRow("eenvoudige waarde") << k("f820");
        // c0 is the tag for a time as text, 78 announces a text whose length is in the next byte,
        // and 24 becomes hex 18. The length must match the text exactly, or the row would test a
        // truncated record instead.
        QTest::newRow("label 0 in utc") << k("c0" + QByteArray("78") + QByteArray::number(24, 16) +
                                             QByteArray("2024-03-05T14:30:15.250Z").toHex());
        QTest::newRow("label 0 met zone") << k("c0" + QByteArray("78") + QByteArray::number(29, 16) +
                                               QByteArray("2024-03-05T15:30:15.250+01:00").toHex());
        // Ends in Z as a UTC time does, yet is no date. The rows after it also end in Z: a year of
        // five digits, and a text with a character outside ASCII.
        QTest::newRow("label 0 onzin met Z") << k("c0" + QByteArray("68") + QByteArray("gisterZZ").toHex());
        QTest::newRow("label 0 jaar 10000") << k("c0" + QByteArray("78") + QByteArray::number(21, 16) +
                                                 QByteArray("10000-01-01T00:00:00Z").toHex());
        QTest::newRow("label 0 niet ascii") << k("c0" + QByteArray("63c3a95a"));
        // The tag for seconds since 1970, here 1709649623 as an integer; the next row is the same
        // second plus 0.25 as a double.
        QTest::newRow("label 1 geheel") << k("c11a65e72ed7");
        QTest::newRow("label 1 dubbel") << k("c1fb41d979cbb5d00000");
        QTest::newRow("label 32 tekst") << k("d8206468747470");
        // An unrelated tag, 1024, around the text "k": the text must not be read as if the tag
        // were absent on one route only.
        QTest::newRow("label op een tekst") << k("d90400616b");
        QTest::newRow("lijst van teksten") << k("8261616162");
        QTest::newRow("lege lijst") << k("80");
        QTest::newRow("lijst met een getal") << k("826161"
                                                  "01");
        QTest::newRow("lijst met een null") << k("826161f6");
        // Two attachments: the first has id B1 and a duration of 12.5, the second has only id B2.
        // Both are readable, so the plain list and the tolerant one should give the same elements.
        QTest::newRow("lijst van bijlagen") << k("82"
                                                 "a2626964624231646475757"
                                                 "2fb4029000000000000"
                                                 "a1626964624232");
        // The second id is the integer 1, which makes that attachment unreadable; the row compares
        // how both routes report it for the plain list and drop it for the tolerant one.
        QTest::newRow("lijst met een onleesbare bijlage") << k("82"
                                                               "a1626964624231"
                                                               "a1626964"
                                                               "01");
        // 9f opens a list without a count and ff closes it, so its end is known only after walking
        // the elements.
        QTest::newRow("lijst van onbepaalde lengte") << k("9f61616162ff");
        QTest::newRow("kaart van teksten") << k("a2617861616179"
                                                "6162");
        QTest::newRow("kaart met een getal") << k("a1617801");
        QTest::newRow("kaart met een getal als sleutel") << k("a1016178");
        QTest::newRow("kaart van lijsten") << k("a16177816161");
        QTest::newRow("bijlage") << k(QCborValue(bijlage(u"B1"_s)).toCbor().toHex());
        QTest::newRow("bijlage zonder id") << k("a0");
        QTest::newRow("kaart van onbepaalde lengte") << k("bf626964624231ff");
        QByteArray diep = "81";
        // Forty more lists around the first make 41 levels, to check that deep nesting ends the
        // same way on both routes.
        for (int i = 0; i < 40; ++i)
            diep = "81" + diep;
        QTest::newRow("diep genest") << k(diep + "01");
        // The key "k" occurs twice, with "a" and then "b"; both routes must settle on the same
        // one.
        QTest::newRow("dubbele sleutel") << QByteArray::fromHex("a2616b6161616b6162");
        // Here "k" is first a value and only then a key. A reader that looked for the bytes of the
        // key without stepping over values would stop at the wrong place; the next row does the
        // same behind an integer key.
        QTest::newRow("sleutel in utf-8") << QByteArray::fromHex("a262c3a9616b616b6162");
        QTest::newRow("getal als sleutel") << QByteArray::fromHex("a201616b616b6162");
        // One byte is left over after a complete map. Qt reads the first item and reports no
        // error, so the record still counts.
        QTest::newRow("bytes na de kaart") << QByteArray::fromHex("a1616b616100");
        // The pair for "k" is complete, but the value of the second key is missing. The record as
        // a whole then counts as empty, so "k" may not be reported as present.
        QTest::newRow("afgekapt") << QByteArray::fromHex("a2616b6161616c");
        // A text that claims nearly 2^64 bytes while none follow. Adding such a length to a
        // position would overflow, so it has to be compared with what is left.
        QTest::newRow("lengte voorbij het einde") << QByteArray::fromHex("a1616b7bffffffffffffff00");
        QTest::newRow("lijst") << QByteArray::fromHex("81616b");
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("lege kaart") << QByteArray::fromHex("a0");
    }

    void opgeslagenVormen() {
        QFETCH(QByteArray, cbor);
        const auto [opgeslagen, gedecodeerd] = beideWegen(cbor);
        QCOMPARE(opgeslagen, gedecodeerd);
    }

    // A whole lesson, every kind of key in it: as written, and with any one bit flipped or cut
    // short anywhere. Wherever Qt reads the damaged bytes as they stand, the lesson read in place
    // is the same; elsewhere reading in place must still end in a record or an error.
    void opgeslagenLesZoalsGedecodeerd() {
        const Les les = volleLes();
        const QByteArray cbor = QCborValue(les.naarDocument()).toCbor();
        // Equality with the original lesson comes first: the comparisons below would also hold if
        // both routes lost the same field.
        QCOMPARE(Documentlezer::leesOpgeslagen(cbor, &Les::lees, u"d/x"_s, leesklok), les);
        const auto vergelijk = [](const QByteArray& bytes) {
            const QString opgeslagen = lesUitkomst(Documentlezer::uitOpslag(bytes, u"d/x"_s, leesklok));
            QCborParserError fout;
            const QCborValue waarde = QCborValue::fromCbor(bytes, &fout);
            // Damage can make the first item end early, leaving bytes over, or make the data
            // unreadable to Qt. There is then no agreed answer to compare with, but the in-place
            // read above has already had to finish without an unexpected exception.
            if (fout.error != QCborError::NoError || fout.offset != bytes.size())
                return true;
            return opgeslagen == lesUitkomst(Documentlezer(waarde.toMap(), u"d/x"_s, leesklok));
        };
        // Covers the lengths from 0 up to one byte short of the whole; the full length was read
        // above.
        for (qsizetype n = 0; n < cbor.size(); ++n)
            QVERIFY2(vergelijk(cbor.left(n)), qPrintable(u"afgekapt na %1 bytes"_s.arg(n)));
        for (qsizetype i = 0; i < cbor.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray bytes = cbor;
                // The xor is done in int and cast back to char. Each round starts from a fresh
                // copy, so exactly one bit differs from the valid record.
                bytes[i] = char(bytes.at(i) ^ (1 << bit));
                QVERIFY2(vergelijk(bytes), qPrintable(u"bit %1 van byte %2 omgedraaid"_s.arg(bit).arg(i)));
            }
        }
    }

    void verplichteSleutel_data() {
        QTest::addColumn<QCborMap>("map");
        QTest::addColumn<bool>("leesbaar");
        QTest::newRow("aanwezig") << QCborMap{{u"id"_s, u"A"_s}} << true;
        QTest::newRow("lege tekst telt als aanwezig") << QCborMap{{u"id"_s, u""_s}} << true;
        QTest::newRow("ontbreekt") << QCborMap{{u"naam"_s, u"A"_s}} << false;
        QTest::newRow("null") << QCborMap{{u"id"_s, QCborValue(QCborValue::Null)}} << false;
        QTest::newRow("getal") << QCborMap{{u"id"_s, 7}} << false;
        // Keys are matched by exact case, so "ID" does not supply "id".
        QTest::newRow("andere hoofdletter") << QCborMap{{u"ID"_s, u"A"_s}} << false;
    }

    void verplichteSleutel() {
        QFETCH(QCborMap, map);
        QFETCH(bool, leesbaar);
        const Documentlezer lezer(map, u"docs/x"_s);
        if (leesbaar) {
            QCOMPARE(lezer.verplichteTekst(u"id"_s), map.value(u"id"_s).toString());
        } else {
            try {
                lezer.verplichteTekst(u"id"_s);
                QFAIL("gelezen zonder geldige id");
            } catch (const Leesfout& fout) {
                // The place of the error is the place of the record, a slash and the key: "docs/x"
                // and "id" give "docs/x/id". The message must quote that same path, so a broken
                // record can be found.
                QCOMPARE(fout.plek(), u"docs/x/id"_s);
                QVERIFY(fout.melding().contains(u"\u2018docs/x/id\u2019"_s));
            }
        }
    }

    void alleenEenMapIsEenRecord_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("null") << QCborValue(QCborValue::Null);
        QTest::newRow("niets") << QCborValue();
        // Text that looks like an empty object is not parsed, and in the next row a map inside a
        // list is not unwrapped.
        QTest::newRow("tekst") << QCborValue(u"{}"_s);
        QTest::newRow("lijst") << QCborValue(QCborArray{QCborMap{{u"id"_s, u"A"_s}}});
        QTest::newRow("getal") << QCborValue(1);
    }

    void alleenEenMapIsEenRecord() {
        QFETCH(QCborValue, waarde);
        // The braces matter: with parentheses the macro's statement would declare a new variable
        // called waarde instead of constructing a reader from the value.
        QVERIFY_THROWS_EXCEPTION(Leesfout, Documentlezer{waarde});
    }

    void onbekendeSleutelsTellenNiet() {
        QCborMap map = bijlage(u"B1"_s);
        // Sets the creation time so that it does not come from the running clock, which could
        // differ between the two reads.
        map.insert(u"gemaaktOp"_s, QCborValue(moment));
        const Les::Bijlage zonder = Documentlezer::lees(QCborValue(map), &Les::Bijlage::lees);
        map.insert(u"vreemd"_s, QCborArray{1, 2});
        // A number under "Naam" would be unreadable as a name, so this also shows that it is not
        // mistaken for "naam".
        map.insert(u"Naam"_s, 5);
        QCOMPARE(Documentlezer::lees(QCborValue(map), &Les::Bijlage::lees), zonder);
    }

    // The order of the edge case: readable, null, a text, one without its id, readable.
    void elkLaatOnleesbareElementenVallen() {
        QCborArray lijst{bijlage(u"B1"_s), QCborValue(QCborValue::Null), u"tekst"_s,
                         QCborMap{{u"naam"_s, u"zonder id"_s}}, bijlage(u"B2"_s)};
        QCborMap fout = bijlage(u"B3"_s);
        // The duration may be missing, but when present with the wrong type it makes the whole
        // attachment unreadable; it is not quietly treated as absent.
        fout.insert(u"duur"_s, u"lang"_s);
        lijst.append(fout);
        const Documentlezer lezer(QCborMap{{u"l"_s, lijst}});

        const auto elk = lezer.elk(u"l"_s, &Les::Bijlage::lees);
        QVERIFY(elk);
        // Of the six elements, two survive, in their original order.
        QCOMPARE(elk->size(), 2);
        QCOMPARE(elk->at(0).id, u"B1"_s);
        QCOMPARE(elk->at(1).id, u"B2"_s);
        // A plain list of the same elements fails as a whole.
        QVERIFY_THROWS_EXCEPTION(Leesfout, lezer.lijst(u"l"_s, &Les::Bijlage::lees));
        // Only the key itself must be a list.
        const Documentlezer geenLijst(QCborMap{{u"l"_s, bijlage(u"B1"_s)}});
        QVERIFY_THROWS_EXCEPTION(Leesfout, geenLijst.elk(u"l"_s, &Les::Bijlage::lees));
        // A null under the key gives no list at all, rather than an empty one.
        QVERIFY(!Documentlezer(QCborMap{{u"l"_s, QCborValue(QCborValue::Null)}})
                     .elk(u"l"_s, &Les::Bijlage::lees));
    }

    void afgeleideIdsHangenAanDePlek() {
        // The points carry no id and are identical, so any difference between their ids must come
        // from their position in the list.
        const QCborMap punt{{u"tekst"_s, u"Toonladders"_s}};
        QCborMap plan;
        plan.insert(u"punten"_s, QCborArray{punt, punt});
        const QString pad = u"leerkrachten/T/inschrijvingen/I1/jaarplan"_s;

        const Jaarplan eerste = Documentlezer::lees(QCborValue(plan), &Jaarplan::lees, pad);
        const Jaarplan tweede = Documentlezer::lees(QCborValue(plan), &Jaarplan::lees, pad);
        // Reading twice must give the same ids. Random ones would make an unchanged plan look
        // different after every read.
        QCOMPARE(eerste, tweede);
        QVERIFY(eerste.punten[0].id != eerste.punten[1].id);
        static const QRegularExpression uuid(
            u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
        QVERIFY(uuid.match(eerste.punten[0].id).hasMatch());
        // The same plan in another document gets other ids.
        const Jaarplan elders = Documentlezer::lees(QCborValue(plan), &Jaarplan::lees,
                                                    u"leerkrachten/T/inschrijvingen/I2/jaarplan"_s);
        // Only the I1 in the path became I2, which is enough to change the id.
        QVERIFY(elders.punten[0].id != eerste.punten[0].id);
    }

    void standaardwaardenKomenVanDeKlok() {
        const VasteKlok klok(moment);
        const Les::Bijlage b =
            Documentlezer::lees(QCborValue(bijlage(u"B"_s)), &Les::Bijlage::lees, {}, klok);
        QCOMPARE(b.gemaaktOp, moment);
        const Documentlezer lezer(QCborMap(), {}, klok);
        // A school year is named by the year it starts in: on 5 March 2024 the current one is
        // still 2023.
        QCOMPARE(lezer.schooljaarVanNu(), Schooljaar{2023});
    }

    void tijdwaarden_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<QDateTime>("verwacht");
        // An invalid time stands for "no value expected"; the test turns it into a check that the
        // optional is empty.
        const QDateTime geen;
        // Whole seconds, because the integer form of the tag cannot carry the 250 ms of the shared
        // moment.
        const QDateTime heel(QDate(2024, 3, 5), QTime(14, 30, 15), QTimeZone::utc());
        QTest::newRow("cbor-tijd") << QCborValue(moment) << moment;
        QTest::newRow("cbor-tijd in een andere zone")
            << QCborValue(moment.toTimeZone(QTimeZone(u"Europe/Brussels"_s.toUtf8()))) << moment;
        QTest::newRow("label 0") << QCborValue(QCborKnownTags::DateTimeString,
                                               u"2024-03-05T15:30:15.250+01:00"_s)
                                 << moment;
        QTest::newRow("label 1 geheel")
            << QCborValue(QCborKnownTags::UnixTime_t, heel.toSecsSinceEpoch()) << heel;
        QTest::newRow("label 1 kommagetal")
            << QCborValue(QCborKnownTags::UnixTime_t, moment.toMSecsSinceEpoch() / 1000.0) << moment;
        QTest::newRow("label 0 onzin") << QCborValue(QCborKnownTags::DateTimeString, u"gisteren"_s) << geen;
        QTest::newRow("label 0 met getal") << QCborValue(QCborKnownTags::DateTimeString, 5) << geen;
        QTest::newRow("label 1 oneindig")
            << QCborValue(QCborKnownTags::UnixTime_t, std::numeric_limits<double>::infinity()) << geen;
        QTest::newRow("label 1 nan") << QCborValue(QCborKnownTags::UnixTime_t, std::nan("")) << geen;
        // A finite number can be out of reach too: this many seconds would overflow once converted
        // to milliseconds.
        QTest::newRow("label 1 te groot")
            << QCborValue(QCborKnownTags::UnixTime_t, std::numeric_limits<qint64>::max()) << geen;
        QTest::newRow("ander label") << QCborValue(QCborTag(1000), 5) << geen;
        QTest::newRow("tekst") << QCborValue(u"2024-03-05T14:30:15Z"_s) << geen;
        // These are the seconds of the shared moment, without the tag. An untagged number is not
        // taken for a time.
        QTest::newRow("getal") << QCborValue(1709649015) << geen;
    }

    void tijdwaarden() {
        QFETCH(QCborValue, waarde);
        QFETCH(QDateTime, verwacht);
        const std::optional<QDateTime> gelezen = Tijdwaarde::lees(waarde);
        QCOMPARE(gelezen.has_value(), verwacht.isValid());
        if (gelezen) {
            QCOMPARE(*gelezen, verwacht);
            // QDateTime compares instants, so equality alone would accept the right moment in
            // another zone; UTC has to be checked separately.
            QCOMPARE(gelezen->timeSpec(), Qt::UTC);
        }
    }

    void tijdBlijftTijdNaHetCoderen() {
        // 14:30 UTC is 23:30 in Tokyo. After writing, encoding and decoding, the value must still
        // be a time to Qt and denote the same instant.
        const QCborValue geschreven =
            Tijdwaarde::schrijf(moment.toTimeZone(QTimeZone(u"Asia/Tokyo"_s.toUtf8())));
        const QCborValue terug = QCborValue::fromCbor(geschreven.toCbor());
        QVERIFY(terug.isDateTime());
        QCOMPARE(Tijdwaarde::lees(terug), moment);
    }

    void getallenNaarGeheel_data() {
        QTest::addColumn<double>("getal");
        QTest::addColumn<bool>("geheel");
        QTest::addColumn<qint64>("alsGeheel");
        QTest::addColumn<qint64>("afgerond");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        const double oneindig = std::numeric_limits<double>::infinity();
        QTest::newRow("geheel") << 3.0 << true << qint64(3) << qint64(3);
        // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. As neither is whole, the
        // exact conversion gives nothing and its column holds a filler 0.
        QTest::newRow("half naar boven") << 2.5 << false << qint64(0) << qint64(3);
        QTest::newRow("negatief half van nul weg") << -2.5 << false << qint64(0) << qint64(-3);
        QTest::newRow("nan") << std::nan("") << false << qint64(0) << qint64(0);
        // Rounding clamps to the ends of qint64 instead of failing, and NaN becomes 0; the exact
        // conversion refuses all of these.
        QTest::newRow("oneindig") << oneindig << false << qint64(0) << max;
        QTest::newRow("min oneindig") << -oneindig << false << qint64(0) << min;
        // One more than the largest qint64. That largest value itself becomes 2^63 when converted
        // to double, so a bound tested with "not greater than" would let this number through. The
        // lower bound, -2^63, is exact and does fit.
        QTest::newRow("2^63") << 9223372036854775808.0 << false << qint64(0) << max;
        QTest::newRow("-2^63 past nog") << -9223372036854775808.0 << true << min << min;
        QTest::newRow("1e300") << 1e300 << false << qint64(0) << max;
    }

    void getallenNaarGeheel() {
        QFETCH(double, getal);
        QFETCH(bool, geheel);
        QFETCH(qint64, alsGeheel);
        QFETCH(qint64, afgerond);
        QCOMPARE(Getallen::alsGeheel(getal).has_value(), geheel);
        // The expected integer has a meaning only when the conversion succeeds; the guard also
        // avoids dereferencing an empty optional.
        if (geheel)
            QCOMPARE(*Getallen::alsGeheel(getal), alsGeheel);
        QCOMPARE(Getallen::afgerond(getal), afgerond);
    }
};

QTEST_GUILESS_MAIN(DocumentlezerTest)
#include "DocumentlezerTest.moc"
