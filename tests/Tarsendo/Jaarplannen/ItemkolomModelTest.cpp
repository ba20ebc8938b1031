// The items column: which face shows, the steps between the editor and the list with the empty items
// they clear away, the place of an item, and taking items out with and without a question.
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"

#include "Itemplan.h"

#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Tests the model behind the items column without widgets, looking at what each step does to the
// plan and to the edit state. A test fills a Kolom with items, opens one through bewerking or
// naar, and then calls the model, which saves the typed copy, clears away empty items or takes
// items out. Which item shows follows from the open id in bewerking and the items in the plan. The
// model is built on the plan, the edit state and the preferences, so it is declared after them and
// goes first; plan.kolom can be set only once it exists.
struct Kolom {
    Itemplan plan;
    Itembewerking bewerking;
    Geheugenvoorkeuren voorkeuren;
    std::unique_ptr<ItemkolomModel> model;

    explicit Kolom(QList<Jaarplanpunt> punten, const QString& waaruit = u"jaarplan"_s) {
        plan.punten = std::move(punten);
        model = std::make_unique<ItemkolomModel>(bewerking, plan.bron(), waaruit, voorkeuren);
        plan.kolom = model.get();
    }
};

// An item with nothing but an id, the kind that terug and naar clear away.
Jaarplanpunt leeg(const QString& id) {
    return itempunt(id, {});
}

} // namespace

class ItemkolomModelTest : public QObject {
    Q_OBJECT

private slots:
    void gezicht() {
        Kolom k({itempunt(u"p"_s, u"P"_s)});
        QSignalSpy gewijzigd(k.model.get(), &ItemkolomModel::gewijzigd);
        QCOMPARE(k.model->openItem(), std::nullopt);
        k.bewerking.bewerk(u"p"_s);
        QCOMPARE(k.model->openItem()->id, u"p"_s);
        // There was no copy to clear, so opening gives a single signal and the column is not
        // rebuilt twice.
        QCOMPARE(gewijzigd.size(), 1);
        k.bewerking.bewerk(u"weg"_s); // an id that names no item shows the list
        QCOMPARE(k.model->openItem(), std::nullopt);
    }

    void positie_data() {
        QTest::addColumn<QString>("id");
        // The type of a column has to match the data and the fetch exactly, hence the qsizetype
        // around each number; a plain int would be refused when the test runs.
        QTest::addColumn<qsizetype>("index");
        QTest::addColumn<std::optional<QString>>("vorige");
        QTest::addColumn<std::optional<QString>>("volgende");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("eerste") << u"a"_s << qsizetype(0) << std::optional<QString>() << std::optional(u"b"_s)
                                << u"Item 1 van 3"_s;
        QTest::newRow("midden") << u"b"_s << qsizetype(1) << std::optional(u"a"_s) << std::optional(u"c"_s)
                                << u"Item 2 van 3"_s;
        QTest::newRow("laatste") << u"c"_s << qsizetype(2) << std::optional(u"b"_s)
                                 << std::optional<QString>() << u"Item 3 van 3"_s;
        // An id that is not in the plan gets index 0 but no neighbours, so the text still reads as
        // the first place while no step is offered, not even to b.
        QTest::newRow("onbekend") << u"z"_s << qsizetype(0) << std::optional<QString>()
                                  << std::optional<QString>() << u"Item 1 van 3"_s;
    }
    void positie() {
        QFETCH(QString, id);
        Kolom k({itempunt(u"a"_s, u"A"_s), itempunt(u"b"_s, u"B"_s), itempunt(u"c"_s, u"C"_s)});
        const Itempositie p = k.model->positie(id);
        QTEST(p.index, "index");
        QCOMPARE(p.aantal, qsizetype(3));
        QTEST(p.vorige, "vorige");
        QTEST(p.volgende, "volgende");
        QTEST(p.tekst(), "tekst");
        // The item is first and last at once, and the place can be worked out from a list without
        // a model.
        QCOMPARE(Itempositie::van(u"a"_s, {itempunt(u"a"_s, {})}).tekst(), u"Item 1 van 1"_s);
    }

