// The recitals block's model on a small store, today Wednesday 15 October 2025 in Brussels: Ann plays
// piano (E1) and guitar (E5) and sings in a group subject (E7); a choir hour H1. Recitals over, today,
// over several days up to today, with a date to follow, from a followed calendar, a rehearsal and an
// activity without programmes.
#include "Repetitieopstelling.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Toonmomenten/ToonmomentenblokModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Model = ToonmomentenblokModel;

// Sets what every case needs and leaves the end, the source, datumVolgt and metProgramma at their
// defaults; a case that turns on one of those sets it afterwards. The school year is fixed at
// 2025, so dates should fall within it unless the date is meant to be ignored.
Activiteit activiteit(const QString& id, Activiteit::Soort soort, const QString& titel,
                      const QDateTime& datum) {
    Activiteit a;
    a.id = id;
    a.soort = soort;
    a.titel = titel;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    return a;
}

// The end follows from the length: 19:30 with 10 minutes ends at 19:40, the times that
// rijteksten() expects to read.
Repetitieuur uur(const QString& id, const QDateTime& begin, int minuten, QStringList wie) {
    return {id, begin, begin.addSecs(minuten * 60), std::move(wie)};
}

// Holds the store and the fake clock that the models work on. Declare it before a model, as the
// tests do, so that it is destroyed after it. Each activity and programme is there for one rule of
// the block, so adding one shifts counts and row indexes in several tests.
struct Blokopstelling {
    Opstelling o;
    Administratie* a = nullptr;
    NepWekker wekker;

