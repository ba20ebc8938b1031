// What a family reads of the lessons: the reports of given lessons with the moment they may be shown,
// and the lessons of the coming eight weeks with their cancellations and moves.
#include "Opstelling.h"
#include "Tijdzone.h"

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Ouderportaal/Ouderzichten.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Shared by the tests below, except where one passes its own calendar to show that another zone
// gives the same lesson.
const Kalender kalenderBrussel = belgischeKalender();

// The year is the calendar year, not the school year: June of school year 2024 needs 2025, which
// is the default, and March of school year 2025 needs 2026.
QDateTime inBrussel(int maand, int dag, int uur, int minuut, int jaar = 2025) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// The id joins the enrolment or group key to the month and day, so a lesson of IA on 14 October is
// "IA1014". Two lessons of one enrolment on the same day would get the same id; a test that needs
// both must rename one.
Les lesOp(const QString& inschrijvingId, const QDateTime& datum, qint64 jaar = 2025) {
    Les l = les(inschrijvingId + datum.toString(u"MMdd"_s), inschrijvingId, jaar);
    l.datum = datum;
    l.lesinhoud = u"Wat de leerkracht alleen leest"_s;
    return l;
}

// The title matters: it is the reason shown with a lesson that falls on this day. The academy is
// A, that of the three pupils.
Activiteit verlofdag(const QString& id, const QDateTime& dag, const QString& titel) {
    Activiteit a;
    a.id = id;
    a.schooljaar = Schooljaar{2025};
    a.titel = titel;
    a.datum = dag;
    a.heleDag = true;
    a.lesvrij = true;
    a.academieId = u"A"_s;
    return a;
}

// PA has Piano (IA) on Tuesday 16:30–17:20 (U), on Sunday 10:00 (Z), and sings in the choir on
// Wednesday 10:00 (G, koor); PB (IB) sings in the same choir; PC has its own Tuesday hour (V).
// One-off hours: E on Tuesday 28 October 15:00 and the moved lesson M on Thursday 23 October, both
// for IA alone.
void vulLessen(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    Academie school = academie(u"A"_s);
    // Koor is listed under the group subjects with a capital, while hour G spells its subject
    // "koor"; the expected lines read "Koor".
    school.instrumenten = {{u"Piano"_s, u"Instrument"_s}, {u"Koor"_s, Academie::Instrument::groepsvakken}};
    a.zetAcademies({school});
    a.zetLeerlingen({leerling(u"PA"_s, u"A"_s), leerling(u"PB"_s, u"A"_s), leerling(u"PC"_s, u"A"_s)});
    Inschrijving ia = inschrijving(u"IA"_s, u"PA"_s);
    // E and M are left out of this list on purpose: a one-off hour finds its pupil through
    // deelnemers instead.
    ia.lesuurIds = {u"U"_s, u"Z"_s, u"G"_s};
    Inschrijving ib = inschrijving(u"IB"_s, u"PB"_s, 2025, u"Koor"_s);
    ib.lesuurIds = {u"G"_s};
    Inschrijving ic = inschrijving(u"IC"_s, u"PC"_s);
    ic.lesuurIds = {u"V"_s};
    a.zetInschrijvingen({ia, ib, ic});

    // Hours start at a number of minutes after midnight: 990 is 16:30, 600 is 10:00 and 900 is
    // 15:00. Where no duration is set the tests count on 50 minutes, so this one ends at 17:20.
    Lesuur piano = lesuur(u"U"_s, u"A"_s, 2025, Weekdag::dinsdag, 990);
    piano.lokaal = u"Zaal 2"_s;
    Lesuur zondag = lesuur(u"Z"_s, u"A"_s, 2025, Weekdag::zondag, 600);
    Lesuur koor = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::woensdag, 600);
    koor.vak = u"koor"_s;
    Lesuur ander = lesuur(u"V"_s, u"A"_s, 2025, Weekdag::dinsdag, 900);
    Lesuur eenmalig = lesuur(u"E"_s, u"A"_s, 2025, Weekdag::dinsdag, 900);
    eenmalig.duurMinuten = 30;
    // Midnight of the day the hour takes place; the time still comes from the 900 minutes, so it
    // runs from 15:00 to 15:30. It shares its Tuesday with the weekly hour U, which lets the tests
    // check which of the two is chosen.
    eenmalig.eenmaligOp = inBrussel(10, 28, 0, 0);
    eenmalig.deelnemers = {u"IA"_s};
    Lesuur verplaatst = lesuur(u"M"_s, u"A"_s, 2025, Weekdag::donderdag, 900);
    verplaatst.eenmaligOp = inBrussel(10, 23, 0, 0);
    // The begin of the Tuesday lesson that M replaces. The cancelled side of the move is not
    // stored here but by the test that needs it, so without that lesson 21 October still has its
    // usual hour.
    verplaatst.inPlaatsVan = inBrussel(10, 21, 16, 30);
    verplaatst.deelnemers = {u"IA"_s};
    a.zetLesuren({piano, zondag, koor, ander, eenmalig, verplaatst});

    // Both dates are Tuesdays, so each meets PA's piano hour. 4 November shows the title as the
    // reason, and 11 November lets a test put a stored cancellation against it.
    a.zetActiviteiten({verlofdag(u"v1"_s, inBrussel(11, 4, 0, 0), u"Facultatieve verlofdag"_s),
                       verlofdag(u"v2"_s, inBrussel(11, 11, 0, 0), u"Wapenstilstand"_s)});
}

