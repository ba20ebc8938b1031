// The lesson before a date, and the previous and next lesson days of an enrolment or a weekly hour.
#include "Opstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a lesson of enrolment I1 at 15:00 on the given day of 2025. vul runs last, so a caller
// can overrule what is set here, as L20vroeg does with its hour.
Les lesOp(const QString& id, int maand, int dag, const std::function<void(Les&)>& vul) {
    Les l = les(id, u"I1"_s);
    // Emptied so that a lesson has content just where vul gives it; otherwise a bare lesson could
    // count as the previous one on the strength of content the case never asked for.
    l.lesinhoud.clear();
    l.datum = dagInBrussel(2025, maand, dag, 15);
    vul(l);
    return l;
}

// A whole-day free day that holds for one academy. Without tot it covers the single day van; with
// tot it is a period.
Activiteit lesvrij(const QString& academieId, const QDateTime& van, std::optional<QDateTime> tot = {}) {
    Activiteit a;
    // Academy and month-day together keep the ids apart when one case holds several free days,
    // such as vrij-A1013 and vrij-A1020.
    a.id = u"vrij-"_s + academieId + van.toString(u"MMdd"_s);
    a.titel = u"Lesvrij"_s;
    a.datum = van;
    a.einde = std::move(tot);
    a.heleDag = true;
    a.lesvrij = true;
    a.lesvrijVoor = {academieId};
    return a;
}

// Turns a found date into text that a data row can hold: the ISO day, or "geen" when nothing was
// found. The day is taken from the Belgian calendar, so the result doesn't hang on the time zone
// of the machine.
QString dag(const std::optional<QDateTime>& datum) {
    return datum ? belgischeKalender().dag(*datum).toString(Qt::ISODate) : u"geen"_s;
}

} // namespace

// Each slot builds its own Opstelling, so no lessons, hours or free days carry over from one data
// row to the next.
class AdministratieVorigeLessenTest : public QObject {
    Q_OBJECT

private slots:
    // Columns: what the cancelled lesson L13 still carries, the expected previous lesson, and the
    // expected previous lesson with assignments. All are strings, so the compiler won't notice
    // values in the wrong order.
    void vorigeLessen_data() {
        QTest::addColumn<QString>("afgelasteLes");
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("metOpdrachten");
        // A cancelled lesson counts only when it still passes on assignments or a reminder; the
        // lookup of assignments takes any lesson whose assignments are not empty, blanks included.
        QTest::newRow("afgelast zonder meer") << u""_s << u"L06"_s << u"L01"_s;
        // The two lookups part ways here: a reminder makes L13 the previous lesson, but it is no
        // assignment, so the other lookup goes on back to L01.
        QTest::newRow("afgelast met herinnering") << u"herinnering"_s << u"L13"_s << u"L01"_s;
        QTest::newRow("afgelast met spatie als opdracht") << u"opdrachten"_s << u"L13"_s << u"L13"_s;
    }

