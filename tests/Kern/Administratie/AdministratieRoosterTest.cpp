// Placing pupils in the weekly timetable: the weekly hours and orders, which enrolments take part,
// their lesson moments, and the planner's proposal made, moved, applied and cleared.
#include "Opstelling.h"

#include "Kern/Administratie/Volgordes.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QSignalSpy>
#include <QTest>

#include "Metatypen.h"
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// `begin` counts minutes from midnight: 600 is ten o'clock and 1200 eight in the evening. The
// defaults give an hour of A1 in 2025 with room for four.
Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 maximum = 4,
           const QString& academieId = u"A1"_s, qint64 jaar = 2025) {
    Lesuur u = lesuur(id, academieId, jaar, dag, begin);
    u.maxLeerlingen = maximum;
    return u;
}

// `vast` marks a proposal set by hand, which the planner leaves standing unless it starts from
// nothing. No hour together with `vast` means that the pupil was taken out of each hour on
// purpose.
Lesuurvoorstel voorstel(std::optional<QString> lesuurId, bool vast) {
    return Lesuurvoorstel{std::move(lesuurId), vast};
}

// A loaded store on 2025: academies A1 (with the group subject "Koor") and A2, and pupils P1…P6 of A1
// and Q1 of A2, all active.
struct School {
    // Declared before `a`, because members are initialised in this order and `a` refers to the
    // store that `o` makes and owns.
    Opstelling o;
    Administratie& a;

    School() : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        Academie een = academie(u"A1"_s);
        // The category `groepsvakken` is what makes Koor a group subject. Enrolments and hours for
        // it are left out of the individual timetable in the tests below.
        een.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}, {u"Piano"_s, u"Klavier"_s}};
        a.zetAcademies({een, academie(u"A2"_s)});
        QList<Leerling> leerlingen;
        for (const QString& id : {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s})
            leerlingen.append(leerling(id, u"A1"_s, id));
        leerlingen.append(leerling(u"Q1"_s, u"A2"_s, u"Q1"_s));
        a.zetLeerlingen(leerlingen);
        // Comes last, so that the store counts as loaded once its data is in place. Clearing out
        // dead choices depends on this flag, and one test turns it off again.
        a.zetGeladen(true);
    }

    // The enrolment as the store holds it now.
    Inschrijving nu(const QString& id) const { return a.inschrijvingMetId(id).value(); }
    // The enrolments saved since the log was last cleared, by id.
    QStringList bewaard() const {
        // The prefix with its space is 19 characters long, so `mid(19)` leaves the bare id. One id
        // is listed for each save, so a double save shows up as a repeated id.
        QStringList uit;
        for (const QString& actie : o.schrijfacties())
            if (actie.startsWith(u"bewaarInschrijving "_s))
                uit.append(actie.mid(19));
        return uit;
    }
    // Called after the setup and before the action under test, so that `bewaard()` reports the
    // saves of that action alone.
    void vergeetLog() { o.g->log.clear(); }
};

} // namespace

// Each slot starts from a fresh `School`, fills in hours and enrolments, clears the log, acts, and
// then checks both the stored enrolments and the saves. Checking both catches a needless save as
// well as a wrong result.
class AdministratieRoosterTest : public QObject {
    Q_OBJECT

private slots:
    // The weekly hours of a year: no one-off lesson, no group hour, no other year; Monday first and
    // by begin, equal ones in their input order.
    void weekuren() {
        Lesuur groep = uur(u"groep"_s, Weekdag::maandag, 600);
        groep.vak = u"Koor"_s;
        Lesuur eenmalig = uur(u"eenmalig"_s, Weekdag::maandag, 600);
        eenmalig.eenmaligOp = dagInBrussel(2025, 11, 3);
        const QList<Lesuur> uren{uur(u"zo"_s, Weekdag::zondag, 480),
                                 uur(u"za"_s, Weekdag::zaterdag, 900),
                                 uur(u"di8"_s, Weekdag::dinsdag, 480),
                                 uur(u"ma20"_s, Weekdag::maandag, 1200),
                                 groep,
                                 eenmalig,
                                 uur(u"oud"_s, Weekdag::maandag, 600, 4, u"A1"_s, 2024),
                                 uur(u"ma10-A2"_s, Weekdag::maandag, 600, 4, u"A2"_s),
                                 uur(u"ma10-A1"_s, Weekdag::maandag, 600)};
        // The leading colons are needed: inside this slot the plain name would find the slot
        // itself. Both ten o'clock hours on Monday start equal, so A2 stays before A1 as in the
        // input.
        QCOMPARE(ids(::weekuren(uren, Schooljaar{2025})),
                 (QStringList{u"ma10-A2"_s, u"ma10-A1"_s, u"ma20"_s, u"di8"_s, u"za"_s, u"zo"_s}));
        // The same list seen from 2024 leaves the one hour of that year, so the year is filtered
        // for each `Roosterjaar` and not fixed by the data.
        QCOMPARE(ids(Roosterjaar{Schooljaar{2024}, uren, {}}.weeklesuren()), QStringList{u"oud"_s});
    }

    // By the pupil's full name as a file manager orders names: a pupil the store lacks first, a
    // nameless one as "Naamloze leerling", numbers by value; equal names keep their order.
    void opLeerlingnaam() {
        School s;
        QList<Leerling> leerlingen{leerling(u"J10"_s, u"A1"_s, u"Jan"_s, u"10"_s),
                                   leerling(u"J9"_s, u"A1"_s, u"Jan"_s, u"9"_s),
                                   leerling(u"anna"_s, u"A1"_s, u"anna"_s, QString()),
                                   leerling(u"Bert"_s, u"A1"_s, u"Bert"_s, QString()),
                                   leerling(u"niemand"_s, u"A1"_s, QString(), QString()),
                                   leerling(u"Oscar"_s, u"A1"_s, u"Oscar"_s, QString())};
        s.a.zetLeerlingen(leerlingen);
        QList<Inschrijving> lijst{inschrijving(u"o"_s, u"Oscar"_s),   inschrijving(u"j10"_s, u"J10"_s),
                                  inschrijving(u"n"_s, u"niemand"_s), inschrijving(u"b2"_s, u"Bert"_s),
                                  inschrijving(u"j9"_s, u"J9"_s),     inschrijving(u"weg"_s, u"weg"_s),
                                  inschrijving(u"b1"_s, u"Bert"_s),   inschrijving(u"a"_s, u"anna"_s)};
        Volgordes::sorteerOpLeerlingnaam(s.a, lijst);
        // `anna` comes before `Bert` whatever the case, b2 stays before b1 as in the input, and 9
        // goes before 10 by value. The nameless pupil sorts under the N, between Jan and Oscar.
        QCOMPARE(ids(lijst),
                 (QStringList{u"weg"_s, u"a"_s, u"b2"_s, u"b1"_s, u"j9"_s, u"j10"_s, u"n"_s, u"o"_s}));
        QVERIFY(s.a.ordeOpLeerlingnaam(inschrijving(u"x"_s, u"weg"_s), inschrijving(u"y"_s, u"anna"_s)));
        // Equal names must answer false, here and in the reverse direction: a comparison used for
        // sorting has to be strict, or the result of the sort is undefined.
        QVERIFY(!s.a.ordeOpLeerlingnaam(inschrijving(u"x"_s, u"Bert"_s), inschrijving(u"y"_s, u"Bert"_s)));
    }

