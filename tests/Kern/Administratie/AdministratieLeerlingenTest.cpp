// Archiving and restoring pupils, adding a subject, deleting enrolments and pupils, and the group
// repertoire that a new member receives.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Academies/Vakkencatalogus.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pupil P (academy A1) with I (2025, two hours), J (2025, none) and K (2024, one hour).
void vulLeerling(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    a.zetAcademies({academie(u"A1"_s)});
    a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), lesuur(u"U2"_s, u"A1"_s)});
    // Q gets no enrolment at all, which the row "niet ingeschreven" of vakToevoegen needs, and is
    // active, so archiving Q raises the archive count.
    a.zetLeerlingen({leerling(u"P"_s, u"A1"_s), leerling(u"Q"_s, u"A1"_s, u"Bert"_s)});
    Inschrijving i = inschrijving(u"I"_s, u"P"_s);
    i.lesuurIds = {u"U1"_s, u"U2"_s};
    Inschrijving k = inschrijving(u"K"_s, u"P"_s, 2024, u"Viool"_s);
    // U0 is not among the hours set above: K belongs to 2024 while the hours in memory are those
    // of 2025. Archiving therefore has to clear an hour id that it cannot look up in lesuren().
    k.lesuurIds = {u"U0"_s};
    QList<Inschrijving> alle{i, inschrijving(u"J"_s, u"P"_s, 2025, u"Harp"_s), k};
    // The name is stored on the enrolment itself, next to the pupil id. vakToevoegen expects this
    // same text on the enrolment it creates.
    for (Inschrijving& eigen : alle)
        eigen.leerlingnaam = u"Ann Peeters"_s;
    // The order I, J, K is the store order, and the expected write logs below follow it.
    // Reordering this list changes the outcome of archiveren and leerlingVerwijderen.
    a.zetInschrijvingen(alle);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Every test builds its own Opstelling, so no state passes from one to the
// next. Most set up memory through the zet... methods, call one operation, and then compare both
// the memory of Administratie and the ordered write log from schrijfacties().
class AdministratieLeerlingenTest : public QObject {
    Q_OBJECT

private slots:
    // Every enrolment with hours, of any year, leaves them; the hours themselves stay as they are.
    void archiveren() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        // Starting at 4 rather than 0 shows that archiving adds one to the existing count: 4
        // becomes 5.
        a.zetAantalGearchiveerd(4);
        const QList<Lesuur> uren = a.lesuren();
        a.archiveerLeerling(u"P"_s);
        // J has no hours to leave and so is not written. The enrolments come before the pupil, and
        // K is included although it lies outside the current school year.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"bewaarInschrijving I"_s, u"bewaarInschrijving K"_s, u"bewaarLeerling P"_s}));
        QVERIFY(a.inschrijvingMetId(u"I"_s)->lesuurIds.isEmpty());
        QVERIFY(a.inschrijvingMetId(u"K"_s)->lesuurIds.isEmpty());
        QVERIFY(!a.leerlingMetId(u"P"_s)->actief);
        QCOMPARE(a.lesuren(), uren);
        QCOMPARE(a.aantalGearchiveerd(), 5);

