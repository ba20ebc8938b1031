// Enrolments and group lessons in the store: group subjects, the members of a lesson hour, the
// saving of an enrolment step by step, participants, names and the school-year transition.
#include "Opstelling.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Starts from the fixture's lesuur() and changes only vak. That field decides how an hour is
// treated further down: with vak set, an hour must match an enrolment's group subject and does not
// fill up. An hour straight from lesuur() behaves as an individual one.
Lesuur groepsuur(const QString& id, const QString& academieId, const QString& vak) {
    Lesuur u = lesuur(id, academieId);
    u.vak = vak;
    return u;
}

// Academy A lists Koor as a group subject and Piano; academy B is another school. Pupil P is at A.
void vulSchool(Administratie& a) {
    // The tests rely on A standing first in the academy list, because groepsvak edits it as l[0].
    // Every later zet call replaces the whole list, so a test that sets its own pupils no longer
    // has P.
    Academie school = academie(u"A"_s, u"Wilgenveld"_s);
    // Each entry pairs a subject name with its department. The constant groepsvakken as department
    // is what makes Koor a group subject; Piano sits in an ordinary one.
    school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}, {u"Piano"_s, u"Klavier"_s}};
    a.zetAcademies({school, academie(u"B"_s, u"Beukendaal"_s)});
    a.zetLeerlingen({leerling(u"P"_s, u"A"_s, u"Ann"_s, u"Peeters"_s)});
}

} // namespace

// Every test builds its own Opstelling, so no store, clock or repository log is shared and the
// slots can run in any order. Tests check two sides: what the store holds after a call, and
// through schrijfacties() which writes reached the repository and in what order. A test that
// clears o.g->log halfway checks just the writes made after that point.
class AdministratieInschrijvingenTest : public QObject {
    Q_OBJECT

private slots:
    // Two rules meet in these rows. A subject found on the academy's list, by its exact spelling,
    // is decided by its department alone. A subject that is not found there counts as a group
    // subject when its search form begins with groepsmusiceren.
    void groepsvak_data() {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<bool>("groep");
        QTest::newRow("vakgroep Groepsvakken") << u"Koor"_s << u"P"_s << true;
        // The list lookup is case sensitive, so koor does not find Koor. It then falls to the
        // prefix rule and fails there too.
        QTest::newRow("andere schrijfwijze, niet op de lijst") << u"koor"_s << u"P"_s << false;
        QTest::newRow("op de lijst, andere vakgroep") << u"Piano"_s << u"P"_s << false;
        QTest::newRow("zoekvorm begint met groepsmusiceren") << u"GROEPSMUSICEREN 1"_s << u"P"_s << true;
        QTest::newRow("groeps musiceren is het niet") << u"Groeps-Musiceren."_s << u"P"_s << false;
        QTest::newRow("leeg vak") << u""_s << u"P"_s << false;
        // Without the pupil there is no academy whose list could name Koor, and the word itself
        // lacks the prefix.
        QTest::newRow("leerling onbekend") << u"Koor"_s << u"X"_s << false;
        QTest::newRow("academie onbekend: voorvoegsel") << u"Groepsmusiceren"_s << u"Z"_s << true;
        // The list wins over the name: this subject has the prefix, but it is listed under Muziek,
        // so the answer is no.
        QTest::newRow("op de lijst in een andere vakgroep") << u"Groepsmusiceren A"_s << u"P"_s << false;
        QTest::newRow("accenten en een nummer") << u"GRÓEPSMUSICEREN 2"_s << u"P"_s << true;
        QTest::newRow("spaties ervoor") << u"  groepsmusiceren"_s << u"P"_s << true;
        // The search form drops a dot, which joins the two halves into the prefix. A hyphen does
        // not join them, as the next row and the earlier Groeps-Musiceren row show.
        QTest::newRow("punt in het woord") << u"Groeps.musiceren"_s << u"P"_s << true;
        QTest::newRow("koppelteken in het woord") << u"groeps-musiceren"_s << u"P"_s << false;
    }
    void groepsvak() {
        QFETCH(QString, instrument);
        QFETCH(QString, leerlingId);
        QFETCH(bool, groep);
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        // Without this entry Groepsmusiceren A would be unlisted and would count as a group
        // subject by its prefix, so its row would no longer test that the list goes first.
        a.wijzigAcademies([](QList<Academie>& l) {
            l[0].instrumenten.append({u"Groepsmusiceren A"_s, u"Muziek"_s});
        });
        // Z exists but points to an academy the store does not hold, which leaves just the prefix
        // rule to decide.
        a.wijzigLeerlingen([](QList<Leerling>& l) { l.append(leerling(u"Z"_s, u"weg"_s)); });
        // The enrolment is passed in and never stored; isGroepsvak needs only its pupil id and
        // subject, and looks up the pupil and academy itself.
        QCOMPARE(a.isGroepsvak(inschrijving(u"I"_s, leerlingId, 2025, instrument)), groep);
    }

