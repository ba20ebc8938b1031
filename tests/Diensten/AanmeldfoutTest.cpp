/*
 * Checks how cloud errors become sign-in errors and how the Apple nonce is made.
 * Aanmeldfout::vertaal takes and returns an exception pointer, so the tests rethrow its result and
 * look at the type and fields they catch. The table in vertaal_data drives vertaal once per code;
 * the other slots stand alone and share no state.
 */
#include "Diensten/Aanmeldfout.h"
#include "Diensten/AppleNonce.h"
#include "Wolk/Wolkfout.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sign-in errors and the nonce.
class AanmeldfoutTest : public QObject {
    Q_OBJECT

private slots:
    void vertaal_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("soort");
        using S = Aanmeldfout::Soort;
        // A wrong password and an unknown address give the same kind, so the message cannot tell
        // which of the two was wrong.
        QTest::newRow("ongeldige referentie") << 17004 << int(S::onbekendeCombinatie);
        QTest::newRow("verkeerd wachtwoord") << 17009 << int(S::onbekendeCombinatie);
        QTest::newRow("onbekend adres") << 17011 << int(S::onbekendeCombinatie);
        QTest::newRow("uitgeschakeld") << 17005 << int(S::accountGeblokkeerd);
        QTest::newRow("adres in gebruik") << 17007 << int(S::adresBestaatAl);
        QTest::newRow("ongeldig adres") << 17008 << int(S::ongeldigAdres);
        QTest::newRow("te veel") << 17010 << int(S::teVaakGeprobeerd);
        QTest::newRow("netwerk") << 17020 << int(S::geenVerbinding);
        QTest::newRow("zwak") << 17026 << int(S::zwakWachtwoord);
        QTest::newRow("ander") << 17014 << int(S::anders);
    }
    void vertaal() {
        QFETCH(int, code);
        QFETCH(int, soort);
        try {
            // The result has to come out as an Aanmeldfout: another type would pass the catch
            // below and leave the test function uncaught.
            std::rethrow_exception(Aanmeldfout::vertaal(
                std::make_exception_ptr(Wolkfout(Wolkfout::aanmelddomein(), code, u"eigen tekst"_s))));
        } catch (const Aanmeldfout& fout) {
            QCOMPARE(int(fout.soort()), soort);
            if (fout.soort() == Aanmeldfout::Soort::anders)
                QCOMPARE(fout.melding(), u"eigen tekst"_s);
        }
    }
    void anderDomeinBlijftOngewijzigd() {
        const Wolkfout databank = Wolkfout::databank(Wolkfout::onbereikbaar, u"weg"_s);
        try {
            std::rethrow_exception(Aanmeldfout::vertaal(std::make_exception_ptr(databank)));
        } catch (const Wolkfout& fout) {
            // The error caught must equal the one put in; the return then keeps a good run from
            // reaching the QFAIL.
            QCOMPARE(fout, databank);
            return;
        }
        QFAIL("no error");
    }
    void meldingen() {
        QCOMPARE(Aanmeldfout::geenToken(u"Apple"_s).melding(),
                 u"Apple gaf geen bruikbaar token terug. Probeer het opnieuw."_s);
        QVERIFY(Aanmeldfout::gaatOverAdres(Aanmeldfout(Aanmeldfout::Soort::ongeldigAdres).melding()));
        QVERIFY(Aanmeldfout::gaatOverAdres(Aanmeldfout(Aanmeldfout::Soort::adresBijAnderAccount).melding()));
        QVERIFY(!Aanmeldfout::gaatOverAdres(Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie).melding()));
        // The teacher never sees the developer's wording.
        QVERIFY(!Aanmeldfout(Aanmeldfout::Soort::nietGeconfigureerd).melding().contains(u"configure"_s));
    }
    void nonce() {
        QCOMPARE(AppleNonce::alfabet().size(), 64);
        QVERIFY(!AppleNonce::alfabet().contains(u'W'));
        // QString() equals an empty string too, so this asks for no characters, not for a null
        // string.
        QCOMPARE(AppleNonce::maak(0), QString());
        const QString n = AppleNonce::maak(32);
        QCOMPARE(n.size(), 32);
        for (QChar c : n)
            QVERIFY(AppleNonce::alfabet().contains(c));
        QCOMPARE(AppleNonce::sha256(u"abc"_s),
                 u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
        // One character but two bytes in UTF-8, c3 a9: hashing its Latin-1 byte e9 would give
        // another result.
        QCOMPARE(
            AppleNonce::sha256(u"é"_s),
            QString::fromLatin1(QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Sha256).toHex()));
    }
};

QTEST_GUILESS_MAIN(AanmeldfoutTest)
#include "AanmeldfoutTest.moc"
