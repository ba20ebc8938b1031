// The sheet "Agenda's" without a display: status lines on a fixed clock, the school of a calendar,
// the colour proposed for the next own agenda, and following a calendar, also when the sheet is gone
// before the answer comes.
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/AgendabeheerModel.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

namespace {

// The teacher's calendar in Brussels: the fixed clock of the fixture says 15 October 2025.
Kalender gebruiker() {
    return belgischeKalender();
}

} // namespace

class AgendabeheerModelTest : public QObject {
    Q_OBJECT

private slots:
    // Times are compared with 16:00 on 15 October 2025, the "now" that status() passes. The same
    // day gives an hour, another day a date.
    void status_data() {
        QTest::addColumn<std::optional<QDateTime>>("bijgewerkt");
        QTest::addColumn<std::optional<qint64>>("aantal");
        QTest::addColumn<QString>("tekst");
        const std::optional<QDateTime> geen;
        // A missing time of update wins over the count: 12 is known here and still not shown.
        QTest::newRow("nog niet") << geen << std::optional<qint64>(12) << u"Wordt opgehaald…"_s;
        // 14:00 plus 300 seconds is 14:05 on the same day, so the line gives the time.
        QTest::newRow("vandaag") << std::optional(dagInBrussel(2025, 10, 15, 14).addSecs(5 * 60))
                                 << std::optional<qint64>(12) << u"12 afspraken · bijgewerkt om 14:05"_s;
        // One appointment takes the singular; March is another day, so the date takes the place of
        // the hour.
        QTest::newRow("één") << std::optional(dagInBrussel(2025, 3, 3, 9)) << std::optional<qint64>(1)
                             << u"1 afspraak · bijgewerkt op 3 mrt."_s;
        // Zero is a count like another and is written out, in the plural. It differs from the next
        // row, where no count is known and that half of the line falls away together with its dot.
        QTest::newRow("nul") << std::optional(dagInBrussel(2025, 10, 15, 8)) << std::optional<qint64>(0)
                             << u"0 afspraken · bijgewerkt om 08:00"_s;
        QTest::newRow("zonder aantal") << std::optional(dagInBrussel(2025, 10, 15, 8))
                                       << std::optional<qint64>() << u"bijgewerkt om 08:00"_s;
        // 23:59 on the 14th is little more than 16 hours before "now", but yesterday. The calendar
        // day decides, not whether 24 hours have passed.
        QTest::newRow("net voor middernacht")
            << std::optional(dagInBrussel(2025, 10, 14, 23).addSecs(59 * 60)) << std::optional<qint64>()
            << u"bijgewerkt op 14 okt."_s;
    }
    void status() {
        QFETCH(std::optional<QDateTime>, bijgewerkt);
        QFETCH(std::optional<qint64>, aantal);
        QFETCH(QString, tekst);
        Agenda agenda = Agendawinkel::agenda(u"K"_s, u"School"_s);
        agenda.laatstBijgewerkt = bijgewerkt;
        agenda.aantal = aantal;
        QCOMPARE(AgendabeheerModel::statustekst(agenda, dagInBrussel(2025, 10, 15, 16), gebruiker()), tekst);
        // The server's error stands in its place.
        agenda.fout = u"Die link geeft niets."_s;
        // regeltekst() works on the calendar it is given, which this store does not hold. As the
        // data rows pass here too, the error goes before the line in all the states above.
        Agendawinkel w;
        AgendabeheerModel model(w.a, gebruiker());
        QCOMPARE(model.regeltekst(agenda), u"Die link geeft niets."_s);
    }

    // The choice holds one value, so a calendar of two academies selects nothing. Neither does one
    // without academies.
    void van_data() {
        QTest::addColumn<QStringList>("academieIds");
        QTest::addColumn<QVariant>("selectie");
        QTest::newRow("geen") << QStringList() << QVariant();
        QTest::newRow("één") << QStringList{u"B"_s} << QVariant(u"B"_s);
        QTest::newRow("twee") << QStringList{u"A"_s, u"B"_s} << QVariant();
    }
    void van() {
        QFETCH(QStringList, academieIds);
        QFETCH(QVariant, selectie);
        QCOMPARE(AgendabeheerModel::vanSelectie(Agendawinkel::agenda(u"K"_s, u"School"_s, academieIds)),
                 selectie);
    }

