#include "Wolk/Aanmeldclient.h"

#include "Foutcode.h"
#include "Wachten.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class AanmeldclientTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_client;

    void opnieuwOpstarten() { m_client = std::make_unique<Aanmeldclient>(m_map->path(), 1000); }

private slots:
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
        QVERIFY(!inhoud.contains(QString(u"geheim123"_s).toUtf8().toBase64()));
    }

    void foutcodes_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<bool>("registreren");
        QTest::addColumn<int>("code");
        QTest::newRow("verkeerd wachtwoord")
            << u"an@voorbeeld.be"_s << u"fout12345"_s << false << int(Wolkfout::verkeerdWachtwoord);
        QTest::newRow("onbekend adres")
            << u"bert@voorbeeld.be"_s << u"geheim123"_s << false << int(Wolkfout::gebruikerNietGevonden);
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
        m_client->meldAf();
        QCOMPARE(aanmeldcode(registreren ? m_client->maakAccount(email, wachtwoord)
                                         : m_client->meldAan(email, wachtwoord)),
                 code);
        QVERIFY(!m_client->huidigeGebruiker());
    }

    // Five wrong passwords in a row block the address for a while, even for the right password.
    void teVeelPogingen() {
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_client->meldAf();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"fout%1xx"_s.arg(i))),
                     int(Wolkfout::verkeerdWachtwoord));
        }
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::teVeelPogingen));
    }

    // The listener hears the state once after registration, then at each change, and no more after removal.
    void toestandsluisteraar() {
        QList<std::optional<QString>> gezien;
        const qint64 id = m_client->voegToestandsluisterToe([&](const std::optional<Gebruiker>& g) {
            gezien.append(g ? std::optional(g->email) : std::nullopt);
        });
        QVERIFY(gezien.isEmpty());
        QTRY_COMPARE(gezien.size(), 1);
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_client->meldAf();
        QCOMPARE(gezien, (QList<std::optional<QString>>{std::nullopt, u"an@voorbeeld.be"_s, std::nullopt}));
        m_client->verwijderToestandsluister(id);
        wacht(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(gezien.size(), 3);
    }

    void wachtwoordWijzigenEnAccountVerwijderen() {
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(aanmeldcode(m_client->wijzigWachtwoord(u"kort"_s)), int(Wolkfout::zwakWachtwoord));
        QCOMPARE(aanmeldcode(m_client->herbevestig(u"an@voorbeeld.be"_s, u"fout12345"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
        wacht(m_client->herbevestig(u"an@voorbeeld.be"_s, u"geheim123"_s));
        wacht(m_client->wijzigWachtwoord(u"nieuwGeheim"_s));
        m_client->meldAf();
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::verkeerdWachtwoord));
        wacht(m_client->meldAan(u"an@voorbeeld.be"_s, u"nieuwGeheim"_s));

        QCOMPARE(aanmeldcode(m_client->koppelWachtwoord(u"an@voorbeeld.be"_s, u"x12345"_s)),
                 int(Wolkfout::providerAlGekoppeld));
        wacht(m_client->verwijderAccount());
        QVERIFY(!m_client->huidigeGebruiker());
        QCOMPARE(aanmeldcode(m_client->meldAan(u"an@voorbeeld.be"_s, u"nieuwGeheim"_s)),
                 int(Wolkfout::gebruikerNietGevonden));
        // The address is free again.
        wacht(m_client->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
    }

    void externeProviderNietIngesteld() {
        QCOMPARE(aanmeldcode(m_client->meldAanMetProvider(u"google.com"_s)), int(Wolkfout::nietToegestaan));
        QCOMPARE(aanmeldcode(m_client->trekProviderIn(u"apple.com"_s, u"code"_s)),
                 int(Wolkfout::nietToegestaan));
    }
};

QTEST_GUILESS_MAIN(AanmeldclientTest)
#include "AanmeldclientTest.moc"