// Keeps the order of the reports, so comparing the result checks the sorting as well as the
// moments. Converting to Brussels first makes the text independent of the zone the moment was
// stored in.
QStringList tijdenVan(const QList<Ouderzicht::Lesverslag>& verslagen) {
    QStringList uit;
    for (const Ouderzicht::Lesverslag& v : verslagen)
        uit.append(v.id + u' ' +
                   v.zichtbaarVanaf.toTimeZone(QTimeZone("Europe/Brussels")).toString(u"dd/MM HH:mm"_s));
    return uit;
}

// "dd/MM HH:mm–HH:mm vak", then the optional parts that are present.
QString regelVan(const Ouderzicht::Komendeles& les) {
    // The order of the parts is fixed because tests compare whole lines. A cancelled and moved
    // lesson reads "21/10 16:30-17:20 Piano @Zaal 2 afgelast: Lesverplaatsing naar 23/10 15:00";
    // its replacement ends in "extra i.p.v. 21/10", with the day alone.
    const QTimeZone zone("Europe/Brussels");
    QString uit = les.begin.toTimeZone(zone).toString(u"dd/MM HH:mm"_s) + u'-' +
                  les.einde.toTimeZone(zone).toString(u"HH:mm"_s) + u' ' + les.vak;
    if (les.lokaal)
        uit += u" @"_s + *les.lokaal;
    if (les.afgelast)
        uit += u" afgelast: "_s + *les.afgelast;
    if (les.extra)
        uit += u" extra"_s;
    if (les.verplaatstNaar)
        uit += u" naar "_s + les.verplaatstNaar->toTimeZone(zone).toString(u"dd/MM HH:mm"_s);
    if (les.inPlaatsVan)
        uit += u" i.p.v. "_s + les.inPlaatsVan->toTimeZone(zone).toString(u"dd/MM"_s);
    return uit;
}

// The pupil must be in the store and must yield an input, since neither the pointer nor the
// optional is checked before use.
QStringList komendVan(const Administratie& a, const QString& leerlingId, const QDateTime& nu) {
    const Leerling* leerling = nullptr;
    for (const Leerling& l : a.leerlingen())
        if (l.id == leerlingId)
            leerling = &l;
    const std::optional<Ouderzichten::Invoer> invoer =
        Ouderzichten::invoer(a, *leerling, u"t1"_s, nu, kalenderBrussel);
    QStringList uit;
    for (const Ouderzicht::Komendeles& les : Ouderzichten::komend(a, *invoer))
        uit.append(regelVan(les));
    return uit;
}

} // namespace

