/*
 * Checks the cloud clients against two node processes that are started once and shared by the
 * tests. One test feeds unusable configuration files to the reader. The other writes a file with
 * the peers' addresses, builds two Wolkapp objects from it and follows one document from the first
 * to the second. The peers get their ports on starting, so they must run before that file is
 * written.
 */
#include "Wolk/Wolkapp.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"

#include "Wachten.h"
#include "Wolkpeer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The application's clients as a configuration file sets them up: two computers of one teacher,
// against the local stand-ins of the sign-in service and the document database.
class WolkappTest : public QObject {
    Q_OBJECT

    Wolkpeer m_aanmelding{Wolkpeer::Soort::aanmelding};
    Wolkpeer m_databank{Wolkpeer::Soort::databank};
    QTemporaryDir m_map;

private slots:
    void initTestCase() {
        // Must stand directly in this slot: the macro's skip or failure returns from it before a
        // peer is started, and Qt Test then runs none of the test functions.
        WOLKPEERS_VEREIST();
        QVERIFY(m_databank.start());
        QVERIFY(m_aanmelding.start());
    }

    void configuratiebestand_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("geen json") << QByteArray("{projectId");
        QTest::newRow("geen project") << QByteArray(R"({"apiSleutel":"x"})");
        QTest::newRow("project met hoofdletters") << QByteArray(R"({"projectId":"Mijn Project"})");
        QTest::newRow("emulator met pad")
            << QByteArray(R"({"projectId":"p","emulatoren":{"databank":"h:1/x"}})");
    }

    // A configuration that cannot be used says why and is not half used.
    void configuratiebestand() {
        QFETCH(QByteArray, inhoud);
        const QString pad = m_map.filePath(u"fout.json"_s);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        // Closing flushes the buffered bytes, so that lees, which gets only the path, finds the
        // whole content.
        f.close();
        try {
            Wolkconfiguratie::lees(pad);
            // Reached when lees returns at all, so an empty optional does not count as a refusal.
            QFAIL("Deze configuratie hoort geweigerd te worden.");
        } catch (const Wolkfout& fout) {
            QVERIFY(fout.melding().contains(pad));
        }
        // An absent file is no error: it gives an empty optional, where a broken one throws.
        QCOMPARE(Wolkconfiguratie::lees(m_map.filePath(u"bestaat-niet.json"_s)), std::nullopt);
    }

    // Signed up on one computer and signed in on the other, each sees the other's writes through
    // its listener.
    void tweeToestellen() {
        const QString pad = m_map.filePath(u"wolk.json"_s);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            uR"({"projectId":"demo-palvaro","apiSleutel":"sleutel","opslagemmer":"demo-palvaro.appspot.com",
                     "emulatoren":{"databank":"%1","aanmelding":"%2"}})"_s
                .arg(m_databank.adres(), m_aanmelding.adres())
                .toUtf8());
        f.close();
        const std::optional<Wolkconfiguratie> wolk = Wolkconfiguratie::lees(pad);
        QVERIFY(wolk);
        // Each computer has its own folder, so the two share nothing but the peers.
        Wolkapp thuis(m_map.filePath(u"thuis"_s), wolk);
        Wolkapp school(m_map.filePath(u"school"_s), wolk);
        QVERIFY(!thuis.isIngebouwd());
        // The cloud's server reads for itself: nothing on this computer reads past its rules.
        QVERIFY(!thuis.serverinzage());
        QVERIFY(Wolkapp(m_map.filePath(u"hier"_s)).serverinzage());
        QCOMPARE(thuis.projectId(), u"demo-palvaro"_s);
        QVERIFY(QTest::qWaitFor(
            [&] { return thuis.aanmelding().isHersteld() && school.aanmelding().isHersteld(); }));

        const Gebruiker an = wacht(thuis.aanmelding().maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(wacht(school.aanmelding().meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid, an.uid);
        const QString lessen = u"leerkrachten/%1/lessen"_s.arg(an.uid);

        // The listener holds this list by reference, so it is removed at the end, while the list
        // still exists.
        QList<Zoekresultaat> opSchool;
        Luisterregistratie r = school.databank().collectie(lessen).luister(
            [&](const std::optional<Zoekresultaat>& z, const std::optional<Wolkfout>&) {
                // An error comes without a result and is passed over here; it would show as the
                // wait below running out.
                if (z) {
                    opSchool.append(*z);
                }
            });
        thuis.databank().collectie(lessen).document(u"les1"_s).zet({{u"titel"_s, u"Arpeggio's"_s}});
        // The listener may first report the still empty collection, so sizes 0 and then 1 pass:
        // only the latest result counts.
        QVERIFY(QTest::qWaitFor([&] { return !opSchool.isEmpty() && opSchool.last().documenten.size() == 1; },
                                15000));
        QCOMPARE(opSchool.last().documenten.first().waarde(u"titel"_s), QCborValue(u"Arpeggio's"_s));
        QVERIFY(!opSchool.last().metagegevens.uitCache);
        r.verwijder();
    }

    void cleanupTestCase() {
        m_aanmelding.stop();
        m_databank.stop();
    }
};

QTEST_GUILESS_MAIN(WolkappTest)
#include "WolkappTest.moc"
