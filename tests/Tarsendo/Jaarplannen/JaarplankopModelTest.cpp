// The header of a year-plan sheet: whose plan it is, its button rules and badge, the lookup of last
// year's plan with its three outcomes and its guard, and the take-over question.
#include "../../Kern/Opstelling.h"

#include "../../Gebeurtenissen.h"
#include "Kern/Basis/Asyncstroom.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One pupil with a piano enrolment of 2025, and a group hour.
struct Kopopstelling : Opstelling {
    // A pointer rather than a reference, because it is filled in the constructor's body; it is
    // null until maak() has returned.
    Administratie* a = nullptr;

    Kopopstelling() {
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetAcademies({academie(u"A"_s)});
        // Q gets empty names on purpose, to reach the header's text for a nameless pupil.
        a->zetLeerlingen({leerling(u"P"_s, u"A"_s), leerling(u"Q"_s, u"A"_s, {}, {})});
        a->zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
    }
    Inschrijving eigen() const { return *a->inschrijvingMetId(u"I"_s); }
    // Changes a plan through the store, as opposed to through a sheet. The inner lambda holds doe
    // by reference, so it relies on being run before wijzigJaarplan returns; knopregels checks the
    // effect directly after the call.
    void wijzig(const QString& houder, const std::function<void(Jaarplan&)>& doe) {
        a->wijzigJaarplan(houder, [&doe](Jaarplan& p) {
            doe(p);
            return qint64(0);
        });
    }
};

// Sets just the id and the text. Tests that need goals add them to the result.
Jaarplanpunt kopPunt(const QString& puntId, const QString& tekst) {
    Jaarplanpunt p;
    p.id = puntId;
    p.tekst = tekst;
    return p;
}

// Last year's piano enrolment of the pupil with the given plan, in the store's other-year reads.
Inschrijving vorigJaarMet(Kopopstelling& o, qsizetype items, QString notitie) {
    // With two items this gives ids v0 and v1 and texts "Toonladders 0" and "Toonladders 1";
    // neemVorigJaarOver depends on those texts.
    Inschrijving v = inschrijving(u"V"_s, u"P"_s, 2024);
    for (qsizetype n = 0; n < items; ++n)
        v.jaarplan.punten.append(
            kopPunt(u"v"_s + QString::number(n), u"Toonladders "_s + QString::number(n)));
    v.jaarplan.notitie = std::move(notitie);
    // The enrolment goes in the other-year reads and not among the store's own enrolments, so the
    // header has to look it up. The copy returned lets a test take the plan over without a lookup.
    o.g->anderJaar.insert(Schooljaar{2024}, {v});
    return v;
}

} // namespace

class JaarplankopModelTest : public QObject {
    Q_OBJECT

private slots:
    void naamEnOndertitel_data() {
        QTest::addColumn<QString>("leerlingId"); // "G": the group hour
        QTest::addColumn<std::optional<QString>>("vak");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("ondertitel");
        QTest::newRow("met naam") << u"P"_s << std::optional<QString>() << u"Ann Peeters"_s
                                  << u"Piano \u00B7 Academie"_s;
        QTest::newRow("naamloos") << u"Q"_s << std::optional<QString>() << u"Naamloze leerling"_s
                                  << u"Piano \u00B7 Academie"_s;
        // The academy is found through the pupil, so with an unknown pupil the subtitle falls back
        // to the subject alone, without a dangling dot.
        QTest::newRow("onbekend") << u"weg"_s << std::optional<QString>() << u"Leerling"_s << u"Piano"_s;
        QTest::newRow("groep met vak") << u"G"_s << std::optional(u"Samenspel"_s) << u"Samenspel"_s
                                       << u"Maandag 14:00\u201314:50 \u00B7 2025\u20132026"_s;
        // Without a subject the name becomes "Groepsles"; the subtitle does not change, as it is
        // built from the day, the hours and the school year.
        QTest::newRow("groep zonder vak") << u"G"_s << std::optional<QString>() << u"Groepsles"_s
                                          << u"Maandag 14:00\u201314:50 \u00B7 2025\u20132026"_s;
    }
    void naamEnOndertitel() {
        QFETCH(QString, leerlingId);
        QFETCH(std::optional<QString>, vak);
        Kopopstelling o;
        Lesuur groep = lesuur(u"G"_s, u"A"_s);
        groep.vak = vak;
        o.a->zetLesuren({groep});
        // The sheet has one constructor for a group hour and one for an enrolment, hence the
        // pointer. It is declared before the header, which refers to it, and so is destroyed after
        // it.
        std::unique_ptr<JaarplanbladModel> blad =
            leerlingId == u"G"_s
                ? std::make_unique<JaarplanbladModel>(*o.a, groep)
                : std::make_unique<JaarplanbladModel>(*o.a, inschrijving(u"X"_s, leerlingId));
        JaarplankopModel kop(*blad);
        QTEST(kop.naam(), "naam");
        QTEST(kop.ondertitel(), "ondertitel");
        // Last year exists only for a pupil.
        QCOMPARE(kop.toontVorigJaar(), leerlingId != u"G"_s);
    }

