// Stored bytes read back strictly: integers at the edges of qint64 come back as themselves, and one
// beyond them, which Qt would hand on as a double or as 0, is damage wherever it sits.
#include "Wolk/Cborinhoud.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Each test slot runs once per row of the function with the same name plus _data. The first test
// states the expected outcome in each row. The second has no expectations: its rows hold only
// bytes, and Cborinhoud::leesKaart decides what isKaart and leesVelden must answer.
class CborinhoudTest : public QObject {
    Q_OBJECT

private slots:
    void grenzenVanGeheleGetallen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("leesbaar");
        QTest::addColumn<QCborValue>("waarde");
        const auto klein = std::numeric_limits<qint64>::min();
        const auto groot = std::numeric_limits<qint64>::max();
        // The byte 3b opens a negative integer whose eight following bytes n stand for -1 - n. So
        // n = 7fffffffffffffff gives -2^63, the last that fits, and n = 8000000000000000 in the
        // next row gives -2^63-1.
        QTest::newRow("-2^63") << QByteArray::fromHex("3b7fffffffffffffff") << true << QCborValue(klein);
        QTest::newRow("-2^63-1") << QByteArray::fromHex("3b8000000000000000") << false << QCborValue();
        QTest::newRow("-2^64+1") << QByteArray::fromHex("3bfffffffffffffffe") << false << QCborValue();
        QTest::newRow("-2^64") << QByteArray::fromHex("3bffffffffffffffff") << false << QCborValue();
        QTest::newRow("2^63-1") << QByteArray::fromHex("1b7fffffffffffffff") << true << QCborValue(groot);
        QTest::newRow("2^63") << QByteArray::fromHex("1b8000000000000000") << false << QCborValue();
        QTest::newRow("2^64-1") << QByteArray::fromHex("1bffffffffffffffff") << false << QCborValue();
        // {"x": -2^63-1} and [1(-2^63-1)]: deeper, or behind a tag, is no hiding place.
        QTest::newRow("-2^63-1 in een kaart")
            << QByteArray::fromHex("a161783b8000000000000000") << false << QCborValue();
        QTest::newRow("-2^63-1 met tag in een lijst")
            << QByteArray::fromHex("81c13b8000000000000000") << false << QCborValue();
        // An array of two whose first number is at the edge but fits, so the reading may not stop
        // being strict after one good element.
        QTest::newRow("2^63 naast -2^63")
            << QByteArray::fromHex("823b7fffffffffffffff1b8000000000000000") << false << QCborValue();
        // The same nine bytes inside a byte string are no number.
        QTest::newRow("bytes als -2^63-1") << QByteArray::fromHex("493b8000000000000000") << true
                                           << QCborValue(QByteArray::fromHex("3b8000000000000000"));
        // What the writer makes of a number that large is a double, which reads back as one.
        QTest::newRow("2^63 als kommagetal")
            << QCborValue(9223372036854775808.0).toCbor() << true << QCborValue(9223372036854775808.0);
        // The accepted counterpart of the map above: the lowest qint64 is kept inside a container
        // too.
        QTest::newRow("-2^63 in een kaart") << QCborValue(QCborMap{{u"x"_s, klein}}).toCbor() << true
                                            << QCborValue(QCborMap{{u"x"_s, klein}});
    }

    void grenzenVanGeheleGetallen() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, leesbaar);
        QFETCH(QCborValue, waarde);
        const std::optional<QCborValue> gelezen = Cborinhoud::lees(bytes);
        // A mismatch returns here, so the value is compared only in rows that expect one. The
        // refused rows leave theirs undefined.
        QCOMPARE(gelezen.has_value(), leesbaar);
        if (gelezen) {
            QCOMPARE(*gelezen, waarde);
            // Holds the type as well, so that 2^63 stored as a double must come back as a double
            // and not as an integer.
            QCOMPARE(gelezen->type(), waarde.type());
        }
    }

    // The quick check, and the quick reading of a few fields, say what the full reading says, on every
    // kind of damage.
    void snelZoalsLeesKaart_data() {
        QTest::addColumn<QByteArray>("bytes");
        // One map with many kinds of value: a tagged date, text beyond ASCII, a double, a null,
        // raw bytes and a map inside an array. Flipping its bits therefore damages many different
        // encodings.
        const QCborMap les{
            {u"id"_s, u"L1"_s},
            {u"datum"_s, QCborValue(QDateTime(QDate(2024, 12, 20), QTime(9, 30), Qt::UTC))},
            {u"naam"_s, u"Zoë Ménard"_s},
            {u"duur"_s, 50},
            {u"prijs"_s, 12.5},
            {u"aanwezig"_s, true},
            {u"leeg"_s, QCborValue(QCborValue::Null)},
            {u"bestand"_s, QByteArray("\x00\x01", 2)},
            {u"taken"_s, QCborArray{QCborMap{{u"tekst"_s, u"toonladders"_s}}, u"ré"_s, qint64(-7)}}};
        const QByteArray goed = QCborValue(les).toCbor();
        QTest::newRow("een les") << goed;
        QTest::newRow("lege kaart") << QByteArray::fromHex("a0");
        QTest::newRow("geen kaart") << QByteArray::fromHex("8101");
        QTest::newRow("kaart met tag") << QByteArray::fromHex("c0a0");
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("bytes erna") << goed + QByteArray::fromHex("00");
        // The last bytes are those of "ré" (63 72 c3 a9) and -7 (26). Three fewer ends the data
        // inside that string, after the r.
        QTest::newRow("afgebroken") << goed.left(goed.size() - 3);
        QTest::newRow("dubbele sleutel") << QByteArray::fromHex("a2616101616102");
        QTest::newRow("dubbele sleutel dieper") << QByteArray::fromHex("a16178a2616101616102");
        // {"a": 1, "b": 2}: keys of equal length that differ, which a duplicate check on length
        // alone would confuse.
        QTest::newRow("zelfde lengte, andere sleutel") << QByteArray::fromHex("a2616101616202");
        QTest::newRow("sleutel als getal") << QByteArray::fromHex("a201010102");
        QTest::newRow("dubbele sleutel als getal") << QByteArray::fromHex("a201010101");
        // c3 announces a two-byte character, but 28 is no continuation byte.
        QTest::newRow("ongeldige utf-8") << QByteArray::fromHex("a1617862c328");
        QTest::newRow("utf-8 van een surrogaat") << QByteArray::fromHex("a1617863eda080");
        // c0 af spells "/" in two bytes where one is enough, which UTF-8 forbids.
        QTest::newRow("te lange utf-8") << QByteArray::fromHex("a1617862c0af");
        QTest::newRow("getal buiten qint64") << QByteArray::fromHex("a161781b8000000000000000");
        QTest::newRow("-2^64") << QByteArray::fromHex("a161783bffffffffffffffff");
        QTest::newRow("onbepaalde lengte") << QByteArray::fromHex("bf617862616263ff7f61626163ff");
        QTest::newRow("onbepaalde lengte, onafgesloten") << QByteArray::fromHex("bf61786161");
        QTest::newRow("ongeldig eenvoudig type") << QByteArray::fromHex("a16178f801");
        QTest::newRow("break zonder container") << QByteArray::fromHex("a16178ff");
        // Forty maps, each the value of "x" in the one around it, with 0 in the innermost.
        QTest::newRow("heel diep") << QByteArray::fromHex(QByteArray("a16178").repeated(40) + "00");
    }

    void snelZoalsLeesKaart() {
        QFETCH(QByteArray, bytes);
        // Keys from the lesson and from the short hex rows, and one that no row contains: an
        // absent key has to stay out of the result, while "leeg", present with null, has to be in
        // it.
        const QList<QByteArray> sleutels{"datum", "naam", "duur", "taken",    "leeg",
                                         "x",     "a",    "b",    "ontbreekt"};
        // Returns a bool instead of verifying by itself, so that the caller can report the exact
        // bytes that failed.
        const auto zelfde = [&sleutels](const QByteArray& b) {
            const std::optional<QCborMap> kaart = Cborinhoud::leesKaart(b);
            std::optional<QCborMap> velden;
            if (kaart) {
                velden.emplace();
                for (const QByteArray& sleutel : sleutels) {
                    if (kaart->contains(QString::fromUtf8(sleutel))) {
                        velden->insert(QString::fromUtf8(sleutel), kaart->value(QString::fromUtf8(sleutel)));
                    }
                }
            }
            const std::optional<QCborMap> snel = Cborinhoud::leesVelden(b, sleutels);
            // Refusal has to agree first; two refusals then count as equal.
            if (Cborinhoud::isKaart(b) != kaart.has_value() || snel.has_value() != velden.has_value()) {
                return false;
            }
            // Value for value, as the stored bytes they would be written as again.
            return !snel || (snel->size() == velden->size() &&
                             std::all_of(velden->cbegin(), velden->cend(), [&snel](const auto& paar) {
                                 // The encoded bytes keep 50 and 50.0 apart. Together with the
                                 // equal size, this leaves no room for an extra field.
                                 return snel->value(paar.first).toCbor() == paar.second.toCbor();
                             }));
        };
        QVERIFY(zelfde(bytes));
        // Every single flipped bit and every cut of the same bytes as well.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray geflipt = bytes;
                // For a0, the empty map, flipping bit 0 gives a1, a map that promises a pair that
                // never comes.
                geflipt[i] = char(geflipt.at(i) ^ (1 << bit));
                QVERIFY2(zelfde(geflipt), geflipt.toHex().constData());
            }
            // Lengths 0 up to one byte short; the whole was checked before the loop.
            const QByteArray afgesneden = bytes.left(i);
            QVERIFY2(zelfde(afgesneden), afgesneden.toHex().constData());
        }
    }
};

QTEST_GUILESS_MAIN(CborinhoudTest)
#include "CborinhoudTest.moc"
