// The enrolments card without a display, today in school year 2025: which year chips show and
// which are held back, the year in view, the chips' texts, the remove buttons and their questions,
// what removing and adding do to the record's chosen year, and the subjects the add menu offers.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Inschrijvingen/InschrijvingenblokModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Jaren = QList<qint64>;

// Fixture that keeps the store, the chosen year and the model together for one test. The model is
// declared last, so it is destroyed before the chosen year and the store it works on. Its
// callbacks hold the address of this object, so a Blok has to stay where it was built.
struct Blok {
    Opstelling o;
    Administratie& a;
    // Stands in for the year kept by the pupil's record. The model reaches it solely through the
    // two callbacks given in open(), so a test can see exactly what was written, and empty means
    // nothing was chosen.
    std::optional<Schooljaar> gekozen;
    std::unique_ptr<InschrijvingenblokModel> model;

    // Pupil L1 of academy A1 (Piano, Viool, Samenspel as a group subject), enrolled in `jaren`.
    explicit Blok(const Jaren& jaren = {}, qint64 storejaar = 2025) : a(o.maak()) {
        // The leading :: is needed because the new variable already hides the helper function of
        // the same name inside its own initialiser.
        Academie academie = ::academie(u"A1"_s);
        // Deliberately not in alphabetical order: the offer tested in aanbod() lists Piano before
        // Viool, so it cannot simply copy this order.
        academie.instrumenten = {{u"Viool"_s, u"Strijkers"_s},
                                 {u"Samenspel"_s, Academie::Instrument::groepsvakken},
                                 {u"Piano"_s, u"Klavier"_s}};
        a.zetAcademies({academie});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        // The store's year can differ from the clock's. Passing 2019 while today is in 2025 shows
        // which of the two a rule depends on.
        a.zetSchooljaar(Schooljaar{storejaar});
        QList<Inschrijving> alle;
        // Ids follow from the year, so 2024 gives "I2024", which later tests use to look up or
        // remove an enrolment. No subject is passed, and the helper then fills in Piano.
        for (qint64 jaar : jaren)
            alle.append(inschrijving(u"I"_s + QString::number(jaar), u"L1"_s, jaar));
        a.zetInschrijvingen(alle);
    }

    // Builds a fresh model on each call, so a reference from an earlier call is dead after the
    // next one. The model reads the store as the test has left it, and an unknown id may be passed
    // on purpose.
    InschrijvingenblokModel& open(const QString& id = u"L1"_s) {
        model = std::make_unique<InschrijvingenblokModel>(
            a, id, [this] { return gekozen; },
            [this](const std::optional<Schooljaar>& jaar) { gekozen = jaar; }, o.klok);
        return *model;
    }
};