class OuderzichtenLessenTest : public QObject {
    Q_OBJECT

private slots:
    void zichtbaarVanaf() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLessen(a);
        // The lessons are stored out of order and the reports must come back newest first. IA1014
        // waits for 17:20, the end of U; IA1028 for 15:30, the end of E and not of U; groep-G1015
        // for 10:50. IA1016 has no hour on its Thursday and waits for midnight.
        a.zetLessen({lesOp(u"IA"_s, inBrussel(10, 14, 0, 0)),      // weekly hour: its end
                     lesOp(u"IA"_s, inBrussel(10, 16, 9, 0)),      // Thursday, no hour: the next day
                     lesOp(u"IA"_s, inBrussel(10, 28, 0, 0)),      // the one-off hour beats the weekly one
                     lesOp(u"groep-G"_s, inBrussel(10, 15, 0, 0)), // the group's hour
                     lesOp(u"groep-X"_s, inBrussel(10, 8, 0, 0))});
        // The moment asked about lies before each of these lessons, yet they are reported: the
        // list does not hide a report that is still to come, it states from when it may be shown.
        const std::optional<Ouderzichten::Invoer> invoer =
            Ouderzichten::invoer(a, a.leerlingen()[0], u"t1"_s, inBrussel(10, 1, 12, 0), kalenderBrussel);
        // groep-X is not the pupil's: no report.
        QCOMPARE(tijdenVan(Ouderzichten::lessen(a, *invoer)),
                 (QStringList{u"IA1028 28/10 15:30"_s, u"IA1016 17/10 00:00"_s, u"groep-G1015 15/10 10:50"_s,
                              u"IA1014 14/10 17:20"_s}));