        // Already archived: nothing at all.
        o.g->log.clear();
        // The second call must find the pupil inactive and stop before any write, otherwise the
        // count would rise to 6 for one archived pupil.
        a.archiveerLeerling(u"P"_s);
        QVERIFY(o.schrijfacties().isEmpty());
        QCOMPARE(a.aantalGearchiveerd(), 5);
    }

    // The column erbij is the expected rise of the archive count, which may be lower than the
    // number of ids given. With P, weg and Q the answer is 3, but the count rises by 2 because weg
    // matches no pupil.
    void archiveerLeerlingen_data() {
        QTest::addColumn<QStringList>("gegeven");
        QTest::addColumn<int>("erbij");
        QTest::newRow("een onbekende") << QStringList{u"P"_s, u"weg"_s, u"Q"_s} << 2;
        // The first P archives the pupil and the second finds it inactive: answer 2, rise 1. Each
        // id has to be judged against the state left by the previous one.
        QTest::newRow("herhaald") << QStringList{u"P"_s, u"P"_s} << 1;
        QTest::newRow("al gearchiveerd") << QStringList{u"R"_s, u"Q"_s} << 1;
        QTest::newRow("geen") << QStringList() << 0;
    }

    // The answer counts every id given; the archive count only the pupils that were active.
    void archiveerLeerlingen() {
        QFETCH(QStringList, gegeven);
        QFETCH(int, erbij);
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        Leerling r = leerling(u"R"_s, u"A1"_s);
        r.actief = false;
        // R is added here because the fixture holds active pupils only. The setter replaces the
        // whole list, so the current pupils are passed along with it.
        a.zetLeerlingen(a.leerlingen() + QList<Leerling>{r});
        a.zetAantalGearchiveerd(1);
        QCOMPARE(a.archiveerLeerlingen(gegeven), gegeven.size());
        QCOMPARE(a.aantalGearchiveerd(), 1 + erbij);
    }

    // telling is the count before the call, daarna the count after it, and gemeld says whether the
    // change signal is expected.
    void terugzetten_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("telling");
        QTest::addColumn<int>("daarna");
        QTest::addColumn<bool>("gemeld");
        QTest::newRow("gearchiveerd") << u"R"_s << 3 << 2 << true;
        // The pupil becomes active again, but the count stays at 0. Since the value does not
        // change, no signal may follow.
        QTest::newRow("telling al op nul") << u"R"_s << 0 << 0 << false;
        QTest::newRow("actief") << u"P"_s << 3 << 3 << false;
        QTest::newRow("onbekend") << u"weg"_s << 3 << 3 << false;
    }

    // Restoring never takes the count below 0 and leaves the pupil without hours.
    void terugzetten() {
        QFETCH(QString, id);
        QFETCH(int, telling);
        QFETCH(int, daarna);
        QFETCH(bool, gemeld);
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        Leerling r = leerling(u"R"_s, u"A1"_s);
        r.actief = false;
        a.zetLeerlingen(a.leerlingen() + QList<Leerling>{r});
        a.zetAantalGearchiveerd(telling);
        int meldingen = 0;
        // The connection is made after zetAantalGearchiveerd, so a signal caused by the setup
        // cannot be mistaken for one from the restore.
        connect(&a, &Administratie::aantalGearchiveerdGewijzigd, this, [&] { ++meldingen; });
        a.haalLeerlingUitArchief(id);
        QCOMPARE(a.aantalGearchiveerd(), daarna);
        QCOMPARE(meldingen > 0, gemeld);
        // The row "onbekend" yields no pupil, so the optional is tested before it is read. For the
        // other rows the pupil must be active, including P, who was active all along.
        if (const std::optional<Leerling> l = a.leerlingMetId(id))
            QVERIFY(l->actief);
    }

    void vakToevoegen_data() {
        QTest::addColumn<QString>("vak");
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<bool>("gemaakt");
        QTest::newRow("nieuw vak") << u"Gitaar"_s << u"P"_s << qint64(2025) << true;
        // P has Piano in 2025 through I, but in 2024 just Viool through K. The check for an
        // existing subject therefore looks at the year as well as the name.
        QTest::newRow("ander jaar") << u"Piano"_s << u"P"_s << qint64(2024) << true;
        QTest::newRow("heeft het al") << u"Harp"_s << u"P"_s << qint64(2025) << false;
        QTest::newRow("leeg") << QString() << u"P"_s << qint64(2025) << false;
        // Q exists but has no enrolment, so there is nothing to take the target group and option
        // from. The call then returns no value and writes nothing.
        QTest::newRow("niet ingeschreven") << u"Gitaar"_s << u"Q"_s << qint64(2025) << false;
        QTest::newRow("onbekend") << u"Gitaar"_s << u"weg"_s << qint64(2025) << false;
    }

    // The new enrolment takes target group and option of the first enrolment in the enrolment order
    // (Harp before Piano), never grade year or direction.
    void vakToevoegen() {
        QFETCH(QString, vak);
        QFETCH(QString, leerlingId);
        QFETCH(qint64, jaar);
        QFETCH(bool, gemaakt);
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        QList<Inschrijving> alle = a.inschrijvingen();
        for (Inschrijving& i : alle) {
            // Each enrolment carries its own id in the target group and option, so the new one
            // reveals which enrolment it was copied from.
            i.doelgroep = i.id;
            i.optie = u"optie "_s + i.id;
            // Grade year and direction are filled on every source. Without that, finding them
            // empty on the new enrolment would prove nothing about what is copied.
            i.leerjaar = Leerjaar{3, 2};
            i.richting = u"klassiek"_s;
        }
        a.zetInschrijvingen(alle);
        o.g->log.clear();
        const std::optional<Inschrijving> nieuw = a.voegVakToe(vak, leerlingId, Schooljaar{jaar});
        QCOMPARE(nieuw.has_value(), gemaakt);
        if (!gemaakt) {
            QVERIFY(o.schrijfacties().isEmpty());
            return;
        }
        const QString eerste = jaar == 2025 ? u"J"_s : u"K"_s;
        QCOMPARE(nieuw->instrument, vak);
        QCOMPARE(nieuw->schooljaar, Schooljaar{jaar});
        QCOMPARE(nieuw->doelgroep, std::optional(eerste));
        QCOMPARE(nieuw->optie, std::optional(u"optie "_s + eerste));
        QVERIFY(!nieuw->leerjaar && !nieuw->richting && nieuw->lesuurIds.isEmpty());
        QCOMPARE(nieuw->leerlingnaam, std::optional(u"Ann Peeters"_s));
        // The returned enrolment must equal the stored one in full, so a caller can go on with the
        // answer without looking it up again.
        QCOMPARE(a.inschrijvingMetId(nieuw->id), nieuw);
        // The id is created during the call, so the expected log line is built from the answer.
        // One write is expected, and the enrolments that served as source are not saved again.
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarInschrijving "_s + nieuw->id});
    }

    // Lessons go one by one, newest first, then the enrolment; the answer is how many lessons went.
    void inschrijvingVerwijderen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        Les oudste = les(u"l1"_s, u"I"_s);
        oudste.datum = dagInBrussel(2025, 9, 15);
        Les nieuwste = les(u"l3"_s, u"I"_s);
        nieuwste.datum = dagInBrussel(2025, 10, 13);
        Les midden = les(u"l2"_s, u"I"_s);
        midden.datum = dagInBrussel(2025, 9, 29);
        a.zetLessen({oudste, les(u"x"_s, u"J"_s), nieuwste, midden});
        a.zetRepertoire({repertoireItem(u"r"_s, u"I"_s)});
        // The version is read after the setup, so that the difference below comes from the
        // deletion alone.
        const qint64 versie = a.bibliotheekversie();
        int lesmeldingen = 0;
        connect(&a, &Administratie::lessenGewijzigd, this, [&] { ++lesmeldingen; });

        QCOMPARE(a.verwijderInschrijving(u"I"_s), 3);
        // The repertoire item r belongs to I, yet no separate write for it is expected on this
        // path. Deleting a whole pupil does write verwijderRepertoireItem, as leerlingVerwijderen
        // shows.
        QCOMPARE(o.schrijfacties(), (QStringList{u"verwijderLes l3"_s, u"verwijderLes l2"_s,
                                                 u"verwijderLes l1"_s, u"verwijderInschrijving I"_s}));
        // Each lesson that goes gives its own signal, so three lessons mean three signals. The
        // library version, in contrast, rises by one for the whole deletion.
        QCOMPARE(lesmeldingen, 3);
        QCOMPARE(ids(a.lessen()), QStringList{u"x"_s});
        QVERIFY(!a.inschrijvingMetId(u"I"_s));
        QCOMPARE(a.bibliotheekversie(), versie + 1);

        o.g->log.clear();
        // An id that is not in memory still goes to the store as a deletion. The answer is 0
        // because no lessons were found for it.
        QCOMPARE(a.verwijderInschrijving(u"weg"_s), 0);
        QCOMPARE(o.schrijfacties(), QStringList{u"verwijderInschrijving weg"_s});
    }

    // Deleting an archived pupil lowers the archive count by one, from 2 to 1, but not below 0.
    // Deleting an active pupil leaves the count alone.
    void leerlingVerwijderen_data() {
        QTest::addColumn<bool>("actief");
        QTest::addColumn<int>("telling");
        QTest::addColumn<int>("daarna");
        QTest::newRow("actief") << true << 2 << 2;
        QTest::newRow("gearchiveerd") << false << 2 << 1;
        QTest::newRow("gearchiveerd bij nul") << false << 0 << 0;
    }

    // Deleting takes the pupil's enrolments, lessons, repertoire and photo along.
    void leerlingVerwijderen() {
        QFETCH(bool, actief);
        QFETCH(int, telling);
        QFETCH(int, daarna);
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        // leerlingMetId gives an optional, and the value taken from it is a copy. The changes to p
        // reach Administratie only through the zetLeerlingen call below.
        Leerling p = *a.leerlingMetId(u"P"_s);
        p.actief = actief;
        p.foto = u"foto-p"_s;
        a.zetLeerlingen({p, *a.leerlingMetId(u"Q"_s)});
        a.zetFotos({{u"foto-p"_s, QByteArray("jpg")}, {u"foto-q"_s, QByteArray("jpg")}});
        // Lesson m belongs to an enrolment that is not P's and must survive, just as Q, foto-q and
        // Q's entry in the set of other years do.
        a.zetLessen({les(u"l"_s, u"I"_s), les(u"m"_s, u"elders"_s)});
        a.zetRepertoire({repertoireItem(u"r"_s, u"K"_s)});
        a.zetIngeschrevenInEenAnderJaar({u"P"_s, u"Q"_s});
        a.zetAantalGearchiveerd(telling);

        // As with archiving, the answer counts the ids given: the unknown weg is included and also
        // reaches the store as a deletion.
        QCOMPARE(a.verwijderLeerlingen({u"P"_s, u"weg"_s}), 2);
        QCOMPARE(ids(a.leerlingen()), QStringList{u"Q"_s});
        QVERIFY(a.inschrijvingen().isEmpty() && a.repertoire().isEmpty());
        QCOMPARE(ids(a.lessen()), QStringList{u"m"_s});
        QCOMPARE(a.ingeschrevenInEenAnderJaar(), QSet<QString>{u"Q"_s});
        QCOMPARE(a.fotos().keys(), QStringList{u"foto-q"_s});
        // Per enrolment in store order: its lessons, its repertoire, itself; the pupil last.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"verwijderLes l"_s, u"verwijderInschrijving I"_s, u"verwijderInschrijving J"_s,
                              u"verwijderRepertoireItem r"_s, u"verwijderInschrijving K"_s,
                              u"verwijderLeerlingen P"_s, u"verwijderLeerlingen weg"_s}));
        QCOMPARE(a.aantalGearchiveerd(), daarna);
    }

    // The photo goes from the file store first; the pupil's enrolments leave one-off hours (of both
    // timetables in memory) and the notes and absences of group lessons, so nothing of it lingers.
    void leerlingVerwijderenUitGroepen() {
        Opstelling o;
        // The file store writes to the same log as the rest of the setup. That is what makes the
        // order between wiping the photo and the other deletions visible in one list.
        o.bestanden = std::make_shared<Nepbestandsopslag>(o.g);
        Administratie& a = o.maak();
        vulLeerling(a);
        Leerling p = *a.leerlingMetId(u"P"_s);
        p.foto = u"foto-p"_s;
        a.zetLeerlingen({p, *a.leerlingMetId(u"Q"_s)});
        // Z belongs to Q and is mixed into the hours, notes and absences below. It is the entry
        // that has to remain each time one of P's enrolments is taken out.
        a.wijzigInschrijvingen(
            [](QList<Inschrijving>& lijst) { lijst.append(inschrijving(u"Z"_s, u"Q"_s)); });
        Lesuur eenmalig = lesuur(u"E"_s, u"A1"_s);
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 20, 0);
        // Two of the three participants are P's, on either side of Z. Both have to go, and the
        // hour is still saved once.
        eenmalig.deelnemers = {u"I"_s, u"Z"_s, u"J"_s};
        Lesuur wekelijks = lesuur(u"W"_s, u"A1"_s);
        wekelijks.deelnemers = {u"I"_s}; // a weekly hour has no participants of its own
        a.zetLesuren({eenmalig, wekelijks});
        Lesuur vorigJaar = lesuur(u"N"_s, u"A1"_s, 2024);
        vorigJaar.eenmaligOp = dagInBrussel(2024, 10, 21, 0);
        vorigJaar.deelnemers = {u"K"_s, u"Z"_s};
        // The second timetable in memory is that of 2024, where P takes part through K. Its hour N
        // must be cleaned and saved as well, although 2025 is the current year.
        a.zetNevenrooster(Roosterjaar{Schooljaar{2024}, {vorigJaar}, {}});
        // A group lesson hangs on an enrolment id derived from the hour W, not on I, J or K.
        // Deleting those enrolments therefore does not remove it, and its notes and absences need
        // cleaning separately.
        Les groep = les(u"G1"_s, Les::groepsinschrijvingId(u"W"_s));
        groep.notities = {{u"I"_s, u"goed"_s}, {u"Z"_s, u"ok"_s}};
        groep.afwezig = {u"J"_s, u"Z"_s};
        Les ander = les(u"G2"_s, Les::groepsinschrijvingId(u"W"_s));
        // G2 mentions nobody but Z. It must stay equal to ander and must not appear in the write
        // log.
        ander.notities = {{u"Z"_s, u"ok"_s}};
        Les enkelNotitie = les(u"G3"_s, Les::groepsinschrijvingId(u"W"_s));
        // With the lesson content cleared, K's note is all that G3 holds. Once that note goes the
        // lesson is empty, so it is deleted instead of saved.
        enkelNotitie.lesinhoud.clear();
        enkelNotitie.notities = {{u"K"_s, u"alleen dit"_s}};
        a.zetLessen({groep, ander, enkelNotitie});

        a.verwijderLeerling(u"P"_s);
        QCOMPARE(a.lesuurMetId(u"E"_s)->deelnemers, QStringList{u"Z"_s});
        QCOMPARE(a.lesuurMetId(u"W"_s)->deelnemers, QStringList{u"I"_s});
        QCOMPARE(a.nevenrooster()->lesuren.first().deelnemers, QStringList{u"Z"_s});
        QCOMPARE(ids(a.lessen()), (QStringList{u"G1"_s, u"G2"_s}));
        QCOMPARE(a.lessen().first().notities, (QMap<QString, QString>{{u"Z"_s, u"ok"_s}}));
        QCOMPARE(a.lessen().first().afwezig, QStringList{u"Z"_s});
        QCOMPARE(a.lessen().at(1), ander);
        // A group lesson that held only the deleted pupil's note is no longer kept.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"wis leerkrachten/L1/fotos/P/foto-p.jpg"_s, u"verwijderInschrijving I"_s,
                              u"verwijderInschrijving J"_s, u"verwijderInschrijving K"_s, u"bewaarLesuur E"_s,
                              u"bewaarLesuur N"_s, u"bewaarLes G1"_s, u"verwijderLes G3"_s,
                              u"verwijderLeerlingen P"_s}));
    }

    // The earliest started item of each work of the group hour goes to the new member, once.
    void groepsrepertoire() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        Lesuur groep = lesuur(u"G"_s, u"A1"_s);
        groep.vak = u"Koor"_s;
        a.zetLesuren(a.lesuren() + QList<Lesuur>{groep});
        a.zetWerken({record<Werk>([](Werk& w) {
            w.id = u"W"_s;
            w.titel = u"Canon"_s;
        })});
        RepertoireItem later = repertoireItem(u"later"_s, u"ander1"_s);
        // The item is tied to the group hour through groepsuurId, while inschrijvingId names the
        // member who holds it. The new member's copy keeps the first and replaces the second.
        later.groepsuurId = u"G"_s;
        later.begonnen = dagInBrussel(2025, 10, 1);
        later.delen = {u"deel 2"_s};
        // Copying keeps the work and the group hour equal, so both items compete for the same
        // place and only one may reach the new member.
        RepertoireItem eerder = later;
        eerder.id = u"eerder"_s;
        eerder.inschrijvingId = u"ander2"_s;
        eerder.begonnen = dagInBrussel(2025, 9, 10);
        eerder.delen = {u"deel 1"_s};
        // The later item comes first on purpose of the test: taking the first match would give
        // "deel 2", while the start date of 10 September must lead to "deel 1".
        a.zetRepertoire({later, eerder});

        // An hour that is not a group hour and an hour that does not exist both leave the
        // repertoire at two items.
        a.geefGroepsrepertoire(u"U1"_s, u"J"_s); // an individual hour
        a.geefGroepsrepertoire(u"weg"_s, u"J"_s);
        QCOMPARE(a.repertoire().size(), 2);

        a.geefGroepsrepertoire(u"G"_s, u"J"_s);
        QCOMPARE(a.repertoire().size(), 3);
        const RepertoireItem nieuw = a.repertoire().last();
        QCOMPARE(nieuw.inschrijvingId, u"J"_s);
        QCOMPARE(nieuw.werkId, u"W"_s);
        QCOMPARE(nieuw.delen, QStringList{u"deel 1"_s});
        QCOMPARE(nieuw.groepsuurId, std::optional(u"G"_s));
        QCOMPARE(nieuw.schooljaar, Schooljaar{2025});
        // A repeated call may not add the work again, so giving the repertoire twice to the same
        // member leaves three items.
        a.geefGroepsrepertoire(u"G"_s, u"J"_s); // has it already
        QCOMPARE(a.repertoire().size(), 3);
    }

    // A one-off hour loses the participant; a weekly hour is dropped from the enrolment.
    void uitLesuurHalen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulLeerling(a);
        Lesuur eenmalig = lesuur(u"E"_s, u"A1"_s);
        // Filling eenmaligOp is what makes this a one-off hour. Membership is then kept in
        // deelnemers of the hour, whereas for a weekly hour it is kept in lesuurIds of the
        // enrolment.
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 20);
        eenmalig.deelnemers = {u"J"_s, u"andere"_s};
        a.zetLesuren(a.lesuren() + QList<Lesuur>{eenmalig});
        a.haalUitLesuur(u"J"_s, u"E"_s);
        QCOMPARE(a.lesuurMetId(u"E"_s)->deelnemers, QStringList{u"andere"_s});
        a.haalUitLesuur(u"I"_s, u"U1"_s);
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->lesuurIds, QStringList{u"U2"_s});
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarLesuur E"_s, u"bewaarInschrijving I"_s}));
    }

    // In tekst, %1 stands for the academy's abbreviation, which the test fills in from
    // afkorting(). An unknown location id gives the same text as no location; an unknown academy
    // drops the abbreviation and the dash too.
    void academieEnVestiging_data() {
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<std::optional<QString>>("vestiging");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("bekend") << u"A1"_s << std::optional(u"v1"_s) << u"%1 - Centrum"_s;
        QTest::newRow("geen vestiging") << u"A1"_s << std::optional<QString>() << u"%1 - Geen vestiging"_s;
        QTest::newRow("onbekende vestiging") << u"A1"_s << std::optional(u"v9"_s) << u"%1 - Geen vestiging"_s;
        QTest::newRow("onbekende academie") << u"weg"_s << std::optional(u"v1"_s) << u"Geen vestiging"_s;
    }

    void academieEnVestiging() {
        QFETCH(QString, academieId);
        QFETCH(std::optional<QString>, vestiging);
        QFETCH(QString, tekst);
        Opstelling o;
        Administratie& a = o.maak();
        Academie school = academie(u"A1"_s, u"Wilgenveld"_s);
        Academie::Vestiging centrum;
        centrum.id = u"v1"_s;
        centrum.naam = u"Centrum"_s;
        school.vestigingen = QList<Academie::Vestiging>{centrum};
        a.zetAcademies({school});
        Lesuur uur = lesuur(u"U"_s, academieId);
        uur.vestiging = vestiging;
        // The row without %1 is compared as it stands, because QString::arg warns when there is no
        // placeholder to replace.
        QCOMPARE(a.academieEnVestiging(uur), tekst.contains(u"%1"_s) ? tekst.arg(school.afkorting()) : tekst);
    }

    // Pupils first, then their enrolments named after them; the instruments join the academies only
    // after the write succeeded.
    void leerlingenEnInschrijvingenSamenBewaren() {
        Opstelling o;
        Administratie& a = o.maak();
        Academie eigen = academie(u"A1"_s);
        Academie::Instrument piano;
        piano.naam = u"Piano"_s;
        eigen.instrumenten = {piano};
        a.zetAcademies({eigen, academie(u"A2"_s)});
        a.zetLeerlingen({leerling(u"p1"_s, u"A1"_s, u"Oud"_s)});
        // The subject is written in lower case while A1 lists "Piano". The comparison must ignore
        // case, or A1 would receive a second piano.
        Inschrijving bekend = inschrijving(u"i1"_s, u"p1"_s, 2025, u"piano"_s);
        bekend.leerlingnaam = u"Ann Peeters"_s;
        a.zetInschrijvingen({bekend});
        // An empty count is still a value, so has_value() can show afterwards that saving has
        // reset it.
        a.geteldeSchooljaren = Administratie::Telling{};
        const qint64 versie = a.bibliotheekversie();

        // The spelling differs from the catalogue's in case and spacing, yet A2 must receive the
        // catalogue entry Altsaxofoon.
        Inschrijving sax = inschrijving(u"i2"_s, u"p2"_s, 2025, u"alt saxofoon"_s);
        Inschrijving eigenVak = inschrijving(u"i3"_s, u"p2"_s, 2025, u"Doedelzak"_s);
        // This differs from the previous subject in case only. Within one batch the two count as
        // one instrument, kept in the spelling that came first, so A2 ends with two instruments.
        Inschrijving dubbel = inschrijving(u"i4"_s, u"p2"_s, 2025, u"doedelzak"_s);
        Inschrijving leeg = inschrijving(u"i5"_s, u"p2"_s, 2025, u""_s);
        // No pupil has the id weg, so the enrolment keeps the name it came with. There is no
        // academy to give the harp to either, and none receives it.
        Inschrijving zonderLeerling = inschrijving(u"i6"_s, u"weg"_s, 2025, u"Harp"_s);
        zonderLeerling.leerlingnaam = u"Iemand"_s;
        wacht(a.bewaarLeerlingenEnInschrijvingen(
            {leerling(u"p1"_s, u"A1"_s), leerling(u"p2"_s, u"A2"_s, u"Bo"_s, u"Claes"_s)},
            {bekend, sax, eigenVak, dubbel, leeg, zonderLeerling}));

        QCOMPARE(ids(a.leerlingen()), (QStringList{u"p1"_s, u"p2"_s}));
        // The saved pupil replaces the one with the same id: p1 was "Oud" and is now "Ann",
        // without a second p1 in the list.
        QCOMPARE(a.leerlingen()[0].voornaam, u"Ann"_s);
        // One batch raises the library version once, not once per record.
        QCOMPARE(a.bibliotheekversie(), versie + 1);
        QCOMPARE(a.geteldeSchooljaren.has_value(), false);
        QCOMPARE(
            o.schrijfacties(),
            (QStringList{u"bewaarLeerlingenEnInschrijvingen p1,p2,i1=Ann Peeters,i2=Bo Claes,i3=Bo Claes,"
                         u"i4=Bo Claes,i5=Bo Claes,i6=Iemand"_s,
                         u"bewaarAcademie A2"_s}));
        // A1 has its piano already and is not written; A2 gets the catalogue's name and group.
        QCOMPARE(a.academieMetId(u"A1"_s)->instrumenten.size(), 1);
        const QList<Academie::Instrument> nieuw = a.academieMetId(u"A2"_s)->instrumenten;
        QCOMPARE(nieuw.size(), 2);
        QCOMPARE(nieuw[0], *Vakkencatalogus::vind(u"Altsaxofoon"_s));
        QCOMPARE(nieuw[1].naam, u"Doedelzak"_s);
        QCOMPARE(nieuw[1].vakgroep, u""_s);

        // A refusal reaches the caller: nothing was written, so memory does not take the records; the
        // counts are forgotten and no instrument is added.
        o.g->log.clear();
        o.g->schrijvenFaalt = true;
        // The earlier save has already reset the counts, so they are filled again to show that a
        // failed save forgets them too.
        a.geteldeSchooljaren = Administratie::Telling{};
        QVERIFY_THROWS_EXCEPTION(
            Nepfout, wacht(a.bewaarLeerlingenEnInschrijvingen(
                         {leerling(u"p3"_s, u"A1"_s)}, {inschrijving(u"i7"_s, u"p3"_s, 2025, u"Tuba"_s)})));
        QVERIFY(!a.leerlingMetId(u"p3"_s));
        QVERIFY(!a.inschrijvingMetId(u"i7"_s));
        QCOMPARE(a.geteldeSchooljaren.has_value(), false);
        QCOMPARE(a.academieMetId(u"A1"_s)->instrumenten.size(), 1);
        // The failed attempt itself is in the log, so one entry is expected. A second one would
        // mean that an academy was saved despite the refusal.
        QCOMPARE(o.schrijfacties().size(), 1);
    }

    // The first of an id listed twice, and the pupils as they stand after each change.
    void leerlingMetId() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetLeerlingen({leerling(u"A"_s, u"X"_s, u"Ann"_s), leerling(u"B"_s, u"X"_s, u"Bert"_s),
                         leerling(u"A"_s, u"X"_s, u"Anna"_s)});
        QCOMPARE(a.leerlingMetId(u"A"_s)->voornaam, u"Ann"_s);
        QVERIFY(!a.leerlingMetId(u"C"_s));
        // Removing the first A makes the second one, Anna, the answer for that id. The lookup has
        // to follow changes made through wijzigLeerlingen as well as lists replaced by
        // zetLeerlingen.
        a.wijzigLeerlingen([](QList<Leerling>& lijst) {
            lijst.removeFirst();
            lijst.append(leerling(u"C"_s, u"X"_s, u"Cas"_s));
        });
        QCOMPARE(a.leerlingMetId(u"A"_s)->voornaam, u"Anna"_s);
        QCOMPARE(a.leerlingMetId(u"C"_s)->voornaam, u"Cas"_s);
        a.zetLeerlingen({leerling(u"B"_s, u"X"_s, u"Bo"_s)});
        QCOMPARE(a.leerlingMetId(u"B"_s)->voornaam, u"Bo"_s);
        QVERIFY(!a.leerlingMetId(u"A"_s));
    }
};

// The guiless variant runs the tests with a QCoreApplication, so no display is needed. The moc
// file is included below because the Q_OBJECT class is defined in this source file rather than in
// a header.
QTEST_GUILESS_MAIN(AdministratieLeerlingenTest)
#include "AdministratieLeerlingenTest.moc"
