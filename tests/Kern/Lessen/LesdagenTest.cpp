// What the day view asks of the store: the lesson a sheet starts from, the row chosen for a
// moment, and the daily mail's rows.
#include "Opstelling.h"

#include "Kern/Lessen/Lesdagen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The id follows from the enrolment and the day, as in I1_20251013. Two lessons of one enrolment
// on one day therefore get the same id, and a test that needs both must give one another id.
Les lesOp(const QString& inschrijvingId, const QDateTime& datum, const QString& inhoud,
          const QString& opvolging, bool afgelast = false) {
    Les l = les(Les::lesIdVoorDatum(inschrijvingId, datum, belgischeKalender()), inschrijvingId);
    l.datum = datum;
    l.lesinhoud = inhoud;
    l.opTeVolgen = opvolging;
    // The presence of an Afgelasting is what marks a lesson as called off; its fields can keep
    // their defaults.
    if (afgelast)
        l.afgelast = Les::Afgelasting{};
    return l;
}

// An enrolment in exactly one hour, for the tests where the pupil matters; leden below puts every
// enrolment on pupil L1.
Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = {uur};
    return i;
}

// "I2:U-do" is enrolment I2 in hour U-do; the hours' ids name their weekday.
using Inschrijvingen = QList<Inschrijving>;
// The part before the first colon is the enrolment, the rest are its hours. "I2:U-do:U-ma" gives
// I2 two hours, and a plain "I1" gives an enrolment without hours. The order of the list is kept,
// as one row depends on it.
Inschrijvingen leden(const QStringList& lijst) {
    Inschrijvingen uit;
    for (const QString& tekst : lijst) {
        const QStringList delen = tekst.split(u':');
        Inschrijving i = inschrijving(delen.first(), u"L1"_s);
        i.lesuurIds = delen.mid(1);
        uit.append(i);
    }
    return uit;
}

} // namespace