// Reduces school years to plain numbers in the same order, so that the results can be compared
// directly with the lists in the test table.
Jaren startjaren(const QList<Schooljaar>& jaren) {
    Jaren uit;
    for (const Schooljaar& j : jaren)
        uit.append(j.startJaar);
    return uit;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The tests share no fixture; each builds its own Blok.
class InschrijvingenblokModelTest : public QObject {
    Q_OBJECT

private slots:
    // Rows for three linked rules: the year in view is the chosen one if it has an enrolment,
    // otherwise the store's year if that has one, otherwise none. Chips from one year before to
    // one year after today show at once, as does the year in view. The others are held back.
    void jaren_data() {
        QTest::addColumn<Jaren>("jaren");
        QTest::addColumn<qint64>("storejaar");
        QTest::addColumn<qint64>("gekozen"); // 0: none
        QTest::addColumn<bool>("alle");
        QTest::addColumn<qint64>("inBeeld"); // 0: none
        QTest::addColumn<Jaren>("zichtbaar");
        QTest::addColumn<Jaren>("verborgen");
        QTest::newRow("dit jaar en vijf jaar terug")
            << Jaren{2025, 2020} << 2025LL << 0LL << false << 2025LL << Jaren{2025} << Jaren{2020};
        // The held-back list does not shrink when the older years are shown: 2020 is in both
        // lists. It tells what the button governs, not what is hidden right now, otherwise the
        // button would vanish after one press.
        QTest::newRow("oudere jaren getoond")
            << Jaren{2025, 2020} << 2025LL << 0LL << true << 2025LL << Jaren{2025, 2020} << Jaren{2020};
        // There is no fallback to the nearest or latest enrolment. With only 2022 present and 2025
        // as the store's year, nothing is in view and 2022 waits behind the button.
        QTest::newRow("enkel drie jaar terug")
            << Jaren{2022} << 2025LL << 0LL << false << 0LL << Jaren{} << Jaren{2022};
        // 2027 is two years past 2025 and so outside the window of 2024 to 2026. It is held back
        // just like a year long gone.
        QTest::newRow("twee jaar vooruit telt als ouder")
            << Jaren{2027, 2025} << 2025LL << 0LL << false << 2025LL << Jaren{2025} << Jaren{2027};
        // Both edges of the window count as inside: 2024 and 2026 show without pressing the
        // button.
        QTest::newRow("vorig, dit en volgend jaar") << Jaren{2026, 2025, 2024} << 2025LL << 0LL << false
                                                    << 2025LL << Jaren{2026, 2025, 2024} << Jaren{};
        // 2021 lies outside the window but is in view, so its chip stays; 2020 has neither reason
        // to show and is held back.
        QTest::newRow("gekozen oud jaar blijft zichtbaar")
            << Jaren{2025, 2021, 2020} << 2025LL << 2021LL << false << 2021LL << Jaren{2025, 2021}
            << Jaren{2020};
        // Being in view takes 2020 out of the held-back list. That leaves the list empty, so the
        // button goes away even though the older years are switched on.
        QTest::newRow("enige oude jaar in beeld: niets verborgen")
            << Jaren{2025, 2020} << 2025LL << 2020LL << true << 2020LL << Jaren{2025, 2020} << Jaren{};
        // A chosen year without an enrolment is passed over: 2023 is set, yet the store's 2025
        // comes into view.
        QTest::newRow("gekozen jaar zonder inschrijving")
            << Jaren{2025, 2024} << 2025LL << 2023LL << false << 2025LL << Jaren{2025, 2024} << Jaren{};
        // The two years do different work here. The store's 2019 decides what is in view, while
        // 2025 still shows because the window is measured from today.
        QTest::newRow("jaar van de store, niet van vandaag")
            << Jaren{2025, 2019} << 2019LL << 0LL << false << 2019LL << Jaren{2025, 2019} << Jaren{};
    }
    void jaren() {
        QFETCH(Jaren, jaren);
        QFETCH(qint64, storejaar);
        QFETCH(qint64, gekozen);
        QFETCH(bool, alle);
        QFETCH(qint64, inBeeld);
        QFETCH(Jaren, zichtbaar);
        QFETCH(Jaren, verborgen);
        Blok b(jaren, storejaar);
        // Zero leaves the choice empty, which is not the same as choosing a year zero.
        if (gekozen)
            b.gekozen = Schooljaar{gekozen};
        InschrijvingenblokModel& m = b.open();
        if (alle)
            m.wisselAlleJaren();
        // An absent year becomes 0 here, matching the table's way of writing none.
        QCOMPARE(m.jaarInBeeld().value_or(Schooljaar{0}).startJaar, inBeeld);
        QCOMPARE(startjaren(m.zichtbareJaren()), zichtbaar);
        QCOMPARE(startjaren(m.verborgenJaren()), verborgen);
        // Whether the button shows depends on the held-back years alone, not on whether they are
        // shown at the moment.
        QCOMPARE(m.toontJarenknop(), !verborgen.isEmpty());
        // The text follows the switch even in the row where the button itself does not show.
        QCOMPARE(m.jarenknop(), alle ? u"Verberg oudere jaren"_s : u"Toon oudere jaren…"_s);
        // Each year in the table has one enrolment, so a year in view gives exactly one card.
        QCOMPARE(m.kaarten().size(), inBeeld ? 1 : 0);
        QCOMPARE(m.toontVakmenu(), inBeeld != 0);
        // The notice names the store's year, not today's. It is reached by the row with only 2022.
        if (!inBeeld)
            QCOMPARE(m.nietIngeschreven(), u"Niet ingeschreven voor "_s + Schooljaar{storejaar}.label() +
                                               u". Klik een jaar hierboven om het te bekijken."_s);
    }

    // A chip sets the chosen year; the block never writes its fallback back.
    void chips() {
        // 2024 keeps its single Piano, while 2025 gets two more enrolments: one without a subject
        // name and one for Samenspel.
        Blok b({2025, 2024});
        QList<Inschrijving> alle = b.a.inschrijvingen();
        alle.append(inschrijving(u"X"_s, u"L1"_s, 2025, QString()));
        alle.append(inschrijving(u"Y"_s, u"L1"_s, 2025, u"Samenspel"_s));
        // Only the 2025 enrolments get a study year, so one chip shows "2.1" and the other shows
        // the dash for a missing one.
        for (Inschrijving& i : alle)
            if (i.schooljaar == Schooljaar{2025})
                i.leerjaar = Leerjaar{2, 1};
        b.a.zetInschrijvingen(alle);
        InschrijvingenblokModel& m = b.open();
        const QList<InschrijvingenblokModel::Jaarchip> chips = m.chips();
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips[0].label, u"2025-26"_s);
        QCOMPARE(chips[0].leerjaar, u"2.1"_s);
        // Compared as sets, because the order of the subjects within a chip is not fixed by this
        // test.
        QCOMPARE(QSet(chips[0].vakken.begin(), chips[0].vakken.end()),
                 (QSet<QString>{u"Piano"_s, u"Samenspel"_s})); // the empty name left out
        QVERIFY(chips[0].huidig);
        QCOMPARE(chips[1].label, u"2024-25"_s);
        QCOMPARE(chips[1].leerjaar, u"—"_s);
        QCOMPARE(chips[1].vakken, QStringList{u"Piano"_s});
        QVERIFY(!chips[1].huidig);
        // 2025 is marked as current through the fallback alone; reading chips must not have stored
        // it as a choice.
        QVERIFY(!b.gekozen);
        // Attached after the reads above, so the count of one belongs to kiesJaar() alone.
        QSignalSpy gewijzigd(&m, &InschrijvingenblokModel::gewijzigd);
        m.kiesJaar(Schooljaar{2024});
        QCOMPARE(b.gekozen, Schooljaar{2024});
        QCOMPARE(gewijzigd.size(), 1);
        // The chips are asked for again because the list taken earlier is a copy that still marks
        // 2025.
        QCOMPARE(m.chips().at(1).huidig, true);
        QCOMPARE(m.kaarten().size(), 1);
        QCOMPARE(m.kaarten().first().inschrijving.id, u"I2024"_s);
    }

    // Two things decide the button. A card that is alone in its year removes the whole year, with
    // a text that changes at today's school year: up to 2024 it speaks of deleting data, from 2025
    // on of leaving. A card with another beside it removes just its subject, with the same text in
    // any year.
    void verwijderknop_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<bool>("tweede");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("symbool");
        QTest::addColumn<QString>("hulp");
        const QString enigeHulp = u"Haalt dit schooljaar weg bij deze leerling, met de lessen erin"_s;
        QTest::newRow("voorbij") << 2023LL << false << u"Alle gegevens van 2023–2024 verwijderen"_s
                                 << u"minus.circle"_s << enigeHulp;
        QTest::newRow("vorig jaar") << 2024LL << false << u"Alle gegevens van 2024–2025 verwijderen"_s
                                    << u"minus.circle"_s << enigeHulp;
        QTest::newRow("dit jaar") << 2025LL << false << u"Uitschrijven voor 2025–2026"_s << u"arrow.right"_s
                                  << enigeHulp;
        QTest::newRow("volgend jaar")
            << 2026LL << false << u"Uitschrijven voor 2026–2027"_s << u"arrow.right"_s << enigeHulp;
        QTest::newRow("tweede vak, voorbij") << 2023LL << true << u"Vak verwijderen"_s << u"minus.circle"_s
                                             << u"Haalt dit vak weg uit dit schooljaar"_s;
        QTest::newRow("tweede vak, dit jaar") << 2025LL << true << u"Vak verwijderen"_s << u"minus.circle"_s
                                              << u"Haalt dit vak weg uit dit schooljaar"_s;
    }
    void verwijderknop() {
        QFETCH(qint64, jaar);
        QFETCH(bool, tweede);
        QFETCH(QString, knop);
        QFETCH(QString, symbool);
        QFETCH(QString, hulp);
        Blok b({jaar});
        // Viool comes next to the Piano that Blok already made, so neither card is the only one of
        // its year.
        if (tweede)
            b.a.zetInschrijvingen(b.a.inschrijvingen() +
                                  QList{inschrijving(u"T"_s, u"L1"_s, jaar, u"Viool"_s)});
        // The choice is needed for the years other than 2025: without it the model would look at
        // the store's 2025, find no enrolment and give no cards.
        b.gekozen = Schooljaar{jaar};
        const QList<InschrijvingenblokModel::Kaart> kaarten = b.open().kaarten();
        QCOMPARE(kaarten.size(), tweede ? 2 : 1);
        for (const InschrijvingenblokModel::Kaart& k : kaarten) {
            QCOMPARE(k.enige, !tweede);
            QCOMPARE(k.knop, knop);
            QCOMPARE(k.symbool, symbool);
            QCOMPARE(k.hulp, hulp);
        }
    }

    // The question names the whole year or just the subject, and mentions lessons only when there
    // are some: 0 drops the clause, 1 takes the singular, 2 and 3 the plural.
    void vraag_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<bool>("tweede");
        QTest::addColumn<int>("lessen");
        QTest::addColumn<QString>("titel");
        QTest::newRow("enige, 0 lessen")
            << 2025LL << u"Piano"_s << false << 0 << u"De inschrijving voor 2025–2026 verwijderen?"_s;
        QTest::newRow("enige voorbij, 3 lessen")
            << 2023LL << u"Piano"_s << false << 3
            << u"De inschrijving voor 2023–2024, met 3 ingevulde lessen verwijderen?"_s;
        QTest::newRow("vak, 1 les") << 2025LL << u"Piano"_s << true << 1
                                    << u"Het vak Piano in 2025–2026, met 1 ingevulde les verwijderen?"_s;
        QTest::newRow("vak, 2 lessen")
            << 2025LL << u"Piano"_s << true << 2
            << u"Het vak Piano in 2025–2026, met 2 ingevulde lessen verwijderen?"_s;
        // An empty name is worded as "zonder naam", so the sentence still reads properly.
        QTest::newRow("vak zonder naam")
            << 2025LL << QString() << true << 0 << u"Het vak zonder naam in 2025–2026 verwijderen?"_s;
    }
    // The lessons are counted when the button is pressed.
    void vraag() {
        QFETCH(qint64, jaar);
        QFETCH(QString, vak);
        QFETCH(bool, tweede);
        QFETCH(int, lessen);
        QFETCH(QString, titel);
        Blok b;
        QList<Inschrijving> alle{inschrijving(u"I"_s, u"L1"_s, jaar, vak)};
        if (tweede)
            alle.append(inschrijving(u"T"_s, u"L1"_s, jaar, u"Viool"_s));
        b.a.zetInschrijvingen(alle);
        b.gekozen = Schooljaar{jaar};
        InschrijvingenblokModel& m = b.open();
        // The lessons enter the store after the model was opened. A count kept from the start
        // would still be 0 and fail the rows with lessons.
        QList<Les> lijst;
        // Each lesson is tied to enrolment I, the one to be removed.
        for (int i = 0; i < lessen; ++i)
            lijst.append(les(u"les"_s + QString::number(i), u"I"_s, jaar));
        b.a.zetLessen(lijst);
        if (vak.isEmpty())
            QCOMPARE(m.kaarten().first().titel, u"Vak zonder naam"_s);
        QSignalSpy gevraagd(&m, &InschrijvingenblokModel::verwijderingGevraagd);
        m.vraagVerwijdering(u"I"_s);
        QCOMPARE(gevraagd.size(), 1);
        QVERIFY(m.verwijdering());
        QCOMPARE(m.verwijdering()->titel(), titel);
        QCOMPARE(m.verwijdering()->knop, u"Verwijder"_s);
        QCOMPARE(m.verwijdering()->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        m.sluitVerwijdering();
        QVERIFY(!m.verwijdering());
        // An id without an enrolment raises no signal, so the count stays at the one from before.
        m.vraagVerwijdering(u"onbekend"_s);
        QCOMPARE(gevraagd.size(), 1);
    }

    void verwijderen_data() {
        QTest::addColumn<bool>("tweede");
        QTest::addColumn<qint64>("inBeeldNa");
        QTest::newRow("enige van het jaar: terug naar het jaar van de store") << false << 2025LL;
        QTest::newRow("een van twee vakken: het jaar blijft") << true << 2024LL;
    }
    void verwijderen() {
        QFETCH(bool, tweede);
        QFETCH(qint64, inBeeldNa);
        Blok b({2025, 2024});
        // Viool in 2024 remains after I2024 is gone, so the year keeps an enrolment and stays
        // chosen.
        if (tweede)
            b.a.zetInschrijvingen(b.a.inschrijvingen() +
                                  QList{inschrijving(u"T"_s, u"L1"_s, 2024, u"Viool"_s)});
        b.gekozen = Schooljaar{2024};
        InschrijvingenblokModel& m = b.open();
        m.vraagVerwijdering(u"I2024"_s);
        // Taken out as a copy of its own, since the question it came from is closed once it has
        // run.
        const auto uitvoeren = m.verwijdering()->uitvoeren;
        uitvoeren();
        QVERIFY(!b.a.inschrijvingMetId(u"I2024"_s));
        // The choice is cleared only when its year has become empty. The year in view then falls
        // back to 2025; with Viool left it remains 2024.
        QCOMPARE(b.gekozen.has_value(), tweede);
        QCOMPARE(m.jaarInBeeld(), Schooljaar{inBeeldNa});
        QVERIFY(!m.verwijdering());
    }

    // Removing the last enrolment of the year in view without one in the store's year: the notice.
    void laatsteJaarWeg() {
        // The store's year is 2025 and has no enrolment here, so after the removal there is no
        // year left to fall back to.
        Blok b({2024});
        b.gekozen = Schooljaar{2024};
        InschrijvingenblokModel& m = b.open();
        m.vraagVerwijdering(u"I2024"_s);
        m.verwijdering()->uitvoeren();
        QVERIFY(!b.gekozen);
        QVERIFY(!m.jaarInBeeld());
        QVERIFY(!m.heeftInschrijvingen());
    }

    void aanbod_data() {
        QTest::addColumn<QStringList>("vakken");
        QTest::addColumn<QStringList>("groep");
        QTest::addColumn<QStringList>("individueel");
        QTest::newRow("piano") << QStringList{u"Piano"_s} << QStringList{u"Samenspel"_s}
                               << QStringList{u"Viool"_s};
        // Lower-case "piano" does not occupy "Piano", which is therefore still offered, and the
        // names come out in alphabetical order.
        QTest::newRow("naam exact vergeleken")
            << QStringList{u"piano"_s} << QStringList{u"Samenspel"_s} << QStringList{u"Piano"_s, u"Viool"_s};
        QTest::newRow("alles bezet") << QStringList{u"Piano"_s, u"Viool"_s, u"Samenspel"_s} << QStringList{}
                                     << QStringList{};
    }
    void aanbod() {
        QFETCH(QStringList, vakken);
        QFETCH(QStringList, groep);
        QFETCH(QStringList, individueel);
        Blok b;
        QList<Inschrijving> alle;
        for (const QString& vak : vakken)
            alle.append(inschrijving(u"I"_s + vak, u"L1"_s, 2025, vak));
        alle.append(inschrijving(u"Oud"_s, u"L1"_s, 2024, u"Viool"_s)); // another year takes nothing
        b.a.zetInschrijvingen(alle);
        // Nothing is chosen, so the offer is worked out for 2025, the store's year.
        const InschrijvingenblokModel::Vakaanbod aanbod = b.open().aangebodenVakken();
        QCOMPARE(aanbod.groepsvakken, groep);
        QCOMPARE(aanbod.individueel, individueel);
    }

    // Adding shows the year first; a taken name changes nothing else.
    void vakToevoegen() {
        Blok b({2025, 2024});
        InschrijvingenblokModel& m = b.open();
        // 2025 was in view through the fallback. Adding to 2024 has to switch to that year, or the
        // new card would not be seen.
        m.vakToevoegen(u"Viool"_s, Schooljaar{2024});
        QCOMPARE(b.gekozen, Schooljaar{2024});
        QCOMPARE(m.kaarten().size(), 2);
        QCOMPARE(m.kaarten().at(1).titel, u"Viool"_s);
        // Cleared so that the next check can tell a newly written year from one left over.
        b.gekozen.reset();
        // Piano already exists in 2025. The year is still chosen, but no enrolment is added: the
        // total of 3 is the two from the start plus Viool.
        m.vakToevoegen(u"Piano"_s, Schooljaar{2025});
        QCOMPARE(b.gekozen, Schooljaar{2025});
        QCOMPARE(b.a.inschrijvingen().size(), 3);
    }

    void anderVak() {
        // The id joins the academy's id and the start year with a hyphen. The extra parentheses
        // keep the macro from splitting its argument at the comma inside the braces.
        QCOMPARE((InschrijvingenblokModel::Vakkeuze{u"a1"_s, Schooljaar{2025}}.id()), u"a1-2025"_s);
        Blok b({2025});
        InschrijvingenblokModel& m = b.open();
        QSignalSpy gevraagd(&m, &InschrijvingenblokModel::anderVakGevraagd);
        m.kiesAnderVak();
        QCOMPARE(gevraagd.size(), 1);
        // The request carries the pupil's academy and the year in view, which is 2025 without any
        // choice having been made.
        QCOMPARE(m.anderVak(), (InschrijvingenblokModel::Vakkeuze{u"A1"_s, Schooljaar{2025}}));
        m.sluitAnderVak();
        QVERIFY(!m.anderVak());
    }

    // Chips and cards come from the enrolments; the menu needs the pupil.
    void onbekendeLeerling() {
        Blok b;
        b.a.zetInschrijvingen({inschrijving(u"I"_s, u"weg"_s)});
        InschrijvingenblokModel& m = b.open(u"weg"_s);
        QCOMPARE(m.chips().size(), 1);
        QCOMPARE(m.kaarten().size(), 1);
        QVERIFY(!m.toontVakmenu());
        // Without a pupil there is no academy to choose a subject from, so the request is dropped
        // and nothing opens.
        m.kiesAnderVak();
        QVERIFY(!m.anderVak());
    }

    // The store's changes and a chosen year set from elsewhere redraw the card.
    void volgt() {
        Blok b({2025, 2024});
        InschrijvingenblokModel& m = b.open();
        QSignalSpy gewijzigd(&m, &InschrijvingenblokModel::gewijzigd);
        // Nothing was changed since opening, so no signal may follow; a needless one would mean a
        // needless redraw.
        m.volgGekozenJaar();
        QCOMPARE(gewijzigd.size(), 0);
        // The model cannot notice this write by itself, because it only has a callback to read the
        // value. Whoever sets the year from outside must call volgGekozenJaar() afterwards.
        b.gekozen = Schooljaar{2024};
        m.volgGekozenJaar();
        QCOMPARE(gewijzigd.size(), 1);
        b.a.zetInschrijvingen({});
        // A lower bound, because one change in the store may give more than one signal.
        QVERIFY(gewijzigd.size() >= 2);
    }
};

// Runs with a core application only, so the model has to work without widgets or a screen.
QTEST_GUILESS_MAIN(InschrijvingenblokModelTest)
#include "InschrijvingenblokModelTest.moc"
