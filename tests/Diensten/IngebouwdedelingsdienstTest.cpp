#include "Diensten/Ingebouwdedelingsdienst.h"
#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentverwijzing.h"
#include "Wolk/Opslagclient.h"
#include "Wolk/Wolkfout.h"
#include "Wolk/Zoekvraag.h"

#include "Wachten.h"
#include "Wolkopstelling.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QByteArray partituur("%PDF-1.7\n\0\xff partituur"_ba);

Werk werkMet(const QString& id, const QStringList& paden, bool prive = false) {
    Werk werk;
    werk.id = id;
    werk.titel = u"Sonatine "_s + id;
    werk.prive = prive;
    for (const QString& pad : paden) {
        Werk::Bestand bestand;
        bestand.id = pad.section(u'/', -1).section(u'.', 0, 0);
        bestand.naam = bestand.id + u".pdf"_s;
        bestand.soort = Werk::Bestand::Soort::solo;
        bestand.opslagPad = pad;
        werk.bestanden.append(bestand);
    }
    return werk;
}

} // namespace

// Bea reads the scores that An shares with her; Cas has a library of her own and shares nothing.
class IngebouwdedelingsdienstTest : public QObject, Wolkopstelling {
    Q_OBJECT

    std::unique_ptr<Opslagclient> m_opslag;
    std::unique_ptr<Ingebouwdedelingsdienst> m_dienst;
    QString m_an, m_bea, m_cas;

    void meldAan(const QString& adres) { wacht(m_aanmelding->meldAan(adres, u"geheim123"_s)); }
    QString pad(const QString& uid, const QString& rest) const {
        return u"leerkrachten/"_s + uid + u'/' + rest;
    }
    void bewaarBestand(const QString& pad) {
        wacht(m_opslag->verwijzing(pad).laadOp(partituur, u"application/pdf"_s));
    }
    void bewaarWerk(const QString& uid, const Werk& werk) {
        m_db->document(pad(uid, u"werken/"_s + werk.id)).zet(werk.naarDocument());
    }
    // As the owner makes it: no recipient, which only the server records.
    static Deling delingMet(const QString& id, const QString& eigenaar, const QString& code) {
        return Deling{id, eigenaar, u"An"_s, code, {}, {}, {}, QDateTime::currentDateTimeUtc(), {}};
    }
    void bewaarDeling(const QString& id, const QString& eigenaar, const QString& code) {
        m_db->document(u"delingen/"_s + id).zet(delingMet(id, eigenaar, code).naarDocument());
    }
    QString inwisselfout(const QString& code) {
        try {
            wacht(m_dienst->neemCodeOp(code));
        } catch (const Delingsfout& fout) {
            return fout.melding();
        }
        return u"ingewisseld"_s;
    }
    QString vul(QString tekst) const { return tekst.replace(u"{an}"_s, m_an).replace(u"{cas}"_s, m_cas); }
    // What Bea's listener on a query has received: the ids of each snapshot, and the error that ended it.
    struct Gevolgd {
        QList<QStringList> momenten;
        std::optional<Wolkfout> fout;
    };
    static Luisterregistratie volgIds(const Zoekvraag& vraag, std::shared_ptr<Gevolgd> gevolgd) {
        return vraag.luister(
            [gevolgd](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>& f) {
                if (!r) {
                    gevolgd->fout = f;
                    return;
                }
                QStringList ids;
                for (const Documentmomentopname& d : r->documenten)
                    ids.append(d.documentId() + u':' + d.waarde(u"titel"_s).toString());
                gevolgd->momenten.append(ids);
            });
    }

private slots:
    void init() {
        startWolk();
        m_an = m_uid;
        m_opslag = std::make_unique<Opslagclient>(m_map->path(), m_aanmelding.get());
        m_bea = wacht(m_aanmelding->maakAccount(u"bea@voorbeeld.be"_s, u"geheim123"_s)).uid;
        m_cas = wacht(m_aanmelding->maakAccount(u"cas@voorbeeld.be"_s, u"geheim123"_s)).uid;
        bewaarWerk(m_cas, werkMet(u"WC"_s, {pad(m_cas, u"werken/WC/BC.pdf"_s)}));
        bewaarBestand(pad(m_cas, u"werken/WC/BC.pdf"_s));

        meldAan(u"an@voorbeeld.be"_s);
        bewaarWerk(m_an, werkMet(u"W1"_s, {pad(m_an, u"werken/W1/B1.pdf"_s)}));
        bewaarWerk(m_an, werkMet(u"W2"_s, {pad(m_an, u"werken/W2/B2.pdf"_s)}, true));
        bewaarWerk(m_an, werkMet(u"W3"_s, {pad(m_an, u"werken/W3/B3.pdf"_s)}));
        for (const QString& rest :
             {u"werken/W1/B1.pdf"_s, u"werken/W1/los.pdf"_s, u"werken/W2/B2.pdf"_s, u"opnames/W1/B1.pdf"_s})
            bewaarBestand(pad(m_an, rest));
        bewaarDeling(u"D1"_s, m_an, u"BEAB2345"_s);
        bewaarDeling(u"D2"_s, m_an, u"CASC2345"_s);
        bewaarDeling(u"D3"_s, m_an, u"OPEN2345"_s);
        wacht(m_db->openstaandeWijzigingenVerzonden());

        Documentdatabank* db = m_db.get();
        m_dienst = std::make_unique<Ingebouwdedelingsdienst>(
            m_aanmelding.get(), [db]() -> Documentdatabank& { return *db; }, Serverinzage(m_map->path()));
        meldAan(u"cas@voorbeeld.be"_s);
        QCOMPARE(wacht(m_dienst->neemCodeOp(u"casc-2345"_s)), u"An"_s);
        meldAan(u"bea@voorbeeld.be"_s);
        QCOMPARE(wacht(m_dienst->neemCodeOp(u"BEAB 2345"_s)), u"An"_s);
    }
    void cleanup() {
        m_dienst.reset();
        m_opslag.reset();
        stopWolk();
    }

