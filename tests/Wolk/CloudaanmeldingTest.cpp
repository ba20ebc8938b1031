#include "Wolk/Aanmeldclient.h"

#include "Foutcode.h"
#include "Geheugensleutelbos.h"
#include "Wachten.h"
#include "Wolkpeer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The account an ID token of the stand-in names (its tokens are unsigned, their payload readable).
QString uidVanToken(const QString& token) {
    const QByteArray deel = token.section(u'.', 1, 1).toLatin1();
    const QJsonObject inhoud =
        QJsonDocument::fromJson(QByteArray::fromBase64(deel, QByteArray::Base64UrlEncoding)).object();
    return inhoud.value(u"user_id"_s).toString();
}

} // namespace

// The sign-in client against the cloud's sign-in service, here its local stand-in.
class CloudaanmeldingTest : public QObject {
    Q_OBJECT

    Wolkpeer m_dienst{Wolkpeer::Soort::aanmelding};
    Wolkconfiguratie m_wolk;
    std::shared_ptr<Geheugensleutelbos::Inhoud> m_sleutels;
    std::unique_ptr<Aanmeldclient> m_client;
    int m_volgnummer = 0;

    // A client as at the start of the program, once it has read back the previous sign-in.
    void opnieuwOpstarten() {
        m_client.reset();
        m_client = std::make_unique<Aanmeldclient>(m_wolk, std::make_unique<Geheugensleutelbos>(m_sleutels));
        QVERIFY(QTest::qWaitFor([&] { return m_client->isHersteld(); }));
    }

    QString nieuwAdres() { return u"leerkracht%1@voorbeeld.be"_s.arg(++m_volgnummer); }

private slots:
    void initTestCase() {
        WOLKPEERS_VEREIST();
        QVERIFY(m_dienst.start());
        m_wolk.projectId = u"demo-palvaro"_s;
        m_wolk.apiSleutel = u"testsleutel"_s;
        m_wolk.aanmeldEmulator = m_dienst.adres();
    }

    void init() {
        m_sleutels = std::make_shared<Geheugensleutelbos::Inhoud>();
        opnieuwOpstarten();
    }

    // A new account is signed in, survives a restart through the keyring alone, and gets a fresh ID
    // token from its refresh token then; the keyring never holds the password.
    void accountMakenEnHerstellen() {
        const QString adres = nieuwAdres();
        QSignalSpy gewijzigd(m_client.get(), &Aanmeldclient::gebruikerGewijzigd);
        const Gebruiker an = wacht(m_client->maakAccount(u"  "_s + adres, u"geheim123"_s));
        QVERIFY(!an.uid.isEmpty());
        QCOMPARE(an.email, adres);
        QCOMPARE(an.providers, (QList<Gebruiker::Provider>{{u"password"_s, adres}}));
        QCOMPARE(m_client->huidigeGebruiker(), an);
        QCOMPARE(gewijzigd.size(), 1);
        QCOMPARE(uidVanToken(wacht(m_client->idToken())), an.uid);
        QVERIFY(!m_sleutels->value(u"sessie"_s).contains("geheim123"));

        opnieuwOpstarten();
        QCOMPARE(m_client->huidigeUid(), an.uid);
        QCOMPARE(uidVanToken(wacht(m_client->idToken())), an.uid);
        QCOMPARE(uidVanToken(wacht(m_client->idToken(true))), an.uid);

        // A state listener registered before the keyring was read hears the account, not "nobody".
        m_client.reset();
        m_client = std::make_unique<Aanmeldclient>(m_wolk, std::make_unique<Geheugensleutelbos>(m_sleutels));
        QList<std::optional<Gebruiker>> gehoord;
        m_client->voegToestandsluisterToe([&](const std::optional<Gebruiker>& g) { gehoord.append(g); });
        QVERIFY(QTest::qWaitFor([&] { return !gehoord.isEmpty(); }));
        QCOMPARE(gehoord, (QList<std::optional<Gebruiker>>{an}));

        m_client->meldAf();
        QCOMPARE(m_client->huidigeGebruiker(), std::nullopt);
        QVERIFY(QTest::qWaitFor([&] { return m_sleutels->isEmpty(); }));
        opnieuwOpstarten();
        QCOMPARE(m_client->huidigeGebruiker(), std::nullopt);
        QCOMPARE(aanmeldcode(m_client->idToken()), int(Wolkfout::gebruikerNietGevonden));

        const Gebruiker weer = wacht(m_client->meldAan(adres, u"geheim123"_s));
        QCOMPARE(weer.uid, an.uid);
    }

