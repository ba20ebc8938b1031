// The play moments sheet's rules: the block maker's range and blocks, adding one moment, who is left,
// what the questions say, and what "Bewaar" stores, also when the recital changed or went meanwhile.
#include "Repetitieopstelling.h"

#include "Tarsendo/Toonmomenten/SpeelmomentenbladModel.h"

#include "Metatypen.h"
#include <QTest>

namespace {

using M = SpeelmomentenbladModel;

// The model is tested without widgets: each test hands it the administration and a copy of the
// recital, changes moments by their id, and reads the list back as text. Questions come back as
// values whose action runs only when the test calls it. Nothing reaches the administration before
// bewaar, which combines the sheet's moments with the recital as it is stored by then. This
// calendar supplies the time zone for both the model and the expected texts.
const Kalender brussel = belgischeKalender();

// Writes each moment as begin and end with day and seconds, so that a shifted date or a stray
// second makes a comparison fail. Converting to the calendar's zone keeps the texts the same on a
// machine set to another time zone.
QStringList tijden(const QList<Repetitieuur>& uren) {
    QStringList uit;
    for (const Repetitieuur& uur : uren)
        uit.append(uur.begin.toTimeZone(brussel.tijdzone()).toString(u"d/M HH:mm:ss"_s) + u'-' +
                   uur.einde.toTimeZone(brussel.tijdzone()).toString(u"d/M HH:mm:ss"_s));
    return uit;
}

Repetitieuur moment(const QString& id, const QDateTime& begin, const QDateTime& einde, QStringList ids = {}) {
    return {id, begin, einde, std::move(ids)};
}

} // namespace

class SpeelmomentenbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void blokken_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<std::optional<QDateTime>>("einde");
        QTest::addColumn<bool>("heleDag");
        QTest::addColumn<int>("duur");
        QTest::addColumn<QString>("van");
        QTest::addColumn<QString>("tot");
        QTest::addColumn<QStringList>("blokken");
        // Seventy minutes in blocks of 30 give 30, 30 and a last one of 10: the final block is cut
        // off at the end of the recital.
        QTest::newRow("19:00 tot 20:10 per 30")
            << brusselOm(5, 9, 19) << std::optional(brusselOm(5, 9, 20, 10)) << false << 30 << u"19:00"_s
            << u"20:10"_s
            << QStringList{u"9/5 19:00:00-9/5 19:30:00"_s, u"9/5 19:30:00-9/5 20:00:00"_s,
                           u"9/5 20:00:00-9/5 20:10:00"_s};
        // A whole day offers no clock times of its own, so the range becomes 14:00 to 16:00. Its
        // 120 minutes split into 45, 45 and 30.
        QTest::newRow("hele dag per 45")
            << brusselOm(5, 9, 0) << std::optional<QDateTime>() << true << 45 << u"14:00"_s << u"16:00"_s
            << QStringList{u"9/5 14:00:00-9/5 14:45:00"_s, u"9/5 14:45:00-9/5 15:30:00"_s,
                           u"9/5 15:30:00-9/5 16:00:00"_s};
        // Without an end the range runs two hours from the begin, 18:30 to 20:30, which holds
        // exactly two blocks of an hour.
        QTest::newRow("geen einde: twee uur")
            << brusselOm(5, 9, 18, 30) << std::optional<QDateTime>() << false << 60 << u"18:30"_s
            << u"20:30"_s << QStringList{u"9/5 18:30:00-9/5 19:30:00"_s, u"9/5 19:30:00-9/5 20:30:00"_s};
        // An end before the begin collapses the range to 19:00 to 19:00, which leaves no room for
        // a block.
        QTest::newRow("einde voor begin: geen blokken")
            << brusselOm(5, 9, 19) << std::optional(brusselOm(5, 9, 18)) << false << 30 << u"19:00"_s
            << u"19:00"_s << QStringList{};
        // The end reads 23:00, that of the next day, but the blocks stop at midnight: a full hour
        // from 22:30 and then the 30 minutes that are left.
        QTest::newRow("meerdaags: tot het einde van de eerste dag")
            << brusselOm(5, 9, 22, 30) << std::optional(brusselOm(5, 10, 23)) << false << 60 << u"22:30"_s
            << u"23:00"_s << QStringList{u"9/5 22:30:00-9/5 23:30:00"_s, u"9/5 23:30:00-10/5 00:00:00"_s};
    }

    void blokken() {
        QFETCH(QDateTime, datum);
        QFETCH(std::optional<QDateTime>, einde);
        QFETCH(bool, heleDag);
        QFETCH(int, duur);
        QFETCH(QStringList, blokken);
        Repetitieopstelling s;
        // Only the copy changes. The model takes its range from the recital it is handed, not from
        // the one in the administration.
        s.concert.datum = datum;
        s.concert.einde = einde;
        s.concert.heleDag = heleDag;
        M m(*s.a, s.concert, brussel);
        QTEST(m.van().toTimeZone(brussel.tijdzone()).toString(u"HH:mm"_s), "van");
        QTEST(m.tot().toTimeZone(brussel.tijdzone()).toString(u"HH:mm"_s), "tot");
        QCOMPARE(m.kanBlokkenMaken(), !blokken.isEmpty());
        m.zetDuur(duur);
        // Also called for the row without room. It then leaves the list empty, and the block maker
        // stays in view.
        m.maakBlokken();
        QCOMPARE(tijden(m.uren()), blokken);
        QCOMPARE(m.toontBlokmaker(), blokken.isEmpty());
        for (const Repetitieuur& uur : m.uren())
            QVERIFY(uur.inschrijvingIds.isEmpty());
    }

    void beginwaarden() {
        Repetitieopstelling s;
        // Handed over as B, A, C and expected by begin time. B and C both start at 20:00, and C's
        // earlier end does not put it first.
        s.concert.uren = {moment(u"B"_s, brusselOm(5, 9, 20), brusselOm(5, 9, 20, 30)),
                          moment(u"A"_s, brusselOm(5, 9, 19), brusselOm(5, 9, 19, 30)),
                          moment(u"C"_s, brusselOm(5, 9, 20), brusselOm(5, 9, 20, 10))};
        M m(*s.a, s.concert, brussel);
        QCOMPARE(ids(m.uren()), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        QVERIFY(!m.toontBlokmaker());
        QCOMPARE(m.duur(), 30);
        QCOMPARE(m.ondertitel(), u"Lenteconcert · "_s + s.concert.datumtekst(brussel));
        // The subtitle is read from a newly built model, because the recital is changed after the
        // first one was made.
        s.concert.datumVolgt = true;
        QCOMPARE(M(*s.a, s.concert, brussel).ondertitel(), u"Lenteconcert · Datum volgt"_s);
        QCOMPARE(M::duurkeuzes().first(), (Keuze{u"10 minuten"_s, 10}));
        QCOMPARE(M::duurkeuzes().size(), 6);
    }

    void eenToevoegen() {
        Repetitieopstelling s;
        M m(*s.a, s.concert, brussel);
        m.zetDuur(15);
        // In an empty list the first moment starts with the recital and takes the chosen length:
        // 19:00 plus 15 minutes.
        m.voegSpeelmomentToe();
        QCOMPARE(tijden(m.uren()), QStringList{u"9/5 19:00:00-9/5 19:15:00"_s});
        m.zetBegin(m.uren()[0].id, brusselOm(5, 9, 20));
        m.zetEinde(m.uren()[0].id, brusselOm(5, 9, 20, 10));
        // From the second on, a moment starts where the last one ends and copies its length. After
        // 20:00 to 20:10 comes 20:10 to 20:20, not the 15 minutes chosen above.
        m.voegSpeelmomentToe();
        QCOMPARE(tijden(m.uren()).last(), u"9/5 20:10:00-9/5 20:20:00"_s);
        m.zetEinde(m.uren()[1].id, brusselOm(5, 9, 20, 10)); // ends where it begins
        // The last moment now has no length at all; the new one still gets one minute, 20:10 to
        // 20:11.
        m.voegSpeelmomentToe();
        QCOMPARE(tijden(m.uren()).last(), u"9/5 20:10:00-9/5 20:11:00"_s);
        m.maakBlokken(); // only for an empty list
        QCOMPARE(m.uren().size(), 3);
    }

    void deelnemersEnVragen() {
        Repetitieopstelling s;
        M m(*s.a, s.concert, brussel);
        // The programmes were stored as E2, E1 and the group, but come back as Ann, Koor, Zoë, in
        // the order of their names.
        QCOMPARE(m.ongeplaatst(), (QStringList{u"E1"_s, u"groep-H1"_s, u"E2"_s}));
        QCOMPARE(m.nietGeplaatstTekst(), std::nullopt); // no moments: the hint instead
        m.voegSpeelmomentToe();
        m.voegSpeelmomentToe();
        // The ids are copied before anything is removed, since positions in the list shift and ids
        // do not.
        const QString eerste = m.uren()[0].id, tweede = m.uren()[1].id;
        // An empty moment goes at once and returns no question.
        QCOMPARE(m.haalWeg(tweede), std::nullopt);
        QCOMPARE(m.uren().size(), 1);
        m.plaatsIn(eerste, u"E2"_s);
        QCOMPARE(m.nietGeplaatstTekst(), u"Nog in geen speelmoment: Ann Peeters, Koor"_s);
        // With someone in it, the call only returns the question. The moment stays, which is why
        // the same id can be filled further below.
        QCOMPARE(m.haalWeg(eerste)->uitleg, u"Er staan 1 deelnemer in. Pas na Bewaar is het voorgoed."_s);
        m.plaatsIn(eerste, u"E1"_s);
        m.plaatsIn(eerste, u"groep-H1"_s);
        const std::optional<Verwijdering> weg = m.haalWeg(eerste);
        QCOMPARE(weg->titel(), u"Dit speelmoment weghalen?"_s);
        QCOMPARE(weg->uitleg, u"Er staan 3 deelnemers in. Pas na Bewaar is het voorgoed."_s);
        QCOMPARE(M::aantaltekst(m.uren()[0]), u"3 deelnemers"_s);
        QVERIFY(m.ongeplaatst().isEmpty());
        QCOMPARE(m.nietGeplaatstTekst(), std::nullopt);
        // Taking one out leaves the others in the order in which they were placed.
        m.haalUitUur(eerste, u"E1"_s); // no question
        QCOMPARE(m.uren()[0].inschrijvingIds, (QStringList{u"E2"_s, u"groep-H1"_s}));

        // Asking empties nothing; the list is cleared when the action runs. Even then there is no
        // write, because only saving stores.
        const Verwijdering wis = m.wisAlles();
        QCOMPARE(wis.titel(), u"Alle speelmomenten wissen?"_s);
        QCOMPARE(wis.knop, u"Wis"_s);
        QCOMPARE(wis.uitleg,
                 u"Wie erin staat, staat dan in geen speelmoment meer. Pas na Bewaar is het voorgoed."_s);
        wis.uitvoeren();
        QVERIFY(m.uren().isEmpty());
        QVERIFY(m.toontBlokmaker());
        QVERIFY(s.o.schrijfacties().isEmpty());
    }

    void bewaar() {
        Repetitieopstelling s;
        M m(*s.a, s.concert, brussel);
        m.voegSpeelmomentToe();
        m.voegSpeelmomentToe();
        m.voegSpeelmomentToe();
        // A copy from before the changes, so that every call below keeps addressing the same
        // moment by id, whatever order the model puts them in.
        const QList<Repetitieuur> uren = m.uren();
        // Made on another day, out of order, with seconds, past midnight, and ending before it starts.
        m.zetBegin(uren[0].id, brusselOm(5, 2, 20).addSecs(13));
        m.zetEinde(uren[0].id, brusselOm(5, 2, 20, 20));
        m.zetBegin(uren[1].id, brusselOm(5, 2, 19));
        // Ends at 18:00, an hour before it starts. It is stored as 19:00 to 19:00, with the end
        // raised to the begin.
        m.zetEinde(uren[1].id, brusselOm(5, 2, 18));
        m.zetBegin(uren[2].id, brusselOm(5, 2, 23, 30));
        // Ends on the day after it begins. That distance survives the move: with the recital on 16
        // May the end becomes 17 May at 00:15.
        m.zetEinde(uren[2].id, brusselOm(5, 3, 0, 15));
        m.plaatsIn(uren[0].id, u"E9"_s); // no programme, still kept
        // Changed elsewhere while the sheet is open, and moved to another day.
        Activiteit elders = s.concert;
        elders.plaats = u"Aula"_s;
        elders.datum = brusselOm(5, 16, 19);
        // The model still holds the recital as it was when the sheet opened. Saving must take
        // place and day from this newer version and add only the moments; writing back the old
        // copy would lose "Aula".
        s.a->bewaarActiviteit(elders);
        QVERIFY(m.bewaar());
        const Activiteit t = s.a->activiteiten().first();
        QCOMPARE(t.plaats, u"Aula"_s);
        // All moments were made on 2 May and land on 16 May, the recital's new day, ordered by
        // begin time instead of by the order in which they were added.
        QCOMPARE(tijden(t.uren),
                 (QStringList{u"16/5 19:00:00-16/5 19:00:00"_s, u"16/5 20:00:00-16/5 20:20:00"_s,
                              u"16/5 23:30:00-17/5 00:15:00"_s}));
        QCOMPARE(t.uren[1].inschrijvingIds, QStringList{u"E9"_s});
    }

    void bewaarNaVerwijderen() {
        Repetitieopstelling s;
        M m(*s.a, s.concert, brussel);
        m.voegSpeelmomentToe();
        s.a->verwijderToonmoment(u"T"_s);
        // Noted after the deletion, which may write as well, so that the comparison at the end is
        // about the refused save alone.
        const QStringList voor = s.o.schrijfacties();
        QVERIFY(!m.bewaar());
        QCOMPARE(m.melding(), u"Dit toonmoment bestaat niet meer."_s);
        QVERIFY(s.a->activiteiten().isEmpty());
        QCOMPARE(s.o.schrijfacties(), voor);
    }
};

QTEST_GUILESS_MAIN(SpeelmomentenbladModelTest)
#include "SpeelmomentenbladModelTest.moc"