    void roosterbareInschrijvingen_data() {
        QTest::addColumn<std::optional<QString>>("academieId");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("een academie") << std::optional(u"A1"_s) << QStringList{u"p1"_s, u"leeg"_s, u"p3"_s};
        QTest::newRow("alle academies")
            << std::optional<QString>() << QStringList{u"p1"_s, u"q1"_s, u"leeg"_s, u"p3"_s};
    }
    // Only the individual subjects of the year's active pupils, in store order.
    void roosterbareInschrijvingen() {
        QFETCH(std::optional<QString>, academieId);
        QFETCH(QStringList, verwacht);
        School s;
        QList<Leerling> leerlingen = s.a.leerlingen();
        // The list was built as P1 to P6 and then Q1, so index 1 is P2. Adding a pupil before it
        // in `School` would switch off another one.
        leerlingen[1].actief = false; // P2
        s.a.zetLeerlingen(leerlingen);
        // Left out are the inactive pupil P2, the enrolment of 2024, the one whose pupil is
        // unknown and the group subject. P3 is left out for Koor but kept for p3, so the test is
        // on the enrolment and not on the pupil. An enrolment without an instrument counts as
        // individual.
        s.a.zetInschrijvingen(
            {inschrijving(u"p1"_s, u"P1"_s), inschrijving(u"q1"_s, u"Q1"_s), inschrijving(u"p2"_s, u"P2"_s),
             inschrijving(u"oud"_s, u"P1"_s, 2024), inschrijving(u"weg"_s, u"weg"_s),
             inschrijving(u"koor"_s, u"P3"_s, 2025, u"Koor"_s),
             inschrijving(u"leeg"_s, u"P4"_s, 2025, QString()), inschrijving(u"p3"_s, u"P3"_s)});
        QCOMPARE(ids(s.a.roosterbareInschrijvingen(academieId)), verwacht);
    }

    void lesurenVanAcademie() {
        School s;
        Lesuur groep = uur(u"groep"_s, Weekdag::maandag, 600);
        groep.vak = u"Koor"_s;
        // Tuesday is given first but comes out last, and the hour of A2 at 600 precedes the one of
        // A1 at 700. The group hour and the hour of 2024 are dropped with or without an academy.
        s.a.zetLesuren({uur(u"di"_s, Weekdag::dinsdag, 600), uur(u"b"_s, Weekdag::maandag, 600, 4, u"A2"_s),
                        groep, uur(u"ma"_s, Weekdag::maandag, 700),
                        uur(u"oud"_s, Weekdag::maandag, 600, 4, u"A1"_s, 2024)});
        QCOMPARE(ids(s.a.lesurenVanAcademie(u"A1"_s)), (QStringList{u"ma"_s, u"di"_s}));
        QCOMPARE(ids(s.a.lesurenVanAcademie(std::nullopt)), (QStringList{u"b"_s, u"ma"_s, u"di"_s}));
    }

    void zetLesmomentkeuzes_data() {
        QTest::addColumn<QList<Lesmomentkeuze>>("keuzes");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("bewaard");
        QTest::newRow("dezelfde") << QList{lesmomentkeuze(u"U1"_s), lesmomentkeuze(u"U2"_s, true)} << u"p1"_s
                                  << false;
        // The order of the choices is data too: the same two choices the other way round are a
        // real change and are saved.
        QTest::newRow("andere volgorde")
            << QList{lesmomentkeuze(u"U2"_s, true), lesmomentkeuze(u"U1"_s)} << u"p1"_s << true;
        QTest::newRow("andere voorkeur")
            << QList{lesmomentkeuze(u"U1"_s), lesmomentkeuze(u"U2"_s)} << u"p1"_s << true;
        QTest::newRow("geen") << QList<Lesmomentkeuze>{} << u"p1"_s << true;
        QTest::newRow("onbekende inschrijving") << QList{lesmomentkeuze(u"U1"_s)} << u"weg"_s << false;
    }
    void zetLesmomentkeuzes() {
        QFETCH(QList<Lesmomentkeuze>, keuzes);
        QFETCH(QString, id);
        QFETCH(bool, bewaard);
        School s;
        // The starting point of each row: U1 without and U2 with the preference mark. The first
        // data row repeats it exactly and must therefore save nothing.
        Inschrijving p1 = inschrijving(u"p1"_s, u"P1"_s);
        p1.lesmomenten = {lesmomentkeuze(u"U1"_s), lesmomentkeuze(u"U2"_s, true)};
        s.a.zetInschrijvingen({p1});
        s.vergeetLog();
        s.a.zetLesmomentkeuzes(keuzes, id);
        QCOMPARE(s.bewaard(), bewaard ? QStringList{u"p1"_s} : QStringList());
        if (bewaard)
            QCOMPARE(s.nu(u"p1"_s).lesmomenten, keuzes);
    }

