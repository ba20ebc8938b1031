// The year-plan sheet of a pupil and of a group: what it reads from the store, what leaving a tab
// ends, when the note is stored, what the goals column is told, and the spreadsheet export.
#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/Itemvelden.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The enrolment most tests work on. It is also the default owner in plan() and wijzig(), so a
// group's plan has to be asked for by the id of its hour.
const QString id = u"voorbeeld-insch-plan"_s;

// One pupil of the sample school with an enrolment of the store's year, and a group hour of two
// pupils, over the official goals.
struct Planopstelling : Opstelling {
    Administratie* a = nullptr;
    // Time for the model under test: a test moves it on with verzet() instead of waiting. It lives
    // here so that it outlasts the models, which are declared after the Planopstelling.
    NepWekker wekker;

    // The defaults give a pupil in Leerjaar{2, 2} without a direction, a case in which nothing is
    // missing for the goals. The data-driven test passes other values.
    Planopstelling(std::optional<Leerjaar> leerjaar = Leerjaar{2, 2}, std::optional<QString> richting = {}) {
        doelen.zetStand(bouwDoelenstand(Doelenbron::gedeeld().officieleDoelen(), {}));
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(*a);
        // A copy of a sample enrolment, so the pupil and the other fields are valid sample data;
        // the id, the year and the direction are replaced.
        Inschrijving i = Voorbeeld::inschrijvingen().first();
        i.id = id;
        i.leerjaar = leerjaar;
        i.richting = std::move(richting);
        // Appended last, which rekenbladZonderEigenaar() relies on when it removes the owner with
        // removeLast().
        a->zetInschrijvingen(QList<Inschrijving>(a->inschrijvingen()) << i);
        Lesuur groep = lesuur(u"g1"_s, Voorbeeld::academies().first().id, 2026);
        groep.vak = u"Samenspel"_s;
        // Also appended last: groep() takes the last hour of the list.
        a->zetLesuren(QList<Lesuur>(a->lesuren()) << groep);
    }
    // Dereferences the lookup, so it may be called only while the enrolment is in the store. A
    // test that removes the enrolment takes its copy first.
    Inschrijving inschrijving() const { return *a->inschrijvingMetId(id); }
    Lesuur groep() const { return a->lesuren().last(); }
    Jaarplan plan(const QString& houder = id) const { return Jaarplangegevens::jaarplanVan(*a, houder); }
    // Writes straight to the store, past the model. Tests use it to prepare a plan and, once a
    // model exists, to play a change made in another window.
    void wijzig(const std::function<void(Jaarplan&)>& doe, const QString& houder = id) {
        a->wijzigJaarplan(houder, [&doe](Jaarplan& p) {
            doe(p);
            return qint64(0);
        });
    }
    // Replaces the whole library, so the number of works afterwards is the number of ids given.
    // Titles follow from the id: "w1" becomes "Werk w1".
    void zetWerken(const QStringList& ids) {
        QList<Werk> werken;
        for (const QString& werkId : ids)
            werken.append(record<Werk>([&](Werk& w) {
                w.id = werkId;
                w.titel = u"Werk "_s + werkId;
            }));
        a->zetWerken(werken);
    }
};

// Without werkId this is an item of plain text; with one it points to a library work, which need
// not exist.
Jaarplanpunt punt(const QString& puntId, const QString& tekst, std::optional<QString> werkId = {}) {
    Jaarplanpunt p;
    p.id = puntId;
    p.tekst = tekst;
    p.werkId = std::move(werkId);
    return p;
}

Les::Bijlage bijlage(const QString& bijlageId, const QString& naam) {
    return Les::Bijlage{bijlageId, naam, u"application/pdf"_s, dagInBrussel(2026, 10, 1), std::nullopt};
}

// Keeps the order of the plan, so comparing with a list of ids checks the order too.
QStringList puntIds(const Jaarplan& plan) {
    QStringList ids;
    for (const Jaarplanpunt& p : plan.punten)
        ids.append(p.id);
    return ids;
}

} // namespace

