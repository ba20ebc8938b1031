// The edit state of a sheet's items: its signals, the editor's copy written into an item, the goals
// target that follows the typing, and a new item.
#include "Tarsendo/Jaarplannen/Itembewerking.h"

#include "Itemplan.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

// Exercises the edit state without widgets: which item is open, the copy of its fields being
// typed, and the selection. bewerk opens an item, laad puts in the stored fields as the starting
// point, zetConcept brings typed ones, and bewaarConcept writes the copy only if it differs from
// what was loaded or last saved. Writes go through werkBij of an Itemplan, whose schrijfbeurten
// counts them. The declaration lets Itemvelden serve as a column of test data.
Q_DECLARE_METATYPE(Itemvelden)

class ItembewerkingTest : public QObject {
    Q_OBJECT

private slots:
    void pasToe_data() {
        QTest::addColumn<Itemvelden>("velden");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("periode");
        QTest::addColumn<QString>("werkvormen");
        QTest::addColumn<QString>("vrijVeld");
        // Title and period lose white space at both ends, line ends included; werkvormen and
        // vrijVeld are kept to the letter, as their spacing may be meant.
        QTest::newRow("titel en periode bijgesneden")
            << Itemvelden{u"  Toonladders \n"_s, u"\t1ste trimester "_s, u" duo"_s, u"\nvrij "_s}
            << u"Toonladders"_s << u"1ste trimester"_s << u" duo"_s << u"\nvrij "_s;
        // Of nothing but white space the first two become empty, while the other two stay as they
        // were.
        QTest::newRow("enkel wit") << Itemvelden{u" \n\t"_s, u"  "_s, u"  "_s, u"\n"_s} << QString()
                                   << QString() << u"  "_s << u"\n"_s;
    }
    void pasToe() {
        QFETCH(Itemvelden, velden);
        Jaarplanpunt p = itempunt(u"p"_s, u"Oud"_s, {u"a"_s}, u"oud"_s);
        // Filled so that the checks below can show they survive: pasToe may touch the four text
        // fields and nothing else.
        p.werkId = u"w"_s;
        p.bron = u"sjabloon"_s;
        velden.pasToe(p);
        QTEST(p.tekst, "tekst");
        QTEST(p.periode, "periode");
        QTEST(p.werkvormen, "werkvormen");
        QTEST(p.vrijVeld, "vrijVeld");
        QCOMPARE(p.id, u"p"_s);
        QCOMPARE(p.doelen, QStringList{u"a"_s});
        QCOMPARE(p.werkId, std::optional(u"w"_s));
        QCOMPARE(p.bron, std::optional(u"sjabloon"_s));
    }