    // The year in view is read from memory and changes nothing; another year is read, and what the
    // store lacks of the asked pupils is added once, the counter raised on every call.
    void inschrijvingIdsVanLeerlingen() {
        School s;
        // P2 stands before P1 both in the store and in the question, yet the answer is p1, p2: it
        // follows the pupils, not either list. The Koor enrolment and the unknown pupil yield no
        // id.
        s.a.zetInschrijvingen({inschrijving(u"p2"_s, u"P2"_s),
                               inschrijving(u"p1-koor"_s, u"P1"_s, 2025, u"Koor"_s),
                               inschrijving(u"p1"_s, u"P1"_s), inschrijving(u"p3"_s, u"P3"_s),
                               inschrijving(u"bekend"_s, u"P2"_s, 2026)});
        const qint64 versie = s.a.bibliotheekversie();
        QCOMPARE(
            QCoro::waitFor(s.a.inschrijvingIdsVanLeerlingen({u"P2"_s, u"P1"_s, u"geen"_s}, Schooljaar{2025})),
            (QStringList{u"p1"_s, u"p2"_s}));
        // An empty log shows that the year in view was answered without reading from the
        // repository.
        QVERIFY(s.o.g->log.isEmpty());
        QCOMPARE(s.a.bibliotheekversie(), versie);

        // The same id as an enrolment in the store but with another instrument, so a read that
        // overwrote the store's record would be noticed.
        Inschrijving bekendInDeWolk = inschrijving(u"bekend"_s, u"P2"_s, 2026, u"Cello"_s);
        s.o.g->anderJaar.insert(Schooljaar{2026}, {inschrijving(u"n1"_s, u"P1"_s, 2026), bekendInDeWolk,
                                                   inschrijving(u"n3"_s, u"P3"_s, 2026),
                                                   inschrijving(u"n1-koor"_s, u"P1"_s, 2026, u"Koor"_s)});
        // The answer mixes the newly read n1 with `bekend`, which the store had already. P1's
        // group subject of that year is left out here as well.
        QCOMPARE(QCoro::waitFor(s.a.inschrijvingIdsVanLeerlingen({u"P2"_s, u"P1"_s}, Schooljaar{2026})),
                 (QStringList{u"n1"_s, u"bekend"_s}));
        QVERIFY(s.o.g->log.contains(u"haalInschrijvingen 2026"_s));
        QCOMPARE(s.a.bibliotheekversie(), versie + 1);
        QCOMPARE(s.nu(u"bekend"_s).instrument, u"Piano"_s); // the store's own copy stays
        QVERIFY(!s.a.inschrijvingMetId(u"n3"_s));           // not asked for
        QVERIFY(s.o.schrijfacties().isEmpty());
        const qsizetype aantal = s.a.inschrijvingen().size();

        // Again: nothing new, nothing twice; the counter still rises.
        QCOMPARE(
            QCoro::waitFor(s.a.inschrijvingIdsVanLeerlingen({u"P1"_s, u"P2"_s}, Schooljaar{2026})).size(), 2);
        QCOMPARE(s.a.inschrijvingen().size(), aantal);
        QCOMPARE(s.a.bibliotheekversie(), versie + 2);
        // Even a question about no pupils raises the counter for another year, so the expected
        // step is one for each call and not one for each addition.
        QVERIFY(QCoro::waitFor(s.a.inschrijvingIdsVanLeerlingen({}, Schooljaar{2026})).isEmpty());
        QCOMPARE(s.a.bibliotheekversie(), versie + 3);

        // A failed read works with what the store holds.
        s.o.g->lezenFaalt = true;
        // n1 is found because the first read put it in the store. The failed read neither empties
        // the answer nor holds back the counter.
        QCOMPARE(QCoro::waitFor(s.a.inschrijvingIdsVanLeerlingen({u"P1"_s}, Schooljaar{2026})),
                 QStringList{u"n1"_s});
        QCOMPARE(s.a.bibliotheekversie(), versie + 4);
    }