class LesdagenTest : public QObject {
    Q_OBJECT

private slots:
    void lesOpDatumVoorLesbladNeemtPerVeldDeLaatsteOver() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s)});
        // Asked for 13 October, each field is looked up on its own. 6 October has content but
        // nothing to follow up, so that second field comes from 29 September. The called-off
        // lesson of the 8th, the other enrolment on the 9th and the later lesson of the 20th must
        // not contribute.
        a.zetLessen({lesOp(u"I1"_s, dagInBrussel(2025, 9, 29), u"Oud"_s, u"Toonladder C"_s),
                     lesOp(u"I1"_s, dagInBrussel(2025, 10, 6), u"Nieuwer"_s, {}),
                     lesOp(u"I1"_s, dagInBrussel(2025, 10, 8), u"Afgelast"_s, u"Afgelast"_s, true),
                     lesOp(u"I2"_s, dagInBrussel(2025, 10, 9), u"Andere leerling"_s, u"Andere"_s),
                     lesOp(u"I1"_s, dagInBrussel(2025, 10, 20), u"Later"_s, u"Later"_s)});

        const Les nieuw = Lesdagen::lesOpDatumVoorLesblad(a, u"I1"_s, dagInBrussel(2025, 10, 13, 0));
        // No lesson is stored on the 13th, so a new one is made up, with the id that belongs to
        // this enrolment and day.
        QCOMPARE(nieuw.id, u"I1_20251013"_s);
        QCOMPARE(nieuw.inschrijvingId, u"I1"_s);
        QCOMPARE(nieuw.schooljaar, Schooljaar{2025});
        QCOMPARE(nieuw.lesinhoud, u"Nieuwer"_s);
        QCOMPARE(nieuw.opTeVolgen, u"Toonladder C"_s); // the newest one that had it
        // The lesson of the 8th was called off, and that state does not carry over either.
        QVERIFY(!nieuw.isAfgelast());
        QCOMPARE(a.lessen().size(), 5); // nothing stored

        // A lesson stored that day is the one the sheet starts from.
        const Les bewaard = Lesdagen::lesOpDatumVoorLesblad(a, u"I1"_s, dagInBrussel(2025, 10, 20, 18));
        // The stored lesson keeps its own content; nothing from the earlier lessons is laid over
        // it.
        QCOMPARE(bewaard.lesinhoud, u"Later"_s);
    }

    void selectieSlaatEenAfgelasteLesOver() {
        Opstelling o;
        o.klok.zet(dagInBrussel(2025, 10, 13, 14)); // a Monday, during the 14:00 hour
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Aerts"_s),
                         leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Boon"_s)});
        // Both pupils share this one hour, so the moment alone does not decide between them.
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s)});
        a.zetInschrijvingen({lid(u"I1"_s, u"L1"_s, u"U1"_s), lid(u"I2"_s, u"L2"_s, u"U1"_s)});
        const Kalender kalender = belgischeKalender();
        // With no lesson called off, the first of the two is chosen.
        QCOMPARE(Lesdagen::daglijstkeuzeOpMoment(a, o.klok.nu(), kalender), std::optional<QString>(u"I1"_s));
        // I1 is now called off for this day, so the choice moves on to I2 in the same hour.
        a.zetLessen({lesOp(u"I1"_s, dagInBrussel(2025, 10, 13, 0), {}, {}, true)});
        QCOMPARE(Lesdagen::daglijstkeuzeOpMoment(a, o.klok.nu(), kalender), std::optional<QString>(u"I2"_s));
        // When everyone in the hour is called off there is nobody left to move on to, and the
        // choice falls back to the first instead of to nothing.
        a.zetLessen({lesOp(u"I1"_s, dagInBrussel(2025, 10, 13, 0), {}, {}, true),
                     lesOp(u"I2"_s, dagInBrussel(2025, 10, 13, 0), {}, {}, true)});
        QCOMPARE(Lesdagen::daglijstkeuzeOpMoment(a, o.klok.nu(), kalender), std::optional<QString>(u"I1"_s));

        // A group hour is chosen by its group key; a day without hours chooses nothing.
        Lesuur groep = lesuur(u"U1"_s, u"A1"_s);
        // Giving the hour a subject of its own is the only change, and it turns the hour into a
        // group: the answer is one key for the hour instead of an enrolment.
        groep.vak = u"Koor"_s;
        a.zetLesuren({groep});
        QCOMPARE(Lesdagen::daglijstkeuzeOpMoment(a, o.klok.nu(), kalender),
                 std::optional<QString>(u"groep-U1"_s));
        // 14 October is a Tuesday and the only hour is on Monday.
        QCOMPARE(Lesdagen::daglijstkeuzeOpMoment(a, dagInBrussel(2025, 10, 14, 14), kalender), std::nullopt);
    }

    void eerstvolgendeLesdag_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QStringList>("inschrijvingen");
        QTest::addColumn<QString>("verwacht"); // empty: no day
        QTest::addColumn<QDateTime>("dag");
        // 15 October 2025 is a Wednesday.
        const QDateTime woensdagAvond = dagInBrussel(2025, 10, 15, 18);
        // Today counts as the first day, even when the hour itself has passed, and the moment
        // comes back unchanged.
        QTest::newRow("vandaag, ook na het uur")
            << woensdagAvond << QStringList{u"I1:U-wo"_s} << u"I1"_s << woensdagAvond;
        // Five days on. The answer keeps the time of the moment asked, 18:00, and does not take
        // over that of the hour.
        QTest::newRow("volgende maandag, zelfde uur")
            << woensdagAvond << QStringList{u"I1:U-ma"_s} << u"I1"_s << dagInBrussel(2025, 10, 20, 18);
        // Counting Wednesday as the first day, Tuesday the 21st is the seventh, so every weekday
        // comes up once within the search.
        QTest::newRow("dinsdag is de zevende dag")
            << woensdagAvond << QStringList{u"I1:U-di"_s} << u"I1"_s << dagInBrussel(2025, 10, 21, 18);
        // I1 stands first but has its lesson on Friday the 17th; I2 on Thursday the 16th comes
        // earlier and wins.
        QTest::newRow("de vroegste dag wint van de lijst")
            << woensdagAvond << QStringList{u"I1:U-vr"_s, u"I2:U-do"_s} << u"I2"_s
            << dagInBrussel(2025, 10, 16, 18);
        // Both have Thursday, so the order of the list decides. The second hour of I2, on Monday,
        // comes later and plays no part.
        QTest::newRow("twee op een dag: de eerste")
            << woensdagAvond << QStringList{u"I3:U-do"_s, u"I2:U-do:U-ma"_s} << u"I3"_s
            << dagInBrussel(2025, 10, 16, 18);
        // From Friday the 24th to Monday the 27th is 73 hours, as the clock goes back on the 26th.
        // Adding 72 hours would give 17:00.
        QTest::newRow("over het einde van de zomertijd")
            << dagInBrussel(2025, 10, 24, 18) << QStringList{u"I1:U-ma"_s} << u"I1"_s
            << dagInBrussel(2025, 10, 27, 18);
        QTest::newRow("geen uur") << woensdagAvond << QStringList{u"I1"_s} << QString() << QDateTime();
        // U-x is not among the stored hours; such an id counts as no hour at all.
        QTest::newRow("onbekend uur")
            << woensdagAvond << QStringList{u"I1:U-x"_s} << QString() << QDateTime();
        QTest::newRow("geen inschrijving") << woensdagAvond << QStringList() << QString() << QDateTime();
    }
    void eerstvolgendeLesdag() {
        QFETCH(QDateTime, moment);
        QFETCH(QStringList, inschrijvingen);
        QFETCH(QString, verwacht);
        QFETCH(QDateTime, dag);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetLesuren({lesuur(u"U-ma"_s, u"A1"_s, 2025, Weekdag::maandag),
                      lesuur(u"U-di"_s, u"A1"_s, 2025, Weekdag::dinsdag),
                      lesuur(u"U-wo"_s, u"A1"_s, 2025, Weekdag::woensdag, 600),
                      lesuur(u"U-do"_s, u"A1"_s, 2025, Weekdag::donderdag),
                      lesuur(u"U-vr"_s, u"A1"_s, 2025, Weekdag::vrijdag)});
        const auto gevonden =
            Lesdagen::eerstvolgendeLesdag(a, leden(inschrijvingen), moment, belgischeKalender());
        // In the rows without an answer dag is left invalid and is not looked at.
        if (verwacht.isEmpty()) {
            QVERIFY(!gevonden);
            return;
        }
        // QVERIFY leaves the function when it fails, so the lines below can read the result
        // without a further check.
        QVERIFY(gevonden);
        // The answer is a pair: the enrolment, and the day on which it has its lesson.
        QCOMPARE(gevonden->first.id, verwacht);
        QCOMPARE(gevonden->second, dag);
        QCOMPARE(gevonden->second.time(), QTime(18, 0)); // wall-clock time in Brussels, not only the instant
    }

    void dagmailregels() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s)});
        const QDateTime dag = dagInBrussel(2025, 10, 13, 0);
        Les metTekst = lesOp(u"I1"_s, dag, {}, {});
        metTekst.mailbericht = u"Goed geoefend"_s;
        // Has the same text as metTekst and differs in the mail already sent, which alone must
        // keep it out of the rows.
        Les verstuurd = metTekst;
        // The copy carries the id of metTekst, so it needs one of its own to be told apart in the
        // result.
        verstuurd.id = u"ander"_s;
        verstuurd.mails = {Les::Verstuurd{}};
        Les leeg = lesOp(u"I1"_s, dag, {}, {});
        leeg.id = u"leeg"_s;
        // Spaces and line breaks do not count as a message.
        leeg.mailbericht = u"  \n"_s;
        // A group lesson has the group key in the place of an enrolment. This one has no message,
        // only a note under L1, and that is enough for a row.
        Les groep = lesOp(u"groep-U1"_s, dag, {}, {});
        groep.notities = {{u"L1"_s, u"Mooi"_s}};
        // Has a text, but hour U9 is not stored, so this group yields no row.
        Les zonderUur = lesOp(u"groep-U9"_s, dag, {}, {});
        zonderUur.mailbericht = u"Tekst"_s;
        a.zetLessen({metTekst, verstuurd, leeg, groep, zonderUur});
        QStringList ids;
        for (const Dagmail::Regel& r :
             Lesdagen::dagmailregels(a, dagInBrussel(2025, 10, 13, 18), belgischeKalender()))
            ids.append(r.id());
        // Of the five lessons two remain, in the order in which they were stored.
        QCOMPARE(ids, (QStringList{metTekst.id, groep.id}));
        QVERIFY(Lesdagen::heeftDagmailregels(a, dagInBrussel(2025, 10, 13, 18), belgischeKalender()));
        // The same lessons asked for a day later: none of them falls on the 14th.
        QVERIFY(!Lesdagen::heeftDagmailregels(a, dagInBrussel(2025, 10, 14, 18), belgischeKalender()));
        // zetLessen replaces the whole list, so metTekst and groep are gone and just the three
        // lessons that yield no row are left.
        a.zetLessen({verstuurd, leeg, zonderUur});
        QVERIFY(!Lesdagen::heeftDagmailregels(a, dagInBrussel(2025, 10, 13, 18), belgischeKalender()));
    }

    // A pupil's current request: newest first, a withdrawn one only when all are; other years and
    // other pupils never. The enrolment gets it only when the request names it.
    void lesmomentvraagVanInschrijving() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // Every request made here names enrolment I1 and no other, which is why the guitar
        // enrolment I2 finds none although it has the same pupil.
        const auto vraag = [](const QString& id, const QString& leerlingId, int dag, bool ingetrokken,
                              qint64 jaar = 2025) {
            Lesmomentvraag v;
            v.id = id;
            v.leerlingId = leerlingId;
            v.inschrijvingIds = {u"I1"_s};
            v.schooljaar = Schooljaar{jaar};
            v.gevraagdOp = dagInBrussel(2025, 10, dag);
            v.ingetrokken = ingetrokken;
            return v;
        };
        const Inschrijving piano = inschrijving(u"I1"_s, u"L1"_s);
        const Inschrijving gitaar = inschrijving(u"I2"_s, u"L1"_s);
        // Gives the id of the request found, or a dash, which none of the requests has as its id.
        const auto van = [&](const Inschrijving& i) {
            const std::optional<Lesmomentvraag> v = Lesdagen::lesmomentvraagVanInschrijving(a, i);
            return v ? v->id : u"-"_s;
        };
        QCOMPARE(van(piano), u"-"_s);
        // The two requests of 9 October are the newest by date, but one is of school year 2024 and
        // the other of pupil L2. That leaves nieuw of the 5th, withdrawn, and oud of the 1st. The
        // school year is read from its own field: the 2024 request was also asked in October 2025.
        a.zetLesmomentvragen({vraag(u"oud"_s, u"L1"_s, 1, false), vraag(u"nieuw"_s, u"L1"_s, 5, true),
                              vraag(u"ander jaar"_s, u"L1"_s, 9, false, 2024),
                              vraag(u"andere leerling"_s, u"L2"_s, 9, false)});
        QCOMPARE(van(piano), u"oud"_s); // the newer one is withdrawn
        QCOMPARE(van(gitaar), u"-"_s);  // not asked about this subject
        // The first in the list is oud, so after this both requests of L1 for 2025 are withdrawn.
        a.wijzigLesmomentvragen([&](QList<Lesmomentvraag>& l) { l[0].ingetrokken = true; });
        QCOMPARE(van(piano), u"nieuw"_s); // all withdrawn: the newest
        // The lookup by pupil, without an enrolment, also gives nothing when the pupil has no
        // request.
        QCOMPARE(Lesdagen::lesmomentvraagVanLeerling(a, u"L3"_s), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(LesdagenTest)
#include "LesdagenTest.moc"