    // The title's error look looks at spaces and tabs only: a line end counts as text.
    void titelOntbreekt_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("ontbreekt");
        QTest::newRow("leeg") << QString() << true;
        QTest::newRow("spaties en tabs") << u" \t "_s << true;
        // The rule differs here from pasToe, which does trim a line end away.
        QTest::newRow("regeleinde") << u"\n"_s << false;
        QTest::newRow("tekst") << u" a "_s << false;
    }
    void titelOntbreekt() {
        QFETCH(QString, titel);
        const Itemvelden velden{titel, {}, {}, {}};
        QTEST(velden.titelOntbreekt(), "ontbreekt");
    }

    // Each setter is called twice with the same value and must signal once. Observers rely on
    // this: a signal without a change would make them do their work again.
    void signalenEnkelBijWijziging() {
        Itembewerking b;
        QSignalSpy bewerkt(&b, &Itembewerking::bewerktGewijzigd);
        QSignalSpy conceptSpy(&b, &Itembewerking::conceptGewijzigd);
        QSignalSpy selecteert(&b, &Itembewerking::selecteertGewijzigd);
        QSignalSpy selectie(&b, &Itembewerking::selectieGewijzigd);
        b.zetBewerkt(u"p"_s);
        b.zetBewerkt(u"p"_s);
        b.zetConcept(Itemvelden{u"a"_s, {}, {}, {}});
        b.zetConcept(Itemvelden{u"a"_s, {}, {}, {}});
        b.zetSelecteert(true);
        b.zetSelecteert(true);
        b.zetSelectie({u"p"_s});
        b.zetSelectie({u"p"_s});
        QCOMPARE(bewerkt.size(), 1);
        QCOMPARE(conceptSpy.size(), 1);
        QCOMPARE(selecteert.size(), 1);
        QCOMPARE(selectie.size(), 1);
        b.zetBewerkt(u"q"_s);
        QCOMPARE(bewerkt.size(), 2);
        // Ends the selecting and empties the selection, one signal for each, so both counts go
        // from 1 to 2; the second call finds nothing to change and stays silent.
        b.stopSelecteren();
        b.stopSelecteren();
        QCOMPARE(selecteert.size(), 2);
        QCOMPARE(selectie.size(), 2);
        QVERIFY(b.selectie().isEmpty());
    }

    // Opening and closing both clear the copy first, so no observer sees one item with another's copy.
    void bewerkEnSluitWissenConceptEerst() {
        Itembewerking b;
        b.zetBewerkt(u"p"_s);
        b.zetConcept(Itemvelden{u"a"_s, {}, {}, {}});
        QStringList volgorde;
        // Each entry records the other half of the state at the moment of the signal, so the list
        // shows both the order and what an observer could see in between.
        connect(&b, &Itembewerking::conceptGewijzigd, this,
                [&] { volgorde.append(u"concept:"_s + b.bewerkt().value_or(u"-"_s)); });
        connect(&b, &Itembewerking::bewerktGewijzigd, this,
                [&] { volgorde.append(u"bewerkt:"_s + (b.conceptvelden() ? u"kopie"_s : u"geen"_s)); });
        b.bewerk(u"q"_s);
        // The copy goes while p is still open, and q then arrives with no copy. In the other order
        // an observer would briefly see q with the text typed for p.
        QCOMPARE(volgorde, (QStringList{u"concept:p"_s, u"bewerkt:geen"_s}));
        b.zetConcept(Itemvelden{u"b"_s, {}, {}, {}});
        // Setting the copy signalled too, and that entry is not part of what sluit does.
        volgorde.clear();
        b.sluit();
        QCOMPARE(volgorde, (QStringList{u"concept:q"_s, u"bewerkt:geen"_s}));
        QCOMPARE(b.bewerkt(), std::nullopt);
    }

    void doelwitVolgtConcept() {
        Itemplan plan;
        plan.punten = {itempunt(u"p"_s, u"Toonladders"_s, {u"a"_s}), itempunt(u"q"_s, u"Etudes"_s)};
        Itembewerking b;
        QCOMPARE(b.doelwit(plan.bron()).has_value(), false);
        // An open id that names no item gives no target either, just like nothing being open.
        b.bewerk(u"weg"_s);
        QCOMPARE(b.doelwit(plan.bron()).has_value(), false);

        b.bewerk(u"p"_s);
        b.zetConcept(Itemvelden{u"  "_s, u"1ste trimester"_s, {}, u"vrij"_s});
        std::optional<Doelwit> wit = b.doelwit(plan.bron());
        QVERIFY(wit);
        QCOMPARE(wit->id, u"p"_s);
        QCOMPARE(wit->titel, u"Naamloos item"_s);
        QCOMPARE(wit->doelen, QStringList{u"a"_s});
        QCOMPARE(wit->voorsteltekst, u"  vrij"_s); // the period is no part of it

        b.zetConcept(Itemvelden{u"Arpeggio's"_s, {}, {}, {}});
        wit = b.doelwit(plan.bron());
        QCOMPARE(wit->voorsteltekst, u"Arpeggio's  "_s);
        // Ticking while typing links the goal to the item; the typed title is not saved with it.
        wit->wissel(u"b"_s);
        // wit was made when the item had just goal a. The toggles that follow work on the goals as
        // the plan has them at that moment and not on wit->doelen, or b would be lost again.
        QCOMPARE(plan.item(u"p"_s)->doelen, (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(plan.item(u"p"_s)->tekst, u"Toonladders"_s);
        // A linked goal toggled twice moves to the end; an unlinked one stays unlinked.
        wit->wissel(u"a"_s);
        wit->wissel(u"a"_s);
        // From a, b the first toggle leaves b, and the second adds a at the end.
        QCOMPARE(plan.item(u"p"_s)->doelen, (QStringList{u"b"_s, u"a"_s}));
        wit->wissel(u"c"_s);
        wit->wissel(u"c"_s);
        QCOMPARE(plan.item(u"p"_s)->doelen, (QStringList{u"b"_s, u"a"_s}));
    }

    void nieuwItemOpentLeegItem() {
        Itemplan plan;
        plan.punten = {itempunt(u"p"_s, u"Toonladders"_s)};
        Itembewerking b;
        // A copy left from before must not end up in the new item.
        b.zetConcept(Itemvelden{u"oud"_s, {}, {}, {}});
        const QString id = b.nieuwItem(plan.bron().werkBij);
        QCOMPARE(plan.ids(), (QStringList{u"p"_s, id}));
        // fromString gives a null id for text that is no UUID, so this and the next check fix the
        // form: a valid UUID in capitals.
        QVERIFY(!QUuid::fromString(id).isNull());
        QCOMPARE(id, id.toUpper());
        QCOMPARE(b.bewerkt(), std::optional(id));
        QCOMPARE(b.conceptvelden(), std::nullopt);
        const std::optional<Doelwit> wit = b.doelwit(plan.bron());
        QCOMPARE(wit->titel, u"Naamloos item"_s);
        QVERIFY(wit->doelen.isEmpty());
        // Just the two separating spaces, as all three parts are empty.
        QCOMPARE(wit->voorsteltekst, u"  "_s);
    }

    void bewaarConcept() {
        Itemplan plan;
        plan.punten = {itempunt(u"p"_s, u"Toonladders"_s, {u"a"_s})};
        Itembewerking b;
        b.bewaarConcept(plan.bron().werkBij); // nothing open
        b.bewerk(u"p"_s);
        b.bewaarConcept(plan.bron().werkBij); // no copy
        QCOMPARE(plan.schrijfbeurten, 0);
        // Sets the starting point. The copy set next differs from it, and that makes it worth
        // writing.
        b.laad(Itemvelden::van(plan.punten[0]));
        b.zetConcept(Itemvelden{u" Arpeggio's "_s, u"2de semester"_s, {}, {}});
        b.bewaarConcept(plan.bron().werkBij);
        QCOMPARE(plan.item(u"p"_s)->tekst, u"Arpeggio's"_s);
        QCOMPARE(plan.item(u"p"_s)->doelen, QStringList{u"a"_s});
        QCOMPARE(b.bewerkt(), std::optional(u"p"_s)); // neither closed nor cleared
        QVERIFY(b.conceptvelden());
        QCOMPARE(plan.schrijfbeurten, 1);
    }

    // An editor opened and left unchanged never writes its fields over a change made elsewhere
    // (another window, a template taken in), nor does a copy that was already written.
    void verouderdConceptNietGeschreven() {
        Itemplan plan;
        plan.punten = {itempunt(u"p"_s, u"Toonladders"_s)};
        Itembewerking b;
        b.bewerk(u"p"_s);
        b.laad(Itemvelden::van(plan.punten[0]));
        plan.punten[0].tekst = u"Elders gewijzigd"_s;
        // The copy still equals what was loaded, so it counts as unchanged, although the plan has
        // moved on in the meantime. Comparing with the plan instead would overwrite the newer
        // title.
        b.bewaarConcept(plan.bron().werkBij);
        QCOMPARE(plan.item(u"p"_s)->tekst, u"Elders gewijzigd"_s);

        b.zetConcept(Itemvelden{u"Getypt"_s, {}, {}, {}});
        // Saving makes the written fields the new starting point, so the call to bewaarConcept
        // below finds nothing typed since.
        b.bewaar(u"p"_s, *b.conceptvelden(), plan.bron().werkBij); // the editor's own save
        // Two fields are changed, as a stale write would put back the title and empty the period.
        plan.punten[0].periode = u"Elders"_s;
        plan.punten[0].tekst = u"Weer elders"_s;
        b.bewaarConcept(plan.bron().werkBij);
        QCOMPARE(plan.item(u"p"_s)->tekst, u"Weer elders"_s);
        QCOMPARE(plan.item(u"p"_s)->periode, u"Elders"_s);
    }

    // A save whose item went meanwhile writes nothing and brings nothing back.
    void bewaarNaarVerdwenenItem() {
        Itemplan plan;
        plan.punten = {itempunt(u"p"_s, u"Toonladders"_s)};
        Itembewerking b;
        // The item is looked up again at the moment of writing; the id alone must not create one.
        b.bewaar(u"weg"_s, Itemvelden{u"Spook"_s, {}, {}, {}}, plan.bron().werkBij);
        QCOMPARE(plan.ids(), QStringList{u"p"_s});
        QCOMPARE(plan.schrijfbeurten, 0);
    }
};

QTEST_GUILESS_MAIN(ItembewerkingTest)
#include "ItembewerkingTest.moc"
