// The lesson day before or after a date, as the lesson sheets step to it, and a stored lesson of an
// enrolment relative to a day. Every day is that of the calendar passed in, never the computer's.
#include "Opstelling.h"

#include "Kern/Lessen/Lesdagen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Whole days free of lessons at one academy, from the first day to the last, both included.
Activiteit lesvrij(const QString& academieId, QDate van, std::optional<QDate> tot = {}) {
    // The last day counts as free itself. Without one, einde stays unset and just the first day is
    // free: with 22 October given alone, the walk finds a lesson day again on 29 October.
    Activiteit a;
    // The id joins the academy and the first day, as in vrij-A2025-10-20. The row where both
    // academies are free on one day thus stores two activities with different ids.
    a.id = u"vrij-"_s + academieId + van.toString(Qt::ISODate);
    a.titel = u"Vakantie"_s;
    a.datum = dagInBrussel(van.year(), van.month(), van.day(), 0);
    if (tot)
        a.einde = dagInBrussel(tot->year(), tot->month(), tot->day(), 0);
    a.heleDag = true;
    a.lesvrij = true;
    // One activity frees one academy, so a day without lessons at both takes two of them.
    a.lesvrijVoor = {academieId};
    return a;
}

// The zone decides on which day and weekday a moment falls. The locale is fixed, so calendars made
// here differ in their zone alone.
Kalender kalenderIn(const QByteArray& zone) {
    return Kalender(QTimeZone(zone), QLocale(u"nl_BE"_s));
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once for each row.
class LesdagenAangrenzendTest : public QObject {
    Q_OBJECT

private slots:
    void aangrenzendeLesdag_data() {
        QTest::addColumn<QList<Lesuur>>("uren");
        QTest::addColumn<QList<Activiteit>>("vrij");
        QTest::addColumn<QDateTime>("datum");
        // 1 asks for the next lesson day and -1 for the previous one.
        QTest::addColumn<int>("stap");
        QTest::addColumn<QByteArray>("zone");    // of the calendar the walk is asked in
        QTest::addColumn<bool>("vanLesuur");     // asked of the first hour alone
        QTest::addColumn<QDateTime>("verwacht"); // invalid: no lesson day

        const Lesuur wo = lesuur(u"wo"_s, u"A"_s, 2025, Weekdag::woensdag);
        const Lesuur ma = lesuur(u"ma"_s, u"A"_s, 2025, Weekdag::maandag);
        // Shares its weekday with ma but belongs to the other academy, so that a free day at one
        // of them leaves the Monday with a lesson.
        const Lesuur maB = lesuur(u"ma-b"_s, u"B"_s, 2025, Weekdag::maandag, 900);
        const Lesuur doA = lesuur(u"do"_s, u"A"_s, 2025, Weekdag::donderdag);
        Lesuur eenmalig = lesuur(u"eenmalig"_s, u"A"_s, 2025, Weekdag::maandag);
        // 6 October is a Monday before the Wednesday that the rows ask from. A list holding this
        // hour still yields 20 October, which can only come from its weekday and not from this
        // date.
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 6, 0);
        // A default QDateTime is invalid and equals any other invalid one, which lets the test
        // compare "no lesson day" like an ordinary date.
        const QDateTime geen;
        const QByteArray brussel = "Europe/Brussels";
        const QDateTime woensdag = dagInBrussel(2025, 10, 15);

        // Past the change to winter time on 26 October: the time of day stays.
        QTest::newRow("volgende woensdag") << QList{wo} << QList<Activiteit>() << woensdag << 1 << brussel
                                           << false << dagInBrussel(2025, 10, 22);
        // From the 15th the walk passes the free 22nd and lands on the 29th. That is fourteen
        // calendar days but 337 hours, as the clock goes back on the 26th; adding fourteen times
        // 24 hours would come out an hour early.
        QTest::newRow("lesvrije woensdag overgeslagen")
            << QList{wo} << QList{lesvrij(u"A"_s, {2025, 10, 22})} << woensdag << 1 << brussel << false
            << dagInBrussel(2025, 10, 29);
        // The hour is at A, so a free day at B must not remove its Wednesday.
        QTest::newRow("lesvrij bij een andere academie")
            << QList{wo} << QList{lesvrij(u"B"_s, {2025, 10, 22})} << woensdag << 1 << brussel << false
            << dagInBrussel(2025, 10, 22);
        // From 1 October the 35th day is the fifth Wednesday, 5 November.
        QTest::newRow("vijf weken lesvrij")
            << QList{wo} << QList{lesvrij(u"A"_s, {2025, 10, 8}, QDate(2025, 11, 5))}
            << dagInBrussel(2025, 10, 1) << 1 << brussel << false << geen;
        // The mirror image: 29, 22, 15, 8 and 1 October are all free, and 1 October is the 35th
        // day back. Wednesday 24 September has a lesson but is too far away to be found.
        QTest::newRow("vijf weken lesvrij, terug")
            << QList{wo} << QList{lesvrij(u"A"_s, {2025, 10, 1}, QDate(2025, 10, 29))}
            << dagInBrussel(2025, 11, 5) << -1 << brussel << false << geen;
        // The free period ends one day earlier than in the forward row above, so the 35th day, 5
        // November, is a lesson day. The two rows together fix the reach: day 35 is still looked
        // at, day 42 is not.
        QTest::newRow("vier weken lesvrij")
            << QList{wo} << QList{lesvrij(u"A"_s, {2025, 10, 8}, QDate(2025, 11, 4))}
            << dagInBrussel(2025, 10, 1) << 1 << brussel << false << dagInBrussel(2025, 11, 5);
        // The next Wednesday is 2 September 2026, which belongs to the following school year, so
        // there is no answer although the hour is weekly.
        QTest::newRow("laatste woensdag van het schooljaar")
            << QList{wo} << QList<Activiteit>() << dagInBrussel(2026, 8, 26) << 1 << brussel << false << geen;
        // A week back is 27 August 2025, before the school year starts.
        QTest::newRow("eerste woensdag van het schooljaar")
            << QList{wo} << QList<Activiteit>() << dagInBrussel(2025, 9, 3) << -1 << brussel << false << geen;
        // With several hours the nearest day of any of them wins: from Monday the 13th that is
        // Thursday the 16th, not the Monday after.
        QTest::newRow("maandag en donderdag")
            << QList{ma, doA} << QList<Activiteit>() << dagInBrussel(2025, 10, 13) << 1 << brussel << false
            << dagInBrussel(2025, 10, 16);

        // Two academies on one weekday: the day is skipped only when both are free.
        QTest::newRow("maandag lesvrij bij de eerste van twee academies")
            << QList{ma, maB} << QList{lesvrij(u"A"_s, {2025, 10, 20})} << woensdag << 1 << brussel << false
            << dagInBrussel(2025, 10, 20);
        // Looking back from Wednesday the 15th, B is free on Monday the 13th but A still teaches,
        // so the day stands. With the row above this shows that the order of the hours does not
        // matter.
        QTest::newRow("maandag lesvrij bij de tweede van twee academies")
            << QList{ma, maB} << QList{lesvrij(u"B"_s, {2025, 10, 13})} << woensdag << -1 << brussel << false
            << dagInBrussel(2025, 10, 13);
        // Neither academy teaches on the 20th, so the walk goes on a full week to the 27th.
        QTest::newRow("maandag lesvrij bij beide academies")
            << QList{ma, maB} << QList{lesvrij(u"A"_s, {2025, 10, 20}), lesvrij(u"B"_s, {2025, 10, 20})}
            << woensdag << 1 << brussel << false << dagInBrussel(2025, 10, 27);

        // Without hours the same weekday a week on; whether that is allowed is told by the first day.
        QTest::newRow("zonder uren, later")
            << QList<Lesuur>() << QList<Activiteit>() << dagInBrussel(2026, 3, 10) << 1 << brussel << false
            << dagInBrussel(2026, 3, 17);
        QTest::newRow("zonder uren, eerder")
            << QList<Lesuur>() << QList<Activiteit>() << dagInBrussel(2026, 3, 10) << -1 << brussel << false
            << dagInBrussel(2026, 3, 3);
        // 28 August 2026 lies in the school year, but a week later is 4 September, outside it.
        QTest::newRow("zonder uren, week over de grens")
            << QList<Lesuur>() << QList<Activiteit>() << dagInBrussel(2026, 8, 28) << 1 << brussel << false
            << geen;
        // The day asked from may lie outside the school year, as 31 August does here. The day that
        // is reached, 7 September, lies inside it, and that is enough.
        QTest::newRow("zonder uren, vanaf de dag voor het schooljaar")
            << QList<Lesuur>() << QList<Activiteit>() << dagInBrussel(2025, 8, 31) << 1 << brussel << false
            << dagInBrussel(2025, 9, 7);
        // A free day belongs to an academy and an empty list of hours names none, so 22 October
        // stands although A is free then.
        QTest::newRow("zonder uren, lesvrij telt niet")
            << QList<Lesuur>() << QList{lesvrij(u"A"_s, {2025, 10, 22})} << woensdag << 1 << brussel << false
            << dagInBrussel(2025, 10, 22);

        // A one-off hour in a list counts for its weekday; asked on its own it has no neighbours.
        QTest::newRow("eenmalig uur in een lijst") << QList{eenmalig} << QList<Activiteit>() << woensdag << 1
                                                   << brussel << false << dagInBrussel(2025, 10, 20);
        // The same hour and Wednesday as in the list row, but asked through the function for a
        // single hour: its one date has no next or previous day, whichever way the step goes.
        QTest::newRow("eenmalig uur, volgende")
            << QList{eenmalig} << QList<Activiteit>() << woensdag << 1 << brussel << true << geen;
        QTest::newRow("eenmalig uur, vorige")
            << QList{eenmalig} << QList<Activiteit>() << woensdag << -1 << brussel << true << geen;
        // The control for the two rows above: a weekly hour asked on its own does have neighbours,
        // here the Thursday before Wednesday the 15th.
        QTest::newRow("wekelijks uur alleen") << QList{doA} << QList<Activiteit>() << woensdag << -1
                                              << brussel << true << dagInBrussel(2025, 10, 9);

        // 20:00 on a Wednesday in Brussels is already Thursday in Tokyo.
        const QDateTime avond = dagInBrussel(2025, 10, 15, 20);
        // In Brussels the evening is still Wednesday, so the next Thursday is the day after, at
        // the same 20:00.
        QTest::newRow("donderdag in Brussel") << QList{doA} << QList<Activiteit>() << avond << 1 << brussel
                                              << false << dagInBrussel(2025, 10, 16, 20);
        // In Tokyo this moment is Thursday the 16th, 03:00. The next Thursday there is the 23rd at
        // 03:00, which is Wednesday the 22nd, 20:00 in Brussels. The time of day is kept in the
        // calendar's zone.
        QTest::newRow("donderdag in Tokio")
            << QList{doA} << QList<Activiteit>() << avond << 1 << QByteArray("Asia/Tokyo") << false
            << dagInBrussel(2025, 10, 22, 20);
        // Back from Thursday the 16th in Tokyo is Thursday the 9th at 03:00, or Wednesday the 8th
        // at 20:00 in Brussels.
        QTest::newRow("donderdag in Tokio, terug")
            << QList{doA} << QList<Activiteit>() << avond << -1 << QByteArray("Asia/Tokyo") << false
            << dagInBrussel(2025, 10, 8, 20);
    }

    void aangrenzendeLesdag() {
        QFETCH(QList<Lesuur>, uren);
        QFETCH(QList<Activiteit>, vrij);
        QFETCH(QDateTime, datum);
        QFETCH(int, stap);
        QFETCH(QByteArray, zone);
        QFETCH(bool, vanLesuur);
        QFETCH(QDateTime, verwacht);
        Opstelling o;
        Administratie& a = o.maak();
        // The walk stays within this year, so the rows at its edges depend on it being set.
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s), academie(u"B"_s)});
        a.zetLesuren(uren);
        a.zetActiviteiten(vrij);
        const Kalender kalender = kalenderIn(zone);
        // uren.first() needs a list that is not empty; the rows that set vanLesuur each hold
        // exactly one hour.
        const std::optional<QDateTime> gevonden =
            vanLesuur ? Lesdagen::aangrenzendeLesdagVanLesuur(a, uren.first(), datum, stap, kalender)
                      : Lesdagen::aangrenzendeLesdag(a, uren, datum, stap, kalender);
        QCOMPARE(gevonden.value_or(QDateTime()), verwacht);
    }

    void zoekLesVanInschrijving_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("vorige");
        // The Monday lesson at 20:00 in Brussels falls on the asked Tuesday in Tokyo.
        QTest::newRow("in Brussel") << QByteArray("Europe/Brussels") << u"maandagavond"_s;
        // 20:00 in Brussels is 03:00 the next day in Tokyo, so there the Monday lesson is no
        // longer before the asked day and the lesson of the 13th is the answer.
        QTest::newRow("in Tokio") << QByteArray("Asia/Tokyo") << u"vorige week"_s;
    }

    void zoekLesVanInschrijving() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, vorige);
        Opstelling o;
        Administratie& a = o.maak();
        const auto lesOp = [](const QString& id, const QString& inschrijvingId, const QDateTime& datum) {
            Les l = les(id, inschrijvingId);
            l.datum = datum;
            return l;
        };
        // Stored out of date order and with a lesson of another enrolment between them, so that
        // the sorting and the selection cannot succeed by accident.
        a.zetLessen({lesOp(u"vorige week"_s, u"I1"_s, dagInBrussel(2025, 10, 13, 14)),
                     lesOp(u"woensdag"_s, u"I1"_s, dagInBrussel(2025, 10, 22, 14)),
                     lesOp(u"ander"_s, u"I2"_s, dagInBrussel(2025, 10, 20, 14)),
                     lesOp(u"maandagavond"_s, u"I1"_s, dagInBrussel(2025, 10, 20, 20))});
        const Kalender kalender = kalenderIn(zone);
        const QDateTime dinsdag = dagInBrussel(2025, 10, 21);

        QStringList gezien;
        QList<QDateTime> dagbegins;
        // Takes the place of the search function. It visits every lesson it is handed, whatever
        // the test answers, and returns nothing, which brings the full list and its order into
        // view.
        const auto alles = [&](const QList<Les>& lessen, const std::function<bool(const Les&)>& test) {
            for (const Les& les : lessen) {
                gezien.append(les.id);
                test(les);
            }
            return std::optional<Les>();
        };
        // Notes the start of day that comes with each lesson; its answer is ignored by alles.
        const auto onthoud = [&](const Les&, const Kalender&, const QDateTime& dagbegin) {
            dagbegins.append(dagbegin);
            return false;
        };
        // The result is whatever the search function returns, so with alles it is empty even
        // though lessons were visited.
        QCOMPARE(Lesdagen::zoekLesVanInschrijving(a, u"I1"_s, dinsdag, kalender, alles, onthoud),
                 std::nullopt);
        // Newest first: the 22nd, the 20th, the 13th. The lesson of I2 is not offered at all.
        QCOMPARE(gezien, (QStringList{u"woensdag"_s, u"maandagavond"_s, u"vorige week"_s}));
        // Each of the three lessons is tested against the start of the asked day in the given
        // calendar, not against the moment passed in.
        QCOMPARE(dagbegins, QList<QDateTime>(3, kalender.beginVanDag(dinsdag)));

        // Because the lessons come newest first, the first one that starts on an earlier day is
        // also the most recent one before it. Wednesday the 22nd is offered first and fails the
        // test.
        const std::optional<Les> gevonden = Lesdagen::zoekLesVanInschrijving(
            a, u"I1"_s, dinsdag, kalender, Lesdagen::eersteLes,
            [](const Les& les, const Kalender& k, const QDateTime& dagbegin) {
                return k.beginVanDag(les.datum) < dagbegin;
            });
        // Without a result this compares an empty id, so the test fails with a readable difference
        // instead of reading an empty optional.
        QCOMPARE(gevonden ? gevonden->id : QString(), vorige);
    }
};

// A QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(LesdagenAangrenzendTest)
#include "LesdagenAangrenzendTest.moc"
