// Recitals in the store: which activities are recitals, a participant's programme and its school
// year, the participants offered with their names and subjects, pieces taken from the repertoire,
// attachments, and a recital deleted with everything that hangs on it.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Activiteit::Soort;
using Rol = Programmastuk::Rol;

// Logs the programme and activity writes the store sends.
class Programmaopslag : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;

    // Completes at once and keeps nothing but the log line, so tests read the resulting programmes
    // from the store itself and use the log for what was sent and in which order. The co_return is
    // what makes the body a coroutine.
    QCoro::Task<> bewaarToonprogramma(Toonprogramma programma) override {
        g->log.append(u"bewaarToonprogramma "_s + programma.id);
        co_return;
    }
    QCoro::Task<> verwijderToonprogramma(QString id) override {
        g->log.append(u"verwijderToonprogramma "_s + id);
        co_return;
    }
    // Recital and rehearsal deletes both arrive here as activities, so the log tells them apart by
    // id alone.
    QCoro::Task<> verwijderActiviteit(QString id) override {
        g->log.append(u"verwijderActiviteit "_s + id);
        co_return;
    }
};

// Runs a hook while an upload is under way.
class Wachtopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::laadOp;
    using Nepbestandsopslag::Nepbestandsopslag;
    // Left empty by default, in which case an upload behaves as in the base class. A test sets it
    // to change the store between the start of an upload and its completion.
    std::function<void()> tijdensOpladen;

    // Calls the hook before the base stores the bytes, so whatever the hook does to the store has
    // happened by the time the upload returns. Declaring this override would hide the other laadOp
    // overloads of the base; the using-declaration above keeps them callable.
    QCoro::Task<> laadOp(QByteArray data, QString pad, QString soort, Voortgang voortgang) override {
        if (tijdensOpladen)
            tijdensOpladen();
        co_await Nepbestandsopslag::laadOp(std::move(data), std::move(pad), std::move(soort),
                                           std::move(voortgang));
    }
};

// Member order matters: the file storage and the store are built from o, and a refers to what
// store points at. Destruction runs the other way round, so the store goes before the goals it
// holds a pointer to.
struct Winkel {
    Opstelling o;
    // Kept here as well as handed to the store, so a test can set the hook and look at the stored
    // files. It shares o.g with the programme storage, which puts record writes and file actions
    // in one log and makes their relative order testable.
    std::shared_ptr<Wachtopslag> bestanden = std::make_shared<Wachtopslag>(o.g);
    std::unique_ptr<Administratie> store;
    Administratie& a;

    Winkel()
        : store(std::make_unique<Administratie>(std::make_shared<Programmaopslag>(o.g), std::nullopt,
                                                bestanden, &o.doelen, o.klok, o.voorkeuren))
        , a(*store) {}

    // Picks the log lines about programme saves, deletes, file erasures and uploads, in the order
    // they happened. Other saves, such as those of repertoire items, stay out, so a test can
    // compare the whole list. The as_const keeps the loop from detaching the shared log list.
    QStringList acties() const {
        QStringList uit;
        for (const QString& regel : std::as_const(o.g->log))
            if (regel.startsWith(u"bewaarToon"_s) || regel.startsWith(u"verwijder"_s) ||
                regel.startsWith(u"wis"_s) || regel.startsWith(u"laadOp"_s))
                uit.append(regel);
        return uit;
    }
};

// The title equals the id, so a list of ids also shows how titles were sorted. With the default
// date, activities tie on the moment.
Activiteit activiteit(const QString& id, Soort soort, const QDateTime& datum = dagInBrussel(2025, 12, 1)) {
    Activiteit a;
    a.id = id;
    a.titel = id;
    a.soort = soort;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    return a;
}

// Everything but the id is fixed, so two calls with the same id give equal attachments and a test
// can rebuild an expected one instead of keeping the original.
Les::Bijlage bijlage(const QString& id) {
    return Les::Bijlage{id, id, u"application/pdf"_s, dagInBrussel(2025, 10, 1), std::nullopt};
}

