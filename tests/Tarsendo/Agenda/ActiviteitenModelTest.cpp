// The activities screen without a display, on the fixture's clock (15 October 2025, Brussels): the
// kept hidden calendars, the filters and counts per view, the month groups, the notices, where each
// action leads and what it writes, the requests taken once, and the highlight on a fake wekker.
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/ActiviteitenModel.h"
#include "Tarsendo/Agenda/AgendapilModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Weergave = ActiviteitenModel::Weergave;

namespace {

// The callable `vul` runs last, on a record that already has its id, title, date and school year,
// so it can override any of them. Inside this body the name means the parameter, not the function
// below that fills the store.
Activiteit activiteit(const QString& id, const QString& titel, const QDateTime& datum, auto&& vul) {
    Activiteit a;
    a.id = id;
    a.titel = titel;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    vul(a);
    return a;
}
Activiteit activiteit(const QString& id, const QString& titel, const QDateTime& datum) {
    return activiteit(id, titel, datum, [](Activiteit&) {});
}

// Two academies, the followed calendar K and the own agenda O, and six dates around the fixture's day.
void vul(Administratie& a) {
    a.zetAcademies({academie(u"A"_s, u"Noord"_s), academie(u"B"_s, u"Zuid"_s)});
    a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"School"_s)});
    // The own agenda O goes by the key "eigen-O" among the hidden calendars, the followed one by
    // its bare id "K"; plain "eigen" stands for activities that belong to no calendar.
    a.zetEigenagendas({Agendawinkel::eigen(u"O"_s, u"Werk"_s)});
    // The order is deliberately not that of the dates, so a sorted result proves the model sorts.
    // Tests also reach records by position: 0 is proef, 2 kerst, 3 weg, 5 o; a record put in
    // between breaks them.
    a.zetActiviteiten(QList<Activiteit>{
        activiteit(u"proef"_s, u"Technische proef"_s, dagInBrussel(2025, 10, 20),
                   [](Activiteit& x) {
                       x.soort = Activiteit::Soort::technischeProef;
                       x.academieId = u"A"_s;
                       x.plaats = u"Aula"_s;
                   }),
        activiteit(u"oud"_s, u"Startdag"_s, dagInBrussel(2025, 10, 1)),
        activiteit(u"kerst"_s, u"Kerstvakantie"_s, dagInBrussel(2025, 12, 22, 0),
                   [](Activiteit& x) {
                       // The one lesson-free record, and from calendar K: it carries the
                       // lesson-free filter, renaming and the highlight that has to bring a hidden
                       // calendar back.
                       x.bron = u"K"_s;
                       x.heleDag = true;
                       x.lesvrij = true;
                   }),
        activiteit(u"weg"_s, u"Oudercontact"_s, dagInBrussel(2025, 11, 5),
                   [](Activiteit& x) {
                       x.bron = u"K"_s;
                       // The one record hidden by itself, which is why the hidden count is 1
                       // whatever the filters say.
                       x.verborgen = true;
                   }),
        activiteit(u"piano"_s, u"Repetitie"_s, dagInBrussel(2025, 11, 10),
                   [](Activiteit& x) {
                       x.soort = Activiteit::Soort::pianorepetitie;
                       x.academieId = u"B"_s;
                       // The word "Piano" is in the note and not in the title, so that a search
                       // for it has to look beyond titles.
                       x.notitie = u"Piano meebrengen"_s;
                   }),
        activiteit(u"o"_s, u"Vergadering"_s, dagInBrussel(2025, 11, 3),
                   [](Activiteit& x) { x.agendaId = u"O"_s; }),
    });
}

// Keeps the order of the list, so comparing ids checks the sorting as well as the choice.
QStringList idsVan(const QList<Activiteit>& lijst) {
    QStringList uit;
    for (const Activiteit& a : lijst)
        uit.append(a.id);
    return uit;
}

} // namespace

