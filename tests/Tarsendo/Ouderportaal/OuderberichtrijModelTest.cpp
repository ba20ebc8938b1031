// The row of one family's message: which buttons it offers and what its lines say, the read switch
// both ways through the store, and the delete action it is given.
#include "Berichtenwinkel.h"

#include "Tarsendo/Ouderportaal/OuderberichtrijModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The tests build a row model from a store and one message, then compare its texts and buttons or
// follow a press into the store. The row describes the message it was built with, so after a press
// the test takes the message from the store again for the next row. Deleting goes through a
// callback instead, and whether one was given decides if the row offers it.
class OuderberichtrijModelTest : public QObject {
    Q_OBJECT

private slots:
    void toestanden_data() {
        QTest::addColumn<QString>("van");
        QTest::addColumn<bool>("gelezen");
        QTest::addColumn<bool>("beantwoord");
        QTest::addColumn<bool>("antwoordbaar");
        QTest::addColumn<QString>("onderregel");
        QTest::addColumn<QString>("leesknop");
        QTest::addColumn<QString>("leessymbool");
        // The button names the state a press leads to, not the present one: an unread message
        // offers "Gelezen" with the open envelope.
        QTest::newRow("ongelezen adres") << u"mama@thuis.be"_s << false << false << true << u"mama@thuis.be"_s
                                         << u"Gelezen"_s << u"envelope.open"_s;
        QTest::newRow("gelezen en beantwoord")
            << u"mama@thuis.be"_s << true << true << true << u"mama@thuis.be · Beantwoord op 15 okt."_s
            << u"Ongelezen"_s << u"envelope.badge"_s;
        // A sender without an address cannot be answered from the row, and the lower line then
        // shows the name as it is.
        QTest::newRow("geen adres") << u"Mama van Ann"_s << false << false << false << u"Mama van Ann"_s
                                    << u"Gelezen"_s << u"envelope.open"_s;
    }

    void toestanden() {
        QFETCH(QString, van);
        QFETCH(bool, gelezen);
        QFETCH(bool, beantwoord);
        Berichtenwinkel w;
        Ouderbericht b = gezinsbericht(u"B1"_s, u"P1"_s, 0, gelezen, van);
        if (beantwoord)
            b.beantwoordOp = dagInBrussel(2025, 10, 15);
        // The empty delete action is what makes kanVerwijderen() false at the end of this test.
        const OuderberichtrijModel rij(w.a, b, {}, belgischeKalender());
        QCOMPARE(rij.ongelezen(), !gelezen);
        QCOMPARE(rij.kop(), u"Over Leerling P1"_s);
        QCOMPARE(rij.datum(), u"14 okt. 12:00"_s);
        QTEST(rij.kanAntwoorden(), "antwoordbaar");
        QTEST(rij.onderregel(), "onderregel");
        QTEST(rij.leesknop(), "leesknop");
        QTEST(rij.leessymbool(), "leessymbool");
        // The mail program's link does not hang on the sender being an address.
        QVERIFY(rij.maillink().has_value());
        QVERIFY(!rij.kanVerwijderen());
    }

    // Read, then unread again: each press one change in the store, the row made anew from it.
    void leesknopWisseltInDeWinkel() {
        Berichtenwinkel w;
        w.a.zetOuderberichten({gezinsbericht(u"B1"_s, u"P1"_s, 0), gezinsbericht(u"B2"_s, u"P2"_s, 1)});
        w.a.zetNieuwOuderbericht(w.a.ouderberichten().first());
        // The spy starts after the store is filled, so the final count of 2 covers just the two
        // presses.
        QSignalSpy wijzigingen(&w.a, &Administratie::ouderberichtenGewijzigd);
        OuderberichtrijModel(w.a, w.a.ouderberichten().first()).wisselGelezen();
        QVERIFY(w.a.ouderberichten().first().gelezenOp);
        // The second message guards against a press that marks more than its own message.
        QVERIFY(!w.a.ouderberichten().last().gelezenOp);
        // Reading the announced message also takes away the window's notice of it.
        QVERIFY(!w.a.nieuwOuderbericht());
        const OuderberichtrijModel gelezen(w.a, w.a.ouderberichten().first());
        QCOMPARE(gelezen.leesknop(), u"Ongelezen"_s);
        // This copy holds the message as read, so the same call now goes the other way and empties
        // gelezenOp.
        OuderberichtrijModel(gelezen).wisselGelezen();
        QVERIFY(!w.a.ouderberichten().first().gelezenOp);
        QCOMPARE(wijzigingen.count(), 2);
    }

    void verwijderRoeptDeGegevenActie() {
        Berichtenwinkel w;
        int geroepen = 0;
        // The message is never put in the store: verwijder() is checked only for calling the given
        // action once.
        OuderberichtrijModel rij(w.a, gezinsbericht(u"B1"_s, u"P1"_s, 0), [&] { ++geroepen; });
        QVERIFY(rij.kanVerwijderen());
        rij.verwijder();
        QCOMPARE(geroepen, 1);
    }
};

QTEST_GUILESS_MAIN(OuderberichtrijModelTest)
#include "OuderberichtrijModelTest.moc"
