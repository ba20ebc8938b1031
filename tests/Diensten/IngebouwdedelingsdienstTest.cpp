#include "Diensten/Ingebouwdedelingsdienst.h"
#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Opslagclient.h"
#include "Wolk/Wolkfout.h"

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
