// The strip on a lesson: the pupil's unread messages newest first, putting one away, and when its
// cards clear the window's notice of a new message (only one about this pupil, only on screen).
#include "Berichtenwinkel.h"

#include "Tarsendo/Ouderportaal/OuderberichtstrookModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

class OuderberichtstrookModelTest : public QObject {
    Q_OBJECT

private slots:
    void berichtenVanDeLeerling() {
        Berichtenwinkel w;
        OuderberichtstrookModel m(w.a, u"P1"_s, belgischeKalender());
        QVERIFY(m.berichten().isEmpty());
        w.a.zetOuderberichten({gezinsbericht(u"oud"_s, u"P1"_s, 1), gezinsbericht(u"ander"_s, u"P2"_s, 2),
                               gezinsbericht(u"gelezen"_s, u"P1"_s, 3, true),
                               gezinsbericht(u"nieuw"_s, u"P1"_s, 4)});
        const QList<Ouderbericht> berichten = m.berichten();
        QCOMPARE(berichten.size(), 2);
        QCOMPARE(berichten.first().id, u"nieuw"_s);
        QCOMPARE(m.kop(berichten.first()), u"Bericht van leerling/ouder · 14 oktober"_s);
        // Put away: read, off the strip, still in the store.
        m.verberg(berichten.first());
        QCOMPARE(m.berichten().size(), 1);
        QCOMPARE(m.berichten().first().id, u"oud"_s);
        QVERIFY(w.a.ouderberichten().last().gelezenOp);
        QVERIFY(OuderberichtstrookModel(w.a, QString()).berichten().isEmpty());
    }

    void meldingWijkt_data() {
        QTest::addColumn<bool>("opScherm");
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("blijft");
        QTest::newRow("deze leerling op scherm") << true << u"P1"_s << false;
        QTest::newRow("andere leerling") << true << u"P2"_s << true;
        QTest::newRow("niet op scherm") << false << u"P1"_s << true;
    }

    // The watcher announces first and then brings the list: however the two come, a card about the
    // announced pupil on screen clears the notice.
    void meldingWijkt() {
        QFETCH(bool, opScherm);
        QFETCH(QString, over);
        QFETCH(bool, blijft);
        Berichtenwinkel w;
        w.a.zetOuderberichten({gezinsbericht(u"eerder"_s, u"P1"_s, 0)});
        OuderberichtstrookModel m(w.a, u"P1"_s);
        m.zetOpScherm(opScherm);
        const Ouderbericht nieuw = gezinsbericht(u"nieuw"_s, over, 5);
        w.a.zetNieuwOuderbericht(nieuw);
        w.a.zetOuderberichten({gezinsbericht(u"eerder"_s, u"P1"_s, 0), nieuw});
        QCOMPARE(w.a.nieuwOuderbericht().has_value(), blijft);
        // Nothing is marked read by it.
        QVERIFY(!w.a.ouderberichten().last().gelezenOp);
    }

    // Without cards the strip calls nothing, and its coming on screen clears a waiting notice.
    void zonderKaartenGeenOproep() {
        Berichtenwinkel w;
        OuderberichtstrookModel m(w.a, u"P1"_s);
        m.zetOpScherm(true);
        w.a.zetNieuwOuderbericht(gezinsbericht(u"gelezen"_s, u"P1"_s, 0, true));
        QVERIFY(w.a.nieuwOuderbericht());
        m.zetOpScherm(false);
        w.a.zetOuderberichten({gezinsbericht(u"nieuw"_s, u"P1"_s, 1)});
        QVERIFY(w.a.nieuwOuderbericht());
        m.zetOpScherm(true);
        QVERIFY(!w.a.nieuwOuderbericht());
    }
};

QTEST_GUILESS_MAIN(OuderberichtstrookModelTest)
#include "OuderberichtstrookModelTest.moc"
