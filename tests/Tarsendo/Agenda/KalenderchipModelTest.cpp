// What a calendar chip and an appointment balloon show and do, on the fixture's clock (15 October
// 2025, Brussels): texts of both forms, strength, light-up, the menu by family, the calendar name.
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/AfspraakballonModel.h"
#include "Tarsendo/Agenda/KalenderchipModel.h"

#include "Metatypen.h"
#include <QTest>

using Actie = KalenderchipModel::Actie;

namespace {

// Checks the models behind a calendar chip and an appointment balloon without a window. Activities
// come in two families: own ones, built here, and appointments from a followed calendar, which
// carry a bron; menu, click and calendar name depend on that difference. The data-driven tests
// build a chip model from one activity and compare its answers. The later ones also let actions
// run through to callbacks or the store and read the result back there.
Activiteit eigen(const QString& id, const QDateTime& datum, std::optional<QDateTime> einde = {},
                 bool heleDag = false) {
    Activiteit a;
    a.id = id;
    a.titel = u"Open les"_s;
    a.datum = datum;
    a.einde = einde;
    a.heleDag = heleDag;
    a.schooljaar = Schooljaar{2025};
    return a;
}

// The bron makes this an appointment instead of an own activity. It falls on 5 November 2025,
// three weeks after the fixture's clock, so it does not count as past; a whole-day one starts at
// midnight, one with an hour at 19:00.
Activiteit afspraak(const QString& id, bool heleDag = true) {
    Activiteit a = eigen(id, dagInBrussel(2025, 11, 5, heleDag ? 0 : 19), {}, heleDag);
    a.titel = u"Pedagogische studiedag"_s;
    a.bron = u"K"_s;
    return a;
}

// A menu entry without an action is a separator. Writing it as a dash lets the expected lists fix
// its place as well as the texts.
QStringList menuteksten(const QList<KalenderchipModel::Menupunt>& menu) {
    QStringList uit;
    for (const auto& p : menu)
        uit.append(p.actie ? p.tekst : u"—"_s);
    return uit;
}

} // namespace

class KalenderchipModelTest : public QObject {
    Q_OBJECT

private slots:
    void teksten_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QString>("compact"); // "" for no time
        QTest::addColumn<QString>("ruim");
        QTest::addColumn<bool>("bel");