// The path the store is expected to use: programme T_I with attachment B1 gives
// leerkrachten/L1/toonprogrammas/T_I/B1.pdf. The attachments made above carry no extension in
// their name, so the .pdf has to follow from the content type.
QString pad(const QString& programmaId, const QString& bijlageId) {
    return u"leerkrachten/L1/toonprogrammas/"_s + programmaId + u'/' + bijlageId + u".pdf"_s;
}

// Has two movements, so tests can choose one that exists (Largo) and one that does not (Menuet).
Werk sonate() {
    Werk w;
    w.id = u"W"_s;
    w.titel = u"Sonate"_s;
    w.opsomming = {u"Allegro"_s, u"Largo"_s};
    return w;
}

} // namespace

// Each test slot builds its own Winkel, so nothing carries over between tests or data rows. A slot
// ending in _data supplies the rows for the slot of the same name, which then runs once per row.
class AdministratieProgrammaTest : public QObject {
    Q_OBJECT

private slots:
    void toonmomentenEnRepetities() {
        Winkel w;
        const QDateTime dag = dagInBrussel(2025, 12, 1);
        // Toon 10 and Toon 2 fall on the same moment, so the title decides. The expected order has
        // 2 before 10, which a plain character comparison would reverse.
        Activiteit tien = activiteit(u"Toon 10"_s, Soort::toonmoment, dag);
        Activiteit twee = activiteit(u"Toon 2"_s, Soort::technischeProef, dag);
        Activiteit vroeg = activiteit(u"vroeg"_s, Soort::toonmoment, dag.addDays(-1));
        // Has the earliest date of all, yet is expected last: with datumVolgt set the date does
        // not count for the order.
        Activiteit later = activiteit(u"later"_s, Soort::toonmoment, dag.addDays(-30));
        later.datumVolgt = true;
        // A general activity counts as a recital once it has a programme; "los", of the same kind
        // without that flag, stays out.
        Activiteit andere = activiteit(u"andere"_s, Soort::andere, dag.addDays(3));
        andere.metProgramma = true;
        Activiteit repetitie = activiteit(u"rep"_s, Soort::pianorepetitie, dag);
        // The flag does not turn a rehearsal into a recital: "rep" must be missing from the
        // recitals and appear among the rehearsals of Toon 10.
        repetitie.metProgramma = true;
        repetitie.toonmomentId = u"Toon 10"_s;
        Activiteit eerder = activiteit(u"rep eerder"_s, Soort::pianorepetitie, dag.addDays(-2));
        eerder.toonmomentId = u"Toon 10"_s;
        Activiteit uitAgenda = activiteit(u"agenda"_s, Soort::toonmoment, dag);
        // An activity with a source is left out of the recitals, although its kind and date match
        // the others.
        uitAgenda.bron = u"K"_s;
        w.a.zetActiviteiten({later, tien, repetitie, uitAgenda, twee, andere, eerder, vroeg,
                             activiteit(u"los"_s, Soort::andere)});

        QCOMPARE(ids(Activiteitgegevens::toonmomenten(w.a)),
                 (QStringList{u"vroeg"_s, u"Toon 2"_s, u"Toon 10"_s, u"andere"_s, u"later"_s}));
        // Ordered by date and not by insertion: "rep eerder" was added after "rep" but lies two
        // days before it.
        QCOMPARE(ids(Activiteitgegevens::pianorepetitiesVan(w.a, u"Toon 10"_s)),
                 (QStringList{u"rep eerder"_s, u"rep"_s}));
    }