    // Back to the list saves the copy, closes the editor and clears away every empty item; an item
    // with only a work or only goals is not empty.
    void terug() {
        Jaarplanpunt werk = leeg(u"w"_s);
        werk.werkId = u"werk"_s;
        // x and y are empty, p has a title, w just a work and d just a goal. Clearing goes over
        // the whole plan, so x and y both leave although neither was open.
        Kolom k({leeg(u"x"_s), itempunt(u"p"_s, u"P"_s), werk, itempunt(u"d"_s, {}, {u"a"_s}), leeg(u"y"_s)});
        k.model->terug(); // nothing open: nothing happens
        QCOMPARE(k.plan.schrijfbeurten, 0);
        k.bewerking.bewerk(u"p"_s);
        // Without this starting point the model could not tell typed fields from loaded ones.
        k.bewerking.laad(Itemvelden::van(k.plan.punten[1]));
        k.bewerking.zetConcept(Itemvelden{u"Getypt "_s, {}, {}, {}});
        k.model->terug();
        QCOMPARE(k.bewerking.bewerkt(), std::nullopt);
        QCOMPARE(k.bewerking.conceptvelden(), std::nullopt);
        QCOMPARE(k.plan.ids(), (QStringList{u"p"_s, u"w"_s, u"d"_s}));
        QCOMPARE(k.plan.item(u"p"_s)->tekst, u"Getypt"_s);
    }

    // Going on saves the copy and spares the item gone to, even when it is empty itself.
    void naar() {
        Kolom k({leeg(u"nieuw"_s), itempunt(u"p"_s, u"P"_s), leeg(u"doel"_s)});
        k.bewerking.bewerk(u"nieuw"_s);
        k.bewerking.laad(Itemvelden::van(k.plan.punten[0]));
        // nieuw was opened and left empty, so it goes. doel is just as empty but is where the
        // teacher is heading, and clearing it would leave the editor with nothing to show.
        k.model->naar(u"doel"_s);
        QCOMPARE(k.bewerking.bewerkt(), std::optional(u"doel"_s));
        QCOMPARE(k.plan.ids(), (QStringList{u"p"_s, u"doel"_s}));

        // nieuw is gone, so index 1 is now doel.
        k.bewerking.laad(Itemvelden::van(k.plan.punten[1]));
        // In the plan doel is still empty at this point. The copy must be saved before the empty
        // items are cleared, or the item would vanish together with the text typed for it.
        k.bewerking.zetConcept(Itemvelden{u"Nu gevuld"_s, {}, {}, {}});
        k.model->naar(u"p"_s);
        QCOMPARE(k.plan.item(u"doel"_s)->tekst, u"Nu gevuld"_s);
        QCOMPARE(k.model->openItem()->id, u"p"_s);
    }

    // Opening from the list (nothing open) clears nothing away.
    void openenVanuitLijst() {
        // x stays although it is empty: clearing belongs to leaving an editor, and none is open.
        Kolom k({leeg(u"x"_s), itempunt(u"p"_s, u"P"_s)});
        k.model->naar(u"p"_s);
        QCOMPARE(k.plan.ids(), (QStringList{u"x"_s, u"p"_s}));
        QCOMPARE(k.plan.schrijfbeurten, 0);
    }