        QTest::newRow("hele dag") << eigen(u"h"_s, dagInBrussel(2025, 11, 5, 0), {}, true) << QString()
                                  << u"Hele dag"_s << false;
        // From 20:00 to 02:00 the next day: once the end falls on another day, the compact form
        // drops the time and the roomy one names the last day instead of hours.
        QTest::newRow("over middernacht")
            << eigen(u"m"_s, dagInBrussel(2026, 3, 10, 20), dagInBrussel(2026, 3, 11, 2)) << QString()
            << u"t.e.m. 11 mrt."_s << false;
        // 21:00 plus 1800 seconds gives the 21:30 in the roomy text; the compact one keeps just
        // the start.
        QTest::newRow("van tot") << eigen(u"v"_s, dagInBrussel(2025, 11, 5, 19),
                                          dagInBrussel(2025, 11, 5, 21).addSecs(1800))
                                 << u"19:00"_s << u"19:00 \u2013 21:30"_s << false;
        // Dismissing a reminder does not clear herinnerOp, and the bell still shows for it.
        Activiteit weg = eigen(u"b"_s, dagInBrussel(2025, 11, 5, 19));
        weg.herinnerOp = dagInBrussel(2025, 10, 29, 0);
        weg.herinneringWeg = true;
        QTest::newRow("zonder einde, weggeklikte herinnering") << weg << u"19:00"_s << u"19:00"_s << true;
    }
    void teksten() {
        QFETCH(Activiteit, activiteit);
        QFETCH(QString, compact);
        QFETCH(QString, ruim);
        QFETCH(bool, bel);
        Agendawinkel w;
        const KalenderchipModel m(activiteit, {.administratie = &w.a}, true, belgischeKalender());
        // No compact time is a nullopt, which value_or turns into the empty string of the data
        // row.
        QCOMPARE(m.compacteTijd().value_or(QString()), compact);
        QCOMPARE(m.tijdtekst(), ruim);
        QCOMPARE(m.toontBel(), bel);
        QCOMPARE(m.hulptekst(), activiteit.datumtekst(belgischeKalender()));
    }

    void staat_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<std::optional<QString>>("lichtOp");
        QTest::addColumn<double>("dekking");
        QTest::addColumn<bool>("oplichten");
        const std::optional<QString> geen;
        QTest::newRow("komend") << eigen(u"k"_s, dagInBrussel(2025, 11, 5)) << geen << 1.0 << false;
        // 08:00 is four hours before the clock's noon, yet the chip keeps full strength: past is
        // judged by day, not by hour. The next row, the evening before, does fade to 0.6.
        QTest::newRow("vandaag telt niet als voorbij")
            << eigen(u"n"_s, dagInBrussel(2025, 10, 15, 8)) << geen << 1.0 << false;
        QTest::newRow("voorbij") << eigen(u"p"_s, dagInBrussel(2025, 10, 14, 20)) << geen << 0.6 << false;
        // Both hidden and past. The expected 0.45 shows that hidden wins and that the two are not
        // multiplied, which would give 0.27.
        Activiteit verborgen = afspraak(u"v"_s);
        verborgen.datum = dagInBrussel(2025, 9, 1, 0);
        verborgen.verborgen = true;
        QTest::newRow("verborgen gaat voor voorbij") << verborgen << geen << 0.45 << false;
        QTest::newRow("opgelicht") << eigen(u"l"_s, dagInBrussel(2025, 11, 5)) << std::optional(u"l"_s) << 1.0
                                   << true;
        // Some activity is lit, but the id differs from this chip's own, so it stays dark.
        QTest::newRow("een ander opgelicht")
            << eigen(u"l"_s, dagInBrussel(2025, 11, 5)) << std::optional(u"x"_s) << 1.0 << false;
    }
    void staat() {
        QFETCH(Activiteit, activiteit);
        QFETCH(std::optional<QString>, lichtOp);
        QFETCH(double, dekking);
        QFETCH(bool, oplichten);
        Agendawinkel w;
        const KalenderchipModel m(activiteit, {.administratie = &w.a, .lichtOp = lichtOp}, false);
        QCOMPARE(m.dekking(), dekking);
        QCOMPARE(m.lichtOp(), oplichten);
    }

    void menu_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<bool>("academie");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<int>("klik");
        QTest::newRow("afspraak") << afspraak(u"a"_s) << true
                                  << QStringList{u"Naam wijzigen…"_s, u"Verberg"_s, u"—"_s,
                                                 u"Lesvrij: geen les"_s}
                                  << int(Actie::ballon);
        // Hidden turns "Verberg" into "Toon weer". Without an academy the lesson-free entry is
        // gone, and the separator before it goes along.
        Activiteit verborgen = afspraak(u"v"_s);
        verborgen.verborgen = true;
        QTest::newRow("verborgen afspraak zonder academie")
            << verborgen << false << QStringList{u"Naam wijzigen…"_s, u"Toon weer"_s} << int(Actie::ballon);
        // A lesson-free day cannot be hidden from the menu: that entry is missing, and the last
        // one now undoes the lesson-free mark.
        Activiteit lesvrij = afspraak(u"l"_s);
        lesvrij.lesvrij = true;
        QTest::newRow("lesvrije afspraak")
            << lesvrij << true << QStringList{u"Naam wijzigen…"_s, u"—"_s, u"Niet meer lesvrij"_s}
            << int(Actie::ballon);
        // Lesson-free is offered for whole-day appointments; with an hour the entry and its
        // separator are left out.
        QTest::newRow("afspraak met uur")
            << afspraak(u"u"_s, false) << true << QStringList{u"Naam wijzigen…"_s, u"Verberg"_s}
            << int(Actie::ballon);
        // Without a bron the menu edits and deletes, and a plain click opens the editing instead
        // of the balloon.
        QTest::newRow("eigen") << eigen(u"e"_s, dagInBrussel(2025, 11, 5)) << true
                               << QStringList{u"Wijzigen…"_s, u"Verwijderen…"_s} << int(Actie::wijzig);
    }
    void menu() {
        QFETCH(Activiteit, activiteit);
        QFETCH(bool, academie);
        QFETCH(QStringList, menu);
        QFETCH(int, klik);
        Agendawinkel w;
        // The fetched bool academie hides the helper function of the same name, hence the leading
        // :: in the call.
        if (academie)
            w.a.zetAcademies({::academie(u"A"_s, u"Noord"_s)});
        const KalenderchipModel m(activiteit, {.administratie = &w.a}, false);
        QCOMPARE(menuteksten(m.menu()), menu);
        QCOMPARE(int(m.klik()), klik);
    }

    // Each entry reaches the screen's callback or the store with the chip's own activity.
    void acties() {
        Agendawinkel w;
        w.a.zetAcademies({academie(u"A"_s, u"Noord"_s)});
        const Activiteit a = afspraak(u"a"_s);
        w.a.zetActiviteiten({a});
        QStringList geroepen;
        // Makes a callback that notes its name and the id it was given, such as "hernoem a". It
        // captures wat by value because the parameter is gone by the time the callback runs.
        const auto noteer = [&geroepen](const QString& wat) {
            return [&geroepen, wat](const Activiteit& x) { geroepen.append(wat + u' ' + x.id); };
        };
        const Kalenderacties acties{.administratie = &w.a,
                                    .wijzig = noteer(u"wijzig"_s),
                                    .verwijder = noteer(u"verwijder"_s),
                                    .hernoem = noteer(u"hernoem"_s)};
        const KalenderchipModel m(a, acties, false);
        m.voer(Actie::hernoem);
        m.voer(Actie::wisselVerborgen);
        // Two actions ran but one line was noted: renaming goes to the screen's callback, while
        // hiding changes the store directly, as the next check shows.
        QCOMPARE(geroepen, QStringList{u"hernoem a"_s});
        QVERIFY(w.a.activiteiten().first().verborgen);
        m.voer(Actie::wisselLesvrij);
        QVERIFY(w.a.activiteiten().first().lesvrij);
        QVERIFY(!w.a.activiteiten().first().verborgen); // lesson-free shows it again
        // This activity was not put in the store; the callback receives the chip's own copy all
        // the same.
        KalenderchipModel(eigen(u"e"_s, dagInBrussel(2025, 11, 5)), acties, true).voer(Actie::verwijder);
        QCOMPARE(geroepen.last(), u"verwijder e"_s);
    }

    void kleurEnAgendanaam() {
        Agendawinkel w;
        w.a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"School"_s), Agendawinkel::agenda(u"L"_s, QString())});
        w.a.zetEigenagendas({Agendawinkel::eigen(u"O"_s, u"Concerten"_s, Eigenagenda::Kleur::paars)});
        // Builds a fresh model for each question, so the changes made to the activity between the
        // checks below are seen.
        const auto model = [&w](const Activiteit& a) {
            return KalenderchipModel(a, {.administratie = &w.a}, false);
        };
        Activiteit vanK = afspraak(u"a"_s);
        Activiteit ookK = afspraak(u"b"_s);
        QCOMPARE(model(vanK).agendanaam(), std::optional(u"School"_s));
        QVERIFY(model(vanK).tint());
        // Two different appointments from the same calendar share a tint: it follows the bron, not
        // the activity.
        QCOMPARE(model(vanK).tint(), model(ookK).tint());
        // Calendar "L" exists but has an empty name, and "weg" is not in the store at all; both
        // fall back to "Agenda".
        vanK.bron = u"L"_s;
        QCOMPARE(model(vanK).agendanaam(), std::optional(u"Agenda"_s));
        vanK.bron = u"weg"_s;
        QCOMPARE(model(vanK).agendanaam(), std::optional(u"Agenda"_s));
        Activiteit zelf = eigen(u"e"_s, dagInBrussel(2025, 11, 5));
        QCOMPARE(model(zelf).agendanaam(), std::nullopt);
        QCOMPARE(model(zelf).tint(), std::nullopt);
        zelf.agendaId = u"O"_s;
        // The own agenda's colour paars is tint 2. An own activity without an agenda, or with an
        // id the store does not know, has no tint.
        QCOMPARE(model(zelf).tint(), std::optional<qint64>(2));
        zelf.agendaId = u"verdwenen"_s;
        QCOMPARE(model(zelf).tint(), std::nullopt);
    }

    // The balloon reads the store on every question: a change shows at once, a removal empties it.
    void ballon() {
        Agendawinkel w;
        w.a.zetAcademies({academie(u"A"_s, u"Noord"_s)});
        Activiteit a = afspraak(u"a"_s);
        // An own title replaces the calendar's in the balloon, which then shows the original on a
        // separate line.
        a.eigenTitel = u"Studiedag"_s;
        w.a.zetActiviteiten({a});
        // The model gets the id and not the activity, so it stays usable, even as const, while the
        // store changes under it.
        const AfspraakballonModel m(w.a, u"a"_s, u"School"_s, belgischeKalender());
        QCOMPARE(m.titel(), u"Studiedag"_s);
        QCOMPARE(m.agendatitel(), std::optional(u"In de agenda: Pedagogische studiedag"_s));
        QCOMPARE(m.datumtekst(), a.datumtekst(belgischeKalender()));
        QVERIFY(m.toontLesvrij());
        QVERIFY(m.toontHerinnering());
        QCOMPARE(m.verbergknop(), std::optional(AfspraakballonModel::Knop{u"Verberg"_s, u"eye.slash"_s}));
        m.wisselVerborgen();
        QCOMPARE(m.verbergknop(), std::optional(AfspraakballonModel::Knop{u"Toon weer"_s, u"eye"_s}));
        // A hidden appointment offers no reminder.
        QVERIFY(!m.toontHerinnering());
        // The appointment is still hidden here. Marking it lesson-free leaves no button at all,
        // not even "Toon weer".
        m.zetLesvrij(true);
        QCOMPARE(m.verbergknop(), std::nullopt);
        // With the activity gone the model still answers: no activity, an empty title and no
        // controls.
        w.a.zetActiviteiten({});
        QVERIFY(!m.activiteit());
        QCOMPARE(m.titel(), QString());
        QVERIFY(!m.toontLesvrij());
        QCOMPARE(m.verbergknop(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(KalenderchipModelTest)
#include "KalenderchipModelTest.moc"