    // Runs both lookups on the same lessons, so that a row shows where they agree and where they
    // differ. Working back from 20 October they meet L13, L10, L06 and L01.
    void vorigeLessen() {
        QFETCH(QString, afgelasteLes);
        QFETCH(QString, vorige);
        QFETCH(QString, metOpdrachten);
        Opstelling o;
        Administratie& a = o.maak();
        // Handed over out of date order on purpose of the check: the answer has to follow from the
        // dates, not from the place in this list.
        a.zetLessen({
            lesOp(u"L20"_s, 10, 20, [](Les& l) { l.opdrachten = u"zelfde dag"_s; }),
            // Earlier on the day asked: still that day, so never the previous lesson.
            lesOp(u"L20vroeg"_s, 10, 20,
                  [](Les& l) {
                      l.datum = dagInBrussel(2025, 10, 20, 8);
                      l.opdrachten = u"zelfde dag, vroeger"_s;
                  }),
            lesOp(u"L01"_s, 10, 1, [](Les& l) { l.opdrachten = u"Oefen"_s; }),
            lesOp(u"L13"_s, 10, 13,
                  [&](Les& l) {
                      // L13 is cancelled in every row; the two conditions below add a reminder or
                      // assignments. In the first row neither applies, so L13 is passed over.
                      l.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
                      if (afgelasteLes == u"herinnering")
                          l.herinnering = u"Boek mee"_s;
                      if (afgelasteLes == u"opdrachten")
                          l.opdrachten = u" "_s;
                  }),
            lesOp(u"L10"_s, 10, 10, [](Les& l) { l.mailbericht = u"Tot dan"_s; }),
            lesOp(u"L06"_s, 10, 6, [](Les& l) { l.lesinhoud = u"Ladders"_s; }),
            record<Les>([](Les& l) {
                // Belongs to enrolment I2. With 17 October it is nearer than any earlier lesson of
                // I1 and it has assignments, so it would win both lookups if the enrolment were
                // not checked.
                l.id = u"ander"_s;
                l.inschrijvingId = u"I2"_s;
                l.datum = dagInBrussel(2025, 10, 17);
                l.opdrachten = u"x"_s;
            }),
        });
        // Nine o'clock lies between L20vroeg at 8:00 and L20 at 15:00. A comparison by time
        // instead of by day would return L20vroeg.
        const QDateTime maandag = dagInBrussel(2025, 10, 20, 9);
        const std::optional<Les> v = a.vorigeLesVanInschrijving(u"I1"_s, maandag, belgischeKalender());
        const std::optional<Les> m = a.vorigeLesMetOpdrachten(u"I1"_s, maandag, belgischeKalender());
        // In the first row this is L06: L13 is cancelled, and L10 has just a mail message, which
        // isn't enough to count. L06 has content but no assignments, so the lookup below ends at
        // L01.
        QCOMPARE(v ? v->id : QString(), vorige);
        QCOMPARE(m ? m->id : QString(), metOpdrachten);
        // Asked on the day of L01 itself, the earliest lesson: the day asked doesn't count and
        // nothing lies before it.
        QCOMPARE(a.vorigeLesVanInschrijving(u"I1"_s, dagInBrussel(2025, 10, 1), belgischeKalender()),
                 std::nullopt);
    }

