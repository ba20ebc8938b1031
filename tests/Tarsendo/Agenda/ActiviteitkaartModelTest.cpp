// What a card of the activities list offers, per family and state: its pills, buttons and menu, the
// calendar line and the tooltips, on the fixture's clock (15 October 2025, Brussels).
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/ActiviteitkaartModel.h"

#include "Metatypen.h"
#include <QTest>

using Actie = ActiviteitkaartModel::Actie;

namespace {

// The base of the other activities here: no "bron", so an own one, and dated 5 November, three
// weeks after the fixture's clock, so not past unless a test moves the date.
Activiteit eigen(const QString& id, Activiteit::Soort soort = Activiteit::Soort::andere) {
    Activiteit a;
    a.id = id;
    a.titel = u"Open les"_s;
    a.soort = soort;
    a.datum = dagInBrussel(2025, 11, 5);
    a.schooljaar = Schooljaar{2025};
    return a;
}

// Setting "bron" is what turns the own activity into an appointment of calendar K; familie() looks
// at the same field to decide whether the card gets a calendar name.
Activiteit afspraak(const QString& id) {
    Activiteit a = eigen(id);
    a.titel = u"Pedagogische studiedag"_s;
    a.bron = u"K"_s;
    a.heleDag = true;
    a.datum = dagInBrussel(2025, 11, 5, 0);
    return a;
}

// The three overloads keep the order of the model, so a comparison fails on a button that moved as
// well as on one that is missing.
QStringList teksten(const QList<ActiviteitkaartModel::Knop>& knoppen) {
    QStringList uit;
    for (const auto& k : knoppen)
        uit.append(k.tekst);
    return uit;
}

// A menu item without an action is a separator and becomes a dash, so the rows below also fix
// where the groups of the menu are divided.
QStringList teksten(const QList<ActiviteitkaartModel::Menupunt>& menu) {
    QStringList uit;
    for (const auto& p : menu)
        uit.append(p.actie ? p.tekst : u"—"_s);
    return uit;
}

QStringList teksten(const QList<ActiviteitkaartModel::Pil>& pillen) {
    QStringList uit;
    for (const auto& p : pillen)
        uit.append(p.tekst);
    return uit;
}

} // namespace

class ActiviteitkaartModelTest : public QObject {
    Q_OBJECT

private slots:
    // The rows build on one another through copies: a state is one flag more than the row it
    // starts from, and the difference between two rows is what that flag changes on the card.
    void familie_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QStringList>("pillen");
        QTest::addColumn<QStringList>("knoppen");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<double>("dekking");
        QTest::addColumn<int>("dubbelklik");