    void fouten_data() {
        QTest::addColumn<bool>("aanmaken");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<int>("code");
        QTest::newRow("verkeerd wachtwoord")
            << false << u"bestaat@voorbeeld.be"_s << u"fout999"_s << int(Wolkfout::verkeerdWachtwoord);
        QTest::newRow("onbekend adres")
            << false << u"niemand@voorbeeld.be"_s << u"geheim123"_s << int(Wolkfout::gebruikerNietGevonden);
        QTest::newRow("ongeldig adres")
            << false << u"geen-adres"_s << u"geheim123"_s << int(Wolkfout::ongeldigAdres);
        QTest::newRow("adres in gebruik")
            << true << u"bestaat@voorbeeld.be"_s << u"anders123"_s << int(Wolkfout::adresInGebruik);
        QTest::newRow("zwak wachtwoord")
            << true << u"nieuw@voorbeeld.be"_s << u"123"_s << int(Wolkfout::zwakWachtwoord);
    }

    // The service's refusals arrive as the codes the local accounts use, and leave nobody signed in.
    void fouten() {
        QFETCH(bool, aanmaken);
        QFETCH(QString, email);
        QFETCH(QString, wachtwoord);
        QFETCH(int, code);
        {
            Aanmeldclient eerst(
                m_wolk, std::make_unique<Geheugensleutelbos>(std::make_shared<Geheugensleutelbos::Inhoud>()));
            aanmeldcode(eerst.maakAccount(u"bestaat@voorbeeld.be"_s, u"geheim123"_s));
        }
        const int gekregen = aanmaken ? aanmeldcode(m_client->maakAccount(email, wachtwoord))
                                      : aanmeldcode(m_client->meldAan(email, wachtwoord));
        QCOMPARE(gekregen, code);
        QCOMPARE(m_client->huidigeGebruiker(), std::nullopt);
        QVERIFY(m_sleutels->isEmpty());
    }

    // A refresh token the service no longer takes signs the account out instead of failing forever.
    void ongeldigVernieuwtoken() {
        const Gebruiker an = wacht(m_client->maakAccount(nieuwAdres(), u"geheim123"_s));
        m_sleutels->insert(u"sessie"_s, QJsonDocument(QJsonObject{{u"uid"_s, an.uid},
                                                                  {u"email"_s, an.email},
                                                                  {u"vernieuwToken"_s, u"vervalst"_s}})
                                            .toJson());
        opnieuwOpstarten();
        QCOMPARE(m_client->huidigeUid(), an.uid);
        QCOMPARE(aanmeldcode(m_client->idToken()), int(Wolkfout::ongeldigToken));
        QCOMPARE(m_client->huidigeGebruiker(), std::nullopt);
    }

    // A new password replaces the old one; a deleted account can no longer sign in, and its
    // keyring entry is gone.
    void wachtwoordWijzigenEnVerwijderen() {
        const QString adres = nieuwAdres();
        wacht(m_client->maakAccount(adres, u"geheim123"_s));
        wacht(m_client->wijzigWachtwoord(u"nieuwgeheim"_s));
        m_client->meldAf();
        QCOMPARE(aanmeldcode(m_client->meldAan(adres, u"geheim123"_s)), int(Wolkfout::verkeerdWachtwoord));
        QCOMPARE(aanmeldcode(m_client->meldAan(adres, u"nieuwgeheim"_s)), 0);
        wacht(m_client->herbevestig(adres, u"nieuwgeheim"_s));
        wacht(m_client->verwijderAccount());
        QCOMPARE(m_client->huidigeGebruiker(), std::nullopt);
        QVERIFY(QTest::qWaitFor([&] { return m_sleutels->isEmpty(); }));
        QCOMPARE(aanmeldcode(m_client->meldAan(adres, u"nieuwgeheim"_s)),
                 int(Wolkfout::gebruikerNietGevonden));
    }

    // Without the service, signing in fails with the network code the sign-in screen explains.
    void geenVerbinding() {
        Wolkconfiguratie weg = m_wolk;
        weg.aanmeldEmulator = u"127.0.0.1:%1"_s.arg(Wolkpeer::vrijePoort());
        Aanmeldclient client(weg, std::make_unique<Geheugensleutelbos>(m_sleutels));
        QCOMPARE(aanmeldcode(client.meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)),
                 int(Wolkfout::netwerkfout));
    }

    void cleanupTestCase() {
        m_client.reset();
        m_dienst.stop();
    }
};

QTEST_GUILESS_MAIN(CloudaanmeldingTest)
#include "CloudaanmeldingTest.moc"