    // Grade 1 takes "ste" and the others tested take "de". Grade 5 is "5de graad" here, whereas
    // the picker's pill for 5 reads "Specialisatie".
    void graadtekst() {
        QCOMPARE(JaarplankopModel::graadtekst(1), u"1ste graad"_s);
        QCOMPARE(JaarplankopModel::graadtekst(2), u"2de graad"_s);
        QCOMPARE(JaarplankopModel::graadtekst(5), u"5de graad"_s);
    }

    // Saving as a template needs an item; the lookup button is disabled while it runs.
    void knopregels() {
        Kopopstelling o;
        JaarplanbladModel blad(*o.a, o.eigen());
        JaarplankopModel kop(blad);
        QVERIFY(!kop.kanBewaren());
        // The item is added in the store after the sheet and header were made, so the rule must
        // follow the current plan and not the copy the sheet was built with.
        o.wijzig(u"I"_s, [](Jaarplan& p) { p.punten.append(kopPunt(u"p1"_s, u"Etude"_s)); });
        QVERIFY(kop.kanBewaren());
        QVERIFY(kop.kanVorigJaar());
        // Sets the flag by hand; zoekVorigJaar below checks that a real lookup sets it too.
        blad.zetZoektVorigJaar(true);
        QVERIFY(!kop.kanVorigJaar());
    }

    // The import help counts the goals that the templates taken in gained since.
    void importhulp_data() {
        QTest::addColumn<int>("nieuw");
        QTest::addColumn<QString>("hulp");
        // Without new goals the general help appears, even though template S is in the plan.
        QTest::newRow("0") << 0 << u"De items van een sjabloon in dit jaarplan zetten"_s;
        QTest::newRow("1")
            << 1 << u"Een sjabloon in dit plan kreeg 1 nieuw doel: neem ze over bij Al in dit jaarplan"_s;
        QTest::newRow("3")
            << 3 << u"Een sjabloon in dit plan kreeg 3 nieuwe doelen: neem ze over bij Al in dit jaarplan"_s;
    }
    void importhulp() {
        QFETCH(int, nieuw);
        Kopopstelling o;
        Jaarplansjabloon sjabloon;
        sjabloon.id = u"S"_s;
        sjabloon.naam = u"Sjabloon"_s;
        Jaarplanpunt sp = kopPunt(u"s1"_s, u"Etude"_s);
        // The goals must be added before sp is copied into the template, or the template would
        // have none.
        for (int n = 0; n < nieuw; ++n)
            sp.doelen.append(u"D"_s + QString::number(n));
        sjabloon.punten = {sp};
        o.a->zetJaarplansjablonen({sjabloon});
        o.wijzig(u"I"_s, [](Jaarplan& p) {
            // The plan's item has another id than the template's, p1 against s1, but the same
            // text, and no goals. With three goals in the template, the difference to report is
            // therefore 3.
            p.punten.append(kopPunt(u"p1"_s, u"Etude"_s));
            p.sjablonen.append(u"S"_s);
        });
        JaarplanbladModel blad(*o.a, o.eigen());
        JaarplankopModel kop(blad);
        QCOMPARE(kop.nieuweSjabloondoelen(), qint64(nieuw));
        QTEST(kop.importhulp(), "hulp");
    }