    // Rows give the hours of the enrolment, the free days, the day asked, and the expected days
    // before and after it, with "geen" for none.
    void lesdatumVanInschrijving_data() {
        QTest::addColumn<QStringList>("uren");
        QTest::addColumn<QList<Activiteit>>("vrij");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("volgende");
        // 15 October 2025 is a Wednesday, with Mondays on the 13th and the 20th and Thursdays on
        // the 9th and the 16th.
        const QDateTime woensdag = dagInBrussel(2025, 10, 15);
        QTest::newRow("gewone week") << QStringList{u"ma"_s} << QList<Activiteit>() << woensdag
                                     << u"2025-10-13"_s << u"2025-10-20"_s;
        // The nearest day over all hours wins on either side: Monday the 13th over Thursday the
        // 9th, and Thursday the 16th over Monday the 20th.
        QTest::newRow("twee uren") << QStringList{u"ma"_s, u"do"_s} << QList<Activiteit>() << woensdag
                                   << u"2025-10-13"_s << u"2025-10-16"_s;
        // Both neighbouring Mondays are free, so the search goes one week further each way, to the
        // 6th and the 27th.
        QTest::newRow("lesvrije dagen overgeslagen") << QStringList{u"ma"_s}
                                                     << QList{lesvrij(u"A"_s, dagInBrussel(2025, 10, 13, 0)),
                                                              lesvrij(u"A"_s, dagInBrussel(2025, 10, 20, 0))}
                                                     << woensdag << u"2025-10-06"_s << u"2025-10-27"_s;
        // A Monday free at one academy still has the other academy's lesson.
        QTest::newRow("lesvrij bij één van twee academies")
            << QStringList{u"ma"_s, u"ma-b"_s} << QList{lesvrij(u"A"_s, dagInBrussel(2025, 10, 20, 0))}
            << woensdag << u"2025-10-13"_s << u"2025-10-20"_s;
        // The search ahead gives up before the free period is over: Monday 1 December is a lesson
        // day again, but at 47 days from 15 October it isn't returned. Looking back, the free
        // period reaches to the start of the school year.
        QTest::newRow("35 dagen lesvrij")
            << QStringList{u"ma"_s}
            << QList{lesvrij(u"A"_s, dagInBrussel(2025, 9, 1, 0), dagInBrussel(2025, 11, 30, 0))} << woensdag
            << u"geen"_s << u"geen"_s;
        // 31 August 2026 is a Monday itself and doesn't count as its own next or previous day. The
        // Monday after it, 7 September, falls in another school year.
        QTest::newRow("einde schooljaar") << QStringList{u"ma"_s} << QList<Activiteit>()
                                          << dagInBrussel(2026, 8, 31) << u"2026-08-24"_s << u"geen"_s;
        // The mirror image: 1 September 2025 is a Monday and the first day of the school year, so
        // there is no earlier lesson day.
        QTest::newRow("begin schooljaar") << QStringList{u"ma"_s} << QList<Activiteit>()
                                          << dagInBrussel(2025, 9, 1) << u"geen"_s << u"2025-09-08"_s;
        // Without hours: a week on, within the school year.
        QTest::newRow("zonder uren") << QStringList() << QList<Activiteit>() << woensdag << u"2025-10-08"_s
                                     << u"2025-10-22"_s;
        // 27 August plus seven days is 3 September 2026, past the end of the school year, so there
        // is no next day; seven days back is still inside it.
        QTest::newRow("zonder uren, week over de grens")
            << QStringList() << QList<Activiteit>() << dagInBrussel(2026, 8, 27) << u"2026-08-20"_s
            << u"geen"_s;
        QTest::newRow("zonder uren, laatste dag")
            << QStringList() << QList<Activiteit>() << dagInBrussel(2026, 8, 31) << u"2026-08-24"_s
            << u"geen"_s;
        QTest::newRow("zonder uren, eerste dag") << QStringList() << QList<Activiteit>()
                                                 << dagInBrussel(2025, 9, 1) << u"geen"_s << u"2025-09-08"_s;
    }

