#include "Wolk/Serverinzage.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentmomentopname.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Opslagclient.h"

#include "Foutcode.h"
#include "Wachten.h"
#include "Wolkopstelling.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// An's documents and files, read while Bea is signed in: what her clients refuse, the server reads.
class ServerinzageTest : public QObject, Wolkopstelling {
    Q_OBJECT

    std::unique_ptr<Opslagclient> m_opslag;
    QString m_werk, m_bestand, m_bea;

private slots:
    void initTestCase() {
        startWolk();
        m_opslag = std::make_unique<Opslagclient>(m_map->path(), m_aanmelding.get());
        m_werk = u"leerkrachten/"_s + m_uid + u"/werken/W1"_s;
        m_bestand = m_werk + u"/B1.pdf"_s;
        m_db->document(m_werk).zet({{u"id"_s, u"W1"_s}});
        wacht(m_db->openstaandeWijzigingenVerzonden());
        wacht(m_opslag->verwijzing(m_bestand).laadOp("%PDF-1"_ba, u"application/pdf"_s));
        m_bea = wacht(m_aanmelding->maakAccount(u"bea@voorbeeld.be"_s, u"geheim123"_s)).uid;
    }
    void cleanupTestCase() {
        m_opslag.reset();
        stopWolk();
    }

    void leestWatDeClientWeigert() {
        QCOMPARE(opslagcode(m_opslag->verwijzing(m_bestand).haalOp(100)), int(Wolkfout::opslagGeenToegang));
        const Serverinzage inzage(m_map->path());
        QCOMPARE(inzage.document(m_werk), (QCborMap{{u"id"_s, u"W1"_s}}));
        QCOMPARE(inzage.bestand(m_bestand, 100), "%PDF-1"_ba);
        QCOMPARE(inzage.document(m_werk.chopped(1) + u'9'), std::nullopt);
    }

    // An account that does not exist has no documents, and reading them makes no file for it.
    void onbekendAccount() {
        const Serverinzage inzage(m_map->path());
        QCOMPARE(inzage.document(u"leerkrachten/niemand/werken/W1"_s), std::nullopt);
        QVERIFY(!QFileInfo::exists(Documentdatabank::accountbestand(m_map->path(), u"niemand"_s)));
    }

    // Reading along rests on the record the server wrote in the owner's tree and on the share, which
    // either side may delete: without either, or with a share of another pair, it has ended.
    void leestMee_data() {
        QTest::addColumn<bool>("verslag");
        QTest::addColumn<QString>("ontvanger"); // of the share; empty: no share
        QTest::addColumn<bool>("leestMee");
        QTest::newRow("verslag en deling") << true << u"{bea}"_s << true;
        QTest::newRow("deling beëindigd") << true << QString() << false;
        QTest::newRow("zonder verslag") << false << u"{bea}"_s << false;
        QTest::newRow("deling met een ander") << true << u"cas"_s << false;
    }
    void leestMee() {
        QFETCH(bool, verslag);
        QFETCH(QString, ontvanger);
        QFETCH(bool, leestMee);
        // As the server writes them, past the rules.
        Documentopslag server(Documentdatabank::accountbestand(m_map->path(), m_uid),
                              Documentdatabank::gedeeldbestand(m_map->path()));
        const QString meelezers = u"leerkrachten/"_s + m_uid + u"/meelezers"_s;
        server.begin();
        server.schrijf(meelezers, m_bea, server.lees(meelezers, m_bea),
                       verslag ? std::optional(QCborMap{{u"id"_s, m_bea}}) : std::nullopt);
        QCborMap deling{{u"id"_s, u"D1"_s}, {u"eigenaarId"_s, m_uid}};
        if (!ontvanger.isEmpty())
            deling.insert(u"ontvangerId"_s, QString(ontvanger).replace(u"{bea}"_s, m_bea));
        server.schrijf(u"delingen"_s, u"D1"_s, server.lees(u"delingen"_s, u"D1"_s),
                       ontvanger.isEmpty() ? std::nullopt : std::optional(deling));
        server.bevestig();
        const Serverinzage inzage(m_map->path());
        QCOMPARE(inzage.leestMee(m_bea, m_uid), leestMee);
        QVERIFY(!inzage.leestMee(m_uid, m_bea));
    }

    // Only the accounts' trees, and nothing a path could lead out of them.
    void andereGegevensGeweigerd_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("gedeelde collectie") << u"delingen/D1"_s << u"delingen/D1/x.pdf"_s;
        QTest::newRow("ouder segment") << u"leerkrachten/../W1"_s << u"leerkrachten/../werken/x.pdf"_s;
        QTest::newRow("andere boom") << u"accounts/{uid}"_s << u"databank/accounts/{uid}.sqlite"_s;
        QTest::newRow("geen document of bestand")
            << u"leerkrachten/{uid}/werken"_s << u"leerkrachten/{uid}"_s;
    }
    void andereGegevensGeweigerd() {
        QFETCH(QString, document);
        QFETCH(QString, bestand);
        const auto code = [](const auto& lees) {
            try {
                lees();
            } catch (const Wolkfout& fout) {
                return fout.code();
            }
            return 0;
        };
        const Serverinzage inzage(m_map->path());
        QCOMPARE(code([&] { inzage.document(QString(document).replace(u"{uid}"_s, m_uid)); }),
                 int(Wolkfout::ongeldigArgument));
        QCOMPARE(code([&] { inzage.bestand(QString(bestand).replace(u"{uid}"_s, m_uid), 100); }),
                 int(Wolkfout::opslagOngeldigArgument));
    }
};

QTEST_GUILESS_MAIN(ServerinzageTest)
#include "ServerinzageTest.moc"
