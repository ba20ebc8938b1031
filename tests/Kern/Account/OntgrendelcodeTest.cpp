/*
 * Pins three things about the unlock code: which texts count as a code, what digest is computed
 * from code and account id, and when a typed code fits a stored digest. Each _data method fills a
 * table, and QTest runs the method of the same name once per row, where QFETCH reads the columns
 * by name. The expected digests in hash_data are literals, so any change to the computation makes
 * them fail. klopt_data computes most of its digests with hash itself, so it tests the comparison
 * and leaves the digest value to hash_data.
 */
#include "Kern/Account/Ontgrendelcode.h"

#include "Metatypen.h"

#include <QCryptographicHash>
#include <QTest>

using namespace Qt::StringLiterals;

// The unlock code: which texts are codes, the stored digest every device computes alike, and the check
// the lock screen makes.
class OntgrendelcodeTest : public QObject {
    Q_OBJECT

private slots:
    void isGeldig_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("geldig");
        QTest::newRow("0000") << u"0000"_s << true;
        QTest::newRow("9999") << u"9999"_s << true;
        QTest::newRow("drie") << u"123"_s << false;
        QTest::newRow("vijf") << u"12345"_s << false;
        QTest::newRow("letter") << u"12a4"_s << false;
        QTest::newRow("spatie ervoor") << u" 123"_s << false;
        QTest::newRow("spatie erna") << u"1234 "_s << false;
        // In a regular expression $ also matches just before a final newline, so a check built on
        // it would let this text through.
        QTest::newRow("regeleinde erna") << u"1234\n"_s << false;
        // CR LF counts as one user-perceived character, which makes this text look four long; in
        // UTF-16 units it is five.
        QTest::newRow("crlf als vierde teken") << u"123\r\n"_s << false;
        // Fullwidth and Arabic-Indic digits are decimal digits to QChar::isDigit, so the check has
        // to compare with 0 to 9 itself.
        QTest::newRow("volbreedte") << u"\uFF11\uFF12\uFF13\uFF14"_s << false;
        QTest::newRow("arabisch-indisch") << u"\u0661\u0662\u0663\u0664"_s << false;
        QTest::newRow("superschrift") << u"\u00B9\u00B2\u00B3\u2074"_s << false;
        QTest::newRow("cijfers met accent") << u"1\u03012\u03013\u03014\u0301"_s << false;
        QTest::newRow("leeg") << QString() << false;
    }
    void isGeldig() {
        QFETCH(QString, code);
        QFETCH(bool, geldig);
        QCOMPARE(Ontgrendelcode::isGeldig(code), geldig);
    }

    void hash_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("digest");
        QTest::newRow("u1") << u"1234"_s << u"u1"_s
                            << u"2db38c0ca9eb5b7bedfcf4aade806831be1f693eadcd6da980a6c937cd2fa6b9"_s;
        // Same code as the row above but another id, so two accounts with the same code do not
        // share a digest.
        QTest::newRow("ander account")
            << u"1234"_s << u"u2"_s << u"a856f52bb53faf5a35a146b0e4f41d274827a3541ab24ed19ddbcb5f37b514e3"_s;
        QTest::newRow("nullen") << u"0000"_s << u"abcDEF123"_s
                                << u"ea4719be05bf3dadeb0d545e2c5632886f021f5ac263eebeb6b83c605fd63725"_s;
        // Nothing is validated, and the id goes in as UTF-8.
        QTest::newRow("geen geldige code")
            << u"12a"_s << u"\u00E9"_s
            << u"905e0b73415cde1c4bc62e1513afbfcd6c13e6a3f9882f1899e173c8880e27b9"_s;
        QTest::newRow("leeg") << QString() << QString()
                              << u"2198c3b5fac6593604c8c0c5647344141fcc348190aa9bb2f3b151ae1c11371b"_s;
    }
    void hash() {
        QFETCH(QString, code);
        QFETCH(QString, uid);
        QFETCH(QString, digest);
        QCOMPARE(Ontgrendelcode::hash(code, uid), digest);
    }

    void klopt_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<QString>>("opgeslagen");
        QTest::addColumn<bool>("klopt");
        // The id u1 has to stay the one klopt() gives its teacher, or the matching rows fail.
        const QString digest = Ontgrendelcode::hash(u"2468"_s, u"u1"_s);
        QTest::newRow("juist") << u"2468"_s << std::optional(digest) << true;
        QTest::newRow("verkeerd") << u"2469"_s << std::optional(digest) << false;
        // The stored text is compared with its case, and the digest is lowercase hex.
        QTest::newRow("hoofdletters opgeslagen") << u"2468"_s << std::optional(digest.toUpper()) << false;
        QTest::newRow("geen code opgeslagen") << u"2468"_s << std::optional<QString>() << false;
        // The digest of a text that is no code never opens the lock.
        QTest::newRow("drie cijfers")
            << u"246"_s << std::optional(Ontgrendelcode::hash(u"246"_s, u"u1"_s)) << false;
        QTest::newRow("vijf cijfers")
            << u"24680"_s << std::optional(Ontgrendelcode::hash(u"24680"_s, u"u1"_s)) << false;
        // The teacher under test is u1, so a digest made for u2 does not fit, even with the right
        // code.
        QTest::newRow("code van een ander account")
            << u"2468"_s << std::optional(Ontgrendelcode::hash(u"2468"_s, u"u2"_s)) << false;
        // What the first versions stored: SHA-256 of "palvaro-ontgrendelcode" + "u1" + ":" + "2468".
        const QString eerder = QString::fromLatin1(
            QCryptographicHash::hash("palvaro-ontgrendelcodeu1:2468", QCryptographicHash::Sha256).toHex());
        // The digest is built with QCryptographicHash and not with hash(), so this row keeps its
        // meaning if hash() changes.
        QTest::newRow("eerder bewaard") << u"2468"_s << std::optional(eerder) << true;
        QTest::newRow("eerder bewaard, verkeerd") << u"2469"_s << std::optional(eerder) << false;
    }
    void klopt() {
        QFETCH(QString, code);
        QFETCH(std::optional<QString>, opgeslagen);
        QFETCH(bool, klopt);
        Leerkracht leerkracht;
        leerkracht.id = u"u1"_s;
        leerkracht.ontgrendelcode = opgeslagen;
        QCOMPARE(Ontgrendelcode::klopt(code, leerkracht), klopt);
    }
};

QTEST_GUILESS_MAIN(OntgrendelcodeTest)
#include "OntgrendelcodeTest.moc"
