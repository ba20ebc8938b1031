// Academies in the store (creating, saving, renaming, describing, removing) and their subjects and
// grades (rename cascade, adding chosen subjects, removing, the specialisation grade).
#include "Opstelling.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Academies/Academiepalet.h"
#include "Kern/Academies/Seed.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two academies: A with pupils P (enrolments I 2025, I24 2024) and a group hour G; B with pupil Q.
void vulTweeAcademies(Administratie& a) {
    // "Gitaar" is an individual subject and "Koor" a group subject, so one academy covers both
    // branches of the subject code. The order matters too: tests read "Gitaar" at position 0 and
    // "Koor" at position 1.
    Academie eerste = academie(u"A"_s, u"Wilgenveld"_s);
    eerste.instrumenten = {{u"Gitaar"_s, u"Tokkel"_s}, {u"Koor"_s, Academie::Instrument::groepsvakken}};
    a.zetAcademies({eerste, academie(u"B"_s, u"Beukendaal"_s), academie(u"C"_s, u"Derde"_s)});
    a.zetLeerlingen({leerling(u"P"_s, u"A"_s), leerling(u"Q"_s, u"B"_s, u"Bert"_s, u"Claes"_s)});
    a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2025, u"Gitaar"_s),
                         inschrijving(u"I24"_s, u"P"_s, 2024, u"Gitaar"_s),
                         inschrijving(u"J"_s, u"Q"_s, 2025, u"Gitaar"_s)});
    // G is built apart because it needs a subject: the rename and group-subject tests look at what
    // happens to `vak` on this hour.
    Lesuur groep = lesuur(u"G"_s, u"A"_s);
    groep.vak = u"Gitaar"_s;
    a.zetLesuren({lesuur(u"U"_s, u"A"_s), groep, lesuur(u"V"_s, u"B"_s)});
    // The second argument ties a lesson to its owner: an enrolment id such as "I24", or "groep-"
    // followed by the id of a lesson hour. Removing A therefore has to find "groep-G_1" through
    // hour G, and leave "groep-V_1" because V belongs to B.
    a.zetLessen({les(u"I_1"_s, u"I"_s), les(u"I24_1"_s, u"I24"_s, 2024), les(u"J_1"_s, u"J"_s),
                 les(u"groep-G_1"_s, u"groep-G"_s), les(u"groep-V_1"_s, u"groep-V"_s)});
    // R1 hangs on the 2024 enrolment, so the removal test also shows that repertoire of an earlier
    // year goes along with its enrolment.
    a.zetRepertoire({repertoireItem(u"R1"_s, u"I24"_s, 2024), repertoireItem(u"R2"_s, u"J"_s)});
}

// Whether the task failed with the repository's error (waiting on a failing task directly hangs).
QCoro::Task<bool> faalt(QCoro::Task<> taak) {
    // The exception is turned into a plain result inside the coroutine, so the caller waits on a
    // task that ends normally. A task that succeeds gives false, which makes the surrounding
    // QVERIFY fail.
    try {
        // QCoro tasks can be moved but not copied. The parameter is taken by value, so the task
        // stays in this coroutine's frame for as long as the waiting lasts.
        co_await std::move(taak);
    } catch (const Nepfout&) {
        co_return true;
    }
    co_return false;
}

} // namespace