    Blokopstelling() {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s)});
        a->zetLeerlingen(
            {leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s), leerling(u"L2"_s, u"A1"_s, u"Zoë"_s)});
        // Piano (E1) is stored before guitar (E5), while the tests expect guitar first: the order
        // has to come from the name and not from the store. E7 is a group subject and gives no
        // participant of its own.
        a->zetInschrijvingen(
            {inschrijving(u"E1"_s, u"L1"_s), inschrijving(u"E5"_s, u"L1"_s, 2025, u"Gitaar"_s),
             inschrijving(u"E7"_s, u"L1"_s, 2025, u"Groepsmusiceren"_s), inschrijving(u"E2"_s, u"L2"_s)});
        Lesuur koor = lesuur(u"H1"_s, u"A1"_s);
        koor.vak = u"koor"_s;
        a->zetLesuren({koor});

        using S = Activiteit::Soort;
        // Yesterday and without an end: the one recital here that counts as over. Two of Ann's
        // programmes hang on it.
        Activiteit herfst =
            activiteit(u"herfst"_s, S::toonmoment, u"Herfstconcert"_s, brusselOm(10, 14, 19, 0, 2025));
        Activiteit proef =
            activiteit(u"proef"_s, S::technischeProef, u"Proef"_s, brusselOm(10, 15, 19, 0, 2025));
        // The spaces and line breaks around these texts are deliberate; rijteksten() expects them
        // trimmed.
        proef.plaats = u"  Zaal 2 "_s;
        proef.inspeellokaal = u" Lokaal 4"_s;
        proef.notitie = u"\n Meebrengen: lessenaar \n"_s;
        // E1 stands in u2 and u3, but its row shows u2 alone, the first. u1 belongs to another
        // pupil and must not appear.
        proef.uren = {uur(u"u1"_s, brusselOm(10, 15, 19, 0, 2025), 10, {u"E2"_s}),
                      uur(u"u2"_s, brusselOm(10, 15, 19, 30, 2025), 10, {u"E5"_s, u"E1"_s}),
                      uur(u"u3"_s, brusselOm(10, 15, 20, 0, 2025), 10, {u"E1"_s})};
        Activiteit meerdaags =
            activiteit(u"week"_s, S::andere, u"Muziekweek"_s, brusselOm(10, 13, 10, 0, 2025));
        // An activity of kind "andere" counts as a recital only with this set; "los" below leaves
        // it off and stays out of the rows despite its programme.
        meerdaags.metProgramma = true;
        meerdaags.einde = brusselOm(10, 15, 12, 0, 2025);
        Activiteit zomer =
            activiteit(u"zomer"_s, S::toonmoment, u"Zomerfeest"_s, brusselOm(9, 1, 0, 0, 2025));
        // The stored date, 1 September, is already past. With this set the date doesn't count: the
        // recital isn't over and comes after the dated ones.
        zomer.datumVolgt = true;
        Activiteit agenda =
            activiteit(u"agenda"_s, S::toonmoment, u"Academieconcert"_s, brusselOm(11, 1, 19, 0, 2025));
        // A source marks an appointment from a followed calendar, so this one gets no row even
        // though E1 has a programme for it.
        agenda.bron = u"cal"_s;
        Activiteit los = activiteit(u"los"_s, S::andere, u"Uitstap"_s, brusselOm(11, 2, 19, 0, 2025));
        Activiteit repetitie =
            activiteit(u"rep"_s, S::pianorepetitie, u"Repetitie"_s, brusselOm(10, 15, 16, 0, 2025));
        repetitie.toonmomentId = u"proef"_s;
        // r1 and r3 are both for E1 and both get a line in its row, unlike the play moments; r2 is
        // for the guitar and must stay out of it.
        repetitie.uren = {uur(u"r1"_s, brusselOm(10, 15, 16, 0, 2025), 15, {u"E1"_s}),
                          uur(u"r2"_s, brusselOm(10, 15, 16, 30, 2025), 15, {u"E5"_s}),
                          uur(u"r3"_s, brusselOm(10, 15, 17, 0, 2025), 15, {u"E1"_s})};
        // Stored out of date order, with the undated one first, so that a model that didn't sort
        // would fail.
        a->zetActiviteiten({zomer, proef, herfst, meerdaags, agenda, los, repetitie});

        Toonprogramma metBijlage = programmaVan(u"proef"_s, u"E1"_s);
        metBijlage.bijlagen.append(Les::Bijlage{u"b"_s, u"x.pdf"_s, u"application/pdf"_s, {}, std::nullopt});
        // For "proef" E5 comes before E1 and for "herfst" the other way round, so the rows show
        // store order and not instrument order. "weg" names an activity that doesn't exist; E7,
        // groep-H1 and E2 may not turn up among Ann's rows.
        a->zetToonprogrammas({programmaVan(u"zomer"_s, u"E1"_s), programmaVan(u"proef"_s, u"E5"_s),
                              metBijlage, programmaVan(u"herfst"_s, u"E1"_s),
                              programmaVan(u"herfst"_s, u"E5"_s), programmaVan(u"week"_s, u"E1"_s),
                              programmaVan(u"agenda"_s, u"E1"_s), programmaVan(u"los"_s, u"E1"_s),
                              programmaVan(u"rep"_s, u"E1"_s), programmaVan(u"weg"_s, u"E1"_s),
                              programmaVan(u"proef"_s, u"E7"_s), programmaVan(u"proef"_s, u"groep-H1"_s),
                              programmaVan(u"proef"_s, u"E2"_s)});
    }

    // Builds a new model over the same store at each call, so a choice made on one, such as
    // showing what is over, isn't carried to the next. The unique_ptr lets a test end the block
    // early.
    std::unique_ptr<Model> model(const QString& leerlingId,
                                 std::optional<QString> groepsuurId = std::nullopt) {
        return std::make_unique<Model>(*a, leerlingId, groepsuurId, wekker, belgischeKalender());
    }
};

// A programme's id joins recital and participant, as in "proef_E1", so one list checks both the
// selection and the order.
QStringList programmaIds(const QList<Model::Rij>& rijen) {
    QStringList uit;
    for (const Model::Rij& rij : rijen)
        uit.append(rij.programmaId);
    return uit;
}

// Takes any list whose elements have a tekst, since the menu's choices come in different types.
QStringList teksten(const auto& keuzes) {
    QStringList uit;
    for (const auto& k : keuzes)
        uit.append(k.tekst);
    return uit;
}

} // namespace