    // Found: the question; none: where there is none; a failed read says so instead.
    void zoekVorigJaar_data() {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<bool>("gevonden");
        QTest::addColumn<bool>("leesfout");
        QTest::addColumn<QString>("melding");
        QTest::newRow("gevonden") << u"Piano"_s << true << false << QString();
        // The subject is written in lower case within the sentence: "Piano" becomes "piano".
        QTest::newRow("geen") << u"Piano"_s << false << false
                              << u"Er staat geen jaarplan voor piano in 2024\u20132025."_s;
        // Without a subject the words "voor ..." are left out, so no gap appears in the sentence.
        QTest::newRow("geen vak") << QString() << false << false
                                  << u"Er staat geen jaarplan in 2024\u20132025."_s;
        // There is a plan in this row, but the read fails. The message must be the read error,
        // since saying that no plan exists would be untrue.
        QTest::newRow("niet gelezen") << u"Piano"_s << true << true << JaarplankopModel::leesfouttekst;
    }
    void zoekVorigJaar() {
        QFETCH(QString, instrument);
        QFETCH(bool, gevonden);
        QFETCH(bool, leesfout);
        QFETCH(QString, melding);
        Kopopstelling o;
        Inschrijving eigen = o.eigen();
        eigen.instrument = instrument;
        // Puts the changed copy back, so that the store and the sheet agree on the subject.
        o.a->zetInschrijvingen({eigen});
        if (gevonden)
            vorigJaarMet(o, 2, {});
        if (leesfout)
            o.g->lezenFaaltVoor.insert(Schooljaar{2024});
        // The gate holds the read until bron is closed. Without it the running state checked below
        // could be over before it is seen.
        auto [poort, bron] = Asyncstroom<int>::maak();
        o.g->poort = poort;
        JaarplanbladModel blad(*o.a, eigen);
        JaarplankopModel kop(blad);
        kop.zoekVorigJaar();
        QVERIFY(blad.zoektVorigJaar());
        QVERIFY(!kop.kanVorigJaar());
        // Closing the source lets the waiting read go on; the answer arrives through the event
        // loop, which is why the next check keeps trying.
        bron.sluit();
        QTRY_VERIFY(!blad.zoektVorigJaar());
        // No message at all counts as the empty text, which is what the row with a plan found
        // expects.
        QCOMPARE(blad.melding().value_or(QString()), melding);
        QCOMPARE(blad.vorigJaar().has_value(), gevonden && !leesfout);
        if (blad.vorigJaar())
            QCOMPARE(blad.vorigJaar()->id, u"V"_s);
    }

    // An answer that comes after the sheet has gone touches nothing.
    void antwoordNaSluiten() {
        Kopopstelling o;
        vorigJaarMet(o, 1, {});
        auto [poort, bron] = Asyncstroom<int>::maak();
        o.g->poort = poort;
        auto blad = std::make_unique<JaarplanbladModel>(*o.a, o.eigen());
        // The sheet is the header's parent, so resetting the sheet deletes the header as well,
        // while its read is still waiting.
        auto* kop = new JaarplankopModel(*blad, blad.get());
        kop->zoekVorigJaar();
        // The order matters: the sheet goes first and the gate opens after it, so the answer finds
        // neither of them.
        blad.reset();
        bron.sluit();
        verwerkGebeurtenissen();
        // Shows that the read was really started once; otherwise the test would pass without any
        // late answer to survive.
        QCOMPARE(o.g->log.count(u"haalInschrijvingen 2024"_s), 1);
    }