        // A group lesson whose hour is gone: "Groepsles", shown from the next day.
        const std::optional<Ouderzicht::Lesverslag> weg = Ouderzichten::lesverslag(
            a, lesOp(u"groep-X"_s, inBrussel(10, 8, 11, 0)), invoer->inschrijvingen, kalenderBrussel);
        QVERIFY(weg);
        QCOMPARE(weg->vak, u"Groepsles"_s);
        QCOMPARE(weg->zichtbaarVanaf, inBrussel(10, 9, 0, 0));
        // Asked at 18:00, after both hours of that Tuesday, and the answer is still E, so the day
        // decides and not the time. The empty Lesuur turns a missing hour into a failed
        // comparison.
        QCOMPARE(Ouderzichten::lesuurVanLes(a, invoer->inschrijvingen[0], inBrussel(10, 28, 18, 0),
                                            kalenderBrussel)
                     .value_or(Lesuur())
                     .id,
                 u"E"_s);
    }

    void groepslesToontElkeLeerlingHetZijne() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLessen(a);
        Les groep = lesOp(u"groep-G"_s, inBrussel(10, 15, 0, 0));
        // Absences and notes are kept by enrolment id within one stored lesson. PA must get the
        // entry of IA and PB that of IB, without either family reading the other's.
        groep.afwezig = {u"IA"_s};
        groep.notities = {{u"IA"_s, u"\n Noot voor A "_s}, {u"IB"_s, u"Noot voor B"_s}};
        groep.opdrachten = u" Canon oefenen\n"_s;
        groep.mailbericht = u"\tTot volgende week"_s;
        // Works and scales are filled in although the report must leave gewerktAan empty: for a
        // group lesson they are not passed on.
        groep.werkIds = {u"W"_s};
        groep.toonladders = {u"C groot"_s};
        a.zetLessen({groep});
        const std::optional<Ouderzichten::Invoer> voorA =
            Ouderzichten::invoer(a, a.leerlingen()[0], u"t1"_s, inBrussel(10, 1, 12, 0), kalenderBrussel);
        const std::optional<Ouderzichten::Invoer> voorB =
            Ouderzichten::invoer(a, a.leerlingen()[1], u"t1"_s, inBrussel(10, 1, 12, 0), kalenderBrussel);
        const QList<Ouderzicht::Lesverslag> a1 = Ouderzichten::lessen(a, *voorA);
        const QList<Ouderzicht::Lesverslag> b1 = Ouderzichten::lessen(a, *voorB);
        // The sizes are checked first because the lines below index the lists; a failed check ends
        // the test before that happens.
        QCOMPARE(a1.size(), 1);
        QCOMPARE(b1.size(), 1);
        QCOMPARE(a1[0].vak, u"Koor"_s);
        QVERIFY(a1[0].groep);
        QVERIFY(a1[0].afwezig);
        QCOMPARE(a1[0].notitie, u"Noot voor A"_s);
        QCOMPARE(a1[0].opdrachten, u"Canon oefenen"_s);
        QCOMPARE(a1[0].bericht, u"Tot volgende week"_s);
        QVERIFY(a1[0].gewerktAan.isEmpty());
        QVERIFY(!a1[0].afgelast);
        QVERIFY(!b1[0].afwezig);
        QCOMPARE(b1[0].notitie, u"Noot voor B"_s);
    }

    void individueleLes() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLessen(a);
        Werk werk;
        werk.id = u"W1"_s;
        werk.titel = u"Sonatine"_s;
        werk.opsomming = {u"Allegro"_s, u"Rondo"_s};
        a.zetWerken({werk});
        // The item is from school year 2024 while the lessons are from 2025, so an item of an
        // earlier year must still be found. Its parts are in reverse order: the report follows the
        // order of the work, Allegro before Rondo.
        RepertoireItem vorigJaar = repertoireItem(u"R1"_s, u"IA"_s, 2024);
        vorigJaar.werkId = u"W1"_s;
        vorigJaar.delen = {u"Rondo"_s, u"Allegro"_s};
        a.zetRepertoire({vorigJaar});
        Les eerste = lesOp(u"IA"_s, inBrussel(10, 14, 0, 0));
        eerste.toonladders = {u"G groot"_s};
        // An id without an item is skipped and leaves no empty entry, so one scale and one piece
        // remain.
        eerste.repertoireIds = {u"weg"_s, u"R1"_s};
        eerste.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing);
        // An individual lesson has its own note field, so an entry kept by enrolment must not show
        // up; the report's note is expected to be empty.
        eerste.notities = {{u"IA"_s, u"niet voor een individuele les"_s}};
        Les tweede = lesOp(u"IA"_s, inBrussel(10, 14, 0, 0));
        // Same enrolment and same day would give "IA1014" twice, so the second lesson needs an id
        // of its own.
        tweede.id = u"tweede"_s;
        tweede.afgelast = Les::Afgelasting::metEigenWoorden(u"Concert in de aula"_s);
        // As the sheets write it: the work, found through the pupil's item.
        tweede.repertoireIds = {u"W1"_s};
        // The lesson of 10 June 2025 belongs to school year 2024, and IC is the enrolment of PC;
        // each tests one reason for leaving a lesson out.
        a.zetLessen({eerste, tweede, lesOp(u"IA"_s, inBrussel(6, 10, 0, 0), 2024),
                     lesOp(u"IC"_s, inBrussel(10, 14, 0, 0))});
        const std::optional<Ouderzichten::Invoer> invoer =
            Ouderzichten::invoer(a, a.leerlingen()[0], u"t1"_s, inBrussel(10, 1, 12, 0), kalenderBrussel);
        const QList<Ouderzicht::Lesverslag> verslagen = Ouderzichten::lessen(a, *invoer);
        // The same moment keeps the store's order; last year's lesson and another pupil's are not here.
        QCOMPARE(ids(verslagen), (QStringList{u"IA1014"_s, u"tweede"_s}));
        QCOMPARE(verslagen[0].vak, u"Piano"_s);
        QVERIFY(!verslagen[0].groep);
        QCOMPARE(verslagen[0].gewerktAan, (QStringList{u"G groot"_s, u"Sonatine \u00B7 Allegro, Rondo"_s}));
        QCOMPARE(verslagen[0].afgelast, std::optional(u"Lesverplaatsing"_s));
        QCOMPARE(verslagen[0].notitie, QString());
        QVERIFY(!verslagen[0].afwezig);
        QCOMPARE(verslagen[1].afgelast, std::optional(u"Concert in de aula"_s));
        QCOMPARE(verslagen[1].gewerktAan, QStringList{u"Sonatine \u00B7 Allegro, Rondo"_s});
    }

    void komendeLessen_data() {
        QTest::addColumn<QDateTime>("nu");
        // begin holds the first lines that are expected and laatste the very last one, so a row
        // pins both ends of the window without listing eight weeks of lessons.
        QTest::addColumn<QStringList>("begin");
        QTest::addColumn<QString>("laatste");
        const QString dinsdag = u"14/10 16:30-17:20 Piano @Zaal 2"_s;
        const QString woensdag = u"15/10 10:00-10:50 Koor"_s;
        // The window opened on 14 October ends on Monday 8 December, when PA has no hour, so the
        // last lesson is that of Sunday 7 December. One minute before the start and one minute
        // before the end give the same list.
        QTest::newRow("voor de les") << inBrussel(10, 14, 16, 29) << QStringList{dinsdag, woensdag}
                                     << u"07/12 10:00-10:50 Piano"_s;
        QTest::newRow("tijdens de les")
            << inBrussel(10, 14, 17, 19) << QStringList{dinsdag, woensdag} << u"07/12 10:00-10:50 Piano"_s;
        // Day 56 is Tuesday 9 December: no longer in the window.
        QTest::newRow("bij het einde")
            << inBrussel(10, 14, 17, 20) << QStringList{woensdag} << u"07/12 10:00-10:50 Piano"_s;
        // Day 55 is Tuesday 9 December: still in.
        QTest::newRow("dag 55") << inBrussel(10, 15, 8, 0) << QStringList{woensdag}
                                << u"09/12 16:30-17:20 Piano @Zaal 2"_s;
    }
    void komendeLessen() {
        QFETCH(QDateTime, nu);
        QFETCH(QStringList, begin);
        QFETCH(QString, laatste);
        Opstelling o;
        Administratie& a = o.maak();
        vulLessen(a);
        const QStringList lessen = komendVan(a, u"PA"_s, nu);
        // Goes before last(), which may not be called on an empty list: with no lessons this
        // comparison fails and ends the test.
        QCOMPARE(lessen.mid(0, begin.size()), begin);
        QCOMPARE(lessen.last(), laatste);
    }

    void komendMetWijzigingen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLessen(a);
        Les verplaatst = lesOp(u"IA"_s, inBrussel(10, 21, 0, 0));
        // The cancellation carries the new begin and the id of hour M. The line for 21 October
        // takes "naar 23/10 15:00" from here, while the extra lesson on 23 October comes from M
        // itself.
        verplaatst.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing, std::nullopt,
                                                     inBrussel(10, 23, 15, 0), u"M"_s);
        // Stored at 09:00 while the hour starts at 16:30, so the cancellation has to be matched to
        // the lesson by day and not by exact time.
        Les ziek = lesOp(u"IA"_s, inBrussel(11, 11, 9, 0));
        ziek.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerkrachtZiek);
        Les groepWeg = lesOp(u"groep-G"_s, inBrussel(10, 22, 0, 0));
        groepWeg.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::studiedag);
        a.zetLessen({verplaatst, ziek, groepWeg});
        const QStringList lessen = komendVan(a, u"PA"_s, inBrussel(10, 20, 12, 0));
        // Picks the lines of one day by their "dd/MM" start and keeps their order, so a comparison
        // also fails when a day has a lesson too many or too few.
        const auto opDag = [&](const QString& dag) {
            QStringList uit;
            for (const QString& regel : lessen)
                if (regel.startsWith(dag))
                    uit.append(regel);
            return uit;
        };
        QCOMPARE(
            opDag(u"21/10"_s),
            QStringList{u"21/10 16:30-17:20 Piano @Zaal 2 afgelast: Lesverplaatsing naar 23/10 15:00"_s});
        QCOMPARE(opDag(u"22/10"_s), QStringList{u"22/10 10:00-10:50 Koor afgelast: Studiedag"_s});
        QCOMPARE(opDag(u"23/10"_s), QStringList{u"23/10 15:00-15:50 Piano extra i.p.v. 21/10"_s});
        // The one-off hour before the weekly one, in the day's order; another pupil's hour is not here.
        QCOMPARE(opDag(u"28/10"_s),
                 (QStringList{u"28/10 15:00-15:30 Piano extra"_s, u"28/10 16:30-17:20 Piano @Zaal 2"_s}));
        // A lesson-free day keeps its lesson with the reason; a cancellation stored that day goes first.
        QCOMPARE(opDag(u"04/11"_s),
                 QStringList{u"04/11 16:30-17:20 Piano @Zaal 2 afgelast: Facultatieve verlofdag"_s});
        QCOMPARE(opDag(u"11/11"_s),
                 QStringList{u"11/11 16:30-17:20 Piano @Zaal 2 afgelast: Leerkracht ziek"_s});
        // Summer time ends on 26 October: the 10:00 hour stays at 10:00 on the clock.
        QCOMPARE(opDag(u"26/10"_s), QStringList{u"26/10 10:00-10:50 Piano"_s});
        QCOMPARE(opDag(u"02/11"_s), QStringList{u"02/11 10:00-10:50 Piano"_s});
        // The group's cancellation reaches every member.
        QCOMPARE(komendVan(a, u"PB"_s, inBrussel(10, 20, 12, 0)).first(),
                 u"22/10 10:00-10:50 Koor afgelast: Studiedag"_s);
    }

    // A 10:00 lesson on the days the clocks change is at 10:00 in Brussels, in the coming lessons and
    // in the moment its report may be shown, wherever the computer is.
    void beginOpDeKlokInBrussel_data() {
        QTest::addColumn<QDate>("zondag");
        QTest::addColumn<QByteArray>("zone");
        // An ordinary Sunday comes first for comparison. The Tokyo rows repeat the two clock
        // changes with a computer whose own zone has no such change on that day.
        QTest::newRow("gewone zondag") << QDate(2026, 3, 22) << QByteArray("Europe/Brussels");
        QTest::newRow("zomertijd begint") << QDate(2026, 3, 29) << QByteArray("Europe/Brussels");
        QTest::newRow("zomertijd begint, in Tokio") << QDate(2026, 3, 29) << QByteArray("Asia/Tokyo");
        QTest::newRow("wintertijd begint") << QDate(2026, 10, 25) << QByteArray("Europe/Brussels");
        QTest::newRow("wintertijd begint, in Tokio") << QDate(2026, 10, 25) << QByteArray("Asia/Tokyo");
    }
    void beginOpDeKlokInBrussel() {
        QFETCH(QDate, zondag);
        QFETCH(QByteArray, zone);
        const Tijdzone computer(zone);
        const QDateTime middernacht = kalenderBrussel.beginVanDag(zondag);
        // The school year follows from the date: the Sundays in March 2026 belong to 2025 and the
        // one in October 2026 to 2026. Enrolment, hour and lesson all take this year, so that they
        // belong together.
        const qint64 jaar = Schooljaar::startJaarVoor(middernacht, kalenderBrussel);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{jaar});
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"PA"_s, u"A"_s)});
        Inschrijving ia = inschrijving(u"IA"_s, u"PA"_s, jaar);
        ia.lesuurIds = {u"Z"_s};
        a.zetInschrijvingen({ia});
        // The 600 minutes must be read as a clock time. Counted as elapsed time from midnight they
        // would give 11:00 on 29 March, when an hour is skipped, and 09:00 on 25 October, when an
        // hour comes twice.
        a.zetLesuren({lesuur(u"Z"_s, u"A"_s, jaar, Weekdag::zondag, 600)});
        a.zetLessen({lesOp(u"IA"_s, middernacht, jaar)});
        const QString dag = zondag.toString(u"dd/MM"_s);

        const QDateTime nu = kalenderBrussel.tijdstip(zondag, QTime(8, 0));
        // value(0) gives an empty string when there are no lessons, so the comparison fails
        // instead of reading outside the list.
        QCOMPARE(komendVan(a, u"PA"_s, nu).value(0), dag + u" 10:00-10:50 Piano"_s);
        const std::optional<Ouderzichten::Invoer> invoer =
            Ouderzichten::invoer(a, a.leerlingen()[0], u"t1"_s, nu, kalenderBrussel);
        // The same hour seen from the reports: for 29 March the line is "IA0329 29/03 10:50", the
        // end of the lesson on the clock.
        QCOMPARE(tijdenVan(Ouderzichten::lessen(a, *invoer)),
                 QStringList{u"IA"_s + zondag.toString(u"MMdd"_s) + u' ' + dag + u" 10:50"_s});
    }

    void anderKalenderZoektOpgeslagenLesInBrussel() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLessen(a);
        // Midnight in Brussels is still the day before in UTC.
        Les afgelast = lesOp(u"IA"_s, inBrussel(10, 21, 0, 0));
        afgelast.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
        a.zetLessen({afgelast});
        const Kalender utc(QTimeZone::utc(), QLocale(QLocale::Dutch, QLocale::Belgium));
        const std::optional<Ouderzichten::Invoer> invoer =
            Ouderzichten::invoer(a, a.leerlingen()[0], u"t1"_s, inBrussel(10, 20, 12, 0), utc);
        const QList<Ouderzicht::Komendeles> lessen = Ouderzichten::komend(a, *invoer);
        // The lesson keeps its hour on the clock in Brussels.
        const auto dinsdag =
            std::find_if(lessen.cbegin(), lessen.cend(), [](const Ouderzicht::Komendeles& l) {
                // QDateTime compares moments and not zones, so a begin expressed as 14:30 UTC
                // matches 16:30 in Brussels.
                return l.begin == inBrussel(10, 21, 16, 30);
            });
        // Must come before the next line, which dereferences the iterator and may not do so at the
        // end of the list.
        QVERIFY(dinsdag != lessen.cend());
        QCOMPARE(dinsdag->afgelast, std::optional(u"Leerling ziek"_s));
    }
};

QTEST_GUILESS_MAIN(OuderzichtenLessenTest)
#include "OuderzichtenLessenTest.moc"