// The tests drive the model directly, without widgets; time passes only when the fake clock is
// moved.
class ToonmomentenblokModelTest : public QObject {
    Q_OBJECT

private slots:
    // An empty group hour id in a row stands for no group hour; the test turns it into
    // std::nullopt before making the model.
    void deelnemers_data() {
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<QString>("groepsuurId");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("leerling zonder groepsvak")
            << u"L1"_s << QString() << QStringList{u"E5"_s, u"E1"_s} << QStringList{u"Gitaar"_s, u"Piano"_s};
        QTest::newRow("groepsuur") << QString() << u"H1"_s << QStringList{u"groep-H1"_s}
                                   << QStringList{u"Koor"_s};
        // With both a pupil and a group hour given, the group hour alone counts and Ann's
        // instruments are left out.
        QTest::newRow("groepsuur wint")
            << u"L1"_s << u"H1"_s << QStringList{u"groep-H1"_s} << QStringList{u"Koor"_s};
        QTest::newRow("niemand") << QString() << QString() << QStringList{} << QStringList{};
    }
    void deelnemers() {
        QFETCH(QString, leerlingId);
        QFETCH(QString, groepsuurId);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, namen);
        Blokopstelling s;
        auto m = s.model(leerlingId, groepsuurId.isEmpty() ? std::nullopt : std::optional(groepsuurId));
        QStringList gekregenIds, gekregenNamen;
        for (const Model::Deelnemer& d : m->deelnemers()) {
            gekregenIds.append(d.id);
            gekregenNamen.append(d.naam);
        }
        QCOMPARE(gekregenIds, ids);
        QCOMPARE(gekregenNamen, namen);
    }

    // Dated recitals by date, then those to follow; one recital's programmes in store order; calendar
    // appointments, rehearsals, activities without programmes and lost ones not at all.
    void rijenInToonmomentvolgorde() {
        Blokopstelling s;
        auto m = s.model(u"L1"_s);
        // Dates run 13, 14 and 15 October; "zomer" closes the list although its stored date is the
        // earliest of all.
        QCOMPARE(programmaIds(m->alleRijen()), (QStringList{u"week_E1"_s, u"herfst_E1"_s, u"herfst_E5"_s,
                                                            u"proef_E5"_s, u"proef_E1"_s, u"zomer_E1"_s}));
        // Over: yesterday's recital; the week ending today and the undated one are still coming.
        QCOMPARE(m->aantalVerlopen(), 2);
        // The two rows of "herfst" drop out, which leaves four of six. The count in the button is
        // of rows too: one recital that is over, with two programmes, gives (2).
        QCOMPARE(programmaIds(m->rijen()),
                 (QStringList{u"week_E1"_s, u"proef_E5"_s, u"proef_E1"_s, u"zomer_E1"_s}));
        QVERIFY(m->toonVerlopenknop());
        QCOMPARE(m->verlopenknoptekst(), u"Toon verlopen (2)"_s);
        QCOMPARE(m->verlopenknoptip(), u"Ook de toonmomenten die al voorbij zijn"_s);
        m->zetVerlopenTonen(true);
        QCOMPARE(m->rijen().size(), 6);
        QCOMPARE(m->verlopenknoptekst(), u"Verberg verlopen"_s);
        QCOMPARE(m->leegmelding(), std::nullopt);

        // A group hour sees its own programme alone, although Ann takes part in the same recital.
        auto groep = s.model({}, u"H1"_s);
        QCOMPARE(programmaIds(groep->alleRijen()), QStringList{u"proef_groep-H1"_s});
    }

    // The boundary is the calendar day and not the hour: 23:30 yesterday is over, 00:00 today is
    // not, though both lie in the past. With an end, the day of the end decides.
    void isVerlopen_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QDateTime>("einde");
        QTest::addColumn<bool>("datumVolgt");
        QTest::addColumn<bool>("verlopen");
        QTest::newRow("gisteren laat") << brusselOm(10, 14, 23, 30, 2025) << QDateTime() << false << true;
        QTest::newRow("vandaag vroeg") << brusselOm(10, 15, 0, 0, 2025) << QDateTime() << false << false;
        QTest::newRow("meerdaags tot gisteren")
            << brusselOm(10, 10, 10, 0, 2025) << brusselOm(10, 14, 12, 0, 2025) << false << true;
        QTest::newRow("meerdaags tot morgen")
            << brusselOm(10, 10, 10, 0, 2025) << brusselOm(10, 16, 12, 0, 2025) << false << false;
        QTest::newRow("datum volgt") << brusselOm(1, 1, 10, 0, 2020) << QDateTime() << true << false;
    }
    void isVerlopen() {
        QFETCH(QDateTime, datum);
        QFETCH(QDateTime, einde);
        QFETCH(bool, datumVolgt);
        QFETCH(bool, verlopen);
        Blokopstelling s;
        Activiteit a = activiteit(u"x"_s, Activiteit::Soort::toonmoment, u"X"_s, datum);
        // Rows without an end leave the field as activiteit() made it, so they test the case where
        // the start alone decides.
        if (einde.isValid())
            a.einde = einde;
        a.datumVolgt = datumVolgt;
        QCOMPARE(s.model(u"L1"_s)->isVerlopen(a), verlopen);
    }

    // All over and hidden: the text that points to the toggle; the toggle goes once nothing is over,
    // and the choice to show them stays.
    void leegmeldingEnKnop() {
        Blokopstelling s;
        // No pupil L9 exists, so there are no participants and no rows. That gives the plain empty
        // text, and no toggle because nothing is over.
        auto zonder = s.model(u"L9"_s);
        QCOMPARE(zonder->leegmelding(), Model::leegtekst);
        QVERIFY(!zonder->toonVerlopenknop());

        // Leaves one programme, of yesterday's recital: there is a row, but it is hidden, which
        // calls for the other text.
        s.a->zetToonprogrammas({programmaVan(u"herfst"_s, u"E1"_s)});
        auto m = s.model(u"L1"_s);
        QCOMPARE(m->leegmelding(), Model::allesVerlopentekst);
        QVERIFY(m->rijen().isEmpty());
        m->zetVerlopenTonen(true);
        QCOMPARE(m->leegmelding(), std::nullopt);
        QSignalSpy gewijzigd(m.get(), &Model::gewijzigd);
        // Changed while the model is alive, so it has to notice by itself and report it. "proef"
        // is today and not over, so the count falls to zero and the toggle goes.
        s.a->zetToonprogrammas({programmaVan(u"proef"_s, u"E1"_s)});
        QVERIFY(!gewijzigd.isEmpty());
        QVERIFY(!m->toonVerlopenknop());
        QVERIFY(m->verlopenTonen());
    }

    void rijteksten() {
        Blokopstelling s;
        // Copied out, because the model is destroyed at the end of this statement. Index 3 is
        // proef_E5, 4 is proef_E1 and 5 is zomer_E1.
        const QList<Model::Rij> twee = s.model(u"L1"_s)->alleRijen();
        const Model::Rij& piano = twee[4];
        QCOMPARE(piano.programmaId, u"proef_E1"_s);
        QCOMPARE(piano.titel, u"Proef"_s);
        QCOMPARE(piano.ondertitel, u"woensdag 15 oktober, 19:00 · Piano"_s);
        using R = Model::Regel;
        // Compares the order of the lines as well as their text: place, warm-up room, note, play
        // moment, then the rehearsals by time.
        QCOMPARE(piano.regels,
                 (QList<R>{{R::Soort::plaats, u"Zaal 2"_s},
                           {R::Soort::inspeellokaal, u"Inspeellokaal: Lokaal 4"_s},
                           {R::Soort::notitie, u"Notitie: Meebrengen: lessenaar"_s},
                           {R::Soort::speelmoment, u"Speelmoment 19:30 – 19:40"_s},
                           {R::Soort::repetitie, u"Pianorepetitie woensdag 15 oktober, 16:00 – 16:15"_s},
                           {R::Soort::repetitie, u"Pianorepetitie woensdag 15 oktober, 17:00 – 17:15"_s}}));
        QVERIFY(piano.bijlagen);
        QVERIFY(!twee[3].bijlagen);
        QCOMPARE(twee[5].ondertitel, u"Datum volgt · Piano"_s);
        QVERIFY(twee[5].datumVolgt);

        // One participant: no instrument in the subtitle.
        s.a->zetInschrijvingen({inschrijving(u"E1"_s, u"L1"_s)});
        const QList<Model::Rij> een = s.model(u"L1"_s)->alleRijen();
        QCOMPARE(een.last().ondertitel, u"Datum volgt"_s);
        QCOMPARE(een[0].ondertitel, u"maandag 13 oktober tot en met woensdag 15 oktober"_s);
    }

    // A section per instrument; "Meedoen aan" only with recitals that are not over and not joined;
    // the rehearsal submenu over the joined ones that are still coming.
    void menuPerDeelnemer() {
        Blokopstelling s;
        auto m = s.model(u"L1"_s);
        // Set on purpose: the menu has to leave out the recital that is over even while the list
        // shows it.
        m->zetVerlopenTonen(true);
        const Model::Menu menu = m->menu();
        QVERIFY(menu.metKoppen);
        QCOMPARE(menu.secties.size(), 2);
        const Model::Menusectie& piano = menu.secties[1];
        QCOMPARE(piano.deelnemer.naam, u"Piano"_s);
        // Piano already takes part in the three recitals still to come, so there is nothing left
        // to join and all three stand in the rehearsal submenu.
        QVERIFY(piano.meedoen.isEmpty());
        QCOMPARE(teksten(piano.nieuw),
                 (QStringList{u"Toonmoment"_s, u"Technische proef"_s, u"Andere activiteit"_s}));
        QCOMPARE(piano.nieuw[1].verzoek.id(), u"technischeProef-E1"_s);
        QCOMPARE(piano.nieuw[1].symbool, u"checkmark.seal"_s);
        QCOMPARE(piano.repetities.size(), 3);
        QCOMPARE(piano.repetities[0].titel, u"Muziekweek"_s);
        // "Muziekweek" has no rehearsal yet and offers just a new one. "Proef" has one, so its day
        // comes first, followed by "Nog een dag".
        QCOMPARE(teksten(piano.repetities[0].keuzes), QStringList{u"Nieuwe pianorepetitie"_s});
        QCOMPARE(piano.repetities[0].keuzes[0].keuze, (Repetitiekeuze{u"week"_s, std::nullopt, u"E1"_s}));
        QCOMPARE(teksten(piano.repetities[1].keuzes),
                 (QStringList{u"woensdag 15 oktober"_s, u"Nog een dag"_s}));
        QCOMPARE(piano.repetities[1].keuzes[0].keuze.repetitie->id, u"rep"_s);
        QCOMPARE(piano.repetities[2].titel, u"Zomerfeest"_s);

        const Model::Menusectie& gitaar = menu.secties[0];
        QCOMPARE(gitaar.deelnemer.naam, u"Gitaar"_s);
        // Guitar plays in "proef" and "herfst", so the other two are left to join. Its submenu
        // below holds "proef" alone, as "herfst" is over.
        QCOMPARE(teksten(gitaar.meedoen),
                 (QStringList{u"Muziekweek · maandag 13 oktober tot en met woensdag 15 oktober"_s,
                              u"Zomerfeest · Datum volgt"_s}));
        QCOMPARE(gitaar.meedoen[1].symbool, u"music.mic"_s);
        QCOMPARE(gitaar.repetities.size(), 1);
        QCOMPARE(gitaar.nieuw[0].verzoek, (Nieuwtoonmoment{Activiteit::Soort::toonmoment, u"E5"_s}));

        auto groep = s.model({}, u"H1"_s);
        const Model::Menu groepsmenu = groep->menu();
        QVERIFY(!groepsmenu.metKoppen);
        QCOMPARE(groepsmenu.secties.size(), 1);
        // The group hour takes part in "proef" alone. It hasn't joined "herfst" either, but that
        // one is over, so two remain and not three.
        QCOMPARE(groepsmenu.secties[0].meedoen.size(), 2);

        // Without programmes the instruments keep their sections, with nothing to rehearse for; an
        // unknown pupil has no sections at all.
        s.a->zetToonprogrammas({});
        QVERIFY(s.model(u"L1"_s)->menu().secties[1].repetities.isEmpty());
        QVERIFY(s.model(u"L9"_s)->menu().secties.isEmpty());
    }

    // Taking part stores the programme once and opens it at once; the recital moves from "Meedoen
    // aan" to the rehearsal submenu.
    void doeMee() {
        Blokopstelling s;
        auto m = s.model(u"L1"_s);
        QSignalSpy opgeslagen(s.a, &Administratie::toonprogrammasGewijzigd);
        m->doeMee(u"E5"_s, u"zomer"_s);
        // Closes the programme between the two calls, so the check on programma() shows that the
        // second call opens it again, although it stores nothing new.
        m->zetProgramma(std::nullopt);
        m->doeMee(u"E5"_s, u"zomer"_s);
        QCOMPARE(opgeslagen.size(), 1);
        QCOMPARE(std::ranges::count(programmaIds(m->alleRijen()), u"zomer_E5"_s), 1);
        QCOMPARE(m->programma(), (Programmakeuze{u"zomer"_s, u"E5"_s}));
        const Model::Menusectie gitaar = m->menu().secties[0];
        QCOMPARE(teksten(gitaar.meedoen),
                 QStringList{u"Muziekweek · maandag 13 oktober tot en met woensdag 15 oktober"_s});
        QCOMPARE(gitaar.repetities.last().titel, u"Zomerfeest"_s);
    }

    // The kind travels as an int and is cast back in the test, so the enum needs no metatype of
    // its own.
    void nieuwBewaard_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<bool>("metProgramma");
        QTest::addColumn<bool>("programma");
        // A technical test takes a programme even with metProgramma false; that field decides for
        // the kind "andere", as the next two rows show.
        QTest::newRow("technische proef") << int(Activiteit::Soort::technischeProef) << false << true;
        QTest::newRow("andere met programma") << int(Activiteit::Soort::andere) << true << true;
        QTest::newRow("andere zonder programma") << int(Activiteit::Soort::andere) << false << false;
    }
    // The activity and the programme are stored at once; the programme opens 350 ms later, and only
    // for an activity that takes programmes.
    void nieuwBewaard() {
        QFETCH(int, soort);
        QFETCH(bool, metProgramma);
        QFETCH(bool, programma);
        Blokopstelling s;
        auto m = s.model(u"L1"_s);
        Activiteit nieuw =
            activiteit(u"nieuw"_s, Activiteit::Soort(soort), u"Nieuw"_s, brusselOm(12, 1, 19, 0, 2025));
        nieuw.metProgramma = metProgramma;
        m->nieuwBewaard(u"E5"_s, nieuw);
        QCOMPARE(s.a->activiteiten().last().id, u"nieuw"_s);
        // Where no programme is expected, none may be stored either: opening nothing isn't enough.
        QCOMPARE(Activiteitgegevens::neemtDeel(*s.a, {u"nieuw"_s, u"E5"_s}), programma);
        QCOMPARE(m->programma(), std::nullopt);
        // Stops one millisecond short of the delay: at 349 nothing is open yet, and the next step
        // reaches 350. The fake clock makes this exact without real waiting.
        s.wekker.verzet(std::chrono::milliseconds(349));
        QCOMPARE(m->programma(), std::nullopt);
        s.wekker.verzet(std::chrono::milliseconds(1));
        QCOMPARE(m->programma().has_value(), programma);
        if (programma)
            QCOMPARE(*m->programma(), (Programmakeuze{u"nieuw"_s, u"E5"_s}));
    }

    // Nothing opens, and nothing waits, once the block is gone.
    void nieuwBewaardNaHetBlok() {
        Blokopstelling s;
        auto m = s.model(u"L1"_s);
        m->nieuwBewaard(u"E1"_s, activiteit(u"n"_s, Activiteit::Soort::toonmoment, u"N"_s,
                                            brusselOm(12, 1, 19, 0, 2025)));
        // Shows that a task really is waiting; without this, the zero after the reset would prove
        // nothing.
        QCOMPARE(s.wekker.wachtend(), 1);
        m.reset();
        QCOMPARE(s.wekker.wachtend(), 0);
        // Goes well past the 350 ms: a task still waiting would now run for a model that no longer
        // exists.
        s.wekker.verzet(std::chrono::seconds(1));
    }
};

// Starts a QCoreApplication without a GUI, which is enough for a model. A test that makes a widget
// can't run under this main.
QTEST_GUILESS_MAIN(ToonmomentenblokModelTest)
#include "ToonmomentenblokModelTest.moc"
