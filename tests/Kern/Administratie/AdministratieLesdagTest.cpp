// Which lesson hours take place on a date, in which order, and which academies are lesson-free.
#include "Opstelling.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Monday 20 October 2025.
const QDateTime maandag = dagInBrussel(2025, 10, 20, 9);

// An hour that takes place once, on the day of op. Its weekday is Friday whatever the date, so one
// on Monday 20 October can be found only through eenmaligOp. begin counts minutes from midnight:
// 840 is 14:00.
Lesuur eenmalig(const QString& id, const QString& academieId, const QDateTime& op, qint64 begin = 840) {
    Lesuur u = lesuur(id, academieId, 2025, Weekdag::vrijdag, begin);
    u.eenmaligOp = op;
    return u;
}

// A lesson-free activity for whole days. Without tot it lasts one day; with an empty voor it is
// not limited to certain academies. The title doubles as id, so an activity without a title needs
// an id set afterwards.
Activiteit verlof(const QString& titel, const QDateTime& van, std::optional<QDateTime> tot = std::nullopt,
                  QStringList voor = {}) {
    Activiteit a;
    a.id = titel;
    a.titel = titel;
    a.datum = van;
    a.einde = std::move(tot);
    a.heleDag = true;
    a.lesvrij = true;
    a.lesvrijVoor = std::move(voor);
    return a;
}

} // namespace

