/*
 * Runs a teacher's step-plan choices against in-memory preferences: ticked steps, hiding, bringing
 * back and opening by itself. The choices live under preference keys ending in the teacher's id,
 * so the tests also write keys directly and expect the object to follow. Whether the plan shows
 * depends on the store too: it must be loaded, hold an academy and still have an open step, unless
 * the plan was brought back. allesKlaar completes all seven steps to isolate that last exception.
 */
#include "../Opstelling.h"

#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Hulp/Stappenplanvoorkeuren.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using S = Startstap;

Leerkracht planLeerkracht(const QString& id) {
    Leerkracht leerkracht;
    leerkracht.id = id;
    return leerkracht;
}

// Passing false leaves the instruments as the shared helper made them; vanzelfOpenen relies on
// that to start with no step done.
Academie planAcademie(const QString& id, bool metVak) {
    Academie a = academie(id);
    if (metVak)
        a.instrumenten = {Academie::Instrument{u"Piano"_s, u"Muziek"_s}};
    return a;
}

// Every step done by the store's data, the tickable ones by hand.
void allesKlaar(Administratie& a, Stappenplanvoorkeuren& plan) {
    // These three can be ticked by hand; the other four steps ignore a tick and need the data set
    // below.
    for (const Startstap stap : {S::vakken, S::vestigingen, S::afzender})
        plan.begrijp(stap);
    a.zetAantalGearchiveerd(1);
    Lesuur wekelijks;
    wekelijks.id = u"u"_s;
    // The lesson has no one-off date, so it counts as weekly and completes lesmomenten.
    a.zetLesuren(QList{wekelijks});
    Inschrijving ingedeeld;
    ingedeeld.id = u"i"_s;
    ingedeeld.lesuurIds = {u"u"_s};
    a.zetInschrijvingen(QList{ingedeeld});
    Activiteit vrij;
    vrij.id = u"v"_s;
    vrij.lesvrij = true;
    a.zetActiviteiten(QList{vrij});
}

} // namespace

// A teacher's choices about the step plan, kept per account in the preferences.
class StappenplanvoorkeurenTest : public QObject {
    Q_OBJECT

private slots:
    void begrepenTekst_data() {
        QTest::addColumn<QString>("opgeslagen");
        QTest::addColumn<QString>("erbij");
        QTest::addColumn<QString>("geschreven");
        QTest::newRow("leeg") << QString() << u"vakken"_s << u"vakken"_s;
        // Empty and unknown pieces are dropped at the next write, and the names are written in
        // alphabetical order, so afzender moves ahead of vakken.
        QTest::newRow("leeg stuk en onbekend")
            << u"vakken,,onbekend,afzender"_s << u"vestigingen"_s << u"afzender,vakken,vestigingen"_s;
        // The doubled name collapses in the set, and Afzender is dropped because names match by
        // exact case.
        QTest::newRow("dubbel en hoofdletters") << u"vakken,vakken,Afzender"_s << u"vakken"_s << u"vakken"_s;
        QTest::newRow("spaties horen bij de naam") << u" vakken"_s << u"afzender"_s << u"afzender"_s;
    }
    void begrepenTekst() {
        QFETCH(QString, opgeslagen);
        QFETCH(QString, erbij);
        QFETCH(QString, geschreven);
        Geheugenvoorkeuren voorkeuren;
        // A null column leaves the key absent, so the first row starts from a teacher who never
        // ticked anything.
        if (!opgeslagen.isNull())
            voorkeuren.zet(u"stappenplanBegrepen.t1"_s, opgeslagen);
        Stappenplanvoorkeuren plan(voorkeuren, u"t1"_s);
        // The optional is dereferenced unchecked, so the erbij column must hold an exact step
        // name.
        plan.begrijp(*Startstappen::uitRuw(erbij));
        QCOMPARE(voorkeuren.tekst(u"stappenplanBegrepen.t1"_s), std::optional(geschreven));
        QCOMPARE(Stappenplanvoorkeuren::begrepenTekst(plan.begrepen()), geschreven);
        QCOMPARE(Stappenplanvoorkeuren::leesBegrepen(u"vakken,,onbekend,afzender"_s),
                 (QSet<Startstap>{S::vakken, S::afzender}));
    }