        // An appointment from a calendar can be renamed or hidden, but has no "Wijzig" or
        // "Verwijder" of its own; a double click therefore renames.
        QTest::newRow("afspraak") << afspraak(u"a"_s) << QStringList()
                                  << QStringList{u"Herinner me"_s, u"Wijzig naam"_s, u"Verberg"_s}
                                  << QStringList{u"Herinner me"_s, u"Naam wijzigen…"_s, u"Verberg"_s, u"—"_s,
                                                 u"Lesvrij: geen les"_s}
                                  << 1.0 << int(Actie::hernoem);
        // Hiding swaps "Verberg" for "Toon weer", drops the reminder from buttons and menu, and
        // fades the card to 0.55. Renaming remains, in the menu and on a double click.
        Activiteit verborgen = afspraak(u"v"_s);
        verborgen.verborgen = true;
        QTest::newRow("verborgen afspraak")
            << verborgen << QStringList() << QStringList{u"Toon weer"_s}
            << QStringList{u"Naam wijzigen…"_s, u"Toon weer"_s, u"—"_s, u"Lesvrij: geen les"_s} << 0.55
            << int(Actie::hernoem);
        // A lesson-free day cannot be hidden: "Verberg" is gone from the buttons and the menu, and
        // the last menu item now takes the lesson-free mark away.
        Activiteit lesvrij = afspraak(u"l"_s);
        lesvrij.lesvrij = true;
        QTest::newRow("lesvrije afspraak")
            << lesvrij << QStringList{u"Geen les"_s} << QStringList{u"Herinner me"_s, u"Wijzig naam"_s}
            << QStringList{u"Herinner me"_s, u"Naam wijzigen…"_s, u"—"_s, u"Niet meer lesvrij"_s} << 1.0
            << int(Actie::hernoem);
        // Copied from the lesson-free day, so both pills appear, "Geen les" first. "Verwijder"
        // comes in as the first button, while the menu stays as it was.
        Activiteit weg = lesvrij;
        weg.verdwenen = true;
        QTest::newRow("verdwenen") << weg << QStringList{u"Geen les"_s, u"Niet meer in de agenda"_s}
                                   << QStringList{u"Verwijder"_s, u"Herinner me"_s, u"Wijzig naam"_s}
                                   << QStringList{u"Herinner me"_s, u"Naam wijzigen…"_s, u"—"_s,
                                                  u"Niet meer lesvrij"_s}
                                   << 1.0 << int(Actie::hernoem);
        // An own activity is edited on a double click, and deleting stands apart in the menu
        // behind a separator.
        QTest::newRow("eigen, met uur")
            << eigen(u"e"_s) << QStringList() << QStringList{u"Herinner me"_s, u"Wijzig"_s, u"Verwijder"_s}
            << QStringList{u"Wijzigen…"_s, u"Herinner me"_s, u"—"_s, u"Verwijderen…"_s} << 1.0
            << int(Actie::wijzig);
        // The date that eigen() filled in is still there; the flag alone takes the reminder away,
        // from the buttons and from the menu.
        Activiteit volgt = eigen(u"d"_s);
        volgt.datumVolgt = true;
        QTest::newRow("datum volgt") << volgt << QStringList() << QStringList{u"Wijzig"_s, u"Verwijder"_s}
                                     << QStringList{u"Wijzigen…"_s, u"—"_s, u"Verwijderen…"_s} << 1.0
                                     << int(Actie::wijzig);
        // A toonmoment opens elsewhere, so "Open" replaces "Wijzig" and the menu says where. The
        // double click still gives the action "wijzig", whatever the label reads.
        QTest::newRow("eigen toonmoment")
            << eigen(u"t"_s, Activiteit::Soort::toonmoment) << QStringList()
            << QStringList{u"Herinner me"_s, u"Open"_s, u"Verwijder"_s}
            << QStringList{u"Openen bij Toonmomenten"_s, u"Herinner me"_s, u"—"_s, u"Verwijderen…"_s} << 1.0
            << int(Actie::wijzig);
        // One day before the clock, hence "Voorbij". The reminder that was set keeps its button
        // with the date, 7 October, and the menu offers to clear it instead of to set one.
        Activiteit oud = eigen(u"o"_s);
        oud.datum = dagInBrussel(2025, 10, 14);
        oud.herinnerOp = dagInBrussel(2025, 10, 7, 0);
        QTest::newRow("voorbij, met herinnering")
            << oud << QStringList{u"Voorbij"_s} << QStringList{u"Vanaf 7 okt."_s, u"Wijzig"_s, u"Verwijder"_s}
            << QStringList{u"Wijzigen…"_s, u"Geen herinnering"_s, u"—"_s, u"Verwijderen…"_s} << 1.0
            << int(Actie::wijzig);
    }
    void familie() {
        QFETCH(Activiteit, activiteit);
        QFETCH(QStringList, pillen);
        QFETCH(QStringList, knoppen);
        QFETCH(QStringList, menu);
        QFETCH(double, dekking);
        QFETCH(int, dubbelklik);
        // The store gets an academy and the calendar K, the id that afspraak() puts in "bron".
        Agendawinkel w;
        w.a.zetAcademies({academie(u"A"_s, u"Noord"_s)});
        w.a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"School"_s)});
        // The name goes along for an activity with a "bron"; an own one gets none, as it comes
        // from no followed calendar.
        const std::optional<QString> naam = activiteit.bron ? std::optional(u"School"_s) : std::nullopt;
        ActiviteitkaartModel model(w.a, activiteit, {}, false, naam, belgischeKalender());
        QCOMPARE(teksten(model.pillen()), pillen);
        QCOMPARE(teksten(model.knoppen()), knoppen);
        QCOMPARE(teksten(model.menu()), menu);
        QCOMPARE(model.dekking(), dekking);
        QCOMPARE(int(model.dubbelklik()), dubbelklik);
    }

    // The mark of one gone from its calendar says it stays lesson-free only of a lesson-free day: an
    // evening the school dropped is no lesson-free day.
    void verdwenenpil() {
        Activiteit staand = afspraak(u"a"_s);
        // An appointment still in its calendar gets no pill at all, rather than an empty one.
        QCOMPARE(ActiviteitkaartModel::verdwenenpil(staand), std::nullopt);
        Activiteit weg = staand;
        weg.verdwenen = true;
        // Not yet lesson-free here, so the pill has its text and colour but an empty tooltip. The
        // same appointment is asked again below, with the lesson-free flag set.
        const std::optional<ActiviteitkaartModel::Pil> avond = ActiviteitkaartModel::verdwenenpil(weg);
        QVERIFY(avond);
        QCOMPARE(avond->tekst, u"Niet meer in de agenda"_s);
        QCOMPARE(avond->kleur, ActiviteitkaartModel::Pilkleur::oranje);
        QCOMPARE(avond->hulp, QString());
        weg.lesvrij = true;
        QCOMPARE(ActiviteitkaartModel::verdwenenpil(weg)->hulp,
                 u"Deze lesvrije dag staat niet meer in de agenda. Ze blijft lesvrij tot je ze weghaalt."_s);
    }

    // Ends yesterday: past, with a pale tile; ends today: not.
    void voorbij() {
        Agendawinkel w;
        Activiteit gisteren = eigen(u"g"_s);
        // The two dates lie one hour apart, at 23:00 and at 00:00. The change of day between them
        // decides, so an activity from the first minute of today is not past yet.
        gisteren.datum = dagInBrussel(2025, 10, 14, 23);
        Activiteit vandaag = eigen(u"v"_s);
        vandaag.datum = dagInBrussel(2025, 10, 15, 0);
        QVERIFY(ActiviteitkaartModel(w.a, gisteren, {}, false, {}).voorbij());
        QCOMPARE(ActiviteitkaartModel(w.a, gisteren, {}, false, {}).tegeldekking(), 0.5);
        QVERIFY(!ActiviteitkaartModel(w.a, vandaag, {}, false, {}).voorbij());
    }

    void herinneringknop() {
        Agendawinkel w;
        Activiteit a = eigen(u"h"_s);
        // Without "herinnerOp" the button is an open bell with a plain edge; a date in that field
        // fills the bell, strengthens the edge and replaces the text.
        ActiviteitkaartModel zonder(w.a, a, {}, false, {});
        QCOMPARE(zonder.herinneringknop().symbool, u"bell"_s);
        QVERIFY(!zonder.herinneringknop().sterkeRand);
        a.herinnerOp = dagInBrussel(2025, 10, 29, 0);
        // The Belgian calendar goes along because the text now holds a written date, "29 okt.".
        ActiviteitkaartModel met(w.a, a, {}, false, {}, belgischeKalender());
        QCOMPARE(met.herinneringknop().tekst, u"Vanaf 29 okt."_s);
        QCOMPARE(met.herinneringknop().symbool, u"bell.fill"_s);
        QVERIFY(met.herinneringknop().sterkeRand);
    }

    // The calendar line: the followed calendar's name; an own agenda without a name reads "Agenda";
    // an own activity outside agendas "Geen agenda" only when own agendas exist.
    void agendaregel() {
        Agendawinkel w;
        Activiteit los = eigen(u"x"_s);
        // No own agendas exist yet, so there is nothing to be outside of and the line is absent
        // altogether.
        QVERIFY(!ActiviteitkaartModel(w.a, los, {}, false, {}).agendaregel());
        // An own agenda with an empty name. Its mere existence makes the line appear for an
        // activity that is not in it.
        w.a.zetEigenagendas({Agendawinkel::eigen(u"O"_s, QString())});
        QCOMPARE(ActiviteitkaartModel(w.a, los, {}, false, {}).agendaregel()->tekst, u"Geen agenda"_s);
        // Now the activity is in the nameless agenda: the line falls back on "Agenda" and is drawn
        // in the accent.
        los.agendaId = u"O"_s;
        const auto regel = ActiviteitkaartModel(w.a, los, {}, false, {}).agendaregel();
        QCOMPARE(regel->tekst, u"Agenda"_s);
        QVERIFY(regel->inAccent);
        Activiteit a = afspraak(u"a"_s);
        a.eigenTitel = u"Studiedag"_s;
        // The name carries tags on purpose: it must come out letter for letter, both in the line
        // and inside the sentence of the tooltip.
        ActiviteitkaartModel model(w.a, a, {}, false, u"<b>School</b>"_s);
        QCOMPARE(model.agendaregel()->tekst, u"<b>School</b>"_s);
        QCOMPARE(model.symboolhulp(), u"Uit de agenda <b>School</b>"_s);
        // With an own title, the tooltip gives that one first and then the title the calendar
        // itself uses, so the original can still be found.
        QCOMPARE(model.titelhulp(), u"Studiedag — in de agenda: Pedagogische studiedag"_s);
    }

    // Lesson-free for part of its academies: the pill names them short, the tooltip in full.
    void lesvrij() {
        Agendawinkel w;
        // Zuid is handed over before Noord, yet the tooltip below names Noord first: its order is
        // not that in which the academies are passed here.
        w.a.zetAcademies({academie(u"B"_s, u"Zuid"_s), academie(u"A"_s, u"Noord"_s)});
        w.a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"School"_s, {u"A"_s, u"B"_s})});
        Activiteit a = afspraak(u"a"_s);
        // The flag without "lesvrijVoor" covers both academies of the calendar, A and B.
        a.lesvrij = true;
        QCOMPARE(ActiviteitkaartModel(w.a, a, {}, false, u"School"_s).pillen()[0].hulp,
                 u"Geen les bij Noord en Zuid"_s);
        // A filled "lesvrijVoor" narrows the day to the academies in it, here Zuid. The pill then
        // gets a part after "Geen les"; the test fixes its start and leaves the short form of the
        // name open.
        a.lesvrijVoor = {u"B"_s};
        const auto pil = ActiviteitkaartModel(w.a, a, {}, false, u"School"_s).pillen()[0];
        QVERIFY2(pil.tekst.startsWith(u"Geen les · "_s), qPrintable(pil.tekst));
        QCOMPARE(pil.hulp, u"Geen les bij Zuid"_s);
    }
};

QTEST_GUILESS_MAIN(ActiviteitkaartModelTest)
#include "ActiviteitkaartModelTest.moc"