// The functions under test work out their answer from what the Administratie holds, the date and
// the Belgian calendar. Each test therefore fills a fresh one through the zet functions and
// compares the answers. Dates centre on Monday 20 October 2025; passing another date moves the
// question without touching the data.
class AdministratieLesdagTest : public QObject {
    Q_OBJECT

private slots:
    void urenVanEenDag() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s, u"beuk"_s), academie(u"B"_s, u"Akker"_s)});
        // Nine hours, of which six remain on 20 October: dinsdag falls out by weekday, ander-jaar
        // by school year and woensdag by its date. The one-off hour has 23:00 as its moment but
        // begins at minute 600. Only the day of that moment counts, so it comes first and not
        // last.
        a.zetLesuren({
            lesuur(u"a-900"_s, u"A"_s, 2025, Weekdag::maandag, 900),
            lesuur(u"b-840"_s, u"B"_s, 2025, Weekdag::maandag, 840),
            lesuur(u"a-840"_s, u"A"_s, 2025, Weekdag::maandag, 840),
            lesuur(u"weg-840"_s, u"X"_s, 2025, Weekdag::maandag, 840), // its academy is gone
            lesuur(u"a-840-2"_s, u"A"_s, 2025, Weekdag::maandag, 840),
            lesuur(u"dinsdag"_s, u"A"_s, 2025, Weekdag::dinsdag, 600),
            lesuur(u"ander-jaar"_s, u"A"_s, 2024, Weekdag::maandag, 600),
            eenmalig(u"vandaag-laat"_s, u"A"_s, dagInBrussel(2025, 10, 20, 23), 600),
            eenmalig(u"woensdag"_s, u"A"_s, dagInBrussel(2025, 10, 22), 600),
        });
        // By minute; at one minute by the academy's name in code-point order ("Akker" before
        // "beuk"), an academy that is gone first; the same academy in store order.
        QCOMPARE(
            ids(Lesdagen::lesurenOpDatum(a, maandag, belgischeKalender())),
            (QStringList{u"vandaag-laat"_s, u"weg-840"_s, u"b-840"_s, u"a-840"_s, u"a-840-2"_s, u"a-900"_s}));
        // No activities have been set, so no academy has a reason to be closed.
        QVERIFY(Lesdagen::lesvrijeRedenen(a, maandag, belgischeKalender()).isEmpty());

        // A date in August belongs to the school year that began the September before.
        QCOMPARE(ids(Lesdagen::lesurenOpDatum(a, dagInBrussel(2026, 8, 3), belgischeKalender())),
                 (QStringList{u"weg-840"_s, u"b-840"_s, u"a-840"_s, u"a-840-2"_s, u"a-900"_s}));
        // Without hours both lists are simply empty.
        a.zetLesuren({});
        QVERIFY(Lesdagen::lesurenOpDatum(a, maandag, belgischeKalender()).isEmpty());
        QVERIFY(Lesdagen::lesurenMetSluiting(a, maandag, belgischeKalender()).isEmpty());
    }

    // Two views of the same closed day. lesurenOpDatum leaves out the hours that are cancelled;
    // lesurenMetSluiting keeps them and adds the reason, for a screen that has to show both.
    void lesvrijeDagen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s, u"Wilgenveld"_s)});
        a.zetLesuren({lesuur(u"wekelijks"_s, u"A"_s, 2025, Weekdag::maandag, 840),
                      eenmalig(u"eenmalig"_s, u"A"_s, maandag, 900)});
        a.zetActiviteiten({verlof(u"Pedagogische studiedag"_s, dagInBrussel(2025, 10, 20, 0))});
        // The weekly hour drops out; the one-off hour still takes place.
        QCOMPARE(ids(Lesdagen::lesurenOpDatum(a, maandag, belgischeKalender())), QStringList{u"eenmalig"_s});
        // Both hours, again by minute: the weekly one at 840 with the title of the activity, the
        // one-off at 900 without a reason.
        const auto metReden = Lesdagen::lesurenMetSluiting(a, maandag, belgischeKalender());
        QCOMPARE(metReden.size(), 2);
        QCOMPARE(metReden[0].uur.id, u"wekelijks"_s);
        QCOMPARE(metReden[0].sluiting, std::optional<QString>(u"Pedagogische studiedag"_s));
        QCOMPARE(metReden[1].sluiting, std::nullopt);
        // One academy: the bare reason.
        QCOMPARE(Lesdagen::lesvrijeRedenen(a, maandag, belgischeKalender()),
                 QStringList{u"Pedagogische studiedag"_s});
    }

    // With more than one academy a reason needs the academy's name in front. Two academies share
    // the name Maan here, so reasons must be gathered by id: by name the two would merge.
    void redenenPerAcademie() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"Z"_s, u"Zon"_s), academie(u"M"_s, u"Maan"_s), academie(u"M2"_s, u"Maan"_s),
                        academie(u"O"_s, u"Open"_s), academie(u"V"_s, u"Vrij"_s)});
        // All on Monday except the fifth. M2 stands before M here, while the academies are stored
        // the other way round, so the result shows which of the two orders is followed.
        a.zetLesuren({lesuur(u"1"_s, u"Z"_s), lesuur(u"2"_s, u"M2"_s), lesuur(u"3"_s, u"M"_s),
                      lesuur(u"4"_s, u"O"_s), lesuur(u"5"_s, u"V"_s, 2025, Weekdag::dinsdag)});
        // Runs from 18 to 26 October, around the Monday in question. It has no title, and its
        // reason therefore reads "Vakantie".
        Activiteit vakantie = verlof(u""_s, dagInBrussel(2025, 10, 18, 0), dagInBrussel(2025, 10, 26, 0),
                                     {u"Z"_s, u"M2"_s, u"V"_s});
        vakantie.id = u"herfst"_s;
        // Closes Zon on a day on which the holiday closes it too. It stands before the holiday in
        // the list, yet "Zon: Vakantie" must win and Zon may appear only once.
        Activiteit dag =
            verlof(u"Facultatieve vrije dag"_s, dagInBrussel(2025, 10, 20, 0), std::nullopt, {u"Z"_s});
        Activiteit studiedag = verlof(u"Studiedag"_s, dagInBrussel(2025, 10, 20, 0), std::nullopt, {u"M"_s});
        a.zetActiviteiten({dag, vakantie, studiedag});
        // By name; the two named "Maan" keep the order of their first hour (M2, then M). "Open" is
        // not closed and "Vrij" has no hour on Monday. A holiday goes before a single day.
        QCOMPARE(Lesdagen::lesvrijeRedenen(a, maandag, belgischeKalender()),
                 (QStringList{u"Maan: Vakantie"_s, u"Maan: Studiedag"_s, u"Zon: Vakantie"_s}));
        // An academy that does not exist, or none at all, gives no reason and no failure.
        QCOMPARE(Lesdagen::lesvrijeReden(a, u"weg"_s, maandag, belgischeKalender()), std::nullopt);
        QCOMPARE(Lesdagen::lesvrijeReden(a, std::nullopt, maandag, belgischeKalender()), std::nullopt);
    }

    // Two activities of one day: the earlier start speaks; of two equal ones the first in the list.
    void voorrangVanRedenen() {
        // Laat starts at 8:00, the other two at midnight. In the first list Laat is in front and
        // still loses to Ochtend; in the second Ook and Ochtend start together, and Ook wins by
        // its place.
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        Activiteit ochtend = verlof(u"Ochtend"_s, dagInBrussel(2025, 10, 20, 0));
        Activiteit laat = verlof(u"Laat"_s, dagInBrussel(2025, 10, 20, 8));
        Activiteit ook = verlof(u"Ook"_s, dagInBrussel(2025, 10, 20, 0));
        a.zetActiviteiten({laat, ochtend, ook});
        QCOMPARE(Lesdagen::lesvrijeReden(a, u"A"_s, maandag, belgischeKalender()), u"Ochtend"_s);
        a.zetActiviteiten({ook, laat, ochtend});
        QCOMPARE(Lesdagen::lesvrijeReden(a, u"A"_s, maandag, belgischeKalender()), u"Ook"_s);
    }

    // The search starts on the day after van and reaches fourteen days ahead. The result keeps the
    // time of day of van: 19 October 9:00 leads to 20 October 9:00.
    void volgendeDagMetLesuren_data() {
        QTest::addColumn<QDateTime>("van");
        QTest::addColumn<bool>("vakantie"); // 21 October to 3 November
        QTest::addColumn<std::optional<QDateTime>>("volgende");
        QTest::newRow("de dag ervoor")
            << dagInBrussel(2025, 10, 19, 9) << false << std::optional(dagInBrussel(2025, 10, 20, 9));
        // The clock goes back on 26 October 2025, so from 20 to 27 October is one hour more than
        // seven times 24. The expected 7:00 holds only if days are added on the calendar and not
        // as seconds.
        QTest::newRow("nooit dezelfde dag")
            << dagInBrussel(2025, 10, 20, 7) << false << std::optional(dagInBrussel(2025, 10, 27, 7));
        // 4 November is the 15th day: too far.
        QTest::newRow("veertien dagen vakantie")
            << dagInBrussel(2025, 10, 20, 7) << true << std::optional<QDateTime>();
        // The Mondays 27 October and 3 November are closed, but a one-off hour takes place even in
        // a holiday. Saturday 1 November is eleven days ahead, within reach.
        QTest::newRow("de losse les in de vakantie")
            << dagInBrussel(2025, 10, 21, 7) << true << std::optional(dagInBrussel(2025, 11, 1, 7));
    }
    void volgendeDagMetLesuren() {
        QFETCH(QDateTime, van);
        QFETCH(bool, vakantie);
        QFETCH(std::optional<QDateTime>, volgende);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        // Mondays, a one-off hour on Tuesday 4 November and, from the 21st on, one on Saturday 1 November.
        QList<Lesuur> uren{lesuur(u"ma"_s, u"A"_s), eenmalig(u"4-nov"_s, u"A"_s, dagInBrussel(2025, 11, 4))};
        // Added only for the row that starts on the 21st. For a search from the 20th it would be
        // twelve days ahead and would be found, and the row for the fourteen-day limit would no
        // longer test that limit.
        if (van >= dagInBrussel(2025, 10, 21, 0))
            uren.append(eenmalig(u"1-nov"_s, u"A"_s, dagInBrussel(2025, 11, 1)));
        a.zetLesuren(uren);
        // The end is midnight at the start of 3 November, yet that Monday must be closed as well:
        // the last day of an activity counts in full.
        if (vakantie)
            a.zetActiviteiten(
                {verlof(u"Herfst"_s, dagInBrussel(2025, 10, 21, 0), dagInBrussel(2025, 11, 3, 0))});
        QCOMPARE(Lesdagen::volgendeDagMetLesuren(a, van, belgischeKalender()), volgende);
    }

    // geval describes the set-up: "vrij" followed by the letters of the closed academies, and
    // "+les" when the lesson is already stored. An empty text changes nothing.
    void heeftLesOpDatum_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<bool>("les");
        QTest::newRow("wekelijks uur") << u""_s << maandag << true;
        QTest::newRow("geen uur die dag") << u""_s << dagInBrussel(2025, 10, 21) << false;
        // The enrolment does not list this hour among its own; it counts because the hour names
        // the enrolment as a participant.
        QTest::newRow("deelnemer van een los uur") << u""_s << dagInBrussel(2025, 10, 22) << true;
        // Hours at two academies on Monday: the day is a lesson day while one of them is open,
        // whichever of the two comes first.
        QTest::newRow("lesvrij voor het eerste uur") << u"vrijA"_s << maandag << true;
        QTest::newRow("lesvrij voor het latere uur") << u"vrijB"_s << maandag << true;
        QTest::newRow("lesvrij voor beide") << u"vrijAB"_s << maandag << false;
        // Both academies are closed, as in the row above, but a lesson that is already recorded
        // makes it a lesson day all the same.
        QTest::newRow("lesvrij voor beide, maar de les bestaat al") << u"vrijAB+les"_s << maandag << true;
    }
    void heeftLesOpDatum() {
        QFETCH(QString, geval);
        QFETCH(QDateTime, datum);
        QFETCH(bool, les);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s), academie(u"B"_s)});
        Lesuur los = eenmalig(u"los"_s, u"A"_s, dagInBrussel(2025, 10, 22, 18));
        los.deelnemers = {u"I"_s};
        // The hour at 15:00 is stored before the one at 14:00, and the enrolment lists them in
        // that order too. The earliest hour is thus not the first one met, and neither may decide
        // alone.
        a.zetLesuren({lesuur(u"later-B"_s, u"B"_s, 2025, Weekdag::maandag, 900),
                      lesuur(u"vroeg-A"_s, u"A"_s, 2025, Weekdag::maandag, 840), los});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        i.lesuurIds = {u"later-B"_s, u"vroeg-A"_s};
        a.zetInschrijvingen({i});
        if (geval.startsWith(u"vrij")) {
            QStringList voor;
            // Drops "vrij" and what follows the plus sign, then takes each letter as an academy.
            // "vrijAB+les" becomes "AB+les", then "AB", so A and B are closed.
            for (const QChar academieId : geval.mid(4).section(u'+', 0, 0))
                voor.append(academieId);
            a.zetActiviteiten({verlof(u"Dicht"_s, dagInBrussel(2025, 10, 20, 0), std::nullopt, voor)});
        }
        if (geval.endsWith(u"+les")) {
            Les bestaand = ::les(u"I_20251020"_s, u"I"_s);
            bestaand.datum = dagInBrussel(2025, 10, 20, 0);
            a.zetLessen({bestaand});
        }
        QCOMPARE(Lesdagen::heeftLesOpDatum(a, i, datum, belgischeKalender()), les);
    }

    // Where a new lesson gets its school year: from the enrolment, or from the hour when the id is
    // "groep-" and an hour's id. When neither is found the current year, 2030, is used. The years
    // all differ, so the result shows the source.
    void nieuweLes_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("jaar");
        QTest::newRow("inschrijving") << u"I"_s << qint64(2024);
        QTest::newRow("onbekende inschrijving") << u"weg"_s << qint64(2030);
        QTest::newRow("groepsuur") << u"groep-G"_s << qint64(2026);
        QTest::newRow("onbekend groepsuur") << u"groep-weg"_s << qint64(2030);
    }
    void nieuweLes() {
        QFETCH(QString, id);
        QFETCH(qint64, jaar);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2030});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2024)});
        a.zetLesuren({lesuur(u"G"_s, u"A"_s, 2026)});
        // 15:00 plus 47 × 60 + 11 seconds is 15:47:11. A new lesson keeps this moment to the
        // second, while its id uses only the day.
        const QDateTime moment = dagInBrussel(2025, 10, 13, 15).addSecs(47 * 60 + 11);
        Les verwacht;
        verwacht.id = id + u"_20251013"_s;
        verwacht.inschrijvingId = id;
        verwacht.schooljaar = Schooljaar{jaar};
        verwacht.datum = moment;
        // Every other field empty, the type "les".
        const Les nieuw = Lesdagen::lesOpDatumOfNieuw(a, id, moment);
        QCOMPARE(nieuw, verwacht);
        QCOMPARE(nieuw.lestype, u"les"_s);
        // Counts the fields written out for a new lesson, so a field added to or dropped from the
        // document shows up here.
        QCOMPARE(nieuw.naarDocument().size(), 22); // all but `afgelast`
        // Not stored: a second call gives a second new one with the same id.
        QCOMPARE(Lesdagen::lesOpDatumOfNieuw(a, id, moment), nieuw);
        // Asking for a lesson must not save one, or opening a day would already leave a record.
        QVERIFY(a.lessen().isEmpty());

        // A stored lesson of that day in Brussels is found, at any hour of the day.
        Les bewaard = verwacht;
        // The stored moment is midnight, not 15:47:11, so the lookup below can succeed only by
        // comparing days.
        bewaard.datum = dagInBrussel(2025, 10, 13, 0);
        bewaard.lesinhoud = u"Etude"_s;
        a.zetLessen({bewaard});
        QCOMPARE(Lesdagen::lesOpDatumOfNieuw(a, id, dagInBrussel(2025, 10, 13, 23)), bewaard);
        // Midnight in Brussels on 14 October is still 22:00 on the 13th in UTC. Comparing days in
        // UTC would wrongly find the stored lesson; here a new, empty one must come back.
        QCOMPARE(Lesdagen::lesOpDatumOfNieuw(a, id, dagInBrussel(2025, 10, 14, 0)).lesinhoud, QString());
    }

    // What the lesson lists show under a lesson's name, and the academy they filter it by.
    void onderschriftEnAcademie_data() {
        // For a group the caption counts pupils and the academy comes from the hour. For one
        // enrolment the caption holds subject and year, and the academy comes from the pupil. What
        // cannot be found is left out, or gives an empty text.
        QTest::addColumn<QString>("inschrijvingId");
        QTest::addColumn<QString>("onderschrift");
        QTest::addColumn<QString>("academieId");
        QTest::newRow("groep van één") << u"groep-G1"_s << u"Groepsles \u00B7 1 leerling"_s << u"A"_s;
        QTest::newRow("groep zonder leerlingen")
            << u"groep-G0"_s << u"Groepsles \u00B7 0 leerlingen"_s << u"B"_s;
        QTest::newRow("onbekend groepsuur")
            << u"groep-weg"_s << u"Groepsles \u00B7 0 leerlingen"_s << QString();
        QTest::newRow("vak en leerjaar") << u"I"_s << u"Piano \u00B7 3.2"_s << u"A"_s;
        QTest::newRow("enkel leerjaar") << u"zonder-vak"_s << u"3.2"_s << u"A"_s;
        QTest::newRow("leerling onbekend") << u"wees"_s << u"Piano"_s << QString();
        QTest::newRow("inschrijving onbekend") << u"weg"_s << QString() << QString();
    }
    void onderschriftEnAcademie() {
        QFETCH(QString, inschrijvingId);
        QFETCH(QString, onderschrift);
        QFETCH(QString, academieId);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        // G1 gets one member through the enrolment K below; G0 gets none. They belong to different
        // academies, so the group rows also show that the hour decides.
        Lesuur g1 = lesuur(u"G1"_s, u"A"_s);
        g1.vak = u"Koor"_s;
        Lesuur g0 = lesuur(u"G0"_s, u"B"_s);
        g0.vak = u"Orkest"_s;
        a.zetLesuren({g1, g0});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        // Shown as "3.2" in the caption, the two numbers with a point between them.
        i.leerjaar = Leerjaar{3, 2};
        Inschrijving koor = inschrijving(u"K"_s, u"P"_s, 2025, u"Koor"_s);
        koor.lesuurIds = {u"G1"_s};
        // Copied after the year was set, so it has the same year and pupil and lacks only the
        // subject. Its caption then has no separator in front of the year.
        Inschrijving zonderVak = i;
        zonderVak.id = u"zonder-vak"_s;
        zonderVak.instrument.clear();
        // The last enrolment refers to a pupil who is not stored. Its subject can still be shown,
        // but there is no pupil to take an academy from.
        a.zetInschrijvingen({i, koor, zonderVak, inschrijving(u"wees"_s, u"weg"_s)});
        // The lesson is passed in and never stored; its inschrijvingId is enough to look up the
        // rest.
        const Les l = les(inschrijvingId + u"_20251013"_s, inschrijvingId);
        QCOMPARE(Lesdagen::lesonderschrift(a, l), onderschrift);
        QCOMPARE(Lesdagen::academieIdVanLes(a, l), academieId);
    }

    // The hour of one enrolment on a date, and the title of its lesson sheet.
    void lesdagVanEenInschrijving() {
        Opstelling o;
        Administratie& a = o.maak();
        const Kalender kalender = belgischeKalender();
        // The late Tuesday hour, 16:00, comes before the early one, 14:00, both in the store and
        // in the enrolment's list. Picking the first match would give the wrong hour.
        Lesuur dinsdagLaat = lesuur(u"di-laat"_s, u"A"_s, 2025, Weekdag::dinsdag, 960);
        Lesuur dinsdagVroeg = lesuur(u"di-vroeg"_s, u"A"_s, 2025, Weekdag::dinsdag, 840);
        Lesuur maandaguur = lesuur(u"ma"_s, u"A"_s, 2025, Weekdag::maandag, 840);
        // Begins at minute 840, the same as di-vroeg. On 4 November the two tie on time, and the
        // one-off hour has to win.
        Lesuur voorI = eenmalig(u"eenmalig"_s, u"A"_s, dagInBrussel(2025, 11, 4, 18));
        voorI.deelnemers = {u"I"_s};
        Lesuur voorJ = voorI;
        voorJ.id = u"niet-voor-I"_s;
        voorJ.deelnemers = {u"J"_s};
        a.zetLesuren({voorJ, dinsdagLaat, dinsdagVroeg, maandaguur, voorI});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        // The first id belongs to no stored hour and has to be skipped without ending the search.
        i.lesuurIds = {u"weg"_s, u"di-laat"_s, u"di-vroeg"_s};

        // On Tuesday 4 November the one-off hour, on every other Tuesday the earliest weekly one.
        QCOMPARE(Lesdagen::lesuurVanInschrijvingOpDatum(a, i, dagInBrussel(2025, 11, 4, 8), kalender)->id,
                 u"eenmalig"_s);
        QCOMPARE(Lesdagen::lesuurVanInschrijvingOpDatum(a, i, dagInBrussel(2025, 11, 11), kalender)->id,
                 u"di-vroeg"_s);
        QCOMPARE(Lesdagen::lesuurVanInschrijvingOpDatum(a, i, dagInBrussel(2026, 3, 3), kalender)->id,
                 u"di-vroeg"_s);
        // There is an hour on Monday in the store, but the enrolment does not have it. The title
        // below then holds only the day.
        QVERIFY(!Lesdagen::lesuurVanInschrijvingOpDatum(a, i, dagInBrussel(2025, 11, 3), kalender));
        QCOMPARE(Lesdagen::lesdagtitel(a, i, dagInBrussel(2025, 11, 3), kalender), u"Maandag 3 november"_s);

        Inschrijving opMaandag = inschrijving(u"M"_s, u"P"_s);
        opMaandag.lesuurIds = {u"ma"_s};
        // Minute 840 is 14:00. The hour lasts 50 minutes, so it ends at 14:50, and the times
        // follow the day in the title.
        QCOMPARE(Lesdagen::lesdagtitel(a, opMaandag, dagInBrussel(2025, 11, 3), kalender),
                 u"Maandag 3 november \u00B7 14:00\u201314:50"_s);
    }

    // Activities from the start of a day on: the known dates only, by date.
    void komendeActiviteiten() {
        // The question is put at 9:00 on 20 October, but the limit is the start of that day:
        // vanochtend at 8:00 is still included, gisteren is not. loopt-nog began on the 13th and
        // counts because it ends on the 24th; its early start puts it first. volgt has a date in
        // December, but is left out because its date is marked as not yet known.
        Opstelling o;
        Administratie& a = o.maak();
        Activiteit gisteren = verlof(u"gisteren"_s, dagInBrussel(2025, 10, 19, 20));
        Activiteit vanochtend = verlof(u"vanochtend"_s, dagInBrussel(2025, 10, 20, 8));
        Activiteit loopt = verlof(u"loopt-nog"_s, dagInBrussel(2025, 10, 13), dagInBrussel(2025, 10, 24));
        Activiteit volgt = verlof(u"volgt"_s, dagInBrussel(2025, 12, 1));
        volgt.datumVolgt = true;
        Activiteit later = verlof(u"later"_s, dagInBrussel(2025, 11, 1));
        a.zetActiviteiten({later, gisteren, vanochtend, volgt, loopt});
        QCOMPARE(ids(Activiteitgegevens::komendeActiviteiten(a, maandag)),
                 (QStringList{u"loopt-nog"_s, u"vanochtend"_s, u"later"_s}));
    }

    void ontbrekendeLessen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        // Now: Wednesday 15 October 2025, 12:00.
        Lesuur maandagUur = lesuur(u"ma"_s, u"A"_s, 2025, Weekdag::maandag, 840);
        Lesuur woensdagVroeg = lesuur(u"wo-vroeg"_s, u"A"_s, 2025, Weekdag::woensdag, 600); // ended at 10:50
        Lesuur woensdagLaat = lesuur(u"wo-laat"_s, u"A"_s, 2025, Weekdag::woensdag, 900);   // not yet
        // Begins at minute 1000, which is 16:40. On Monday 13 October it has long ended by the
        // time of the question.
        Lesuur groep = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::maandag, 1000);
        groep.vak = u"Koor"_s;
        Lesuur leegGroep = lesuur(u"leeg"_s, u"A"_s, 2025, Weekdag::maandag, 1000);
        leegGroep.vak = u"Orkest"_s;
        a.zetLesuren({maandagUur, woensdagVroeg, woensdagLaat, groep, leegGroep});
        // Has two past lesson days without a lesson, Monday the 13th and Wednesday the 15th. Only
        // the latest is reported, so an enrolment appears once at most.
        Inschrijving i1 = inschrijving(u"i1"_s, u"P"_s);
        i1.lesuurIds = {u"ma"_s, u"wo-vroeg"_s};
        // The 15:00 hour of today has not been held at noon, so the search goes back a week to 8
        // October. The group hour on the 13th is later than that, but is reported under the
        // group's own id and not for this enrolment.
        Inschrijving i2 = inschrijving(u"i2"_s, u"P"_s);
        i2.lesuurIds = {u"wo-laat"_s, u"G"_s};
        Inschrijving i3 = inschrijving(u"i3"_s, u"P"_s);
        i3.lesuurIds = {u"ma"_s};
        a.zetInschrijvingen({i1, i2, i3});
        // The last lesson day of i3 has its lesson, so i3 is not in the result. The Mondays before
        // it are not reported either.
        Les gegeven = les(u"i3_20251013"_s, u"i3"_s); // Monday 13 October: given
        a.zetLessen({gegeven});

        // Holds the id each missing lesson would get, an enrolment or group with its day. The
        // newest day comes first: the 15th, the 13th, then the 8th.
        QStringList uit;
        for (const OntbrekendeLes& l : Lesdagen::ontbrekendeLessen(a, o.klok.nu(), belgischeKalender()))
            uit.append(l.id());
        // i1: today's 10:00 hour has ended; i2: last week's Wednesday; the group on Monday; the
        // group without members gives nothing.
        QCOMPARE(uit, (QStringList{u"i1_20251015"_s, u"groep-G_20251013"_s, u"i2_20251008"_s}));
        // The sidebar's count is the same list's length.
        QCOMPARE(Lesdagen::aantalOntbrekendeLessen(a, o.klok.nu(), belgischeKalender()), uit.size());
    }
};

QTEST_GUILESS_MAIN(AdministratieLesdagTest)
#include "AdministratieLesdagTest.moc"
