// Lesson hours in the store: the clash test, new weekly and one-off hours, moving an hour, leaving a
// one-off hour, deleting an hour with every reference to it, and the branch list.
#include "Opstelling.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The zone is given explicitly, so the moment does not depend on the machine's local time. The
// year is fixed at 2025.
QDateTime inBrussel(int maand, int dag, int uur, int minuut = 0) {
    return QDateTime(QDate(2025, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// `begin` counts minutes from midnight, so 780 is 13:00. The length is set to 60 here, and the
// spans worked out in the tests below depend on that.
Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 jaar = 2025) {
    Lesuur u = lesuur(id, u"A"_s, jaar, dag, begin);
    u.duurMinuten = 60;
    return u;
}

// Academy A (group subject "Samenspel", individual "Piano"); pupils P, Q, R, S with group
// enrolments s1, s2 and piano enrolments p1, p2. Hours: W weekly Wednesday 13:00–14:00, E one-off
// on Wednesday 17 December 16:00–17:00, O of the year before on Wednesday 10:00.
void vulRooster(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    Academie school = academie(u"A"_s, u"Kunstacademie"_s);
    // What makes "Samenspel" a group subject is its second value, `groepsvakken`. The tests for
    // new hours rely on this to tell it from "Piano".
    school.instrumenten = {{u"Piano"_s, u"Muziek"_s}, {u"Samenspel"_s, Academie::Instrument::groepsvakken}};
    a.zetAcademies({school});
    a.zetLeerlingen({leerling(u"P"_s, u"A"_s), leerling(u"Q"_s, u"A"_s), leerling(u"R"_s, u"A"_s),
                     leerling(u"S"_s, u"A"_s)});
    a.zetInschrijvingen({inschrijving(u"s1"_s, u"P"_s, 2025, u"Samenspel"_s),
                         inschrijving(u"s2"_s, u"Q"_s, 2025, u"Samenspel"_s), inschrijving(u"p1"_s, u"R"_s),
                         inschrijving(u"p2"_s, u"S"_s)});
    Lesuur eenmalig = uur(u"E"_s, Weekdag::woensdag, 960);
    eenmalig.eenmaligOp = inBrussel(12, 17, 0);
    // Order matters: one test reaches W and E as index 0 and 1, and the clash test expects W when
    // both overlap. Add new hours at the end.
    a.zetLesuren({uur(u"W"_s, Weekdag::woensdag, 780), eenmalig, uur(u"O"_s, Weekdag::woensdag, 600, 2024)});
}

} // namespace

// Tests that change hours check the store as well as `schrijfacties()`, the list of writes. A
// change that is not written fails, and so does a write after a refusal. Filling the store with
// the `zet` calls or `wijzigLesuren` adds nothing to that list, so it holds just what the tested
// call wrote.
class AdministratieLesurenTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before the other tests, so local time is already Brussels when the
    // first date is made.
    void initTestCase() { qputenv("TZ", "Europe/Brussels"); }

    // Half-open spans, the store's year only, one-off hours only with a date on their Brussels day.
    void botsing_data() {
        QTest::addColumn<Weekdag>("dag");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("duur");
        QTest::addColumn<std::optional<QString>>("behalve");
        QTest::addColumn<std::optional<QDateTime>>("datum");
        QTest::addColumn<QString>("botsend");
        // These empty values carry their full type because a bare nullopt would not match the
        // column type that QTest expects.
        const std::optional<QString> geen;
        const std::optional<QDateTime> wekelijks;
        const auto w = Weekdag::woensdag;
        // W covers 780 to 840. A span that starts at 840 touches it without overlapping, because
        // the end minute is not part of an hour.
        QTest::newRow("begint waar het andere eindigt")
            << w << qint64(840) << qint64(60) << geen << wekelijks << QString();
        QTest::newRow("eindigt waar het andere begint")
            << w << qint64(720) << qint64(60) << geen << wekelijks << QString();
        // 810 to 870 shares the minutes 810 to 840 with W.
        QTest::newRow("half erover") << w << qint64(810) << qint64(60) << geen << wekelijks << u"W"_s;
        // 790 to 800 lies wholly inside W, so neither of its ends crosses an end of W. A test that
        // looked only for a crossed edge would miss it.
        QTest::newRow("erbinnen") << w << qint64(790) << qint64(10) << geen << wekelijks << u"W"_s;
        QTest::newRow("andere dag") << Weekdag::dinsdag << qint64(780) << qint64(60) << geen << wekelijks
                                    << QString();
        // Exactly W's own span, with W named as the hour to leave out. Without that exception an
        // hour would always clash with itself when it is edited.
        QTest::newRow("zichzelf niet")
            << w << qint64(780) << qint64(60) << std::optional(u"W"_s) << wekelijks << QString();
        // 600 to 660 is the span of O, which belongs to 2024 while the store is set to 2025.
        QTest::newRow("ander schooljaar") << w << qint64(600) << qint64(60) << geen << wekelijks << QString();
        // The span equals that of E, but with no date given one-off hours are left out of the
        // comparison.
        QTest::newRow("wekelijks moment tegen eenmalig uur")
            << w << qint64(960) << qint64(60) << geen << wekelijks << QString();
        // 990 to 1050 overlaps E, which ends at 1020. The 18:00 in the date plays no part; what
        // counts is that it falls on 17 December.
        QTest::newRow("eenmalig op dezelfde dag")
            << w << qint64(990) << qint64(60) << geen << std::optional(inBrussel(12, 17, 18)) << u"E"_s;
        // 00:30 in Brussels is still the evening before in UTC.
        QTest::newRow("dezelfde dag in Brussel, niet in UTC")
            << w << qint64(990) << qint64(60) << geen
            << std::optional(QDateTime(QDate(2025, 12, 16), QTime(23, 30), QTimeZone::utc())) << u"E"_s;
        // 24 December is a Wednesday too, so comparing weekdays alone would wrongly find E here.
        QTest::newRow("eenmalig op een andere woensdag")
            << w << qint64(990) << qint64(60) << geen << std::optional(inBrussel(12, 24, 12)) << QString();
        QTest::newRow("een datum botst ook met wekelijkse uren")
            << w << qint64(800) << qint64(30) << geen << std::optional(inBrussel(12, 24, 12)) << u"W"_s;
        // 780 to 1020 on 17 December overlaps both W and E, and the one that comes first in the
        // store is returned.
        QTest::newRow("de eerste in volgorde")
            << w << qint64(780) << qint64(240) << geen << std::optional(inBrussel(12, 17, 12)) << u"W"_s;
    }
    void botsing() {
        QFETCH(Weekdag, dag);
        QFETCH(qint64, begin);
        QFETCH(qint64, duur);
        QFETCH(std::optional<QString>, behalve);
        QFETCH(std::optional<QDateTime>, datum);
        QFETCH(QString, botsend);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a);
        const std::optional<Lesuur> gevonden = Lesdagen::botsendLesuur(a, dag, begin, duur, behalve, datum);
        // An empty string stands for "no clash" in the data rows, so an absent result is mapped to
        // it.
        QCOMPARE(gevonden ? gevonden->id : QString(), botsend);
        // The yes-or-no variant must give the same answer as the search for the same arguments.
        QCOMPARE(Lesdagen::heeftBotsing(a, dag, begin, duur, behalve, datum), !botsend.isEmpty());
    }

    void nieuwWekelijksUur_data() {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<std::optional<QString>>("vak");
        QTest::addColumn<bool>("gemaakt");
        const std::optional<QString> geen;
        QTest::newRow("vlak na een bestaand uur") << qint64(840) << geen << true;
        QTest::newRow("half over een bestaand uur") << qint64(810) << geen << false;
        // 960 is where E starts. A new weekly hour may share the time of a one-off hour, just as
        // in the clash test without a date.
        QTest::newRow("op het moment van een eenmalig uur") << qint64(960) << geen << true;
        QTest::newRow("groepsvak van de academie") << qint64(600) << std::optional(u"Samenspel"_s) << true;
        // 600 to 660 is free in 2025, so the refusal can only come from the subject: "Piano" is
        // taught at the academy but is not a group subject.
        QTest::newRow("geen groepsvak, vrij moment") << qint64(600) << std::optional(u"Piano"_s) << false;
        QTest::newRow("onbekend vak") << qint64(600) << std::optional(u"Dans"_s) << false;
        // The subject has to match letter for letter; "samenspel" is not accepted for "Samenspel".
        QTest::newRow("vak in andere hoofdletters") << qint64(600) << std::optional(u"samenspel"_s) << false;
    }
    void nieuwWekelijksUur() {
        QFETCH(qint64, begin);
        QFETCH(std::optional<QString>, vak);
        QFETCH(bool, gemaakt);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a);
        // A copy from before the call, to prove that a refusal leaves the list exactly as it was.
        const QList<Lesuur> voor = a.lesuren();
        const std::optional<Lesuur> nieuw =
            a.maakLesuur(u"A"_s, Weekdag::woensdag, begin, 60, u"V1"_s, u"Zaal 2"_s, 3, vak);
        QCOMPARE(nieuw.has_value(), gemaakt);
        if (!gemaakt) {
            QCOMPARE(a.lesuren(), voor);
            QVERIFY(o.schrijfacties().isEmpty());
            return;
        }
        // The ID is generated, so it is taken over from the result. The rest is set independently:
        // `uur` fills in academy A, 2025 and 60 minutes, which also checks that the new hour takes
        // its year from the store.
        Lesuur verwacht = uur(nieuw->id, Weekdag::woensdag, begin);
        verwacht.vestiging = u"V1"_s;
        verwacht.lokaal = u"Zaal 2"_s;
        verwacht.maxLeerlingen = 3;
        verwacht.vak = vak;
        QCOMPARE(*nieuw, verwacht);
        QCOMPARE(nieuw->id.size(), 36);
        // The new hour goes to the end of the list, so the existing order is kept.
        QCOMPARE(a.lesuren().last(), verwacht);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarLesuur "_s + nieuw->id});
    }

    void nieuweLosseLes_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<bool>("zonderTest");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("gemaakt");
        QTest::addColumn<std::optional<QString>>("vak");
        QTest::addColumn<QStringList>("deelnemers");
        QTest::addColumn<qint64>("maximum");
        // 09:00 is there to be dropped: the hour must be stored with the start of the day as its
        // date.
        const QDateTime woensdag = inBrussel(12, 24, 9);
        const QStringList piano{u"p1"_s, u"p2"_s};
        const std::optional<QString> geen;
        // The test makes hours of 45 minutes, so this is 780 to 825, inside W. In refused rows the
        // last three columns go unused, because the test stops early.
        QTest::newRow("op een wekelijks uur")
            << woensdag << qint64(780) << false << piano << false << geen << QStringList() << qint64(0);
        // The same call as the row above except for the flag that skips the clash test, and now
        // the hour is made on top of W.
        QTest::newRow("botstest overgeslagen")
            << woensdag << qint64(780) << true << piano << true << geen << piano << qint64(4);
        // 960 to 1005 would overlap E, but E takes place on 17 December and this date is the 24th.
        QTest::newRow("naast een eenmalig uur van een andere woensdag")
            << woensdag << qint64(960) << false << piano << true << geen << piano << qint64(4);
        QTest::newRow("op een eenmalig uur van die dag")
            << inBrussel(12, 17, 9) << qint64(990) << false << piano << false << geen << QStringList()
            << qint64(0);
        // Unknown IDs are dropped from the participants and the known ones keep their order. The
        // maximum still follows the number given: six IDs give 6, while the rows with two or three
        // give 4.
        QTest::newRow("zes gegeven, twee bekend")
            << woensdag << qint64(600) << false
            << QStringList{u"x1"_s, u"p1"_s, u"x2"_s, u"x3"_s, u"p2"_s, u"x4"_s} << true << geen << piano
            << qint64(6);
        // The unknown "x" does not stand in the way of the subject: both known enrolments are for
        // "Samenspel", so the hour gets that subject and keeps them both.
        QTest::newRow("een groepsvak")
            << woensdag << qint64(600) << false << QStringList{u"x"_s, u"s1"_s, u"s2"_s} << true
            << std::optional(u"Samenspel"_s) << QStringList{u"s1"_s, u"s2"_s} << qint64(4);
        // With mixed enrolments the hour gets no subject, and the group enrolment s1 is then left
        // out of the participants.
        QTest::newRow("groepsvak en piano")
            << woensdag << qint64(600) << false << QStringList{u"s1"_s, u"p1"_s} << true << geen
            << QStringList{u"p1"_s} << qint64(4);
    }
    void nieuweLosseLes() {
        QFETCH(QDateTime, datum);
        QFETCH(qint64, begin);
        QFETCH(bool, zonderTest);
        QFETCH(QStringList, ids);
        QFETCH(bool, gemaakt);
        QFETCH(std::optional<QString>, vak);
        QFETCH(QStringList, deelnemers);
        QFETCH(qint64, maximum);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a);
        const QList<Lesuur> voor = a.lesuren();
        const std::optional<Lesuur> nieuw = a.maakLosseLes(
            u"A"_s, datum, begin, 45, std::nullopt, std::nullopt, ids, zonderTest, belgischeKalender());
        QCOMPARE(nieuw.has_value(), gemaakt);
        if (!gemaakt) {
            QCOMPARE(a.lesuren(), voor);
            QVERIFY(o.schrijfacties().isEmpty());
            return;
        }
        Lesuur verwacht = uur(nieuw->id, Weekdag::woensdag, begin);
        verwacht.duurMinuten = 45;
        verwacht.maxLeerlingen = maximum;
        verwacht.vak = vak;
        // The stored date is midnight of the calendar's day, whatever time the caller passed.
        verwacht.eenmaligOp = belgischeKalender().beginVanDag(datum);
        verwacht.deelnemers = deelnemers;
        QCOMPARE(*nieuw, verwacht);
        QCOMPARE(a.lesuurMetId(nieuw->id), std::optional(verwacht));
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarLesuur "_s + nieuw->id});
    }

    // The day is that of the given calendar: late Saturday evening in UTC is Sunday in Brussels.
    void losseLesOpDeDagVanDeKalender() {
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a);
        // 23:30 UTC on Saturday 20 December is 00:30 on Sunday 21 December in Brussels, where
        // winter time is one hour ahead.
        const QDateTime moment(QDate(2025, 12, 20), QTime(23, 30), QTimeZone::utc());
        const std::optional<Lesuur> nieuw = a.maakLosseLes(u"A"_s, moment, 600, 60, std::nullopt,
                                                           std::nullopt, {}, false, belgischeKalender());
        // Stops the test before the lines below read an absent result.
        QVERIFY(nieuw);
        // The weekday must come from the same calendar day as the date. If it were taken from the
        // UTC moment it would be Saturday, and the two fields would contradict each other.
        QCOMPARE(nieuw->weekdag, Weekdag::zondag);
        QCOMPARE(nieuw->eenmaligOp,
                 std::optional(QDateTime(QDate(2025, 12, 21), QTime(0, 0), QTimeZone("Europe/Brussels"))));
        // An empty list of enrolments is accepted: the hour is made without participants.
        QVERIFY(nieuw->deelnemers.isEmpty());
    }

    // An empty optional means "leave this as it is". The hour moved in each row is M, Monday 600
    // to 660.
    void verplaatsLesuur_data() {
        QTest::addColumn<std::optional<Weekdag>>("dag");
        QTest::addColumn<std::optional<qint64>>("begin");
        QTest::addColumn<bool>("verplaatst");
        QTest::newRow("naar een vrije dag")
            << std::optional(Weekdag::dinsdag) << std::optional<qint64>() << true;
        // Here the hour would cover 810 to 870 on Wednesday and overlap W.
        QTest::newRow("over een wekelijks uur")
            << std::optional(Weekdag::woensdag) << std::optional<qint64>(810) << false;
        // 630 to 690 overlaps M's own old span, so this passes only if the hour being moved is
        // left out of the clash test.
        QTest::newRow("over zijn eigen oude plaats")
            << std::optional<Weekdag>() << std::optional<qint64>(630) << true;
        // This is E's exact time. A weekly hour is compared with weekly hours alone, so the move
        // goes through.
        QTest::newRow("eenmalige uren houden niet tegen")
            << std::optional(Weekdag::woensdag) << std::optional<qint64>(960) << true;
    }
    void verplaatsLesuur() {
        QFETCH(std::optional<Weekdag>, dag);
        QFETCH(std::optional<qint64>, begin);
        QFETCH(bool, verplaatst);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a);
        const Lesuur maandag = uur(u"M"_s, Weekdag::maandag, 600);
        // M is added through `wijzigLesuren`, which leaves no entry in the list of writes, so the
        // last check sees just the write of the move.
        a.wijzigLesuren([&](QList<Lesuur>& lijst) { lijst.append(maandag); });
        QCOMPARE(a.verplaatsLesuur(maandag, dag, begin), verplaatst);
        Lesuur verwacht = maandag;
        if (verplaatst) {
            verwacht.weekdag = dag.value_or(maandag.weekdag);
            verwacht.beginMinuut = begin.value_or(maandag.beginMinuut);
        }
        // After a refusal `verwacht` is still the untouched copy, so this line also proves that
        // nothing was half moved.
        QCOMPARE(a.lesuurMetId(u"M"_s), std::optional(verwacht));
        QCOMPARE(o.schrijfacties(), verplaatst ? QStringList{u"bewaarLesuur M"_s} : QStringList());
    }

    void haalUitEenmaligLesuur_data() {
        QTest::addColumn<QString>("lesuurId");
        QTest::addColumn<QString>("inschrijvingId");
        QTest::addColumn<QStringList>("daarna");
        QTest::addColumn<bool>("bewaard");
        // E's participants are set in the test to p1, s1, p1, p2. Both copies of p1 must go, and
        // the others keep their order.
        QTest::newRow("elke keer dat het erin staat")
            << u"E"_s << u"p1"_s << QStringList{u"s1"_s, u"p2"_s} << true;
        // The list does not change for an ID that is not in it, yet the hour is written all the
        // same.
        QTest::newRow("niet aanwezig, toch bewaard")
            << u"E"_s << u"zz"_s << QStringList{u"p1"_s, u"s1"_s, u"p1"_s, u"p2"_s} << true;
        // Participants are removed from one-off hours only. W keeps its entry and is not written.
        QTest::newRow("wekelijks uur") << u"W"_s << u"p1"_s << QStringList{u"p1"_s} << false;
        QTest::newRow("onbekend uur") << u"X"_s << u"p1"_s << QStringList() << false;
    }
    void haalUitEenmaligLesuur() {
        QFETCH(QString, lesuurId);
        QFETCH(QString, inschrijvingId);
        QFETCH(QStringList, daarna);
        QFETCH(bool, bewaard);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a);
        // Index 0 is W and index 1 is E, following the order in which `vulRooster` stores them.
        a.wijzigLesuren([](QList<Lesuur>& lijst) {
            lijst[0].deelnemers = {u"p1"_s}; // a stray entry on a weekly hour stays
            lijst[1].deelnemers = {u"p1"_s, u"s1"_s, u"p1"_s, u"p2"_s};
        });
        a.haalUitEenmaligLesuur(inschrijvingId, lesuurId);
        const std::optional<Lesuur> na = a.lesuurMetId(lesuurId);
        // An unknown hour gives no result here, which is compared as an empty list.
        QCOMPARE(na ? na->deelnemers : QStringList(), daarna);
        QCOMPARE(o.schrijfacties(), bewaard ? QStringList{u"bewaarLesuur "_s + lesuurId} : QStringList());
    }

    // Every reference goes: all copies in `lesuurIds`, the lesson moments, the planner's proposal.
    void verwijderLesuurUitDeInschrijvingen_data() {
        // `bewaard` is the exact sequence of writes: the changed enrolments in store order, then
        // the deletion of the hour.
        QTest::addColumn<QString>("lesuurId");
        QTest::addColumn<QStringList>("bewaard");
        // Enrolment d is missing on purpose. It refers to V alone, so it must not be written.
        QTest::newRow("bekend uur") << u"U"_s
                                    << QStringList{u"bewaarInschrijving a"_s, u"bewaarInschrijving b"_s,
                                                   u"bewaarInschrijving c"_s, u"verwijderLesuur U"_s};
        // Z is not in the store, but enrolment e still refers to it. The reference has to be
        // cleared and the deletion written even so.
        QTest::newRow("onbekend uur")
            << u"Z"_s << QStringList{u"bewaarInschrijving e"_s, u"verwijderLesuur Z"_s};
    }
    void verwijderLesuurUitDeInschrijvingen() {
        QFETCH(QString, lesuurId);
        QFETCH(QStringList, bewaard);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        a.zetLesuren({uur(u"U"_s, Weekdag::maandag, 600), uur(u"V"_s, Weekdag::dinsdag, 600)});
        // Each of the first three enrolments refers to U in a different field, so clearing only
        // one kind of reference would leave a dangling ID in another. This one names U twice,
        // because removing just the first match would not be enough.
        Inschrijving tweemaal = inschrijving(u"a"_s, u"P"_s);
        tweemaal.lesuurIds = {u"U"_s, u"V"_s, u"U"_s};
        Inschrijving momenten = inschrijving(u"b"_s, u"P"_s);
        momenten.lesmomenten = {Lesmomentkeuze{u"U"_s}, Lesmomentkeuze{u"V"_s, true}};
        Inschrijving voorstel = inschrijving(u"c"_s, u"P"_s);
        voorstel.voorstel = Lesuurvoorstel{u"U"_s, true};
        // The control case: it uses the same fields as the others but points to V, and must come
        // through unchanged as a whole.
        Inschrijving anders = inschrijving(u"d"_s, u"P"_s);
        anders.lesuurIds = {u"V"_s};
        anders.voorstel = Lesuurvoorstel{u"V"_s, false};
        Inschrijving verweesd = inschrijving(u"e"_s, u"P"_s);
        verweesd.lesuurIds = {u"Z"_s};
        a.zetInschrijvingen({tweemaal, momenten, voorstel, anders, verweesd});

        a.verwijderLesuur(lesuurId);
        QCOMPARE(o.schrijfacties(), bewaard);
        if (lesuurId == u"U"_s) {
            QCOMPARE(ids(a.lesuren()), QStringList{u"V"_s});
            QCOMPARE(a.inschrijvingMetId(u"a"_s)->lesuurIds, QStringList{u"V"_s});
            // The moment for V must survive together with its flag, so entries are removed and not
            // rebuilt.
            QCOMPARE(a.inschrijvingMetId(u"b"_s)->lesmomenten,
                     (QList<Lesmomentkeuze>{Lesmomentkeuze{u"V"_s, true}}));
            QCOMPARE(a.inschrijvingMetId(u"c"_s)->voorstel, std::nullopt);
            QCOMPARE(a.inschrijvingMetId(u"d"_s), std::optional(anders));
        } else {
            // Deleting an unknown hour leaves the existing hours alone.
            QCOMPARE(ids(a.lesuren()), (QStringList{u"U"_s, u"V"_s}));
            QVERIFY(a.inschrijvingMetId(u"e"_s)->lesuurIds.isEmpty());
        }
    }

    // The hour is gone before the moved lessons come back, and they before the enrolments are saved.
    void verwijderVervangendUur() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // R stands in for a lesson: it takes place on Thursday 16 October in place of Monday 13
        // October, with enrolment a as its participant.
        Lesuur vervangend = uur(u"R"_s, Weekdag::donderdag, 600);
        vervangend.eenmaligOp = inBrussel(10, 16, 0);
        vervangend.inPlaatsVan = inBrussel(10, 13, 0);
        vervangend.deelnemers = {u"a"_s};
        a.zetLesuren({vervangend});
        Inschrijving geplaatst = inschrijving(u"a"_s, u"P"_s);
        geplaatst.lesuurIds = {u"R"_s};
        a.zetInschrijvingen({geplaatst});
        Les verplaatst = les(u"L1"_s, u"a"_s);
        // The lesson is cancelled because it was moved, and the cancellation names R. Once R is
        // gone that reference points nowhere, so the cancellation has to be undone.
        verplaatst.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing, std::nullopt,
                                                     inBrussel(10, 16, 10), u"R"_s);
        a.zetLessen({verplaatst});
        bool uurWasWeg = false;
        // The slot runs inside the call, at the moment the signal is sent, and records whether R
        // has already left the store. If the signal never came, the flag would stay false and the
        // test would fail.
        connect(&a, &Administratie::lessenGewijzigd, this, [&] { uurWasWeg = !a.lesuurMetId(u"R"_s); });

        a.verwijderLesuur(u"R"_s);
        QVERIFY(uurWasWeg);
        QVERIFY(!a.lessen().first().afgelast);
        // The order in the store and the order of writes differ: R leaves the store first, but its
        // deletion is written last, after the lesson and the enrolment that referred to it.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"bewaarLes L1"_s, u"bewaarInschrijving a"_s, u"verwijderLesuur R"_s}));
    }

    // An hour of the other year's timetable in view leaves that grid as well.
    void verwijderLesuurUitHetNevenrooster() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({uur(u"U"_s, Weekdag::maandag, 600)});
        // N and N2 exist only in this second grid, for 2026, and not in the list that `lesuren()`
        // returns.
        a.zetNevenrooster(
            Roosterjaar{Schooljaar{2026},
                        {uur(u"N"_s, Weekdag::maandag, 600, 2026), uur(u"N2"_s, Weekdag::dinsdag, 600, 2026)},
                        {}});
        a.verwijderLesuur(u"N"_s);
        QCOMPARE(ids(a.nevenrooster()->lesuren), QStringList{u"N2"_s});
        QCOMPARE(ids(a.lesuren()), QStringList{u"U"_s});
        // The deletion is written although the hour was not among the store's own lesson hours.
        // With no enrolment referring to N there is nothing else to write.
        QCOMPARE(o.schrijfacties(), QStringList{u"verwijderLesuur N"_s});
    }

    // Every academy in store order, its branches as stored, labelled with the abbreviation.
    void alleVestigingen() {
        Opstelling o;
        Administratie& a = o.maak();
        // B is stored before A, and Zuid before Noord, so sorting by ID or by name would show up
        // in the result.
        Academie eerste = academie(u"B"_s, u"Beta Academie"_s);
        eerste.vestigingen = QList<Academie::Vestiging>{{u"v2"_s, u"Zuid"_s, std::nullopt},
                                                        {u"v1"_s, u"Noord"_s, std::nullopt}};
        // An academy without branches adds no line, which is why three are expected in all.
        Academie zonder = academie(u"C"_s, u"Gamma"_s);
        Academie tweede = academie(u"A"_s, u"Alfa Academie"_s);
        tweede.vestigingen = QList<Academie::Vestiging>{{u"v3"_s, u"Centrum"_s, u"Markt 1"_s}};
        a.zetAcademies({eerste, zonder, tweede});
        const QList<Vestigingsregel> regels = Academiegegevens::alleVestigingen(a);
        QCOMPARE(regels.size(), 3);
        // The label joins the academy's abbreviation and the branch name. The abbreviation is
        // asked from the academy itself, so this test does not depend on how it is formed.
        QCOMPARE(regels.at(0),
                 (Vestigingsregel{u"B"_s, eerste.vestigingen->at(0), eerste.afkorting() + u" - Zuid"_s}));
        QCOMPARE(regels.at(1).vestiging.id, u"v1"_s);
        // This branch also has an address, which stays in the branch record and does not appear in
        // the label.
        QCOMPARE(regels.at(2),
                 (Vestigingsregel{u"A"_s, tweede.vestigingen->at(0), tweede.afkorting() + u" - Centrum"_s}));
    }
};

QTEST_GUILESS_MAIN(AdministratieLesurenTest)
#include "AdministratieLesurenTest.moc"
