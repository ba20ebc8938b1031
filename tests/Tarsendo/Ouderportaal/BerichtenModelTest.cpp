// The inbox's model: its order and sections, the counts, "Alles gelezen" as one call per message,
// the two deletion questions with their texts, and that showing the inbox clears the notice.
#include "Berichtenwinkel.h"

#include "Tarsendo/Ouderportaal/BerichtenModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the list, so one comparison checks both which messages are there and how they
// are sorted.
QStringList berichtids(const QList<Ouderbericht>& berichten) {
    QStringList ids;
    for (const Ouderbericht& b : berichten)
        ids.append(b.id);
    return ids;
}

} // namespace

class BerichtenModelTest : public QObject {
    Q_OBJECT

private slots:
    // Newest first; the two of minute 5 keep the store's order.
    void volgordeEnSecties() {
        Berichtenwinkel w;
        // The minutes 1, 5, 9, 5, 5 are stored out of order. Newest first gives C at 9, then B, D
        // and E at 5 as stored, then A at 1. Both sections keep that order, so unread gives C, D,
        // A and read gives B, E.
        w.a.zetOuderberichten({gezinsbericht(u"A"_s, u"P1"_s, 1), gezinsbericht(u"B"_s, u"P2"_s, 5, true),
                               gezinsbericht(u"C"_s, u"P1"_s, 9), gezinsbericht(u"D"_s, u"P3"_s, 5),
                               gezinsbericht(u"E"_s, u"P3"_s, 5, true)});
        BerichtenModel m(w.a);
        QCOMPARE(berichtids(m.alle()), (QStringList{u"C"_s, u"B"_s, u"D"_s, u"E"_s, u"A"_s}));
        QCOMPARE(berichtids(m.ongelezen()), (QStringList{u"C"_s, u"D"_s, u"A"_s}));
        QCOMPARE(berichtids(m.gelezen()), (QStringList{u"B"_s, u"E"_s}));
    }

    void aantal_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("een") << 1 << u"1 bericht"_s;
        QTest::newRow("twee") << 2 << u"2 berichten"_s;
        QTest::newRow("twaalf") << 12 << u"12 berichten"_s;
    }

    void aantal() {
        QFETCH(int, n);
        // QTEST compares with the "tekst" column of the current row; only 1 takes the singular.
        QTEST(BerichtenModel::aantal(n), "tekst");
    }

    void allesGelezenEenOproepPerBericht() {
        Berichtenwinkel w;
        QList<Ouderbericht> berichten;
        for (int i = 0; i < 5; ++i)
            berichten.append(gezinsbericht(QString::number(i), u"P1"_s, i));
        // Already read, so allesGelezen() has to pass over it: six messages, but five changes.
        berichten.append(gezinsbericht(u"oud"_s, u"P2"_s, 20, true));
        w.a.zetOuderberichten(berichten);
        BerichtenModel m(w.a);
        // The spy starts after the store is filled, so that filling it is not counted.
        QSignalSpy wijzigingen(&w.a, &Administratie::ouderberichtenGewijzigd);
        m.allesGelezen();
        QCOMPARE(wijzigingen.count(), 5);
        QVERIFY(m.ongelezen().isEmpty());
        QCOMPARE(m.gelezen().size(), 6);
        // The read section sorts by when a message was written, not by when it was read: minute 20
        // comes before minutes 0 to 4, which were marked read later.
        QCOMPARE(m.gelezen().first().id, u"oud"_s);
    }

    // The question names the pupil as the message stored it, even when the pupil is called otherwise
    // now or is gone.
    void eenBerichtVerwijderen() {
        Berichtenwinkel w;
        Ouderbericht b = gezinsbericht(u"B1"_s, u"onbekend"_s, 0);
        // The name differs from the one gezinsbericht() fills in and contains markup, which must
        // come through in the question character for character.
        b.leerlingnaam = u"Mila <b>Peeters</b>"_s;
        w.a.zetOuderberichten({b, gezinsbericht(u"B2"_s, u"P2"_s, 1)});
        BerichtenModel m(w.a);
        const Verwijdering vraag = m.verwijdering(b);
        QCOMPARE(vraag.titel(), u"Bericht verwijderen?"_s);
        QCOMPARE(vraag.knop, u"Verwijder"_s);
        QCOMPARE(
            vraag.uitleg,
            u"Het bericht over Mila <b>Peeters</b> verdwijnt voor goed. Dat kan je niet ongedaan maken."_s);
        // Asking for the question deletes nothing; the message goes only when uitvoeren() is
        // called.
        QCOMPARE(w.a.ouderberichten().size(), 2);
        vraag.uitvoeren();
        QCOMPARE(berichtids(w.a.ouderberichten()), QStringList{u"B2"_s});
    }

    // One read message gets a title without a number, several get their count.
    void gelezenVerwijderen_data() {
        QTest::addColumn<int>("gelezen");
        QTest::addColumn<QString>("titel");
        QTest::newRow("een") << 1 << u"Het gelezen bericht verwijderen?"_s;
        QTest::newRow("drie") << 3 << u"Alle 3 gelezen berichten verwijderen?"_s;
    }

    void gelezenVerwijderen() {
        QFETCH(int, gelezen);
        Berichtenwinkel w;
        // The unread message is the newest and must survive, as the explanation in the question
        // promises.
        QList<Ouderbericht> berichten{gezinsbericht(u"nieuw"_s, u"P1"_s, 30)};
        for (int i = 0; i < gelezen; ++i)
            berichten.append(gezinsbericht(QString::number(i), u"P1"_s, i, true));
        w.a.zetOuderberichten(berichten);
        BerichtenModel m(w.a);
        const Verwijdering vraag = m.gelezenVerwijdering();
        QTEST(vraag.titel(), "titel");
        QCOMPARE(vraag.uitleg, u"Ze verdwijnen voor goed. Wat je nog niet las, blijft staan."_s);
        vraag.uitvoeren();
        QCOMPARE(berichtids(w.a.ouderberichten()), QStringList{u"nieuw"_s});
    }

    void tonenWistDeMelding() {
        Berichtenwinkel w;
        w.a.zetOuderberichten({gezinsbericht(u"B1"_s, u"P1"_s, 0)});
        w.a.zetNieuwOuderbericht(w.a.ouderberichten().first());
        BerichtenModel m(w.a);
        m.getoond();
        QVERIFY(!w.a.nieuwOuderbericht());
        // Showing the inbox clears the notice but does not mark the message as read.
        QVERIFY(!w.a.ouderberichten().first().gelezenOp);
    }
};

// Only the model is tested, so an application without a GUI is enough and no screen is needed.
QTEST_GUILESS_MAIN(BerichtenModelTest)
#include "BerichtenModelTest.moc"