    // The store holds the same three hours in each row; uren decides which of them the enrolment
    // has.
    void lesdatumVanInschrijving() {
        QFETCH(QStringList, uren);
        QFETCH(QList<Activiteit>, vrij);
        QFETCH(QDateTime, datum);
        QFETCH(QString, vorige);
        QFETCH(QString, volgende);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s), academie(u"B"_s)});
        // ma and ma-b are both on Monday but at different academies. That lets a free day of A
        // cancel one and leave the other, as the row with two academies needs.
        a.zetLesuren({lesuur(u"ma"_s, u"A"_s), lesuur(u"ma-b"_s, u"B"_s, 2025, Weekdag::maandag, 900),
                      lesuur(u"do"_s, u"A"_s, 2025, Weekdag::donderdag)});
        a.zetActiviteiten(vrij);
        Inschrijving i = inschrijving(u"I1"_s, u"P1"_s);
        i.lesuurIds = uren;
        QCOMPARE(dag(a.vorigeLesdatumVanInschrijving(i, datum, belgischeKalender())), vorige);
        QCOMPARE(dag(a.volgendeLesdatumVanInschrijving(i, datum, belgischeKalender())), volgende);
    }

    // The same question for an enrolment whose hours change on 20 October; erbij holds the hours
    // from that day on.
    void lesdatumVanInschrijvingMetWissel_data() {
        QTest::addColumn<QStringList>("erbij");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("volgende");
        // Monday until 20 October, then Thursday: each day counts with the hours it had.
        QTest::newRow("voor de wissel")
            << QStringList{u"do"_s} << dagInBrussel(2025, 10, 15) << u"2025-10-13"_s << u"2025-10-23"_s;
        // Looking back over the change: Monday the 20th already falls under the new hours and
        // Thursday the 16th still under the old ones, so the answer is Monday the 13th.
        QTest::newRow("na de wissel")
            << QStringList{u"do"_s} << dagInBrussel(2025, 10, 22) << u"2025-10-13"_s << u"2025-10-23"_s;
        // Without hours from 20 October, the Mondays before it are still lesson days.
        QTest::newRow("uren gestopt")
            << QStringList() << dagInBrussel(2025, 10, 15) << u"2025-10-13"_s << u"geen"_s;
    }

    void lesdatumVanInschrijvingMetWissel() {
        QFETCH(QStringList, erbij);
        QFETCH(QDateTime, datum);
        QFETCH(QString, vorige);
        QFETCH(QString, volgende);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        a.zetLesuren({lesuur(u"ma"_s, u"A"_s), lesuur(u"do"_s, u"A"_s, 2025, Weekdag::donderdag)});
        Inschrijving i = inschrijving(u"I1"_s, u"P1"_s);
        i.lesuurIds = erbij;
        // The change takes effect at midnight, so 20 October itself already goes by the new hours.
        // lesuurIds above holds the same hours as the new side of the change; keep the two equal
        // when adding a row.
        i.lesuurwissels = {Lesuurwissel{dagInBrussel(2025, 10, 20, 0), {u"ma"_s}, erbij, {}}};
        QCOMPARE(dag(a.vorigeLesdatumVanInschrijving(i, datum, belgischeKalender())), vorige);
        QCOMPARE(dag(a.volgendeLesdatumVanInschrijving(i, datum, belgischeKalender())), volgende);
    }

    // The same search for one weekly hour, without an enrolment: free days and the borders of the
    // school year hold here too.
    void lesdatumVanLesuur() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        a.zetActiviteiten({lesvrij(u"A"_s, dagInBrussel(2025, 10, 20, 0))});
        Lesuur groep = lesuur(u"G"_s, u"A"_s);
        groep.vak = u"Koor"_s;
        const Kalender k = belgischeKalender();
        const QDateTime woensdag = dagInBrussel(2025, 10, 15);
        // Monday the 20th is free, so the next lesson day is a week later.
        QCOMPARE(dag(a.volgendeLesdatumVanLesuur(groep, woensdag, k)), u"2025-10-27"_s);
        QCOMPARE(dag(a.vorigeLesdatumVanLesuur(groep, woensdag, k)), u"2025-10-13"_s);
        // Asked on a lesson day: the 27th doesn't count because it is the day asked, the 20th
        // because it is free.
        QCOMPARE(dag(a.vorigeLesdatumVanLesuur(groep, dagInBrussel(2025, 10, 27), k)), u"2025-10-13"_s);
        // The time of day stays.
        QCOMPARE(a.volgendeLesdatumVanLesuur(groep, woensdag, k), std::optional(dagInBrussel(2025, 10, 27)));
        QCOMPARE(dag(a.volgendeLesdatumVanLesuur(groep, dagInBrussel(2026, 8, 31), k)), u"geen"_s);
        QCOMPARE(dag(a.vorigeLesdatumVanLesuur(groep, dagInBrussel(2025, 9, 1), k)), u"geen"_s);
        // From here on the hour takes place once. It then has no next or previous day, even though
        // the Mondays around the date would fit its weekday.
        groep.eenmaligOp = woensdag;
        QCOMPARE(dag(a.volgendeLesdatumVanLesuur(groep, woensdag, k)), u"geen"_s);
        QCOMPARE(dag(a.vorigeLesdatumVanLesuur(groep, woensdag, k)), u"geen"_s);
    }
};

// Starts the tests without a graphical application. The .moc include has to stay, because the
// class with Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(AdministratieVorigeLessenTest)
#include "AdministratieVorigeLessenTest.moc"
