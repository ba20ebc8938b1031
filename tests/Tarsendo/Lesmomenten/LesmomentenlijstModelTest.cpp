/*
 * Tests the model behind the list of weekly hours: its sections per branch, filters, selection,
 * menus, removal and row texts. The fixture stacks three layers, a store, the main screen's model
 * on top of it and the list's model on top of that. The selection lives in the state of the main
 * screen, so the tests set and read it there while they drive the list. Changes to the store reach
 * the list through its model, which decides whether the selection has to be trimmed. Two orders
 * matter throughout: the one by day and time, and the one shown per branch.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/LesmomentenlijstModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentrij.h"
#include "Tarsendo/Lesmomenten/Lesmomentrondje.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;

namespace {

Academie::Vestiging vestiging(const QString& id, const QString& naam) {
    return {id, naam, std::nullopt};
}

// The start is in minutes from midnight, so 840 is 14:00. Without a branch id the hour belongs to
// no branch.
Lesuur uur(const QString& id, const QString& academieId, Weekdag dag, qint64 begin,
           std::optional<QString> vestigingId) {
    Lesuur u = lesuur(id, academieId, 2025, dag, begin);
    u.vestiging = std::move(vestigingId);
    return u;
}

// "Muziek Noord" (MN) with the branches Zuid and Centrum, "Beeld" (BE) with Markt, and "Drama"
// without hours. Shown order: MN - Centrum U3 U2, MN - Zuid U1, BE - Markt U5, Zonder vestiging
// U4 (no branch), U6 (unknown academy), U7 (a removed branch). U8 is one-off, U9 of another year.
struct Lijst {
    // Each member uses the one before it, so this order also makes them go away in the right
    // sequence: the list first, the store last.
    Opstelling o;
    std::unique_ptr<HoofdSchermModel> hoofd;
    std::unique_ptr<LesmomentenlijstModel> model;

    // The ids in `vooraf` are selected before the list exists. Without `metUren` the store still
    // holds the one-off U8, so "no weekly hours" is not the same as an empty store.
    explicit Lijst(const QSet<QString>& vooraf = {}, bool metUren = true) {
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        Academie mn = academie(u"A1"_s, u"Muziek Noord"_s);
        mn.vestigingen = QList{vestiging(u"v2"_s, u"Zuid"_s), vestiging(u"v1"_s, u"Centrum"_s)};
        Academie be = academie(u"A2"_s, u"Beeld"_s);
        be.vestigingen = QList{vestiging(u"w1"_s, u"Markt"_s)};
        a.zetAcademies({mn, be, academie(u"A3"_s, u"Drama"_s)});
        Lesuur losse = uur(u"U8"_s, u"A1"_s, Weekdag::maandag, 600, u"v1"_s);
        // 6 October 2025 is a Monday, so U8 differs from a weekly Monday hour only by having a
        // date.
        losse.eenmaligOp = dagInBrussel(2025, 10, 6);
        if (metUren)
            a.zetLesuren({uur(u"U1"_s, u"A1"_s, Weekdag::dinsdag, 600, u"v2"_s),
                          uur(u"U2"_s, u"A1"_s, Weekdag::dinsdag, 840, u"v1"_s),
                          uur(u"U3"_s, u"A1"_s, Weekdag::maandag, 900, u"v1"_s),
                          uur(u"U4"_s, u"A1"_s, Weekdag::maandag, 800, std::nullopt),
                          uur(u"U5"_s, u"A2"_s, Weekdag::maandag, 700, u"w1"_s),
                          uur(u"U6"_s, u"A9"_s, Weekdag::woensdag, 600, std::nullopt),
                          uur(u"U7"_s, u"A1"_s, Weekdag::donderdag, 600, u"weg"_s), losse,
                          lesuur(u"U9"_s, u"A1"_s, 2024)});
        else
            a.zetLesuren({losse});
        a.zetGeladen(true);
        // The time zone and the language are fixed, so that dates and texts do not depend on the
        // machine that runs the tests.
        hoofd = std::make_unique<HoofdSchermModel>(
            a, HoofdSchermModel::Opties{Z::lesmomenten, false, true}, o.klok,
            Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        // This has to come before the list's model is made; otherwise no test could show that
        // building the list leaves the selection alone.
        hoofd->wijzig([&vooraf](HoofdSchermModel::Stand& s) { s.geselecteerdeLesuren = vooraf; });
        model = std::make_unique<LesmomentenlijstModel>(*hoofd);
    }
    Administratie& a() { return *o.store; }
    LesmomentenlijstModel& m() { return *model; }
    // Reads the main screen's state, so it also shows ids that the list itself does not display.
    QSet<QString> selectie() { return hoofd->stand().geselecteerdeLesuren; }
    // These come by day and time across all branches, unlike `volgorde()`, which follows the
    // sections.
    QStringList zichtbaar() { return ids(m().zichtbareUren()); }
};

} // namespace

class LesmomentenlijstModelTest : public QObject {
    Q_OBJECT

private slots:
    void secties() {
        Lijst l;
        QStringList titels;
        QList<QStringList> uren;
        for (const LesmomentenlijstModel::Sectie& sectie : l.m().groepen()) {
            titels.append(sectie.titel);
            uren.append(ids(sectie.uren));
        }
        // Academies keep their stored order, MN before BE, while branches go by name, Centrum
        // before Zuid. Drama has no hours and gets no section.
        QCOMPARE(titels,
                 (QStringList{u"MN - Centrum"_s, u"MN - Zuid"_s, u"BE - Markt"_s, u"Zonder vestiging"_s}));
        // Within a section the day counts before the time: U3 on Monday at 15:00 precedes U2 on
        // Tuesday at 14:00.
        QCOMPARE(uren,
                 (QList<QStringList>{{u"U3"_s, u"U2"_s}, {u"U1"_s}, {u"U5"_s}, {u"U4"_s, u"U6"_s, u"U7"_s}}));
        QCOMPARE(l.m().volgorde(),
                 (QStringList{u"U3"_s, u"U2"_s, u"U1"_s, u"U5"_s, u"U4"_s, u"U6"_s, u"U7"_s}));
        // Seven of the nine stored hours count; the one-off U8 and last year's U9 do not.
        QCOMPARE(l.m().aantaltekst(), u"7 lesmomenten"_s);
        QCOMPARE(l.m().leegtekst(), std::nullopt);
        QVERIFY(!l.m().zonderUren());
    }

    void filters_data() {
        QTest::addColumn<QString>("academie");
        QTest::addColumn<int>("dag"); // 0: none
        QTest::addColumn<QStringList>("zichtbaar");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<QString>("leeg");

        // By day and time: U4 Monday 13:20, U3 Monday 15:00, U1 Tuesday 10:00, U2 Tuesday 14:00,
        // U7 Thursday. U7 belongs to the academy even though its branch is gone.
        QTest::newRow("academie") << u"A1"_s << 0 << QStringList{u"U4"_s, u"U3"_s, u"U1"_s, u"U2"_s, u"U7"_s}
                                  << u"5 lesmomenten"_s << QString();
        QTest::newRow("één") << u"A2"_s << 0 << QStringList{u"U5"_s} << u"1 lesmoment"_s << QString();
        QTest::newRow("dag") << QString() << int(Weekdag::dinsdag) << QStringList{u"U1"_s, u"U2"_s}
                             << u"2 lesmomenten"_s << QString();
        QTest::newRow("academie zonder uren")
            << u"A3"_s << 0 << QStringList{} << u"0 lesmomenten"_s << u"Geen lesmomenten in deze academie."_s;
        // With both filters set, the empty text speaks of the day and not of the academy.
        QTest::newRow("dag zonder uren") << u"A2"_s << int(Weekdag::dinsdag) << QStringList{}
                                         << u"0 lesmomenten"_s << u"Geen lesmomenten op deze dag."_s;
    }
    void filters() {
        QFETCH(QString, academie);
        QFETCH(int, dag);
        QFETCH(QStringList, zichtbaar);
        QFETCH(QString, aantal);
        QFETCH(QString, leeg);
        Lijst l;
        // An empty academy or day 0 leaves that filter untouched, so such a row tests the list's
        // starting state as well.
        if (!academie.isEmpty())
            l.m().zetFilter(academie);
        if (dag != 0)
            l.m().zetDagFilter(Weekdag(dag));
        QCOMPARE(l.zichtbaar(), zichtbaar);
        QCOMPARE(l.m().aantaltekst(), aantal);
        QCOMPARE(l.m().leegtekst().value_or(QString()), leeg);
    }

    // Hidden hours leave the selection when the filters change, not when the list is first shown.
    void bijsnijden() {
        Lijst l({u"U1"_s, u"U8"_s});
        QCOMPARE(l.selectie(), (QSet<QString>{u"U1"_s, u"U8"_s}));
        // Tuesday shows U1 and U2. U1 stays and the one-off U8 goes, as the list never shows it.
        l.m().zetDagFilter(Weekdag::dinsdag);
        QCOMPARE(l.selectie(), QSet<QString>{u"U1"_s});
        l.m().zetDagFilter(Weekdag::maandag);
        QCOMPARE(l.selectie(), QSet<QString>());
        // Widening the filter does not bring back what was trimmed before.
        l.m().zetDagFilter(std::nullopt);
        QCOMPARE(l.selectie(), QSet<QString>());
        // A new hour the filters hide stays selected until the shown hours change.
        l.m().zetFilter(u"A2"_s);
        l.hoofd->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLesuren = {u"U2"_s}; });
        QList<Lesuur> uren = l.a().lesuren();
        // U10 belongs to A1 while the filter shows A2. The shown hours remain just U5, so the
        // hidden U2 keeps its place in the selection.
        uren.append(uur(u"U10"_s, u"A1"_s, Weekdag::vrijdag, 600, u"v1"_s));
        l.a().zetLesuren(uren);
        QCOMPARE(l.selectie(), QSet<QString>{u"U2"_s});
    }

    // The list shows its hours per branch, in another order than the week's; a change of the store
    // that leaves the shown hours as they were keeps an id the list does not show (a one-off lesson
    // chosen in the week timetable), from the first change on.
    void zelfdeUrenHoudenDeSelectie() {
        Lijst l({u"U8"_s});
        // Guards the test itself: if both orders were equal, comparing one with the other by
        // mistake would go unnoticed.
        QVERIFY(l.m().volgorde() != l.zichtbaar());
        // Two changes of the store in a row, an enrolment and the same hours once more. Neither
        // alters the shown hours, so U8 has to survive both.
        l.a().zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        l.a().zetLesuren(l.a().lesuren());
        QCOMPARE(l.selectie(), QSet<QString>{u"U8"_s});
        // Another order of the same hours is a change too: it trims, and keeps what is shown.
        l.hoofd->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLesuren = {u"U1"_s, u"U8"_s}; });
        // Moving U1 from Tuesday to Wednesday puts it after U2 in the order by day. The sections
        // look the same, since U1 is alone under Zuid, yet the selection is trimmed.
        QList<Lesuur> uren = l.a().lesuren();
        for (Lesuur& u : uren)
            if (u.id == u"U1"_s)
                u.weekdag = Weekdag::woensdag;
        l.a().zetLesuren(uren);
        QCOMPARE(l.selectie(), QSet<QString>{u"U1"_s});
    }

    // The gestures go by the shown order, not by the order of the day.
    void gebarenInGetoondeVolgorde() {
        Lijst l;
        // With nothing selected a step down takes the first shown hour, U3. By day and time that
        // would have been U5, on Monday at 11:40.
        QVERIFY(l.m().stap(1));
        QCOMPARE(l.selectie(), QSet<QString>{u"U3"_s});
        // The range runs from the anchor U3 to U5 in shown order, which takes in U2 and U1. The
        // anchor stays put, so a next shift-click would start from U3 again.
        l.m().klik(u"U5"_s, Qt::ShiftModifier);
        QCOMPARE(l.selectie(), (QSet<QString>{u"U3"_s, u"U2"_s, u"U1"_s, u"U5"_s}));
        QCOMPARE(l.m().anker(), std::optional(u"U3"_s));
        l.m().zetFilter(u"A1"_s);
        // Only what the filter shows is selected: the five hours of A1, without U5 from the
        // earlier range.
        QVERIFY(l.m().kiesAlles(Qt::ControlModifier));
        QCOMPARE(l.selectie(), (QSet<QString>{u"U3"_s, u"U2"_s, u"U1"_s, u"U4"_s, u"U7"_s}));
        // Selecting everything gives no single row to scroll to; a plain click does.
        QCOMPARE(l.m().scrolldoel(), std::nullopt);
        l.m().klik(u"U4"_s, Qt::NoModifier);
        QCOMPARE(l.m().scrolldoel(), std::optional(u"U4"_s));
    }

    void zonderWekelijkseUren() {
        Lijst l({}, false);
        QVERIFY(l.m().zonderUren());
        QCOMPARE(l.m().aantaltekst(), u"0 lesmomenten"_s);
        // This case is told by `zonderUren()`, so the text for an empty filter result stays
        // absent.
        QCOMPARE(l.m().leegtekst(), std::nullopt);
        // The gestures return false when there is no row to act on.
        QVERIFY(!l.m().stap(1));
        QVERIFY(!l.m().kiesAlles(Qt::ControlModifier));
        QVERIFY(l.m().toevoegbaar());
        l.m().voegToe();
        // The list's own sheet, not the window's.
        QVERIFY(l.m().nieuw());
        QVERIFY(!l.hoofd->stand().nieuwLesmoment);
        // The reported id is selected as it is, although the store has no hour N1 here.
        l.m().nieuwKlaar(u"N1"_s);
        QCOMPARE(l.hoofd->stand().geselecteerdeLesuren, QSet<QString>{u"N1"_s});
        l.m().nieuwGesloten();
        QVERIFY(!l.m().nieuw());
    }

    void toevoegenZonderAcademie() {
        Lijst l;
        l.a().zetAcademies({});
        QVERIFY(!l.m().toevoegbaar());
        // The hours are still there, but adding needs an academy. Calling it directly does nothing
        // either, so the rule does not hang on a disabled button.
        l.m().voegToe();
        QVERIFY(!l.m().nieuw());
    }

    void contextmenu() {
        Lijst l({u"U1"_s, u"U2"_s, u"U3"_s});
        const LesmomentenlijstModel::Menu gekozen = l.m().contextmenu(u"U2"_s);
        // Compared as sets, because the ids in the menu come in an order this test leaves open.
        QCOMPARE(QSet<QString>(gekozen.ids.cbegin(), gekozen.ids.cend()),
                 (QSet<QString>{u"U1"_s, u"U2"_s, u"U3"_s}));
        QCOMPARE(gekozen.bewerken, std::optional(u"Bewerk 3 lesmomenten…"_s));
        QCOMPARE(gekozen.verwijderen, u"Verwijder 3 lesmomenten…"_s);
        // U5 lies outside the selection, so its menu is about U5 alone, and editing in bulk is not
        // offered for one hour.
        const LesmomentenlijstModel::Menu ander = l.m().contextmenu(u"U5"_s);
        QCOMPARE(ander.ids, QStringList{u"U5"_s});
        QCOMPARE(ander.bewerken, std::nullopt);
        QCOMPARE(ander.verwijderen, u"Verwijderen…"_s);
        QCOMPARE(l.selectie().size(), 3); // opening a menu selects nothing
        l.m().bewerk(gekozen.ids);
        QCOMPARE(l.m().bulk(), std::optional(gekozen.ids));
        l.m().bulkGesloten();
        QCOMPARE(l.m().bulk(), std::nullopt);
    }

    void verwijderen() {
        Lijst l({u"U1"_s, u"U2"_s, u"U3"_s});
        Inschrijving i = inschrijving(u"I1"_s, u"L1"_s);
        // Places one pupil in U1. Here "L1" is the id of the pupil, not of an hour.
        i.lesuurIds = {u"U1"_s};
        l.a().zetInschrijvingen({i});
        // U5 starts at 700 minutes, which is 11:40.
        QCOMPARE(l.m().verwijdering({u"U5"_s}).titel(), u"Het lesmoment van maandag 11:40 verwijderen?"_s);
        QCOMPARE(l.m().verwijdering({u"U1"_s}).wat,
                 u"Het lesmoment van dinsdag 10:00, met 1 leerling erin"_s);
        const Verwijdering twee = l.m().verwijdering({u"U1"_s, u"U2"_s});
        // The pupils of all hours are added up: one in U1 and none in U2 gives 1.
        QCOMPARE(twee.wat, u"2 lesmomenten, met 1 leerling erin"_s);
        QCOMPARE(twee.knop, u"Verwijder"_s);
        QCOMPARE(twee.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        // Only this call removes the hours. They also leave the selection, while U3, not removed,
        // stays selected.
        twee.uitvoeren();
        QVERIFY(!l.a().lesuurMetId(u"U1"_s));
        QVERIFY(!l.a().lesuurMetId(u"U2"_s));
        QCOMPARE(l.selectie(), QSet<QString>{u"U3"_s});
    }

    void rijteksten_data() {
        QTest::addColumn<Lesuur>("uur");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("plaats");
        QTest::addColumn<bool>("losseLes");
        QTest::addColumn<QString>("bezetting");

        // 840 minutes is 14:00, and the 50 minutes of the test's hours end at 14:50. "1/4" is the
        // one enrolled pupil out of four places.
        Lesuur individueel = uur(u"U1"_s, u"A1"_s, Weekdag::dinsdag, 840, std::nullopt);
        QTest::newRow("zonder lokaal")
            << individueel << u"Dinsdag 14:00–14:50"_s << u"Geen lokaal"_s << false << u"1/4"_s;
        // A room that is present but empty reads the same as no room.
        Lesuur leeg = individueel;
        leeg.lokaal = QString();
        QTest::newRow("leeg lokaal") << leeg << u"Dinsdag 14:00–14:50"_s << u"Geen lokaal"_s << false
                                     << u"1/4"_s;
        // A group hour shows its subject after the room and gives only the number of pupils,
        // without a maximum.
        Lesuur groep = individueel;
        groep.lokaal = u"Zaal 2"_s;
        groep.vak = u"Samenspel"_s;
        QTest::newRow("groep") << groep << u"Dinsdag 14:00–14:50"_s << u"Zaal 2 · Samenspel"_s << false
                               << u"1"_s;
        Lesuur losse = individueel;
        // 4 March 2026 is a Wednesday. The hour still says Tuesday, so the title has to come from
        // the date.
        losse.eenmaligOp = dagInBrussel(2026, 3, 4);
        QTest::newRow("losse les") << losse << u"Woensdag 4 maart 14:00–14:50"_s << u"Geen lokaal"_s << true
                                   << u"1/4"_s;
    }
    void rijteksten() {
        QFETCH(Lesuur, uur);
        QFETCH(QString, titel);
        QFETCH(QString, plaats);
        QFETCH(bool, losseLes);
        QFETCH(QString, bezetting);
        Lijst l;
        Inschrijving i = inschrijving(u"I1"_s, u"L1"_s);
        i.lesuurIds = {u"U1"_s};
        l.a().zetInschrijvingen({i});
        // The texts come from the hour passed in, not from the store's own U1, which starts at
        // 10:00. The store supplies the enrolment, found through the shared id U1.
        const Lesmomentrij::Inhoud inhoud = Lesmomentrij::inhoud(l.a(), uur);
        QCOMPARE(inhoud.titel, titel);
        QCOMPARE(inhoud.plaats, plaats);
        QCOMPARE(inhoud.losseLes, losseLes);
        QCOMPARE(inhoud.bezetting, bezetting);
    }

    void rondje() {
        Lijst l;
        QCOMPARE(Lesmomentrondje::tekst(l.a().academieMetId(u"A1"_s)), u"MN"_s);
        // The store has no academy A9, and the badge then falls back to a question mark.
        QCOMPARE(Lesmomentrondje::tekst(l.a().academieMetId(u"A9"_s)), u"?"_s);
    }
};

// No GUI application is started. The row and badge classes are used only through static functions,
// so no widget is made.
QTEST_GUILESS_MAIN(LesmomentenlijstModelTest)
#include "LesmomentenlijstModelTest.moc"
