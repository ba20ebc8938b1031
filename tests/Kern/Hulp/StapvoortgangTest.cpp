/*
 * Checks how a getting-started step is judged done from the store's data plus a set of hand-ticked
 * steps, and how the next open step and the count follow from that. A table of cases pairs a
 * change to a fresh store with one step and the expected answer; a second test walks one store
 * from empty to complete and back to incomplete. Ticks count for vakken, vestigingen and afzender,
 * while the other steps look at data alone. The last test pins the raw step names and their exact
 * spelling.
 */
#include "../Opstelling.h"

#include "Kern/Hulp/Stapvoortgang.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Venue ids are the academy id plus an index, so two venues of a are a0 and a1. Without an email
// the academy has no sender at all, which is a different case from a sender with an unusable
// address.
Academie stapAcademie(const QString& id, int vestigingen = 1, std::optional<QString> email = std::nullopt) {
    Academie academie;
    academie.id = id;
    academie.naam = id;
    QList<Academie::Vestiging> lijst;
    for (int i = 0; i < vestigingen; ++i)
        lijst.append(Academie::Vestiging{id + QString::number(i), u"Vestiging"_s, std::nullopt});
    academie.vestigingen = lijst;
    if (email)
        academie.afzender = Academie::Afzender{u"Juf"_s, *email};
    return academie;
}

// The date is what sets a one-off lesson apart; a lesson without one counts as weekly.
Lesuur stapLesuur(const QString& id, bool eenmalig) {
    Lesuur lesuur;
    lesuur.id = id;
    if (eenmalig)
        lesuur.eenmaligOp = dagInBrussel(2025, 10, 20);
    return lesuur;
}

// One row of the table: zet prepares the store, then stap is judged with begrepen as the ticked
// steps and must give klaar.
struct Stapgeval {
    QString naam;
    // May be empty, which leaves the store as Opstelling made it; regels tests for that before
    // calling.
    std::function<void(Administratie&)> zet;
    Startstap stap;
    QSet<Startstap> begrepen;
    bool klaar;
};

// Where a step ignores ticks, its negative case ticks that step as well, so the false answer shows
// that the tick had no effect. The afzender cases fix two rules: one academy without an address
// spoils the step, and an @ is enough to pass as an address, even a bare one.
QList<Stapgeval> stapgevallen() {
    using S = Startstap;
    // The inner lambda holds its own copy of the list, because it runs after stapgevallen has
    // returned.
    const auto academies = [](QList<Academie> lijst) {
        return [lijst](Administratie& a) { a.zetAcademies(lijst); };
    };
    Academie metVak = stapAcademie(u"a"_s);
    metVak.instrumenten = {Academie::Instrument{u"Piano"_s, u"Muziek"_s}};
    Academie zonderLijst = stapAcademie(u"z"_s);
    // An absent list is another state than an empty one; the step must stay open for it too.
    zonderLijst.vestigingen.reset();
    Leerling leerling;
    leerling.id = u"l1"_s;
    Inschrijving leeg;
    leeg.id = u"i1"_s;
    Inschrijving ingedeeld = leeg;
    ingedeeld.lesuurIds = {u"u1"_s};
    Activiteit vrij;
    vrij.id = u"v"_s;
    vrij.lesvrij = true;
    // Both flags are set to show that they do not matter: gewoon differs from vrij in lesvrij
    // alone, and that decides the outcome.
    vrij.verborgen = true;
    vrij.verdwenen = true;
    Activiteit gewoon = vrij;
    gewoon.lesvrij = false;
    return {
        {u"vakken: academie zonder vak"_s, academies({stapAcademie(u"a"_s)}), S::vakken, {}, false},
        {u"vakken: een vak in een van twee"_s,
         academies({stapAcademie(u"b"_s), metVak}),
         S::vakken,
         {},
         true},
        {u"vakken: afgevinkt"_s, {}, S::vakken, {S::vakken}, true},
        {u"leerlingen: geen"_s, {}, S::leerlingen, {S::leerlingen}, false},
        {u"leerlingen: een actieve"_s,
         [leerling](Administratie& a) { a.zetLeerlingen(QList{leerling}); },
         S::leerlingen,
         {},
         true},
        {u"leerlingen: alleen gearchiveerd"_s,
         [](Administratie& a) { a.zetAantalGearchiveerd(1); },
         S::leerlingen,
         {},
         true},
        {u"vestigingen: een"_s, academies({stapAcademie(u"a"_s)}), S::vestigingen, {}, false},
        {u"vestigingen: twee academies met een"_s,
         academies({stapAcademie(u"a"_s), stapAcademie(u"b"_s)}),
         S::vestigingen,
         {},
         false},
        {u"vestigingen: twee in een academie"_s,
         academies({stapAcademie(u"a"_s, 2)}),
         S::vestigingen,
         {},
         true},
        {u"vestigingen: lijst ontbreekt"_s, academies({zonderLijst}), S::vestigingen, {}, false},
        {u"vestigingen: afgevinkt"_s, {}, S::vestigingen, {S::vestigingen}, true},
        {u"afzender: geen academie"_s, {}, S::afzender, {}, false},
        {u"afzender: een zonder afzender"_s,
         academies({stapAcademie(u"a"_s, 1, u"juf@school.be"_s), stapAcademie(u"b"_s)}),
         S::afzender,
         {},
         false},
        {u"afzender: adres zonder apenstaart"_s,
         academies({stapAcademie(u"a"_s, 1, u"juf.school.be"_s)}),
         S::afzender,
         {},
         false},
        {u"afzender: elk een adres"_s,
         academies({stapAcademie(u"a"_s, 1, u"juf@school.be"_s), stapAcademie(u"b"_s, 1, u"@"_s)}),
         S::afzender,
         {},
         true},
        {u"afzender: afgevinkt"_s, {}, S::afzender, {S::afzender}, true},
        {u"lesmomenten: alleen eenmalig"_s,
         [](Administratie& a) { a.zetLesuren(QList{stapLesuur(u"u1"_s, true)}); },
         S::lesmomenten,
         {S::lesmomenten},
         false},
        {u"lesmomenten: een wekelijks"_s,
         [](Administratie& a) {
             a.zetLesuren(QList{stapLesuur(u"u1"_s, true), stapLesuur(u"u2"_s, false)});
         },
         S::lesmomenten,
         {},
         true},
        {u"indelen: lege lesuurIds"_s,
         [leeg](Administratie& a) { a.zetInschrijvingen(QList{leeg}); },
         S::indelen,
         {S::indelen},
         false},
        {u"indelen: een lesuur"_s,
         [leeg, ingedeeld](Administratie& a) {
             a.zetInschrijvingen(QList{leeg, ingedeeld});
         },
         S::indelen,
         {},
         true},
        {u"vakanties: niet lesvrij"_s,
         [gewoon](Administratie& a) { a.zetActiviteiten(QList{gewoon}); },
         S::vakanties,
         {S::vakanties},
         false},
        {u"vakanties: lesvrij en verborgen"_s,
         [vrij](Administratie& a) { a.zetActiviteiten(QList{vrij}); },
         S::vakanties,
         {},
         true},
    };
}

} // namespace

