/*
 * Drives the model behind a sheet that walks through a list of enrolments and records at which
 * hours each pupil can come, without any widget. `Kiezer` sets up a store, builds the model and
 * logs its callbacks; a test then clicks hours or blocks, presses foot buttons and compares the
 * texts, marks and stored choices. Marks live in the model until they are saved, after which a
 * planner may be asked for a proposal. Loads and proposals are coroutines, so several tests hold
 * an answer back with an `Asyncstroom` and release it after the model has moved on or is gone. A
 * model has to be loaded before its hours and marks mean anything, which is why most tests start
 * with `open`.
 */
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"

#include "Kern/Basis/Asyncstroom.h"
#include "Tarsendo/Lesmomenten/LesmomentkiezerModel.h"

#include <QTest>

#include "Metatypen.h"
#include <map>

using namespace Qt::StringLiterals;

using Model = LesmomentkiezerModel;
using Stand = Model::Stand;
using Soort = Model::Uitkomst::Soort;
using Actie = Model::Knop::Actie;

namespace {

// Begins are minutes after midnight: 840 is 14:00 and, with the default length of 50 minutes, such
// an hour ends at 890 or 14:50. Unless told otherwise the hour belongs to A1 and to 2025.
Lesuur uur(const QString& id, Weekdag dag, qint64 begin, const QString& academieId = u"A1"_s,
           qint64 jaar = 2025) {
    return lesuur(id, academieId, jaar, dag, begin);
}

// A loaded store on 2025 with pupils P1 (Ann) and P2 (Bert) of academy A1 and Q1 of A2.
struct Kiezer {
    // The order of these members matters. `a` refers to the store that `o` makes, so `o` comes
    // first; `model` uses `a` and comes later, so it is destroyed before the store.
    Opstelling o;
    Administratie& a;
    std::unique_ptr<Model> model;
    QStringList gebeurd;            // "sluit" and "weekrooster", in order
    QStringList gevraagd;           // the enrolments a proposal was asked for
    std::optional<Lesuur> antwoord; // what the fake planner answers

    // The store's own year is 2025. Hours of that year are set in `a`; tests that need another
    // year put its hours in `o.g`, from where the load fetches them.
    Kiezer() : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s), academie(u"A2"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Ann"_s), leerling(u"P2"_s, u"A1"_s, u"Bert"_s),
                         leerling(u"Q1"_s, u"A2"_s, u"Quinten"_s)});
        a.zetGeladen(true);
    }

    // The sheet, not loaded yet. `nep` answers every proposal with `antwoord`.
    Model& maak(QStringList ids, bool nep = true) {
        // Both callbacks only append a word to `gebeurd`, so a test can see whether the sheet
        // closed or went to the timetable, and in which order. A second call replaces the earlier
        // model.
        model = std::make_unique<Model>(
            a, std::move(ids), [this] { gebeurd.append(u"sluit"_s); },
            [this] { gebeurd.append(u"weekrooster"_s); });
        if (nep)
            model->zetVoorsteller([this](QString id) -> QCoro::Task<std::optional<Lesuur>> {
                gevraagd.append(id);
                co_return antwoord;
            });
        return *model;
    }
    // The sheet as first shown, its first year loaded.
    Model& open(QStringList ids, bool nep = true) {
        Model& m = maak(std::move(ids), nep);
        // Blocks until the load has finished, so callers can click and compare at once.
        wacht(m.laad());
        return m;
    }
    Model& m() { return *model; }
    // Fetches the enrolment from the store each time, to see what was really saved. `value()`
    // throws for an unknown id, which fails the test.
    Inschrijving nu(const QString& id) const { return a.inschrijvingMetId(id).value(); }

    QStringList knoppen() const {
        QStringList uit;
        // A disabled button gets the suffix " (uit)", so one comparison covers the texts, the
        // order and which buttons can be pressed.
        for (const Model::Knop& k : model->knoppen())
            uit.append(k.aan ? k.tekst : k.tekst + u" (uit)"_s);
        return uit;
    }
    Model::Uurbadge badge(const QString& id) const {
        for (const Model::Dagrij& dag : model->dagen())
            for (const Model::Uurbadge& b : dag.uren)
                if (b.lesuurId == id)
                    return b;
        // An hour without a badge yields a default badge. Its empty `lesuurId` tells it apart from
        // a real one.
        return {};
    }
    QList<Model::Blokbadge> blokken() const {
        QList<Model::Blokbadge> uit;
        for (const Model::Dagrij& dag : model->dagen())
            uit.append(dag.blokken);
        return uit;
    }
};

} // namespace

