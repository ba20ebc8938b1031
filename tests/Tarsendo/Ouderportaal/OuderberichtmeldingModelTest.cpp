// The title-bar notice of a new message: its sentence for one and for several unread messages,
// "Bekijk" clearing it before the window's action, "Weg" clearing it and nothing else.
#include "Berichtenwinkel.h"

#include "Tarsendo/Ouderportaal/OuderberichtmeldingModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each test fills a fresh store, makes a short-lived notice model on one message and checks either
// its sentence or what the store holds after a button's method ran. The sentence follows the
// unread messages in the store, not only the message the model was given. The callback passed as
// third argument shows whether and when the window's action ran.
class OuderberichtmeldingModelTest : public QObject {
    Q_OBJECT

private slots:
    void zin() {
        Berichtenwinkel w;
        const Ouderbericht b = gezinsbericht(u"B1"_s, u"P1"_s, 0);
        // The second message is already read, so two stored messages still give the sentence for
        // one.
        w.a.zetOuderberichten({b, gezinsbericht(u"oud"_s, u"P2"_s, 1, true)});
        QCOMPARE(OuderberichtmeldingModel(w.a, b, {}).tekst(),
                 u"Bericht van leerling/ouder over Leerling P1"_s);
        w.a.zetOuderberichten({b, gezinsbericht(u"B2"_s, u"P2"_s, 1), gezinsbericht(u"B3"_s, u"P3"_s, 2)});
        QCOMPARE(OuderberichtmeldingModel(w.a, b, {}).tekst(), u"3 ongelezen berichten van leerling/ouder"_s);
    }

    void bekijkEnWeg() {
        Berichtenwinkel w;
        const Ouderbericht b = gezinsbericht(u"B1"_s, u"P1"_s, 0);
        w.a.zetOuderberichten({b});
        w.a.zetNieuwOuderbericht(b);
        bool meldingWasWeg = false;
        // The callback looks at the store while bekijk() runs, so clearing the notice after the
        // action would fail here.
        OuderberichtmeldingModel(w.a, b, [&] { meldingWasWeg = !w.a.nieuwOuderbericht(); }).bekijk();
        QVERIFY(meldingWasWeg);

        w.a.zetNieuwOuderbericht(b);
        int bekeken = 0;
        OuderberichtmeldingModel(w.a, b, [&] { ++bekeken; }).weg();
        QVERIFY(!w.a.nieuwOuderbericht());
        QCOMPARE(bekeken, 0);
        QVERIFY(!w.a.ouderberichten().first().gelezenOp);
    }
};

QTEST_GUILESS_MAIN(OuderberichtmeldingModelTest)
#include "OuderberichtmeldingModelTest.moc"