    void weghaalteksten_data() {
        QTest::addColumn<Jaarplanpunt>("punt");
        QTest::addColumn<QString>("waaruit");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("lang");
        const QString lang =
            u"De periode, de werkvormen en de gekoppelde doelen gaan mee. Dit kan niet ongedaan "
            u"gemaakt worden."_s;
        // The column lang tells which explanation is due: the long one as soon as the item holds
        // more than its title.
        QTest::newRow("enkel titel") << itempunt(u"p"_s, u"Toonladders"_s) << u"jaarplan"_s
                                     << u"Het item “Toonladders” uit het jaarplan halen?"_s << false;
        QTest::newRow("met periode") << itempunt(u"p"_s, u" Toonladders "_s, {}, u"1ste trimester"_s)
                                     << u"sjabloon"_s << u"Het item “Toonladders” uit het sjabloon halen?"_s
                                     << true;
        // The blank title is replaced by "Naamloos item" in the question; the one goal is enough
        // for the long explanation.
        QTest::newRow("naamloos met doel") << itempunt(u"p"_s, u" "_s, {u"a"_s}) << u"jaarplan"_s
                                           << u"Het item “Naamloos item” uit het jaarplan halen?"_s << true;
        Jaarplanpunt vrij = itempunt(u"p"_s, u"V"_s);
        vrij.vrijVeld = u"x"_s;
        // Text in vrijVeld counts as content too, even with no period, werkvormen or goals.
        QTest::newRow("vrij veld") << vrij << u"jaarplan"_s << u"Het item “V” uit het jaarplan halen?"_s
                                   << true;
    }
    void weghaalteksten() {
        QFETCH(Jaarplanpunt, punt);
        QFETCH(QString, waaruit);
        QFETCH(bool, lang);
        Kolom k({punt}, waaruit);
        QTEST(k.model->weghaaltitel(punt), "titel");
        QCOMPARE(ItemkolomModel::weghaaluitleg(punt),
                 lang ? u"De periode, de werkvormen en de gekoppelde doelen gaan mee. Dit kan niet ongedaan "
                        u"gemaakt worden."_s
                      : u"Dit kan niet ongedaan gemaakt worden."_s);
    }

    // Removing the open item closes the editor without writing its copy.
    void weghalenMetVraag() {
        Kolom k({itempunt(u"p"_s, u"P"_s), itempunt(u"q"_s, u"Q"_s)});
        k.bewerking.bewerk(u"p"_s);
        k.bewerking.laad(Itemvelden::van(k.plan.punten[0]));
        // Typed but not saved, so that a write on the way out would show in the count below.
        k.bewerking.zetConcept(Itemvelden{u"Niet bewaard"_s, {}, {}, {}});
        QSignalSpy vraag(k.model.get(), &ItemkolomModel::vraagGewijzigd);
        k.model->vraagWeghalen(k.plan.punten[0]);
        QCOMPARE(k.model->wegTeHalen()->id, u"p"_s);
        QCOMPARE(vraag.size(), 1);

        // The first argument is the answer and the second the tick against asking again.
        k.model->beantwoordWeghalen(false, false); // cancelled: nothing changes
        QCOMPARE(k.model->wegTeHalen(), std::nullopt);
        QCOMPARE(k.plan.ids(), (QStringList{u"p"_s, u"q"_s}));
        QCOMPARE(k.bewerking.bewerkt(), std::optional(u"p"_s));

        k.model->vraagWeghalen(k.plan.punten[0]);
        k.model->beantwoordWeghalen(true, false);
        QCOMPARE(k.plan.ids(), QStringList{u"q"_s});
        QCOMPARE(k.bewerking.bewerkt(), std::nullopt);
        // The one write is the removal itself; saving the copy first would have made it two.
        QCOMPARE(k.plan.schrijfbeurten, 1);
        QVERIFY(!k.model->nietMeerVragen());
    }