    // Membership has two sources. A one-off hour takes its members from its own deelnemers; a
    // weekly hour takes the enrolments that list it in lesuurIds. Mixing them up would put e3 in
    // hour E, or leave W without members.
    void ledenVanEenLesuur() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Wouters"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bo"_s, u"Aerts"_s),
                         leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Maes"_s)});
        Lesuur eenmalig = lesuur(u"E"_s, u"A"_s);
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 20);
        eenmalig.deelnemers = {u"e2"_s, u"e1"_s};
        a.zetLesuren({lesuur(u"W"_s, u"A"_s), eenmalig});
        Inschrijving e1 = inschrijving(u"e1"_s, u"P1"_s);
        Inschrijving e2 = inschrijving(u"e2"_s, u"P2"_s);
        Inschrijving e3 = inschrijving(u"e3"_s, u"P3"_s);
        e1.lesuurIds = {u"W"_s};
        e3.lesuurIds = {u"W"_s, u"E"_s}; // lists the one-off hour but is not a participant
        // Pupil P2 has hour W in last year's enrolment. It must stay out of W's members, so for a
        // weekly hour the school year has to match as well as the id.
        Inschrijving vorigJaar = inschrijving(u"oud"_s, u"P2"_s, 2024);
        vorigJaar.lesuurIds = {u"W"_s};
        a.zetInschrijvingen({e3, e1, e2, vorigJaar});
        // By family name: Aerts, Maes, Wouters; not by the order of the participants.
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"E"_s)), (QStringList{u"e2"_s, u"e1"_s}));
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"W"_s)), (QStringList{u"e3"_s, u"e1"_s}));
        // An id no hour has: the enrolments of the store's year that list it.
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"weg"_s)), QStringList());

        // A weekly hour of the side timetable's year: its enrolments count too.
        Lesuur volgend = lesuur(u"N"_s, u"A"_s, 2026);
        Inschrijving n1 = inschrijving(u"n1"_s, u"P3"_s, 2026);
        n1.lesuurIds = {u"N"_s};
        Inschrijving n2 = inschrijving(u"n2"_s, u"P1"_s, 2026);
        n2.lesuurIds = {u"N"_s};
        // n2 ends up both in the store and in the side timetable set on the next line, while n1 is
        // in the side timetable alone. The expected list holds each of them once, so the two
        // sources are merged by id.
        a.wijzigInschrijvingen([&](QList<Inschrijving>& l) { l.append(n2); });
        a.zetNevenrooster(Roosterjaar{Schooljaar{2026}, {volgend}, {n1, n2}});
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"N"_s)), (QStringList{u"n1"_s, u"n2"_s}));
        // With a side timetable set, its year is the timetable year. That is why P3 then shows n1
        // of 2026 and not e3 of 2025.
        QCOMPARE(Leerlinggegevens::roosterschooljaar(a), Schooljaar{2026});
        QCOMPARE(ids(Leerlinggegevens::inschrijvingenInRoosterjaar(a, u"P3"_s)), QStringList{u"n1"_s});
    }

    // The members of an hour, a pupil's enrolments and an enrolment's lessons are read from indexes;
    // each change shows at once, also to a reader woken by the change's own signal.
    void gelezenNaElkeWijziging() {
        // The order of reads and changes matters throughout this test. Each answer is read once
        // before the data changes, so an index that was filled earlier and not dropped would show
        // up as an old answer afterwards.
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Wouters"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bo"_s, u"Aerts"_s)});
        a.zetLesuren({lesuur(u"W"_s, u"A"_s)});
        Inschrijving e1 = inschrijving(u"e1"_s, u"P1"_s);
        Inschrijving e2 = inschrijving(u"e2"_s, u"P2"_s);
        e1.lesuurIds = {u"W"_s, u"W"_s}; // listed twice, counted once
        e2.lesuurIds = {u"W"_s};
        a.zetInschrijvingen({e1, e2});
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"W"_s)), (QStringList{u"e2"_s, u"e1"_s}));
        QCOMPARE(ids(Leerlinggegevens::inschrijvingenVanLeerling(a, u"P1"_s)), QStringList{u"e1"_s});

        // A new family name changes the order.
        a.wijzigLeerlingen([](QList<Leerling>& l) { l[1].familienaam = u"Zeger"_s; });
        // The member order depends on pupils as well as enrolments. P2 went from Aerts to Zeger
        // and now comes after Wouters, so a change of pupils must also refresh the order of an
        // hour's members.
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"W"_s)), (QStringList{u"e1"_s, u"e2"_s}));

        // Filled inside the signal handler and compared after it, because the moment of reading is
        // what counts here.
        QStringList inHetSein;
        // The handler reads back from the store that is just emitting. The new list must be in
        // place and the indexes renewed before the signal goes out; otherwise e2, which is gone by
        // then, would still be found.
        connect(&a, &Administratie::inschrijvingenGewijzigd, this, [&] {
            inHetSein = ids(a.inschrijvingenVanLesuur(u"W"_s)) +
                        ids(Leerlinggegevens::inschrijvingenVanLeerling(a, u"P2"_s));
        });
        Inschrijving e3 = inschrijving(u"e3"_s, u"P2"_s);
        e3.lesuurIds = {u"W"_s};
        a.zetInschrijvingen({e1, e3});
        // The first two ids are the members of W, Wouters before Zeger. The third is P2's own list
        // of enrolments, in which e3 has taken the place of e2.
        QCOMPARE(inHetSein, (QStringList{u"e1"_s, u"e3"_s, u"e3"_s}));

        // Another year in view: its own hours' members.
        a.zetSchooljaar(Schooljaar{2026});
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"X"_s)), QStringList());
        // Going back to 2025 brings the members back without setting the enrolments again, so the
        // change of year may not leave the answer for the other year behind.
        a.zetSchooljaar(Schooljaar{2025});
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"W"_s)), (QStringList{u"e1"_s, u"e3"_s}));

        Les eerste = les(u"l1"_s, u"e1"_s);
        a.zetLessen({eerste});
        // Looks up a lesson by enrolment and date before the second lesson exists, so that the
        // lookup inside the next signal has an earlier state to get wrong.
        QVERIFY(Lesdagen::lesVanInschrijvingOpDatum(a, u"e1"_s, eerste.datum));
        // Starts empty, so the check below fails when the signal does not come as well as when the
        // new lesson is not found in it.
        std::optional<Les> gevonden;
        connect(&a, &Administratie::lessenGewijzigd, this,
                [&] { gevonden = Lesdagen::lesVanInschrijvingOpDatum(a, u"e3"_s, eerste.datum); });
        Les tweede = les(u"l2"_s, u"e3"_s);
        a.zetLessen({eerste, tweede});
        QVERIFY(gevonden && gevonden->id == u"l2"_s);
        // Both lessons fall on the same date but belong to different enrolments: e1 still has one
        // lesson. The line after it shows that a day later gives no match.
        QCOMPARE(Lesdagen::lessenVanInschrijving(a, u"e1"_s).size(), 1);
        QVERIFY(!Lesdagen::lesVanInschrijvingOpDatum(a, u"e1"_s, eerste.datum.addDays(1)));
    }

    // The pupil's academy decides which hours may stay. UB is a known hour of academy B and goes;
    // UA is of A and stays. The id weg belongs to no known hour, so nothing proves it wrong and it
    // is kept: {UB, UA, weg} becomes {UA, weg}.
    void bewaarInschrijvingDropptUrenVanAndereAcademie() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.zetLesuren({lesuur(u"UB"_s, u"B"_s), lesuur(u"UA"_s, u"A"_s)});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        i.lesuurIds = {u"UB"_s, u"UA"_s, u"weg"_s};
        a.bewaarInschrijving(i);
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->lesuurIds, (QStringList{u"UA"_s, u"weg"_s}));
        // The save also fills the cached pupil name from the pupil in the store; the enrolment
        // that was passed in had none.
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->leerlingnaam, u"Ann Peeters"_s);
        // One write in total: hours and name are put right as part of the save, not by a second
        // write after it.
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarInschrijving I"_s});
    }

    // A new subject keeps only the hours that fit it; without a stored version nothing is checked.
    void bewaarInschrijvingBijEenAnderVak_data() {
        QTest::addColumn<bool>("bewaard"); // a stored version with subject Piano exists
        QTest::addColumn<QString>("vak");
        QTest::addColumn<QStringList>("uren");
        // One hour for each case: an individual hour, two group hours with different subjects, and
        // an id that no hour has. The last one stays in every row, because its subject cannot be
        // compared.
        const QStringList alle = {u"ind"_s, u"koor"_s, u"orkest"_s, u"weg"_s};
        QTest::newRow("zelfde vak") << true << u"Piano"_s << alle;
        // For a group subject an hour fits when its vak equals the new subject, so ind and orkest
        // both go.
        QTest::newRow("naar het groepsvak Koor") << true << u"Koor"_s << QStringList{u"koor"_s, u"weg"_s};
        // The prefix makes this a group subject although the academy does not list it. No hour has
        // this exact vak, so just the unknown id is left.
        QTest::newRow("naar een groepsvak door zijn naam")
            << true << u"Groepsmusiceren - jazz"_s << QStringList{u"weg"_s};
        // An individual subject fits hours without a vak. Both group hours go and the individual
        // one stays, though it was chosen for Piano.
        QTest::newRow("naar een ander individueel vak")
            << true << u"Gitaar"_s << QStringList{u"ind"_s, u"weg"_s};
        // Not the listed Koor, so an individual subject; and the group hour's subject differs exactly.
        QTest::newRow("koor in kleine letters") << true << u"koor"_s << QStringList{u"ind"_s, u"weg"_s};
        QTest::newRow("eerste bewaring") << false << u"Koor"_s << alle;
    }
    void bewaarInschrijvingBijEenAnderVak() {
        QFETCH(bool, bewaard);
        QFETCH(QString, vak);
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.zetLesuren({lesuur(u"ind"_s, u"A"_s), groepsuur(u"koor"_s, u"A"_s, u"Koor"_s),
                      groepsuur(u"orkest"_s, u"A"_s, u"Orkest"_s)});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s, 2025, u"Piano"_s);
        i.lesuurIds = {u"ind"_s, u"koor"_s, u"orkest"_s, u"weg"_s};
        // The stored version is what the save compares the new subject with. Without it there is
        // no change of subject to see, and all four hours pass.
        if (bewaard)
            a.zetInschrijvingen({i});
        i.instrument = vak;
        a.bewaarInschrijving(i);
        // QTEST compares with the column named "uren" of the current row, so that name must match
        // the one in the data function.
        QTEST(a.inschrijvingMetId(u"I"_s)->lesuurIds, "uren");
    }

    void bewaarInschrijvingInEenAnderJaarEnTellingen() {
        Opstelling o; // today is in school year 2025
        Administratie& a = o.maak();
        vulSchool(a);
        // Puts a finished count in place, so that the check after the first save shows that saving
        // an enrolment throws the stored count away.
        a.geteldeSchooljaren = Administratie::Telling{o.klok.nu(), Schooljaar{2025}, {}};
        QSignalSpy versie(&a, &Administratie::bibliotheekversieGewijzigd);
        // Counts the changes of the set of pupils enrolled in a year other than the current one.
        // Saving an enrolment for 2025 itself must leave that set alone.
        QSignalSpy anderJaar(&a, &Administratie::ingeschrevenInEenAnderJaarGewijzigd);
        a.bewaarInschrijving(inschrijving(u"I"_s, u"P"_s, 2025));
        QCOMPARE(versie.count(), 1);
        QCOMPARE(anderJaar.count(), 0);
        QVERIFY(!a.geteldeSchooljaren);
        a.bewaarInschrijving(inschrijving(u"J"_s, u"P"_s, 2026));
        QVERIFY(a.ingeschrevenInEenAnderJaar().contains(u"P"_s));
        // Empties the set first; otherwise P would still be in it from enrolment J and the check
        // after the save for 2027 would say nothing about K.
        a.zetIngeschrevenInEenAnderJaar({});
        a.bewaarInschrijving(inschrijving(u"K"_s, u"P"_s, 2027)); // too far ahead
        QVERIFY(a.ingeschrevenInEenAnderJaar().isEmpty());
    }

    // The group's repertoire comes with each hour that is new for the enrolment, once per work.
    void bewaarInschrijvingNeemtGroepsrepertoireOver() {
        // Repertoire is taken over by comparing the hours of the saved enrolment with those of the
        // stored version. In the first save there is no stored version, so G1 and G2 are both new;
        // in the second only G3 is.
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.zetWerken({record<Werk>([&](Werk& r) {
                         r.id = u"W1"_s;
                         r.titel = u"Canon"_s;
                     }),
                     record<Werk>([&](Werk& r) {
                         r.id = u"W2"_s;
                         r.titel = u"Lied"_s;
                     })});
        a.zetLesuren({groepsuur(u"G1"_s, u"A"_s, u"Koor"_s), groepsuur(u"G2"_s, u"A"_s, u"Koor"_s),
                      groepsuur(u"G3"_s, u"A"_s, u"Koor"_s)});
        RepertoireItem r1 = repertoireItem(u"r1"_s, u"ander"_s);
        r1.werkId = u"W1"_s;
        r1.groepsuurId = u"G1"_s;
        // A second item with the same work and the same hour as r1. G1 therefore offers W1 twice,
        // and the enrolment must get it once.
        RepertoireItem r1b = r1;
        r1b.id = u"r1b"_s;
        RepertoireItem r2 = r1;
        r2.id = u"r2"_s;
        r2.werkId = u"W2"_s;
        r2.groepsuurId = u"G2"_s;
        // G3 offers W1 again, which the enrolment already has from G1 by the time G3 is added.
        RepertoireItem r3 = r1;
        r3.id = u"r3"_s;
        r3.groepsuurId = u"G3"_s;
        a.zetRepertoire({r1, r1b, r2, r3});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s, 2025, u"Koor"_s);
        i.lesuurIds = {u"G1"_s, u"G2"_s};
        a.bewaarInschrijving(i);
        QStringList werken;
        // Walks the enrolment's items together with the work each one refers to, and checks that
        // the title on a copied item equals that of its work.
        for (const auto& [item, werk] : Repertoiregegevens::repertoireVanInschrijving(a, u"I"_s)) {
            werken.append(item.werkId);
            QCOMPARE(item.titel, werk->titel);
        }
        QCOMPARE(werken, (QStringList{u"W1"_s, u"W2"_s}));
        // Saved again with one more hour: only that hour is looked at (its work is there already).
        o.g->log.clear();
        i.lesuurIds.append(u"G3"_s);
        a.bewaarInschrijving(i);
        // A repertoire item added for G3 would appear here as a write of its own; the enrolment is
        // the only thing written.
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarInschrijving I"_s});
    }

    // Saving a pupil brings the cached names of its enrolments up to date; enrolling makes one
    // enrolment per pupil and year.
    void leerlingBewarenEnInschrijven() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        Inschrijving oud = inschrijving(u"I"_s, u"P"_s);
        oud.leerlingnaam = u"Ann Peeters"_s;
        Inschrijving juist = inschrijving(u"K"_s, u"P"_s, 2024);
        juist.leerlingnaam = u"Anna Peeters"_s;
        a.zetInschrijvingen(
            {oud, inschrijving(u"J"_s, u"andere"_s), juist, inschrijving(u"L"_s, u"P"_s, 2023)});
        Leerling hernoemd = leerling(u"P"_s, u"A"_s, u"Anna"_s, u"Peeters"_s);
        // The pupil's own instrument is the subject a new enrolment starts with, which is checked
        // further down.
        hernoemd.instrument = u"Harp"_s;
        const qint64 versie = a.bibliotheekversie();
        a.bewaarLeerling(hernoemd);
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->leerlingnaam, u"Anna Peeters"_s);
        // The pupil first; only the stale and the missing cached names are written.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"bewaarLeerling P"_s, u"bewaarInschrijving I"_s, u"bewaarInschrijving L"_s}));
        QVERIFY(a.bibliotheekversie() > versie);
        o.g->log.clear();
        const qint64 nu = a.bibliotheekversie();
        // Saving the same pupil again still writes the pupil and raises the version by one. It
        // writes no enrolment, since the names are right by now, and it replaces the pupil in
        // memory instead of adding a second one.
        a.bewaarLeerling(hernoemd);
        QCOMPARE(a.bibliotheekversie(), nu + 1);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarLeerling P"_s});
        QCOMPARE(a.leerlingen().size(), 1);

        o.g->log.clear();
        QVERIFY(!a.schrijfLeerlingIn(u"P"_s, Schooljaar{2025})); // already enrolled that year
        const std::optional<Inschrijving> nieuw = a.schrijfLeerlingIn(u"P"_s, Schooljaar{2026});
        QVERIFY(nieuw);
        // 36 characters is the length of a UUID written with hyphens and without braces.
        QCOMPARE(nieuw->id.size(), 36);
        QCOMPARE(nieuw->instrument, u"Harp"_s);
        QCOMPARE(nieuw->leerlingnaam, u"Anna Peeters"_s);
        // A new enrolment starts without hours, grade or target group; only pupil, year, subject
        // and name are known at this point.
        QVERIFY(nieuw->lesuurIds.isEmpty() && !nieuw->leerjaar && !nieuw->doelgroep);
        QCOMPARE(a.inschrijvingMetId(nieuw->id), nieuw);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarInschrijving "_s + nieuw->id});
        // A pupil whose academy is not in memory, and an unknown pupil, are not enrolled.
        a.wijzigLeerlingen([](QList<Leerling>& l) { l.append(leerling(u"Z"_s, u"weg"_s)); });
        QVERIFY(!a.schrijfLeerlingIn(u"Z"_s, Schooljaar{2025}));
        QVERIFY(!a.schrijfLeerlingIn(u"niemand"_s, Schooljaar{2025}));
    }

    // A new enrolment that is filled in as it is made reaches the repository once, already filled,
    // so no later write of the empty version can overtake it.
    void inschrijvenMetInvulling() {
        // Keeps each enrolment exactly as it was handed over for writing. The log in
        // Nepbewaarplaats names the action and the id, which is not enough to see whether the
        // filling was already in it.
        struct Bewarende : Nepbewaarplaats {
            using Nepbewaarplaats::Nepbewaarplaats;
            QList<Inschrijving> geschreven;
            QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) override {
                // The copy must be made before the move on the next line; after it the parameter
                // may be empty.
                geschreven.append(inschrijving);
                return Nepbewaarplaats::bewaarInschrijving(std::move(inschrijving));
            }
        };
        Opstelling o;
        // The repository shares o.g with the fixture, so o.schrijfacties() still sees its writes.
        // The test keeps its own pointer to read geschreven later on.
        auto bewaarplaats = std::make_shared<Bewarende>(o.g);
        std::unique_ptr<Administratie> a = o.maakOp(bewaarplaats);
        vulSchool(*a);
        a->wijzigLeerlingen([](QList<Leerling>& l) { l.first().instrument = u"Harp"_s; });
        QString gezienVak;
        const std::optional<Inschrijving> nieuw =
            a->schrijfLeerlingIn(u"P"_s, Schooljaar{2026}, [&](Inschrijving& i) {
                // The filling runs after the defaults are set and before anything is stored or
                // written. It gets the enrolment by reference, so its changes end up in the store,
                // in the repository and in the returned value alike.
                gezienVak = i.instrument;
                i.instrument = u"Piano"_s;
                i.doelgroep = u"kind"_s;
                i.leerjaar = Leerjaar{2, 1};
            });
        QVERIFY(nieuw);
        QCOMPARE(gezienVak, u"Harp"_s); // the filling starts from the usual new enrolment
        QCOMPARE(bewaarplaats->geschreven.size(), 1);
        const Inschrijving& geschreven = bewaarplaats->geschreven.constFirst();
        // The written, the returned and the stored enrolment must be equal; the stored one is
        // compared a few lines further down.
        QCOMPARE(geschreven, *nieuw);
        QCOMPARE(geschreven.schooljaar, Schooljaar{2026});
        QCOMPARE(geschreven.instrument, u"Piano"_s);
        QCOMPARE(geschreven.doelgroep, std::optional<QString>(u"kind"_s));
        QCOMPARE(geschreven.leerjaar, std::optional<Leerjaar>(Leerjaar{2, 1}));
        QCOMPARE(geschreven.leerlingnaam, std::optional<QString>(u"Ann Peeters"_s));
        QCOMPARE(a->inschrijvingMetId(nieuw->id), nieuw);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarInschrijving "_s + nieuw->id});

        // Already enrolled that year: nothing is made, and the filling is not asked.
        bool gevraagd = false;
        QVERIFY(!a->schrijfLeerlingIn(u"P"_s, Schooljaar{2026}, [&](Inschrijving&) { gevraagd = true; }));
        // The check for an existing enrolment comes before the filling, so a caller's function has
        // no side effects when nothing is made.
        QVERIFY(!gevraagd);
        QCOMPARE(bewaarplaats->geschreven.size(), 1);
    }

    void lesBewarenEnBezetting() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        Les leeg = les(u"L"_s, u"I"_s);
        // Clearing lesinhoud is enough to make this lesson not worth keeping. Its id stays L,
        // which is how the later save finds the stored lesson to remove.
        leeg.lesinhoud.clear();
        QVERIFY(!leeg.isBewaarwaardig());
        a.bewaarLes(leeg); // not in memory: nothing at all
        QVERIFY(a.lessen().isEmpty());
        a.bewaarLes(les(u"L"_s, u"I"_s));
        // A save with a known id replaces the lesson, so memory holds one, yet each call is
        // written.
        a.bewaarLes(les(u"L"_s, u"I"_s));
        QCOMPARE(ids(a.lessen()), QStringList{u"L"_s});
        a.bewaarLes(leeg); // emptied: it goes, also from the repository
        QVERIFY(a.lessen().isEmpty());
        // Three entries for four calls: the first save of the empty lesson left no trace, and the
        // last one became a removal.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarLes L"_s, u"bewaarLes L"_s, u"verwijderLes L"_s}));

        Lesuur individueel = lesuur(u"U"_s, u"A"_s);
        individueel.maxLeerlingen = 2;
        const Lesuur groep = groepsuur(u"G"_s, u"A"_s, u"Koor"_s);
        a.zetLesuren({individueel, groep});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        i.lesuurIds = {u"U"_s, u"G"_s};
        a.zetInschrijvingen({i});
        // An individual hour shows its members against its maximum, here 1 of 2. A group hour
        // shows the bare number.
        QCOMPARE(a.bezettingVanLesuur(individueel), u"1/2"_s);
        QCOMPARE(a.bezettingVanLesuur(groep), u"1"_s);
        QVERIFY(!a.lesuurZitVol(individueel));
        // The same enrolment under a new id gives both hours a second member. The individual hour
        // is then at 2 of 2 and full.
        i.id = u"I2"_s;
        a.wijzigInschrijvingen([&](QList<Inschrijving>& l) { l.append(i); });
        QVERIFY(a.lesuurZitVol(individueel));
        QVERIFY(!a.lesuurZitVol(groep)); // a group hour is never full
    }

    // The counterpart of the rule for an enrolment's hours, seen from the hour. iB goes because
    // its pupil Q is at academy B. iX has an unknown pupil and weg is no known enrolment; their
    // academy cannot be told, so both stay.
    void bewaarLesuurDropptDeelnemersVanAndereAcademie() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.wijzigLeerlingen([](QList<Leerling>& l) { l.append(leerling(u"Q"_s, u"B"_s)); });
        a.zetInschrijvingen({inschrijving(u"iA"_s, u"P"_s), inschrijving(u"iB"_s, u"Q"_s),
                             inschrijving(u"iX"_s, u"onbekend"_s)});
        Lesuur uur = groepsuur(u"G"_s, u"A"_s, u"Koor"_s);
        uur.deelnemers = {u"iA"_s, u"iB"_s, u"iX"_s, u"weg"_s};
        a.bewaarLesuur(uur);
        QCOMPARE(a.lesuurMetId(u"G"_s)->deelnemers, (QStringList{u"iA"_s, u"iX"_s, u"weg"_s}));
    }

    void namen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        // A pupil who is in the store but has no name at all. This gives a different text from a
        // pupil who cannot be found.
        a.wijzigLeerlingen([](QList<Leerling>& l) { l.append(leerling(u"N"_s, u"A"_s, u""_s, u""_s)); });
        a.zetInschrijvingen(
            {inschrijving(u"I"_s, u"P"_s), inschrijving(u"J"_s, u"N"_s), inschrijving(u"K"_s, u"weg"_s)});
        a.zetLesuren({groepsuur(u"G"_s, u"A"_s, u"  koor "_s)});
        QCOMPARE(Leerlinggegevens::deelnemernaam(a, u"I"_s), u"Ann Peeters"_s);
        QCOMPARE(Leerlinggegevens::deelnemernaam(a, u"J"_s), u"Naamloze leerling"_s);
        // Enrolment K exists, but its pupil is not in the store and it has no cached name, so the
        // result is the same question mark as for an unknown enrolment.
        QCOMPARE(Leerlinggegevens::deelnemernaam(a, u"K"_s), u"?"_s);
        QCOMPARE(Leerlinggegevens::deelnemernaam(a, u"nergens"_s), u"?"_s);
        // An id that starts with groep- refers to an hour instead of an enrolment. The subject "
        // koor " is trimmed and gets a capital; when the hour is not found, the general name
        // Groepsles is used.
        QCOMPARE(Leerlinggegevens::deelnemernaam(a, u"groep-G"_s), u"Koor"_s);
        QCOMPARE(Leerlinggegevens::deelnemernaam(a, u"groep-weg"_s), u"Groepsles"_s);
        QCOMPARE(a.inschrijvingsnaam(inschrijving(u"I"_s, u"P"_s)), u"Ann Peeters"_s);
        QCOMPARE(a.inschrijvingsnaam(inschrijving(u"J"_s, u"N"_s)), u"Naamloze leerling"_s);
        QCOMPARE(a.inschrijvingsnaam(inschrijving(u"K"_s, u"weg"_s)), u"?"_s);

        Lesuur leeg = lesuur(u"L"_s, u"A"_s);
        // Spaces alone count as no subject, just like a missing vak or a missing hour.
        leeg.vak = u"   "_s;
        QCOMPARE(naamVanGroepsuur(leeg), u"Groepsles"_s);
        QCOMPARE(naamVanGroepsuur(lesuur(u"L"_s, u"A"_s)), u"Groepsles"_s);
        QCOMPARE(naamVanGroepsuur(std::nullopt), u"Groepsles"_s);

        Inschrijving piano = inschrijving(u"I"_s, u"P"_s, 2025, u"Piano"_s);
        piano.leerjaar = Leerjaar{2, 3};
        piano.doelgroep = u"Volwassenen"_s;
        // Subject and grade are joined by a middle dot. Leerjaar{2, 3} becomes 2.3, and the target
        // group Volwassenen adds the V. Without a grade the dot and the V disappear as well.
        QCOMPARE(Lesdagen::instrumentEnLeerjaar(piano), u"Piano \u00B7 2.3V"_s);
        piano.leerjaar.reset();
        QCOMPARE(Lesdagen::instrumentEnLeerjaar(piano), u"Piano"_s);
        Inschrijving leegVak = inschrijving(u"I"_s, u"P"_s, 2025, u""_s);
        leegVak.leerjaar = Leerjaar{5, 1};
        // Grade 5 is written as S, so Leerjaar{5, 1} gives S.1. With an empty subject no separator
        // is put in front.
        QCOMPARE(Lesdagen::instrumentEnLeerjaar(leegVak), u"S.1"_s);

        // Recital programmes in the order of their participants' names.
        a.zetToonprogrammas({record<Toonprogramma>([&](Toonprogramma& r) {
                                 r.id = u"1"_s;
                                 r.activiteitId = u"T"_s;
                                 r.inschrijvingId = u"groep-G"_s;
                             }),
                             record<Toonprogramma>([&](Toonprogramma& r) {
                                 r.id = u"2"_s;
                                 r.activiteitId = u"T"_s;
                                 r.inschrijvingId = u"I"_s;
                             }),
                             record<Toonprogramma>([&](Toonprogramma& r) {
                                 r.id = u"3"_s;
                                 r.activiteitId = u"X"_s;
                                 r.inschrijvingId = u"I"_s;
                             })});
        // Ann Peeters comes before Koor, so programme 2 goes before 1 although it was stored
        // later. Programme 3 belongs to activity X and is left out.
        QCOMPARE(ids(Activiteitgegevens::deelnemersprogrammas(a, u"T"_s)), (QStringList{u"2"_s, u"1"_s}));
    }

    // Gives a subject only when the enrolments that are found share one group subject. Unknown ids
    // are skipped, so weg does not spoil the answer for k1 and k2, but a list with nothing else in
    // it has no answer.
    void groepsvakVanInschrijvingen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.zetInschrijvingen({inschrijving(u"k1"_s, u"P"_s, 2025, u"Koor"_s),
                             inschrijving(u"k2"_s, u"P"_s, 2025, u"Koor"_s),
                             inschrijving(u"p"_s, u"P"_s, 2025, u"Piano"_s)});
        QCOMPARE(Leerlinggegevens::groepsvakVanInschrijvingen(a, {u"weg"_s, u"k1"_s, u"k2"_s}),
                 std::optional<QString>(u"Koor"_s));
        QCOMPARE(Leerlinggegevens::groepsvakVanInschrijvingen(a, {u"k1"_s, u"p"_s}), std::nullopt);
        // The same two enrolments the other way round: a mixed selection gives nothing, whichever
        // subject comes first.
        QCOMPARE(Leerlinggegevens::groepsvakVanInschrijvingen(a, {u"p"_s, u"k1"_s}), std::nullopt);
        QCOMPARE(Leerlinggegevens::groepsvakVanInschrijvingen(a, {u"weg"_s}), std::nullopt);
    }

    void bulkwijziging() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        Inschrijving eerste = inschrijving(u"b"_s, u"P"_s, 2025, u"Piano"_s);
        eerste.doelgroep = u"J"_s;
        Inschrijving tweede = inschrijving(u"a"_s, u"P"_s, 2025, u"Viool"_s);
        tweede.doelgroep = u"J"_s;
        // Stored with Viool before Piano, so a change that took the first stored enrolment instead
        // of the first in the enrolment order would hit the wrong one.
        a.zetInschrijvingen({tweede, eerste, inschrijving(u"oud"_s, u"P"_s, 2024)});
        // A change without a filled field touches nothing: the count is 0 and nothing is written.
        QCOMPARE(a.wijzigInschrijvingenInBulk({u"P"_s}, Bulkwijziging()), 0);
        QVERIFY(o.schrijfacties().isEmpty());
        // The subject only on the first enrolment in the enrolment order (Piano before Viool).
        QCOMPARE(a.wijzigInschrijvingenInBulk({u"P"_s}, Bulkwijziging{u"Orgel"_s, {}, {}, {}, {}}), 1);
        QCOMPARE(a.inschrijvingMetId(u"b"_s)->instrument, u"Orgel"_s);
        QCOMPARE(a.inschrijvingMetId(u"a"_s)->instrument, u"Viool"_s);
        // An empty text clears the target group of every enrolment of the year.
        QCOMPARE(a.wijzigInschrijvingenInBulk({u"P"_s}, Bulkwijziging{{}, {}, u""_s, {}, {}}), 2);
        QCOMPARE(a.inschrijvingMetId(u"a"_s)->doelgroep, std::nullopt);
        QCOMPARE(a.inschrijvingMetId(u"b"_s)->doelgroep, std::nullopt);
        // The target groups are empty already. The count covers enrolments that really change, so
        // repeating a change gives 0.
        QCOMPARE(a.wijzigInschrijvingenInBulk({u"P"_s}, Bulkwijziging{{}, {}, u""_s, {}, {}}), 0);
        // A grade field holding no grade clears the first enrolment's grade; an absent one keeps it.
        Bulkwijziging graad;
        // The grade goes to the first enrolment, like the subject. That is still b, since Orgel
        // also sorts before Viool.
        graad.leerjaar = Leerjaar{3, 2};
        QCOMPARE(a.wijzigInschrijvingenInBulk({u"P"_s}, graad), 1);
        QCOMPARE(a.inschrijvingMetId(u"b"_s)->leerjaar, std::optional(Leerjaar{3, 2}));
        QCOMPARE(a.wijzigInschrijvingenInBulk({u"P"_s}, Bulkwijziging{u"Orgel"_s, {}, {}, {}, {}}), 0);
        QCOMPARE(a.inschrijvingMetId(u"b"_s)->leerjaar, std::optional(Leerjaar{3, 2}));
        // A typed empty optional fills the field with "no grade". A field left at its default
        // means that the grade is not part of the change, as in the Orgel call above.
        graad.leerjaar = std::optional<Leerjaar>();
        QCOMPARE(a.wijzigInschrijvingenInBulk({u"P"_s}, graad), 1);
        QCOMPARE(a.inschrijvingMetId(u"b"_s)->leerjaar, std::nullopt);
    }

    void lesurenUitEenInschrijving() {
        Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        i.lesuurIds = {u"U"_s, u"V"_s};
        Lesmomentkeuze keuze;
        keuze.lesuurId = u"U"_s;
        Lesmomentkeuze ander;
        ander.lesuurId = u"V"_s;
        i.lesmomenten = {keuze, ander, keuze};
        i.voorstel = Lesuurvoorstel{u"U"_s, true};
        // Removing an hour must clear every reference to it in the enrolment: the id, both moments
        // chosen for U, and the proposal that points to U. The moment for V stays. This works on
        // the object alone, without a store.
        i.verwijderLesuren({u"U"_s});
        QCOMPARE(i.lesuurIds, QStringList{u"V"_s});
        QCOMPARE(i.lesmomenten.size(), 1);
        QCOMPARE(i.lesmomenten[0].lesuurId, u"V"_s);
        QVERIFY(!i.voorstel);
    }

    void legeDoelaanpassing() {
        Opstelling o;
        Administratie& a = o.maak();
        Doelaanpassing eigen;
        eigen.id = u"d1"_s;
        eigen.tekst = u"Eigen woorden"_s;
        Doelaanpassing ander;
        ander.id = u"d2"_s;
        ander.verborgen = true;
        // d1 is in the list twice, so the next save also shows that a removal takes out every
        // entry with that id.
        a.zetDoelaanpassingen({eigen, ander, eigen});
        Doelaanpassing leeg;
        leeg.id = u"d1"_s;
        // An adjustment without a text and not hidden holds nothing, so saving it removes the
        // stored one: the log shows verwijderDoelaanpassing and not a save.
        a.bewaarDoelaanpassing(leeg);
        QCOMPARE(ids(a.doelaanpassingen()), QStringList{u"d2"_s});
        a.bewaarDoelaanpassing(eigen);
        // After its removal d1 counts as new and is added at the end, behind d2.
        QCOMPARE(ids(a.doelaanpassingen()), (QStringList{u"d2"_s, u"d1"_s}));
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"verwijderDoelaanpassing d1"_s, u"bewaarDoelaanpassing d1"_s}));
    }

    void overgangEnOverlap() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        Academie school = *a.academieMetId(u"A"_s);
        Academie::GraadDefinitie graad;
        graad.graad = 2;
        // The order of this list defines the steps for target group J: after 2.1 comes 2.2, and
        // after that nothing.
        graad.leerjaren.insert(u"J"_s, {Leerjaar{2, 1}, Leerjaar{2, 2}});
        school.graden = {graad};
        a.zetAcademies({school});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        i.doelgroep = u"J"_s;
        i.leerjaar = Leerjaar{2, 1};
        a.zetInschrijvingen({i});
        QCOMPARE(Leerlinggegevens::overgangVanLeerling(a, u"P"_s, std::nullopt),
                 Overgang::gaatMee(Leerjaar{2, 2}));
        i.leerjaar = Leerjaar{2, 2}; // the last year of its group stays
        a.zetInschrijvingen({i});
        QCOMPARE(Leerlinggegevens::overgangVanLeerling(a, u"P"_s, std::nullopt),
                 Overgang::gaatMee(Leerjaar{2, 2}));
        i.leerjaar.reset();
        // Without a grade there is no step to look up, so the pupil moves on with no grade. The
        // enrolment for 2024 does not matter here; it makes the next call answer that the pupil is
        // already enrolled in that year.
        a.zetInschrijvingen({i, inschrijving(u"N"_s, u"P"_s, 2024)});
        QCOMPARE(Leerlinggegevens::overgangVanLeerling(a, u"P"_s, std::nullopt),
                 Overgang::gaatMee(std::nullopt));
        QCOMPARE(Leerlinggegevens::overgangVanLeerling(a, u"P"_s, Schooljaar{2024}),
                 Overgang::staatAlIngeschreven());
        QCOMPARE(Leerlinggegevens::overgangVanLeerling(a, u"weg"_s, std::nullopt),
                 Overgang::nietIngeschreven());

        // 18:00 for 30 minutes touches 18:30 but does not overlap; 18:29 does.
        Lesuur uur = lesuur(u"U"_s, u"A"_s, 2025, Weekdag::maandag, 1080);
        // Times are minutes since midnight: 1080 is 18:00, so the hour runs to 1110. The end
        // itself is not part of the hour, which makes 1110 to 1140 free and 1109 to 1140 taken.
        uur.duurMinuten = 30;
        QVERIFY(
            !Lesdagen::overlaptMetMoment(a, uur, std::nullopt, Weekdag::maandag, std::nullopt, 1110, 1140));
        QVERIFY(
            Lesdagen::overlaptMetMoment(a, uur, std::nullopt, Weekdag::maandag, std::nullopt, 1109, 1140));
        // The id passed here is that of an hour to leave out. It keeps an hour that is being moved
        // from clashing with itself.
        QVERIFY(!Lesdagen::overlaptMetMoment(a, uur, u"U"_s, Weekdag::maandag, std::nullopt, 1109, 1140));
        // From here the hour is on one date, 20 October 2025, a Monday. A question about Mondays
        // in general no longer meets it; a question about that very date does.
        uur.eenmaligOp = dagInBrussel(2025, 10, 20);
        QVERIFY(
            !Lesdagen::overlaptMetMoment(a, uur, std::nullopt, Weekdag::maandag, std::nullopt, 1080, 1140));
        QVERIFY(Lesdagen::overlaptMetMoment(a, uur, std::nullopt, Weekdag::maandag,
                                            dagInBrussel(2025, 10, 20, 20), 1080, 1140));
    }
};

// Makes a main function with a core application, so the tests run without a display. The .moc file
// is included below it because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(AdministratieInschrijvingenTest)
#include "AdministratieInschrijvingenTest.moc"
