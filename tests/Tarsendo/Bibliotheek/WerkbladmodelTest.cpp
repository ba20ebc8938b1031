// The work editor's state on the sample pupils with a small shelf: the number rule, the optional texts,
// the parts with their grades folded in and renamed into the repertoire, the removal question, the
// arrows and when the editor writes.
#include "../../Kern/Opstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

using G = Werk::Graad;
using OG = std::optional<Werk::Graad>;
using ON = std::optional<qint64>;

namespace {

// The composer is filled in for each work built here, so a test that needs an incomplete work has
// to clear the composer or the title itself.
Werk maakWerk(const QString& id, const QString& titel, OG graad, ON nummer, QStringList delen = {}) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = u"Clementi"_s;
    w.graad = graad;
    w.nummer = nummer;
    w.opsomming = std::move(delen);
    return w;
}

// All items hang on the first sample enrolment and take their school year from it, so they differ
// in id, work and parts alone. Finished parts are a separate list; R1 names Rondo in both.
RepertoireItem item(const QString& id, const QString& werkId, QStringList delen, QStringList af = {}) {
    RepertoireItem r;
    r.id = id;
    r.inschrijvingId = Voorbeeld::inschrijvingen().first().id;
    r.schooljaar = Voorbeeld::inschrijvingen().first().schooljaar;
    r.werkId = werkId;
    r.delen = std::move(delen);
    r.afgewerkteDelen = std::move(af);
    return r;
}

// Name and path both follow from the id, so two calls with the same id give equal files. The tests
// rely on that when they compare a list against freshly built files.
Werk::Bestand bestand(const QString& id) {
    Werk::Bestand b;
    b.id = id;
    b.naam = id + u".pdf"_s;
    b.opslagPad = u"pad/"_s + id;
    return b;
}

// The 3rd grade goes up to 12, the 2nd grade to 5; W7 is number 7 of the 3rd grade.
struct Kast : Opstelling {
    // Made before the constructor body runs, after the Opstelling base it comes from. Models keep
    // working on this object, so a test declares its Kast before the model and the model is
    // destroyed first.
    Administratie& a = maak();
    Kast() {
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        Werk sonatine =
            maakWerk(u"W1"_s, u"Sonatine"_s, G::tweede, 5, {u"Allegro"_s, u"Andante"_s, u"Rondo"_s});
        // Part grades are keyed by part name, not by position: Allegro is 2nd grade, Rondo runs
        // from the 3rd to the 4th, and Andante has no grade at all.
        sonatine.deelgraden = {{u"Allegro"_s, G::tweede}, {u"Rondo"_s, G::derde}};
        sonatine.deeltotgraden = {{u"Rondo"_s, G::vierde}};
        // The next free numbers follow from these works: 13 in the 3rd grade, 6 in the 2nd and 1
        // in the 4th, which is empty. W9 has a number but no grade and so counts in none of them.
        a.zetWerken({sonatine, maakWerk(u"W7"_s, u"Menuet"_s, G::derde, 7),
                     maakWerk(u"W12"_s, u"Gavotte"_s, G::derde, 12),
                     maakWerk(u"W0"_s, u"Zonder nummer"_s, std::nullopt, std::nullopt),
                     maakWerk(u"W9"_s, u"Zonder graad"_s, std::nullopt, 9)});
        // Of W1's parts, Rondo is played by three items (R1, R2, R3), Allegro by one (R1) and
        // Andante by one (R3). R4 plays a Rondo of another work and must stay out of every count
        // and rename.
        a.zetRepertoire({item(u"R1"_s, u"W1"_s, {u"Allegro"_s, u"Rondo"_s}, {u"Rondo"_s}),
                         item(u"R2"_s, u"W1"_s, {u"Rondo"_s}),
                         item(u"R3"_s, u"W1"_s, {u"Rondo"_s, u"Andante"_s}),
                         item(u"R4"_s, u"W7"_s, {u"Rondo"_s})});
        // Pending events run first, so that whatever the filling set in motion is logged before
        // the log is emptied. Otherwise those entries could turn up later as writes of the test
        // itself.
        QCoreApplication::processEvents();
        g->log.clear();
    }
    // With both functions left empty the editor has no arrows. The preferences belong to the Kast,
    // so a second model from the same Kast sees what the first one stored.
    std::unique_ptr<Werkbladmodel> model(const Werk& w, Werkbladmodel::Buur buur = {},
                                         Werkbladmodel::Ga ga = {}) {
        return std::make_unique<Werkbladmodel>(a, w, std::move(buur), std::move(ga), &voorkeuren);
    }
    // The id must be on the shelf: the lookup result is dereferenced unchecked. The model receives
    // the work as it stands in the store at this moment.
    std::unique_ptr<Werkbladmodel> model(const QString& id) { return model(*a.werkMetId(id)); }
    // Runs the event loop once before reading the log, so a write that is still queued is counted
    // too.
    QStringList werkschrijfacties() {
        QCoreApplication::processEvents();
        return schrijfacties().filter(u"bewaarWerk"_s);
    }
};

} // namespace

