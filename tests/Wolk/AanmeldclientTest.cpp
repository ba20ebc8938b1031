/*
 * Drives an account client against a temporary folder and checks its answers, what it writes to
 * accounts.cbor and what survives a restart. A restart is a new client object on the same folder.
 * Where a step must succeed, wacht runs its task and lets an error fail the test; where the
 * outcome itself is checked, aanmeldcode turns it into a number. Making an account also signs it
 * in, so many tests sign out before the step they examine.
 */
#include "Wolk/Aanmeldclient.h"

#include "Foutcode.h"
#include "Wachten.h"

#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class AanmeldclientTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    // Declared after m_map, so it is destroyed first and the folder outlives the last client that
    // uses it.
    std::unique_ptr<Aanmeldclient> m_client;

    // The new client is constructed before the assignment destroys the old one, so references to
    // the old *m_client dangle afterwards. It works with 1000 rounds, where the default is 600000.
    void opnieuwOpstarten() { m_client = std::make_unique<Aanmeldclient>(m_map->path(), 1000); }

    // A file that cannot be opened gives the same empty result as an empty file.
    QByteArray accountbestand() const {
        QFile bestand(m_map->filePath(u"accounts.cbor"_s));
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    // The file is closed when this returns, so the next client reads the complete content. A
    // failing QVERIFY marks the test as failed but leaves only this helper, not the test that
    // called it.
    void schrijfAccountbestand(const QByteArray& inhoud) const {
        QFile bestand(m_map->filePath(u"accounts.cbor"_s));
        QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
    }

private slots:
    // Qt Test calls this before every test function and every data row, so no account carries
    // over. The folder comes first, because the client takes its path from it.
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        opnieuwOpstarten();
    }

    // An account made here signs in again after a restart, with its address in any case; the
    // signed-in account is remembered; the password itself is nowhere on disk.
    void accountMakenEnAanmelden() {
        const Gebruiker an = wacht(m_client->maakAccount(u"An.Peeters@Voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(an.uid.size(), 28);
        QCOMPARE(an.email, u"an.peeters@voorbeeld.be"_s);
        QCOMPARE(an.providers, (QList<Gebruiker::Provider>{{u"password"_s, u"an.peeters@voorbeeld.be"_s}}));
        QCOMPARE(m_client->huidigeGebruiker(), an);

        opnieuwOpstarten();
        QCOMPARE(m_client->huidigeGebruiker(), an);
        QVERIFY(!wacht(m_client->idToken()).isEmpty());

        m_client->meldAf();
        opnieuwOpstarten();
        QVERIFY(!m_client->huidigeGebruiker());
        QCOMPARE(wacht(m_client->meldAan(u"an.peeters@voorbeeld.be"_s, u"geheim123"_s)), an);

        QFile bestand(m_map->filePath(u"accounts.cbor"_s));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QByteArray inhoud = bestand.readAll();
        QVERIFY(!inhoud.contains("geheim123"));
        // Nine bytes make twelve base64 characters without padding, so this also finds the
        // password at the start of a longer encoded text.
        QVERIFY(!inhoud.contains(QString(u"geheim123"_s).toUtf8().toBase64()));
    }

    void beschadigdAccountbestand_data() {
        QTest::addColumn<QByteArray>("schade");
        // Applied to a file holding one account.
        QTest::newRow("afgebroken") << QByteArray("afgebroken");
        QTest::newRow("bytes erna") << QByteArray("bytes erna");
        QTest::newRow("tekst van 2^63-1 bytes") << QByteArray::fromHex("a17b7fffffffffffffff6161");
        QTest::newRow("open map zonder einde") << QByteArray::fromHex("bf6161016162");
        QTest::newRow("geen map") << QByteArray::fromHex("8101");
        // Well-formed CBOR with the expected outer map: only a look at the fields of the record
        // itself can tell that it is damaged.
        QTest::newRow("account zonder sleutel")
            << QCborValue(
                   QCborMap{{u"accounts"_s, QCborMap{{u"x"_s, QCborMap{{u"email"_s, u"an@voorbeeld.be"_s},
                                                                       {u"rondes"_s, 1000}}}}}})
                   .toCbor();
    }

    // A damaged accounts file is set aside untouched and reported; the app starts without accounts
    // and a new account does not overwrite the damaged copy.
    void beschadigdAccountbestand() {
        QFETCH(QByteArray, schade);
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        const QByteArray heel = accountbestand();
        QByteArray beschadigd = schade;
        // Two rows carry a marker word instead of content, because their damage is made from the
        // real file: five bytes cut off the end, or one byte added after it. The other rows
        // replace the whole file.
        if (schade == "afgebroken") {
            beschadigd = heel.left(heel.size() - 5);
        } else if (schade == "bytes erna") {
            beschadigd = heel + QByteArray::fromHex("01");
        }
        schrijfAccountbestand(beschadigd);

        // Must be set before the restart that logs the warning. It is also a check: Qt Test fails
        // the test when the announced message does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"accounts.cbor is beschadigd en bewaard als "
                                                u"accounts\\.cbor\\.beschadigd-\\d{8}-\\d{6}"_s));
        opnieuwOpstarten();
        QVERIFY(!m_client->huidigeGebruiker());
        const QStringList apart =
            QDir(m_map->path()).entryList({u"accounts.cbor.beschadigd-*"_s}, QDir::Files);
        QCOMPARE(apart.size(), 1);
        QFile kopie(m_map->filePath(apart.first()));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), beschadigd);

        // The account was only in the damaged file, so its right password now gets the answer for
        // an unknown address.
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
        wacht(m_client->maakAccount(u"bert@voorbeeld.be"_s, u"geheim123"_s));
        opnieuwOpstarten();
        QCOMPARE(m_client->huidigeGebruiker()->email, u"bert@voorbeeld.be"_s);
        // The same list as before: the restart on the newly written file set nothing more aside,
        // and the first copy kept its name.
        QCOMPARE(QDir(m_map->path()).entryList({u"accounts.cbor.beschadigd-*"_s}, QDir::Files), apart);
    }

    void foutcodes_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<bool>("registreren");
        QTest::addColumn<int>("code");
        QTest::newRow("verkeerd wachtwoord")
            << u"an@voorbeeld.be"_s << u"fout12345"_s << false << int(Wolkfout::verkeerdWachtwoord);
        // The same code as a wrong password: no caller can tell which addresses have an account.
        QTest::newRow("onbekend adres")
            << u"bert@voorbeeld.be"_s << u"geheim123"_s << false << int(Wolkfout::verkeerdWachtwoord);
        // Differs from the existing address in case only, so it counts as in use only when case is
        // ignored. The other password makes no difference.
        QTest::newRow("adres al in gebruik")
            << u"AN@voorbeeld.be"_s << u"anders123"_s << true << int(Wolkfout::adresInGebruik);
        QTest::newRow("ongeldig adres")
            << u"an.voorbeeld.be"_s << u"geheim123"_s << true << int(Wolkfout::ongeldigAdres);
        QTest::newRow("zwak wachtwoord")
            << u"bert@voorbeeld.be"_s << u"12345"_s << true << int(Wolkfout::zwakWachtwoord);
    }

    void foutcodes() {
        QFETCH(QString, email);
        QFETCH(QString, wachtwoord);
        QFETCH(bool, registreren);
        QFETCH(int, code);
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        // Making the account signed it in; without this sign-out the last check would find that
        // user whatever the refused call did.
        m_client->meldAf();
        QCOMPARE(aanmeldcode(registreren ? m_client->maakAccount(email, wachtwoord)
                                         : m_client->meldAan(email, wachtwoord)),
                 code);
        QVERIFY(!m_client->huidigeGebruiker());
    }

    // Five wrong passwords in a row block the address for a while, even for the right password and
    // after a restart.
    void teVeelPogingen() {
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_client->meldAf();
        // The fifth wrong attempt still answers as a wrong password; the block shows from the
        // sixth attempt on, which here has the right one.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"fout%1xx"_s.arg(i))),
                     int(Wolkfout::verkeerdWachtwoord));
        }
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::teVeelPogingen));
        opnieuwOpstarten();
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::teVeelPogingen));
    }

    // A key of fewer rounds than the current setting is derived again at its next sign-in, and
    // keeps signing in after that.
    void oudeSleutelWordtVernieuwd() {
        // The tests in this class pass their own round counts, so nothing else here would notice a
        // change of the default.
        QCOMPARE(Aanmeldclient::standaardRondes, 600000);
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_client->meldAf();
        // Reads the file again at each call and takes the first record, so it needs a file with at
        // least one account and means something only with exactly one.
        const auto record = [this] {
            const QCborMap accounts =
                QCborValue::fromCbor(accountbestand()).toMap().value(u"accounts"_s).toMap();
            return accounts.constBegin().value().toMap();
        };
        const QCborMap oud = record();
        QCOMPARE(oud.value(u"rondes"_s).toInteger(), 1000);

        // 1500 is above the stored 1000, so the next sign-in must replace the key. That can only
        // happen there, since deriving it takes the password.
        m_client = std::make_unique<Aanmeldclient>(m_map->path(), 1500);
        wacht(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        const QCborMap nieuw = record();
        QCOMPARE(nieuw.value(u"rondes"_s).toInteger(), 1500);
        QVERIFY(nieuw.value(u"sleutel"_s) != oud.value(u"sleutel"_s));
        m_client->meldAf();
        // Shows that the replaced key still belongs to the same password, not merely that the
        // record changed.
        wacht(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        // A client of fewer rounds still signs in with the newer key, and leaves it as it is.
        opnieuwOpstarten();
        m_client->meldAf();
        wacht(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(record().value(u"rondes"_s).toInteger(), 1500);
    }

    // Two copies of the app on one data folder: each keeps what the other wrote, including a removal.
    void tweeKopieen() {
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_client->meldAf();
        // Opened before bert is added, so its later writes must keep an account that was not there
        // when it started.
        Aanmeldclient tweede(m_map->path(), 1000);
        wacht(m_client->maakAccount(u"bert@voorbeeld.be"_s, u"geheim123"_s));
        wacht(tweede.maakAccount(u"carla@voorbeeld.be"_s, u"geheim123"_s));
        wacht(tweede.verwijderAccount());
        wacht(tweede.maakAccount(u"dirk@voorbeeld.be"_s, u"geheim123"_s));
        // Comes after the second copy's last write: a client that saved only what it knew itself
        // would lose dirk here, and one that merged without care could bring carla back.
        m_client->meldAf();

        opnieuwOpstarten();
        for (const QString& adres : {u"an@voorbeeld.be"_s, u"bert@voorbeeld.be"_s, u"dirk@voorbeeld.be"_s}) {
            wacht(m_client->meldAan(adres, u"geheim123"_s));
        }
        QCOMPARE(aanmeldcode(m_client->meldAan(u"carla@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
    }

    // Two copies make an account for one address at the same moment: exactly one gets it; the other
    // is refused as for an address in use, signs nobody in and keeps no account for it.
    void tweeKopieenEenAdres() {
        Aanmeldclient tweede(m_map->path(), 1000);
        // Both check the address before either has derived its key.
        QCoro::Task<Gebruiker> eerste = m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s);
        // A QCoro task starts running when it is called, so both are under way before either is
        // awaited. Awaiting the first before making the second would test only the plain check for
        // an address in use.
        QCoro::Task<Gebruiker> ander = tweede.maakAccount(u"An@voorbeeld.be"_s, u"anders123"_s);
        const int eersteCode = aanmeldcode(std::move(eerste));
        const int andereCode = aanmeldcode(std::move(ander));
        // Which copy wins is not fixed, so the codes are counted: one is adresInGebruik and the
        // other 0, which stands for success.
        QCOMPARE(QList<int>({eersteCode, andereCode}).count(int(Wolkfout::adresInGebruik)), 1);
        QCOMPARE(QList<int>({eersteCode, andereCode}).count(0), 1);
        Aanmeldclient& winnaar = eersteCode == 0 ? *m_client : tweede;
        Aanmeldclient& verliezer = eersteCode == 0 ? tweede : *m_client;
        const QString wachtwoord = eersteCode == 0 ? u"geheim123"_s : u"anders123"_s;
        QVERIFY(winnaar.huidigeGebruiker());
        QVERIFY(!verliezer.huidigeGebruiker());

        const QCborMap accounts = QCborValue::fromCbor(accountbestand()).toMap().value(u"accounts"_s).toMap();
        // One record, with the address in lower case even when the copy that typed "An@" won.
        QCOMPARE(accounts.size(), 1);
        QCOMPARE(accounts.constBegin().value().toMap().value(u"email"_s).toString(), u"an@voorbeeld.be"_s);
        // The loser tries the password it chose itself. If it had kept its own account in memory,
        // this would succeed; instead the winner's password decides.
        QCOMPARE(aanmeldcode(verliezer.meldAan(u"an@voorbeeld.be"_s,
                                               eersteCode == 0 ? u"anders123"_s : u"geheim123"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
        // Taken before the restart, because winnaar may refer to the client that the restart
        // destroys.
        const QString uid = winnaar.huidigeUid();
        opnieuwOpstarten();
        m_client->meldAf();
        QCOMPARE(wacht(m_client->meldAan(u"an@voorbeeld.be"_s, wachtwoord)).uid, uid);
    }

    // The listener hears the state once after registration, then at each change, and no more after removal.
    void toestandsluisteraar() {
        QList<std::optional<QString>> gezien;
        const qint64 id = m_client->voegToestandsluisterToe([&](const std::optional<Gebruiker>& g) {
            gezien.append(g ? std::optional(g->email) : std::nullopt);
        });
        // The first call comes later through the event loop, not from within the registration.
        // Waiting for it keeps the initial signed-out state apart from the sign-in that follows.
        QVERIFY(gezien.isEmpty());
        QTRY_COMPARE(gezien.size(), 1);
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_client->meldAf();
        QCOMPARE(gezien, (QList<std::optional<QString>>{std::nullopt, u"an@voorbeeld.be"_s, std::nullopt}));
        // The listener writes to a local list by reference, so it has to be gone before this
        // function ends; the client lives on until the next init.
        m_client->verwijderToestandsluister(id);
        wacht(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(gezien.size(), 3);
    }

    void wachtwoordWijzigenEnAccountVerwijderen() {
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(aanmeldcode(m_client->wijzigWachtwoord(u"kort"_s)), int(Wolkfout::zwakWachtwoord));
        // A failed confirmation does not sign the user out: the calls after it still work on the
        // same account.
        QCOMPARE(aanmeldcode(m_client->herbevestig(u"an@voorbeeld.be"_s, u"fout12345"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
        wacht(m_client->herbevestig(u"an@voorbeeld.be"_s, u"geheim123"_s));
        wacht(m_client->wijzigWachtwoord(u"nieuwGeheim"_s));
        m_client->meldAf();
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
        wacht(m_client->meldAan(u"an@voorbeeld.be"_s, u"nieuwGeheim"_s));

        // The account has had the password provider since it was made, so a second one is refused.
        QCOMPARE(aanmeldcode(m_client->koppelWachtwoord(u"an@voorbeeld.be"_s, u"x12345"_s)),
                 int(Wolkfout::providerAlGekoppeld));
        wacht(m_client->verwijderAccount());
        QVERIFY(!m_client->huidigeGebruiker());
        // The removed account answers like an address that never had one. This is the third wrong
        // password for the address in this test, below the five that block it.
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"nieuwGeheim"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
        // The address is free again.
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
    }

    void externeProviderNietIngesteld() {
        // The client was given only a folder and a round count, no provider, so both calls must
        // end with an error code instead of waiting for an outside sign-in.
        QCOMPARE(aanmeldcode(m_client->meldAanMetProvider(u"google.com"_s)), int(Wolkfout::nietToegestaan));
        QCOMPARE(aanmeldcode(m_client->trekProviderIn(u"apple.com"_s, u"code"_s)),
                 int(Wolkfout::nietToegestaan));
    }
};

// Supplies a QCoreApplication, which the event loops in wacht need, without requiring a display.
QTEST_GUILESS_MAIN(AanmeldclientTest)
#include "AanmeldclientTest.moc"