    void zonderPlaatsbareInschrijvingen() {
        School s;
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600)});
        // The one enrolment has a lesson moment and a proposal, but it is for the group subject.
        // The planner therefore doesn't count it: there is no proposal to report, to remake or to
        // apply, and its own is left in place even when starting from nothing.
        s.a.zetInschrijvingen({[] {
            Inschrijving i = plaatsing(u"koor"_s, u"P1"_s, {u"U1"_s}, {}, voorstel(u"U1"_s, false));
            i.instrument = u"Koor"_s;
            return i;
        }()});
        s.vergeetLog();
        QVERIFY(!s.a.heeftVoorstel(std::nullopt));
        const Roosterplanner::Resultaat r = s.a.maakVoorstel(std::nullopt, true, true);
        QVERIFY(r.plaatsing.isEmpty());
        QVERIFY(r.nietGeplaatst.isEmpty());
        QCOMPARE(s.a.voerVoorstelDoor(std::nullopt).gewijzigd, 0);
        QVERIFY(s.bewaard().isEmpty());
    }

    // Choices, proposals and hours that point at an hour that is gone are taken out, but only once the
    // store has loaded hours.
    void ruimLesmomentkeuzesOp_data() {
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<bool>("metUren");
        QTest::addColumn<qint64>("jaarVanUren");
        QTest::newRow("geladen") << true << true << qint64(2025);
        QTest::newRow("nog niet geladen") << false << true << qint64(2025);
        QTest::newRow("geen lesuren") << true << false << qint64(2025);
        // What a year switch whose load failed leaves: the former year's hours.
        QTest::newRow("alleen uren van een ander jaar") << true << true << qint64(2024);
    }
    void ruimLesmomentkeuzesOp() {
        QFETCH(bool, geladen);
        QFETCH(bool, metUren);
        QFETCH(qint64, jaarVanUren);
        School s;
        // Overrides the loaded state that `School` has set, so it has to come after the
        // constructor and before the clearing.
        s.a.zetGeladen(geladen);
        if (metUren)
            s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600, 4, u"A1"_s, jaarVanUren),
                            uur(u"U2"_s, Weekdag::dinsdag, 600, 4, u"A1"_s, jaarVanUren)});
        s.a.zetInschrijvingen({plaatsing(u"p1"_s, u"P1"_s, {u"U1"_s, u"weg"_s, u"U2"_s},
                                         {u"weg"_s, u"U1"_s, u"weg"_s}, voorstel(u"weg"_s, true)),
                               plaatsing(u"p2"_s, u"P2"_s, {u"U1"_s}, {u"weg"_s}, voorstel(u"U2"_s, false))});
        s.vergeetLog();
        s.a.ruimLesmomentkeuzesOp(std::nullopt);
        // In these three cases the hours of the year in view are not known. Each choice would then
        // seem to point at a missing hour, and clearing would empty choices that are still good.
        if (!geladen || !metUren || jaarVanUren != 2025) {
            QVERIFY(s.bewaard().isEmpty());
            return;
        }
        QCOMPARE(s.bewaard(), QStringList{u"p1"_s}); // p2 points at nothing that is gone
        const Inschrijving p1 = s.nu(u"p1"_s);
        // What remains keeps its order, and both mentions of the missing hour are gone from
        // `lesuurIds`. The proposal goes even though it was set by hand.
        QCOMPARE(p1.lesmomenten, (QList{lesmomentkeuze(u"U1"_s), lesmomentkeuze(u"U2"_s)}));
        QCOMPARE(p1.lesuurIds, QStringList{u"U1"_s});
        QCOMPARE(p1.voorstel, std::nullopt);
    }

    // Which proposal each kind of pupil ends with, with one free hour U1 (and U2 full of fixed pupils
    // when asked): the first rule that applies decides.
    void maakVoorstel_data() {
        QTest::addColumn<Inschrijving>("voor");
        QTest::addColumn<bool>("herschik");
        QTest::addColumn<bool>("vanNul");
        QTest::addColumn<std::optional<Lesuurvoorstel>>("na");
        QTest::addColumn<bool>("nietGeplaatst");
        const auto zonder = std::optional<Lesuurvoorstel>();
        // The plain case: a pupil with a free lesson moment gets that hour, as a proposal that
        // isn't fixed.
        QTest::newRow("lesmomenten") << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}) << false << false
                                     << std::optional(voorstel(u"U1"_s, false)) << false;
        // The hour set by hand stays although U3 is not among the pupil's lesson moments, and
        // asking to rearrange doesn't change that.
        QTest::newRow("verzet blijft bij bijwerken")
            << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}, {}, voorstel(u"U3"_s, true)) << true << false
            << std::optional(voorstel(u"U3"_s, true)) << false;
        // Being taken out by hand counts as a decision: U1 is free and wanted, but the pupil isn't
        // placed and isn't reported as unplaced either.
        QTest::newRow("uit elk uur gehaald blijft")
            << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}, {}, voorstel(std::nullopt, true)) << false << false
            << std::optional(voorstel(std::nullopt, true)) << false;
        // Starting from nothing drops the hand-set U3 first, so the lesson moments decide again
        // and give U1.
        QTest::newRow("verzet weg bij van nul")
            << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}, {}, voorstel(u"U3"_s, true)) << false << true
            << std::optional(voorstel(u"U1"_s, false)) << false;
        // A pupil with a weekly hour needs no proposal unless rearranging is asked for, so the
        // earlier proposal is removed.
        QTest::newRow("heeft een uur, zonder herschikken")
            << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}, {u"U3"_s}, voorstel(u"U1"_s, false)) << false << false
            << zonder << false;
        // With rearranging, the pupil is planned anew from the lesson moments and gets U1 while
        // still having U3. The hour itself changes when the proposal is applied.
        QTest::newRow("heeft een uur, herschikken")
            << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}, {u"U3"_s}) << true << false
            << std::optional(voorstel(u"U1"_s, false)) << false;
        // Without lesson moments there is nothing to plan from: the old proposal is cleared, and
        // the pupil isn't listed as unplaced.
        QTest::newRow("zonder lesmomenten") << plaatsing(u"e"_s, u"P1"_s, {}, {}, voorstel(u"U1"_s, false))
                                            << true << false << zonder << false;
        // Wanting just the full U2, the pupil loses the old proposal for it and is reported. This
        // differs from having no lesson moments, where nothing is reported.
        QTest::newRow("geen plaats") << plaatsing(u"e"_s, u"P1"_s, {u"U2"_s}, {}, voorstel(u"U2"_s, false))
                                     << false << false << zonder << true;
        QTest::newRow("geen plaats, van nul")
            << plaatsing(u"e"_s, u"P1"_s, {u"U2"_s}, {}, voorstel(u"U3"_s, true)) << false << true << zonder
            << true;
    }
    void maakVoorstel() {
        QFETCH(Inschrijving, voor);
        QFETCH(bool, herschik);
        QFETCH(bool, vanNul);
        QFETCH(std::optional<Lesuurvoorstel>, na);
        QFETCH(bool, nietGeplaatst);
        School s;
        // U2 has room for one, so the single pupil put in it below fills it. U1 and U3 have room
        // for four.
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600), uur(u"U2"_s, Weekdag::dinsdag, 600, 1),
                        uur(u"U3"_s, Weekdag::woensdag, 600)});
        // U2 holds a pupil with no lesson moments: fixed there, so U2 is full.
        s.a.zetInschrijvingen({voor, plaatsing(u"vol"_s, u"P2"_s, {}, {u"U2"_s})});
        s.vergeetLog();
        const Roosterplanner::Resultaat r = s.a.maakVoorstel(u"A1"_s, herschik, vanNul);
        QCOMPARE(s.nu(u"e"_s).voorstel, na);
        QCOMPARE(r.nietGeplaatst.contains(u"e"_s), nietGeplaatst);
        // A save is expected only where the proposal differs from the one before: the rows in
        // which a hand-set proposal stays write nothing.
        QCOMPARE(s.bewaard(), voor.voorstel == na ? QStringList() : QStringList{u"e"_s});
        QCOMPARE(s.nu(u"e"_s).lesuurIds, voor.lesuurIds); // hours change only when applied
        QCOMPARE(s.nu(u"vol"_s).voorstel, std::nullopt);
        QCOMPARE(s.a.heeftVoorstel(u"A1"_s), na.has_value());
    }

    // The saves of one action reach the repository as one bundle and the store's watchers as one
    // change, announced once every record of it is in place.
    void eenActieEenWijziging_data() {
        QTest::addColumn<QString>("actie");
        QTest::newRow("voorstel maken") << u"maak"_s;
        QTest::newRow("voorstel doorvoeren") << u"doorvoer"_s;
        QTest::newRow("voorstel wissen") << u"wis"_s;
        QTest::newRow("bulkwijziging") << u"bulk"_s;
    }
    // The four actions run over the same six enrolments. Each changes all six, so the number of
    // saves, the bundle and the signal can be checked in the same way for all of them.
    void eenActieEenWijziging() {
        QFETCH(QString, actie);
        School s;
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600), uur(u"U2"_s, Weekdag::dinsdag, 600)});
        const QStringList leerlingen{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s};
        QList<Inschrijving> inschrijvingen;
        // Making a proposal starts with none, while the other actions start with one for U2. Six
        // pupils don't fit into one hour of four, so both hours are needed.
        for (const QString& leerling : leerlingen)
            inschrijvingen.append(
                plaatsing(leerling.toLower(), leerling, {u"U1"_s, u"U2"_s}, {},
                          actie == u"maak"_s ? std::nullopt : std::optional(voorstel(u"U2"_s, false))));
        s.a.zetInschrijvingen(inschrijvingen);
        s.vergeetLog();
        // Tells whether one enrolment is in the state that the chosen action should leave it in.
        const auto klaar = [&](const Inschrijving& i) {
            if (actie == u"maak"_s)
                return i.voorstel.has_value();
            if (actie == u"doorvoer"_s)
                return i.lesuurIds == QStringList{u"U2"_s} && !i.voorstel;
            if (actie == u"wis"_s)
                return !i.voorstel;
            return i.optie == u"x"_s;
        };
        // Gets one entry for each signal, true if all enrolments were done at that moment. The
        // expected list of a single true thus covers both the number of signals and their timing.
        QList<bool> allesBijHetSein;
        connect(&s.a, &Administratie::inschrijvingenGewijzigd, this,
                [&] { allesBijHetSein.append(std::ranges::all_of(s.a.inschrijvingen(), klaar)); });
        QSignalSpy geweigerd(&s.a, &Administratie::wijzigingGeweigerd);
        if (actie == u"maak"_s)
            s.a.maakVoorstel(std::nullopt, false, false);
        else if (actie == u"doorvoer"_s)
            s.a.voerVoorstelDoor(std::nullopt);
        else if (actie == u"wis"_s)
            s.a.wisVoorstel(std::nullopt);
        else {
            Bulkwijziging optie;
            optie.optie = u"x"_s;
            s.a.wijzigInschrijvingenInBulk(leerlingen, optie);
        }
        // Ends the recording before the single save further down sends the same signal again.
        disconnect(&s.a, &Administratie::inschrijvingenGewijzigd, this, nullptr);
        QCOMPARE(allesBijHetSein, QList<bool>{true});
        QCOMPARE(s.bewaard().size(), leerlingen.size());
        // One bundle is expected, holding all the writes of the action in their order. The count
        // of open bundles must be back at zero, or later single saves would end up in a bundle
        // too.
        QCOMPARE(s.o.g->bundels, QList<QStringList>{s.o.schrijfacties()});
        QCOMPARE(s.o.g->bundelsOpen, 0);
        QCOMPARE(geweigerd.count(), 0);
        // A single save outside an action goes at once, announced at once.
        s.o.g->bundels.clear();
        QSignalSpy gewijzigd(&s.a, &Administratie::inschrijvingenGewijzigd);
        // None of the four actions leaves p1 with a hand-set proposal for U1, so this is a real
        // change in each row and one signal is due.
        s.a.verzetVoorstel(u"p1"_s, u"U1"_s);
        QCOMPARE(gewijzigd.count(), 1);
        QVERIFY(s.o.g->bundels.isEmpty());
    }

    // Writes of one action that the repository refuses are each still reported by name; the ones it
    // took are not.
    void geweigerdInEenActie() {
        School s;
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600), uur(u"U2"_s, Weekdag::dinsdag, 600)});
        QList<Inschrijving> inschrijvingen;
        for (const QString& leerling : {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s})
            inschrijvingen.append(plaatsing(leerling.toLower(), leerling, {u"U1"_s, u"U2"_s}));
        s.a.zetInschrijvingen(inschrijvingen);
        s.vergeetLog();
        // One write is accepted and the following ones are refused, so of the four saves those of
        // P2, P3 and P4 fail.
        s.o.g->schrijvenLuktNog = 1;
        QSignalSpy geweigerd(&s.a, &Administratie::wijzigingGeweigerd);
        QSignalSpy gewijzigd(&s.a, &Administratie::inschrijvingenGewijzigd);
        s.a.maakVoorstel(std::nullopt, false, false);
        // The change in memory is announced once, whatever the repository answers. The refusals
        // come in later, hence the waiting check below.
        QCOMPARE(gewijzigd.count(), 1);
        QTRY_COMPARE(geweigerd.count(), 3);
        QStringList wat;
        // The const view keeps the loop from detaching the spy's list.
        for (const QList<QVariant>& melding : std::as_const(geweigerd))
            wat.append(melding.at(0).toString());
        QCOMPARE(wat, (QStringList{u"Inschrijving ‘P2 Peeters’"_s, u"Inschrijving ‘P3 Peeters’"_s,
                                   u"Inschrijving ‘P4 Peeters’"_s}));
    }

    // Moving by hand: twice onto one hour saves once; onto the box of unplaced pupils gives no hour;
    // letting go keeps the hour; clearing touches only the academy's pupils.
    void handmatig() {
        School s;
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600), uur(u"U2"_s, Weekdag::dinsdag, 600)});
        // q1 belongs to A2, so its proposal must outlast the clearing of A1. Its pupil is in no
        // hour, and X needn't exist for that.
        s.a.zetInschrijvingen({plaatsing(u"p1"_s, u"P1"_s, {u"U1"_s}), plaatsing(u"p2"_s, u"P2"_s, {u"U1"_s}),
                               plaatsing(u"q1"_s, u"Q1"_s, {}, {}, voorstel(u"X"_s, false))});
        s.vergeetLog();
        s.a.verzetVoorstel(u"p1"_s, u"U2"_s);
        // The second move to the same hour changes nothing, and the unknown enrolment after it is
        // passed over, which leaves one save for the three calls.
        s.a.verzetVoorstel(u"p1"_s, u"U2"_s);
        s.a.verzetVoorstel(u"weg"_s, u"U2"_s);
        QCOMPARE(s.bewaard(), QStringList{u"p1"_s});
        QCOMPARE(s.nu(u"p1"_s).voorstel, voorstel(u"U2"_s, true));
        s.a.verzetVoorstel(u"p2"_s, std::nullopt);
        QCOMPARE(s.nu(u"p2"_s).voorstel, voorstel(std::nullopt, true));

        s.vergeetLog();
        // Only the mark is taken off: the proposal stays at U2 but the planner may change it
        // again. Letting go a second time finds nothing to change and saves nothing.
        s.a.laatVoorstelLos(u"p1"_s);
        QCOMPARE(s.nu(u"p1"_s).voorstel, voorstel(u"U2"_s, false));
        s.a.laatVoorstelLos(u"p1"_s);
        QCOMPARE(s.bewaard(), QStringList{u"p1"_s});

        // Clearing takes hand-set proposals along too, as p2 shows, which was fixed to no hour.
        s.a.wisVoorstel(u"A1"_s);
        QCOMPARE(s.nu(u"p1"_s).voorstel, std::nullopt);
        QCOMPARE(s.nu(u"p2"_s).voorstel, std::nullopt);
        QCOMPARE(s.nu(u"q1"_s).voorstel, voorstel(u"X"_s, false));
        s.vergeetLog();
        s.a.laatVoorstelLos(u"p1"_s); // no proposal: nothing
        QVERIFY(s.bewaard().isEmpty());
    }

    // Applying: what each proposal does to the enrolment's hours and to the count.
    void voerVoorstelDoor_data() {
        QTest::addColumn<QStringList>("uren");
        QTest::addColumn<Lesuurvoorstel>("voorstel");
        QTest::addColumn<QStringList>("urenNa");
        QTest::addColumn<qint64>("aantal");
        // Of the four hours U1 is the only weekly one of this year, so it alone is replaced. The
        // one-off, group and former-year hours keep their order, and U2 is added at the end.
        QTest::newRow("naar een ander uur")
            << QStringList{u"los"_s, u"U1"_s, u"groep"_s, u"oud"_s} << voorstel(u"U2"_s, false)
            << QStringList{u"los"_s, u"groep"_s, u"oud"_s, u"U2"_s} << qint64(1);
        QTest::newRow("eerste uur") << QStringList{} << voorstel(u"U1"_s, true) << QStringList{u"U1"_s}
                                    << qint64(1);
        // The hours stay equal, so the count is 0, but the proposal is used up all the same.
        QTest::newRow("hetzelfde uur")
            << QStringList{u"U1"_s} << voorstel(u"U1"_s, false) << QStringList{u"U1"_s} << qint64(0);
        // A hand-set proposal without an hour takes the pupil out of U1; the one-off lesson isn't
        // a weekly hour and stays.
        QTest::newRow("uit elk uur") << QStringList{u"U1"_s, u"los"_s} << voorstel(std::nullopt, true)
                                     << QStringList{u"los"_s} << qint64(1);
        QTest::newRow("nergens en geen uur")
            << QStringList{} << voorstel(std::nullopt, false) << QStringList{} << qint64(0);
        // The proposed hour isn't in the store. The pupil keeps U1, since taking it away would
        // leave the pupil without an hour because of a proposal that can't be carried out.
        QTest::newRow("verwijderd uur")
            << QStringList{u"U1"_s} << voorstel(u"weg"_s, false) << QStringList{u"U1"_s} << qint64(0);
        QTest::newRow("geen weekuur")
            << QStringList{u"U1"_s} << voorstel(u"groep"_s, false) << QStringList{u"U1"_s} << qint64(0);
    }
    void voerVoorstelDoor() {
        QFETCH(QStringList, uren);
        QFETCH(Lesuurvoorstel, voorstel);
        QFETCH(QStringList, urenNa);
        QFETCH(qint64, aantal);
        School s;
        Lesuur groep = uur(u"groep"_s, Weekdag::donderdag, 600);
        groep.vak = u"Koor"_s;
        Lesuur los = uur(u"los"_s, Weekdag::vrijdag, 600);
        los.eenmaligOp = dagInBrussel(2025, 11, 7);
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600), uur(u"U2"_s, Weekdag::dinsdag, 600), groep, los,
                        uur(u"oud"_s, Weekdag::maandag, 600, 4, u"A1"_s, 2024)});
        s.a.zetInschrijvingen({plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}, uren, voorstel),
                               plaatsing(u"zonder"_s, u"P2"_s, {u"U1"_s}, {u"U2"_s})});
        s.vergeetLog();
        QCOMPARE(s.a.voerVoorstelDoor(std::nullopt).gewijzigd, aantal);
        QCOMPARE(s.nu(u"e"_s).lesuurIds, urenNa);
        QCOMPARE(s.nu(u"e"_s).voorstel, std::nullopt);
        // Even the rows with a count of 0 save once, because the proposal is taken off the
        // enrolment in each row.
        QCOMPARE(s.bewaard(), QStringList{u"e"_s}); // the enrolment without a proposal is left alone
        QVERIFY(!s.a.heeftVoorstel(std::nullopt));
    }

    // Applied on Wednesday 15 October: the new hours count from tomorrow. Today's lessons, and a later
    // lesson that already stands, keep the hour they had; so does every day view of them: the hour's
    // members, a pupil's hour of a day and the lesson changes.
    void doorvoerenLaatHetVerledenStaan() {
        // Three enrolments cover the three kinds of change: e1 moves from U1 to U2, e2 goes from
        // U1 to no hour, and e3 goes from no hour to U1. Their lessons then decide which days keep
        // the old hours.
        School s;
        const Kalender brussel = belgischeKalender();
        const auto dag = [&](int maand, int d) { return brussel.beginVanDag(QDate(2025, maand, d)); };
        // The one-off hour on Friday that e2's lesson moves to. It names e2 as a participant,
        // because e2 isn't enrolled in it as a weekly hour.
        Lesuur inhaal = uur(u"inhaal"_s, Weekdag::vrijdag, 600);
        inhaal.eenmaligOp = dag(10, 17);
        inhaal.deelnemers = {u"e2"_s};
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::woensdag, 600), uur(u"U2"_s, Weekdag::donderdag, 600), inhaal});
        s.a.zetInschrijvingen(
            {plaatsing(u"e1"_s, u"P1"_s, {u"U2"_s}, {u"U1"_s}, voorstel(u"U2"_s, false)),
             plaatsing(u"e2"_s, u"P2"_s, {u"U1"_s}, {u"U1"_s}, voorstel(std::nullopt, true)),
             plaatsing(u"e3"_s, u"P3"_s, {u"U1"_s}, {}, voorstel(u"U1"_s, false))});
        // Today e1's lesson was written and mailed and e2's moved to Friday; next week e1's is cancelled.
        Les geschreven = les(u"e1_20251015"_s, u"e1"_s);
        geschreven.datum = dag(10, 15).addSecs(10 * 3600);
        geschreven.mails = {Les::Verstuurd{u"m1"_s, dag(10, 15).addSecs(11 * 3600), {u"a@x.be"_s}, {}, {}}};
        Les verplaatst = les(u"e2_20251015"_s, u"e2"_s);
        verplaatst.datum = dag(10, 15);
        verplaatst.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing, std::nullopt,
                                                     dag(10, 17).addSecs(10 * 3600), u"inhaal"_s);
        // Falls after the change takes effect but exists already as a record, so this one day has
        // to stay with U1 although e1 is in U2 by then.
        Les ziek = les(u"e1_20251022"_s, u"e1"_s);
        ziek.datum = dag(10, 22);
        ziek.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerkrachtZiek);
        s.a.zetLessen({geschreven, verplaatst, ziek});
        const auto leden = [&](const QString& uurId, const QDateTime& op) {
            return ids(s.a.inschrijvingenVanLesuur(uurId, op));
        };

        const Administratie::Doorvoering gedaan = s.a.voerVoorstelDoor(std::nullopt);
        QCOMPARE(gedaan.gewijzigd, 3);
        // Only e2 ends up without a weekly hour and is named; e1 and e3 each have one.
        QCOMPARE(gedaan.zonderLesuur, QStringList{u"e2"_s});
        QCOMPARE(gedaan.vanaf, std::optional(dag(10, 16)));
        QCOMPARE(s.nu(u"e1"_s).lesuurIds, QStringList{u"U2"_s});
        QCOMPARE(s.nu(u"e2"_s).lesuurIds, QStringList{});
        QCOMPARE(s.nu(u"e3"_s).lesuurIds, QStringList{u"U1"_s});
        // The change is kept as a record: from 16 October U2 instead of U1, with 22 October as the
        // day that still follows the old hours. The views by date below are worked out from it.
        QCOMPARE(s.nu(u"e1"_s).lesuurwissels,
                 (QList<Lesuurwissel>{Lesuurwissel{dag(10, 16), {u"U1"_s}, {u"U2"_s}, {dag(10, 22)}}}));

        // Today and before: the old hours; from tomorrow the new ones, but for e1's cancelled lesson.
        QCOMPARE(leden(u"U1"_s, dag(10, 15)), (QStringList{u"e1"_s, u"e2"_s}));
        QCOMPARE(leden(u"U1"_s, dag(10, 8)), (QStringList{u"e1"_s, u"e2"_s}));
        // Thursday 9 October lies before the change, so U2 has no members then, although e1's
        // present hours already name it.
        QCOMPARE(leden(u"U2"_s, dag(10, 9)), QStringList{});
        QCOMPARE(leden(u"U2"_s, dag(10, 16)), QStringList{u"e1"_s});
        // Both rules meet on this day: e1 through the exception for the cancelled lesson, e3
        // through the new hours. A week later there is no exception and e3 is alone.
        QCOMPARE(leden(u"U1"_s, dag(10, 22)), (QStringList{u"e1"_s, u"e3"_s}));
        QCOMPARE(leden(u"U1"_s, dag(10, 29)), QStringList{u"e3"_s});
        // Without a date the present hours count, so neither e1 nor e2 is in U1 any more.
        QCOMPARE(ids(s.a.inschrijvingenVanLesuur(u"U1"_s)), QStringList{u"e3"_s});
        QCOMPARE(Lesdagen::lesuurVanInschrijvingOpDatum(s.a, s.nu(u"e1"_s), dag(10, 15), brussel)->id,
                 u"U1"_s);
        // On the day of the moved lesson e2 is found in the one-off hour, even though it has no
        // weekly hour left.
        QCOMPARE(Lesdagen::lesuurVanInschrijvingOpDatum(s.a, s.nu(u"e2"_s), dag(10, 17), brussel)->id,
                 u"inhaal"_s);
        QVERIFY(Lesdagen::heeftLesOpDatum(s.a, s.nu(u"e2"_s), dag(10, 8), brussel));
        QVERIFY(!Lesdagen::heeftLesOpDatum(s.a, s.nu(u"e2"_s), dag(10, 29), brussel));

        // Both changes still stand in the hour they were made in.
        const QList<Leswijzigingregel> regels = s.a.leswijzigingen(dag(10, 15), brussel);
        // The written lesson of e1 is no change of timetable, so the moved lesson and the
        // cancelled one remain. Both name U1, the hour in force on their own day.
        QCOMPARE(regels.size(), 2);
        QCOMPARE(regels[0].moment, (Lesmoment{u"U1"_s, dag(10, 15), std::nullopt}));
        QCOMPARE(regels[0].sleutels, QStringList{u"e2"_s});
        QCOMPARE(regels[1].moment, (Lesmoment{u"U1"_s, dag(10, 22), std::nullopt}));
        QCOMPARE(regels[1].sleutels, QStringList{u"e1"_s});
        QCOMPARE(s.a.lessleutels(*s.a.lesuurMetId(u"U1"_s), dag(10, 22)), (QStringList{u"e1"_s, u"e3"_s}));

        // The stored form keeps it.
        QCOMPARE(Documentlezer::lees(QCborValue(s.nu(u"e1"_s).naarDocument()), &Inschrijving::lees),
                 s.nu(u"e1"_s));
    }

    // Next year's timetable has no days behind it yet: nothing to keep, the new hours count at once.
    void doorvoerenVoorVolgendJaar() {
        School s;
        s.a.zetSchooljaar(Schooljaar{2026});
        s.a.zetLesuren({uur(u"V1"_s, Weekdag::woensdag, 600, 4, u"A1"_s, 2026)});
        // The hour, the enrolment and the year in view all have to be 2026; an hour of another
        // year would not count as weekly for this timetable.
        s.a.zetInschrijvingen({plaatsing(u"v1"_s, u"P1"_s, {u"V1"_s}, {}, voorstel(u"V1"_s, false), 2026)});
        QCOMPARE(s.a.doorvoerdag(), std::nullopt);
        const Administratie::Doorvoering gedaan = s.a.voerVoorstelDoor(std::nullopt);
        QCOMPARE(gedaan.vanaf, std::nullopt);
        QCOMPARE(gedaan.gewijzigd, 1);
        QCOMPARE(s.nu(u"v1"_s).lesuurIds, QStringList{u"V1"_s});
        // Without a day from which the change holds there is no former period to keep, so no
        // record of the change is made.
        QVERIFY(s.nu(u"v1"_s).lesuurwissels.isEmpty());
    }

    void oordeelVanUur() {
        School s;
        const auto metGraad = [](const QString& id, std::optional<qint64> graad) {
            Inschrijving i = inschrijving(id, u"P1"_s);
            if (graad)
                i.leerjaar = Leerjaar{*graad, 1};
            return i;
        };
        // The hour is handed in and was never put in the store, so the judgement rests on the hour
        // and the enrolments given. The one without a year of study takes part as well.
        const Roosterplanner::Oordeel oordeel =
            s.a.oordeelVanUur(uur(u"U1"_s, Weekdag::maandag, 600, 5),
                              {metGraad(u"a"_s, 2), metGraad(u"b"_s, std::nullopt), metGraad(u"c"_s, 1)});
        QCOMPARE(oordeel, (Roosterplanner::Oordeel{3, 5, 4, true}));
    }

    // One hour for one enrolment, with everybody else where they are; nothing (and no save) when it
    // cannot or need not be placed.
    void stelLesuurVoor_data() {
        QTest::addColumn<Inschrijving>("e");
        QTest::addColumn<QString>("verwacht");
        // U1 comes first among the lesson moments but is full, so the second one is proposed.
        QTest::newRow("vrije plaats") << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s, u"U2"_s}) << u"U2"_s;
        QTest::newRow("groepsvak") << [] {
            Inschrijving i = plaatsing(u"e"_s, u"P1"_s, {u"U2"_s});
            i.instrument = u"Koor"_s;
            return i;
        }() << QString();
        QTest::newRow("geen lesmomenten") << plaatsing(u"e"_s, u"P1"_s, {}) << QString();
        // Having any weekly hour rules out a proposal, even if it isn't one of the lesson moments.
        QTest::newRow("heeft al een weekuur")
            << plaatsing(u"e"_s, u"P1"_s, {u"U2"_s}, {u"U3"_s}) << QString();
        QTest::newRow("leerling onbekend") << plaatsing(u"e"_s, u"weg"_s, {u"U2"_s}) << QString();
        // The hand-set proposal stands and no hour is answered, although U2 is free and is the
        // very hour that was set.
        QTest::newRow("door jou verzet")
            << plaatsing(u"e"_s, u"P1"_s, {u"U2"_s}, {}, voorstel(u"U2"_s, true)) << QString();
        QTest::newRow("alles vol") << plaatsing(u"e"_s, u"P1"_s, {u"U1"_s}) << QString();
        // B1 has room, but it belongs to A2 while the pupil is in A1, so it can't be proposed.
        QTest::newRow("uur van een andere academie") << plaatsing(u"e"_s, u"P1"_s, {u"B1"_s}) << QString();
    }
    void stelLesuurVoor() {
        QFETCH(Inschrijving, e);
        QFETCH(QString, verwacht);
        School s;
        s.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 600, 1), uur(u"U2"_s, Weekdag::dinsdag, 600, 1),
                        uur(u"U3"_s, Weekdag::woensdag, 600),
                        uur(u"B1"_s, Weekdag::maandag, 600, 4, u"A2"_s)});
        // U1 is full: one pupil in it, one proposed for U3 that keeps its place.
        s.a.zetInschrijvingen(
            {e, plaatsing(u"in-U1"_s, u"P2"_s, {}, {u"U1"_s}),
             plaatsing(u"naar-U3"_s, u"P3"_s, {u"U2"_s}, {u"U1"_s}, voorstel(u"U3"_s, false))});
        s.vergeetLog();
        // From here on the name stands for the answer and hides the helper that made the hours
        // above.
        const std::optional<Lesuur> uur = QCoro::waitFor(s.a.stelLesuurVoor(u"e"_s));
        QCOMPARE(uur ? uur->id : QString(), verwacht);
        QCOMPARE(s.bewaard(), verwacht.isEmpty() ? QStringList() : QStringList{u"e"_s});
        if (!verwacht.isEmpty())
            QCOMPARE(s.nu(u"e"_s).voorstel, voorstel(verwacht, false));
        QCOMPARE(s.nu(u"naar-U3"_s).voorstel, voorstel(u"U3"_s, false));
    }

    // Another year: its hours and enrolments are read; what changed in the store while reading counts,
    // except the enrolment's own choices, taken before.
    void stelLesuurVoorInEenAnderJaar() {
        School s;
        // These hours and the enrolment in N1 are known to the repository alone; the store gets to
        // see them through the read for 2026.
        s.o.g->lesuren = {uur(u"N1"_s, Weekdag::maandag, 600, 1, u"A1"_s, 2026),
                          uur(u"N2"_s, Weekdag::dinsdag, 600, 1, u"A1"_s, 2026)};
        // N1 is full with P2, whose pupil leaves while the year is read.
        s.o.g->anderJaar.insert(Schooljaar{2026}, {plaatsing(u"bezet"_s, u"P2"_s, {}, {u"N1"_s}, {}, 2026)});
        s.a.zetInschrijvingen({plaatsing(u"e"_s, u"P1"_s, {u"N1"_s}, {}, {}, 2026)});
        // The gate holds the read until its source is closed, so the changes between the start of
        // the task and `sluit()` fall in the middle of the read.
        auto [poort, bron] = Asyncstroom<int>::maak();
        s.o.g->poort = poort;
        auto taak = s.a.stelLesuurVoor(u"e"_s);
        QList<Leerling> leerlingen = s.a.leerlingen();
        leerlingen[1].actief = false;
        s.a.zetLeerlingen(leerlingen);
        // Changes the wish from N1 to N2 while the task is waiting. The task has taken N1 already,
        // so this must not affect the hour that is chosen.
        Inschrijving gewijzigd = s.nu(u"e"_s);
        gewijzigd.lesmomenten = {lesmomentkeuze(u"N2"_s)};
        s.a.zetInschrijvingen({gewijzigd});
        s.vergeetLog();
        bron.sluit();
        const std::optional<Lesuur> uur = QCoro::waitFor(std::move(taak));
        // N1 can be the answer only if both rules hold: the wish is the one from the start, and
        // the place counts as free because P2 became inactive during the read.
        QCOMPARE(uur ? uur->id : QString(), u"N1"_s);
        QCOMPARE(s.bewaard(), QStringList{u"e"_s});
        // The proposal is put on the record as the store holds it now. Saving the copy from the
        // start would have turned the lesson moments back to N1.
        QCOMPARE(s.nu(u"e"_s).voorstel, voorstel(u"N1"_s, false));
        QCOMPARE(s.nu(u"e"_s).lesmomenten, QList{lesmomentkeuze(u"N2"_s)}); // as stored now

        // An enrolment that is gone from the store by the answer is not saved.
        s.o.g->poort.reset();
        s.a.zetInschrijvingen({plaatsing(u"f"_s, u"P1"_s, {u"N2"_s}, {}, {}, 2026)});
        auto [poort2, bron2] = Asyncstroom<int>::maak();
        s.o.g->poort = poort2;
        auto tweede = s.a.stelLesuurVoor(u"f"_s);
        // Takes f out of the store while its task still waits. The answer remains N2, but there is
        // no record left to save the proposal on.
        s.a.zetInschrijvingen({});
        s.vergeetLog();
        bron2.sluit();
        QCOMPARE(QCoro::waitFor(std::move(tweede)).value_or(Lesuur{}).id, u"N2"_s);
        QVERIFY(s.bewaard().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AdministratieRoosterTest)
#include "AdministratieRoosterTest.moc"