// Each test builds its own store and model, so no preference, filter or clock position carries
// over from one test or data row to the next.
class ActiviteitenModelTest : public QObject {
    Q_OBJECT

private slots:
    // The stored text against the keys the model makes of it. With the fixture's calendars the
    // keys that exist are "K", "eigen" and "eigen-O"; anything else in the text has to drop out.
    void bronnentekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("verborgen");
        QTest::newRow("leeg") << QString() << QStringList();
        QTest::newRow("één") << u"K"_s << QStringList{u"K"_s};
        QTest::newRow("ongesorteerd") << u"eigen-O,K"_s << QStringList{u"K"_s, u"eigen-O"_s};
        QTest::newRow("lege stukken") << u",K,,"_s << QStringList{u"K"_s};
        QTest::newRow("verdwenen agenda") << u"X,eigen"_s << QStringList{u"eigen"_s};
        // Keys are compared as they stand: " K" with its space is no known key, so nothing is
        // hidden.
        QTest::newRow("spaties horen bij de sleutel") << u" K"_s << QStringList();
    }
    void bronnentekst() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, verborgen);
        Agendawinkel w;
        vul(w.a);
        ActiviteitenModel model(w.a, w.wekker);
        // Written after the model was made, so the model has to go by the preference as it is now,
        // not by what it found at its construction.
        w.o.voorkeuren.zet(u"activiteiten.verborgenBronnen"_s, tekst);
        QCOMPARE(model.verborgenBronnen(), QSet<QString>(verborgen.cbegin(), verborgen.cend()));
        // The next write keeps only existing keys, sorted.
        QSet<QString> meer = model.verborgenBronnen();
        // For "X,eigen" the model reads only "eigen"; with "eigen-O" added it has to write
        // "eigen,eigen-O", and the vanished X is gone from the preference too.
        meer.insert(u"eigen-O"_s);
        model.zetVerborgenBronnen(meer);
        QStringList verwacht(meer.cbegin(), meer.cend());
        // The sort goes by character code, so capitals come first: "K" stands before "eigen".
        verwacht.sort();
        QCOMPARE(w.o.voorkeuren.tekst(u"activiteiten.verborgenBronnen"_s), verwacht.join(u',')); // NOLINT
    }

    // Without any calendar a stored "eigen" hides nothing; one own agenda makes it count.
    void zonderAgendasNietsVerborgen() {
        Agendawinkel w;
        // This activity has neither a source nor an agenda, so it falls under "eigen".
        w.a.zetActiviteiten(QList<Activiteit>{activiteit(u"a"_s, u"Feest"_s, dagInBrussel(2025, 11, 1))});
        w.o.voorkeuren.zet(u"activiteiten.verborgenBronnen"_s, u"eigen"_s);
        ActiviteitenModel model(w.a, w.wekker);
        QVERIFY(model.verborgenBronnen().isEmpty());
        QCOMPARE(idsVan(model.lijst()), QStringList{u"a"_s});
        QVERIFY(!model.toontAgendapil());
        w.a.zetEigenagendas({Agendawinkel::eigen(u"O"_s, u"Werk"_s)});
        // Same model, same stored text: reading it without calendars ignored the key but did not
        // erase it.
        QCOMPARE(model.verborgenBronnen(), QSet<QString>{u"eigen"_s});
        QVERIFY(model.lijst().isEmpty());
    }

    // The two choices under their keys, in the form the calendar pill reads too; a new screen reads
    // them back.
    void bewaardeKeuzes() {
        // Built by hand instead of through Agendawinkel, because two models have to share one
        // administration and its preferences.
        Opstelling o;
        Leerkracht an;
        an.id = u"an"_s;
        NepWekker wekker;
        Administratie& a = o.maak(an);
        vul(a);
        ActiviteitenModel model(a, wekker);
        model.zetVerborgenBronnen({u"K"_s, u"eigen"_s});
        model.zetWeergave(Weergave::maand);
        QCOMPARE(o.voorkeuren.tekst(u"activiteiten.verborgenBronnen"_s), u"K,eigen"_s);
        QCOMPARE(o.voorkeuren.tekst(u"activiteiten.weergave"_s),
                 ActiviteitenModel::ruweWaarde(Weergave::maand));
        QCOMPARE(AgendapilModel::leesVerborgen(o.voorkeuren), (QSet<QString>{u"K"_s, u"eigen"_s}));
        // Made after both writes, so what it reports can only come from the stored preferences.
        const ActiviteitenModel opnieuw(a, wekker);
        QCOMPARE(opnieuw.weergave(), Weergave::maand);
        QCOMPARE(opnieuw.verborgenBronnen(), (QSet<QString>{u"K"_s, u"eigen"_s}));
    }

    void filters_data() {
        QTest::addColumn<bool>("toonVerborgen");
        QTest::addColumn<bool>("alleenLesvrij");
        QTest::addColumn<QString>("verborgen");
        QTest::addColumn<QString>("academie");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<bool>("toonVoorbije");
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<bool>("actief");
        // Today is 15 October, so oud (1 October) is past and weg is hidden. The rest goes by
        // date: 20 October, 3 November, 10 November, 22 December.
        const QStringList komend{u"proef"_s, u"o"_s, u"piano"_s, u"kerst"_s};
        QTest::newRow("standaard") << false << false << ""
                                   << ""
                                   << "" << false << komend << false;
        // The hidden one takes its place by date, 5 November between o on the 3rd and piano on the
        // 10th. Showing hidden ones does not count as an active filter.
        QTest::newRow("verborgen erbij")
            << true << false << ""
            << ""
            << "" << false << QStringList{u"proef"_s, u"o"_s, u"weg"_s, u"piano"_s, u"kerst"_s} << false;
        QTest::newRow("alleen lesvrij") << false << true << ""
                                        << ""
                                        << "" << false << QStringList{u"kerst"_s} << true;
        // Only kerst leaves the list; weg belongs to K as well but was already hidden by itself.
        QTest::newRow("agenda verborgen")
            << false << false << "K"
            << ""
            << "" << false << QStringList{u"proef"_s, u"o"_s, u"piano"_s} << true;
        QTest::newRow("eigen agenda verborgen")
            << false << false << "eigen-O"
            << ""
            << "" << false << QStringList{u"proef"_s, u"piano"_s, u"kerst"_s} << true;
        // Choosing B drops proef, which belongs to A, but keeps o and kerst, which name no
        // academy.
        QTest::newRow("academie") << false << false << ""
                                  << "B"
                                  << "" << false << QStringList{u"o"_s, u"piano"_s, u"kerst"_s} << true;
        // Capitals against "Piano" in the note: the search ignores case.
        QTest::newRow("zoek in de notitie") << false << false << ""
                                            << ""
                                            << "PIANO" << false << QStringList{u"piano"_s} << true;
        // A lone line break leaves the list whole yet counts as an active filter, unlike the
        // spaces and tabs of the next row.
        QTest::newRow("alleen een regeleinde") << false << false << ""
                                               << ""
                                               << "\n"
                                               << false << komend << true;
        QTest::newRow("spaties en tabs") << false << false << ""
                                         << ""
                                         << " \t " << false << komend << false;
        // Past activities join at the front by date, and this toggle does not count as a filter
        // either.
        QTest::newRow("voorbije erbij")
            << false << false << ""
            << ""
            << "" << true << QStringList{u"oud"_s, u"proef"_s, u"o"_s, u"piano"_s, u"kerst"_s} << false;
    }
    void filters() {
        QFETCH(bool, toonVerborgen);
        QFETCH(bool, alleenLesvrij);
        QFETCH(QString, verborgen);
        QFETCH(QString, academie);
        QFETCH(QString, zoek);
        QFETCH(bool, toonVoorbije);
        QFETCH(QStringList, lijst);
        QFETCH(bool, actief);
        Agendawinkel w;
        vul(w.a);
        ActiviteitenModel model(w.a, w.wekker);
        model.zetToonVerborgen(toonVerborgen);
        model.zetAlleenLesvrij(alleenLesvrij);
        // An empty column means the filter is left alone; passing it on would set an empty key
        // instead of none.
        if (!verborgen.isEmpty())
            model.zetVerborgenBronnen({verborgen});
        if (!academie.isEmpty())
            model.zetAcademie(academie);
        model.zetZoek(zoek);
        model.zetToonVoorbije(toonVoorbije);
        QCOMPARE(idsVan(model.lijst()), lijst);
        QCOMPARE(model.filterActief(), actief);
        // The expected text comes from the model's own function, so this checks the number; the
        // wording is checked in `maandenEnTellingen`.
        QCOMPARE(model.tellingstekst(), ActiviteitenModel::aantaltekst(lijst.size()));
        // Over the whole store, whatever the filters.
        QCOMPARE(model.aantalVerborgen(), 1);
    }

    // A multi-day activity is listed under its first month only, and counts in the weeks and months it
    // overlaps; the week runs Monday to Monday.
    void maandenEnTellingen() {
        Agendawinkel w;
        // The dates lie in autumn 2026, well after the fixture's day, so none is past. The lesson
        // of 5 October stands before the concert of the 4th to show that a group sorts its
        // activities.
        w.a.zetActiviteiten(QList<Activiteit>{
            activiteit(u"reis"_s, u"Reis"_s, dagInBrussel(2026, 9, 30),
                       [](Activiteit& x) { x.einde = dagInBrussel(2026, 10, 2); }),
            activiteit(u"les"_s, u"Open les"_s, dagInBrussel(2026, 10, 5)),
            activiteit(u"zondag"_s, u"Concert"_s, dagInBrussel(2026, 10, 4)),
        });
        ActiviteitenModel model(w.a, w.wekker, {}, belgischeKalender());
        const QList<Maandgroep> groepen = model.maandgroepen();
        QCOMPARE(groepen.size(), 2);
        QCOMPARE(groepen[0].naam, u"September 2026"_s);
        QCOMPARE(idsVan(groepen[0].activiteiten), QStringList{u"reis"_s});
        QCOMPARE(groepen[1].naam, u"Oktober 2026"_s);
        QCOMPARE(idsVan(groepen[1].activiteiten), (QStringList{u"zondag"_s, u"les"_s}));
        QCOMPARE(model.tellingstekst(), u"3 activiteiten"_s);

        model.zetWeergave(Weergave::maand);
        // October holds all three: the trip from 30 September to 2 October reaches into it, though
        // the list puts it under September.
        model.zetAnker(dagInBrussel(2026, 10, 20));
        QCOMPARE(model.tellingstekst(), u"3 activiteiten"_s);
        // For September only the trip counts, and a count of one takes the singular.
        model.zetAnker(dagInBrussel(2026, 9, 10));
        QCOMPARE(model.tellingstekst(), u"1 activiteit"_s);
        // Thursday 1 October: the week of Monday 28 September up to Sunday 4 October.
        model.zetWeergave(Weergave::week);
        // The trip and the Sunday concert count; the open lesson on Monday 5 October falls just
        // past the end.
        model.zetAnker(dagInBrussel(2026, 10, 1));
        QCOMPARE(model.tellingstekst(), u"2 activiteiten"_s);
        // One week on, the edge is tested from the other side: Monday's lesson counts and Sunday's
        // concert no longer does.
        model.zetAnker(dagInBrussel(2026, 10, 5));
        QCOMPARE(model.tellingstekst(), u"1 activiteit"_s);
        model.zetAnker(dagInBrussel(2026, 11, 5));
        QCOMPARE(model.tellingstekst(), u"0 activiteiten"_s);
        QCOMPARE(w.o.voorkeuren.tekst(u"activiteiten.weergave"_s), u"week"_s);
    }

    void meldingen() {
        Agendawinkel w;
        ActiviteitenModel model(w.a, w.wekker);
        // An empty store gives this notice in the list, and the week view below has one too,
        // unlike the month view once there are activities.
        QCOMPARE(model.melding()->titel, u"Nog niets op de kalender"_s);
        model.zetWeergave(Weergave::week);
        QCOMPARE(model.melding()->symbool, u"calendar.badge.plus"_s);
        model.zetWeergave(Weergave::lijst);
        // The single activity is two weeks past, so the list is empty without any filter, which
        // calls for another notice than an empty store.
        w.a.zetActiviteiten(
            QList<Activiteit>{activiteit(u"oud"_s, u"Startdag"_s, dagInBrussel(2025, 10, 1))});
        QCOMPARE(model.melding(),
                 (ActiviteitenModel::Melding{
                     u"party.popper"_s, u"Niets meer op de kalender dit schooljaar"_s,
                     u"Alle proeven en toonmomenten zijn achter de rug. Tijd voor een applaus."_s}));
        // With past ones shown the list has a row again, so the notice goes.
        model.zetToonVoorbije(true);
        QVERIFY(!model.melding());
        // Now a filter empties the list. That notice has no second line, hence the nullopt.
        model.zetZoek(u"niets"_s);
        QCOMPARE(model.melding(), (ActiviteitenModel::Melding{
                                      u"line.3.horizontal.decrease"_s,
                                      u"Geen enkele activiteit voldoet aan deze keuze"_s, std::nullopt}));
        // The grids show their empty week or month themselves.
        model.zetWeergave(Weergave::maand);
        QVERIFY(!model.melding());
    }

    void onderschriftEnAgendanaam() {
        Agendawinkel w;
        vul(w.a);
        // Replaces the calendar from `vul` by one with the same id but an empty name, so that
        // kerst still points at K.
        w.a.zetAgendas({Agendawinkel::agenda(u"K"_s, QString())});
        ActiviteitenModel model(w.a, w.wekker, {}, belgischeKalender());
        const QList<Activiteit>& alle = w.a.activiteiten();
        const Activiteit proef = alle[0];
        // The place stands between two separators and the academy's name closes the line.
        QVERIFY(model.onderschrift(proef).contains(u" · Aula · "_s));
        QVERIFY(model.onderschrift(proef).endsWith(u"Noord"_s));
        // A calendar without a name, or gone, still reads "Agenda"; own agendas give none.
        QCOMPARE(model.agendanaam(alle[2]), u"Agenda"_s);
        w.a.zetAgendas({});
        QCOMPARE(model.agendanaam(alle[2]), u"Agenda"_s);
        QCOMPARE(model.agendanaam(alle[5]), std::nullopt);
    }

    // Which of four ways a change leads to. Coming from a calendar outweighs the kind, so a
    // toonmoment from K is renamed; otherwise a programme sends even "andere" to the toonmomenten.
    void wijzig_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<bool>("uitAgenda");
        QTest::addColumn<bool>("metProgramma");
        QTest::addColumn<QString>("gevolg");
        using S = Activiteit::Soort;
        QTest::newRow("pianorepetitie") << int(S::pianorepetitie) << false << false << "repetitie";
        QTest::newRow("toonmoment") << int(S::toonmoment) << false << false << "toonmomenten";
        QTest::newRow("technische proef") << int(S::technischeProef) << false << false << "toonmomenten";
        QTest::newRow("andere met programma") << int(S::andere) << false << true << "toonmomenten";
        QTest::newRow("andere") << int(S::andere) << false << false << "bewerken";
        QTest::newRow("toonmoment uit de agenda") << int(S::toonmoment) << true << false << "hernoemt";
        QTest::newRow("afspraak") << int(S::andere) << true << false << "hernoemt";
    }
    void wijzig() {
        QFETCH(int, soort);
        QFETCH(bool, uitAgenda);
        QFETCH(bool, metProgramma);
        QFETCH(QString, gevolg);
        Agendawinkel w;
        vul(w.a);
        QStringList naar;
        ActiviteitenModel model(w.a, w.wekker,
                                {.naarToonmoment = [&](const QString& id) { naar.append(id); }});
        // This record is not in the store: the model has to choose the way from what it is handed.
        const Activiteit a = activiteit(u"x"_s, u"Iets"_s, dagInBrussel(2025, 11, 1), [&](Activiteit& x) {
            x.soort = Activiteit::Soort(soort);
            x.metProgramma = metProgramma;
            x.toonmomentId = u"t"_s;
            if (uitAgenda)
                x.bron = u"K"_s;
        });
        model.wijzig(a);
        // The callback gets the activity's own id "x", not the "t" of its `toonmomentId`. Together
        // with the three checks below this proves that exactly one way opens and the others stay
        // shut.
        QCOMPARE(naar, gevolg == u"toonmomenten"_s ? QStringList{u"x"_s} : QStringList());
        QCOMPARE(model.repetitie().has_value(), gevolg == u"repetitie"_s);
        if (model.repetitie()) {
            // The rehearsal sheet does need the toonmoment it belongs to, and gets the whole
            // record to change, with nothing to plan.
            QCOMPARE(model.repetitie()->toonmomentId, u"t"_s);
            QCOMPARE(model.repetitie()->repetitie, a);
            QCOMPARE(model.repetitie()->inplannen, std::nullopt);
        }
        QCOMPARE(model.bewerken().has_value(), gevolg == u"bewerken"_s);
        QCOMPARE(model.hernoemt().has_value(), gevolg == u"hernoemt"_s);
    }

    void verwijderen() {
        Agendawinkel w;
        vul(w.a);
        ActiviteitenModel model(w.a, w.wekker);
        const Activiteit proef = w.a.activiteiten()[0];
        // Only puts up the question; the store changes when `uitvoeren` is called.
        model.verwijder(proef);
        QVERIFY(model.verwijdering());
        QCOMPARE(model.verwijdering()->titel(), u"“Technische proef” verwijderen?"_s);
        QCOMPARE(model.verwijdering()->knop, u"Verwijder"_s);
        QCOMPARE(model.verwijdering()->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        model.sluitVerwijdering();
        // Closing the question deletes nothing: all six records are still there.
        QCOMPARE(w.a.activiteiten().size(), 6);
        model.verwijder(proef);
        model.verwijdering()->uitvoeren();
        QVERIFY(!idsVan(w.a.activiteiten()).contains(u"proef"_s));
    }

    void hernoemen() {
        Agendawinkel w;
        vul(w.a);
        ActiviteitenModel model(w.a, w.wekker);
        Activiteit kerst = w.a.activiteiten()[2];
        model.hernoem(kerst);
        // The field starts out with the present title, which also serves as its placeholder.
        QCOMPARE(model.nieuweNaam(), u"Kerstvakantie"_s);
        QCOMPARE(model.naamplaatshouder(), u"Kerstvakantie"_s);
        QVERIFY(model.naamuitleg().startsWith(u"In de agenda heet ze “Kerstvakantie”. "_s));
        // Going back to the calendar's name is offered once the activity has a name of its own, so
        // not yet here.
        QVERIFY(!model.toontNaamUitAgenda());
        // The spaces at both ends have to go: "Vakantie" is what gets stored.
        model.zetNieuweNaam(u"  Vakantie  "_s);
        model.bewaarNaam();
        QVERIFY(!model.hernoemt());
        QCOMPARE(w.a.activiteiten()[2].eigenTitel, u"Vakantie"_s);
        // Taken from the store again, since the copy in `kerst` dates from before the new name and
        // still has no `eigenTitel`.
        model.hernoem(w.a.activiteiten()[2]);
        QVERIFY(model.toontNaamUitAgenda());
        model.naamUitAgenda();
        QCOMPARE(w.a.activiteiten()[2].eigenTitel, std::nullopt);
        model.hernoem(w.a.activiteiten()[2]);
        // A typed name that is cancelled leaves no trace in the store.
        model.zetNieuweNaam(u"Iets"_s);
        model.annuleerNaam();
        QCOMPARE(w.a.activiteiten()[2].eigenTitel, std::nullopt);
        // With no activity being renamed, the placeholder falls back to a general word.
        QCOMPARE(model.naamplaatshouder(), u"Naam"_s);
    }

    // Each action works on the record as the card had it.
    void verbergenEnHerinneren() {
        Agendawinkel w;
        vul(w.a);
        ActiviteitenModel model(w.a, w.wekker);
        const Activiteit weg = w.a.activiteiten()[3];
        // The copy says hidden, so the call writes the opposite: shown.
        model.wisselVerborgen(weg);
        QVERIFY(!w.a.activiteiten()[3].verborgen);
        model.wisselVerborgen(weg); // the captured copy still says hidden
        QVERIFY(!w.a.activiteiten()[3].verborgen);
        // A lesson-free one is never hidden.
        model.wisselVerborgen(w.a.activiteiten()[2]);
        QVERIFY(!w.a.activiteiten()[2].verborgen);
        const Activiteit proef = w.a.activiteiten()[0];
        model.wisselHerinnering(proef);
        // The activity is on 20 October and today is the 15th; the reminder lands on the start of
        // today.
        QCOMPARE(w.a.activiteiten()[0].herinnerOp,
                 belgischeKalender().beginVanDag(dagInBrussel(2025, 10, 15)));
        // The same copy, itself without a reminder, now takes it off. So this toggle goes by the
        // present state, unlike the hiding above.
        model.wisselHerinnering(proef);
        QCOMPARE(w.a.activiteiten()[0].herinnerOp, std::nullopt);
        model.zetLesvrij(w.a.activiteiten()[2], false);
        QVERIFY(!w.a.activiteiten()[2].lesvrij);
    }

    void verzoeken() {
        Agendawinkel w;
        std::optional<Agendaverzoek> verzoek = Agendaverzoek{Agendaverzoek::Soort::agendas, {}};
        // Hands the request over and empties it in one step, so a second call gets nothing.
        const auto neem = [&] { return std::exchange(verzoek, std::nullopt); };
        ActiviteitenModel model(w.a, w.wekker, {.neemVerzoek = neem});
        model.neemVerzoekOp();
        QVERIFY(model.agendasBeheren());
        QVERIFY(!verzoek);
        model.sluitAgendabeheer();
        // The request was used up, so closing the calendar sheet is final: taking again does not
        // reopen it.
        model.neemVerzoekOp();
        QVERIFY(!model.agendasBeheren());
        verzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::pianorepetitie};
        model.neemVerzoekOp();
        // A new piano rehearsal opens its own sheet with an empty choice instead of setting
        // `nieuweSoort`, as the toonmoment below does.
        QCOMPARE(model.repetitie(), Repetitiekeuze{});
        QCOMPARE(model.nieuweSoort(), std::nullopt);
        verzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::toonmoment};
        model.neemVerzoekOp();
        QCOMPARE(model.nieuweSoort(), Activiteit::Soort::toonmoment);
    }

    // The asked activity comes into view: search and academy cleared, its calendar shown again; the
    // toggles stay. It lights after 0.15 s for 2 s, and an earlier highlight never clears a later one.
    void uitlichten() {
        Agendawinkel w;
        vul(w.a);
        std::optional<QString> gevraagd = u"kerst"_s;
        ActiviteitenModel model(w.a, w.wekker,
                                {.neemUitgelicht = [&] { return std::exchange(gevraagd, std::nullopt); }});
        QSignalSpy kaart(&model, &ActiviteitenModel::toonKaart);
        // Both calendars are hidden, but the asked activity is in K: only K may come back, and
        // "eigen-O" stays hidden.
        model.zetVerborgenBronnen({u"K"_s, u"eigen-O"_s});
        model.zetZoek(u"proef"_s);
        model.zetAcademie(u"A"_s);
        model.zetAlleenLesvrij(true);
        model.neemUitgelichtOp();
        QVERIFY(!gevraagd);
        QCOMPARE(model.zoek(), QString());
        QCOMPARE(model.academie(), std::nullopt);
        QCOMPARE(model.verborgenBronnen(), QSet<QString>{u"eigen-O"_s});
        QVERIFY(model.alleenLesvrij());
        // The anchor moves to the activity's day, so a week or month view would show it as well.
        QCOMPARE(model.anker(), dagInBrussel(2025, 12, 22, 0));
        // One millisecond short of the delay nothing is lit yet; the next step reaches 150 ms
        // exactly.
        w.wekker.verzet(149ms);
        QCOMPARE(model.lichtOp(), std::nullopt);
        w.wekker.verzet(1ms);
        QCOMPARE(model.lichtOp(), u"kerst"_s);
        QCOMPARE(kaart.size(), 1);
        gevraagd = u"proef"_s;
        // Counted from the first request, proef is asked for at 1150 ms, while kerst is still lit,
        // and lights at 1300 ms.
        w.wekker.verzet(1000ms);
        model.neemUitgelichtOp();
        w.wekker.verzet(150ms);
        QCOMPARE(model.lichtOp(), u"proef"_s);
        // This reaches 2150 ms, when kerst, lit at 150 ms, would go out. Its timer must leave
        // proef alone.
        w.wekker.verzet(850ms); // the first one's time is up
        QCOMPARE(model.lichtOp(), u"proef"_s);
        // This reaches 3300 ms, two seconds after proef was lit, so now it does go out.
        w.wekker.verzet(1150ms);
        QCOMPARE(model.lichtOp(), std::nullopt);

        // An id of no activity changes no filter, and still lights.
        model.zetZoek(u"x"_s);
        gevraagd = u"onbekend"_s;
        model.neemUitgelichtOp();
        QCOMPARE(model.zoek(), u"x"_s);
        w.wekker.verzet(150ms);
        QCOMPARE(model.lichtOp(), u"onbekend"_s);
    }

    // The wekker may outlive the screen.
    void wekkerNaHetScherm() {
        Agendawinkel w;
        vul(w.a);
        {
            // The inner block destroys the model while the 150 ms wait for the highlight is still
            // pending.
            ActiviteitenModel model(w.a, w.wekker,
                                    {.neemUitgelicht = [] { return std::optional(u"kerst"_s); }});
            model.neemUitgelichtOp();
        }
        // Well past the delay and the two seconds of light: a callback that still reached for the
        // model would touch freed memory here.
        w.wekker.verzet(3s);
    }
};

// Runs on a QCoreApplication, without a GUI, so these tests need no display; widgets cannot be
// made here.
QTEST_GUILESS_MAIN(ActiviteitenModelTest)
#include "ActiviteitenModelTest.moc"