    void overnameuitleg_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("bijlagen");
        QTest::addColumn<QString>("notitie");
        QTest::addColumn<QString>("begin");
        QTest::newRow("items en notitie")
            << 3 << 0 << u"Vorig jaar"_s << u"Erbij komen: 3 items en een notitie. "_s;
        // A note of nothing but white space is not announced, and one of a kind takes the
        // singular.
        QTest::newRow("een van elk") << 1 << 1 << u" \n"_s << u"Erbij komen: 1 item en 1 bijlage. "_s;
        // Three parts are joined with a comma and then "en"; two parts get "en" alone.
        QTest::newRow("alles") << 2 << 4 << u"x"_s << u"Erbij komen: 2 items, 4 bijlagen en een notitie. "_s;
        // With nothing to count, the whole opening sentence is dropped and the explanation starts
        // at its fixed part.
        QTest::newRow("alleen werkdoelen") << 0 << 0 << QString() << QString();
    }
    void overnameuitleg() {
        QFETCH(int, items);
        QFETCH(int, bijlagen);
        QFETCH(QString, notitie);
        QFETCH(QString, begin);
        Inschrijving v = inschrijving(u"V"_s, u"P"_s, 2024);
        for (int n = 0; n < items; ++n)
            v.jaarplan.punten.append(kopPunt(QString::number(n), u"Item"_s));
        for (int n = 0; n < bijlagen; ++n)
            v.jaarplan.bijlagen.append(Les::Bijlage{
                QString::number(n), u"b.pdf"_s, u"application/pdf"_s, dagInBrussel(2024, 10, 1), {}});
        v.jaarplan.notitie = notitie;
        // The fixed part is the same for all rows, so the data holds only the opening, including
        // its trailing space.
        QCOMPARE(
            JaarplankopModel::overnameuitleg(v),
            begin + u"Wat er nu al in staat, blijft staan; een item dat er al is, komt er niet twee keer in. "
                    u"De werken gaan niet mee: die zet je op het repertoire van dit jaar."_s);
        QCOMPARE(JaarplankopModel::overnametitel(v), u"Het plan van 2024\u20132025 overnemen?"_s);
        // Without an enrolment there is no school year to name, so the title speaks of last year.
        QCOMPARE(JaarplankopModel::overnametitel(std::nullopt), u"Het plan van vorig jaar overnemen?"_s);
    }

    // The open item is stored before the merge, so its text counts as already there; the note taken
    // over shows at once.
    void neemVorigJaarOver() {
        Kopopstelling o;
        const Inschrijving vorig = vorigJaarMet(o, 2, u"Vorig jaar"_s);
        JaarplanbladModel blad(*o.a, o.eigen());
        JaarplankopModel kop(blad);
        Itembewerking& b = blad.bewerking();
        b.nieuwItem(blad.bron().werkBij);
        // The new item was just added at the end of the plan, so last() is that item; loading it
        // makes it the one being edited.
        b.laad(Itemvelden::van(blad.plan().punten.last()));
        Itemvelden velden = *b.conceptvelden();
        velden.titel = u"Toonladders 0"_s;
        // From here the title "Toonladders 0" exists only in the draft; the plan's item does not
        // have it yet.
        b.zetConcept(velden);
        kop.neemVorigJaarOver(vorig);
        QVERIFY(!blad.bewerking().bewerkt());
        QStringList teksten;
        for (const Jaarplanpunt& p : blad.plan().punten)
            teksten.append(p.tekst);
        // Two texts, not three: the stored draft already matches v0, so the merge adds v1 alone.
        // Merging before storing would leave "Toonladders 0" in the plan twice.
        QCOMPARE(teksten, (QStringList{u"Toonladders 0"_s, u"Toonladders 1"_s}));
        QCOMPARE(blad.notitie(), u"Vorig jaar"_s);
    }

    void jaarplaninschrijvingen() {
        Kopopstelling o;
        o.a->zetInschrijvingen({inschrijving(u"I"_s, u"P"_s), inschrijving(u"J"_s, u"Q"_s, 2025, u"Gitaar"_s),
                                inschrijving(u"K"_s, u"P"_s, 2024)});
        JaarplanbladModel blad(*o.a, o.eigen());
        JaarplankopModel kop(blad);
        QCOMPARE(ids(kop.jaarplaninschrijvingen()), (QStringList{u"I"_s, u"J"_s}));
    }
};

// A QCoreApplication is enough: it has the event loop that the lookups wait on, and no test here
// needs a widget.
QTEST_GUILESS_MAIN(JaarplankopModelTest)
#include "JaarplankopModelTest.moc"
