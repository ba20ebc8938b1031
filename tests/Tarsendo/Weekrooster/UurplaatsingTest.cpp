// A drop on a lesson hour: reading the move text, every placement and move outcome with its exact
// sentence and the writes it makes, and the queue of subject questions.
#include "Roosteropstelling.h"

#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks what happens when dragged texts land on a lesson hour. verwerk reads the texts in turn,
// as a move between hours or as a pupil id, and returns whether something was placed, the last
// message and the questions still open. Those questions go into an Uurplaatsing object, which
// shows the front one, answers it through kies and drops it only on sluitVraag. Every test that
// touches the store builds its own Roosteropstelling, and the log of writes shows what would be
// saved.
class UurplaatsingTest : public QObject {
    Q_OBJECT

private slots:
    void leesUituur_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("inschrijving");
        QTest::addColumn<QString>("lesuur");
        QTest::newRow("gewoon") << u"uituur:IA@U1"_s << u"IA"_s << u"U1"_s;
        QTest::newRow("de rest na de eerste @ is het uur") << u"uituur:IA@U1@X"_s << u"IA"_s << u"U1@X"_s;
        // Only the first @ after the enrolment splits the text, so a second one belongs to the
        // hour id.
        QTest::newRow("ook een @ vooraan de rest") << u"uituur:IA@@U1"_s << u"IA"_s << u"@U1"_s;
        QTest::newRow("lege stukken vooraan tellen niet") << u"uituur:@@IA@U1"_s << u"IA"_s << u"U1"_s;
        QTest::newRow("zonder @") << u"uituur:IA"_s << u""_s << u""_s;
        // The leading @ is skipped, which leaves "U1" without a separator. It is therefore no
        // move, rather than a move with an empty enrolment.
        QTest::newRow("lege inschrijving") << u"uituur:@U1"_s << u""_s << u""_s;
        QTest::newRow("leeg uur") << u"uituur:IA@"_s << u""_s << u""_s;
        QTest::newRow("alleen het voorvoegsel") << u"uituur:"_s << u""_s << u""_s;
        QTest::newRow("ander voorvoegsel") << u"UITUUR:IA@U1"_s << u""_s << u""_s;
        QTest::newRow("een leerling-id") << u"IA@U1"_s << u""_s << u""_s;
    }
    void leesUituur() {
        QFETCH(QString, tekst);
        QFETCH(QString, inschrijving);
        QFETCH(QString, lesuur);
        const std::optional<Uurplaatsing::Uituur> uit = Uurplaatsing::leesUituur(tekst);
        // An empty expected enrolment in the table stands for "no move", so the rows need no extra
        // column.
        QCOMPARE(uit.has_value(), !inschrijving.isEmpty());
        if (uit)
            QCOMPARE(*uit, (Uurplaatsing::Uituur{inschrijving, lesuur}));
    }

    void verwerk_data() {
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QString>("uur");
        QTest::addColumn<bool>("geplaatst");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("vragen");
        QTest::addColumn<QStringList>("schrijfacties");
        const QStringList niets;
        const QStringList ann{u"bewaarInschrijving I"_s};
        const QString nooitIngeschreven = u"Die leerling is nog niet ingeschreven voor dit schooljaar."_s;
        QTest::newRow("niets gesleept") << QStringList{} << u"ma"_s << false << u""_s << 0 << niets;
        QTest::newRow("op een vrij uur") << QStringList{u"P"_s} << u"ma"_s << true << u""_s << 0 << ann;
        // Dropping a pupil on an hour they already have counts as placed, yet writes nothing.
        QTest::newRow("al in het uur") << QStringList{u"P"_s} << u"di"_s << true << u""_s << 0 << niets;
        QTest::newRow("twee passende vakken: een vraag")
            << QStringList{u"M"_s} << u"ma"_s << false << u""_s << 1 << niets;
        // Repeated pupils are not merged: three texts give three questions.
        QTest::newRow("drie keer twee vakken: drie vragen")
            << QStringList{u"M"_s, u"M"_s, u"M"_s} << u"ma"_s << false << u""_s << 3 << niets;
        QTest::newRow("groepsuur zonder dat vak")
            << QStringList{u"P"_s} << u"orkest"_s << false
            << u"Ann Peeters is niet ingeschreven voor Orkest. Voeg dat vak eerst toe op de fiche."_s << 0
            << niets;
        QTest::newRow("alleen groepsvakken")
            << QStringList{u"G"_s} << u"ma"_s << false
            << u"Dit is een individuele les, en Gert Goossens is hier alleen ingeschreven voor groepsvakken."_s
            << 0 << niets;
        QTest::newRow("niet ingeschreven dit jaar")
            << QStringList{u"N"_s} << u"ma"_s << false
            << u"Nora Nys is nog niet ingeschreven voor dit schooljaar."_s << 0 << niets;
        QTest::newRow("onbekende leerling")
            << QStringList{u"niemand"_s} << u"ma"_s << false << nooitIngeschreven << 0 << niets;
        // The hour "wo" has 0 places, so it is full without any pupil in it.
        QTest::newRow("zit vol") << QStringList{u"P"_s} << u"wo"_s << false << u"14:00\u201314:50 zit vol."_s
                                 << 0 << niets;
        QTest::newRow("al op die dag") << QStringList{u"P"_s} << u"di-laat"_s << false
                                       << u"Ann Peeters heeft op dinsdag al Piano om 14:00."_s << 0 << niets;
        QTest::newRow("al op die dag, zonder naam en vak")
            << QStringList{u"Z"_s} << u"do-laat"_s << false
            << u"Naamloze leerling heeft op donderdag al om 14:00."_s << 0 << niets;
        QTest::newRow("andere academie")
            << QStringList{u"R"_s} << u"ma"_s << false
            << u"Dit lesuur is van Wilgenveld; Rik Roels volgt les op een andere academie."_s << 0 << niets;
        // The academy of this hour is not in the store, so the sentence cannot name it and falls
        // back to "een andere academie".
        QTest::newRow("academie niet bekend")
            << QStringList{u"P"_s} << u"van-X"_s << false
            << u"Dit lesuur is van een andere academie; Ann Peeters volgt les op een andere academie."_s << 0
            << niets;
        // The same pupil and target hour are refused above when dropped as a pupil. Here the text
        // names the hour being left, so the Tuesday lesson at 14:00 no longer stands in the way.
        QTest::newRow("verschuiven tussen weekuren")
            << QStringList{u"uituur:I@di"_s} << u"di-laat"_s << true << u""_s << 0 << ann;
        QTest::newRow("rij op zijn eigen uur")
            << QStringList{u"uituur:I@di"_s} << u"di"_s << true << u""_s << 0 << niets;
        QTest::newRow("verschuiven naar een groepsuur") << QStringList{u"uituur:I@di"_s} << u"koor"_s << false
                                                        << u"Dit lesuur is voor Koor."_s << 0 << niets;
        // Enrolment K has no hours at all, so it is not in the hour the text names. The kind of
        // subject still decides the refusal.
        QTest::newRow("groepsvak naar een individueel uur")
            << QStringList{u"uituur:K@koor"_s} << u"ma"_s << false
            << u"Dit is een individuele les; een groepsvak hoort in zijn eigen groepsles."_s << 0 << niets;
        QTest::newRow("verschuiven naar een ander schooljaar")
            << QStringList{u"uituur:I@di"_s} << u"vorig"_s << false
            << u"Dit lesuur hoort bij 2024\u20132025, niet bij 2025\u20132026."_s << 0 << niets;
        QTest::newRow("verschuiven van een verwijderde inschrijving")
            << QStringList{u"uituur:weg@di"_s} << u"ma"_s << false << nooitIngeschreven << 0 << niets;
        // A text that leesUituur rejects is taken whole as a pupil id. No pupil has that id, hence
        // the sentence for an unknown pupil.
        QTest::newRow("uituur zonder @ is een leerling-id")
            << QStringList{u"uituur:I"_s} << u"ma"_s << false << nooitIngeschreven << 0 << niets;
        // A later success does not clear an earlier refusal, so geplaatst and melding can both be
        // set.
        QTest::newRow("eerst geweigerd, dan geplaatst: de weigering blijft")
            << QStringList{u"N"_s, u"P"_s} << u"ma"_s << true
            << u"Nora Nys is nog niet ingeschreven voor dit schooljaar."_s << 0 << ann;
        // The message of the second text replaces that of the first, and the question for the
        // third brings no message that could replace it.
        QTest::newRow("de laatste melding blijft") << QStringList{u"N"_s, u"niemand"_s, u"M"_s} << u"ma"_s
                                                   << false << nooitIngeschreven << 1 << niets;
    }
    void verwerk() {
        QFETCH(QStringList, teksten);
        QFETCH(QString, uur);
        QFETCH(bool, geplaatst);
        QFETCH(QString, melding);
        QFETCH(int, vragen);
        QFETCH(QStringList, schrijfacties);
        Roosteropstelling r;
        // The hour is dereferenced without a check, so a new row must use an hour id that
        // Roosteropstelling stores.
        const Uurplaatsing::Uitkomst uitkomst = Uurplaatsing::verwerk(teksten, *r.a.lesuurMetId(uur), r.a);
        QCOMPARE(uitkomst.geplaatst, geplaatst);
        QCOMPARE(uitkomst.melding.value_or(QString()), melding);
        // value_or makes a missing message and an empty one look alike; this line requires that no
        // message means no value.
        QCOMPARE(uitkomst.melding.has_value(), !melding.isEmpty());
        QCOMPARE(uitkomst.vragen.size(), vragen);
        QCOMPARE(r.o.schrijfacties(), schrijfacties);
        // Mia is the only pupil in the table who leads to questions, so her name and her two
        // enrolments can be fixed here.
        for (const Uurplaatsing::Vraag& vraag : uitkomst.vragen) {
            QCOMPARE(vraag.leerlingnaam, u"Mia Maes"_s);
            QCOMPARE(vraag.uur, *r.a.lesuurMetId(uur));
            QCOMPARE(ids(vraag.vakken), (QStringList{u"M1"_s, u"M2"_s}));
        }
        // The ids must differ even for the same pupil and hour, or two equal questions in the
        // queue could not be told apart.
        if (vragen > 1)
            QVERIFY(uitkomst.vragen[0].id != uitkomst.vragen[1].id);
    }

    void vragenEenVoorEen() {
        Roosteropstelling r;
        Uurplaatsing plaatsing(r.a);
        QSignalSpy gewijzigd(&plaatsing, &Uurplaatsing::vragenGewijzigd);
        // With an empty queue the title still reads as a sentence, with "deze leerling" for the
        // name.
        QCOMPARE(plaatsing.vraagtitel(), u"Voor welk vak zet je deze leerling in dit uur?"_s);
        QCOMPARE(plaatsing.vraagtekst(), QString());
        plaatsing.voegVragenToe(Uurplaatsing::verwerk({u"M"_s}, *r.a.lesuurMetId(u"ma"_s), r.a).vragen);
        plaatsing.voegVragenToe(Uurplaatsing::verwerk({u"M"_s}, *r.a.lesuurMetId(u"ma-2"_s), r.a).vragen);
        plaatsing.voegVragenToe({});
        // Two signals for three calls: adding an empty list changes nothing and stays silent.
        QCOMPARE(gewijzigd.size(), 2);
        QCOMPARE(plaatsing.vraagtitel(), u"Voor welk vak zet je Mia Maes in dit uur?"_s);
        QCOMPARE(plaatsing.vraagtekst(), u"Maandag 14:00\u201314:50"_s);
        QCOMPARE(Uurplaatsing::vakknop(*r.a.inschrijvingMetId(u"M1"_s)), u"Piano"_s);
        QCOMPARE(Uurplaatsing::vakknop(*r.a.inschrijvingMetId(u"Z1"_s)), u"Vak zonder naam"_s);

        // Viool goes in; the same subject on the other Monday hour is refused with its sentence.
        QCOMPARE(plaatsing.kies(u"M2"_s), std::nullopt);
        QCOMPARE(r.a.inschrijvingMetId(u"M2"_s)->lesuurIds, QStringList{u"ma"_s});
        QCOMPARE(plaatsing.vragen().size(), 2); // answering does not close the question
        plaatsing.sluitVraag();
        QCOMPARE(plaatsing.vraagtekst(), u"Maandag 16:40\u201317:30"_s);
        // The front question is now about "ma-2". Viool got the 14:00 hour on Monday from the
        // first answer, so a second hour that day is refused.
        QCOMPARE(plaatsing.kies(u"M2"_s),
                 std::optional<QString>(u"Mia Maes heeft op maandag al Viool om 14:00."_s));
        // An id that is not among the subjects asked about is ignored, without a message or a
        // write.
        QCOMPARE(plaatsing.kies(u"niet-gevraagd"_s), std::nullopt);
        plaatsing.sluitVraag();
        // Closing on an empty queue is harmless and sends no signal: two additions and two real
        // closes make the 4 below.
        plaatsing.sluitVraag();
        QVERIFY(plaatsing.vragen().isEmpty());
        QCOMPARE(gewijzigd.size(), 4);
        QCOMPARE(r.o.schrijfacties(), QStringList{u"bewaarInschrijving M2"_s});
    }

    // A question answered after its enrolment was deleted writes nothing back.
    void antwoordNaVerwijderen() {
        Roosteropstelling r;
        Uurplaatsing plaatsing(r.a);
        plaatsing.voegVragenToe(Uurplaatsing::verwerk({u"M"_s}, *r.a.lesuurMetId(u"ma"_s), r.a).vragen);
        // The question was queued before this removal, so it still offers M1 while the store no
        // longer has it.
        r.a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            l.removeIf([](const Inschrijving& i) { return i.id == u"M1"_s; });
        });
        QCOMPARE(plaatsing.kies(u"M1"_s), std::nullopt);
        // Were the answer to save the enrolment held by the question, M1 would be back in the
        // store.
        QVERIFY(!r.a.inschrijvingMetId(u"M1"_s));
        QVERIFY(r.o.schrijfacties().isEmpty());
    }
};

QTEST_GUILESS_MAIN(UurplaatsingTest)
#include "UurplaatsingTest.moc"
