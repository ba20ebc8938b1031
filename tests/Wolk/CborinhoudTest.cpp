// Stored bytes read back strictly: integers at the edges of qint64 come back as themselves, and one
// beyond them, which Qt would hand on as a double or as 0, is damage wherever it sits.
#include "Wolk/Cborinhoud.h"

#include <QCborArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class CborinhoudTest : public QObject {
    Q_OBJECT

private slots:
    void grenzenVanGeheleGetallen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("leesbaar");
        QTest::addColumn<QCborValue>("waarde");
        const auto klein = std::numeric_limits<qint64>::min();
        const auto groot = std::numeric_limits<qint64>::max();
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
        QTest::newRow("2^63 naast -2^63")
            << QByteArray::fromHex("823b7fffffffffffffff1b8000000000000000") << false << QCborValue();
        // The same nine bytes inside a byte string are no number.
        QTest::newRow("bytes als -2^63-1") << QByteArray::fromHex("493b8000000000000000") << true
                                           << QCborValue(QByteArray::fromHex("3b8000000000000000"));
        // What the writer makes of a number that large is a double, which reads back as one.
        QTest::newRow("2^63 als kommagetal")
            << QCborValue(9223372036854775808.0).toCbor() << true << QCborValue(9223372036854775808.0);
        QTest::newRow("-2^63 in een kaart") << QCborValue(QCborMap{{u"x"_s, klein}}).toCbor() << true
                                            << QCborValue(QCborMap{{u"x"_s, klein}});
    }

    void grenzenVanGeheleGetallen() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, leesbaar);
        QFETCH(QCborValue, waarde);
        const std::optional<QCborValue> gelezen = Cborinhoud::lees(bytes);
        QCOMPARE(gelezen.has_value(), leesbaar);
        if (gelezen) {
            QCOMPARE(*gelezen, waarde);
            QCOMPARE(gelezen->type(), waarde.type());
        }
    }
};

QTEST_GUILESS_MAIN(CborinhoudTest)
#include "CborinhoudTest.moc"