class LesmomentkiezerModelTest : public QObject {
    Q_OBJECT

private slots:
    // Three clicks on one hour: can, preferred, cleared, with the counters under way.
    void klik() {
        Kiezer k;
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::dinsdag, 840)});
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s)});
        Model& m = k.open({u"e1"_s});
        QCOMPARE(m.statustekst(), u"Nog niets aangeduid"_s);
        QCOMPARE(m.statussymbool(), std::nullopt);
        const QList<std::pair<Stand, QString>> verwacht{{Stand::kan, u"1 lesuren"_s},
                                                        {Stand::voorkeur, u"1 lesuren · 1 met voorkeur"_s},
                                                        {Stand::uit, u"Nog niets aangeduid"_s}};
        // Each pass makes one click and compares the state with the counter text. The third click
        // brings back the opening sentence instead of a count of zero.
        for (const auto& [stand, tellers] : verwacht) {
            m.klik(u"U1"_s);
            QCOMPARE(k.badge(u"U1"_s).stand, stand);
            QCOMPARE(m.tellers(), tellers);
        }
        QCOMPARE(k.badge(u"U1"_s).tekst, u"14:00–14:50"_s);
        QCOMPARE(m.dagen().first().naam, u"Dinsdag"_s);
        // Nothing is stored by clicking.
        QVERIFY(k.o.schrijfacties().isEmpty());
    }

    // The counters count every key, also of hours not shown.
    void tellers() {
        Kiezer k;
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840), uur(u"U2"_s, Weekdag::maandag, 900),
                        uur(u"B1"_s, Weekdag::maandag, 840, u"A2"_s)});
        Inschrijving e = inschrijving(u"e1"_s, u"P1"_s);
        // U1 is stored twice, first as preferred and later without preference. Loading must merge
        // the two into one key that stays preferred.
        e.lesmomenten = {lesmomentkeuze(u"U1"_s, true), lesmomentkeuze(u"B1"_s, true),
                         lesmomentkeuze(u"U1"_s)};
        k.a.zetInschrijvingen({e});
        Model& m = k.open({u"e1"_s});
        QCOMPARE(m.keuzes(), (QHash<QString, bool>{{u"U1"_s, true}, {u"B1"_s, true}}));
        m.klik(u"U2"_s);
        // U1, B1 and U2 make three hours, of which U1 and B1 are preferred. B1 belongs to A2 and
        // Ann to A1, so only U1 and U2 are among `uren`.
        QCOMPARE(m.tellers(), u"3 lesuren · 2 met voorkeur"_s);
        QCOMPARE(m.uren().size(), 2);
    }

    // Runs of back-to-back hours of a day get a block badge; a run is made from the hours alone.
    void blokken_data() {
        QTest::addColumn<QList<Lesuur>>("uren");
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QStringList>("ids");
        // Hours of 50 minutes from 840, 890 and 940 touch each other: 14:00 to 14:50, to 15:40, to
        // 16:30. The block's id joins the ids of its hours with a plus sign.
        QTest::newRow("drie aansluitend")
            << QList{uur(u"a"_s, Weekdag::maandag, 840), uur(u"b"_s, Weekdag::maandag, 890),
                     uur(u"c"_s, Weekdag::maandag, 940)}
            << QStringList{u"hele blok 14:00–16:30"_s} << QStringList{u"a+b+c"_s};
        // The first hour ends at 890 and the second begins at 900. Those ten minutes break the
        // run, and a single hour gets no block badge.
        QTest::newRow("met een gat") << QList{uur(u"a"_s, Weekdag::maandag, 840),
                                              uur(u"b"_s, Weekdag::maandag, 900)}
                                     << QStringList{} << QStringList{};
        // Two hours share the begin 840, so they cannot follow each other. Only b, the later one
        // in the list, joins c at 890; a stays on its own and the block runs from 840 to 940.
        QTest::newRow("twee om 14:00")
            << QList{uur(u"a"_s, Weekdag::maandag, 840), uur(u"b"_s, Weekdag::maandag, 840),
                     uur(u"c"_s, Weekdag::maandag, 890)}
            << QStringList{u"hele blok 14:00–15:40"_s} << QStringList{u"b+c"_s};
        // The minutes would fit, 890 after 840, but a run never crosses from one day into the
        // next.
        QTest::newRow("andere dag sluit niet aan")
            << QList{uur(u"a"_s, Weekdag::maandag, 840), uur(u"b"_s, Weekdag::dinsdag, 890)} << QStringList{}
            << QStringList{};
    }
    void blokken() {
        QFETCH(QList<Lesuur>, uren);
        QFETCH(QStringList, teksten);
        QFETCH(QStringList, ids);
        Kiezer k;
        k.a.zetLesuren(uren);
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s)});
        k.open({u"e1"_s});
        // Marks never split a run.
        k.m().klik(u"a"_s);
        // Two clicks make a preferred while its neighbours stay unmarked, the most uneven marking
        // there is. Texts and ids of the blocks must be the same as without marks.
        k.m().klik(u"a"_s);
        QStringList gezien;
        QStringList gezienIds;
        for (const Model::Blokbadge& b : k.blokken()) {
            gezien.append(b.tekst);
            gezienIds.append(b.blok.id());
        }
        QCOMPARE(gezien, teksten);
        QCOMPARE(gezienIds, ids);
    }

    // A block click fills what is missing and keeps preferences; once all is marked it clears all.
    // The block badge never shows a preference.
    void klikBlok() {
        Kiezer k;
        k.a.zetLesuren({uur(u"a"_s, Weekdag::woensdag, 840), uur(u"b"_s, Weekdag::woensdag, 890)});
        Inschrijving e = inschrijving(u"e1"_s, u"P1"_s);
        e.lesmomenten = {lesmomentkeuze(u"a"_s, true)};
        k.a.zetInschrijvingen({e});
        Model& m = k.open({u"e1"_s});
        QCOMPARE(k.blokken().size(), 1);
        // One of the two hours is marked, yet the badge stays off: it turns on only when the whole
        // block is marked. The help text therefore announces filling, not clearing.
        QCOMPARE(k.blokken().first().stand, Stand::uit);
        QCOMPARE(k.blokken().first().hulp, u"Klik: alle uren van dit blok kunnen"_s);

        m.klikBlok(k.blokken().first().blok);
        // The click adds b as a plain choice and leaves the preference of a as it was.
        QCOMPARE(m.keuzes(), (QHash<QString, bool>{{u"a"_s, true}, {u"b"_s, false}}));
        QCOMPARE(k.blokken().first().stand, Stand::kan);
        QCOMPARE(k.blokken().first().hulp, u"Klik om het hele blok te wissen"_s);

        m.klik(u"b"_s); // both preferred: still only `kan`
        QCOMPARE(k.blokken().first().stand, Stand::kan);

        // Every hour is marked now, so the same call clears, and the preferences go along with the
        // rest.
        m.klikBlok(k.blokken().first().blok);
        QVERIFY(m.keuzes().isEmpty());
        QCOMPARE(k.blokken().first().stand, Stand::uit);
    }

    // Stored choices of hours that are gone are dropped when the year loads, but only when that year
    // has a weekly hour at all; another academy's hour of the year stays, counted and not shown.
    void snoeien_data() {
        QTest::addColumn<QList<Lesuur>>("uren");
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<bool>("leesfout");
        QTest::addColumn<QStringList>("over");
        // `over` lists, sorted, the keys that remain of the stored U1, weg and B1. Here the year
        // has weekly hours, so weg goes, while B1 stays because it exists at A2.
        QTest::newRow("jaar met weekuren")
            << QList{uur(u"U1"_s, Weekdag::maandag, 840), uur(u"B1"_s, Weekdag::maandag, 840, u"A2"_s)}
            << qint64(2025) << false << QStringList{u"B1"_s, u"U1"_s};
        // The store's only hour is of 2024, so 2025 counts as having none. Nothing can then be
        // told to be gone, and all three choices stay.
        QTest::newRow("alleen een ander jaar")
            << QList{uur(u"U1"_s, Weekdag::maandag, 840, u"A1"_s, 2024)} << qint64(2025) << false
            << QStringList{u"B1"_s, u"U1"_s, u"weg"_s};
        // The year 2026 is fetched and holds only U1. B1 is not an hour of that year and is
        // dropped just like weg.
        QTest::newRow("ander jaar, gelezen") << QList{uur(u"U1"_s, Weekdag::maandag, 840, u"A1"_s, 2026)}
                                             << qint64(2026) << false << QStringList{u"U1"_s};
        // The same hour, but reading fails. An unreadable year must not cost the pupil stored
        // choices, so all three stay.
        QTest::newRow("ander jaar, onleesbaar")
            << QList{uur(u"U1"_s, Weekdag::maandag, 840, u"A1"_s, 2026)} << qint64(2026) << true
            << QStringList{u"B1"_s, u"U1"_s, u"weg"_s};
    }
    void snoeien() {
        QFETCH(QList<Lesuur>, uren);
        QFETCH(qint64, jaar);
        QFETCH(bool, leesfout);
        QFETCH(QStringList, over);
        Kiezer k;
        // Only 2025 is the store's current year. Hours of another year go behind it, so that the
        // model has to fetch them and `leesfout` has something to act on.
        if (jaar == 2025)
            k.a.zetLesuren(uren);
        else
            k.o.g->lesuren = uren;
        k.o.g->lezenFaalt = leesfout;
        Inschrijving e = inschrijving(u"e1"_s, u"P1"_s, jaar);
        e.lesmomenten = {lesmomentkeuze(u"U1"_s), lesmomentkeuze(u"weg"_s), lesmomentkeuze(u"B1"_s)};
        k.a.zetInschrijvingen({e});
        Model& m = k.open({u"e1"_s});
        // Loading must also end when the read failed; otherwise the sheet would stay waiting.
        QVERIFY(!m.laadt());
        QCOMPARE(m.jaar()->schooljaar, Schooljaar{jaar});
        QStringList sleutels = m.keuzes().keys();
        // QHash has no fixed order, so the keys are sorted before comparing.
        sleutels.sort();
        QCOMPARE(sleutels, over);
    }

    // "Bewaar" stores the pupil's own hours in timetable order, whatever the click order; a choice for
    // another academy's hour is not stored again.
    void bewaarVolgorde() {
        Kiezer k;
        k.a.zetLesuren({uur(u"D1"_s, Weekdag::dinsdag, 600), uur(u"M2"_s, Weekdag::maandag, 900),
                        uur(u"M1"_s, Weekdag::maandag, 840), uur(u"B1"_s, Weekdag::maandag, 600, u"A2"_s)});
        Inschrijving e = inschrijving(u"e1"_s, u"P1"_s);
        e.lesmomenten = {lesmomentkeuze(u"B1"_s)};
        k.a.zetInschrijvingen({e});
        Model& m = k.open({u"e1"_s});
        m.klik(u"D1"_s);
        // M2 is clicked twice and becomes preferred; D1 and M1 are clicked once. The click order
        // D1, M2, M1 differs on purpose from the timetable order M1, M2, D1, which goes by day and
        // then by begin.
        m.klik(u"M2"_s);
        m.klik(u"M2"_s);
        m.klik(u"M1"_s);
        m.druk(Actie::bewaar);
        const QList<Lesmomentkeuze> bewaard = k.nu(u"e1"_s).lesmomenten;
        QStringList ids;
        for (const Lesmomentkeuze& c : bewaard)
            ids.append(c.lesuurId);
        QCOMPARE(ids, (QStringList{u"M1"_s, u"M2"_s, u"D1"_s}));
        // The stored choice equals one made from the hour itself, so it records the hour's own
        // data and not just its id. The entry for D1 below confirms this with its weekday.
        QCOMPARE(bewaard.at(1), Lesmomentkeuze::vanLesuur(uur(u"M2"_s, Weekdag::maandag, 900), true));
        QCOMPARE(bewaard.at(2).voorkeur, false);
        QCOMPARE(bewaard.at(2).weekdag, Weekdag::dinsdag);
        QCOMPARE(k.gevraagd, QStringList{u"e1"_s});
    }

    // What "Bewaar" ends in, and whether the planner is asked at all.
    void uitkomsten_data() {
        QTest::addColumn<QStringList>("klikken");
        QTest::addColumn<QStringList>("lesuurIds");
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<std::optional<Lesuur>>("antwoord");
        QTest::addColumn<bool>("gevraagd");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("symbool");
        // A planner's answer of Tuesday 960, or 16:00. It is also given to rows where the planner
        // must not be asked, so that a needless question would show up as a proposal in the text.
        const Lesuur dinsdag = uur(u"U2"_s, Weekdag::dinsdag, 960);
        QTest::newRow("niets aangeduid")
            << QStringList{} << QStringList{} << u"Ann"_s << std::optional(dinsdag) << false
            << u"Bewaard, zonder lesmomenten."_s << u"checkmark"_s;
        QTest::newRow("heeft al een lesuur")
            << QStringList{u"U1"_s} << QStringList{u"U2"_s} << u"Ann"_s << std::optional(dinsdag) << false
            << u"Bewaard. Ann heeft al een lesuur."_s << u"checkmark"_s;
        // An hour at A2 counts as having an hour too. The first name is empty here, which brings
        // up the wording "Deze leerling".
        QTest::newRow("lesuur van een andere academie")
            << QStringList{u"U1"_s} << QStringList{u"B1"_s} << QString() << std::optional(dinsdag) << false
            << u"Bewaard. Deze leerling heeft al een lesuur."_s << u"checkmark"_s;
        // Neither a one-off hour nor an hour of 2024 counts as a weekly place in 2025, so the
        // planner is still asked.
        QTest::newRow("alleen een los of oud uur")
            << QStringList{u"U1"_s} << QStringList{u"los"_s, u"oud"_s} << u"Ann"_s << std::optional(dinsdag)
            << true << u"Voorstel: dinsdag 16:00–16:50"_s << u"sparkles"_s;
        // The planner is asked and answers with nothing. The choices are stored all the same; only
        // the text and the symbol differ.
        QTest::newRow("geen plaats")
            << QStringList{u"U1"_s} << QStringList{} << u"Ann"_s << std::optional<Lesuur>() << true
            << u"Bewaard. Op de gekozen lesmomenten is nu geen plaats; bekijk het in Voorlopig lesrooster."_s
            << u"exclamationmark.triangle"_s;
    }
    void uitkomsten() {
        QFETCH(QStringList, klikken);
        QFETCH(QStringList, lesuurIds);
        QFETCH(QString, voornaam);
        QFETCH(std::optional<Lesuur>, antwoord);
        QFETCH(bool, gevraagd);
        QFETCH(QString, tekst);
        QFETCH(QString, symbool);
        Kiezer k;
        Lesuur los = uur(u"los"_s, Weekdag::maandag, 600);
        // A date makes this hour one-off instead of weekly. 3 November 2025 is a Monday, matching
        // the weekday and the 10:00 begin it was made with.
        los.eenmaligOp = dagInBrussel(2025, 11, 3, 10);
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840), uur(u"U2"_s, Weekdag::dinsdag, 960),
                        uur(u"B1"_s, Weekdag::maandag, 840, u"A2"_s), los,
                        uur(u"oud"_s, Weekdag::maandag, 840, u"A1"_s, 2024)});
        k.a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, voornaam)});
        Inschrijving e = inschrijving(u"e1"_s, u"P1"_s);
        e.lesuurIds = lesuurIds;
        // This hour no longer exists and the year has weekly hours, so the load prunes the choice.
        // That is why exactly as many choices are stored as there were clicks.
        e.lesmomenten = {lesmomentkeuze(u"weg"_s)};
        k.a.zetInschrijvingen({e});
        k.antwoord = antwoord;
        Model& m = k.open({u"e1"_s});
        for (const QString& id : klikken)
            m.klik(id);
        m.druk(Actie::bewaar);
        QTRY_VERIFY(!m.bezig());
        QCOMPARE(m.statustekst(), tekst);
        QCOMPARE(m.statussymbool(), std::optional(symbool));
        QCOMPARE(k.gevraagd, gevraagd ? QStringList{u"e1"_s} : QStringList{});
        QCOMPARE(k.nu(u"e1"_s).lesmomenten.size(), klikken.size());
        QCOMPARE(k.knoppen(), QStringList{u"Klaar"_s});
        // The badges still answer, but nothing more is stored.
        m.klik(u"U2"_s);
        m.bewaar();
        QCOMPARE(k.nu(u"e1"_s).lesmomenten.size(), klikken.size());
        QCOMPARE(k.gevraagd.size(), gevraagd ? 1 : 0);
    }

    // Without a stand-in, the store's planner proposes and keeps the proposal on the enrolment.
    void voorstelVanDePlanner() {
        Kiezer k;
        Lesuur vol = uur(u"U1"_s, Weekdag::maandag, 840);
        // Room for one pupil, and Bert's enrolment below takes it. Ann can come at both hours, so
        // U2 is the only one left to propose.
        vol.maxLeerlingen = 1;
        Lesuur vrij = uur(u"U2"_s, Weekdag::dinsdag, 960);
        vrij.maxLeerlingen = 1;
        k.a.zetLesuren({vol, vrij});
        Inschrijving ander = inschrijving(u"e2"_s, u"P2"_s);
        ander.lesuurIds = {u"U1"_s};
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s), ander});
        Model& m = k.open({u"e1"_s}, false);
        m.klik(u"U1"_s);
        m.klik(u"U2"_s);
        m.bewaar();
        QTRY_VERIFY(m.uitkomst().has_value());
        QCOMPARE(m.statustekst(), u"Voorstel: dinsdag 16:00–16:50"_s);
        QCOMPARE(k.nu(u"e1"_s).voorstel, (Lesuurvoorstel{u"U2"_s, false}));
    }

    // A proposal that answers after the sheet moved on belongs to the pupil it was asked for: it is
    // not shown under the next one and does not end that one's own proposal.
    void laatAntwoord() {
        Kiezer k;
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840), uur(u"U2"_s, Weekdag::dinsdag, 960)});
        k.a.zetInschrijvingen(
            {inschrijving(u"e1"_s, u"P1"_s), inschrijving(u"e2"_s, u"P2"_s), inschrijving(u"e3"_s, u"P1"_s)});
        // One source per enrolment, so the test decides when and in which order the questions are
        // answered.
        std::map<QString, Asyncstroom<std::optional<Lesuur>>::Bron> bronnen;
        Model& m = k.open({u"e1"_s, u"e2"_s, u"e3"_s}, false);
        int beantwoord = 0;
        m.zetVoorsteller([&bronnen, &beantwoord](QString id) -> QCoro::Task<std::optional<Lesuur>> {
            auto [stroom, bron] = Asyncstroom<std::optional<Lesuur>>::maak();
            bronnen.insert_or_assign(id, bron);
            const std::optional<std::optional<Lesuur>> antwoord = co_await stroom.volgende();
            ++beantwoord;
            // The outer optional is empty when the stream ends without a value; the inner one is
            // empty when the planner found no place. Both become "no hour" here.
            co_return antwoord.value_or(std::nullopt);
        });
        m.klik(u"U1"_s);
        m.druk(Actie::bewaar);
        QVERIFY(m.bezig());
        // While the proposal is out saving again is blocked, but skipping is not. The status line
        // keeps showing the counters until there is an outcome.
        QCOMPARE(k.knoppen(), (QStringList{u"Stop"_s, u"Sla over"_s, u"Bewaar (uit)"_s}));
        QCOMPARE(m.statustekst(), u"1 lesuren"_s);

        m.druk(Actie::slaOver);
        QCOMPARE(m.index(), 1);
        QCOMPARE(m.titel(), u"Wanneer kan Bert?"_s);
        // Moving on ends the waiting for this sheet, although the question for e1 is still open.
        QVERIFY(!m.bezig());
        m.klik(u"U2"_s);
        m.druk(Actie::bewaar);
        QVERIFY(m.bezig());

        bronnen.at(u"e1"_s).geef(uur(u"U1"_s, Weekdag::maandag, 840));
        // Waiting for the counter proves that the late answer has come through. Without it the
        // checks below could pass merely because nothing had arrived yet.
        QTRY_COMPARE(beantwoord, 1);
        QVERIFY(m.bezig());
        QCOMPARE(m.uitkomst(), std::nullopt);
        QCOMPARE(m.statustekst(), u"1 lesuren"_s);

        // Now the question that belongs to the pupil on screen is answered, and only this one ends
        // the waiting and sets an outcome.
        bronnen.at(u"e2"_s).geef(std::nullopt);
        QTRY_VERIFY(!m.bezig());
        QCOMPARE(m.uitkomst(), Model::Uitkomst::van(Soort::nergens));
        QCOMPARE(k.knoppen(), (QStringList{u"Stop"_s, u"Volgende leerling"_s}));
    }

    // The sheet may go while a proposal or a load is out; their answers then touch nothing.
    void weggegooid() {
        Kiezer k;
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840)});
        k.o.g->lesuren = {uur(u"N1"_s, Weekdag::maandag, 840, u"A1"_s, 2026)};
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s), inschrijving(u"e2"_s, u"P2"_s, 2026)});
        auto [stroom, bron] = Asyncstroom<std::optional<Lesuur>>::maak();
        Model& m = k.open({u"e1"_s, u"e2"_s}, false);
        int beantwoord = 0;
        m.zetVoorsteller([stroom, &beantwoord](QString) -> QCoro::Task<std::optional<Lesuur>> {
            const std::optional<std::optional<Lesuur>> antwoord = co_await stroom.volgende();
            ++beantwoord;
            co_return antwoord.value_or(std::nullopt);
        });
        m.klik(u"U1"_s);
        m.bewaar();
        QVERIFY(m.bezig());
        k.model.reset();
        bron.geef(uur(u"U1"_s, Weekdag::maandag, 840));
        QTRY_COMPARE(beantwoord, 1);

        // A load of another year that answers after the sheet went.
        auto [poort, poortbron] = Asyncstroom<int>::maak();
        // While this gate is open the fetch of 2026 stays pending, so the model can be destroyed
        // in the middle of its load. Closing the source afterwards lets the fetch go on.
        k.o.g->poort = poort;
        Model& tweede = k.maak({u"e2"_s});
        tweede.laad();
        QVERIFY(tweede.laadt());
        k.model.reset();
        poortbron.sluit();
        QTRY_COMPARE(k.o.g->log.count(u"haalInschrijvingen 2026"_s), 1);
        // Neither destroying the sheet nor the late answers may call the callbacks.
        QVERIFY(k.gebeurd.isEmpty());
    }

    // A load of the pupil before that answers after moving on is not taken for the next pupil.
    void laatJaar() {
        Kiezer k;
        k.o.g->lesuren = {uur(u"N1"_s, Weekdag::maandag, 840, u"A1"_s, 2026)};
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840)});
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s, 2026), inschrijving(u"e2"_s, u"P2"_s, 2026)});
        auto [poort, bron] = Asyncstroom<int>::maak();
        k.o.g->poort = poort;
        // Both known enrolments are of 2026, so each needs a fetch, and the gate holds them both.
        // The third id is not in the store.
        Model& m = k.maak({u"e1"_s, u"e2"_s, u"weg"_s});
        m.laad();
        // Skipping starts the load of the next enrolment by itself. By the second skip two fetches
        // are out, neither of them for the enrolment then on screen.
        m.druk(Actie::slaOver);
        QVERIFY(m.laadt());
        m.druk(Actie::slaOver);
        QCOMPARE(m.index(), 2);
        bron.sluit();
        // Waits until both fetches are in the log, so that the checks below see the state after
        // the late answers.
        QTRY_COMPARE(k.o.g->log.count(u"haalInschrijvingen 2026"_s), 2);
        // The unknown enrolment: nothing loads, nothing can be stored, skipping and closing still can.
        QVERIFY(m.laadt());
        QCOMPARE(m.titel(), u"Wanneer kan deze leerling?"_s);
        QCOMPARE(m.ondertitel(), QString());
        QCOMPARE(k.knoppen(), (QStringList{u"Stop"_s, u"Bewaar (uit)"_s}));
        m.bewaar();
        QCOMPARE(m.uitkomst(), std::nullopt);
        m.druk(Actie::sluit);
        QCOMPARE(k.gebeurd, QStringList{u"sluit"_s});
    }

    // The foot through three pupils, and through one.
    void knoppen() {
        // U1 is already stored as preferred for the second pupil and nothing for the others, which
        // makes marks carried over from one pupil to the next visible.
        Kiezer k;
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840)});
        Inschrijving tweede = inschrijving(u"e2"_s, u"P2"_s);
        tweede.lesmomenten = {lesmomentkeuze(u"U1"_s, true)};
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s), tweede, inschrijving(u"e3"_s, u"P1"_s)});
        Model& m = k.open({u"e1"_s, u"e2"_s, u"e3"_s});
        QCOMPARE(m.positie(), std::optional(u"1 van 3"_s));
        QCOMPARE(k.knoppen(), (QStringList{u"Stop"_s, u"Sla over"_s, u"Bewaar"_s}));
        QCOMPARE(m.knoppen().at(1).plat, true);
        QCOMPARE(m.knoppen().last().vol, true);
        QCOMPARE(m.knoppen().last().sneltoets, Model::Knop::Sneltoets::standaard);
        // Nothing is marked, so saving has its outcome at once and no planner is awaited; the
        // buttons can be compared directly.
        m.druk(Actie::bewaar);
        QCOMPARE(k.knoppen(), (QStringList{u"Stop"_s, u"Volgende leerling"_s}));
        m.klik(u"U1"_s); // marks for the next one are its own

        m.druk(Actie::volgende);
        QCOMPARE(m.positie(), std::optional(u"2 van 3"_s));
        QCOMPARE(m.uitkomst(), std::nullopt);
        // These are the second pupil's stored marks. Had the click made after saving been carried
        // over, U1 would not have kept exactly this preference.
        QCOMPARE(m.keuzes(), (QHash<QString, bool>{{u"U1"_s, true}}));
        QCOMPARE(k.knoppen(), (QStringList{u"Stop"_s, u"Sla over"_s, u"Bewaar"_s}));

        m.druk(Actie::slaOver);
        QCOMPARE(m.positie(), std::optional(u"3 van 3"_s));
        QCOMPARE(k.knoppen(), (QStringList{u"Stop"_s, u"Bewaar"_s}));
        // The button is not there, but the action can still be sent. It must neither move past the
        // end nor close the sheet.
        m.druk(Actie::slaOver); // not offered for the last one
        QCOMPARE(m.index(), 2);
        m.druk(Actie::bewaar);
        QCOMPARE(k.knoppen(), QStringList{u"Klaar"_s});
        // Saving the last pupil does not close the sheet; only the press on "Klaar" does.
        QVERIFY(k.gebeurd.isEmpty());
        m.druk(Actie::sluit);
        QCOMPARE(k.gebeurd, QStringList{u"sluit"_s});

        Kiezer een;
        een.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s)});
        Model& alleen = een.open({u"e1"_s});
        QCOMPARE(alleen.positie(), std::nullopt);
        QCOMPARE(een.knoppen(), (QStringList{u"Later"_s, u"Bewaar"_s}));
        // With no next pupil left, moving on means closing.
        alleen.volgende();
        QCOMPARE(een.gebeurd, QStringList{u"sluit"_s});
    }

    void kop_data() {
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QString>("familienaam");
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<bool>("leerjaar");
        QTest::addColumn<bool>("leerling");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("ondertitel");
        // The subtitle joins its parts with a dot in the middle, and a missing part disappears
        // together with its separator.
        QTest::newRow("alles") << u"Ann"_s << u"Peeters"_s << u"Piano"_s << true << true
                               << u"Wanneer kan Ann?"_s
                               << u"Ann Peeters · Piano · leerjaar 3.2 · 2025–2026"_s;
        QTest::newRow("geen vak of leerjaar") << u"Ann"_s << u"Peeters"_s << QString() << false << true
                                              << u"Wanneer kan Ann?"_s << u"Ann Peeters · 2025–2026"_s;
        QTest::newRow("geen voornaam") << QString() << u"Peeters"_s << u"Piano"_s << false << true
                                       << u"Wanneer kan deze leerling?"_s << u"Peeters · Piano · 2025–2026"_s;
        QTest::newRow("naamloos") << QString() << QString() << u"Piano"_s << false << true
                                  << u"Wanneer kan deze leerling?"_s
                                  << u"Naamloze leerling · Piano · 2025–2026"_s;
        // Here the enrolment points to a pupil the store lacks. The names of this row belong to
        // P1, so they must not appear in either text.
        QTest::newRow("leerling onbekend") << u"Ann"_s << u"Peeters"_s << u"Piano"_s << false << false
                                           << u"Wanneer kan deze leerling?"_s << u"Piano · 2025–2026"_s;
    }
    void kop() {
        QFETCH(QString, voornaam);
        QFETCH(QString, familienaam);
        QFETCH(QString, instrument);
        QFETCH(bool, leerjaar);
        QFETCH(bool, leerling);
        QFETCH(QString, titel);
        QFETCH(QString, ondertitel);
        Kiezer k;
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840)});
        // The leading colons reach the helper function, because the local bool `leerling` hides
        // its name.
        k.a.zetLeerlingen({::leerling(u"P1"_s, u"A1"_s, voornaam, familienaam)});
        Inschrijving e = inschrijving(u"e1"_s, leerling ? u"P1"_s : u"weg"_s, 2025, instrument);
        if (leerjaar)
            e.leerjaar = Leerjaar{3, 2};
        k.a.zetInschrijvingen({e});
        Model& m = k.open({u"e1"_s});
        QCOMPARE(m.titel(), titel);
        QCOMPARE(m.ondertitel(), ondertitel);
        QCOMPARE(m.instructie(),
                 u"Klik de lesuren aan waarop "_s + titel.mid(12).chopped(1) +
                     u" kan. Klik een tweede keer om als voorkeur te markeren. Een derde klik "
                     u"wist de selectie."_s);
        // Without its pupil no hour qualifies: the take-over card shows, and "Bewaar" stores nothing.
        QCOMPARE(m.toontOverneming(), !leerling);
        if (!leerling) {
            m.bewaar();
            QCOMPARE(m.statustekst(), u"Bewaard, zonder lesmomenten."_s);
        }
    }

    // No hours at the pupil's academy: the take-over card, worded for the enrolment's year; its way
    // to the week timetable first switches the store to that year, then closes and goes.
    void overneming_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QString>("knop");
        QTest::newRow("dit jaar") << qint64(2025) << u"Open het weekrooster"_s;
        QTest::newRow("volgend jaar") << qint64(2026) << u"Toon 2026–2027"_s;
    }
    void overneming() {
        QFETCH(qint64, jaar);
        QFETCH(QString, knop);
        Kiezer k;
        // Both years have an hour, but at A2, while P1 belongs to A1. The card must therefore go
        // by the pupil's academy and not by whether the year is empty.
        k.a.zetLesuren({uur(u"B1"_s, Weekdag::maandag, 840, u"A2"_s)});
        k.o.g->lesuren = {uur(u"N1"_s, Weekdag::maandag, 840, u"A2"_s, 2026)};
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s, jaar)});
        Model& m = k.open({u"e1"_s});
        QVERIFY(m.toontOverneming());
        QCOMPARE(m.overnemingsuitleg(), u"Maak ze in het weekrooster van "_s + Schooljaar{jaar}.label() +
                                            u": klik op een vrije plek voor een lesuur."_s);
        QCOMPARE(m.weekroosterknop(), knop);

        int eigen = 0;
        // Replaces the callback from the constructor. That is why `gebeurd` holds only "sluit"
        // afterwards and the visit to the timetable is counted in `eigen`.
        m.zetWeekrooster([&eigen] { ++eigen; });
        wacht(m.naarWeekrooster());
        QCOMPARE(k.a.schooljaar(), Schooljaar{jaar});
        QCOMPARE(k.gebeurd, QStringList{u"sluit"_s});
        QCOMPARE(eigen, 1);
    }

    // Hours taken over after loading show once the card's `klaar` loads again.
    void opnieuwLaden() {
        Kiezer k;
        k.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s)});
        Model& m = k.open({u"e1"_s});
        QVERIFY(m.toontOverneming());
        k.a.zetLesuren({uur(u"U1"_s, Weekdag::maandag, 840)});
        // A change in the store alone does not reach the sheet: it keeps what it had at its last
        // load, and the card goes only after `laad` runs again.
        QVERIFY(m.toontOverneming());
        wacht(m.laad());
        QVERIFY(!m.toontOverneming());
        QCOMPARE(m.uren().size(), 1);
    }
};

// The model needs an event loop for its coroutines but no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(LesmomentkiezerModelTest)
#include "LesmomentkiezerModelTest.moc"