// Each test fills a Planopstelling, puts a model on it, and then acts either through the model, as
// the teacher would, or through the store, as another window would. Results are read back from
// both sides. Within a test the model is destroyed before the store and the clock it refers to.
class JaarplanbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing is cached: a change made elsewhere shows at once, in the items and in the counts, and
    // opening the sheet writes nothing.
    void leestElkeKeerUitDeStore() {
        Planopstelling o;
        o.wijzig([](Jaarplan& p) { p.punten = {punt(u"p1"_s, u"Toonladders"_s)}; });
        // Counted after the test's own write and before the model exists, so both the construction
        // and toon() must leave the number unchanged.
        const qsizetype voor = o.schrijfacties().size();
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        m.toon();
        QCOMPARE(o.schrijfacties().size(), voor);
        QCOMPARE(m.tablabel(Jaarplantab::items), u"Items (1)"_s);
        // At zero the count is left out, brackets included.
        QCOMPARE(m.tablabel(Jaarplantab::bijlagen), u"Bijlagen"_s);

        QSignalSpy gewijzigd(&m, &JaarplanbladModel::gewijzigd);
        o.wijzig([](Jaarplan& p) {
            p.punten.append(punt(u"p2"_s, u"Etude"_s));
            p.bijlagen.append(bijlage(u"b1"_s, u"Partituur"_s));
        });
        QVERIFY(!gewijzigd.isEmpty());
        // Nothing is called on the model between the change and this line, so it has to follow the
        // store by itself.
        QCOMPARE(puntIds(m.plan()), (QStringList{u"p1"_s, u"p2"_s}));
        QCOMPARE(m.bron().punten.size(), 2);
        QCOMPARE(m.tablabel(Jaarplantab::items), u"Items (2)"_s);
        QCOMPARE(m.tablabel(Jaarplantab::bijlagen), u"Bijlagen (1)"_s);

        // The enrolment itself is read anew too.
        Inschrijving elders = o.inschrijving();
        // The model was given an enrolment in Leerjaar{2, 2}; only a fresh look in the store can
        // yield {3, 1}.
        elders.leerjaar = Leerjaar{3, 1};
        o.a->bewaarInschrijving(elders);
        QCOMPARE(m.actueleInschrijving().leerjaar, (std::optional<Leerjaar>(Leerjaar{3, 1})));
    }

    // Checks the counts behind the tab names, first for an empty plan and then for a filled one.
    // The lists are built in the order of alle(), so that order is fixed here too. The note has no
    // count, even when it holds text.
    void tablabels() {
        Planopstelling o;
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        QStringList leeg;
        for (const Jaarplantab tab : Jaarplantabs::alle())
            leeg.append(m.tablabel(tab));
        QCOMPARE(leeg, (QStringList{u"Items"_s, u"Repertoire"_s, u"Bijlagen"_s, u"Notitie"_s}));

        o.zetWerken({u"w1"_s, u"w2"_s});
        QList<RepertoireItem> rep;
        // Three items over two works: w1 occurs twice, and the label counts it once, giving
        // "Repertoire (2)".
        for (const QString& werkId : {u"w1"_s, u"w2"_s, u"w1"_s}) {
            RepertoireItem r = repertoireItem(u"r"_s + QString::number(rep.size()), id, 2026);
            r.werkId = werkId;
            rep.append(r);
        }
        // Another year's item does not count.
        RepertoireItem oud = repertoireItem(u"oud"_s, id, 2024);
        oud.werkId = u"w3"_s;
        o.a->zetRepertoire(rep << oud);
        o.wijzig([](Jaarplan& p) {
            p.punten = {punt(u"p1"_s, u"a"_s), punt(u"p2"_s, u"b"_s), punt(u"p3"_s, u"c"_s)};
            p.bijlagen = {bijlage(u"b1"_s, u"Blad"_s)};
            p.notitie = u"Veel"_s;
        });
        QStringList vol;
        for (const Jaarplantab tab : Jaarplantabs::alle())
            vol.append(m.tablabel(tab));
        QCOMPARE(vol, (QStringList{u"Items (3)"_s, u"Repertoire (2)"_s, u"Bijlagen (1)"_s, u"Notitie"_s}));
        QCOMPARE(Jaarplantabs::uitTekst(u"bijlagen"_s), std::optional(Jaarplantab::bijlagen));
        // The text form is case-sensitive: the lower-case name is known, the label with a capital
        // is not.
        QCOMPARE(Jaarplantabs::uitTekst(u"Bijlagen"_s), std::nullopt);
    }

    // Leaving the items finishes the open item: what was typed is stored, the editor closes and an
    // item left empty goes; leaving a tab clears what was chosen on it.
    void tabwisselRondtAf() {
        Planopstelling o;
        o.wijzig([](Jaarplan& p) { p.punten = {punt(u"p1"_s, u"Toonladders"_s)}; });
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        Itembewerking& b = m.bewerking();

        // A new item is written to the plan at once while still empty, which is why the count goes
        // to 2. Without clean-up on leaving, that blank item would remain.
        b.nieuwItem(m.bron().werkBij);
        QCOMPARE(m.plan().punten.size(), 2);
        m.zetTab(Jaarplantab::repertoire);
        QVERIFY(!b.bewerkt());
        QCOMPARE(puntIds(m.plan()), QStringList{u"p1"_s});

        m.zetTab(Jaarplantab::items);
        b.bewerk(u"p1"_s);
        // laad() fills the draft with the stored fields, so conceptvelden() has a value to
        // dereference. zetConcept() gets the complete set of fields, hence the changed copy, which
        // keeps the other fields as they were.
        b.laad(Itemvelden::van(m.plan().punten.first()));
        Itemvelden velden = *b.conceptvelden();
        velden.titel = u"Toonladders in kwarten"_s;
        b.zetConcept(velden);
        b.zetSelecteert(true);
        m.zetTab(Jaarplantab::notitie);
        QVERIFY(!b.bewerkt());
        QVERIFY(!b.selecteert());
        // No save was asked for: the tab change alone wrote the draft.
        QCOMPARE(m.plan().punten.first().tekst, u"Toonladders in kwarten"_s);

        m.zetTab(Jaarplantab::repertoire);
        m.zetGekozenWerk(u"w1"_s);
        m.zetTab(Jaarplantab::bijlagen);
        QCOMPARE(m.gekozenWerk(), std::nullopt);
        m.zetGekozenBijlage(u"b1"_s);
        m.zetTab(Jaarplantab::notitie);
        QCOMPARE(m.gekozenBijlage(), std::nullopt);
        // Both choices are made while the note is open. Going on to the items must clear them as
        // well, so clearing cannot depend on the work or attachment tab being the one that is
        // left.
        m.zetGekozenWerk(u"w1"_s);
        m.zetGekozenBijlage(u"b1"_s);
        m.zetTab(Jaarplantab::items);
        QCOMPARE(m.gekozenWerk(), std::nullopt);
        QCOMPARE(m.gekozenBijlage(), std::nullopt);
    }

    // Before either template sheet and before another plan is chosen the open item is finished.
    void actiesRondenAf() {
        Planopstelling o;
        QStringList gekozen;
        // The function passed here stands for the screen that switches plans; it records the id it
        // is asked for.
        JaarplanbladModel m(
            *o.a, o.inschrijving(), [&gekozen](const QString& i) { gekozen.append(i); }, o.wekker);
        // Adds a blank item and expects exactly one in the plan. A blank item left over from the
        // step before would make it two, so each call also checks the previous clean-up.
        const auto leegOpen = [&m] {
            m.bewerking().nieuwItem(m.bron().werkBij);
            QCOMPARE(m.plan().punten.size(), 1);
        };
        leegOpen();
        m.vraagSjabloonImport();
        QVERIFY(m.sjabloonImporteren());
        QVERIFY(m.plan().punten.isEmpty());
        leegOpen();
        m.vraagSjabloonBewaren();
        QVERIFY(m.sjabloonBewaren());
        QVERIFY(m.plan().punten.isEmpty());
        leegOpen();
        m.kiesNaAfwerken(u"ander"_s);
        QVERIFY(m.plan().punten.isEmpty());
        // The switch is passed on exactly once, with the id given.
        QCOMPARE(gekozen, QStringList{u"ander"_s});
    }

    // Stored a second after the last change, not earlier by a tab change, and at once when the sheet
    // goes; a sheet destroyed with a note waiting stores it too.
    void notitieNaRust() {
        Planopstelling o;
        {
            // Lives in a block of its own, so that its destruction can be tested while the store
            // is still there to be read.
            JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
            m.zetNotitie(u"Vi"_s);
            o.wekker.verzet(600ms);
            // The second change starts the wait again. At 600 + 900 = 1500 ms after the first
            // change only 900 ms have passed since the last one, so nothing is stored; the final
            // 100 ms complete the second.
            m.zetNotitie(u"Vibrato"_s);
            m.zetTab(Jaarplantab::bijlagen);
            o.wekker.verzet(900ms);
            QCOMPARE(o.plan().notitie, QString());
            o.wekker.verzet(100ms);
            QCOMPARE(o.plan().notitie, u"Vibrato"_s);

            // Half a second is too short for the timer, so the text found in the store can only
            // come from verdwijn().
            m.zetNotitie(u"Vibrato oefenen"_s);
            o.wekker.verzet(500ms);
            m.verdwijn();
            QCOMPARE(o.plan().notitie, u"Vibrato oefenen"_s);
            // Typed after verdwijn() and with the clock standing still, so only the destructor at
            // the end of the block can store it.
            m.zetNotitie(u"Nog"_s);
        }
        QCOMPARE(o.plan().notitie, u"Nog"_s);
    }

    // A note changed elsewhere replaces the one shown while nothing is waiting, so no later flush
    // writes the old text back; what the teacher is typing wins.
    void notitieVolgtEldersGewijzigd() {
        Planopstelling o;
        o.wijzig([](Jaarplan& p) { p.notitie = u"Oud"_s; });
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        QCOMPARE(m.notitie(), u"Oud"_s);
        QSignalSpy ververst(&m, &JaarplanbladModel::notitieGewijzigd);
        o.wijzig([](Jaarplan& p) { p.notitie = u"Uit het sjabloon"_s; });
        // One change gives one signal, which is what lets a text field refresh itself.
        QCOMPARE(ververst.size(), 1);
        QCOMPARE(m.notitie(), u"Uit het sjabloon"_s);
        // Nothing is waiting, so this must not write. Had the model held on to "Oud", that text
        // would now replace the one from the template.
        m.verdwijn();
        QCOMPARE(o.plan().notitie, u"Uit het sjabloon"_s);

        m.zetNotitie(u"Getypt"_s);
        // Now a typed note is waiting. The change from elsewhere reaches the store but not the
        // model, and a second later the typed text replaces it.
        o.wijzig([](Jaarplan& p) { p.notitie = u"Ander venster"_s; });
        QCOMPARE(m.notitie(), u"Getypt"_s);
        o.wekker.verzet(1s);
        QCOMPARE(o.plan().notitie, u"Getypt"_s);
    }

    // With the enrolment removed elsewhere the sheet is empty, stands for its own enrolment, and a
    // note typed afterwards is stored nowhere.
    void eigenaarWeg() {
        Planopstelling o;
        o.wijzig([](Jaarplan& p) { p.punten = {punt(u"p1"_s, u"Toonladders"_s)}; });
        // Copied before the removal, because inschrijving() dereferences a lookup that finds
        // nothing afterwards.
        const Inschrijving eigen = o.inschrijving();
        JaarplanbladModel m(*o.a, eigen, {}, o.wekker);
        QList<Inschrijving> zonder = o.a->inschrijvingen();
        // Works on a copy of the store's list, which is then set as a whole.
        zonder.removeIf([](const Inschrijving& i) { return i.id == id; });
        o.a->zetInschrijvingen(zonder);
        QVERIFY(m.plan().punten.isEmpty());
        QCOMPARE(m.actueleInschrijving().id, id);
        // With no enrolment left to read, the model falls back on the one it was constructed with,
        // unchanged in every field.
        QCOMPARE(m.actueleInschrijving(), eigen);
        // Counted after the removal, so a write of the removal itself does not disturb the
        // comparison.
        const qsizetype voor = o.schrijfacties().size();
        m.zetNotitie(u"Te laat"_s);
        m.verdwijn();
        QCOMPARE(o.schrijfacties().size(), voor);
        // Storing the late note must not bring the enrolment back either.
        QVERIFY(!o.a->inschrijvingMetId(id));
    }

    // Items of library works move onto the repertoire when the sheet shows and when the number of
    // works in the library changes, not when a work only changes.
    void werkenNaarRepertoireBijAnderAantal() {
        Planopstelling o;
        o.zetWerken({u"w1"_s});
        // The item points to w2 while the library holds only w1, so toon() has no work to move and
        // leaves it in place.
        o.wijzig([](Jaarplan& p) { p.punten = {punt(u"p1"_s, u"Sonatine"_s, u"w2"_s)}; });
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        m.toon();
        QCOMPARE(puntIds(m.plan()), QStringList{u"p1"_s});

        // w2 replaces w1: the work is now available, but the library still counts one work, so the
        // item stays.
        o.zetWerken({u"w2"_s});
        QCOMPARE(puntIds(m.plan()), QStringList{u"p1"_s});
        // From one work to two: now the item moves. p1 leaves the plan and w2 is on the
        // repertoire; w3, which no item mentions, is not added.
        o.zetWerken({u"w2"_s, u"w3"_s});
        QVERIFY(m.plan().punten.isEmpty());
        QCOMPARE(Bibliotheekgegevens::repertoirewerkenVan(*o.a, id), QStringList{u"w2"_s});
        QCOMPARE(m.tablabel(Jaarplantab::repertoire), u"Repertoire (1)"_s);
    }

    // Each row gives a year and a direction, and the name and the missing data expected from them.
    // The grade is the first number of Leerjaar, so {4, 1} reads "4de graad".
    void bronnaamEnOntbreekt_data() {
        QTest::addColumn<std::optional<Leerjaar>>("leerjaar");
        QTest::addColumn<std::optional<QString>>("richting");
        QTest::addColumn<bool>("groep");
        QTest::addColumn<QString>("bronnaam");
        QTest::addColumn<std::optional<QString>>("ontbreekt");

        // Typed empty values: a test data row checks the type of what is streamed into a column,
        // and a bare std::nullopt has a type of its own.
        const std::optional<QString> geen;
        const std::optional<Leerjaar> zonderLeerjaar;
        // The first grade has its own name for the domain; the other rows start with "muziek".
        QTest::newRow("1ste graad") << std::optional(Leerjaar{1, 2}) << geen << false
                                    << u"de domeinoverschrijdende initiatie \u00B7 1ste graad"_s << geen;
        QTest::newRow("2de graad") << std::optional(Leerjaar{2, 2}) << geen << false
                                   << u"muziek \u00B7 2de graad"_s << geen;
        QTest::newRow("4de graad vertolkend")
            << std::optional(Leerjaar{4, 1}) << std::optional(u"vertolkend"_s) << false
            << u"muziek \u00B7 4de graad \u00B7 vertolkend"_s << geen;
        // Only the name of the grade remains, and the teacher is told which choice is missing.
        // Goals are offered all the same, since the year is known.
        QTest::newRow("4de graad zonder richting")
            << std::optional(Leerjaar{4, 1}) << geen << false << u"muziek \u00B7 4de graad"_s
            << std::optional(u"op de fiche de richting (vertolkend of cre\u00EBrend)"_s);
        // No goal offered belongs to that direction, so it is not named.
        QTest::newRow("4de graad met een andere richting")
            << std::optional(Leerjaar{4, 1}) << std::optional(u"Jazz"_s) << false
            << u"muziek \u00B7 4de graad"_s
            << std::optional(u"op de fiche de richting (vertolkend of cre\u00EBrend)"_s);
        // A direction filled in outside its grade is neither shown nor asked for.
        QTest::newRow("2de graad kent geen richting")
            << std::optional(Leerjaar{2, 1}) << std::optional(u"vertolkend"_s) << false
            << u"muziek \u00B7 2de graad"_s << geen;
        QTest::newRow("geen leerjaar")
            << zonderLeerjaar << geen << false << u"muziek"_s << std::optional(u"op de fiche het leerjaar"_s);
        // The same gap as in the row above, but a group has no record with a year of its own, so
        // the text points to its pupils.
        QTest::newRow("groep zonder leerjaar")
            << zonderLeerjaar << geen << true << u"muziek"_s
            << std::optional(u"op de fiche bij de leerlingen van deze groep het leerjaar"_s);
    }

    void bronnaamEnOntbreekt() {
        QFETCH(std::optional<Leerjaar>, leerjaar);
        QFETCH(std::optional<QString>, richting);
        QFETCH(bool, groep);
        QFETCH(QString, bronnaam);
        QFETCH(std::optional<QString>, ontbreekt);
        Planopstelling o(leerjaar, richting);
        // A group and a pupil go through different constructors. The empty Kies{} means there is
        // no plan to switch to.
        const auto m = groep ? std::make_unique<JaarplanbladModel>(*o.a, o.groep(), o.wekker)
                             : std::make_unique<JaarplanbladModel>(*o.a, o.inschrijving(),
                                                                   JaarplanbladModel::Kies{}, o.wekker);
        const DoelenkolomModel::Invoer invoer = m->doelenkolomInvoer();
        QCOMPARE(invoer.bronnaam, bronnaam);
        QCOMPARE(invoer.ontbreekt, ontbreekt);
        // The goals depend on the year alone: without one the list is empty, while a missing
        // direction still leaves goals to tick.
        QCOMPARE(invoer.doelen.isEmpty(), !leerjaar.has_value());
        QCOMPARE(m->heeftDoelen(), leerjaar.has_value());
    }

    // The goals column ticks the item being typed, a chosen work or attachment, and nothing on the
    // note; ticking for an attachment links the goal to it and ticking again unlinks it.
    void doelwitPerTab() {
        Planopstelling o;
        o.wijzig([](Jaarplan& p) {
            Jaarplanpunt item = punt(u"p1"_s, u"Toonladders"_s);
            item.doelen = {u"d1"_s};
            p.punten = {item};
            // One name is empty and the other is a single space, to tell apart below when the
            // fallback title is used.
            p.bijlagen = {bijlage(u"b1"_s, QString()), bijlage(u"b2"_s, u" "_s)};
        });
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        // The items tab is open but no item is being edited, so there is nothing to tick for.
        QCOMPARE(m.doelwit().has_value(), false);
        Itembewerking& b = m.bewerking();
        b.bewerk(u"p1"_s);
        b.laad(Itemvelden::van(m.plan().punten.first()));
        Itemvelden velden = *b.conceptvelden();
        velden.titel = u"Toonladders in terts"_s;
        b.zetConcept(velden);
        // The title comes from the draft and not from the store, which still holds the old text
        // two lines further on.
        QCOMPARE(m.doelwit()->titel, u"Toonladders in terts"_s);
        QCOMPARE(m.doelwit()->doelen, QStringList{u"d1"_s});
        QCOMPARE(o.plan().punten.first().tekst, u"Toonladders"_s);

        m.zetTab(Jaarplantab::bijlagen);
        // Changing tabs closes the item, and no attachment has been chosen yet.
        QVERIFY(!m.doelwit());
        m.zetGekozenBijlage(u"b1"_s);
        std::optional<Doelwit> doelwit = m.doelwit();
        QVERIFY(doelwit);
        QCOMPARE(doelwit->titel, u"Bijlage"_s);
        // Only a truly empty name becomes "Bijlage"; a space is kept as it is. The target can also
        // be asked for an attachment other than the chosen one.
        QCOMPARE(m.doelwitVanKoppeling(u"b2"_s)->titel, u" "_s);
        doelwit->wissel(u"d7"_s);
        QCOMPARE(o.plan().bijlagedoelen.value(u"b1"_s), QStringList{u"d7"_s});
        // A target is a snapshot with a function to change the plan, so the model is asked for a
        // new one to see the result.
        QCOMPARE(m.doelwit()->doelen, QStringList{u"d7"_s});
        m.doelwit()->wissel(u"d7"_s);
        // With its last goal gone the attachment's entry disappears from the map altogether,
        // rather than staying behind with an empty list.
        QVERIFY(!o.plan().bijlagedoelen.contains(u"b1"_s));

        // Removes b1 while it is chosen. An id that no longer leads to an attachment gives no
        // target.
        o.wijzig([](Jaarplan& p) { p.bijlagen.removeFirst(); });
        QVERIFY(!m.doelwit());
        m.zetTab(Jaarplantab::notitie);
        QVERIFY(!m.doelwit());
    }

    // A group's plan lives on the lesson hour and lists the group's repertoire, not its pupils'.
    void groepsplan() {
        Planopstelling o;
        Inschrijving lid = o.inschrijving();
        // Membership is recorded on the pupil's side: the enrolment lists the hour, the hour does
        // not list the pupil.
        lid.lesuurIds = {u"g1"_s};
        o.a->bewaarInschrijving(lid);
        o.zetWerken({u"w1"_s, u"w2"_s});
        // Both repertoire items belong to the same enrolment. The groepsuurId makes r1 the
        // group's; r2 has none and is the pupil's own, so w2 must not appear in the group's works.
        RepertoireItem vanGroep = repertoireItem(u"r1"_s, id, 2026);
        vanGroep.werkId = u"w1"_s;
        vanGroep.groepsuurId = u"g1"_s;
        RepertoireItem eigen = repertoireItem(u"r2"_s, id, 2026);
        eigen.werkId = u"w2"_s;
        o.a->zetRepertoire({vanGroep, eigen});

        JaarplanbladModel m(*o.a, o.groep(), o.wekker);
        QVERIFY(!m.kies());
        QCOMPARE(m.houderId(), u"g1"_s);
        // A group has no enrolment of its own; the model takes the year from its member.
        QCOMPARE(m.inschrijving().leerjaar, lid.leerjaar);
        QCOMPARE(m.naam(), u"Samenspel"_s);
        QList<QString> werken;
        for (const JaarplanbladModel::Jaarwerk& w : m.werken())
            werken.append(w.id);
        QCOMPARE(werken, QList<QString>{u"w1"_s});
        QCOMPARE(m.werken().first().titel, u"Werk w1"_s);

        m.bewerking().nieuwItem(m.bron().werkBij);
        // The item lands in the plan of the hour, and the pupil's own plan stays empty.
        QCOMPARE(o.plan(u"g1"_s).punten.size(), 1);
        QVERIFY(o.plan().punten.isEmpty());
        m.zetNotitie(u"Samen"_s);
        // Does two things here: it stores the waiting note at once and finishes the open item,
        // which was left blank and therefore goes.
        m.verdwijn();
        QCOMPARE(o.plan(u"g1"_s).notitie, u"Samen"_s);
        QVERIFY(o.plan(u"g1"_s).punten.isEmpty());
    }

    // A pupil's work is taken off the repertoire after a question; the choice on it goes first, and
    // its goal links stay in the plan, so they come back with the work.
    void werkWeghalenHoudtDoelen() {
        Planopstelling o;
        o.zetWerken({u"w1"_s, u"w2"_s});
        RepertoireItem r1 = repertoireItem(u"r1"_s, id, 2026);
        r1.werkId = u"w1"_s;
        RepertoireItem r2 = repertoireItem(u"r2"_s, id, 2026);
        r2.werkId = u"w2"_s;
        o.a->zetRepertoire({r1, r2});
        // The goals are linked by work id in the plan, apart from the repertoire item, and keep
        // the order in which they were linked.
        o.wijzig([](Jaarplan& p) { p.werkdoelen = {{u"w1"_s, {u"d2"_s, u"d1"_s}}}; });
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        const QList<Jaarplanwerk> werken = m.jaarplanwerken();
        QCOMPARE(werken.size(), 2);
        QCOMPARE(werken[0].doelen, (QStringList{u"d2"_s, u"d1"_s}));
        QVERIFY(werken[1].doelen.isEmpty());

        m.zetGekozenWerk(u"w1"_s);
        // Only puts the question; the repertoire changes when uitvoeren() is called.
        m.vraagWerkWeg(werken[0]);
        QVERIFY(m.verwijdering());
        // A copy, so it stays usable while it runs, whatever that does to the question held by the
        // model.
        const Verwijdering v = *m.verwijdering();
        QCOMPARE(v.titel(), u"Het werk \u201CWerk w1\u201D van het repertoire halen?"_s);
        QCOMPARE(v.knop, u"Haal weg"_s);
        QCOMPARE(v.uitleg, u"Het verdwijnt ook uit het repertoire op de fiche en in de les."_s);
        v.uitvoeren();
        QCOMPARE(m.gekozenWerk(), std::nullopt);
        QCOMPARE(ids(o.a->repertoire()), QStringList{u"r2"_s});
        QCOMPARE(ids(m.jaarplanwerken()), QStringList{u"w2"_s});

        // Removing another work keeps the choice.
        m.zetGekozenWerk(u"w2"_s);
        // Puts w1 back so it can be removed again, this time directly and without the question,
        // while w2 is the chosen one.
        o.a->zetRepertoire({r1, r2});
        m.haalWerkWeg(u"w1"_s, u"r1"_s);
        QCOMPARE(m.gekozenWerk(), std::optional(u"w2"_s));

        o.a->zetRepertoire({r1, r2});
        // Nothing linked the goals anew: r1 returned, and the links were still in the plan under
        // w1.
        QCOMPARE(m.jaarplanwerken().first().doelen, (QStringList{u"d2"_s, u"d1"_s}));
    }

    // A work without an item on the pupil's repertoire asks nothing.
    void werkZonderItemVraagtNiets() {
        Planopstelling o;
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        QVERIFY(!m.repertoireitem(u"w1"_s));
        // Passes a work by hand that is not on the repertoire. With no item to take away, no
        // question may appear.
        m.vraagWerkWeg({u"w1"_s, u"Werk"_s, {}, {}});
        QVERIFY(!m.verwijdering());
    }

    // The spreadsheet of a two-item plan: UTF-8 with a byte-order mark, ";" between cells and CR LF
    // between rows, the template named after the pupil. What is typed goes in first; the editor stays
    // open.
    void alsRekenblad() {
        Planopstelling o;
        o.wijzig([](Jaarplan& p) {
            p.punten = {punt(u"p1"_s, u"Toonladders"_s), punt(u"p2"_s, u"Etudes"_s)};
        });
        // The full list of writes and not just its length, so it also shows if one was replaced by
        // another.
        const QStringList voor = o.schrijfacties();
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        m.bewaarAlsRekenblad();
        // Nothing typed: the plan is not written again.
        QCOMPARE(o.schrijfacties(), voor);
        QVERIFY(m.afdruk());
        // Clears the first result, so that the checks further on can only be met by the second
        // export.
        m.zetAfdruk(std::nullopt);

        // Two kinds of unsaved text are left open: a note whose second has not passed, and a draft
        // of p1. The clock is not moved, so the export itself has to store both.
        m.zetNotitie(u"Vibrato"_s);
        Itembewerking& b = m.bewerking();
        b.bewerk(u"p1"_s);
        b.laad(Itemvelden::van(m.plan().punten.first()));
        Itemvelden velden = *b.conceptvelden();
        velden.periode = u"Sept"_s;
        b.zetConcept(velden);
        m.bewaarAlsRekenblad();
        QCOMPARE(o.plan().notitie, u"Vibrato"_s);
        QCOMPARE(o.plan().punten.first().periode, u"Sept"_s);
        QVERIFY(b.bewerkt());
        QCOMPARE(m.melding(), std::nullopt);
        QVERIFY(m.afdruk());
        QCOMPARE(m.afdruk()->soort, Uitvoerbestand::csv);
        const QByteArray bytes = m.afdruk()->data;
        // The three escaped bytes are the UTF-8 byte-order mark. A hex escape takes in all hex
        // digits that follow; the "S" is none, so it ends the last one here.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFSjabloon;Vak;Leerjaar;Doelgroep;Richting;Item;Periode;Doelen;"
                                 "Werkvormen;Vrij veld;Notitie\r\n"));
        // A header and two items make three lines with two breaks between them, so the last line
        // has none after it. The equal count of bare line feeds shows that each comes with its
        // carriage return.
        QCOMPARE(bytes.count("\r\n"), 2);
        QCOMPARE(bytes.count('\n'), 2);
        const QStringList regels = QString::fromUtf8(bytes).split(u"\r\n"_s);
        // Splitting on ";" is enough because no cell of this plan contains one.
        const QStringList eerste = regels.at(1).split(u';');
        const QStringList tweede = regels.at(2).split(u';');
        // Eleven cells, as many as the header has names. Counting from 0, the item is cell 5, the
        // period 6 and the note 10.
        QCOMPARE(eerste.size(), 11);
        QCOMPARE(eerste.at(0), m.naam());
        QCOMPARE(eerste.at(5), u"Toonladders"_s);
        QCOMPARE(eerste.at(6), u"Sept"_s);
        QCOMPARE(eerste.at(10), u"Vibrato"_s);
        QCOMPARE(tweede.at(5), u"Etudes"_s);
        // The note belongs to the whole plan and is written on the first row only.
        QCOMPARE(tweede.at(10), QString());
    }

    // Rows for the suggested file name: the pupil's or the group's name followed by the school
    // year.
    void uitvoernaam_data() {
        QTest::addColumn<QString>("familienaam");
        QTest::addColumn<bool>("groep");
        QTest::addColumn<QString>("naam");
        QTest::newRow("leerling") << u"Peeters"_s << false << u"Jaarplan Ann Peeters 2025\u20132026"_s;
        // A "/" would pick a folder; control characters have no place in a file name.
        QTest::newRow("schuine strepen")
            << u"Peeters 2/3\\4"_s << false << u"Jaarplan Ann Peeters 2-3-4 2025\u20132026"_s;
        // The control character becomes a space and is not simply dropped: "Pee" and "ters" stay
        // apart.
        QTest::newRow("stuurteken") << u"Pee\u0007ters"_s << false
                                    << u"Jaarplan Ann Pee ters 2025\u20132026"_s;
        // Uses no family name. The subject is followed by the day and hour of the lesson, and the
        // year is 2026, that of the hour, where the pupil rows have 2025.
        QTest::newRow("groep") << QString() << true << u"Jaarplan Samenspel maandag 14:00 2026\u20132027"_s;
    }
    void uitvoernaam() {
        QFETCH(QString, familienaam);
        QFETCH(bool, groep);
        Planopstelling o;
        Inschrijving eigen = o.inschrijving();
        // Sets the year the expected names contain, independent of the sample data.
        eigen.schooljaar = Schooljaar{2025};
        o.a->bewaarInschrijving(eigen);
        QList<Leerling> leerlingen = o.a->leerlingen();
        // Changes a copy of the list, which goes back to the store as a whole afterwards. Only the
        // pupil of this enrolment is renamed.
        for (Leerling& l : leerlingen)
            if (l.id == eigen.leerlingId) {
                l.voornaam = u"Ann"_s;
                l.familienaam = familienaam;
            }
        o.a->zetLeerlingen(leerlingen);
        std::unique_ptr<JaarplanbladModel> m =
            groep ? std::make_unique<JaarplanbladModel>(*o.a, o.groep(), o.wekker)
                  : std::make_unique<JaarplanbladModel>(*o.a, o.inschrijving(), JaarplanbladModel::Kies{},
                                                        o.wekker);
        // An empty plan exports too.
        m->bewaarAlsRekenblad();
        QCOMPARE(m->melding(), std::nullopt);
        // Compares with the "naam" column of the current row, which is why that column is not
        // fetched above.
        QTEST(m->afdruknaam(), "naam");
    }

    // Without its owner no spreadsheet is made, and what waited for the save panel stays.
    void rekenbladZonderEigenaar() {
        Planopstelling o;
        JaarplanbladModel m(*o.a, o.inschrijving(), {}, o.wekker);
        // Stands for an earlier document still waiting for the save panel. It is a PDF under
        // another name, so a spreadsheet put in its place would show.
        const Uitvoerbestand vorig{"oud", Uitvoerbestand::pdf};
        m.zetAfdruk(vorig, u"Oud"_s);
        QList<Inschrijving> zonder = o.a->inschrijvingen();
        // Removes the enrolment the model was made for, which the constructor of Planopstelling
        // appended last.
        zonder.removeLast();
        o.a->zetInschrijvingen(zonder);
        m.bewaarAlsRekenblad();
        QCOMPARE(m.melding(), std::optional(u"Het jaarplan kon niet als rekenblad gemaakt worden."_s));
        // A failed export gives a message and leaves both the waiting document and its name
        // untouched.
        QCOMPARE(m.afdruk(), std::optional(vorig));
        QCOMPARE(m.afdruknaam(), u"Oud"_s);
    }
};

// The model needs no window, so a QCoreApplication is enough and the test runs without a screen.
QTEST_GUILESS_MAIN(JaarplanbladModelTest)
#include "JaarplanbladModelTest.moc"
