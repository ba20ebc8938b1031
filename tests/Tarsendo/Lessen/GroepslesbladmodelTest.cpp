// What a group's lesson sheet shows and does, on a store with hand-made records, a fixed clock
// (Wednesday 15 October 2025) and the Brussels calendar in Dutch; and how the group avatar draws.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Lessen/Groepsavatar.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using Reden = Les::Afgelasting::Reden;

namespace {

// Most tests build a fresh Groepsblad, fill its store, let open() tie a Lesbladstaat and a
// Groepslesbladmodel to one date, and compare what the model returns with literal Dutch text or
// whole lessons. An edit goes through the model into the open lesson and is visible there at once;
// tests that read it back from the store first move the fake clock two seconds. Store records and
// changes to the hour go in before open(). The avatar tests at the end use no store: they render
// the widget to an image and compare pixels.
const QString groepId = u"groep-G"_s;

// A full day off for academy A, the academy of the fixture's hour. Without `tot` the end stays
// empty and one day is meant: given 21 October the navigation test still expects a lesson on the
// 28th. The id holds month and day but no year, so 21 October gives "vrij-1021".
Activiteit lesvrij(const QDateTime& van, std::optional<QDateTime> tot = {}) {
    Activiteit a;
    a.id = u"vrij-"_s + van.toString(u"MMdd"_s);
    a.titel = u"Lesvrij"_s;
    a.datum = van;
    a.einde = std::move(tot);
    a.heleDag = true;
    a.lesvrij = true;
    a.lesvrijVoor = {u"A"_s};
    return a;
}

// A group lesson of hour G on that day at 14:00, with nothing in it but what `vul` puts.
Les groepsles(int jaar, int maand, int dag, const std::function<void(Les&)>& vul = {}) {
    // The id follows from group and Brussels date, the same way open() makes it: 14 October 2025
    // gives "groep-G_20251014". The hour of the day is no part of it.
    Les l = les(Les::lesIdVoorDatum(groepId, dagInBrussel(jaar, maand, dag), belgischeKalender()), groepId);
    l.lesinhoud.clear();
    l.datum = dagInBrussel(jaar, maand, dag, 14);
    // Runs last, so `vul` can override anything set above, even the id, as herinnering() does to
    // make a pupil's lesson.
    if (vul)
        vul(l);
    return l;
}

// The group "samenspel" (hour G, academy A) on Tuesdays at 14:00 in Lokaal 3, with the enrolments
// given; pupils P1 Lotte Janssens, P2 Bram claes, P9 Ann Groep 9, P10 Ann Groep 10, P0 nameless.
struct Groepsblad {
    // Must stay the first member: members are initialised in order of declaration, and `a` below
    // is bound to what o.maak() returns.
    Opstelling o;
    Administratie& a = o.maak();
    NepWekker wekker;
    // 840 is minutes since midnight, 14 × 60, hence the 14:00 in the date line.
    Lesuur uur = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::dinsdag, 840);
    // Declared before `model`, which is built on *staat; members are destroyed in reverse order,
    // so the model goes first.
    std::unique_ptr<Lesbladstaat> staat;
    std::unique_ptr<Groepslesbladmodel> model;

