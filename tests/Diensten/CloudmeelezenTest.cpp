#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Netwerk/Netwerkbackend.h"
#include "Wolk/Wolkconfiguratie.h"

#include "../Wolk/Geheugensleutelbos.h"
#include "../Wolk/Wolkpeer.h"
#include "Wachten.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Reading along against the cloud's protocol: the document database's stand-in enforcing the
// project's access rules, three teachers of the sign-in stand-in on a computer each, and the
// server's part (recording who redeemed a code) played through the stand-in. An lends her library
// to Bea and to Cas.
class CloudmeelezenTest : public QObject {
    Q_OBJECT

    struct Toestel {
        std::unique_ptr<Aanmeldclient> aanmelding;
        std::unique_ptr<Documentdatabank> db;
        std::unique_ptr<Weigeringen> weigeringen;
        std::unique_ptr<FirestoreBewaarplaats> bewaarplaats;
        QString uid;
    };

    Wolkpeer m_aanmelddienst{Wolkpeer::Soort::aanmelding};
    Wolkpeer m_databank{Wolkpeer::Soort::databankMetRegels};
    Wolkconfiguratie m_wolk;
    QTemporaryDir m_map;
    int m_ronde = 0;
    Toestel m_an, m_bea, m_cas;

    void maak(Toestel& t, const QString& naam) {
        t.aanmelding = std::make_unique<Aanmeldclient>(
            m_wolk, std::make_unique<Geheugensleutelbos>(std::make_shared<Geheugensleutelbos::Inhoud>()));
        QVERIFY(QTest::qWaitFor([&] { return t.aanmelding->isHersteld(); }));
        const QString adres = u"%1%2@voorbeeld.be"_s.arg(naam).arg(m_ronde);
        t.uid = wacht(t.aanmelding->maakAccount(adres, u"geheim123"_s)).uid;
        auto backend = std::make_unique<Netwerkbackend>(m_wolk, t.aanmelding.get());
        backend->zetMaximalePauze(500);
        t.db = std::make_unique<Documentdatabank>(m_map.filePath(naam + QString::number(m_ronde)),
                                                  t.aanmelding.get(), std::move(backend));
        t.weigeringen = std::make_unique<Weigeringen>();
        t.weigeringen->luister(*t.aanmelding);
        Documentdatabank* db = t.db.get();
        t.bewaarplaats = std::make_unique<FirestoreBewaarplaats>(
            t.uid, Schooljaar{}, [db]() -> Documentdatabank& { return *db; }, t.weigeringen.get());
    }
    // An's share for a colleague, as An makes it and the server records its redeeming.
    void deelMet(const QString& id, const Toestel& lezer) {
        Deling deling{id, m_an.uid, u"An"_s, u"ABCD2345"_s, {}, {}, {}, QDateTime::currentDateTimeUtc(), {}};
        wacht(m_an.bewaarplaats->bewaarDeling(deling));
        wacht(m_an.db->openstaandeWijzigingenVerzonden());
        QVERIFY(m_an.weigeringen->fouten().isEmpty());
        QVERIFY(m_databank.alsServer(
            {{u"zet"_s, u"delingen/"_s + id},
             {u"velden"_s, QJsonObject{{u"ontvangerId"_s, lezer.uid}, {u"ontvangerNaam"_s, u"Collega"_s}}},
             {u"samenvoegen"_s, true}},
            m_wolk.projectId));
        QVERIFY(m_databank.alsServer({{u"zet"_s, u"leerkrachten/%1/meelezers/%2"_s.arg(m_an.uid, lezer.uid)},
                                      {u"velden"_s, QJsonObject{{u"id"_s, lezer.uid}}}},
                                     m_wolk.projectId));
    }
    QString vanAn(const QString& rest) const { return u"leerkrachten/"_s + m_an.uid + u'/' + rest; }
    // How many of An's works the colleague reads along in, from the server; minus the code of a
    // refusal.
    int leestMee(const Toestel& lezer) {
        try {
            return int(wacht(lezer.db->collectie(vanAn(u"werken"_s))
                                 .waarGelijkAan(u"prive"_s, false)
                                 .haalOp(Bron::server))
                           .aantal());
        } catch (const Wolkfout& fout) {
            return -fout.code();
        }
    }
    QStringList idsOpServer(const Zoekvraag& vraag) {
        QStringList ids;
        for (const Documentmomentopname& d : wacht(vraag.haalOp(Bron::server)).documenten)
            ids.append(d.documentId());
        return ids;
    }

private slots:
    void initTestCase() {
        WOLKPEERS_VEREIST();
        QVERIFY(m_aanmelddienst.start());
        QVERIFY(m_databank.start());
        m_wolk.projectId = u"demo-palvaro"_s;
        m_wolk.apiSleutel = u"testsleutel"_s;
        m_wolk.aanmeldEmulator = m_aanmelddienst.adres();
        m_wolk.databankEmulator = m_databank.adres();
    }
    void init() {
        ++m_ronde;
        maak(m_an, u"an"_s);
        maak(m_bea, u"bea"_s);
        maak(m_cas, u"cas"_s);
        Werk open;
        open.id = u"W1"_s;
        open.titel = u"Menuet"_s;
        Werk prive = open;
        prive.id = u"W2"_s;
        prive.prive = true;
        for (const Werk& werk : {open, prive})
            m_an.db->document(vanAn(u"werken/"_s + werk.id)).zet(werk.naarDocument());
        deelMet(u"D%1"_s.arg(m_ronde), m_bea);
        deelMet(u"E%1"_s.arg(m_ronde), m_cas);
        QCOMPARE(leestMee(m_bea), 1);
    }
    void cleanup() {
        for (Toestel* t : {&m_an, &m_bea, &m_cas}) {
            t->bewaarplaats.reset();
            t->weigeringen.reset();
            t->db.reset();
            t->aanmelding.reset();
        }
    }
    void cleanupTestCase() {
        m_databank.stop();
        m_aanmelddienst.stop();
    }

