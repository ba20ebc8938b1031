// What the day list shows for a day and what its menus change, read from a store with hand-made hours.
#include "../../Kern/Opstelling.h"

#include "Kern/Lessen/Afgelastingen.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lessen/Daglijstmodel.h"

#include <QTest>
#include <QTimeZone>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

using Menuitem = Daglijstmodel::Menuitem;
using Reden = Les::Afgelasting::Reden;

// Default calendar for Dag::model, in the store's own zone. tijdzone passes a UTC calendar
// instead, to separate the user's day from the Brussels day.
Kalender brussel() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

// The title doubles as id, so two activities in one store need different titles. Without an
// academieId the day off holds for both academies, as the "lesvrij voor allen" row relies on; with
// one it closes that academy alone.
Activiteit lesvrij(const QString& titel, const QDateTime& dag, std::optional<QString> academieId = {}) {
    Activiteit a;
    a.id = titel;
    a.titel = titel;
    a.datum = dag;
    a.heleDag = true;
    a.lesvrij = true;
    a.academieId = std::move(academieId);
    return a;
}

// Monday 20 October 2025 (the clock stands on Wednesday 15 October). At 14:00 the group hour "koor" of
// Beeld (A2) and the hour "piano" of Muziek Noord (A1), which may hold two; at 15:00 the empty group
// hour "orkest" of Muziek Noord. Ann (I1) is in the choir and at the piano, with Cas (I3, no subject);
// Bram (I2) only sings. On 27 October Muziek Noord is closed but holds the one-off hour "los" for Ann.
struct Dag {
    Opstelling o;
    // Its initialiser calls into o, and members are built in the order they are declared, so this
    // line has to stay below o.
    Administratie& a = o.maak();
    QDateTime maandag = dagInBrussel(2025, 10, 20, 0);
    // These five optionals catch what the model asks for through its callbacks. Each starts empty
    // and is filled only when its callback runs, so a test can check both the request and its
    // absence. A second request of the same kind overwrites the first.
    std::optional<Verwijdering> verwijdering;
    std::optional<QString> bewerken;
    std::optional<Verplaatsverzoek> verplaatsen;
    std::optional<Leswijzigingverzoek> leswijziging;
    std::optional<QList<Lesmoment>> tochdoor;

    Dag() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Muziek Noord"_s), academie(u"A2"_s, u"Beeld"_s)});
        // Everyone has an address: a lesson that goes ahead after all asks whether to mail them.
        QList<Leerling> leerlingen{leerling(u"P1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s),
                                   leerling(u"P2"_s, u"A2"_s, u"Bram"_s, u"Claes"_s),
                                   leerling(u"P3"_s, u"A1"_s, u"Cas"_s, u"Aerts"_s)};
        // Taken by reference so the address ends up in the list itself; a copy would lose it
        // before zetLeerlingen.
        for (Leerling& l : leerlingen)
            l.contact = {contactgegeven(u"c"_s + l.id, Contactgegeven::Soort::email, l.id + u"@x.be"_s)};
        a.zetLeerlingen(leerlingen);
        Lesuur koor = lesuur(u"koor"_s, u"A2"_s);
        // The subject makes this a group hour: it gets one row, "groep-koor", instead of a row per
        // pupil. Piano has none set and is listed pupil by pupil.
        koor.vak = u"Koor"_s;
        Lesuur piano = lesuur(u"piano"_s, u"A1"_s);
        // Ann and Cas fill both places, which is what makes secties() expect "2/2" and a full
        // hour.
        piano.maxLeerlingen = 2;
        // The last argument is the start in minutes after midnight: 900 / 60 = 15:00. For "los"
        // below, 1000 gives 16:40, so it sorts after the choir on 27 October.
        Lesuur orkest = lesuur(u"orkest"_s, u"A1"_s, 2025, Weekdag::maandag, 900);
        orkest.vak = u"Orkest"_s;
        Lesuur los = lesuur(u"los"_s, u"A1"_s, 2025, Weekdag::maandag, 1000);
        // A one-off hour shows on this date alone. It is a Monday hour too, yet 20 October must
        // list just the other three.
        los.eenmaligOp = dagInBrussel(2025, 10, 27, 0);
        // The one-off hour names its participants itself; Ann's enrolment below does not list
        // "los" among its hours.
        los.deelnemers = {u"I1"_s};
        // Deliberately not in display order: piano stands before the choir here, while secties()
        // has to return the choir first.
        a.zetLesuren({piano, koor, orkest, los});
        Inschrijving ann = inschrijving(u"I1"_s, u"P1"_s);
        ann.lesuurIds = {u"koor"_s, u"piano"_s};
        Inschrijving bram = inschrijving(u"I2"_s, u"P2"_s);
        bram.lesuurIds = {u"koor"_s};
        Inschrijving cas = inschrijving(u"I3"_s, u"P3"_s, 2025, QString());
        cas.lesuurIds = {u"piano"_s};
        a.zetInschrijvingen({ann, bram, cas});
        // The first closure touches Muziek Noord only, leaving the choir of Beeld on 27 October;
        // the second has no academy and empties 3 November altogether.
        a.zetActiviteiten({lesvrij(u"Pedagogische studiedag"_s, dagInBrussel(2025, 10, 27, 0), u"A1"_s),
                           lesvrij(u"Allerheiligen"_s, dagInBrussel(2025, 11, 3, 0))});
        a.zetGeladen(true);
    }