    void programmasInStoreOfNaamvolgorde() {
        Winkel w;
        w.a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Zoë"_s), leerling(u"P2"_s, u"A"_s, u"Bram"_s)});
        w.a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s)});
        w.a.zetToonprogrammas({Toonprogramma::nieuw(u"T"_s, u"I1"_s, Schooljaar{2025}),
                               Toonprogramma::nieuw(u"X"_s, u"I1"_s, Schooljaar{2025}),
                               Toonprogramma::nieuw(u"T"_s, u"I2"_s, Schooljaar{2025})});
        // The same two programmes come in store order from the first call and by participant name
        // from the second, where Bram (I2) precedes Zoë (I1).
        QCOMPARE(ids(Activiteitgegevens::programmasVanToonmoment(w.a, u"T"_s)),
                 (QStringList{u"T_I1"_s, u"T_I2"_s}));
        QCOMPARE(ids(Activiteitgegevens::deelnemersprogrammas(w.a, u"T"_s)),
                 (QStringList{u"T_I2"_s, u"T_I1"_s}));
        // I2 does have a programme, but for T, so taking part has to match both the activity and
        // the participant.
        QVERIFY(Activiteitgegevens::neemtDeel(w.a, {.activiteitId = u"X"_s, .deelnemerId = u"I1"_s}));
        QVERIFY(!Activiteitgegevens::neemtDeel(w.a, {.activiteitId = u"X"_s, .deelnemerId = u"I2"_s}));
    }

    // Every source has its own year, so the resulting year tells which one was used. The activity
    // goes first, then the enrolment or group hour, then the neighbouring timetable, and 2025 is
    // what remains when nothing is found. "weg" stands for an id the store does not have.
    void schooljaarVanEenNieuwProgramma_data() {
        QTest::addColumn<QString>("activiteitId");
        QTest::addColumn<QString>("deelnemerId");
        QTest::addColumn<qint64>("jaar");
        QTest::newRow("van de activiteit") << u"T"_s << u"I"_s << qint64(2020);
        QTest::newRow("van de inschrijving") << u"weg"_s << u"I"_s << qint64(2021);
        QTest::newRow("van het groepsuur") << u"weg"_s << u"groep-H"_s << qint64(2022);
        QTest::newRow("van een groepsuur van het andere jaar") << u"weg"_s << u"groep-N"_s << qint64(2024);
        QTest::newRow("onbekend groepsuur") << u"weg"_s << u"groep-weg"_s << qint64(2025);
        QTest::newRow("van de winkel") << u"weg"_s << u"weg"_s << qint64(2025);
    }

    void schooljaarVanEenNieuwProgramma() {
        QFETCH(QString, activiteitId);
        QFETCH(QString, deelnemerId);
        QFETCH(qint64, jaar);
        Winkel w;
        Activiteit t = activiteit(u"T"_s, Soort::toonmoment);
        t.schooljaar = Schooljaar{2020};
        w.a.zetActiviteiten({t});
        w.a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2021)});
        w.a.zetLesuren({lesuur(u"H"_s, u"A"_s, 2022)});
        // Hour N exists in this neighbouring timetable alone and not among the store's own hours,
        // so 2024 can only come from here.
        w.a.zetNevenrooster(Roosterjaar{Schooljaar{2024}, {lesuur(u"N"_s, u"A"_s, 2024)}, {}});
        // Asking for a programme that does not exist yields a new, empty one without adding it;
        // the store must still hold none afterwards. It enters the store when it is saved.
        const Toonprogramma p = Activiteitgegevens::programmaVoor(
            w.a, {.activiteitId = activiteitId, .deelnemerId = deelnemerId});
        QCOMPARE(p.schooljaar, Schooljaar{jaar});
        QCOMPARE(p.id, activiteitId + u'_' + deelnemerId);
        // The field holds the participant id unchanged, so for a group it contains "groep-H" and
        // not an enrolment id.
        QCOMPARE(p.inschrijvingId, deelnemerId);
        QVERIFY(p.isLeeg());
        QVERIFY(w.a.toonprogrammas().isEmpty());
    }

    void bewarenSchrijftAlleenWatVerandert() {
        Winkel w;
        Toonprogramma p = Toonprogramma::nieuw(u"T"_s, u"I1"_s, Schooljaar{2025});
        w.a.zetToonprogrammas({Toonprogramma::nieuw(u"T"_s, u"I0"_s, Schooljaar{2025}), p,
                               Toonprogramma::nieuw(u"T"_s, u"I2"_s, Schooljaar{2025})});
        // Equal to what the store already has, so no write goes out.
        w.a.bewaarToonprogramma(p);
        QVERIFY(w.acties().isEmpty());
        p.notitie = u"Eerst stemmen"_s;
        w.a.bewaarToonprogramma(p);
        // A changed programme keeps its place in the middle of the list, while the unknown T_I3
        // below is appended at the end.
        QCOMPARE(ids(w.a.toonprogrammas()), (QStringList{u"T_I0"_s, u"T_I1"_s, u"T_I2"_s}));
        QCOMPARE(w.a.toonprogrammas()[1].notitie, p.notitie);
        w.a.bewaarToonprogramma(Toonprogramma::nieuw(u"T"_s, u"I3"_s, Schooljaar{2025}));
        QCOMPARE(ids(w.a.toonprogrammas()).last(), u"T_I3"_s);
        QCOMPARE(w.acties(), (QStringList{u"bewaarToonprogramma T_I1"_s, u"bewaarToonprogramma T_I3"_s}));
    }

    // Six enrolments and four hours go in, four participants come out. Among those left out are I2
    // with a group subject of the academy, I3 from 2024, I4 whose pupil is inactive, and hour H4
    // from 2024.
    void deelnemers() {
        Winkel w;
        Academie school = academie(u"A"_s);
        school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}};
        school.vestigingen = QList<Academie::Vestiging>{{u"V"_s, u"Centrum"_s, std::nullopt}};
        w.a.zetAcademies({school});
        Leerling stil = leerling(u"P4"_s, u"A"_s, u"Aaron"_s);
        stil.actief = false;
        w.a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Zoë"_s), leerling(u"P2"_s, u"A"_s, u"Bram"_s),
                           leerling(u"P3"_s, u"A"_s, u"Anna"_s), stil, leerling(u"P5"_s, u"B"_s, u"Ada"_s),
                           leerling(u"P6"_s, u"A"_s, QString(), QString())});
        Inschrijving piano = inschrijving(u"I1"_s, u"P1"_s);
        // Year and audience end up in the subject line: 3, 2 and Volwassenen become "3.2V", and
        // the first number is also the grade.
        piano.leerjaar = Leerjaar{3, 2};
        piano.doelgroep = u"Volwassenen"_s;
        // The first hour is unknown and must be skipped; the location comes from H1, whose V is
        // looked up in the academy and shown as "Centrum".
        piano.lesuurIds = {u"weg"_s, u"H1"_s};
        Inschrijving leeg = inschrijving(u"I6"_s, u"P6"_s, 2025, QString());
        w.a.zetInschrijvingen({piano, inschrijving(u"I2"_s, u"P2"_s, 2025, u"Koor"_s),
                               inschrijving(u"I3"_s, u"P3"_s, 2024), inschrijving(u"I4"_s, u"P4"_s),
                               inschrijving(u"I5"_s, u"P5"_s, 2025, u"Groepsmusiceren - jazz"_s), leeg});
        Lesuur koor = lesuur(u"H2"_s, u"A"_s);
        // The stray space and lower case are deliberate: the group is expected under the tidied
        // name "Koor".
        koor.vak = u" koor"_s;
        Lesuur band = lesuur(u"H3"_s, u"A"_s);
        band.vak = u"band"_s;
        band.vestiging = u"V"_s;
        Lesuur vorig = lesuur(u"H4"_s, u"A"_s, 2024);
        vorig.vak = u"Orkest"_s;
        Lesuur h1 = lesuur(u"H1"_s, u"A"_s);
        h1.vestiging = u"V"_s;
        w.a.zetLesuren({koor, h1, band, vorig});

        const QList<Toondeelnemer> lijst = Activiteitgegevens::mogelijkeDeelnemers(w.a);
        // Pupils come before groups, and within both the name decides: "Naamloze leerling" before
        // Zoë, Band before Koor. The placeholder for a nameless pupil is thus sorted like a real
        // name.
        QCOMPARE(ids(lijst), (QStringList{u"I6"_s, u"I1"_s, u"groep-H3"_s, u"groep-H2"_s}));
        QCOMPARE(lijst[0].naam, u"Naamloze leerling"_s);
        QCOMPARE(lijst[0].vak, QString());
        QCOMPARE(lijst[1].vak, u"Piano · 3.2V"_s);
        QCOMPARE(lijst[1].vestiging, u"Centrum"_s);
        QCOMPARE(lijst[1].graad, qint64(3));
        QVERIFY(!lijst[1].isGroep);
        QCOMPARE(lijst[2].naam, u"Band"_s);
        QCOMPARE(lijst[2].vestiging, u"Centrum"_s);
        QCOMPARE(lijst[2].graad, std::nullopt);
        QVERIFY(lijst[2].isGroep);
        QCOMPARE(lijst[3].naam, u"Koor"_s);
        QCOMPARE(lijst[3].vestiging, std::nullopt);

        // Unknown ids give a fallback text rather than an error, and the group- prefix decides
        // which one. For known hours the count comes from enrolments: I1 refers to H1, hence the
        // singular, and nobody refers to H3.
        QCOMPARE(Leerlinggegevens::deelnemernaam(w.a, u"weg"_s), u"?"_s);
        QCOMPARE(Leerlinggegevens::deelnemernaam(w.a, u"groep-weg"_s), u"Groepsles"_s);
        QCOMPARE(Activiteitgegevens::deelnemervak(w.a, u"weg"_s), QString());
        QCOMPARE(Activiteitgegevens::deelnemervak(w.a, u"groep-H3"_s), u"Groepsles · 0 leerlingen"_s);
        QCOMPARE(Activiteitgegevens::deelnemervak(w.a, u"groep-H1"_s), u"Groepsles · 1 leerling"_s);
    }

    // An empty list of parts means the whole work. Choosing a part must therefore not narrow such
    // an item to that part, and choosing the whole work must not widen an item that lists parts.
    void stukVoorEenLeerling_data() {
        QTest::addColumn<QStringList>("delen");
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QStringList>("nadien");
        QTest::newRow("ander deel erbij")
            << QStringList{u"Allegro"_s} << u"Largo"_s << QStringList{u"Allegro"_s, u"Largo"_s};
        QTest::newRow("heel werk blijft heel") << QStringList() << u"Largo"_s << QStringList();
        QTest::newRow("deel dat het werk niet kent")
            << QStringList{u"Allegro"_s} << u"Menuet"_s << QStringList{u"Allegro"_s};
        QTest::newRow("heel werk gekozen")
            << QStringList{u"Allegro"_s} << QString() << QStringList{u"Allegro"_s};
    }

    void stukVoorEenLeerling() {
        QFETCH(QStringList, delen);
        QFETCH(QString, gekozen);
        QFETCH(QStringList, nadien);
        Winkel w;
        w.a.zetWerken({sonate()});
        w.a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        w.a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        RepertoireItem item = repertoireItem(u"R"_s, u"I"_s);
        item.delen = delen;
        w.a.zetRepertoire({item});

        // A leading space is put before a chosen part: the piece must keep the text as given,
        // while the repertoire gets the trimmed "Largo". An empty choice stays empty, since that
        // is how the whole work is chosen.
        const QString gegeven = gekozen.isEmpty() ? gekozen : u" "_s + gekozen;
        const std::optional<Programmastuk> stuk =
            w.a.programmastukUitKeuze(u"W"_s, u"I"_s, gegeven, {Rol::keuzewerk});
        QVERIFY(stuk);
        QCOMPARE(stuk->tekst, gegeven);
        QCOMPARE(stuk->werkId, u"W"_s);
        // The piece links to the existing item R, and the count of one below shows that no second
        // item was made for the same work.
        QCOMPARE(stuk->repertoireId, u"R"_s);
        QCOMPARE(stuk->rollen, QList{Rol::keuzewerk});
        QCOMPARE(stuk->id.size(), 36);
        QCOMPARE(w.a.repertoire().size(), 1);
        QCOMPARE(w.a.repertoire().first().delen, nadien);
    }

    void stukZonderRepertoire() {
        Winkel w;
        w.a.zetWerken({sonate()});
        w.a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        w.a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        // For a pupil an unknown work gives no piece. It leaves no repertoire item either, as the
        // count of one after the next call shows.
        QCOMPARE(w.a.programmastukUitKeuze(u"onbekend"_s, u"I"_s, QString(), {}), std::nullopt);
        const std::optional<Programmastuk> stuk = w.a.programmastukUitKeuze(u"W"_s, u"I"_s, u"Largo"_s, {});
        QVERIFY(stuk);
        QCOMPARE(w.a.repertoire().size(), 1);
        // Without an existing item one is created with just the chosen part, and the piece refers
        // to it.
        QCOMPARE(w.a.repertoire().first().delen, QStringList{u"Largo"_s});
        QCOMPARE(stuk->repertoireId, w.a.repertoire().first().id);
    }

    void stukVoorEenGroep_data() {
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QStringList>("delen");
        QTest::newRow("heel werk") << QString() << QStringList();
        // The line break stays in the text of the piece but is gone from the part stored in the
        // repertoire.
        QTest::newRow("deel") << u"Largo\n"_s << QStringList{u"Largo"_s};
    }

    void stukVoorEenGroep() {
        QFETCH(QString, gekozen);
        QFETCH(QStringList, delen);
        Winkel w;
        w.a.zetWerken({sonate()});
        w.a.zetLeerlingen({leerling(u"P1"_s, u"A"_s), leerling(u"P2"_s, u"A"_s)});
        Lesuur koor = lesuur(u"H"_s, u"A"_s);
        koor.vak = u"Piano"_s;
        w.a.zetLesuren({koor});
        // Both pupils belong to the group through the hour id in their enrolment, which is how the
        // choice below reaches them.
        w.a.zetInschrijvingen(
            {plaatsing(u"I1"_s, u"P1"_s, {}, {u"H"_s}), plaatsing(u"I2"_s, u"P2"_s, {}, {u"H"_s})});

        const std::optional<Programmastuk> stuk =
            w.a.programmastukUitKeuze(u"W"_s, u"groep-H"_s, gekozen, {});
        QVERIFY(stuk);
        QCOMPARE(stuk->tekst, gekozen);
        QCOMPARE(stuk->werkId, u"W"_s);
        // The choice creates one item for each of the two pupils, so the piece has no single item
        // to refer to; the items carry the hour id instead.
        QCOMPARE(stuk->repertoireId, std::nullopt);
        QCOMPARE(w.a.repertoire().size(), 2);
        for (const RepertoireItem& item : w.a.repertoire()) {
            QCOMPARE(item.groepsuurId, u"H"_s);
            QCOMPARE(item.delen, delen);
        }
        // Unlike for a pupil, an unknown work still gives a group a piece. The repertoire does not
        // grow.
        QVERIFY(w.a.programmastukUitKeuze(u"onbekend"_s, u"groep-H"_s, QString(), {}));
        QCOMPARE(w.a.repertoire().size(), 2);
    }

    void werkenVanEenDeelnemer() {
        Winkel w;
        const auto werk = [](const QString& id, const QString& titel) {
            return record<Werk>([&](Werk& r) {
                r.id = id;
                r.titel = titel;
            });
        };
        w.a.zetWerken({werk(u"W1"_s, u"Menuet"_s), werk(u"W2"_s, u"Allemande"_s)});
        const auto item = [](const QString& id, const QString& werkId, std::optional<QString> groep = {}) {
            RepertoireItem r = repertoireItem(id, u"I"_s);
            r.werkId = werkId;
            r.groepsuurId = std::move(groep);
            return r;
        };
        // W1 occurs twice and must be listed once, and R2 points at a work that does not exist and
        // is dropped. What remains is ordered by title: Allemande (W2) before Menuet (W1).
        w.a.zetRepertoire({item(u"R1"_s, u"W1"_s), item(u"R2"_s, u"weg"_s), item(u"R3"_s, u"W2"_s),
                           item(u"R4"_s, u"W1"_s)});
        QCOMPARE(ids(Activiteitgegevens::werkenVanDeelnemer(w.a, u"I"_s)), (QStringList{u"W2"_s, u"W1"_s}));
        QVERIFY(Activiteitgegevens::werkenVanDeelnemer(w.a, u"groep-H"_s).isEmpty());
    }

    void bijlageAanDeGrens_data() {
        QTest::addColumn<qsizetype>("grootte");
        QTest::addColumn<bool>("geweigerd");
        // The limit itself is already refused: 25 × 1024 × 1024 = 26,214,400 bytes fails, and
        // 26,214,399 passes.
        QTest::newRow("25 MiB") << qsizetype(26'214'400) << true;
        QTest::newRow("een byte minder") << qsizetype(26'214'399) << false;
    }

    void bijlageAanDeGrens() {
        QFETCH(qsizetype, grootte);
        QFETCH(bool, geweigerd);
        Winkel w;
        const Toonprogramma p = Toonprogramma::nieuw(u"T"_s, u"I"_s, Schooljaar{2025});
        w.a.zetToonprogrammas({p});
        // Both outcomes are checked against the row: returning normally fails the row that expects
        // a refusal, and the exception fails the other one.
        try {
            const Les::Bijlage b = wacht(w.a.voegProgrammabijlageToe(QByteArray(grootte, 'x'), p,
                                                                     u"blad.pdf"_s, u"application/pdf"_s));
            QVERIFY(!geweigerd);
            QCOMPARE(w.a.toonprogrammas().first().bijlagen, QList{b});
            QCOMPARE(w.bestanden->bestanden.value(pad(p.id, b.id)).size(), grootte);
            QCOMPARE(b.gemaaktOp, w.o.klok.nu());
        } catch (const Jaarplanbijlagefout& fout) {
            QVERIFY(geweigerd);
            QCOMPARE(fout.melding(), u"“blad.pdf” is groter dan 25 MB."_s);
            // The log also records uploads, so an empty list shows that the size is checked before
            // anything is sent.
            QVERIFY(w.acties().isEmpty());
        }
    }

    void bijlageTijdensHetOpladen() {
        Winkel w;
        const Toonprogramma p = Toonprogramma::nieuw(u"T"_s, u"I"_s, Schooljaar{2025});
        w.a.zetToonprogrammas({p});
        // What is saved during the upload stays; the attachment goes onto it.
        w.bestanden->tijdensOpladen = [&] {
            // Starts from a copy of p and saves it while the upload is pending. The p passed to
            // the upload lacks this note, so writing that copy back afterwards would lose it.
            Toonprogramma ander = p;
            ander.notitie = u"Intussen"_s;
            w.a.bewaarToonprogramma(ander);
        };
        const Les::Bijlage b =
            wacht(w.a.voegProgrammabijlageToe(QByteArray("pdf"), p, u"blad"_s, u"application/pdf"_s));
        QCOMPARE(w.a.toonprogrammas().first().notitie, u"Intussen"_s);
        QCOMPARE(w.a.toonprogrammas().first().bijlagen, QList{b});

        // A programme removed during the upload is not brought back, and the file goes again.
        w.o.g->log.clear();
        // Removes the stored programme including the attachment b from the first part, which
        // accounts for the first of the two erasures counted below; the second is the file that
        // has just been uploaded.
        w.bestanden->tijdensOpladen = [&] { w.a.verwijderToonprogramma(w.a.toonprogrammas().first()); };
        QString pad2;
        try {
            wacht(w.a.voegProgrammabijlageToe(QByteArray("pdf"), p, u"blad"_s, u"application/pdf"_s));
            QFAIL("een bijlage van een verwijderd programma");
        } catch (const Jaarplanbijlagefout&) {
        }
        QVERIFY(w.a.toonprogrammas().isEmpty());
        QVERIFY(w.bestanden->bestanden.isEmpty());
        const QStringList acties = w.acties();
        // A save here would have recreated the programme that was deleted during the upload.
        QVERIFY(!acties.contains(u"bewaarToonprogramma T_I"_s));
        QCOMPARE(acties.filter(u"wis "_s).size(), 2); // the earlier attachment and the new upload

        // Removing an attachment of a programme that is gone does nothing either.
        w.o.g->log.clear();
        // The file of b was erased together with its programme, so neither a save nor another
        // erasure may follow.
        w.a.verwijderProgrammabijlage(b, p);
        QVERIFY(w.acties().isEmpty());
        QVERIFY(w.a.toonprogrammas().isEmpty());
    }

    void bijlageOphalenEnVerwijderen() {
        Winkel w;
        Toonprogramma p = Toonprogramma::nieuw(u"T"_s, u"I"_s, Schooljaar{2025});
        p.bijlagen = {bijlage(u"B1"_s), bijlage(u"B2"_s)};
        w.a.zetToonprogrammas({p});
        // Placed directly in the storage, without an upload. B2 gets no file, so fetching it shows
        // that a missing file gives an empty result and no exception.
        w.bestanden->bestanden.insert(pad(p.id, u"B1"_s), "een");
        QCOMPARE(wacht(w.a.haalProgrammabijlage(bijlage(u"B1"_s), p)), QByteArray("een"));
        QCOMPARE(wacht(w.a.haalProgrammabijlage(bijlage(u"B2"_s), p)), std::nullopt);

        // This outdated copy knows no attachments at all. Removing B1 still works because the
        // stored programme is what gets changed, and B2 stays on it.
        Toonprogramma oud = p;
        oud.bijlagen.clear();
        w.o.g->log.clear();
        w.a.verwijderProgrammabijlage(bijlage(u"B1"_s), oud);
        QCOMPARE(w.a.toonprogrammas().first().bijlagen, QList{bijlage(u"B2"_s)});
        // The programme is saved before the file is erased. Should the second step fail, a loose
        // file remains rather than a programme that refers to a file that is gone.
        QCOMPARE(w.acties(), (QStringList{u"bewaarToonprogramma T_I"_s, u"wis "_s + pad(p.id, u"B1"_s)}));
    }

    void toonmomentMetAllesErop() {
        Winkel w;
        Activiteit rep1 = activiteit(u"R1"_s, Soort::pianorepetitie);
        rep1.toonmomentId = u"T"_s;
        Activiteit rep2 = activiteit(u"R2"_s, Soort::pianorepetitie);
        rep2.toonmomentId = u"T"_s;
        // The activities are stored out of order on purpose, with T between its two rehearsals,
        // and X has to survive along with its programme.
        w.a.zetActiviteiten(
            {activiteit(u"X"_s, Soort::toonmoment), rep1, activiteit(u"T"_s, Soort::toonmoment), rep2});
        Toonprogramma pt = Toonprogramma::nieuw(u"T"_s, u"I"_s, Schooljaar{2025});
        pt.bijlagen = {bijlage(u"B1"_s), bijlage(u"B2"_s)};
        Toonprogramma pr = Toonprogramma::nieuw(u"R1"_s, u"I"_s, Schooljaar{2025});
        pr.bijlagen = {bijlage(u"B3"_s)};
        const Toonprogramma px = Toonprogramma::nieuw(u"X"_s, u"I"_s, Schooljaar{2025});
        w.a.zetToonprogrammas({pt, px, pr});

        w.a.verwijderToonmoment(u"T"_s);
        QCOMPARE(ids(w.a.activiteiten()), QStringList{u"X"_s});
        QCOMPARE(ids(w.a.toonprogrammas()), QStringList{px.id});
        // Each programme's files go once its delete was accepted.
        QCOMPARE(w.acties(),
                 (QStringList{u"verwijderToonprogramma T_I"_s, u"wis "_s + pad(u"T_I"_s, u"B1"_s),
                              u"wis "_s + pad(u"T_I"_s, u"B2"_s), u"verwijderToonprogramma R1_I"_s,
                              u"wis "_s + pad(u"R1_I"_s, u"B3"_s), u"verwijderActiviteit R1"_s,
                              u"verwijderActiviteit R2"_s, u"verwijderActiviteit T"_s}));
    }

    void verwijderenVanEenVerouderdeKopie() {
        Winkel w;
        Toonprogramma bewaard = Toonprogramma::nieuw(u"T"_s, u"I"_s, Schooljaar{2025});
        bewaard.bijlagen = {bijlage(u"B2"_s)};
        w.a.zetToonprogrammas({bewaard});
        Toonprogramma kopie = bewaard;
        // The copy names B1 while the store has B2. The erasure must follow the stored programme,
        // otherwise the file of B2 would stay behind with nothing referring to it.
        kopie.bijlagen = {bijlage(u"B1"_s)};
        w.a.verwijderToonprogramma(kopie);
        QCOMPARE(w.acties(),
                 (QStringList{u"verwijderToonprogramma T_I"_s, u"wis "_s + pad(u"T_I"_s, u"B2"_s)}));
    }
};

// Runs the tests with a core application and event loop but without a GUI, so no display is
// needed.
QTEST_GUILESS_MAIN(AdministratieProgrammaTest)
#include "AdministratieProgrammaTest.moc"
