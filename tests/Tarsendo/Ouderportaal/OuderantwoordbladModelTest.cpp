// The reply sheet's model on a store whose mail service the test answers: what can be sent, a send
// that succeeds (the sheet closes, still busy), one that fails (the answer stays), and an answer
// that comes after the sheet is gone.
#include "Berichtenwinkel.h"

#include "Gebeurtenissen.h"

#include "Tarsendo/Ouderportaal/OuderantwoordbladModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

class OuderantwoordbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void leegAntwoordVertrektNiet_data() {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("niets") << QString();
        QTest::newRow("spaties en regels") << u"  \n\t \n"_s;
    }

    void leegAntwoordVertrektNiet() {
        QFETCH(QString, tekst);
        Berichtenwinkel w;
        int gesloten = 0;
        OuderantwoordbladModel m(w.a, gezinsbericht(u"B1"_s, u"P1"_s, 0), [&] { ++gesloten; });
        QCOMPARE(m.hoogte(), 170.0);
        m.zetTekst(tekst);
        QVERIFY(!m.kanVersturen());
        m.verstuur();
        QVERIFY(!m.bezig());
        QVERIFY(w.post->teksten.isEmpty());
        QCOMPARE(gesloten, 0);
    }

    void gelukt() {
        Berichtenwinkel w;
        w.post->uitstellen = true;
        int gesloten = 0;
        OuderantwoordbladModel m(w.a, gezinsbericht(u"B1"_s, u"P1"_s, 0), [&] { ++gesloten; });
        QCOMPARE(m.titel(), u"Antwoord op bericht over Leerling P1"_s);
        QCOMPARE(m.ondertitel(), u"Aan mama@thuis.be"_s);
        m.zetTekst(u"\n  Tot donderdag!  \n"_s);
        m.verstuur();
        QVERIFY(m.bezig());
        QVERIFY(!m.kanVersturen());
        m.verstuur(); // a second press while it runs
        QCOMPARE(gesloten, 0);
        verwerkGebeurtenissen();
        QCOMPARE(gesloten, 1);
        QCOMPARE(w.post->teksten, QStringList{u"Tot donderdag!"_s});
        // Busy until the sheet is gone, so it cannot leave twice.
        QVERIFY(m.bezig());
        QVERIFY(!m.kanVersturen());
        QVERIFY(!m.fout());
        QCOMPARE(w.a.mailverzendingen().size(), 1);
    }

    void misluktHoudtHetAntwoord() {
        Berichtenwinkel w;
        w.post->antwoorden = {Verzendantwoord::mislukt(u"De server is onbereikbaar."_s)};
        int gesloten = 0;
        OuderantwoordbladModel m(w.a, gezinsbericht(u"B1"_s, u"P1"_s, 0), [&] { ++gesloten; });
        m.zetTekst(u"Dag"_s);
        m.verstuur();
        QCOMPARE(m.fout(), u"Versturen lukte niet: De server is onbereikbaar."_s);
        QVERIFY(!m.bezig());
        QCOMPARE(m.tekst(), u"Dag"_s);
        QVERIFY(m.kanVersturen());
        QCOMPARE(gesloten, 0);
        QVERIFY(w.a.mailverzendingen().isEmpty());
        // Again, and now it goes: the failure line clears at the start of the send.
        m.verstuur();
        QCOMPARE(gesloten, 1);
        QVERIFY(!m.fout());
        QCOMPARE(w.post->teksten.size(), 2);
    }

    void antwoordNaHetSluiten() {
        Berichtenwinkel w;
        w.post->uitstellen = true;
        int gesloten = 0;
        auto m = std::make_unique<OuderantwoordbladModel>(w.a, gezinsbericht(u"B1"_s, u"P1"_s, 0),
                                                          [&] { ++gesloten; });
        m->zetTekst(u"Dag"_s);
        m->verstuur();
        m.reset();
        verwerkGebeurtenissen();
        QCOMPARE(w.a.mailverzendingen().size(), 1);
        QCOMPARE(gesloten, 0);
    }
};

QTEST_GUILESS_MAIN(OuderantwoordbladModelTest)
#include "OuderantwoordbladModelTest.moc"