    // The callbacks capture this, so the Dag must outlive the model and stay where it is. The
    // tests declare the Dag first, which makes the model go first at the end of the scope. The
    // model works on the live store and clock: a change made after this call shows in its next
    // answer.
    Daglijstmodel model(const QDateTime& datum, const Kalender& kalender = brussel()) {
        return Daglijstmodel(a, datum, kalender, o.klok,
                             {.verwijdering = [this](const Verwijdering& v) { verwijdering = v; },
                              .bewerken = [this](const QString& id) { bewerken = id; },
                              .verplaatsen = [this](const Verplaatsverzoek& v) { verplaatsen = v; },
                              .leswijziging = [this](const Leswijzigingverzoek& v) { leswijziging = v; },
                              .tochdoor = [this](const QList<Lesmoment>& m) { tochdoor = m; }});
    }
    // Looks in the store, past the model, to see whether an action created or removed a lesson.
    // The id is an enrolment id, or "groep-" plus the hour's id for a group lesson. Empty means no
    // lesson that day.
    std::optional<Les> lesVan(const QString& id, const QDateTime& dag) const {
        return Lesdagen::lesVanInschrijvingOpDatum(a, id, dag);
    }
};

// Separators become a dash, so one comparison covers both the titles and where the lines fall.
// Submenus are not entered; tests pass them in separately.
QStringList menutitels(const QList<Menuitem>& menu) {
    QStringList uit;
    for (const Menuitem& item : menu)
        uit.append(item.scheiding ? u"—"_s : item.titel);
    return uit;
}

// Returns a reference into the given list. On a temporary menu it may be used only within the same
// statement, as in entry(m.uurmenu(…), …).actie(); to keep the reference, keep the list in a
// variable. The first match wins, and submenus are not searched.
const Menuitem& entry(const QList<Menuitem>& menu, const QString& titel) {
    for (const Menuitem& item : menu)
        if (item.titel == titel)
            return item;
    // A missing title ends the whole test program. The QTest checks leave with a plain return,
    // which does not fit a function that must return a reference; qFatal never comes back, so no
    // return is needed after it.
    qFatal("no entry %s", qPrintable(titel));
}

QStringList sectieIds(const QList<Daglijstmodel::Sectie>& secties) {
    QStringList uit;
    for (const Daglijstmodel::Sectie& s : secties)
        uit.append(s.lesuur.id);
    return uit;
}

} // namespace

// QTest runs the private slots as tests. A slot ending in _data fills a table first, and the slot
// of the same name then runs once per row. Each test builds its own Dag, so no test depends on
// what another changed or on their order.
class DaglijstmodelTest : public QObject {
    Q_OBJECT

private slots:
    // The computer runs on UTC, an hour or two behind the store's Brussels days.
    void initTestCase() {
        // initTestCase runs before the first test, so the zone is set before any date is worked
        // out. Brussels midnight on 20 October is 22:00 on 19 October in UTC: code that takes the
        // day from the computer's zone lands a day early and fails here.
        qputenv("TZ", "UTC");
        // The C library keeps the zone it has read; this makes it look at TZ again.
        tzset();
    }

    void secties() {
        Dag d;
        Daglijstmodel m = d.model(d.maandag);
        // A snapshot: it does not follow later changes to the store. That is why the
        // single-academy check at the end calls m.secties() again.
        const QList<Daglijstmodel::Sectie> s = m.secties();
        // Two hours at 14:00 go by academy name; the same place is not repeated.
        QCOMPARE(sectieIds(s), (QStringList{u"koor"_s, u"piano"_s, u"orkest"_s}));
        QCOMPARE(s[0].plaats, d.a.academieEnVestiging(s[0].lesuur));
        QCOMPARE(s[0].academiestip, u"A2"_s);
        QCOMPARE(s[1].plaats, d.a.academieEnVestiging(s[1].lesuur));
        QCOMPARE(s[1].academiestip, u"A1"_s);
        // The orchestra follows the piano and both are at Muziek Noord, so place and dot are left
        // out. The choir and the piano differ in academy and each show their own.
        QCOMPARE(s[2].plaats, std::nullopt);
        QCOMPARE(s[2].academiestip, std::nullopt);
        QCOMPARE(s[0].begintijd, u"14:00"_s);
        QCOMPARE(s[0].eindtijd, u"14:50"_s);
        // The heading puts the subject in lower case, "Koor" becoming "koor"; groepsrij() expects
        // the row to keep the capital.
        QCOMPARE(s[0].vak, u"koor"_s);
        QCOMPARE(s[1].vak, std::nullopt);
        QVERIFY(!s[0].losseLes);

        // The group hour has one row; the piano two, in family-name order; the orchestra none.
        QCOMPARE(s[0].rijen.size(), 1);
        QCOMPARE(s[0].rijen[0].id, u"groep-koor"_s);
        // Without a maximum only the head count shows and the hour cannot be full: Ann and Bram
        // give "2". The piano has a maximum and shows "2/2".
        QCOMPARE(s[0].bezetting, u"2"_s);
        QVERIFY(!s[0].vol);
        QCOMPARE(s[1].rijen.size(), 2);
        // Aerts comes before Peeters, although the row shows the first name first and Ann precedes
        // Cas both by first name and in the store.
        QCOMPARE(s[1].rijen[0].naam, u"Cas Aerts"_s);
        QCOMPARE(s[1].rijen[1].naam, u"Ann Peeters"_s);
        QCOMPARE(s[1].bezetting, u"2/2"_s);
        QVERIFY(s[1].vol);
        QCOMPARE(s[1].leeg, std::nullopt);
        QVERIFY(s[2].rijen.isEmpty());
        QCOMPARE(s[2].leeg, u"Nog niemand in dit uur."_s);
        QCOMPARE(s[1].afgelast, std::nullopt);
        QCOMPARE(m.legeDag(), std::nullopt);

        // With a single academy no dot at all.
        d.a.zetAcademies({academie(u"A1"_s, u"Muziek Noord"_s)});
        QCOMPARE(m.secties()[0].academiestip, std::nullopt);
        // The choir's academy A2 has just left the store, yet its section keeps a place; only the
        // dot depends on there being several academies.
        QVERIFY(m.secties()[0].plaats);
    }