    // Once put away, single removals happen at once, in plans and templates alike; the selection
    // still asks.
    void nietMeerVragen() {
        Kolom k({itempunt(u"p"_s, u"P"_s), itempunt(u"q"_s, u"Q"_s), itempunt(u"r"_s, u"R"_s)});
        k.model->vraagWeghalen(k.plan.punten[0]);
        k.model->beantwoordWeghalen(false, true); // ticked, then cancelled: kept, and remembered
        QCOMPARE(k.plan.ids().size(), 3);
        // The tick is stored under a fixed key with "jaarplan" in it, whichever kind of sheet the
        // model serves.
        QCOMPARE(k.voorkeuren.waarheid(u"hint.weg.jaarplan.itemWeghalen"_s), std::optional(true));

        // A second model on the same edit state and preferences, differing just in what it removes
        // from. It uses the same key, so the answer given in a plan holds here too.
        ItemkolomModel sjabloon(k.bewerking, k.plan.bron(), u"sjabloon"_s, k.voorkeuren);
        k.plan.kolom = &sjabloon;
        sjabloon.vraagWeghalen(k.plan.punten[0]);
        // No question is left open, because the item was taken out within the call above.
        QCOMPARE(sjabloon.wegTeHalen(), std::nullopt);
        QCOMPARE(k.plan.ids(), (QStringList{u"q"_s, u"r"_s}));

        // One ticked item still counts as a selection, so it asks despite the stored answer.
        k.bewerking.zetSelectie({u"q"_s});
        sjabloon.vraagSelectieWeghalen();
        QVERIFY(sjabloon.selectieWeg());
        QCOMPARE(k.plan.ids(), (QStringList{u"q"_s, u"r"_s}));

        // The account screen's "Opnieuw tonen" removes the key: the question is back.
        k.voorkeuren.verwijder(u"hint.weg.jaarplan.itemWeghalen"_s);
        // The same model asks again, so the preference has to be read at each request and not kept
        // from an earlier one.
        sjabloon.vraagWeghalen(k.plan.punten[0]);
        QVERIFY(sjabloon.wegTeHalen());
    }

    void selectietitel_data() {
        QTest::addColumn<QStringList>("selectie");
        QTest::addColumn<QString>("titel");
        // Just the number one takes the singular; the other rows have "items".
        QTest::newRow("een") << QStringList{u"p"_s} << u"1 item uit het jaarplan halen?"_s;
        QTest::newRow("twee") << QStringList{u"p"_s, u"q"_s} << u"2 items uit het jaarplan halen?"_s;
        QStringList twaalf;
        for (int i = 0; i < 12; ++i)
            twaalf.append(QString::number(i));
        QTest::newRow("twaalf") << twaalf << u"12 items uit het jaarplan halen?"_s;
    }
    void selectietitel() {
        QFETCH(QStringList, selectie);
        // The plan is empty here, so the number in the title comes from the ticked ids and not
        // from items found in the plan.
        Kolom k({});
        k.bewerking.zetSelectie(QSet<QString>(selectie.begin(), selectie.end()));
        QTEST(k.model->selectietitel(), "titel");
        QCOMPARE(
            ItemkolomModel::selectieuitleg(),
            u"Met hun periode, werkvormen en gekoppelde doelen. Dit kan niet ongedaan gemaakt worden."_s);
    }

    void selectieWeghalen() {
        Kolom k({itempunt(u"p"_s, u"P"_s), itempunt(u"q"_s, u"Q"_s), itempunt(u"r"_s, u"R"_s)});
        k.bewerking.zetSelecteert(true);
        // "weg" names no item: three ids are ticked, but two items go. An id whose item has
        // already disappeared must not stop the removal.
        k.bewerking.zetSelectie({u"p"_s, u"r"_s, u"weg"_s});
        k.model->vraagSelectieWeghalen();
        k.model->beantwoordSelectie(false);
        QVERIFY(!k.model->selectieWeg());
        QCOMPARE(k.plan.ids().size(), 3);
        QCOMPARE(k.bewerking.selectie().size(), 3); // the ticks stay
        k.model->vraagSelectieWeghalen();
        k.model->beantwoordSelectie(true);
        // Confirming also ends the selecting and empties the ticks, so no ids of removed items
        // stay behind; cancelling above left them as they were.
        QCOMPARE(k.plan.ids(), QStringList{u"q"_s});
        QVERIFY(!k.bewerking.selecteert());
        QVERIFY(k.bewerking.selectie().isEmpty());
    }
};

// The model needs no widgets, so the test runs with a QCoreApplication and no display.
QTEST_GUILESS_MAIN(ItemkolomModelTest)
#include "ItemkolomModelTest.moc"