// Each test builds its own Kast, so no row sees the changes of another. A slot ending in _data
// supplies the rows for the slot of the same name, which runs once per row.
class WerkbladmodelTest : public QObject {
    Q_OBJECT

private slots:
    // The number stays unless it is the next free one of its grade; a work without one gets one.
    void nummerregel_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stappen"); // g<grade> kiesGraad, v vanGraad, t totGraad, - wisGraad
        QTest::addColumn<OG>("graad");
        QTest::addColumn<OG>("van");
        QTest::addColumn<OG>("tot");
        QTest::addColumn<ON>("nummer");
        QTest::newRow("nieuw werk krijgt het volgende van de 3e graad")
            << u"nieuw"_s << u"v3"_s << OG(G::derde) << OG() << OG() << ON(13);
        // The first step gives 13. That is still the next free number of the 3rd grade, so the
        // change to the 2nd grade may replace it with 6.
        QTest::newRow("daarna de 2e graad: het volgende van de 2e")
            << u"nieuw"_s << u"v3 v2"_s << OG(G::tweede) << OG() << OG() << ON(6);
        // The next free number of the 3rd grade is 13, not 7, so 7 counts as a deliberate number
        // and moves along to the 4th grade.
        QTest::newRow("nummer 7 van de 3e blijft bij een andere graad")
            << u"W7"_s << u"v4"_s << OG(G::vierde) << OG() << OG() << ON(7);
        // The work itself is left out when the next number is worked out: without W12 the highest
        // of the 3rd grade is 7, so 8 would follow, and 12 is kept.
        QTest::newRow("het hoogste nummer blijft: zonder dit werk volgt 8")
            << u"W12"_s << u"v2"_s << OG(G::tweede) << OG() << OG() << ON(12);
        QTest::newRow("zonder nummer: het volgende van de 4e")
            << u"W0"_s << u"v4"_s << OG(G::vierde) << OG() << OG() << ON(1);
        QTest::newRow("een nummer zonder graad blijft")
            << u"W9"_s << u"v3"_s << OG(G::derde) << OG() << OG() << ON(9);
        QTest::newRow("wissen houdt het nummer") << u"W7"_s << u"-"_s << OG() << OG() << OG() << ON(7);
        // Choosing an end on a work with a single grade turns that grade into the start as well:
        // 3rd grade becomes the range 3rd to conservatory, with the 3rd still as shelf grade.
        QTest::newRow("bereik openen laat de kastgraad")
            << u"W7"_s << u"t5"_s << OG(G::derde) << OG(G::derde) << OG(G::conservatorium) << ON(7);
        // After g4 the range is 2nd to conservatory with shelf grade 4. Moving the start to the
        // 3rd leaves 4 inside the range, so it stays.
        QTest::newRow("begin binnen het bereik houdt de kastgraad")
            << u"W7"_s << u"v2 t5 g4 v3"_s << OG(G::vierde) << OG(G::derde) << OG(G::conservatorium) << ON(7);
        // Shelf grade 2 falls below the new start 3, so the start takes its place; the end at 4 is
        // untouched.
        QTest::newRow("begin buiten de kastgraad kiest het begin")
            << u"W7"_s << u"v2 t4 g2 v3"_s << OG(G::derde) << OG(G::derde) << OG(G::vierde) << ON(7);
        // Nothing lies above the conservatory, so the end at 4 cannot stand. Start and end both
        // go, and the conservatory becomes the single grade.
        QTest::newRow("conservatorium als begin sluit het bereik")
            << u"W7"_s << u"v2 t4 g4 v5"_s << OG(G::conservatorium) << OG() << OG() << ON(7);
        // Unlike a new start, a new end does not correct the shelf grade: 4 stays although the
        // range is now 2nd to 3rd.
        QTest::newRow("einde binnen laat de kastgraad buiten het bereik")
            << u"W7"_s << u"v2 t4 g4 t3"_s << OG(G::vierde) << OG(G::tweede) << OG(G::derde) << ON(7);
        // Without an end there is no range left. The work falls back to the start, the 2nd grade,
        // and not to the shelf grade 3 that was chosen in between.
        QTest::newRow("einde wissen kiest het begin")
            << u"W7"_s << u"v2 t4 g3 t-"_s << OG(G::tweede) << OG() << OG() << ON(7);
        QTest::newRow("einde zonder begin doet niets") << u"W0"_s << u"t4"_s << OG() << OG() << OG() << ON();
    }
    void nummerregel() {
        QFETCH(QString, id);
        QFETCH(QString, stappen);
        Kast k;
        // The new work N is never put in the store, so it cannot affect the numbers the shelf
        // gives out.
        const auto m =
            id == u"nieuw"_s ? k.model(maakWerk(u"N"_s, {}, std::nullopt, std::nullopt)) : k.model(id);
        // Turns the digit in a step into the enum value by subtracting 2: "2" is value 0, the 2nd
        // grade, and "5" is value 3, the conservatory. A dash means no grade.
        const auto graad = [](QStringView t) -> OG {
            return t == u"-" ? OG() : OG(Werk::Graad(t.toInt() - 2));
        };
        // Steps run from left to right on the same model, since the result depends on the state
        // the earlier ones left. The lone dash is tested first; "t-" starts with a letter and
        // reaches the last branch, where it clears the end.
        for (const QString& stap : stappen.split(u' ')) {
            if (stap == u"-"_s)
                m->wisGraad();
            else if (stap[0] == u'g')
                m->kiesGraad(graad(QStringView(stap).mid(1)));
            else if (stap[0] == u'v')
                m->kiesVanGraad(*graad(QStringView(stap).mid(1)));
            else
                m->kiesTotGraad(graad(QStringView(stap).mid(1)));
        }
        QTEST(m->werk().graad, "graad");
        QTEST(m->werk().vanGraad, "van");
        QTEST(m->werk().totGraad, "tot");
        QTEST(m->werk().nummer, "nummer");
    }

    // What the grade row shows and offers.
    void graadrij() {
        Kast k;
        const auto m = k.model(u"W1"_s);
        // The second value of a pill is true when it shows a placeholder instead of a chosen
        // grade.
        QCOMPARE(m->beginpil(), (Werkbladmodel::Pil{u"2e graad"_s, false}));
        QVERIFY(m->toontTot());
        QCOMPARE(m->eindpil(), (Werkbladmodel::Pil{u"—"_s, true}));
        // The dash plus the three grades above the 2nd: 3rd, 4th and conservatory.
        QCOMPARE(m->eindkeuzes().size(), 4);
        QCOMPARE(m->eindkeuzes().first().tekst, u"—"_s);
        QVERIFY(!m->toontKastgraad());
        m->kiesTotGraad(G::vierde);
        QCOMPARE(m->eindpil(), (Werkbladmodel::Pil{u"4e graad"_s, false}));
        QVERIFY(m->toontKastgraad());
        QCOMPARE(m->kastpil(), (Werkbladmodel::Pil{u"2e graad"_s, false}));
        // The shelf grade is chosen from the range with both ends included, here 2nd up to 4th.
        QCOMPARE(m->kastkeuzes(),
                 (QList<Werkbladmodel::Graadkeuze>{
                     {u"2e graad"_s, G::tweede}, {u"3e graad"_s, G::derde}, {u"4e graad"_s, G::vierde}}));
        // With the conservatory as start there is no higher grade to offer, so the end pill
        // disappears along with the range.
        m->kiesVanGraad(G::conservatorium);
        QVERIFY(!m->toontTot());
        QVERIFY(m->toontTeltDoor());
        m->wisGraad();
        QCOMPARE(m->beginpil(), (Werkbladmodel::Pil{u"—"_s, true}));
        QVERIFY(!m->toontTot());
        QVERIFY(!m->toontTeltDoor());
    }

    void kastnummer_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<ON>("nummer");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("cijfers") << u"12"_s << ON(12) << u"12"_s;
        QTest::newRow("letters vallen weg") << u"12a"_s << ON(12) << u"12"_s;
        QTest::newRow("geen cijfer") << u"abc"_s << ON() << QString();
        QTest::newRow("leeg") << QString() << ON() << QString();
        // Twenty digits do not fit in a qint64, whose largest value has nineteen. The result is no
        // number at all, not a cut-off one.
        QTest::newRow("te groot") << u"99999999999999999999"_s << ON() << QString();
        QTest::newRow("cijfers verspreid") << u"1 2-3"_s << ON(123) << u"123"_s;
    }
    void kastnummer() {
        QFETCH(QString, getypt);
        Kast k;
        const auto m = k.model(u"W7"_s);
        // W7 starts with number 7, so the rows without a number also show that unusable input
        // removes the old one instead of leaving it.
        m->zetKastnummerTekst(getypt);
        QTEST(m->werk().nummer, "nummer");
        QTEST(m->kastnummerTekst(), "getoond");
    }

    // An emptied optional text is stored absent; the warning follows title and composer.
    void optioneleTeksten() {
        Kast k;
        const auto m = k.model(u"W7"_s);
        m->zetArrangeur(u"Jan"_s);
        QCOMPARE(m->werk().arrangeur, std::optional<QString>(u"Jan"_s));
        m->zetArrangeur({});
        QCOMPARE(m->werk().arrangeur, std::nullopt);
        QVERIFY(m->kanBewaren());
        // A blank text is kept as typed, not turned into an absent one, yet it does not count as
        // filled in.
        m->zetComponist(u" \t"_s);
        QCOMPARE(m->werk().componist, std::optional<QString>(u" \t"_s));
        QVERIFY(!m->kanBewaren());
        m->zetComponist({});
        QCOMPARE(m->werk().componist, std::nullopt);
        QVERIFY(!m->componistIngevuld());
        m->zetComponist(u"Bach"_s);
        m->zetTitel(u"\n"_s); // a line break is no blank
        QVERIFY(m->kanBewaren());
        m->zetTitel(u"   "_s);
        QVERIFY(!m->kanBewaren());
        // The heading falls back to "Nieuw werk" for an empty title; one of spaces is shown as it
        // is, even though it blocks saving.
        QCOMPARE(m->koptitel(), u"   "_s);
        m->zetTitel({});
        QCOMPARE(m->koptitel(), u"Nieuw werk"_s);
    }

    void categorie() {
        Kast k;
        const auto m = k.model(u"W7"_s);
        QCOMPARE(m->categorietekst(), u"—"_s);
        QCOMPARE(m->categorieBuitenLijst(), std::nullopt);
        // Needs at least one category in the list, as the first one is taken unchecked.
        m->zetCategorie(m->categorieen().first().toUpper());
        QCOMPARE(m->categorieBuitenLijst(), std::nullopt); // the same name by its search form
        m->zetCategorie(u"Weg uit de lijst"_s);
        QCOMPARE(m->categorieBuitenLijst(), std::optional<QString>(u"Weg uit de lijst"_s));
        QCOMPARE(m->categorietekst(), u"Weg uit de lijst"_s);
    }

    // Grades move with their row; renamed, blanked, added and duplicate parts fold into the work.
    void vouwDelenIn() {
        Kast k;
        const auto m = k.model(u"W1"_s);
        QCOMPARE(m->deelgraad().size(), 3);
        QCOMPARE(m->deelgraad()[2], (Werkbladmodel::Deelgraad{G::derde, G::vierde}));
        m->zetDeelnaam(0, u"  Allegro vivace\t"_s); // renamed, keeps its grade
        m->zetDeelnaam(1, u" \t"_s);                // blanked, goes with its grade
        // The blanked row gets a grade on purpose: the fold must drop it and not leave a grade
        // under an empty name.
        m->zetVanGraad(G::tweede, 1);
        m->zetNieuwDeel(u"  Rondo "_s); // a duplicate of Rondo, added
        QVERIFY(m->kanDeelToevoegen());
        m->voegDeelToe();
        QCOMPARE(m->nieuwDeel(), QString());
        QCOMPARE(m->werk().opsomming.last(), u"Rondo"_s);
        // Row 3 is the Rondo just added. Row 2, also Rondo, keeps its own range from the 3rd to
        // the 4th, so until the fold the two rows have separate grades.
        m->zetVanGraad(G::vierde, 3);
        m->zetNieuwDeel(u" \t "_s);
        QVERIFY(!m->kanDeelToevoegen());
        m->voegDeelToe();
        QCOMPARE(m->werk().opsomming.size(), 4);

        // Names are trimmed and blank rows dropped here. Both Rondo rows stay in the list but
        // share one key in the grade maps, so the later start, the 4th, replaces the earlier 3rd.
        const Werk uit = m->vouwDelenIn(m->werk());
        QCOMPARE(uit.opsomming, (QStringList{u"Allegro vivace"_s, u"Rondo"_s, u"Rondo"_s}));
        QCOMPARE(uit.deelgraden,
                 (QMap<QString, G>{{u"Allegro vivace"_s, G::tweede}, {u"Rondo"_s, G::vierde}}));
        // The later Rondo has no higher grade: the earlier one's stays.
        QCOMPARE(uit.deeltotgraden, (QMap<QString, G>{{u"Rondo"_s, G::vierde}}));
        QCOMPARE(uit.titel, m->werk().titel);
    }

    void deelgraden() {
        Kast k;
        const auto m = k.model(u"W1"_s);
        QCOMPARE(m->deelVanPil(1), (Werkbladmodel::Pil{u"Graad"_s, true}));
        QVERIFY(!m->toontDeelTot(1));
        m->zetVanGraad(G::tweede, 1);
        // The choices depend on the row's own start: from the 2nd grade there are three higher
        // ones, plus the dash.
        QCOMPARE(m->deelTotKeuzes(1).size(), 4);
        m->zetTotGraad(G::vierde, 1);
        m->zetVanGraad(G::derde, 1); // below the end: the end stays
        QCOMPARE(m->deelgraadVan(1), (Werkbladmodel::Deelgraad{G::derde, G::vierde}));
        m->zetVanGraad(G::vierde, 1); // at the end: the end goes
        QCOMPARE(m->deelgraadVan(1), (Werkbladmodel::Deelgraad{G::vierde, std::nullopt}));
        m->zetTotGraad(G::conservatorium, 1);
        m->zetVanGraad(G::conservatorium, 1);
        QVERIFY(!m->toontDeelTot(1));
        QCOMPARE(m->deelgraadVan(1).tot, std::nullopt);
        // An index beyond the rows is ignored by the setter, and the pills answer with their
        // placeholders, so a late call for a vanished row does no harm to the others.
        m->zetVanGraad(G::tweede, 9); // no such row
        QCOMPARE(m->deelVanPil(9), (Werkbladmodel::Pil{u"Graad"_s, true}));
        QCOMPARE(m->deelTotPil(9), (Werkbladmodel::Pil{u"—"_s, true}));
    }

    // Removing keeps the three lists in step; a stale question removes nothing.
    void haalDeelWeg() {
        Kast k;
        const auto m = k.model(u"W1"_s);
        m->zetDeelInBewerking(0);
        // Index and name must both match. Row 1 is Andante here, so a question asked about Rondo
        // may not take it away.
        m->haalDeelWeg(1, u"Rondo"_s); // the name no longer stands there
        m->haalDeelWeg(3, u"Rondo"_s); // beyond the end
        QCOMPARE(m->werk().opsomming.size(), 3);
        QCOMPARE(m->deelInBewerking(), std::optional<int>(0));
        m->haalDeelWeg(1, u"Andante"_s);
        QCOMPARE(m->werk().opsomming, (QStringList{u"Allegro"_s, u"Rondo"_s}));
        // The stored names form a list parallel to the rows. Were it not shortened at the same
        // index, Rondo would be taken for the former Andante and a later save would rename the
        // wrong part.
        QCOMPARE(m->oorspronkelijk(), (QList<std::optional<QString>>{u"Allegro"_s, u"Rondo"_s}));
        QCOMPARE(m->deelgraad()[1], (Werkbladmodel::Deelgraad{G::derde, G::vierde}));
        // A successful removal ends the editing of any row, even row 0, which did not move; the
        // two refused calls above left it alone.
        QCOMPARE(m->deelInBewerking(), std::nullopt);
        QVERIFY(k.werkschrijfacties().isEmpty());
    }

    // The question comes only for a named part and until "Niet meer tonen".
    void vraagDeelWeg() {
        Kast k;
        const auto m = k.model(u"W1"_s);
        m->vraagDeelWeg(2);
        QCOMPARE(m->wegTeHalenDeel(), (Werkbladmodel::Opsommingsdeel{2, u"Rondo"_s, u"Rondo"_s}));
        QCOMPARE(Werkbladmodel::deelWeghalenTitel(*m->wegTeHalenDeel()), u"Het deel “Rondo” weghalen?"_s);
        m->zetDeelnaam(2, u"Rondo alla turca"_s);
        // The question still holds the name Rondo while row 2 now reads "Rondo alla turca", so the
        // removal is refused.
        m->haalDeelWeg(m->wegTeHalenDeel()->index, m->wegTeHalenDeel()->naam); // changed meanwhile
        QCOMPARE(m->werk().opsomming.size(), 3);
        m->zetWegTeHalenDeel(std::nullopt);

        m->zetDeelnaam(0, u"  "_s);
        m->vraagDeelWeg(0); // blank: at once
        QCOMPARE(m->wegTeHalenDeel(), std::nullopt);
        QCOMPARE(m->werk().opsomming.size(), 2);

        // Stored in the preferences and not in the work, which is why the model of W7 below knows
        // it too.
        m->zetDeelNietMeerVragen(true);
        QCOMPARE(k.voorkeuren.waarheid(Werkbladmodel::nietMeerVragenSleutel), std::optional(true));
        const auto ander = k.model(u"W7"_s);
        QVERIFY(ander->deelNietMeerVragen()); // for every work
        // Allegro is gone, so row 0 is now Andante. It has a name but is removed at once, because
        // questions are switched off.
        m->vraagDeelWeg(0);
        QCOMPARE(m->wegTeHalenDeel(), std::nullopt);
        QCOMPARE(m->werk().opsomming, QStringList{u"Rondo alla turca"_s});
    }

    // The count uses the stored name; a part added here only gets the short text.
    void uitleg_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("uitleg");
        const QString basis = u"Het is pas weg wanneer je het werk bewaart."_s;
        // R1, R2 and R3 play it. R1 counts once although Rondo is also among its finished parts,
        // and R4's Rondo belongs to W7.
        QTest::newRow("drie stukken")
            << 2 << u"3 repertoirestukken spelen dit deel; daar blijft de naam staan. "_s + basis;
        QTest::newRow("één stuk") << 1
                                  << u"Eén repertoirestuk speelt dit deel; daar blijft de naam staan. "_s +
                                         basis;
        QTest::newRow("hernoemd: de opgeslagen naam telt")
            << 0 << u"Eén repertoirestuk speelt dit deel; daar blijft de naam staan. "_s + basis;
        // Three items play a Rondo, but this row has no stored name, so none of them is linked to
        // it.
        QTest::newRow("hier toegevoegd") << 3 << basis;
    }
    void uitleg() {
        QFETCH(int, index);
        Kast k;
        const auto m = k.model(u"W1"_s);
        // Every row gets the same changes: row 0 renamed, rows 1 and 2 as stored, row 3 new.
        m->zetDeelnaam(0, u"Andante"_s);
        m->zetNieuwDeel(u"Rondo"_s);
        m->voegDeelToe();
        m->vraagDeelWeg(index);
        QVERIFY(m->wegTeHalenDeel());
        QTEST(m->deelWeghalenUitleg(*m->wegTeHalenDeel()), "uitleg");
    }

    // Renames of stored parts reach the items that play them, chosen and finished parts alike.
    void hernoemingen() {
        Kast k;
        const auto m = k.model(u"W1"_s);
        m->zetDeelnaam(2, u" Rondo finale "_s);
        // The blanked Andante leaves the work on saving, but R3 keeps playing it under its old
        // name; a rename to nothing would empty the item's part.
        m->zetDeelnaam(1, u"  "_s); // blank: carries nothing
        m->zetNieuwDeel(u"Coda"_s);
        m->voegDeelToe();
        m->zetDeelnaam(3, u"Coda II"_s); // added here: carries nothing
        QVERIFY(m->bewaar(false));
        // Gives a copy from the store as it is now, or an empty item for an unknown id, so a
        // missing item shows up as a failed comparison.
        const auto metId = [&](const QString& id) {
            for (const RepertoireItem& r : k.a.repertoire())
                if (r.id == id)
                    return r;
            return RepertoireItem{};
        };
        QCOMPARE(metId(u"R1"_s).delen, (QStringList{u"Allegro"_s, u"Rondo finale"_s}));
        QCOMPARE(metId(u"R1"_s).afgewerkteDelen, QStringList{u"Rondo finale"_s});
        QCOMPARE(metId(u"R2"_s).delen, QStringList{u"Rondo finale"_s});
        QCOMPARE(metId(u"R3"_s).delen, (QStringList{u"Rondo finale"_s, u"Andante"_s}));
        QCOMPARE(metId(u"R4"_s).delen, QStringList{u"Rondo"_s}); // another work
        const Werk opgeslagen = *k.a.werkMetId(u"W1"_s);
        QCOMPARE(opgeslagen.opsomming, (QStringList{u"Allegro"_s, u"Rondo finale"_s, u"Coda II"_s}));
        // The end grade moves to the new name as well, and nothing stays behind under Rondo.
        QCOMPARE(opgeslagen.deeltotgraden, (QMap<QString, G>{{u"Rondo finale"_s, G::vierde}}));
    }

    // An arrow writes only a changed work, "Bewaar" always, closing never.
    void schrijven_data() {
        QTest::addColumn<bool>("wijzig");
        QTest::addColumn<QString>("hoe");
        QTest::addColumn<int>("schrijfacties");
        QTest::newRow("pijl zonder wijziging") << false << u"pijl"_s << 0;
        QTest::newRow("pijl na een wijziging") << true << u"pijl"_s << 1;
        QTest::newRow("Bewaar zonder wijziging") << false << u"bewaar"_s << 1;
        QTest::newRow("Bewaar na een wijziging") << true << u"bewaar"_s << 1;
        QTest::newRow("sluiten na een wijziging") << true << u"sluit"_s << 0;
    }
    void schrijven() {
        QFETCH(bool, wijzig);
        QFETCH(QString, hoe);
        QFETCH(int, schrijfacties);
        Kast k;
        // Declared before the model, whose function writes into it by reference. It stays empty
        // unless an arrow really leads to another work.
        std::optional<Werk> gegaan;
        // A positive direction means the next work; backwards there is no neighbour.
        auto m = k.model(
            *k.a.werkMetId(u"W7"_s), [&](int r) { return r > 0 ? k.a.werkMetId(u"W12"_s) : std::nullopt; },
            [&](const Werk& w) { gegaan = w; });
        if (wijzig)
            m->zetFavoriet(true);
        if (hoe == u"pijl"_s) {
            QVERIFY(m->volgende().bruikbaar());
            m->naarBuurwerk(*m->volgende().doel);
            QCOMPARE(gegaan->id, u"W12"_s);
        } else if (hoe == u"bewaar"_s) {
            QVERIFY(m->bewaar(true));
        } else {
            // Destroying the model stands for closing the editor: the change is lost and the store
            // keeps the old work.
            m.reset();
        }
        QCOMPARE(int(k.werkschrijfacties().size()), schrijfacties);
        // The store has the favourite just when there was a change and it was written, which here
        // means one write.
        QCOMPARE(k.a.werkMetId(u"W7"_s)->favoriet, wijzig && schrijfacties == 1);
    }

    // Files an upload added while the editor was open survive its save; the one removed here goes.
    void bestandenBlijven() {
        Kast k;
        Werk w = *k.a.werkMetId(u"W7"_s);
        w.bestanden = {bestand(u"B1"_s), bestand(u"B2"_s)};
        // B1 and B2 must be in the store before the model opens, as the model starts from that
        // copy. B3 is added afterwards and stays unknown to it.
        k.a.bewaarWerk(w);
        const auto m = k.model(u"W7"_s);
        Werk erbij = *k.a.werkMetId(u"W7"_s);
        erbij.bestanden.append(bestand(u"B3"_s));
        k.a.bewaarWerk(erbij); // another window
        m->haalBestandWeg(bestand(u"B1"_s));
        QCOMPARE(m->werk().bestanden, QList<Werk::Bestand>{bestand(u"B2"_s)});
        // The save combines both sides: the store has B1, B2 and B3, the editor removed B1, so B2
        // and B3 remain. Writing the editor's own list would lose B3, and keeping the store's list
        // would bring B1 back.
        m->bewaar(true);
        QCOMPARE(k.a.werkMetId(u"W7"_s)->bestanden,
                 (QList<Werk::Bestand>{bestand(u"B2"_s), bestand(u"B3"_s)}));
    }

    void haalBestandWeg() {
        Kast k;
        Werk w = *k.a.werkMetId(u"W7"_s);
        // B1 occurs twice: removal takes out both entries and keeps the order of the rest. This
        // work goes straight to the model and is not stored.
        w.bestanden = {bestand(u"B1"_s), bestand(u"B2"_s), bestand(u"B1"_s), bestand(u"B3"_s)};
        const auto m = k.model(w);
        m->haalBestandWeg(bestand(u"B1"_s));
        QCOMPARE(m->werk().bestanden, (QList<Werk::Bestand>{bestand(u"B2"_s), bestand(u"B3"_s)}));
    }

    // The arrows' targets and texts, and none without both functions.
    void pijlen() {
        Kast k;
        // Direction -1 has no neighbour, so W7 acts as the first work in the list; forwards comes
        // W12, the Gavotte.
        const auto buur = [&](int r) { return r < 0 ? std::nullopt : k.a.werkMetId(u"W12"_s); };
        const auto m = k.model(*k.a.werkMetId(u"W7"_s), buur, [](const Werk&) {});
        QVERIFY(m->heeftPijlen());
        QVERIFY(!m->vorige().bruikbaar());
        QCOMPARE(m->vorige().hulptekst(), u"Dit is het eerste werk in de lijst"_s);
        QCOMPARE(m->volgende().hulptekst(), u"Volgende: Gavotte — bewaart wat je wijzigde"_s);
        // A missing composer blocks the arrow but leaves its target in place, so the help can
        // still name the next work and say what has to be filled in.
        m->zetComponist({});
        QVERIFY(!m->volgende().bruikbaar());
        QCOMPARE(m->volgende().hulptekst(), u"Volgende: Gavotte — vul eerst titel en componist in"_s);
        // Calls the step directly, as if the arrow were not disabled: the model itself must refuse
        // to leave an incomplete work.
        m->naarBuurwerk(*m->volgende().doel); // blocked: nothing written, no step
        QVERIFY(k.werkschrijfacties().isEmpty());

        QCOMPARE((Bladpijl{u"chevron.right"_s, std::nullopt, u"Volgende"_s, true}.hulptekst()),
                 u"Dit is het laatste werk in de lijst"_s);
        // A target with an empty title is still a target: the help says "zonder titel" and not
        // that the list ends here.
        QCOMPARE((Bladpijl{u"chevron.right"_s, Werk{}, u"Volgende"_s, true}.hulptekst()),
                 u"Volgende: zonder titel — bewaart wat je wijzigde"_s);
        // The neighbour function alone would give W12, but without a function to go there the
        // model offers no target either.
        const auto zonder = k.model(*k.a.werkMetId(u"W7"_s), buur, {});
        QVERIFY(!zonder->heeftPijlen());
        QCOMPARE(zonder->volgende().doel, std::nullopt);
    }
};

// The model needs no window, so a core application is enough; it supplies the event loop that the
// Kast uses to let queued writes through.
QTEST_GUILESS_MAIN(WerkbladmodelTest)
#include "WerkbladmodelTest.moc"