    Groepsblad() {
        // The leading space and small initial are there for kop(), which expects the title
        // "Samenspel".
        uur.vak = u" samenspel"_s;
        uur.lokaal = u"Lokaal 3"_s;
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Lotte"_s, u"Janssens"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bram"_s, u"claes"_s),
                         leerling(u"P9"_s, u"A"_s, u"Ann"_s, u"Groep 9"_s),
                         leerling(u"P10"_s, u"A"_s, u"Ann"_s, u"Groep 10"_s),
                         leerling(u"P0"_s, u"A"_s, u""_s, u""_s)});
        // The list holds a copy of `uur`. A test that changes b.uur must call zetLesuren again for
        // the store to know, and open() again for the model to get it.
        a.zetLesuren({uur});
    }

    // Enrolment Ix of pupil Px in the hour (pupil "weg" is not in the store).
    void leden(const QStringList& leerlingen, qint64 jaar = 2025) {
        // Starts from the enrolments already in the store, so a second call adds to the first.
        QList<Inschrijving> inschrijvingen = a.inschrijvingen();
        for (const QString& p : leerlingen) {
            // P1 alone gets an instrument; the others get an empty one, so both outcomes of
            // instrumentEnLeerjaar can be tested.
            Inschrijving i = inschrijving(u"I-"_s + p, p, jaar, p == u"P1"_s ? u"Viool"_s : QString());
            i.lesuurIds = {u"G"_s};
            inschrijvingen.append(i);
        }
        a.zetInschrijvingen(inschrijvingen);
    }

    // Opens the sheet on `datum`, with the given lesson or else an empty one of that date. The
    // returned reference lives until the next open(), which destroys the model; don't use an
    // earlier one after that.
    Groepslesbladmodel& open(const QDateTime& datum, std::optional<Les> les = std::nullopt) {
        if (!les) {
            // The :: is needed because the parameter `les` hides the helper function of that name.
            les = ::les(Les::lesIdVoorDatum(groepId, datum, belgischeKalender()), groepId);
            les->lesinhoud.clear();
            les->datum = datum;
        }
        // The old model goes before the old state it was built on, which the next line destroys.
        model.reset();
        staat = std::make_unique<Lesbladstaat>(a, groepId, datum, *les, nullptr, nullptr, wekker);
        // Time zone and language are fixed here, so the expected dates and texts don't depend on
        // the settings of the machine that runs the test.
        model = std::make_unique<Groepslesbladmodel>(
            *staat, uur, Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        return *model;
    }
    // Takes month, day, year in that order, and opens at 14:00, the starting time of the hour.
    Groepslesbladmodel& open(int maand, int dag, int jaar = 2025) {
        return open(dagInBrussel(jaar, maand, dag, 14));
    }

    // A copy of the stored lesson with that id, or nullopt when the store has none.
    std::optional<Les> bewaard(const QString& id) const {
        for (const Les& l : a.lessen())
            if (l.id == id)
                return l;
        return std::nullopt;
    }
};