    // Two academies: both choose; "Alle academies" stores no academy. One: nothing to choose, and
    // what is made here belongs to it. None: no lesson-free days either.
    void academies() {
        Agendawinkel w;
        w.a.zetAcademies({academie(u"A"_s, u"Noord"_s), academie(u"B"_s, u"Zuid"_s)});
        w.a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"School"_s, {u"A"_s, u"B"_s})});
        {
            // The inner block ends this model before the academies are replaced below; a new one
            // is made for each number of academies.
            AgendabeheerModel model(w.a, gebruiker());
            QVERIFY(model.toontVan() && model.toontLesvrij());
            QCOMPARE(
                model.vanKeuzes(),
                (QList<Keuze>{{u"Noord"_s, u"A"_s}, {u"Zuid"_s, u"B"_s}, {u"Alle academies"_s, QVariant()}}));
            // The form marks "Alle academies" with an empty string, the list of a calendar with an
            // invalid QVariant. Hence kiesNieuweAcademie() gets a QString() below and kiesVan() a
            // QVariant().
            QCOMPARE(model.formkeuzes().last(), (Keuze{u"Alle academies"_s, QString()}));
            QCOMPARE(model.nieuweAcademie(), std::nullopt);
            // Choosing replaces the whole list: A and B become B alone. The invalid value after it
            // leaves the list empty.
            model.kiesVan(u"K"_s, u"B"_s);
            QCOMPARE(w.a.agendas().first().academieIds, QStringList{u"B"_s});
            model.kiesVan(u"K"_s, QVariant());
            QCOMPARE(w.a.agendas().first().academieIds, QStringList());
            model.kiesNieuweAcademie(u"B"_s);
            QCOMPARE(model.nieuweAcademie(), std::optional(u"B"_s));
            model.kiesNieuweAcademie(QString());
            QCOMPARE(model.nieuweAcademie(), std::nullopt);
        }
        // With one academy there is no choice on the sheet, but nieuweAcademie() gives A without
        // anyone having picked it, and maakAan() passes it on to the new agenda.
        w.a.zetAcademies({academie(u"A"_s, u"Noord"_s)});
        AgendabeheerModel een(w.a, gebruiker());
        QVERIFY(!een.toontVan() && een.toontLesvrij());
        QCOMPARE(een.nieuweAcademie(), std::optional(u"A"_s));
        een.zetEigenNaam(u"Orkest"_s);
        een.maakAan();
        QCOMPARE(w.a.eigenagendas().first().academieId, std::optional(u"A"_s));

        // Without academies nothing can be lesson-free for one, so that button goes as well.
        w.a.zetAcademies({});
        AgendabeheerModel geen(w.a, gebruiker());
        QVERIFY(!geen.toontVan() && !geen.toontLesvrij());
    }

    // Seven in a row: each proposal skips the colours in use, blue once all six are.
    void kleurvoorstellen() {
        Agendawinkel w;
        w.a.zetEigenagendas({Agendawinkel::eigen(u"b"_s, u"Bestaand"_s, Eigenagenda::Kleur::blauw)});
        AgendabeheerModel model(w.a, gebruiker());
        // The first proposal is blue, in use or not.
        QCOMPARE(model.eigenKleur(), Eigenagenda::Kleur::blauw);
        // The store is emptied while the model lives on with blue as its proposal, so the first
        // agenda of the loop becomes the blue one.
        w.a.zetEigenagendas({});
        QList<Eigenagenda::Kleur> voorstellen;
        // A colour is noted after maakAan(), so it is the proposal for the following agenda. Round
        // 0 makes a blue one and notes green; round 5 uses up the last of the six, terracotta, and
        // notes blue; round 6 makes a second blue one and notes blue again.
        for (int i = 0; i < 7; ++i) {
            // The spaces around the name must not reach the store: the first agenda is checked as
            // "Agenda 0".
            model.zetEigenNaam(u"  Agenda %1 "_s.arg(i));
            QVERIFY(model.kanMaken());
            model.maakAan();
            QCOMPARE(model.eigenNaam(), QString());
            voorstellen.append(model.eigenKleur());
        }
        using K = Eigenagenda::Kleur;
        QCOMPARE(voorstellen,
                 (QList<K>{K::groen, K::paars, K::roze, K::zeeblauw, K::terracotta, K::blauw, K::blauw}));
        QCOMPARE(w.a.eigenagendas().size(), 7);
        QCOMPARE(w.a.eigenagendas().first().naam, u"Agenda 0"_s);
        // Spaces alone are no name. maakAan() checks this itself and does not rely on a disabled
        // button, so the count stays at seven.
        model.zetEigenNaam(u"   "_s);
        QVERIFY(!model.kanMaken());
        model.maakAan();
        QCOMPARE(w.a.eigenagendas().size(), 7);
    }

    void verwijderen() {
        Agendawinkel w;
        w.a.zetEigenagendas({Agendawinkel::eigen(u"o"_s, u"Orkest"_s)});
        AgendabeheerModel model(w.a, gebruiker());
        // The model hands back the question with its texts; the deletion sits in uitvoeren(), for
        // the caller to run once the user agrees.
        Verwijdering vraag = model.verwijdering(w.a.eigenagendas().first());
        QCOMPARE(vraag.titel(), u"De agenda “Orkest” verwijderen?"_s);
        QCOMPARE(vraag.knop, u"Verwijder"_s);
        QCOMPARE(vraag.uitleg, u"De activiteiten erin blijven staan, zonder agenda."_s);
        vraag.uitvoeren();
        QVERIFY(w.a.eigenagendas().isEmpty());
    }

    // A link that is none follows nothing and says nothing; the button needs a name too, Return not.
    void ongeldigeLink() {
        Agendawinkel w;
        AgendabeheerModel model(w.a, gebruiker());
        model.zetNaam(u"School"_s);
        // The name is fine, the scheme is not. volg() returns without becoming busy and without an
        // error, so the sheet shows no message for a half-typed link.
        model.zetAdres(u"ftp://school.be/a.ics"_s);
        QVERIFY(!model.kanVolgen());
        model.volg();
        QVERIFY(!model.bezig());
        QCOMPARE(model.fout(), std::nullopt);
        QVERIFY(w.a.agendas().isEmpty());
        // The other way round: a good link with a blank name. kanVolgen() is false, yet volg()
        // goes through, and naamVan() supplies "Agenda" where a name is lacking.
        model.zetNaam(u"  "_s);
        model.zetAdres(u"webcal://school.be/a.ics"_s);
        QVERIFY(!model.kanVolgen());
        model.volg();
        // The answer comes through the event loop, so the test waits for the end of bezig() before
        // it looks at the store.
        QTRY_VERIFY(!model.bezig());
        QCOMPARE(w.a.agendas().size(), 1);
        QCOMPARE(AgendabeheerModel::naamVan(w.a.agendas().first()), u"Agenda"_s);
    }

    // Followed: the form empties, the school stays. A failing save keeps what was typed and says why;
    // so does a refused refresh, with the calendar listed all the same.
    void volgen() {
        Agendawinkel w;
        w.a.zetAcademies({academie(u"A"_s, u"Noord"_s), academie(u"B"_s, u"Zuid"_s)});
        AgendabeheerModel model(w.a, gebruiker());
        model.kiesNieuweAcademie(u"B"_s);
        model.zetNaam(u"School"_s);
        model.zetAdres(u"https://school.be/a.ics"_s);
        // The save fails first: the message is set, name and link stay in the form for another
        // try, and no calendar is left in the list.
        w.opslag->weiger = true;
        model.volg();
        QTRY_VERIFY(!model.bezig());
        QCOMPARE(model.fout(), std::optional(u"De agenda kon niet bewaard worden."_s));
        QCOMPARE(model.naam(), u"School"_s);
        QCOMPARE(model.adres(), u"https://school.be/a.ics"_s);
        QVERIFY(w.a.agendas().isEmpty());

        w.opslag->weiger = false;
        // A gate for the fake service: the answer waits until the object gets a name, which lets
        // the test look at the model halfway.
        QObject sluis;
        w.dienst->sluis = &sluis;
        model.volg();
        QVERIFY(model.bezig());
        // The message of the failed save goes when the new attempt starts, not when it ends.
        // Meanwhile kanVolgen() is false although the form is still filled, which keeps a second
        // click from following twice.
        QCOMPARE(model.fout(), std::nullopt);
        QVERIFY(!model.kanVolgen());
        // The name must be set before the pointer is cleared, as it is reached through that
        // pointer. Without a gate the later requests run straight on.
        w.dienst->sluis->setObjectName(u"open"_s);
        w.dienst->sluis = nullptr;
        QTRY_VERIFY(!model.bezig());
        QCOMPARE(model.fout(), std::nullopt);
        QCOMPARE(model.naam(), QString());
        QCOMPARE(model.adres(), QString());
        // The school chosen at the start survives the failed save and the emptied form, so a next
        // calendar for the same school needs no new choice.
        QCOMPARE(model.nieuweAcademie(), std::optional(u"B"_s));
        QCOMPARE(w.a.agendas().first().academieIds, QStringList{u"B"_s});
        QCOMPARE(model.statustekst(w.a.agendas().first()), u"Wordt opgehaald…"_s);

        // The save succeeds this time and the refresh after it is refused. So the list grows to
        // two while the form keeps its text and shows the refusal.
        w.dienst->antwoord = u"Bijwerken kan pas wanneer er weer internet is."_s;
        model.zetNaam(u"Stad"_s);
        model.zetAdres(u"webcal://stad.be/b.ics"_s);
        model.volg();
        QTRY_VERIFY(!model.bezig());
        QCOMPARE(model.fout(), w.dienst->antwoord);
        QCOMPARE(model.naam(), u"Stad"_s);
        QCOMPARE(w.a.agendas().size(), 2);
        // The new calendar does not wait for ever: the refusal is its error.
        QCOMPARE(model.regeltekst(w.a.agendas().last()), *w.dienst->antwoord);

        // "Alles bijwerken" shares the message; a refresh that goes well clears it.
        w.dienst->antwoord = u"Niet nu."_s;
        // No form is involved here, yet the refusal lands in the same fout(). After the answer is
        // reset, a second round must leave it empty.
        model.werkAllesBij();
        QTRY_COMPARE(model.fout(), std::optional(u"Niet nu."_s));
        w.dienst->antwoord.reset();
        model.werkAllesBij();
        QTRY_COMPARE(model.fout(), std::nullopt);
    }

    // The sheet closes before the answer: nothing of it is touched, and the sentence is not lost.
    void antwoordNaSluiten() {
        Agendawinkel w;
        // The spy listens to the store, which outlives the model: with the sheet gone, a refusal
        // has to be reported there.
        QSignalSpy geweigerd(&w.a, &Administratie::wijzigingGeweigerd);
        w.dienst->antwoord = u"Niet nu."_s;
        QObject sluis;
        w.dienst->sluis = &sluis;
        // On the heap, so that the test can delete the model between the question and the answer.
        // The gate holds the answer back until after the delete.
        auto* model = new AgendabeheerModel(w.a, gebruiker());
        model->zetNaam(u"School"_s);
        model->zetAdres(u"https://school.be/geheim.ics"_s);
        model->volg();
        delete model;
        sluis.setObjectName(u"open"_s);
        QTRY_COMPARE(geweigerd.size(), 1);
        // The title names the calendar as typed, which tells the user what the sentence is about
        // now that the form is gone.
        QCOMPARE(geweigerd.at(0), (QVariantList{u"Agenda ‘School’"_s, u"Niet nu."_s}));
        // "Alles bijwerken" likewise.
        model = new AgendabeheerModel(w.a, gebruiker());
        // The gate is still in place from the first half, so this refresh waits as well and the
        // model is again deleted before the answer.
        model->werkAllesBij();
        delete model;
        // Another name than before: QObject does not signal a change when the same name is set
        // twice, and the gate would stay shut.
        sluis.setObjectName(u"weer open"_s);
        QTRY_COMPARE(geweigerd.size(), 2);
        QCOMPARE(geweigerd.at(1), (QVariantList{u"Agenda's bijwerken"_s, u"Niet nu."_s}));
        // The path of the link has "geheim" in it, so this finds a title that quotes the link.
        // Through std::as_const the loop reads the spy's list without detaching it.
        for (const QVariantList& melding : std::as_const(geweigerd))
            QVERIFY(!melding.at(0).toString().contains(u"geheim"_s));
    }

    void hernoemen() {
        Agendawinkel w;
        w.a.zetAgendas({Agendawinkel::agenda(u"K"_s, u"School"_s)});
        AgendabeheerModel model(w.a, gebruiker());
        // Spaces and a line break trim to nothing, and an empty name leaves the old one in place
        // instead of wiping it.
        model.hernoem(u"K"_s, u" \n "_s);
        QCOMPARE(w.a.agendas().first().naam, u"School"_s);
        model.hernoem(u"K"_s, u"  Academie  "_s);
        QCOMPARE(w.a.agendas().first().naam, u"Academie"_s);
        // The explanation is made from the stored calendar, so it already carries the new, trimmed
        // name.
        QCOMPARE(
            AgendabeheerModel::stopuitleg(w.a.agendas().first()),
            u"De afspraken uit “Academie” verdwijnen uit je activiteiten. In de agenda zelf blijven ze staan."_s);
    }
};

QTEST_GUILESS_MAIN(AgendabeheerModelTest)
#include "AgendabeheerModelTest.moc"