    // Ending the share from either side ends the reading along at once, without a refusal anywhere:
    // Bea lists none of An's works and has no share left, Cas reads on, An's shares name no Bea, and
    // the record Bea could not delete in An's tree goes when An's side tidies up. A teacher of
    // neither side is refused, and Bea reads on.
    void delingBeeindigd_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("de meelezer") << u"bea"_s << false;
        QTest::newRow("de eigenaar") << u"an"_s << false;
        QTest::newRow("een ander") << u"cas"_s << true;
    }
    void delingBeeindigd() {
        QFETCH(QString, door);
        QFETCH(bool, geweigerd);
        Toestel& wie = door == u"bea"_s ? m_bea : door == u"an"_s ? m_an : m_cas;
        // As the store holds it.
        const Deling metBea{u"D%1"_s.arg(m_ronde), m_an.uid,    u"An"_s, u"ABCD2345"_s, {}, m_bea.uid,
                            u"Collega"_s,          QDateTime(), {}};
        std::optional<int> fout;
        try {
            wacht(wie.bewaarplaats->verwijderDeling(metBea));
        } catch (const Wolkfout& f) {
            fout = f.code();
        }
        QCOMPARE(fout, geweigerd ? std::optional(int(Wolkfout::geenToegang)) : std::nullopt);
        QCoreApplication::processEvents();
        if (geweigerd) {
            QCOMPARE(leestMee(m_bea), 1);
            return;
        }
        QVERIFY(wie.weigeringen->fouten().isEmpty());
        QCOMPARE(leestMee(m_bea), -int(Wolkfout::geenToegang));
        QVERIFY_THROWS_EXCEPTION(Wolkfout,
                                 wacht(m_bea.db->document(vanAn(u"werken/W1"_s)).haalOp(Bron::server)));
        QVERIFY(idsOpServer(m_bea.db->collectie(u"delingen"_s).waarGelijkAan(u"ontvangerId"_s, m_bea.uid))
                    .isEmpty());
        QCOMPARE(leestMee(m_cas), 1);

        QStringList lezers;
        for (const Documentmomentopname& d : wacht(m_an.db->collectie(u"delingen"_s)
                                                       .waarGelijkAan(u"eigenaarId"_s, m_an.uid)
                                                       .haalOp(Bron::server))
                                                 .documenten)
            lezers.append(d.waarde(u"ontvangerId"_s).toString());
        QCOMPARE(lezers, QStringList{m_cas.uid});
        wacht(m_an.bewaarplaats->ruimMeelezersOp());
        QCOMPARE(idsOpServer(m_an.db->collectie(vanAn(u"meelezers"_s))), QStringList{m_cas.uid});
        QCOMPARE(leestMee(m_cas), 1);
    }
};

QTEST_GUILESS_MAIN(CloudmeelezenTest)
#include "CloudmeelezenTest.moc"