// Each test slot builds its own Opstelling and store, so no state passes from one test to the next
// and their order doesn't matter. A slot whose name ends in `_data` supplies the rows for the slot
// of the same name, which Qt Test then runs once per row.
class AdministratieAcademiesTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one creation through its four effects: the returned academy, the list in memory, the
    // change signal and the write. All are compared with the returned value, because the id is
    // made up during the call and can't be known beforehand.
    void maakAcademie() {
        Opstelling o;
        Administratie& a = o.maak();
        QSignalSpy academies(&a, &Administratie::academiesGewijzigd);
        const std::optional<Academie> nieuw = QCoro::waitFor(a.maakAcademie(u" Wilgenveld "_s));
        QVERIFY(nieuw);
        QCOMPARE(nieuw->naam, u" Wilgenveld "_s); // the screens trim, not the store
        // The id differs on every run, so only its form is checked: its length, and that
        // upper-casing it changes nothing.
        QCOMPARE(nieuw->id.size(), 36);
        QCOMPARE(nieuw->id, nieuw->id.toUpper());
        QCOMPARE(a.academies(), QList<Academie>{*nieuw});
        QCOMPARE(academies.count(), 1);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarAcademie "_s + nieuw->id});
        // Creating an academy doesn't choose it, not even when it is the first one in the store.
        QVERIFY(!a.gekozenAcademie());
    }

    // Each new academy takes the first palette colour that no academy shows yet, by its own colour
    // or, without one, by the one its id falls on; with every colour taken it keeps the template's.
    void nieuweAcademieKrijgtEenVrijeKleur() {
        Opstelling o;
        Administratie& a = o.maak();
        // The template's colour is read from Seed instead of being written out, so the test
        // follows a change of that template. A template without a colour would give an empty
        // string here, which the next check stops.
        const QString sjabloonkleur = Seed::nieuweAcademie(u"x"_s, u"x"_s).kleur.value_or(QString());
        QVERIFY(!sjabloonkleur.isEmpty());
        // The first academy keeps the template's colour; the next ones get a colour nobody shows.
        const std::optional<Academie> eerste = QCoro::waitFor(a.maakAcademie(u"Eerste"_s));
        QVERIFY(eerste);
        QCOMPARE(eerste->kleur.value_or(QString()), sjabloonkleur);

        Academie eigen = academie(u"A1"_s);
        // The palette writes this colour as "#332288". The expected list below leaves it out, so
        // the store has to see both spellings as the same colour.
        eigen.kleur = u"332288"_s; // Indigo, written without "#"
        Academie zonder = academie(u"A2"_s);
        // Without a colour of its own this academy occupies the palette place that `paletplaats`
        // gives for its id, "A2". The expected list computes the same place rather than naming a
        // colour.
        zonder.kleur = std::nullopt;
        // This replaces the whole list, so the academy made above has to be passed in again to
        // remain part of the store.
        a.zetAcademies({*eerste, eigen, zonder});
        const QString zonderKleur = QString::fromUtf16(academiepalet[std::size_t(paletplaats(u"A2"))].kleur);
        QStringList verwacht;
        // What remains is the palette in its own order minus the two colours already shown. The
        // template's colour isn't filtered separately, so this expectation holds only while that
        // colour is one of those two or lies outside the palette.
        for (const Paletkleur& kleur : academiepalet)
            if (QString::fromUtf16(kleur.kleur) != u"#332288"_s &&
                QString::fromUtf16(kleur.kleur) != zonderKleur)
                verwacht.append(QString::fromUtf16(kleur.kleur));
        // Every colour taken: the template's colour again.
        verwacht.append(sjabloonkleur);
        QStringList gekregen;
        // Each round adds an academy to the store, so its colour is taken for the next round. The
        // list has one entry more than there are free colours, so the last round meets a full
        // palette.
        for (qsizetype i = 0; i < verwacht.size(); ++i) {
            const std::optional<Academie> nieuw = QCoro::waitFor(a.maakAcademie(u"Nieuw"_s));
            QVERIFY(nieuw);
            gekregen.append(nieuw->kleur.value_or(QString()));
        }
        QCOMPARE(gekregen, verwacht);
    }

    // An ordinary error is shown behind a sentence saying what failed, as in "...aangemaakt
    // worden: geweigerd". An error that carries a readable text of its own is shown as it is,
    // without that sentence.
    void mislukteAanmaak_data() {
        QTest::addColumn<bool>("leesbaar");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("gewone fout") << false << u"De academie kon niet aangemaakt worden: geweigerd"_s;
        QTest::newRow("leesbare fout") << true << u"Geen verbinding met de opslag."_s;
    }
    void mislukteAanmaak() {
        QFETCH(bool, leesbaar);
        QFETCH(QString, tekst);
        Opstelling o;
        Administratie& a = o.maak();
        // A repository that refuses the write.
        struct Weigerend : Nepbewaarplaats {
            using Nepbewaarplaats::Nepbewaarplaats;
            // Chooses which of the two exceptions is thrown. It is set on the object after
            // construction, since the inherited constructors have no parameter for it.
            bool leesbaar = false;
            QCoro::Task<> bewaarAcademie(Academie) override {
                if (leesbaar)
                    throw LeesbareNepfout();
                throw Nepfout("geweigerd");
                // Execution doesn't get here, but the keyword makes this function a coroutine.
                // Without it the exception would leave at the call itself instead of travelling
                // through the returned task.
                co_return;
            }
        };
        auto weigerend = std::make_shared<Weigerend>(o.g);
        weigerend->leesbaar = leesbaar;
        // The store is already running on another repository; from here on its writes go to this
        // one.
        a.zetBewaarplaats(weigerend);
        QSignalSpy academies(&a, &Administratie::academiesGewijzigd);
        // A refused write comes back as an empty optional, not as an exception, and the reason is
        // left in `laadfout`.
        QVERIFY(!QCoro::waitFor(a.maakAcademie(u"Nieuw"_s)));
        QCOMPARE(a.laadfout(), std::optional<QString>(tekst));
        // No signal means that listeners are not told of an academy that was not saved.
        QCOMPARE(academies.count(), 0);
        // A later success leaves the error text alone.
        a.zetBewaarplaats(std::make_shared<Nepbewaarplaats>(o.g));
        QVERIFY(QCoro::waitFor(a.maakAcademie(u"Nieuw"_s)));
        QCOMPARE(a.laadfout(), std::optional<QString>(tekst));
    }

    // The id decides: B is known and is replaced at its own position, D is unknown and goes to the
    // end. Both are written, in the order of the calls.
    void bewaarAcademieVervangtOfVoegtToe() {
        Opstelling o;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        // A copy is edited here, so the store sees the new colour only when the copy is handed to
        // `bewaarAcademie`.
        Academie b = *a.academieMetId(u"B"_s);
        b.kleur = u"#112233"_s;
        a.bewaarAcademie(b);
        a.bewaarAcademie(academie(u"D"_s));
        QCOMPARE(ids(a.academies()), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        QCOMPARE(a.academies().at(1).kleur, std::optional<QString>(u"#112233"_s));
        // Nothing is awaited between the calls and this check, so the writes must have reached the
        // repository by the time each call returns.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarAcademie B"_s, u"bewaarAcademie D"_s}));
    }

    void hernoemAcademie_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<bool>("bewaard");
        QTest::newRow("nieuw") << u"  Nieuwe naam\n"_s << u"Nieuwe naam"_s << true;
        // The name is compared after trimming: " Wilgenveld " becomes "Wilgenveld", which the
        // academy already has, so nothing is written. A name of blanks alone is refused and the
        // old one stays.
        QTest::newRow("zelfde met spaties") << u" Wilgenveld "_s << u"Wilgenveld"_s << false;
        QTest::newRow("leeg") << u" \n "_s << u"Wilgenveld"_s << false;
    }
    void hernoemAcademie() {
        QFETCH(QString, naam);
        QFETCH(QString, verwacht);
        QFETCH(bool, bewaard);
        Opstelling o;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        a.hernoemAcademie(u"A"_s, naam);
        // "X" does not exist. The expected number of writes covers both calls, so a write for this
        // id would make every row fail.
        a.hernoemAcademie(u"X"_s, naam);
        QCOMPARE(a.academieMetId(u"A"_s)->naam, verwacht);
        QCOMPARE(o.schrijfacties().size(), bewaard ? 1 : 0);
    }

    // A part with count zero is left out of the sentence and a count of one takes the singular: 1
    // gives "1 leerling", 3 gives "3 leerlingen". With all counts at zero a different sentence is
    // used.
    void watHangtAanAcademie_data() {
        QTest::addColumn<int>("leerlingen");
        QTest::addColumn<int>("uren");
        QTest::addColumn<int>("losse");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("niets") << 0 << 0 << 0 << u"Er hangt niets aan."_s;
        QTest::newRow("een leerling")
            << 1 << 0 << 0
            << u"Daarmee verdwijnen ook 1 leerling \u2014 met hun lessen en hun geschiedenis."_s;
        QTest::newRow("een lesmoment")
            << 0 << 1 << 0
            << u"Daarmee verdwijnen ook 1 lesmoment \u2014 met hun lessen en hun geschiedenis."_s;
        QTest::newRow("meer")
            << 3 << 5 << 0
            << u"Daarmee verdwijnen ook 3 leerlingen, 5 lesmomenten \u2014 met hun lessen en hun "
               u"geschiedenis."_s;
        // Every lesson hour of the academy goes, the one-off ones too, though the lesson-moments list
        // shows only the weekly hour.
        QTest::newRow("een lesmoment met twee losse lessen")
            << 0 << 1 << 2
            << u"Daarmee verdwijnen ook 3 lesmomenten \u2014 met hun lessen en hun geschiedenis."_s;
    }
    void watHangtAanAcademie() {
        QFETCH(int, leerlingen);
        QFETCH(int, uren);
        QFETCH(int, losse);
        QFETCH(QString, tekst);
        Opstelling o;
        Administratie& a = o.maak();
        for (int i = 0; i < leerlingen; ++i)
            a.wijzigLeerlingen([&](auto& l) { l.append(leerling(QString::number(i), u"A"_s)); });
        for (int i = 0; i < uren; ++i)
            a.wijzigLesuren([&](auto& l) { l.append(lesuur(QString::number(i), u"A"_s)); });
        for (int i = 0; i < losse; ++i)
            a.wijzigLesuren([&](auto& l) {
                // The prefix keeps these ids apart from the weekly hours, which are numbered "0",
                // "1" and so on. In the row with one weekly and two one-off hours the ids are "0",
                // "los0" and "los1", together 3.
                Lesuur los = lesuur(u"los"_s + QString::number(i), u"A"_s);
                los.eenmaligOp = dagInBrussel(2025, 11, 4 + i);
                l.append(los);
            });
        // A pupil of another academy is present in every row and must not be counted: in the row
        // "niets" the store holds this one pupil and the text still says that nothing is attached.
        a.wijzigLeerlingen([&](auto& l) { l.append(leerling(u"anders"_s, u"B"_s)); });
        QCOMPARE(Academiegegevens::watHangtAanAcademie(a, u"A"_s), tekst);
    }

    // Removal works its way down from the academy: its pupils, their enrolments, its lesson hours,
    // the lessons of both and the repertoire. What belongs to B must survive at every level.
    void verwijderAcademieRuimtAllesOp() {
        Opstelling o;
        // Set in the shared data behind the repository, so that the archive count checked at the
        // end has a value other than zero to be recognised by.
        o.g->gearchiveerd = 2;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        a.zetGekozenAcademie(u"A"_s);
        // A school-year count kept from before would still include the lessons of the removed
        // academy, so it has to be gone afterwards.
        a.geteldeSchooljaren = Administratie::Telling{o.klok.nu(), Schooljaar{2025}, {}};
        // Read after the store is filled, so that filling it can't count towards the rise of 3
        // expected from the removal.
        const qint64 versie = a.bibliotheekversie();
        QCoro::waitFor(a.verwijderAcademie(u"A"_s));
        QCOMPARE(ids(a.academies()), (QStringList{u"B"_s, u"C"_s}));
        QCOMPARE(ids(a.leerlingen()), QStringList{u"Q"_s});
        QCOMPARE(ids(a.inschrijvingen()), QStringList{u"J"_s});
        QCOMPARE(ids(a.lesuren()), QStringList{u"V"_s});
        // Lessons of every year go, the group lessons of the academy's hours too.
        QCOMPARE(ids(a.lessen()), (QStringList{u"J_1"_s, u"groep-V_1"_s}));
        QCOMPARE(ids(a.repertoire()), QStringList{u"R2"_s});
        // The chosen academy A has disappeared, so the choice moves to the first one left, B.
        QCOMPARE(a.gekozenAcademie(), std::optional<QString>(u"B"_s));
        QCOMPARE(a.bibliotheekversie(), versie + 3);
        QCOMPARE(a.aantalGearchiveerd(), 2);
        QVERIFY(!a.geteldeSchooljaren);
    }

    // Three cases in a row: removing an academy that isn't chosen leaves the choice alone,
    // removing the last one clears it, and an unknown id doesn't reach the repository.
    void gekozenAcademieNaVerwijderen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s), academie(u"B"_s)});
        a.zetGekozenAcademie(u"B"_s);
        QCoro::waitFor(a.verwijderAcademie(u"A"_s));
        QCOMPARE(a.gekozenAcademie(), std::optional<QString>(u"B"_s));
        QCoro::waitFor(a.verwijderAcademie(u"B"_s));
        QVERIFY(!a.gekozenAcademie());
        QCoro::waitFor(a.verwijderAcademie(u"onbekend"_s));
        QCOMPARE(o.schrijfacties(), (QStringList{u"verwijderAcademie A"_s, u"verwijderAcademie B"_s}));
    }

    void mislukteVerwijderingLaatHetGeheugen() {
        Opstelling o;
        o.g->verwijderenFaalt = true;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        a.geteldeSchooljaren = Administratie::Telling{o.klok.nu(), Schooljaar{2025}, {}};
        // A copy from before the attempt, so that the comparison below covers the contents and
        // order of the lessons and not just their number.
        const QList<Les> lessen = a.lessen();
        // The failure is passed on to the caller. It goes through `faalt` because `waitFor` would
        // not return on a task that throws.
        QVERIFY(QCoro::waitFor(faalt(a.verwijderAcademie(u"A"_s))));
        QCOMPARE(a.academies().size(), 3);
        QCOMPARE(a.lessen(), lessen);
        // The kept count is dropped although the removal failed and the lists stayed as they were.
        // It therefore can't be used as a sign that something was removed.
        QVERIFY(!a.geteldeSchooljaren);
    }

    void telArchiefFaaltNaVerwijderen() {
        Opstelling o;
        o.g->tellenFaalt = true;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        // The old count of 5 must not remain when counting anew fails: the store falls back to 0,
        // and the failed count doesn't make the removal itself fail.
        a.zetAantalGearchiveerd(5);
        QCoro::waitFor(a.verwijderAcademie(u"A"_s));
        QCOMPARE(a.aantalGearchiveerd(), 0);
    }

    void vakHernoemenDraagtDoorEnMaaktUrenLos() {
        Opstelling o;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        // The arguments are the new name, the subject group, the academy and the old name. The old
        // name finds the entry at position 0, which is changed in place instead of being added
        // behind "Koor".
        a.bewaarVak(u"Klassieke gitaar"_s, u"Tokkel"_s, u"A"_s, u"Gitaar"_s);
        const Academie eerste = *a.academieMetId(u"A"_s);
        QCOMPARE(eerste.instrumenten.at(0), (Academie::Instrument{u"Klassieke gitaar"_s, u"Tokkel"_s}));
        // Every enrolment of the academy's pupils in memory, whatever the year; not those of B.
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->instrument, u"Klassieke gitaar"_s);
        QCOMPARE(a.inschrijvingMetId(u"I24"_s)->instrument, u"Klassieke gitaar"_s);
        QCOMPARE(a.inschrijvingMetId(u"J"_s)->instrument, u"Gitaar"_s);
        // Renamed, then taken off the subject, which is not a group subject.
        QVERIFY(!a.lesuurMetId(u"G"_s)->vak);
        // The pupil carries no instrument after the rename; the new name stands on the enrolments.
        QVERIFY(!a.leerlingMetId(u"P"_s)->instrument);
    }

    void groepsvakLaatUrenStaan() {
        Opstelling o;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        // No old name is given, so the entry is found by its own name, which keeps the list at
        // two. "Gitaar" is now a group subject, so hour G may keep it, unlike in the rename test
        // where the group stays "Tokkel".
        a.bewaarVak(u"Gitaar"_s, Academie::Instrument::groepsvakken, u"A"_s, std::nullopt);
        QCOMPARE(a.lesuurMetId(u"G"_s)->vak, std::optional<QString>(u"Gitaar"_s));
        QCOMPARE(a.academieMetId(u"A"_s)->instrumenten.size(), 2);
    }

    void onbekendeOudeNaamOverschrijftDeNieuwe() {
        Opstelling o;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        // The old name finds nothing, so the store looks for the new name, finds "Koor" at
        // position 1 and overwrites its group. Appending here would leave two subjects called
        // "Koor".
        a.bewaarVak(u"Koor"_s, u"Zang"_s, u"A"_s, u"Bestaat niet"_s);
        const Academie eerste = *a.academieMetId(u"A"_s);
        QCOMPARE(eerste.instrumenten.size(), 2);
        QCOMPARE(eerste.instrumenten.at(1).vakgroep, u"Zang"_s);
        // Neither an old nor an existing name matches, so this one is appended.
        a.bewaarVak(u"Harp"_s, u"Tokkel"_s, u"A"_s, std::nullopt);
        QCOMPARE(a.academieMetId(u"A"_s)->instrumenten.last().naam, u"Harp"_s);
    }

    void vakkenToevoegen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        // "GITAAR" counts as the existing "Gitaar", because names are compared without regard to
        // case.
        a.voegVakkenToe({{u"GITAAR"_s, u"Tokkel"_s}}, u"A"_s);
        QVERIFY(o.schrijfacties().isEmpty()); // nothing kept, nothing saved
        // "Slag-werk" and "slag werk" are the same name once hyphen, space and case are ignored,
        // so duplicates within the batch are caught too and the first spelling wins. Of the three,
        // two are added: 2 + 2 = 4, with one write for the whole batch.
        a.voegVakkenToe(
            {{u"Slag-werk"_s, u"Slagwerk"_s}, {u"slag werk"_s, u"Slagwerk"_s}, {u"Harp"_s, u"Tokkel"_s}},
            u"A"_s);
        const QList<Academie::Instrument> vakken = a.academieMetId(u"A"_s)->instrumenten;
        QCOMPARE(vakken.size(), 4);
        QCOMPARE(vakken.at(2).naam, u"Slag-werk"_s);
        QCOMPARE(vakken.at(3).naam, u"Harp"_s);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarAcademie A"_s});
    }

    void vakVerwijderen() {
        Opstelling o;
        Administratie& a = o.maak();
        Academie eerste = academie(u"A"_s);
        // "Piano" stands in the list twice to show that removal takes out every entry with the
        // name, not just the first.
        eerste.instrumenten = {{u"Piano"_s, u"K"_s}, {u"Harp"_s, u"T"_s}, {u"Piano"_s, u"K"_s}};
        a.zetAcademies({eerste});
        a.verwijderVak(u"Piano"_s, u"A"_s);
        QCOMPARE(a.academieMetId(u"A"_s)->instrumenten, (QList<Academie::Instrument>{{u"Harp"_s, u"T"_s}}));
        a.verwijderVak(u"Orgel"_s, u"A"_s);
        QCOMPARE(o.schrijfacties().size(), 2); // saved also when nothing was removed
    }

    void vakkenLijstenEnTellen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulTweeAcademies(a);
        // Three enrolments have "Gitaar". I24 is of another year and J belongs to a pupil of B,
        // which leaves I.
        QCOMPARE(Academiegegevens::aantalLeerlingenMetVak(a, u"Gitaar"_s, u"A"_s),
                 1); // not the enrolment of 2024
        QCOMPARE(Academiegegevens::groepsvakkenVanAcademie(a, u"A"_s), QStringList{u"Koor"_s});
        // Without an academy the answer is an empty list, not the subjects of all academies
        // together.
        QVERIFY(Academiegegevens::instrumentenVanAcademie(a, std::nullopt).isEmpty());
        QCOMPARE(Academiegegevens::instrumentenVanAcademie(a, u"A"_s).at(0).naam, u"Gitaar"_s);
        // Individual subjects first, then the group subjects, each in the order given.
        const QList<Academie::Instrument> vakken{{u"Piano"_s, u"Toetsen"_s},
                                                 {u"Samenspel"_s, Academie::Instrument::groepsvakken},
                                                 {u"Viool"_s, u"Strijkers"_s},
                                                 {u"Koor"_s, Academie::Instrument::groepsvakken}};
        QCOMPARE(Academiegegevens::vaknamen(vakken),
                 (QStringList{u"Piano"_s, u"Viool"_s, u"Samenspel"_s, u"Koor"_s}));
        QVERIFY(Academiegegevens::vaknamen({}).isEmpty());
    }

    void specialisatiegraad() {
        Opstelling o;
        Administratie& a = o.maak();
        Academie eerste = academie(u"A"_s);
        eerste.doelgroepen = {Academie::Doelgroep{}, Academie::Doelgroep{}};
        eerste.doelgroepen[0].code = u"jong"_s;
        eerste.doelgroepen[1].code = u"volwassen"_s;
        // This makes four default grades, which the loop numbers 1 to 4. The specialisation grade
        // then has to come out as number 5.
        eerste.graden = QList<Academie::GraadDefinitie>(4);
        for (int i = 0; i < 4; ++i)
            eerste.graden[i].graad = i + 1;
        a.zetAcademies({eerste, academie(u"B"_s)});
        a.voegSpecialisatiegraadToe(u"A"_s);
        // The second call finds the grade already there and does nothing: five grades remain, and
        // the list of writes at the end shows one write for A.
        a.voegSpecialisatiegraadToe(u"A"_s);
        a.voegSpecialisatiegraadToe(u"B"_s);
        const Academie na = *a.academieMetId(u"A"_s);
        QCOMPARE(na.graden.size(), 5);
        QCOMPARE(na.graden.last().graad, 5);
        QCOMPARE(na.graden.last().naam, u"Specialisatiegraad"_s);
        // The study years are stored per target group, under its code. The new grade gives this
        // group years 1 and 2 of grade 5.
        QCOMPARE(na.graden.last().leerjaren.value(u"volwassen"_s),
                 (QList<Leerjaar>{Leerjaar{5, 1}, Leerjaar{5, 2}}));
        // This test gives B no target groups, so its new grade has no study years. The grade
        // itself is still added and saved.
        QVERIFY(a.academieMetId(u"B"_s)->graden.last().leerjaren.isEmpty());
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarAcademie A"_s, u"bewaarAcademie B"_s}));
    }

    // Directions of an enrolment: the code is named through the pupil's academy (all academies when
    // that one is not in memory) and picks the goals of its grade. "-" stands for absent.
    void richtingenEnDoelen_data() {
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<QString>("richting");
        QTest::addColumn<int>("graad"); // 0: no study year
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QStringList>("doelen");
        QTest::addColumn<bool>("ontbreekt");
        // The goal of grade 4 without a direction applies whatever the direction is, so it is what
        // remains when no direction can be matched.
        const QStringList zonder{u"A4"_s};
        QTest::newRow("naam in de eigen academie")
            << u"P"_s << u"vt"_s << 4 << u"Vertolkend"_s << QStringList{u"A4"_s, u"V4"_s} << false;
        // Pupil Z points to an academy that isn't in the store, so "cr" is looked up in all of
        // them and found in B. Its name has capitals and a diaeresis, the goal C4 says "creerend",
        // and the two still have to match.
        QTest::newRow("academie onbekend: alle academies, met trema en hoofdletters")
            << u"Z"_s << u"cr"_s << 4 << u"CRE\u00CBREND"_s << QStringList{u"A4"_s, u"C4"_s} << false;
        QTest::newRow("code die de eigen academie niet kent: de code zelf")
            << u"P"_s << u"cr"_s << 4 << u"cr"_s << zonder << true;
        // The code has a name, but no goal of grade 4 carries that direction. Having a name is
        // therefore not enough: the direction still counts as missing.
        QTest::newRow("naam zonder richting") << u"P"_s << u"zz"_s << 4 << u"Zang"_s << zonder << true;
        QTest::newRow("onbekende code") << u"P"_s << u"xx"_s << 4 << u"xx"_s << zonder << true;
        QTest::newRow("lege richting") << u"P"_s << u""_s << 4 << u"-"_s << zonder << true;
        QTest::newRow("geen richting") << u"P"_s << u"-"_s << 4 << u"-"_s << zonder << true;
        // Without a study year there is no grade to choose goals from, so the list is empty and no
        // direction is reported missing, while the name is still found.
        QTest::newRow("geen leerjaar") << u"P"_s << u"vt"_s << 0 << u"Vertolkend"_s << QStringList() << false;
        // Grade 2 has one goal and it has no direction, so there is nothing to choose and an
        // absent direction is not a gap.
        QTest::newRow("graad zonder richtingen")
            << u"P"_s << u"-"_s << 2 << u"-"_s << QStringList{u"T2"_s} << false;
    }
    void richtingenEnDoelen() {
        QFETCH(QString, leerlingId);
        QFETCH(QString, richting);
        QFETCH(int, graad);
        QFETCH(QString, naam);
        QFETCH(QStringList, doelen);
        QFETCH(bool, ontbreekt);
        const auto doel = [](const QString& id, qint64 g, std::optional<QString> r = {}) {
            Onderwijsdoel d;
            d.id = id;
            d.graad = g;
            d.richting = std::move(r);
            return d;
        };
        // The store receives a pointer to this source, so it is declared first and is destroyed
        // after the store.
        Doelenbron bron({doel(u"T2"_s, 2), doel(u"A4"_s, 4), doel(u"V4"_s, 4, u"vertolkend"_s),
                         doel(u"C4"_s, 4, u"creerend"_s)});
        Opstelling o;
        // The store is built by hand here because this test has to pass in its own source of
        // goals.
        Administratie a(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden, &bron, o.klok,
                        o.voorkeuren);
        Academie eerste = academie(u"A"_s);
        eerste.graden = QList<Academie::GraadDefinitie>(1);
        eerste.graden[0].graad = 4;
        eerste.graden[0].richtingen = {{u"vt"_s, u"Vertolkend"_s}, {u"zz"_s, u"Zang"_s}};
        Academie tweede = academie(u"B"_s);
        // B gets the same grade 4 and then other directions, so the two academies differ in the
        // codes they know and in nothing else about that grade.
        tweede.graden = eerste.graden;
        tweede.graden[0].richtingen = {{u"cr"_s, u"CRE\u00CBREND"_s}};
        a.zetAcademies({eerste, tweede});
        // No academy has the id "weg", which makes Z the pupil for the lookup across all
        // academies.
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s), leerling(u"Z"_s, u"weg"_s)});

        Inschrijving i = inschrijving(u"I"_s, leerlingId);
        if (richting != u"-"_s)
            i.richting = richting;
        if (graad > 0)
            i.leerjaar = Leerjaar{graad, 1};
        QCOMPARE(Jaarplangegevens::richtingsnaamVanInschrijving(a, i).value_or(u"-"_s), naam);
        QStringList gevonden;
        for (const Onderwijsdoel& d : Jaarplangegevens::onderwijsdoelenVoorInschrijving(a, i))
            gevonden.append(d.id);
        // Both lists are sorted, so the test fixes which goals are found and not their order.
        // `doelen` is a local copy of the row's value and may be changed.
        gevonden.sort();
        doelen.sort();
        QCOMPARE(gevonden, doelen);
        QCOMPARE(Jaarplangegevens::richtingOntbreekt(a, i), ontbreekt);
        // The bare lookup names nothing for a code no academy knows, and nothing without a code.
        QCOMPARE(Jaarplangegevens::richtingsnaam(a, u"xx"_s, std::nullopt), std::nullopt);
        QCOMPARE(Jaarplangegevens::richtingsnaam(a, std::nullopt, u"A"_s), std::nullopt);
        // A direction on its own selects nothing: with the argument before it absent, the list
        // stays empty.
        QCOMPARE(Jaarplangegevens::onderwijsdoelen(a, std::nullopt, u"Vertolkend"_s).size(), 0);
    }
};

// Runs the slots with a QCoreApplication and no windows, which gives `waitFor` an event loop. The
// include below it is needed because a class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(AdministratieAcademiesTest)
#include "AdministratieAcademiesTest.moc"