    void gedeeldePartituurGelezen() {
        QCOMPARE(wacht(m_dienst->haalGeleendePartituur(m_an, pad(m_an, u"werken/W1/B1.pdf"_s))), partituur);
    }

    // The redeemed share names its reader, and the owner's tree records her: the right to read along.
    void codeIngewisseld() {
        const Deling deling =
            Documentlezer::lees(QCborValue(wacht(m_db->document(u"delingen/D1"_s).haalOp()).gegevens()),
                                &Deling::lees, u"delingen/D1"_s);
        QCOMPARE(deling.ontvangerId, m_bea);
        QCOMPARE(deling.ontvangerNaam, u"bea@voorbeeld.be"_s);
        QVERIFY(deling.gebruiktOp);
        const Serverinzage inzage(m_map->path());
        QVERIFY(inzage.document(pad(m_an, u"meelezers/"_s + m_bea)));
        QVERIFY(inzage.document(pad(m_an, u"meelezers/"_s + m_cas)));
        QVERIFY(!inzage.document(pad(m_cas, u"meelezers/"_s + m_bea)));
    }

    // A code works once, for a colleague: used, own, unknown and signed-out redeems change nothing.
    void codeGeweigerd_data() {
        QTest::addColumn<QString>("adres"); // empty: nobody signed in
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("melding");
        QTest::newRow("tweede keer") << u"bea@voorbeeld.be"_s << u"BEAB2345"_s
                                     << Ingebouwdedelingsdienst::codeOnbekend;
        QTest::newRow("door een ander al gebruikt")
            << u"cas@voorbeeld.be"_s << u"BEAB2345"_s << Ingebouwdedelingsdienst::codeOnbekend;
        QTest::newRow("eigen code") << u"an@voorbeeld.be"_s << u"OPEN2345"_s
                                    << Ingebouwdedelingsdienst::eigenCode;
        QTest::newRow("onbekend") << u"bea@voorbeeld.be"_s << u"ZZZZ2345"_s
                                  << Ingebouwdedelingsdienst::codeOnbekend;
        QTest::newRow("leeg") << u"bea@voorbeeld.be"_s << u" - "_s << Ingebouwdedelingsdienst::codeOnbekend;
        QTest::newRow("niet aangemeld")
            << QString() << u"OPEN2345"_s << Ingebouwdedelingsdienst::codeNietAangemeld;
    }
    void codeGeweigerd() {
        QFETCH(QString, adres);
        QFETCH(QString, code);
        if (adres.isEmpty())
            m_aanmelding->meldAf();
        else
            meldAan(adres);
        QTEST(inwisselfout(code), "melding");
        const Serverinzage inzage(m_map->path());
        QVERIFY(!inzage.document(pad(m_an, u"meelezers/"_s + m_an)));
        meldAan(u"an@voorbeeld.be"_s);
        const QCborMap open = wacht(m_db->document(u"delingen/D3"_s).haalOp()).gegevens();
        QVERIFY(!open.contains(u"ontvangerId"_s));
        const QCborMap d1 = wacht(m_db->document(u"delingen/D1"_s).haalOp()).gegevens();
        QCOMPARE(d1.value(u"ontvangerId"_s).toString(), m_bea);
    }