    // Closed for one of two academies: the other's hours and the one-off hour show, the reason nowhere.
    void lesvrijVoorEenAcademie() {
        Dag d;
        Daglijstmodel m = d.model(dagInBrussel(2025, 10, 27, 9));
        const QList<Daglijstmodel::Sectie> s = m.secties();
        // Piano and orchestra drop out with the closure of Muziek Noord. The one-off hour was
        // planned for this very date and stays.
        QCOMPARE(sectieIds(s), (QStringList{u"koor"_s, u"los"_s}));
        QVERIFY(s[1].losseLes);
        QCOMPARE(s[1].rijen.size(), 1);
        // A row in an individual hour carries the enrolment id, here I1, not the pupil id P1.
        QCOMPARE(s[1].rijen[0].id, u"I1"_s);
        QCOMPARE(m.legeDag(), std::nullopt);
    }

    void legeDag_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<bool>("zonderRooster");
        QTest::addColumn<QString>("symbool");
        QTest::addColumn<QStringList>("titels");
        QTest::addColumn<QString>("uitleg");
        QTest::addColumn<QString>("naar");
        // 3 November is closed for both academies, so there is one title for each, in order of
        // name. The next Monday, 10 November, is the first day with hours.
        QTest::newRow("lesvrij voor allen")
            << dagInBrussel(2025, 11, 3, 10) << false << u"beach.umbrella"_s
            << QStringList{u"Beeld: Allerheiligen"_s, u"Muziek Noord: Allerheiligen"_s}
            << u"Lesvrije dagen beheer je bij Activiteiten."_s << u"Naar maandag 10 november"_s;
        // The target is 27 October even though Muziek Noord is closed then: the choir of Beeld
        // still has its hour, and one hour is enough.
        QTest::newRow("dag zonder uren")
            << dagInBrussel(2025, 10, 21, 10) << false << u"moon.zzz"_s
            << QStringList{u"Geen les op dinsdag"_s} << QString() << u"Naar maandag 27 oktober"_s;
        // A Monday that normally has hours; the test empties the roster first. With no hours at
        // all there is nowhere to go, and the explanation points to setting up the roster instead.
        QTest::newRow("geen rooster") << dagInBrussel(2025, 10, 20, 10) << true << u"moon.zzz"_s
                                      << QStringList{u"Geen les op maandag"_s}
                                      << u"Zet je rooster op bij Beheer › Lesmomenten."_s << QString();
    }
    void legeDag() {
        QFETCH(QDateTime, datum);
        QFETCH(bool, zonderRooster);
        QFETCH(QString, symbool);
        QFETCH(QStringList, titels);
        QFETCH(QString, uitleg);
        QFETCH(QString, naar);
        Dag d;
        if (zonderRooster)
            d.a.zetLesuren({});
        Daglijstmodel m = d.model(datum);
        QVERIFY(m.secties().isEmpty());
        const std::optional<Daglijstmodel::LegeDag> leeg = m.legeDag();
        QVERIFY(leeg);
        QCOMPARE(leeg->symbool, symbool);
        QCOMPARE(leeg->titels, titels);
        // A missing explanation counts as an empty text, so a row can leave the column blank.
        QCOMPARE(leeg->uitleg.value_or(QString()), uitleg);
        QCOMPARE(leeg->naarTekst, naar);
        QCOMPARE(leeg->naar.has_value(), !naar.isEmpty());
        // The jump keeps the time on the clock, not the number of hours. From 21 to 27 October
        // summer time ends in between: 10:00 stays 10:00, though 145 hours pass instead of 144.
        if (leeg->naar)
            QCOMPARE(leeg->naar->time(), datum.toTimeZone(QTimeZone("Europe/Brussels")).time());
    }

    // "Naar …" looks 14 days ahead and no further.
    void naarBinnenVeertienDagen_data() {
        QTest::addColumn<int>("dagen");
        QTest::addColumn<bool>("getoond");
        // Counted from 21 October: 14 days is 4 November, still offered; 15 days is 5 November,
        // one too far.
        QTest::newRow("14 dagen") << 14 << true;
        QTest::newRow("15 dagen") << 15 << false;
    }
    void naarBinnenVeertienDagen() {
        QFETCH(int, dagen);
        QFETCH(bool, getoond);
        Dag d;
        Lesuur los = lesuur(u"later"_s, u"A1"_s);
        // Neither 4 nor 5 November is a Monday, the weekday this hour gets by default; for a
        // one-off hour the date decides.
        los.eenmaligOp = dagInBrussel(2025, 10, 21, 0).addDays(dagen);
        // Replaces the whole roster, so no weekly hour can offer an earlier day and hide the
        // limit.
        d.a.zetLesuren({los});
        const std::optional<Daglijstmodel::LegeDag> leeg = d.model(dagInBrussel(2025, 10, 21, 8)).legeDag();
        QVERIFY(leeg);
        QCOMPARE(leeg->naar.has_value(), getoond);
        if (getoond)
            QCOMPARE(leeg->naar, dagInBrussel(2025, 10, 21, 8).addDays(dagen));
    }

    void dagmenu() {
        Dag d;
        const QList<Menuitem> leeg = d.model(dagInBrussel(2025, 10, 21)).dagmenu();
        QCOMPARE(menutitels(leeg), (QStringList{u"Dag verplaatsen…"_s, u"Afwezigheid melden…"_s}));
        // Without hours the entries stay in the menu but are switched off, so the menu keeps its
        // shape from day to day.
        QVERIFY(!leeg[0].actief && !leeg[1].actief);

        Daglijstmodel m = d.model(d.maandag);
        const QList<Menuitem> menu = m.dagmenu();
        QVERIFY(menu[0].actief && menu[1].actief);
        menu[0].actie();
        QVERIFY(d.leswijziging);
        QVERIFY(std::holds_alternative<Leswijzigingverzoek::VerplaatsDag>(d.leswijziging->geval));
        QCOMPARE(d.leswijziging->dag(), d.maandag);
        menu[1].actie();
        // The absence request has overwritten the move request in d.leswijziging. This pointer
        // looks inside that optional, so it must be read before another action fills it again.
        const auto* afwezig = std::get_if<Leswijzigingverzoek::Afwezig>(&d.leswijziging->geval);
        QVERIFY(afwezig);
        QCOMPARE(afwezig->dag, d.maandag);
        // Empty means the whole day. The same request from an hour's menu names that one hour
        // here, as uurmenu() checks.
        QCOMPARE(afwezig->alleen, std::nullopt);
    }

    // Every entry of an individual hour, the cancellation with its reason, and its restoration.
    void uurmenu() {
        Dag d;
        Daglijstmodel m = d.model(d.maandag);
        // The empty third member means the hour as a whole; for a single pupil it holds the
        // enrolment id, as leerlingmenu() expects after a restoration.
        const Lesmoment uur{u"piano"_s, d.maandag, std::nullopt};
        QList<Menuitem> menu = m.uurmenu(u"piano"_s);
        QCOMPARE(menutitels(menu), (QStringList{u"Lesmoment bewerken…"_s, u"—"_s, u"Lesuur verplaatsen…"_s,
                                                u"Afwezigheid melden…"_s, u"—"_s, u"Dit uur ging niet door"_s,
                                                u"—"_s, u"Lesuur verwijderen…"_s}));
        entry(menu, u"Lesmoment bewerken…"_s).actie();
        QCOMPARE(d.bewerken, u"piano"_s);
        entry(menu, u"Lesuur verplaatsen…"_s).actie();
        QVERIFY(d.verplaatsen);
        QCOMPARE(d.verplaatsen->moment, uur);
        QCOMPARE(d.verplaatsen->inschrijvingId, std::nullopt);
        entry(menu, u"Afwezigheid melden…"_s).actie();
        QVERIFY(d.leswijziging);
        const auto* afwezig = std::get_if<Leswijzigingverzoek::Afwezig>(&d.leswijziging->geval);
        QVERIFY(afwezig);
        QCOMPARE(afwezig->alleen, std::optional(uur));

        // Refers into menu, so it may not be used after menu is assigned again below.
        const Menuitem& redenen = entry(menu, u"Dit uur ging niet door"_s);
        QVERIFY(redenen.actief);
        QCOMPARE(menutitels(redenen.submenu),
                 (QStringList{u"Leerkracht ziek"_s, u"Verlofdag"_s, u"Vakantie"_s, u"Lesverplaatsing"_s,
                              u"Studiedag"_s, u"Geen reden opgegeven"_s}));
        // The first reason here is "Leerkracht ziek". A pupil's own menu has "Leerling ziek" in
        // front, which moves the others one place.
        redenen.submenu[0].actie();
        // Each pupil's lesson of the day now exists, cancelled.
        for (const QString& id : {u"I1"_s, u"I3"_s}) {
            const std::optional<Les> les = d.lesVan(id, d.maandag);
            QVERIFY(les && les->afgelast);
            QCOMPARE(les->afgelast->reden, Reden::leerkrachtZiek);
        }
        QCOMPARE(m.secties()[1].afgelast, u"Leerkracht ziek"_s);
        QCOMPARE(m.leerlingrij(*d.a.inschrijvingMetId(u"I3"_s)).afgelast, u"Leerkracht ziek"_s);

        // Fetched again because the old list still has the entries from before the cancellation.
        // While the hour is cancelled it cannot be moved, and one "Toch doorgegaan" takes the
        // place of the reasons.
        menu = m.uurmenu(u"piano"_s);
        QCOMPARE(menutitels(menu),
                 (QStringList{u"Lesmoment bewerken…"_s, u"—"_s, u"Afwezigheid melden…"_s, u"—"_s,
                              u"Toch doorgegaan"_s, u"—"_s, u"Lesuur verwijderen…"_s}));
        entry(menu, u"Toch doorgegaan"_s).actie();
        // These lessons existed only because of the cancellation, so restoring removes them
        // entirely instead of leaving them behind without a mark.
        QCOMPARE(d.lesVan(u"I1"_s, d.maandag), std::nullopt);
        QCOMPARE(d.lesVan(u"I3"_s, d.maandag), std::nullopt);
        // One question for the whole hour, not one for each pupil. It is asked because 20 October
        // still lies ahead of the clock on 15 October.
        QCOMPARE(d.tochdoor, QList<Lesmoment>{uur});
        QCOMPARE(m.secties()[1].afgelast, std::nullopt);

        // The confirmation deletes the hour only when carried out.
        entry(menu, u"Lesuur verwijderen…"_s).actie();
        QVERIFY(entry(menu, u"Lesuur verwijderen…"_s).destructief);
        // A copy, made while the hour still exists; the title is compared with its description,
        // and the hour is gone by the end of the test.
        const Lesuur piano = *d.a.lesuurMetId(u"piano"_s);
        QVERIFY(d.verwijdering);
        QCOMPARE(d.verwijdering->titel(), u"Het lesuur van "_s + piano.omschrijving() + u" verwijderen?"_s);
        QCOMPARE(d.verwijdering->knop, u"Verwijder"_s);
        QCOMPARE(d.verwijdering->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        QVERIFY(d.a.lesuurMetId(u"piano"_s));
        d.verwijdering->uitvoeren();
        QCOMPARE(d.a.lesuurMetId(u"piano"_s), std::nullopt);
    }

    void uurmenuSoorten_data() {
        // The last title in each row is also the entry the test presses, so the delete entry has
        // to stay last.
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("lesuur");
        QTest::addColumn<QStringList>("titels");
        QTest::addColumn<bool>("redenenActief");
        const QDateTime maandag = dagInBrussel(2025, 10, 20, 0);
        QTest::newRow("groep") << maandag << u"koor"_s << QStringList{u"Lesmoment bewerken…"_s,
                                                                      u"—"_s,
                                                                      u"Groepsles verplaatsen…"_s,
                                                                      u"Afwezigheid melden…"_s,
                                                                      u"—"_s,
                                                                      u"Dit uur ging niet door"_s,
                                                                      u"—"_s,
                                                                      u"Lesuur verwijderen…"_s}
                               << true;
        // Nobody is in the orchestra, so there is no move entry and the reasons are switched off.
        // The absence and delete entries remain.
        QTest::newRow("zonder leden: niet te verplaatsen")
            << maandag << u"orkest"_s
            << QStringList{u"Lesmoment bewerken…"_s,    u"—"_s, u"Afwezigheid melden…"_s, u"—"_s,
                           u"Dit uur ging niet door"_s, u"—"_s, u"Lesuur verwijderen…"_s}
            << false;
        // Only the delete entry is worded differently for a one-off hour; the confirmation opens
        // with the same words as for a weekly one.
        QTest::newRow("losse les") << dagInBrussel(2025, 10, 27, 0) << u"los"_s
                                   << QStringList{u"Lesmoment bewerken…"_s,
                                                  u"—"_s,
                                                  u"Lesuur verplaatsen…"_s,
                                                  u"Afwezigheid melden…"_s,
                                                  u"—"_s,
                                                  u"Dit uur ging niet door"_s,
                                                  u"—"_s,
                                                  u"Losse les verwijderen…"_s}
                                   << true;
    }
    void uurmenuSoorten() {
        QFETCH(QDateTime, datum);
        QFETCH(QString, lesuur);
        QFETCH(QStringList, titels);
        QFETCH(bool, redenenActief);
        Dag d;
        Daglijstmodel m = d.model(datum);
        const QList<Menuitem> menu = m.uurmenu(lesuur);
        QCOMPARE(menutitels(menu), titels);
        QCOMPARE(entry(menu, u"Dit uur ging niet door"_s).actief, redenenActief);
        // Finds the delete entry under either name, "Lesuur verwijderen…" or "Losse les
        // verwijderen…".
        entry(menu, titels.last()).actie();
        QVERIFY(d.verwijdering);
        QVERIFY(d.verwijdering->titel().startsWith(u"Het lesuur van "_s));
    }

    // A group hour's cancellation lands on its group lesson; restoring an empty group asks nothing.
    void groepsuurAfgelast() {
        Dag d;
        Daglijstmodel m = d.model(d.maandag);
        entry(m.uurmenu(u"koor"_s), u"Dit uur ging niet door"_s).submenu[1].actie();
        // Looked up under "groep-koor": the group has one lesson for all its members, unlike the
        // piano, where each pupil gets a cancelled lesson.
        const std::optional<Les> groepsles = d.lesVan(u"groep-koor"_s, d.maandag);
        QVERIFY(groepsles && groepsles->afgelast);
        QCOMPARE(groepsles->afgelast->reden, Reden::verlofdag);
        QCOMPARE(m.groepsrij(*d.a.lesuurMetId(u"koor"_s)).afgelast, u"Verlofdag"_s);

        // Written straight into the store, since the menu keeps the reasons switched off for an
        // hour without members.
        d.a.zetAfgelasting(u"groep-orkest"_s, d.maandag, Reden::studiedag);
        const QList<Menuitem> menu = m.uurmenu(u"orkest"_s);
        QVERIFY(menutitels(menu).contains(u"Toch doorgegaan"_s));
        entry(menu, u"Toch doorgegaan"_s).actie();
        QCOMPARE(d.lesVan(u"groep-orkest"_s, d.maandag), std::nullopt);
        // Still empty: the choir was only cancelled, and the orchestra has no members to tell.
        QCOMPARE(d.tochdoor, std::nullopt);
    }

    // On a day gone by the lesson is restored without asking to tell the families.
    void tochDoorgegaanInHetVerleden() {
        Dag d;
        // The Monday before, two days earlier than the clock's 15 October.
        const QDateTime vorige = dagInBrussel(2025, 10, 13, 0);
        Daglijstmodel m = d.model(vorige);
        // Cancelled after the model was made; the menu below still offers the restoration, because
        // it is built from the store on each call.
        d.a.zetAfgelastingVanLesuur(u"piano"_s, vorige, Reden::vakantie);
        entry(m.uurmenu(u"piano"_s), u"Toch doorgegaan"_s).actie();
        QVERIFY(!Afgelastingen::isLesuurAfgelastOpDatum(d.a, u"piano"_s, vorige));
        QCOMPARE(d.tochdoor, std::nullopt);
    }

    void leerlingmenu() {
        Dag d;
        Daglijstmodel m = d.model(d.maandag);
        QList<Menuitem> menu = m.leerlingmenu(u"I1"_s);
        QCOMPARE(menutitels(menu), (QStringList{u"Deze les ging niet door"_s, u"Deze les verplaatsen…"_s}));
        QCOMPARE(menutitels(menu[0].submenu),
                 (QStringList{u"Leerling ziek"_s, u"Leerkracht ziek"_s, u"Verlofdag"_s, u"Vakantie"_s,
                              u"Lesverplaatsing"_s, u"Studiedag"_s, u"Geen reden opgegeven"_s}));
        // The move skips the choir, which comes first that day.
        menu[1].actie();
        QVERIFY(d.verplaatsen);
        // The moment names the whole piano hour, with its third member empty; which pupil moves is
        // told separately in inschrijvingId.
        QCOMPARE(d.verplaatsen->moment, (Lesmoment{u"piano"_s, d.maandag, std::nullopt}));
        QCOMPARE(d.verplaatsen->inschrijvingId, u"I1"_s);

        menu[0].submenu[0].actie();
        const std::optional<Les> ziek = d.lesVan(u"I1"_s, d.maandag);
        QVERIFY(ziek && ziek->afgelast);
        QCOMPARE(ziek->afgelast->reden, Reden::leerlingZiek);
        // Cas shares the piano hour, but cancelling Ann's lesson leaves his alone; the hour's menu
        // would have cancelled both.
        QCOMPARE(d.lesVan(u"I3"_s, d.maandag), std::nullopt);

        menu = m.leerlingmenu(u"I1"_s);
        // A cancelled lesson can only be restored: the reasons and the move both disappear until
        // then.
        QCOMPARE(menutitels(menu), QStringList{u"Toch doorgegaan"_s});
        menu[0].actie();
        QCOMPARE(d.lesVan(u"I1"_s, d.maandag), std::nullopt);
        // The first hour that holds her, the group hour included.
        QCOMPARE(d.tochdoor, (QList<Lesmoment>{{u"koor"_s, d.maandag, u"I1"_s}}));

        // Only in a group hour: the reasons, no move.
        QCOMPARE(menutitels(m.leerlingmenu(u"I2"_s)), QStringList{u"Deze les ging niet door"_s});
    }

    void leerlingrij_data() {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<bool>("leerjaar");
        QTest::addColumn<QString>("onderschrift");
        QTest::newRow("beide") << u"Piano"_s << true << u"Piano · 3.2"_s;
        QTest::newRow("alleen instrument") << u"Piano"_s << false << u"Piano"_s;
        QTest::newRow("alleen leerjaar") << QString() << true << u"3.2"_s;
        QTest::newRow("geen van beide") << QString() << false << u"Nog toe te wijzen"_s;
    }
    void leerlingrij() {
        QFETCH(QString, instrument);
        QFETCH(bool, leerjaar);
        QFETCH(QString, onderschrift);
        Dag d;
        // A changed copy that is never put back in the store: the subtitle must come from the
        // enrolment passed in. Leerjaar{3, 2} shows as "3.2", after the instrument if there is
        // one.
        Inschrijving i = *d.a.inschrijvingMetId(u"I1"_s);
        i.instrument = instrument;
        if (leerjaar)
            i.leerjaar = Leerjaar{3, 2};
        Daglijstmodel m = d.model(d.maandag);
        Daglijstmodel::Rij rij = m.leerlingrij(i);
        QCOMPARE(rij.onderschrift, onderschrift);
        QCOMPARE(rij.naam, u"Ann Peeters"_s);
        QCOMPARE(rij.leerlingId, u"P1"_s);
        // No lesson yet: no marks.
        QVERIFY(!rij.opname);
        QCOMPARE(rij.afgelast, std::nullopt);
        QCOMPARE(rij.mails, std::nullopt);
        QCOMPARE(rij.verjaardag, std::nullopt);
    }

    void leerlingrijMerktekens() {
        Dag d;
        // The :: is needed because the new variable les already hides the function of that name in
        // its own initialiser. The id must be the one for this enrolment and day, in the form
        // I1_20251020.
        Les les = ::les(Les::lesIdVoorDatum(u"I1"_s, d.maandag, belgischeKalender()), u"I1"_s);
        // 14 × 3600 seconds after Brussels midnight is 14:00, as the clocks do not change that
        // day.
        les.datum = d.maandag.addSecs(14 * 3600);
        les.opnames = {record<Les::Opname>([](Les::Opname& o) { o.id = u"o"_s; })};
        // A reason in the teacher's own words appears in the row exactly as written.
        les.afgelast = Les::Afgelasting::metEigenWoorden(u"Examen"_s);
        les.mails = {record<Les::Verstuurd>([](Les::Verstuurd& v) { v.id = u"m"_s; })};
        d.a.zetLessen({les});
        Leerling ann = *d.a.leerlingMetId(u"P1"_s);
        // Born 20 October 2015, so ten on the day shown. The clock still stands on 15 October,
        // which gives "op deze dag"; once it moves to the 20th the same model says "vandaag".
        ann.geboortedatum = dagInBrussel(2015, 10, 20, 0);
        d.a.zetLeerlingen({ann});
        Daglijstmodel m = d.model(d.maandag);
        const Daglijstmodel::Rij rij = m.leerlingrij(*d.a.inschrijvingMetId(u"I1"_s));
        QVERIFY(rij.opname);
        QCOMPARE(rij.afgelast, u"Examen"_s);
        QCOMPARE(rij.mails->size(), 1);
        QCOMPARE(rij.verjaardag, u"Jarig op deze dag — wordt 10"_s);
        d.o.klok.zet(dagInBrussel(2025, 10, 20, 9));
        QCOMPARE(m.leerlingrij(*d.a.inschrijvingMetId(u"I1"_s)).verjaardag, u"Jarig vandaag — wordt 10"_s);

        // A pupil the store no longer has: a dash, no avatar, no birthday; the lesson marks stay.
        const Daglijstmodel::Rij zonder = m.leerlingrij(inschrijving(u"I1"_s, u"weg"_s));
        QCOMPARE(zonder.naam, u"—"_s);
        // The lesson is found through the enrolment id I1 and not through the pupil, which is why
        // the cancellation survives while everything read from the pupil falls away.
        QCOMPARE(zonder.leerlingId, std::nullopt);
        QCOMPARE(zonder.verjaardag, std::nullopt);
        QCOMPARE(zonder.afgelast, u"Examen"_s);
    }

    void groepsrij_data() {
        QTest::addColumn<QStringList>("leden");
        QTest::addColumn<QStringList>("afwezig"); // empty with "-": no group lesson
        QTest::addColumn<QString>("onderschrift");
        QTest::newRow("geen les") << QStringList{u"I1"_s, u"I2"_s} << QStringList{u"-"_s}
                                  << u"Groepsles · 2 leerlingen"_s;
        QTest::newRow("niemand afwezig")
            << QStringList{u"I1"_s, u"I2"_s} << QStringList{} << u"Groepsles · 2 leerlingen"_s;
        // Only absentees who are still members count: I2 is one, I3 is not, so the text says 1 and
        // not 2.
        QTest::newRow("afwezig, een oud lid niet meegeteld")
            << QStringList{u"I1"_s, u"I2"_s} << QStringList{u"I2"_s, u"I3"_s}
            << u"Groepsles · 2 leerlingen, 1 afwezig"_s;
        QTest::newRow("een leerling")
            << QStringList{u"I2"_s} << QStringList{u"I2"_s} << u"Groepsles · 1 leerling, 1 afwezig"_s;
        // Ann is marked absent but no longer belongs to the group; nothing is left to count, and
        // zero takes the plural.
        QTest::newRow("nul leerlingen")
            << QStringList{} << QStringList{u"I1"_s} << u"Groepsles · 0 leerlingen"_s;
    }
    void groepsrij() {
        QFETCH(QStringList, leden);
        QFETCH(QStringList, afwezig);
        QFETCH(QString, onderschrift);
        Dag d;
        QList<Inschrijving> inschrijvingen = d.a.inschrijvingen();
        // Rewrites the hours of all enrolments, also those not in the row, so the choir has
        // exactly the members listed.
        for (Inschrijving& i : inschrijvingen)
            i.lesuurIds = leden.contains(i.id) ? QStringList{u"koor"_s} : QStringList{};
        d.a.zetInschrijvingen(inschrijvingen);
        // Keeps "no lesson" apart from "a lesson with nobody absent"; both have the same subtitle,
        // but only the second has mails.
        if (afwezig != QStringList{u"-"_s}) {
            Les les =
                ::les(Les::lesIdVoorDatum(u"groep-koor"_s, d.maandag, belgischeKalender()), u"groep-koor"_s);
            les.datum = d.maandag;
            les.afwezig = afwezig;
            d.a.zetLessen({les});
        }
        Daglijstmodel m = d.model(d.maandag);
        const Daglijstmodel::Rij rij = m.groepsrij(*d.a.lesuurMetId(u"koor"_s));
        QCOMPARE(rij.id, u"groep-koor"_s);
        QCOMPARE(rij.naam, u"Koor"_s);
        QCOMPARE(rij.onderschrift, onderschrift);
        // The lesson here was given no mails, yet the row has a value as soon as a lesson exists;
        // without a lesson there is none.
        QCOMPARE(rij.mails.has_value(), afwezig != QStringList{u"-"_s});
    }

    // At 23:30 on a computer in UTC it is already the next day in Brussels; the day list still reads,
    // writes and cancels the day the teacher picked.
    void tijdzone() {
        Dag d;
        const Kalender utc(QTimeZone::utc(), QLocale(u"nl_BE"_s));
        // In Brussels this is 01:30 on Tuesday 21 October. The UTC calendar says Monday, and that
        // is the day the list must keep.
        const QDateTime laat(QDate(2025, 10, 20), QTime(23, 30), QTimeZone::utc());
        Daglijstmodel m = d.model(laat, utc);
        QCOMPARE(sectieIds(m.secties()), (QStringList{u"koor"_s, u"piano"_s, u"orkest"_s}));
        entry(m.leerlingmenu(u"I3"_s), u"Deze les ging niet door"_s).submenu[0].actie();
        // The date in the id shows which day was written: converting the moment straight to
        // Brussels would give 20251021. With value_or a missing lesson fails the comparison
        // instead of reading an empty optional.
        QCOMPARE(d.lesVan(u"I3"_s, d.maandag).value_or(Les()).id, u"I3_20251020"_s);
        QCOMPARE(m.leerlingrij(*d.a.inschrijvingMetId(u"I3"_s)).afgelast, u"Leerling ziek"_s);
        entry(m.uurmenu(u"koor"_s), u"Dit uur ging niet door"_s).submenu[0].actie();
        QVERIFY(Afgelastingen::isLesuurAfgelastOpDatum(d.a, u"koor"_s, d.maandag));
        QVERIFY(m.secties()[0].afgelast);
        // Makes sure the cancellation did not land on the Brussels Tuesday.
        QCOMPARE(d.lesVan(u"groep-koor"_s, dagInBrussel(2025, 10, 21)), std::nullopt);
        entry(m.uurmenu(u"koor"_s), u"Toch doorgegaan"_s).actie();
        QVERIFY(!Afgelastingen::isLesuurAfgelastOpDatum(d.a, u"koor"_s, d.maandag));
        QVERIFY(d.tochdoor);
        QCOMPARE(d.tochdoor->first().lesuurId, u"koor"_s);

        // A birthday kept as that Monday in Brussels is that Monday, and today is the user's today.
        Leerling cas = *d.a.leerlingMetId(u"P3"_s);
        // This moment is 22:00 on 19 October in UTC, so reading the birthday with the user's
        // calendar would put it a day early.
        cas.geboortedatum = dagInBrussel(2015, 10, 20, 0);
        d.a.zetLeerlingen({cas});
        QCOMPARE(m.leerlingrij(*d.a.inschrijvingMetId(u"I3"_s)).verjaardag,
                 u"Jarig op deze dag — wordt 10"_s);
        // The clock now stands on Tuesday in Brussels but on Monday for the user, and "vandaag"
        // follows the user.
        d.o.klok.zet(laat);
        QCOMPARE(m.leerlingrij(*d.a.inschrijvingMetId(u"I3"_s)).verjaardag, u"Jarig vandaag — wordt 10"_s);

        // Tuesday evening in UTC: no lessons that Tuesday, on to Monday at the same time.
        const QDateTime dinsdag(QDate(2025, 10, 21), QTime(23, 30), QTimeZone::utc());
        const std::optional<Daglijstmodel::LegeDag> leeg = d.model(dinsdag, utc).legeDag();
        QVERIFY(leeg);
        QCOMPARE(leeg->titels, QStringList{u"Geen les op dinsdag"_s});
        // Six days on at 23:30 in the user's own zone, while the day named in the text is again
        // the one the user sees.
        QCOMPARE(leeg->naar, QDateTime(QDate(2025, 10, 27), QTime(23, 30), QTimeZone::utc()));
        QCOMPARE(leeg->naarTekst, u"Naar maandag 27 oktober"_s);
    }
};

// Runs on QCoreApplication, so no screen is needed. The .moc line after it is required because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(DaglijstmodelTest)
#include "DaglijstmodelTest.moc"
