#include "Diensten/Ingebouwdedelingsdienst.h"
#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Opslagclient.h"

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
    void bewaarDeling(const QString& id, const QString& eigenaar, const QString& ontvanger) {
        Deling deling;
        deling.id = id;
        deling.eigenaarId = eigenaar;
        deling.code = u"ABCD2345"_s;
        deling.ontvangerId = ontvanger;
        deling.gemaaktOp = QDateTime::currentDateTimeUtc();
        m_db->document(u"delingen/"_s + id).zet(deling.naarDocument());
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
        bewaarDeling(u"D1"_s, m_an, m_bea);
        bewaarDeling(u"D2"_s, m_an, m_cas);
        wacht(m_db->openstaandeWijzigingenVerzonden());

        meldAan(u"bea@voorbeeld.be"_s);
        Documentdatabank* db = m_db.get();
        m_dienst = std::make_unique<Ingebouwdedelingsdienst>(
            m_aanmelding.get(), [db]() -> Documentdatabank& { return *db; }, Serverinzage(m_map->path()));
    }
    void cleanup() {
        m_dienst.reset();
        m_opslag.reset();
        stopWolk();
    }

    void gedeeldePartituurGelezen() {
        QCOMPARE(wacht(m_dienst->haalGeleendePartituur(m_an, pad(m_an, u"werken/W1/B1.pdf"_s))), partituur);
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