// The getting-started steps tick themselves off from what the store holds; three may be ticked by hand.
class StapvoortgangTest : public QObject {
    Q_OBJECT

private slots:
    void regels_data() {
        // Only the index travels through the data table, so Stapgeval with its std::function needs
        // no registration as a Qt metatype. regels builds the list again and picks the same row.
        QTest::addColumn<int>("geval");
        const QList<Stapgeval> gevallen = stapgevallen();
        for (int i = 0; i < gevallen.size(); ++i)
            QTest::newRow(qPrintable(gevallen.at(i).naam)) << i;
    }
    void regels() {
        QFETCH(int, geval);
        const Stapgeval g = stapgevallen().at(geval);
        Opstelling o;
        Administratie& a = o.maak();
        if (g.zet)
            g.zet(a);
        QCOMPARE(stapKlaar(a, g.stap, g.begrepen), g.klaar);
    }

    void volgordeEnTelling() {
        Opstelling o;
        Administratie& a = o.maak();
        QCOMPARE(volgendeStap(a, {}), std::optional(Startstap::vakken));
        QCOMPARE(aantalStappenKlaar(a, {}), 0);

        // Ticking the three tickable steps, and the others to no effect.
        const QList<Startstap> stappen = Startstappen::alle();
        const QSet<Startstap> alles(stappen.begin(), stappen.end());
        QCOMPARE(volgendeStap(a, alles), std::optional(Startstap::leerlingen));
        // Of the seven ticks only vakken, vestigingen and afzender count, which is why leerlingen
        // is the first open step.
        QCOMPARE(aantalStappenKlaar(a, alles), 3);

        // A later step done while an earlier one is not: the first open step comes next, the count includes
        // it.
        Inschrijving ingedeeld;
        ingedeeld.id = u"i"_s;
        ingedeeld.lesuurIds = {u"u"_s};
        // Lesson u is not in the store yet: indelen looks at whether the enrolment lists a lesson,
        // not at whether that lesson exists.
        a.zetInschrijvingen(QList{ingedeeld});
        a.zetAantalGearchiveerd(2);
        QCOMPARE(volgendeStap(a, alles), std::optional(Startstap::lesmomenten));
        // Three ticks, leerlingen through the archived pupils, and indelen make five; lesmomenten
        // and vakanties are still open.
        QCOMPARE(aantalStappenKlaar(a, alles), 5);

        a.zetLesuren(QList{stapLesuur(u"u"_s, false)});
        Activiteit vrij;
        vrij.id = u"v"_s;
        vrij.lesvrij = true;
        a.zetActiviteiten(QList{vrij});
        QCOMPARE(volgendeStap(a, alles), std::nullopt);
        QCOMPARE(aantalStappenKlaar(a, alles), 7);
        // The data gone: the step comes back.
        a.zetLesuren(QList<Lesuur>{});
        QCOMPARE(volgendeStap(a, alles), std::optional(Startstap::lesmomenten));
    }

    void ruweWaarden() {
        for (const Startstap stap : Startstappen::alle())
            QCOMPARE(Startstappen::uitRuw(Startstappen::ruw(stap)), std::optional(stap));
        // Adding a step changes this number and the full count of 7 in the test above.
        QCOMPARE(Startstappen::alle().size(), 7);
        QCOMPARE(Startstappen::ruw(Startstap::vakanties), u"vakanties"_s);
        // Reading is exact: a capital, a near miss or empty text gives no step.
        QCOMPARE(Startstappen::uitRuw(u"Vakken"), std::nullopt);
        QCOMPARE(Startstappen::uitRuw(u"vakantie"), std::nullopt);
        QCOMPARE(Startstappen::uitRuw(u""), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(StapvoortgangTest)
#include "StapvoortgangTest.moc"