    // Only the server records who redeemed: a client writes a share only in its own name and without a
    // recipient, and a recipient cannot change it.
    void vervalsteDelingGeweigerd_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("eigenaar");
        QTest::addColumn<QString>("ontvanger");
        QTest::addColumn<bool>("toegestaan");
        QTest::newRow("andermans naam, zichzelf als ontvanger")
            << u"cas@voorbeeld.be"_s << u"X1"_s << u"{an}"_s << u"{cas}"_s << false;
        QTest::newRow("eigen naam, zichzelf als ontvanger")
            << u"cas@voorbeeld.be"_s << u"X1"_s << u"{cas}"_s << u"{cas}"_s << false;
        QTest::newRow("eigenaar zet een ontvanger")
            << u"an@voorbeeld.be"_s << u"D3"_s << u"{an}"_s << u"{cas}"_s << false;
        QTest::newRow("ontvanger wijzigt")
            << u"bea@voorbeeld.be"_s << u"D1"_s << u"{bea}"_s << u"{bea}"_s << false;
        QTest::newRow("andermans naam")
            << u"cas@voorbeeld.be"_s << u"X1"_s << u"{an}"_s << QString() << false;
        QTest::newRow("eigen deling") << u"cas@voorbeeld.be"_s << u"X1"_s << u"{cas}"_s << QString() << true;
    }
    void vervalsteDelingGeweigerd() {
        QFETCH(QString, adres);
        QFETCH(QString, id);
        QFETCH(QString, eigenaar);
        QFETCH(QString, ontvanger);
        QFETCH(bool, toegestaan);
        meldAan(adres);
        Deling deling = delingMet(id, vul(eigenaar).replace(u"{bea}"_s, m_bea), u"VALS2345"_s);
        if (!ontvanger.isEmpty())
            deling.ontvangerId = vul(ontvanger).replace(u"{bea}"_s, m_bea);
        bool klaar = false;
        std::optional<Wolkfout> fout;
        m_db->document(u"delingen/"_s + id).zet(deling.naarDocument(), [&](const std::optional<Wolkfout>& f) {
            fout = f;
            klaar = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return klaar; }, 5000));
        QCOMPARE(!fout, toegestaan);
    }

    // Bea follows An's works that are not private, live, while her reading along is recorded: An's
    // own program changes them on another connection, and ending the share ends Bea's listener.
    void meelezerVolgtDeWerken() {
        Aanmeldclient anAanmelding(m_map->path(), 1000);
        wacht(anAanmelding.meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        Documentdatabank anDb(m_map->path(), &anAanmelding);
        const QString werken = pad(m_an, u"werken"_s);

        auto gevolgd = std::make_shared<Gevolgd>();
        const Luisterregistratie registratie =
            volgIds(m_db->collectie(werken).waarGelijkAan(u"prive"_s, false), gevolgd);
        QVERIFY(QTest::qWaitFor([&] { return !gevolgd->momenten.isEmpty(); }, 5000));
        QCOMPARE(gevolgd->momenten.last(), (QStringList{u"W1:Sonatine W1"_s, u"W3:Sonatine W3"_s}));
        const auto eenmaal = wacht(m_db->collectie(werken).waarGelijkAan(u"prive"_s, false).haalOp());
        QCOMPARE(eenmaal.aantal(), 2);

        Werk w1 = werkMet(u"W1"_s, {});
        w1.titel = u"Menuet"_s;
        anDb.document(werken + u"/W1"_s).zet(w1.naarDocument());
        anDb.document(werken + u"/W3"_s).werkBij({{u"prive"_s, true}});
        anDb.document(werken + u"/W4"_s).zet(werkMet(u"W4"_s, {}).naarDocument());
        wacht(anDb.openstaandeWijzigingenVerzonden());
        const QStringList nu{u"W1:Menuet"_s, u"W4:Sonatine W4"_s};
        QVERIFY(QTest::qWaitFor([&] { return gevolgd->momenten.last() == nu; }, 5000));
        QVERIFY(!gevolgd->fout);

        anDb.document(pad(m_an, u"meelezers/"_s + m_bea)).verwijder();
        wacht(anDb.openstaandeWijzigingenVerzonden());
        QVERIFY(QTest::qWaitFor([&] { return gevolgd->fout.has_value(); }, 5000));
        QCOMPARE(gevolgd->fout->code(), int(Wolkfout::geenToegang));
        QCOMPARE(gevolgd->momenten.last(), nu);
        wacht(anDb.beeindig());
    }

    // Ending a share from either side ends the reading along it gave, at once: the reader's listener
    // of the owner's works ends, she lists none of them and fetches no score, and the owner's shares
    // name no reader; another colleague reads on. The record the reader cannot delete in the owner's
    // tree goes when the owner's side tidies up. A teacher of neither side is refused.
    void delingBeeindigd_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("de meelezer") << u"bea@voorbeeld.be"_s << false;
        QTest::newRow("de eigenaar") << u"an@voorbeeld.be"_s << false;
        QTest::newRow("een ander") << u"cas@voorbeeld.be"_s << true;
    }
    void delingBeeindigd() {
        QFETCH(QString, door);
        QFETCH(bool, geweigerd);
        // Bea's program follows An's works; it ends the share on that same connection.
        Aanmeldclient beaAanmelding(m_map->path(), 1000);
        wacht(beaAanmelding.meldAan(u"bea@voorbeeld.be"_s, u"geheim123"_s));
        Documentdatabank beaDb(m_map->path(), &beaAanmelding);
        const Zoekvraag nietPrive = beaDb.collectie(pad(m_an, u"werken"_s)).waarGelijkAan(u"prive"_s, false);
        auto gevolgd = std::make_shared<Gevolgd>();
        const Luisterregistratie registratie = volgIds(nietPrive, gevolgd);
        QVERIFY(QTest::qWaitFor([&] { return !gevolgd->momenten.isEmpty(); }, 5000));
        const Deling d1 =
            Documentlezer::lees(QCborValue(wacht(beaDb.document(u"delingen/D1"_s).haalOp()).gegevens()),
                                &Deling::lees, u"delingen/D1"_s);

        meldAan(door);
        Documentdatabank* db = door == u"bea@voorbeeld.be"_s ? &beaDb : m_db.get();
        Weigeringen weigeringen;
        FirestoreBewaarplaats bewaarplaats(
            m_aanmelding->huidigeUid(), Schooljaar{}, [db]() -> Documentdatabank& { return *db; },
            &weigeringen);
        std::optional<int> fout;
        try {
            wacht(bewaarplaats.verwijderDeling(d1));
        } catch (const Wolkfout& f) {
            fout = f.code();
        }
        QCOMPARE(fout, geweigerd ? std::optional(int(Wolkfout::geenToegang)) : std::nullopt);

        meldAan(u"bea@voorbeeld.be"_s);
        const QString b1 = pad(m_an, u"werken/W1/B1.pdf"_s);
        const auto partituurfout = [&] {
            try {
                wacht(m_dienst->haalGeleendePartituur(m_an, b1));
            } catch (const Delingsfout& f) {
                return f.melding();
            }
            return QString();
        };
        if (geweigerd) {
            QCOMPARE(wacht(beaDb.collectie(pad(m_an, u"werken"_s)).waarGelijkAan(u"prive"_s, false).haalOp())
                         .aantal(),
                     2);
            QCOMPARE(partituurfout(), QString());
            QVERIFY(!gevolgd->fout);
            wacht(beaDb.beeindig());
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return gevolgd->fout.has_value(); }, 5000));
        QCOMPARE(gevolgd->fout->code(), int(Wolkfout::geenToegang));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(nietPrive.haalOp()));
        QCOMPARE(partituurfout(), Ingebouwdedelingsdienst::nietMeerGedeeld);
        meldAan(u"cas@voorbeeld.be"_s);
        QCOMPARE(partituurfout(), QString());

        meldAan(u"an@voorbeeld.be"_s);
        Documentdatabank* anDb = m_db.get();
        FirestoreBewaarplaats vanAn(
            m_an, Schooljaar{}, [anDb]() -> Documentdatabank& { return *anDb; }, &weigeringen);
        const std::optional<QList<Deling>> doorAn = wacht(vanAn.volgDelingen(true).volgende());
        QVERIFY(doorAn);
        QStringList lezers;
        for (const Deling& d : *doorAn)
            if (d.isGebruikt())
                lezers.append(*d.ontvangerId);
        QCOMPARE(lezers, QStringList{m_cas});
        wacht(vanAn.ruimMeelezersOp());
        const Serverinzage inzage(m_map->path());
        QVERIFY(!inzage.document(pad(m_an, u"meelezers/"_s + m_bea)));
        QVERIFY(inzage.document(pad(m_an, u"meelezers/"_s + m_cas)));
        wacht(beaDb.beeindig());
    }

    // The redeem writes on a connection of its own: the reader's listener of her shares hears it.
    void inwisselenBereiktDeLuisteraar() {
        const QString dirk = wacht(m_aanmelding->maakAccount(u"dirk@voorbeeld.be"_s, u"geheim123"_s)).uid;
        meldAan(u"dirk@voorbeeld.be"_s);
        auto gevolgd = std::make_shared<Gevolgd>();
        const Luisterregistratie registratie =
            volgIds(m_db->collectie(u"delingen"_s).waarGelijkAan(u"ontvangerId"_s, dirk), gevolgd);
        QVERIFY(QTest::qWaitFor([&] { return !gevolgd->momenten.isEmpty(); }, 5000));
        QCOMPARE(gevolgd->momenten.last(), QStringList{});
        QCOMPARE(wacht(m_dienst->neemCodeOp(u"OPEN2345"_s)), u"An"_s);
        QVERIFY(QTest::qWaitFor([&] { return gevolgd->momenten.last() == QStringList{u"D3:"_s}; }, 5000));
    }

    // Reading along opens An's works that are not private to a recorded reader and nothing else: not
    // to someone An never shared with, not her private works, no other part of her tree, no writes.
    void meelezenBegrensd_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("collectie");
        QTest::addColumn<bool>("zonderPrive");
        QTest::newRow("geen meelezer") << u"dirk@voorbeeld.be"_s << u"leerkrachten/{an}/werken"_s << true;
        QTest::newRow("meelezer van een ander")
            << u"bea@voorbeeld.be"_s << u"leerkrachten/{cas}/werken"_s << true;
        QTest::newRow("ook privé") << u"bea@voorbeeld.be"_s << u"leerkrachten/{an}/werken"_s << false;
        QTest::newRow("andere collectie")
            << u"bea@voorbeeld.be"_s << u"leerkrachten/{an}/leerlingen"_s << true;
        QTest::newRow("meelezers") << u"bea@voorbeeld.be"_s << u"leerkrachten/{an}/meelezers"_s << true;
        QTest::newRow("ouder segment") << u"bea@voorbeeld.be"_s << u"leerkrachten/../werken"_s << true;
    }
    void meelezenBegrensd() {
        QFETCH(QString, adres);
        QFETCH(QString, collectie);
        QFETCH(bool, zonderPrive);
        if (adres.startsWith(u"dirk"_s))
            wacht(m_aanmelding->maakAccount(adres, u"geheim123"_s));
        meldAan(adres);
        const auto code = [](auto taak) {
            try {
                static_cast<void>(wacht(std::move(taak)));
            } catch (const Wolkfout& fout) {
                return fout.code();
            }
            return 0;
        };
        try {
            Zoekvraag vraag = m_db->collectie(vul(collectie));
            if (zonderPrive)
                vraag = vraag.waarGelijkAan(u"prive"_s, false);
            QCOMPARE(code(vraag.haalOp()), int(Wolkfout::geenToegang));
            auto gevolgd = std::make_shared<Gevolgd>();
            const Luisterregistratie registratie = volgIds(vraag, gevolgd);
            QVERIFY(QTest::qWaitFor([&] { return gevolgd->fout.has_value(); }, 5000));
            QVERIFY(gevolgd->momenten.isEmpty());
        } catch (const Wolkfout& fout) {
            QCOMPARE(fout.code(), int(Wolkfout::ongeldigArgument)); // the path itself is refused
        }
        // A reader reads no single work and writes none.
        meldAan(u"bea@voorbeeld.be"_s);
        QCOMPARE(code(m_db->document(pad(m_an, u"werken/W1"_s)).haalOp()), int(Wolkfout::geenToegang));
        bool klaar = false;
        std::optional<Wolkfout> fout;
        m_db->document(pad(m_an, u"werken/W1"_s)).werkBij({{u"titel"_s, u"Vals"_s}}, [&](const auto& f) {
            fout = f;
            klaar = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return klaar; }, 5000));
        QVERIFY(fout);
    }

    // Each refusal comes before any byte is read, with the reason the viewer shows.
    void weigeringen_data() {
        QTest::addColumn<QString>("eigenaar");
        QTest::addColumn<QString>("pad");
        QTest::addColumn<bool>("gedeeldMetBea");
        QTest::addColumn<bool>("aangemeld");
        QTest::addColumn<QString>("melding");
        const QString goed = u"leerkrachten/{an}/werken/W1/B1.pdf"_s;
        QTest::newRow("ongeldige eigenaar") << u".."_s << u"leerkrachten/../werken/W1/B1.pdf"_s << true
                                            << true << Ingebouwdedelingsdienst::geenCollega;
        QTest::newRow("eigenaar met schuine streep")
            << u"{an}/werken"_s << goed << true << true << Ingebouwdedelingsdienst::geenCollega;
        QTest::newRow("buiten de werken") << u"{an}"_s << u"leerkrachten/{an}/opnames/W1/B1.pdf"_s << true
                                          << true << Ingebouwdedelingsdienst::nietInBibliotheek;
        QTest::newRow("van een andere eigenaar")
            << u"{an}"_s << u"leerkrachten/{cas}/werken/WC/BC.pdf"_s << true << true
            << Ingebouwdedelingsdienst::nietInBibliotheek;
        QTest::newRow("ouder segment") << u"{an}"_s << u"leerkrachten/{an}/werken/../B1.pdf"_s << true << true
                                       << Ingebouwdedelingsdienst::nietInBibliotheek;
        QTest::newRow("te diep") << u"{an}"_s << u"leerkrachten/{an}/werken/W1/x/B1.pdf"_s << true << true
                                 << Ingebouwdedelingsdienst::nietInBibliotheek;
        QTest::newRow("geen deling") << u"{cas}"_s << u"leerkrachten/{cas}/werken/WC/BC.pdf"_s << true << true
                                     << Ingebouwdedelingsdienst::nietMeerGedeeld;
        QTest::newRow("alleen gedeeld met een ander")
            << u"{an}"_s << goed << false << true << Ingebouwdedelingsdienst::nietMeerGedeeld;
        QTest::newRow("niet aangemeld")
            << u"{an}"_s << goed << true << false << Ingebouwdedelingsdienst::nietAangemeld;
        QTest::newRow("privé werk") << u"{an}"_s << u"leerkrachten/{an}/werken/W2/B2.pdf"_s << true << true
                                    << Ingebouwdedelingsdienst::werkPrive;
        QTest::newRow("niet bij het werk") << u"{an}"_s << u"leerkrachten/{an}/werken/W1/los.pdf"_s << true
                                           << true << Ingebouwdedelingsdienst::nietMeerInBibliotheek;
        QTest::newRow("werk bestaat niet") << u"{an}"_s << u"leerkrachten/{an}/werken/W9/B1.pdf"_s << true
                                           << true << Ingebouwdedelingsdienst::nietMeerInBibliotheek;
        QTest::newRow("niet in de opslag") << u"{an}"_s << u"leerkrachten/{an}/werken/W3/B3.pdf"_s << true
                                           << true << Ingebouwdedelingsdienst::nietInOpslag;
    }
    void weigeringen() {
        QFETCH(QString, eigenaar);
        QFETCH(QString, pad);
        QFETCH(bool, gedeeldMetBea);
        QFETCH(bool, aangemeld);
        QFETCH(QString, melding);
        if (!gedeeldMetBea) {
            meldAan(u"an@voorbeeld.be"_s);
            m_db->document(u"delingen/D1"_s).verwijder();
            m_db->document(u"leerkrachten/"_s + m_an + u"/meelezers/"_s + m_bea).verwijder();
            wacht(m_db->openstaandeWijzigingenVerzonden());
            meldAan(u"bea@voorbeeld.be"_s);
        }
        if (!aangemeld)
            m_aanmelding->meldAf();
        try {
            wacht(m_dienst->haalGeleendePartituur(vul(eigenaar), vul(pad)));
            QFAIL("bestand gelezen");
        } catch (const Delingsfout& fout) {
            QCOMPARE(fout.melding(), melding);
        }
    }
};

QTEST_GUILESS_MAIN(IngebouwdedelingsdienstTest)
#include "IngebouwdedelingsdienstTest.moc"