    void sleutelsPerLeerkracht() {
        Geheugenvoorkeuren voorkeuren;
        // An empty id is accepted: its keys simply end at the dot.
        Stappenplanvoorkeuren zonder(voorkeuren, QString());
        zonder.verberg();
        zonder.begrijp(S::afzender);
        QCOMPARE(voorkeuren.waarheid(u"stappenplanVerborgen."_s), std::optional(true));
        // Hiding writes both flags, so an earlier bring-back does not outlive it.
        QCOMPARE(voorkeuren.waarheid(u"stappenplanTerug."_s), std::optional(false));
        QCOMPARE(voorkeuren.tekst(u"stappenplanBegrepen."_s), std::optional(u"afzender"_s));

        // Another teacher on the same computer keeps their own.
        Stappenplanvoorkeuren ander(voorkeuren, u"t2"_s);
        QVERIFY(!ander.verborgen());
        QVERIFY(ander.begrepen().isEmpty());

        // An id that is no plain segment reads the defaults and writes nothing.
        const QStringList voor = voorkeuren.sleutels();
        Stappenplanvoorkeuren vreemd(voorkeuren, u"../x"_s);
        vreemd.verberg();
        vreemd.begrijp(S::vakken);
        QCOMPARE(voorkeuren.sleutels(), voor);
    }

    void zichtbaarheid() {
        Opstelling o;
        Administratie& a = o.maak(planLeerkracht(u"t1"_s));
        Geheugenvoorkeuren voorkeuren;
        Stappenplanvoorkeuren plan(voorkeuren, u"t1"_s);
        QSignalSpy gewijzigd(&plan, &Stappenplanvoorkeuren::gewijzigd);

        // The academy is in place before loading finishes, so the first check fails on the loaded
        // flag alone.
        a.zetGeladen(false);
        a.zetAcademies(QList{planAcademie(u"a"_s, false)});
        QVERIFY(!plan.zichtbaar(a)); // not loaded yet
        a.zetGeladen(true);
        QVERIFY(plan.zichtbaar(a));
        QVERIFY(Stappenplanvoorkeuren::zichtbaar(a, voorkeuren));
        a.zetAcademies(QList<Academie>{});
        QVERIFY(!plan.zichtbaar(a)); // no academy
        // The academy returns, so the next refusal can only come from hiding.
        a.zetAcademies(QList{planAcademie(u"a"_s, false)});

        plan.verberg();
        QVERIFY(!plan.zichtbaar(a));
        QVERIFY(!Stappenplanvoorkeuren::zichtbaar(a, voorkeuren));
        QVERIFY(gewijzigd.count() >= 1);

        // Brought back: "opnieuw tonen" leaves shown and ticked alone.
        plan.begrijp(S::vakken);
        voorkeuren.zet(u"stappenplanGetoond.t1"_s, true);
        plan.toonOpnieuw();
        QVERIFY(!plan.verborgen());
        QVERIFY(plan.terug());
        QVERIFY(plan.alGetoond());
        QCOMPARE(plan.begrepen(), QSet<Startstap>{S::vakken});

        // Every step done: visible only while brought back; hiding clears that.
        allesKlaar(a, plan);
        QVERIFY(plan.zichtbaar(a));
        // Written straight to the preferences: the plan is now neither hidden nor brought back, so
        // being finished is what makes it disappear.
        voorkeuren.zet(u"stappenplanTerug.t1"_s, false);
        QVERIFY(!plan.zichtbaar(a));
        QVERIFY(!Stappenplanvoorkeuren::zichtbaar(a, voorkeuren));
        plan.toonOpnieuw();
        plan.verberg();
        QVERIFY(!plan.terug());
        QVERIFY(!plan.zichtbaar(a));

        // Another teacher's choices do not reach this one.
        const int voor = gewijzigd.count();
        voorkeuren.zet(u"stappenplanVerborgen.t2"_s, true);
        QCOMPARE(gewijzigd.count(), voor);
    }

    void vanzelfOpenen() {
        Opstelling o;
        Administratie& a = o.maak(planLeerkracht(u"t1"_s));
        a.zetAcademies(QList{planAcademie(u"a"_s, false)});
        Geheugenvoorkeuren voorkeuren;
        Stappenplanvoorkeuren plan(voorkeuren, u"t1"_s);

        // The call also records that the plan was shown, which the next line reads back.
        QVERIFY(plan.opentVanzelf(a));
        QVERIFY(plan.alGetoond());
        // Still nothing done: it opens again.
        QVERIFY(plan.opentVanzelf(a));
        plan.begrijp(S::vestigingen);
        QVERIFY(!plan.opentVanzelf(a));

        // Never shown, with a step done already: it opens once.
        voorkeuren.verwijder(u"stappenplanGetoond.t1"_s);
        QVERIFY(plan.opentVanzelf(a));
        QVERIFY(!plan.opentVanzelf(a));
    }
};

// No GUI is needed, so a QCoreApplication will do; the moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(StappenplanvoorkeurenTest)
#include "StappenplanvoorkeurenTest.moc"