// Equal but for the rounding of antialiased edges.
bool gelijkend(const QColor& a, const QColor& b) {
    // At most 6 apart per channel, alpha left out. The margin must stay small: the light disc (red
    // 241, green 232) and the light ring (red 231, green 225) differ by just 10 and 7, so a margin
    // of 10 would make them equal.
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

// Keeps the order of the list, so comparing names checks the sorting as well.
QStringList namen(const QList<Groepslesbladmodel::Lid>& leden) {
    QStringList uit;
    for (const auto& lid : leden)
        uit.append(Groepslesbladmodel::naam(lid));
    return uit;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for its
// namesake, which runs once per row and so starts each time with a new fixture.
class GroepslesbladmodelTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row. The palette belongs to the whole application, so
    // without this the dark row of avatarkleuren would carry over into whatever runs next.
    void cleanup() { QApplication::setPalette(Palet::applicatiepalet(false)); }

    void kop() {
        Groepsblad b;
        const Groepslesbladmodel& m = b.open(10, 14);
        QCOMPARE(m.titel(), u"Samenspel"_s);
        QCOMPARE(m.datumregel(), u"Dinsdag 14 oktober · 14:00–14:50 · Lokaal 3"_s);
        // Changing the fixture's hour without storing it is enough: the room comes from the hour
        // handed to the model. With the room its separator disappears too.
        b.uur.lokaal.reset();
        QCOMPARE(b.open(10, 14).datumregel(), u"Dinsdag 14 oktober · 14:00–14:50"_s);
    }

    // Family names in locale order (case ignored, digit runs by value), a missing pupil first with
    // "—" and no card; other years' enrolments are no members.
    void ledenEnVolgorde() {
        Groepsblad b;
        // Given out of order on purpose. A plain character comparison would put "Groep 10" before
        // "Groep 9" and "claes" after "Janssens".
        b.leden({u"P10"_s, u"P1"_s, u"P9"_s, u"P2"_s, u"weg"_s, u"P0"_s});
        // If the year were ignored, Bram would appear twice and the list would have seven members.
        b.leden({u"P2"_s}, 2024);
        const Groepslesbladmodel& m = b.open(10, 14);
        const QList<Groepslesbladmodel::Lid> leden = m.leden();
        QCOMPARE(namen(leden), (QStringList{u"—"_s, u"Naamloze leerling"_s, u"Bram claes"_s, u"Ann Groep 9"_s,
                                            u"Ann Groep 10"_s, u"Lotte Janssens"_s}));
        // The card depends on the pupil's record, not on a name: "weg" has no record, while
        // nameless P0 has one and keeps the card.
        QVERIFY(!Groepslesbladmodel::heeftKaart(leden[0]));
        QVERIFY(Groepslesbladmodel::heeftKaart(leden[1]));
        // Both fall back on "deze leerling" for different reasons: the first has no pupil record,
        // the second an empty first name.
        QCOMPARE(Groepslesbladmodel::notitieaanzet(leden[0]), u"Iets over deze leerling…"_s);
        QCOMPARE(Groepslesbladmodel::notitieaanzet(leden[1]), u"Iets over deze leerling…"_s);
        QCOMPARE(Groepslesbladmodel::notitieaanzet(leden[5]), u"Iets over Lotte…"_s);
        QCOMPARE(Groepslesbladmodel::kaarthulp(leden[1]), u"Toon Naamloze leerling in het kort"_s);
        QCOMPARE(Groepslesbladmodel::kaarthulp(leden[5]), u"Toon Lotte Janssens in het kort"_s);
        QCOMPARE(Groepslesbladmodel::instrumentEnLeerjaar(leden[5]), u"Viool"_s);
        QCOMPARE(Groepslesbladmodel::instrumentEnLeerjaar(leden[2]), u""_s);
        QVERIFY(m.ledenRollen());
        QCOMPARE(m.ledenregel(), u"Groepsles · 6 leerlingen"_s);

        // A one-off hour has its participants as members.
        b.uur.eenmaligOp = dagInBrussel(2025, 10, 14, 0);
        // Participants are enrolment ids, not pupil ids. The other enrolments still point to hour
        // G through lesuurIds, but for a one-off hour that no longer makes them members.
        b.uur.deelnemers = {u"I-P9"_s};
        b.a.zetLesuren({b.uur});
        QCOMPARE(namen(b.open(10, 14).leden()), QStringList{u"Ann Groep 9"_s});
    }

    void ledenregel_data() {
        QTest::addColumn<QStringList>("leden");
        QTest::addColumn<QStringList>("afwezig");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("rollen");
        QTest::newRow("leeg") << QStringList() << QStringList() << u"Groepsles · 0 leerlingen"_s << false;
        QTest::newRow("een") << QStringList{u"P1"_s} << QStringList() << u"Groepsles · 1 leerling"_s << false;
        QTest::newRow("een afwezig") << QStringList{u"P1"_s} << QStringList{u"I-P1"_s}
                                     << u"Groepsles · 1 leerling, 1 afwezig"_s << false;
        // Three ids are absent, but I-weg has no enrolment here, so 2 are counted. Five members is
        // also the largest group here that does not scroll.
        QTest::newRow("oud lid telt niet") << QStringList{u"P1"_s, u"P2"_s, u"P9"_s, u"P10"_s, u"P0"_s}
                                           << QStringList{u"I-P2"_s, u"I-weg"_s, u"I-P9"_s}
                                           << u"Groepsles · 5 leerlingen, 2 afwezig"_s << false;
        // The sixth member makes the list scroll. "weg" counts although the store has no such
        // pupil.
        QTest::newRow("zes rollen") << QStringList{u"P1"_s, u"P2"_s, u"P9"_s, u"P10"_s, u"P0"_s, u"weg"_s}
                                    << QStringList() << u"Groepsles · 6 leerlingen"_s << true;
    }
    void ledenregel() {
        QFETCH(QStringList, leden);
        QFETCH(QStringList, afwezig);
        QFETCH(QString, regel);
        QFETCH(bool, rollen);
        Groepsblad b;
        b.leden(leden);
        const Groepslesbladmodel& m = b.open(dagInBrussel(2025, 10, 14, 14),
                                             groepsles(2025, 10, 14, [&](Les& l) { l.afwezig = afwezig; }));
        QCOMPARE(m.ledenregel(), regel);
        QCOMPARE(m.ledenRollen(), rollen);
    }

    // Ticking never duplicates and unticking removes every occurrence; a lesson holding only an
    // absence is stored.
    void afwezigheid() {
        Groepsblad b;
        b.leden({u"P1"_s, u"P2"_s});
        Groepslesbladmodel& m = b.open(10, 14);
        QSignalSpy gewijzigd(&m, &Groepslesbladmodel::gewijzigd);
        m.zetAfwezig(u"I-P2"_s, true);
        m.zetAfwezig(u"I-P1"_s, true);
        // Ticking again moves the id to the end: [P2, P1] becomes [P1, P2]. The list keeps the
        // order of ticking and is not sorted, as the stored [P2, P1] further down shows.
        m.zetAfwezig(u"I-P2"_s, true);
        QCOMPARE(m.les().afwezig, (QStringList{u"I-P1"_s, u"I-P2"_s}));
        m.zetAfwezig(u"I-P1"_s, false);
        QCOMPARE(m.les().afwezig, QStringList{u"I-P2"_s});
        // Unticking one that is not ticked is no edit.
        const qsizetype voor = gewijzigd.size();
        m.zetAfwezig(u"I-P1"_s, false);
        QCOMPARE(gewijzigd.size(), voor);
        m.zetAfwezig(u"I-P1"_s, true);
        QVERIFY(m.isAfwezig(u"I-P1"_s));
        QCOMPARE(m.ledenregel(), u"Groepsles · 2 leerlingen, 2 afwezig"_s);
        // Two seconds on the fake clock are enough for the waiting edit to reach the store.
        b.wekker.verzet(std::chrono::seconds(2));
        QCOMPARE(b.bewaard(m.les().id)->afwezig, (QStringList{u"I-P2"_s, u"I-P1"_s}));

        // A stored duplicate goes completely when unticked.
        Groepslesbladmodel& dubbel =
            b.open(dagInBrussel(2025, 10, 21, 14), groepsles(2025, 10, 21, [](Les& l) {
                       l.afwezig = {u"I-P1"_s, u"I-P2"_s, u"I-P1"_s};
                   }));
        dubbel.zetAfwezig(u"I-P1"_s, false);
        QCOMPARE(dubbel.les().afwezig, QStringList{u"I-P2"_s});
        QVERIFY(!dubbel.isAfwezig(u"I-P1"_s));
        QCOMPARE(dubbel.ledenregel(), u"Groepsles · 2 leerlingen, 1 afwezig"_s);
    }

    void notities_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<std::optional<QString>>("bewaard");
        // A note is kept exactly as typed, with its outer spaces and line break. Blankness decides
        // just whether it is kept at all: the two rows below expect no note rather than an empty
        // one.
        QTest::newRow("onbijgesneden") << u"  Mooi gespeeld \n"_s << std::optional(u"  Mooi gespeeld \n"_s);
        QTest::newRow("witruimte wist") << u" \n\t "_s << std::optional<QString>();
        QTest::newRow("leeg wist") << u""_s << std::optional<QString>();
    }
    void notities() {
        QFETCH(QString, tekst);
        QFETCH(std::optional<QString>, bewaard);
        Groepsblad b;
        b.leden({u"P1"_s, u"P2"_s});
        Groepslesbladmodel& m = b.open(dagInBrussel(2025, 10, 14, 14), groepsles(2025, 10, 14, [](Les& l) {
                                           l.notities = {{u"I-P1"_s, u"Oud"_s}, {u"I-P2"_s, u"Bram"_s}};
                                       }));
        m.zetNotitie(u"I-P1"_s, tekst);
        QCOMPARE(m.les().notitieVoor(u"I-P1"_s), bewaard);
        // notitieVoor tells a missing note apart with nullopt; the model's notitie gives an empty
        // string for it.
        QCOMPARE(m.notitie(u"I-P1"_s), bewaard.value_or(QString()));
        QCOMPARE(m.notitie(u"I-P2"_s), u"Bram"_s);
        b.wekker.verzet(std::chrono::seconds(2));
        // Compares the whole lesson, so a change to any compared field shows up, and a lesson
        // missing from the store fails as nullopt.
        QCOMPARE(b.bewaard(m.les().id), std::optional(m.les()));

        // The same note again is no edit.
        m.zetNotitie(u"I-P1"_s, tekst);
        // The clock has not moved since the second call, so an edit would still be waiting here.
        // In the blank rows the note is already gone, and clearing it again changes nothing.
        QVERIFY(!b.staat->wachtend());
    }

    void navigatie_data() {
        QTest::addColumn<QList<Activiteit>>("vrij");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("volgende");
        const QDateTime dinsdag = dagInBrussel(2025, 10, 14, 14);
        QTest::newRow("week op week")
            << QList<Activiteit>() << dinsdag << u"Naar de groepsles van dinsdag 7 oktober"_s
            << u"Naar de groepsles van dinsdag 21 oktober"_s;
        QTest::newRow("lesvrije dinsdag overgeslagen")
            << QList{lesvrij(dagInBrussel(2025, 10, 21, 0))} << dinsdag
            << u"Naar de groepsles van dinsdag 7 oktober"_s << u"Naar de groepsles van dinsdag 28 oktober"_s;
        // The period covers the Tuesdays 21 and 28 October and 4, 11 and 18 November. Tuesday 25
        // November is free of it, yet no next lesson is expected: the search does not reach that
        // far.
        QTest::newRow("vijf lesvrije dinsdagen")
            << QList{lesvrij(dagInBrussel(2025, 10, 15, 0), dagInBrussel(2025, 11, 19, 0))} << dinsdag
            << u"Naar de groepsles van dinsdag 7 oktober"_s << u"Geen volgende groepsles"_s;
        // A week later is 1 September 2026, in the next school year, while the hour belongs to
        // 2025.
        QTest::newRow("einde schooljaar")
            << QList<Activiteit>() << dagInBrussel(2026, 8, 25, 14)
            << u"Naar de groepsles van dinsdag 18 augustus"_s << u"Geen volgende groepsles"_s;
        // A week earlier is 26 August 2025, still in the previous school year.
        QTest::newRow("begin schooljaar")
            << QList<Activiteit>() << dagInBrussel(2025, 9, 2, 14) << u"Geen vorige groepsles"_s
            << u"Naar de groepsles van dinsdag 9 september"_s;
        // 15 October 2024 is a Tuesday too, but lies outside the hour's school year, so neither
        // direction offers a lesson.
        QTest::newRow("ander schooljaar") << QList<Activiteit>() << dagInBrussel(2024, 10, 15, 14)
                                          << u"Geen vorige groepsles"_s << u"Geen volgende groepsles"_s;
    }
    void navigatie() {
        QFETCH(QList<Activiteit>, vrij);
        QFETCH(QDateTime, datum);
        QFETCH(QString, vorige);
        QFETCH(QString, volgende);
        Groepsblad b;
        b.a.zetActiviteiten(vrij);
        const Groepslesbladmodel& m = b.open(datum);
        QCOMPARE(m.vorigeLeshulp(), vorige);
        QCOMPARE(m.volgendeLeshulp(), volgende);
        // Ties the date to the hint: a date must exist exactly when the text does not begin with
        // "Geen". The date's own value is checked through the text alone.
        QCOMPARE(m.vorigeLesdatum().has_value(), !vorige.startsWith(u"Geen"_s));
        QCOMPARE(m.volgendeLesdatum().has_value(), !volgende.startsWith(u"Geen"_s));
    }

    // A one-off hour has no previous or next group lesson, and no year plan.
    void eenmaligUur() {
        Groepsblad b;
        QVERIFY(b.open(10, 14).heeftJaarplan());
        // The one-off date is the Tuesday being opened, so the dates a week away that the weekly
        // hour would offer, 7 and 21 October, must now be left out.
        b.uur.eenmaligOp = dagInBrussel(2025, 10, 14, 0);
        b.a.zetLesuren({b.uur});
        const Groepslesbladmodel& m = b.open(10, 14);
        QVERIFY(!m.vorigeLesdatum());
        QVERIFY(!m.volgendeLesdatum());
        QCOMPARE(m.vorigeLeshulp(), u"Geen vorige groepsles"_s);
        QCOMPARE(m.volgendeLeshulp(), u"Geen volgende groepsles"_s);
        QVERIFY(!m.heeftJaarplan());
    }

    // Six reasons, never "Leerling ziek", though a lesson cancelled with it still shows it; a
    // reason keeps nothing of a moved lesson's cancellation, and texts, notes and absences stay.
    void afgelasting() {
        QCOMPARE(Groepslesbladmodel::redenen(),
                 (QList{Reden::leerkrachtZiek, Reden::verlofdag, Reden::vakantie, Reden::lesverplaatsing,
                        Reden::studiedag, Reden::geenReden}));
        Groepsblad b;
        b.leden({u"P1"_s});
        const Les les = groepsles(2025, 10, 14, [](Les& l) {
            l.lesinhoud = u"Canon"_s;
            l.afwezig = {u"I-P1"_s};
            l.notities = {{u"I-P1"_s, u"Ziek"_s}};
            // The extra date and hour are there to be dropped: after kiesReden the expected
            // cancellation has nothing but its reason.
            l.afgelast =
                Les::Afgelasting::maak(Reden::leerlingZiek, {}, dagInBrussel(2025, 10, 16, 14), u"G"_s);
        });
        Groepslesbladmodel& m = b.open(dagInBrussel(2025, 10, 14, 14), les);
        QCOMPARE(m.afgelastOmschrijving(), u"Leerling ziek"_s);
        m.kiesReden(Reden::studiedag);
        Les verwacht = les;
        verwacht.afgelast = Les::Afgelasting{Reden::studiedag, {}, {}, {}};
        // Comparing whole lessons also proves that content, absence and note survived the change
        // of reason.
        QCOMPARE(m.les(), verwacht);
        // Unlike notes and text fields, the own reason comes back trimmed.
        m.zetEigenReden(u"  Concert \n"_s);
        QCOMPARE(m.eigenReden(), u"Concert"_s);
        // Removes the whole cancellation, the reason and the own text together; the rest of the
        // lesson must equal the original.
        m.gingTochDoor();
        QVERIFY(!m.afgelast());
        verwacht.afgelast.reset();
        QCOMPARE(m.les(), verwacht);
    }

    // The reminder of the newest earlier group lesson that counts, untrimmed; hidden on one date only.
    void herinnering() {
        Groepsblad b;
        const Les oud = groepsles(2025, 10, 7, [](Les& l) { l.herinnering = u"Lessenaars"_s; });
        const Les vorig = groepsles(2025, 10, 14, [](Les& l) {
            // Blank text and a cancellation for a holiday might both seem grounds to skip this
            // lesson, but it still wins over 7 October, and its two spaces come back as they are.
            l.herinnering = u"  "_s;
            l.afgelast = Les::Afgelasting::maak(Reden::vakantie);
        });
        // 16 October is nearer to the 21st than the 14th is, but with an inschrijvingId it is a
        // pupil's lesson and must be passed over.
        b.a.zetLessen({oud, vorig, groepsles(2025, 10, 16, [](Les& l) {
                           l.inschrijvingId = u"I-P1"_s;
                           l.id = u"I-P1_20251016"_s;
                           l.herinnering = u"Van een leerling"_s;
                       })});
        Groepslesbladmodel& m = b.open(10, 21);
        QVERIFY(m.toontHerinnering());
        QCOMPARE(m.herinnering(), u"  "_s);
        QCOMPARE(m.herinneringskop(), u"Niet vergeten · uit de groepsles van 14 oktober"_s);
        m.verbergHerinnering();
        QVERIFY(!m.toontHerinnering());
        b.wekker.verzet(std::chrono::seconds(2));
        // Hiding is stored on the lesson that is open, not on the one that holds the reminder,
        // which is why other dates are not affected.
        QVERIFY(b.bewaard(m.les().id)->vorigeKeerVerborgen);
        // The next date shows the reminder of its own previous lesson again.
        QVERIFY(b.open(10, 15).toontHerinnering());
        // Nothing comes before 7 October in the store, and a lesson's own reminder is not shown on
        // its own sheet.
        QVERIFY(!b.open(10, 7).toontHerinnering());
    }

    void tekstvelden() {
        QCOMPARE(Groepslesbladmodel::inhoudSleutel, u"tekstvak.groepsblad.rij.inhoud"_s);
        QCOMPARE(Groepslesbladmodel::opmerkingenSleutel, u"tekstvak.groepsblad.rij.opmerkingen"_s);
        using Veld = Groepslesbladmodel::Veld;
        QCOMPARE(Groepslesbladmodel::veldtekst(Veld::opdrachten).aanzet,
                 u"Wat oefent de groep tegen volgende week?"_s);
        QCOMPARE(Groepslesbladmodel::veldtekst(Veld::herinnering).aanzet,
                 u"Bijvoorbeeld: lessenaars klaarzetten, partijen kopiëren"_s);
        Groepsblad b;
        Groepslesbladmodel& m = b.open(10, 14);
        // The outer space and the line break must survive, both in the open lesson and in the
        // store.
        m.zetTekst(Veld::opTeVolgen, u" Intonatie\n"_s);
        QCOMPARE(m.les().opTeVolgen, u" Intonatie\n"_s);
        b.wekker.verzet(std::chrono::seconds(2));
        QCOMPARE(b.bewaard(u"groep-G_20251014"_s)->opTeVolgen, u" Intonatie\n"_s);
    }

    // The lesson's works join the repertoire of every member once; a work already on the group's
    // repertoire is left alone, and a second showing adds nothing.
    void repertoire() {
        Groepsblad b;
        b.leden({u"P1"_s, u"P2"_s});
        b.a.zetWerken({record<Werk>([](Werk& w) {
                           w.id = u"W1"_s;
                           w.titel = u"Canon"_s;
                       }),
                       record<Werk>([](Werk& w) {
                           w.id = u"W2"_s;
                           w.titel = u"Fuga"_s;
                       })});
        RepertoireItem bestaand = repertoireItem(u"R1"_s, u"I-P1"_s);
        bestaand.werkId = u"W1"_s;
        bestaand.groepsuurId = u"G"_s;
        b.a.zetRepertoire({bestaand});
        Groepslesbladmodel& m = b.open(dagInBrussel(2025, 10, 14, 14), groepsles(2025, 10, 14, [](Les& l) {
                                           // W2 is listed twice to check that a repeated work is
                                           // added once per member.
                                           l.werkIds = {u"W1"_s, u"W2"_s, u"W2"_s};
                                       }));
        const auto items = [&] {
            QStringList uit;
            for (const RepertoireItem& r : b.a.repertoire())
                uit.append(r.inschrijvingId + u':' + r.werkId + u':' + r.groepsuurId.value_or(QString()));
            // Sorted because the order of the items in the store is not what is tested.
            uit.sort();
            return uit;
        };
        // Counts works, not items: W2 gives two new items, one per member, but the result is 1. W1
        // is skipped for the whole group because P1 already has it with groepsuurId G, so P2 does
        // not get it either.
        QCOMPARE(m.voegWerkenToeAanRepertoire(), 1);
        const QStringList na = {u"I-P1:W1:G"_s, u"I-P1:W2:G"_s, u"I-P2:W2:G"_s};
        QCOMPARE(items(), na);
        QCOMPARE(m.voegWerkenToeAanRepertoire(), 0);
        QCOMPARE(items(), na);
    }

    void avatarmaat_data() {
        QTest::addColumn<qreal>("maat");
        QTest::addColumn<qreal>("symbool");
        // The symbol is 0.36 of the size: 44 × 0.36 = 15.84, and likewise 10.08 for 28 and 8.64
        // for 24.
        QTest::newRow("44") << 44.0 << 15.84;
        QTest::newRow("28") << 28.0 << 10.08;
        QTest::newRow("24") << 24.0 << 8.64;
    }
    void avatarmaat() {
        QFETCH(qreal, maat);
        QFETCH(qreal, symbool);
        Groepsavatar avatar(maat);
        QCOMPARE(avatar.size(), QSize(int(maat), int(maat)));
        // The symbol size is a floating-point result, so it is compared with a tolerance.
        QVERIFY(qFuzzyCompare(avatar.symboolmaat(), symbool));
    }

    // The disc fills the square; choosing only shows the ring; the dark appearance has its own colours.
    void avatarkleuren_data() {
        QTest::addColumn<bool>("donker");
        QTest::addColumn<QColor>("vlak");
        QTest::addColumn<QColor>("symbool");
        QTest::addColumn<QColor>("ring");
        QTest::newRow("licht") << false << QColor(0xF1E8D6) << QColor(0x6B4C15) << QColor(0xE7E1D6);
        QTest::newRow("donker") << true << QColor(0x3A3122) << QColor(0xE4C083) << QColor(0x3A3833);
    }
    void avatarkleuren() {
        QFETCH(bool, donker);
        QFETCH(QColor, vlak);
        QFETCH(QColor, symbool);
        QFETCH(QColor, ring);
        // Set before the avatar is made, so that it starts out with the colours of this row.
        QApplication::setPalette(Palet::applicatiepalet(donker));
        Groepsavatar avatar(44);
        QCOMPARE(avatar.vlakkleur(), vlak);
        QCOMPARE(avatar.symboolkleur(), symbool);
        // Not chosen means a fully transparent ring, so its other channels don't matter.
        QCOMPARE(avatar.ringkleur().alpha(), 0);
        // grab() renders the widget without showing it. This image must be taken before
        // zetGekozen, since the same avatar is drawn again with the ring.
        const QImage gewoon = avatar.grab().toImage();
        afdruk(avatar, donker ? u"groepsavatar-donker"_s : u"groepsavatar-licht"_s);
        avatar.zetGekozen(true);
        QCOMPARE(avatar.ringkleur(), ring);
        QCOMPARE(avatar.vlakkleur(), vlak);
        const QImage gekozen = avatar.grab().toImage();
        afdruk(avatar, donker ? u"groepsavatar-donker-gekozen"_s : u"groepsavatar-licht-gekozen"_s);
        // Inside the disc, away from the edge and the symbol: the disc colour either way.
        const int midden = gewoon.width() / 2;
        // For an image 44 pixels wide `midden` is 22, so this looks at the fifth row from the top
        // in the middle column.
        QVERIFY(gelijkend(gewoon.pixelColor(midden, 4), vlak));
        QVERIFY(gelijkend(gekozen.pixelColor(midden, 4), vlak));
        // On the top edge the ring shows only when chosen; the corners are not the disc's.
        QVERIFY(gelijkend(gekozen.pixelColor(midden, 0), ring));
        // Without the ring the disc itself reaches the top row, so choosing covers its edge and
        // does not make the avatar larger.
        QVERIFY(gelijkend(gewoon.pixelColor(midden, 0), vlak));
        QVERIFY(!gelijkend(gewoon.pixelColor(0, 0), vlak));
    }
};

// Also creates the QApplication that the palette and the widget need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(GroepslesbladmodelTest)
#include "GroepslesbladmodelTest.moc"
