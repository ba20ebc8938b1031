// The list face of a plan's items without a display: the bars, moving by buttons and by drops,
// sorting, ticking, and what each row shows.
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"

#include "Itemplan.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Goals built here differ only in id, code and the text that ends in the code; grade and kind are
// the same throughout, so any difference in how rows order them comes from the code.
Onderwijsdoel doel(const QString& id, const QString& code) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = 2;
    d.soort = Onderwijsdoel::Soort::leerplan;
    d.code = code;
    d.tekst = u"De leerlingen spelen "_s + code;
    return d;
}

// Turns "p1 p3" into two ids. Empty parts are skipped, so an empty string gives an empty list and
// not one empty id, which is what the "niets gevinkt" row relies on.
QStringList idsVan(const QString& lijst) {
    return lijst.split(u' ', Qt::SkipEmptyParts);
}

// Five items p1…p5 of a plan held by the test, and one work in the library.
struct Opstelling {
    // The order of these members matters: the column is built on the plan, the editing state and
    // the preferences, and the list on the column and the goals. Members are destroyed in reverse,
    // so the list goes first and nothing it was given disappears under it.
    Itemplan plan;
    Itembewerking bewerking;
    Geheugenvoorkeuren voorkeuren;
    // Listed as 10, 9, 1 on purpose, so that code order differs from source order. It also
    // separates order by number from plain text order, which would put D2.10 before D2.9.
    Doelenbron doelen{{doel(u"d10"_s, u"D2.10"_s), doel(u"d9"_s, u"D2.9"_s), doel(u"d1"_s, u"D2.1"_s)}};
    std::unique_ptr<ItemkolomModel> kolom;
    std::unique_ptr<ItemlijstModel> lijst;

    // With 0 the loop adds nothing and the plan stays empty; some tests start that way and put in
    // their own items.
    explicit Opstelling(qsizetype aantal = 5) {
        for (qsizetype i = 1; i <= aantal; ++i)
            plan.punten.append(itempunt(u"p"_s + QString::number(i), u"Item "_s + QString::number(i)));
        // The source is taken after the items are in. A test that replaces plan.punten later hands
        // the column a new source with zetBron.
        kolom = std::make_unique<ItemkolomModel>(bewerking, plan.bron(), u"jaarplan"_s, voorkeuren);
        // Plan and column need each other: the column is built from the plan's source, so the plan
        // can only get its pointer to the column afterwards.
        plan.kolom = kolom.get();
        // Only w1 is found. Any other id returns nullopt, which is how a row can refer to a work
        // that is no longer in the library.
        kolom->zetWerkzoeker([](const QString& id) -> std::optional<Werk> {
            if (id != u"w1"_s)
                return std::nullopt;
            Werk werk;
            werk.id = id;
            werk.titel = u"Gymnopédie nr. 1"_s;
            return werk;
        });
        lijst = std::make_unique<ItemlijstModel>(*kolom, &doelen);
    }
    // Switches selection mode on and hands over a complete set of ticks. The ids are not checked
    // against the plan here, so a test can tick an id that has no item, such as "weg".
    void vink(const QString& lijstVanIds) {
        bewerking.zetSelecteert(true);
        const QStringList gekozen = idsVan(lijstVanIds);
        // A set has no order, so "p5 p2 p4" says nothing about sequence. When a test expects p2,
        // p4, p5, that order has to come from the plan.
        bewerking.zetSelectie(QSet<QString>(gekozen.begin(), gekozen.end()));
    }
    QString volgorde() const { return plan.ids().join(u' '); }
};

} // namespace

// Each test function builds its own Opstelling, once per data row where there is a _data function,
// so no ticks, markers or write counts carry over from one case to the next.
class ItemlijstModelTest : public QObject {
    Q_OBJECT

private slots:
    // The "tekst" column only counts in rows with selection mode on; the others leave it empty and
    // balken() does not compare it.
    void balken_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<bool>("selecteert");
        QTest::addColumn<QString>("gevinkt");
        QTest::addColumn<bool>("ordenen");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("allesOfNiets");
        QTest::addColumn<bool>("haalWeg");
        // One item cannot be put in another order, so the ordering controls stay away; they appear
        // from two items on.
        QTest::newRow("een item") << 1 << false << u""_s << false << u""_s << u"Alles"_s << false;
        QTest::newRow("twee items") << 2 << false << u""_s << true << u""_s << u"Alles"_s << false;
        QTest::newRow("niets gevinkt")
            << 3 << true << u""_s << true << u"Vink items aan"_s << u"Alles"_s << false;
        QTest::newRow("een gevinkt") << 3 << true << u"p2"_s << true << u"1 geselecteerd"_s << u"Alles"_s
                                     << true;
        QTest::newRow("twee gevinkt")
            << 3 << true << u"p1 p3"_s << true << u"2 geselecteerd"_s << u"Alles"_s << true;
        // Only when every item is ticked does the button change from "Alles" to "Niets".
        QTest::newRow("alle gevinkt")
            << 3 << true << u"p1 p2 p3"_s << true << u"3 geselecteerd"_s << u"Niets"_s << true;
        // With no items, zero ticks equals zero items, yet the button must still say "Alles": an
        // empty list does not count as fully ticked.
        QTest::newRow("geen items") << 0 << true << u""_s << false << u"Vink items aan"_s << u"Alles"_s
                                    << false;
        // A ticked item removed elsewhere leaves its id: as many ids as items is not every item.
        QTest::newRow("een weg id") << 2 << true << u"p1 weg"_s << true << u"2 geselecteerd"_s << u"Alles"_s
                                    << true;
    }
    void balken() {
        QFETCH(int, aantal);
        QFETCH(bool, selecteert);
        QFETCH(QString, gevinkt);
        Opstelling o(aantal);
        // Called with an empty string too, which gives selection mode with nothing ticked; without
        // the call the list stays in its normal mode.
        if (selecteert)
            o.vink(gevinkt);
        QCOMPARE(o.lijst->selecteert(), selecteert);
        QTEST(o.lijst->toontOrdenen(), "ordenen");
        if (selecteert)
            QTEST(o.lijst->selectietekst(), "tekst");
        QTEST(o.lijst->allesOfNietsTekst(), "allesOfNiets");
        QTEST(o.lijst->kanSelectieWeghalen(), "haalWeg");
    }

    // Follows the button through its whole cycle: one of three ticked becomes all, all becomes
    // none, and none becomes all again. Selection mode stays on throughout; only klaar() ends it.
    void allesOfNiets() {
        Opstelling o(3);
        o.vink(u"p2"_s);
        o.lijst->selecteerAllesOfNiets();
        QCOMPARE(o.bewerking.selectie(), (QSet<QString>{u"p1"_s, u"p2"_s, u"p3"_s}));
        QCOMPARE(o.lijst->allesOfNietsSymbool(), u"circle"_s);
        o.lijst->selecteerAllesOfNiets();
        QVERIFY(o.bewerking.selectie().isEmpty());
        QVERIFY(o.bewerking.selecteert());
        o.lijst->selecteerAllesOfNiets();
        QCOMPARE(o.bewerking.selectie().size(), 3);
        // "Klaar" ends selection mode and clears the ticks.
        o.lijst->klaar();
        QVERIFY(!o.bewerking.selecteert());
        QVERIFY(o.bewerking.selectie().isEmpty());
        // Ticks live in the editing state and not in the plan, so none of this may cause a write.
        QCOMPARE(o.plan.schrijfbeurten, 0);
    }

    // A step of -1 is up and 1 is down. The rows cover both ends, the places next to them and an
    // id the plan does not have.
    void verplaats_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("stap");
        QTest::addColumn<QString>("volgorde");
        QTest::newRow("eerste omhoog") << u"p1"_s << -1 << u"p1 p2 p3 p4 p5"_s;
        QTest::newRow("laatste omlaag") << u"p5"_s << 1 << u"p1 p2 p3 p4 p5"_s;
        QTest::newRow("eerste omlaag") << u"p1"_s << 1 << u"p2 p1 p3 p4 p5"_s;
        // Moving p4 down and p5 up swap the same two neighbours, so this row and the next expect
        // the same order.
        QTest::newRow("voorlaatste omlaag") << u"p4"_s << 1 << u"p1 p2 p3 p5 p4"_s;
        QTest::newRow("laatste omhoog") << u"p5"_s << -1 << u"p1 p2 p3 p5 p4"_s;
        QTest::newRow("tweede omhoog") << u"p2"_s << -1 << u"p2 p1 p3 p4 p5"_s;
        QTest::newRow("onbekend") << u"weg"_s << 1 << u"p1 p2 p3 p4 p5"_s;
    }
    void verplaats() {
        QFETCH(QString, id);
        QFETCH(int, stap);
        QFETCH(QString, volgorde);
        Opstelling o;
        o.lijst->verplaats(id, stap);
        QCOMPARE(o.volgorde(), volgorde);
        // The expected number of writes follows from the expected order: an unchanged plan must
        // not be written at all, a moved item exactly once.
        QCOMPARE(o.plan.schrijfbeurten, volgorde == u"p1 p2 p3 p4 p5"_s ? 0 : 1);
    }

    // Dropped ids land directly before the anchor row. "aanvaard" is apart from whether the order
    // changes: a drop can be taken and still leave everything where it was.
    void landt_data() {
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QString>("anker"); // empty: the end zone
        QTest::addColumn<bool>("aanvaard");
        QTest::addColumn<QString>("volgorde");
        QTest::newRow("een id") << QStringList{u"p4"_s} << u"p2"_s << true << u"p1 p4 p2 p3 p5"_s;
        // p2 already stands directly before p3, so the drop is accepted, the order stays and
        // nothing is written.
        QTest::newRow("op de rij eronder") << QStringList{u"p2"_s} << u"p3"_s << true << u"p1 p2 p3 p4 p5"_s;
        // The empty line is skipped. The text names p5 before p1, but they land as p1 p5: moved
        // items keep their list order, whatever order the text has.
        QTest::newRow("ids met lege regel")
            << QStringList{u"p5\n\np1\n"_s} << u"p3"_s << true << u"p2 p1 p5 p3 p4"_s;
        // Unknown lines are ignored as long as one line is an id of this plan; here p4 still moves
        // to the front.
        QTest::newRow("vreemd id ertussen")
            << QStringList{u"p4\nander-plan\n<b>x</b>"_s} << u"p1"_s << true << u"p4 p1 p2 p3 p5"_s;
        QTest::newRow("enkel vreemde ids")
            << QStringList{u"ander-plan\nook niet"_s} << u"p1"_s << false << u"p1 p2 p3 p4 p5"_s;
        QTest::newRow("leeg") << QStringList{u""_s} << QString() << false << u"p1 p2 p3 p4 p5"_s;
        // The anchor p4 is itself being moved, so there is no fixed row to land before; the items
        // stay and the drop is still accepted.
        QTest::newRow("anker bij de verplaatste")
            << QStringList{u"p2\np4"_s} << u"p4"_s << true << u"p1 p2 p3 p4 p5"_s;
        QTest::newRow("einde") << QStringList{u"p1\np3"_s} << QString() << true << u"p2 p4 p5 p1 p3"_s;
        // Ids from separate texts count as one drop: p5 and p4 both go before p1, again in list
        // order.
        QTest::newRow("meer teksten")
            << QStringList{u"p5"_s, u"p4"_s} << u"p1"_s << true << u"p4 p5 p1 p2 p3"_s;
    }
    void landt() {
        QFETCH(QStringList, teksten);
        QFETCH(QString, anker);
        QFETCH(QString, volgorde);
        Opstelling o;
        // The marker is set first, so that the last check proves landt() clears it, for refused
        // drops as well as accepted ones.
        o.lijst->richtOp(anker.isEmpty() ? ItemlijstModel::einde : anker, true);
        // The end is written in two ways: the marker uses the value ItemlijstModel::einde, while
        // landt() takes nullopt as its anchor.
        QTEST(o.lijst->landt(teksten, anker.isEmpty() ? std::nullopt : std::optional(anker)), "aanvaard");
        QCOMPARE(o.volgorde(), volgorde);
        QCOMPARE(o.plan.schrijfbeurten, volgorde == u"p1 p2 p3 p4 p5"_s ? 0 : 1);
        QCOMPARE(o.lijst->landing(), std::nullopt);
    }

    // Leaving a row clears the marker only when it still marks that row.
    void landing() {
        Opstelling o;
        QSignalSpy gewijzigd(o.lijst.get(), &ItemlijstModel::landingGewijzigd);
        o.lijst->richtOp(u"p2"_s, true);
        o.lijst->richtOp(u"p3"_s, true);
        o.lijst->richtOp(u"p2"_s, false);
        QCOMPARE(o.lijst->landing(), std::optional(u"p3"_s));
        o.lijst->richtOpEinde(true);
        o.lijst->richtOp(u"p3"_s, false);
        QCOMPARE(o.lijst->landing(), std::optional(ItemlijstModel::einde));
        o.lijst->richtOpEinde(false);
        QCOMPARE(o.lijst->landing(), std::nullopt);
        // Four real changes: to p2, to p3, to the end and to nothing. The two late departures from
        // p2 and p3 changed nothing and so must not signal.
        QCOMPARE(gewijzigd.size(), 4);
    }

    // The content is one id per line, the same form landt() reads, so the last checks can feed one
    // straight into the other. The preview is for the eye: a title for one item, a count for more.
    void sleepinhoud() {
        Opstelling o;
        QCOMPARE(o.lijst->sleepinhoud(u"p3"_s), u"p3"_s);
        QCOMPARE(o.lijst->sleepvoorbeeld(u"p3"_s), u"Item 3"_s);
        o.vink(u"p4"_s);
        QCOMPARE(o.lijst->sleepvoorbeeld(u"p4"_s), u"Item 4"_s); // one ticked: its title, not a count
        o.vink(u"p5 p2 p4"_s);
        QCOMPARE(o.lijst->sleepinhoud(u"p4"_s), u"p2\np4\np5"_s); // in list order
        QCOMPARE(o.lijst->sleepvoorbeeld(u"p4"_s), u"3 items"_s);
        QCOMPARE(o.lijst->sleepinhoud(u"p1"_s), u"p1"_s); // an unticked row moves alone
        QCOMPARE(o.lijst->sleepvoorbeeld(u"p1"_s), u"Item 1"_s);
        // Dragged onto one of their own they stay, and the drop is taken.
        QVERIFY(o.lijst->landt({o.lijst->sleepinhoud(u"p4"_s)}, u"p5"_s));
        QCOMPARE(o.volgorde(), u"p1 p2 p3 p4 p5"_s);
        // p2, p4 and p5 are taken out, leaving p1 p3, and put back before p1: p2 p4 p5 p1 p3.
        QVERIFY(o.lijst->landt({o.lijst->sleepinhoud(u"p4"_s)}, u"p1"_s));
        QCOMPARE(o.volgorde(), u"p2 p4 p5 p1 p3"_s);
    }

    void opAlfabet_data() {
        QTest::addColumn<bool>("zetten");
        QTest::newRow("zet op alfabet") << true;
        QTest::newRow("annuleer") << false;
    }
    void opAlfabet() {
        QFETCH(bool, zetten);
        Opstelling o(0);
        // Titles chosen to tell sorting rules apart: numbers of one and two digits, a small first
        // letter, and three titles that are equal apart from case.
        o.plan.punten = {itempunt(u"a"_s, u"Item 10"_s),     itempunt(u"b"_s, u"item 2"_s),
                         itempunt(u"c"_s, u"Toonladders"_s), itempunt(u"d"_s, u"Item 1"_s),
                         itempunt(u"e"_s, u"toonladders"_s), itempunt(u"f"_s, u"Toonladders"_s)};
        // The column was built on the source of an empty plan; it needs a new one to see these
        // items.
        o.kolom->zetBron(o.plan.bron());
        o.lijst->vraagOpAlfabet();
        QVERIFY(o.lijst->opAlfabet());
        QCOMPARE(o.volgorde(), u"a b c d e f"_s); // nothing before the answer
        o.lijst->beantwoordOpAlfabet(zetten);
        QVERIFY(!o.lijst->opAlfabet());
        // Numbers sort by value, so 1, 2, 10 gives d b a, and the small letter of "item 2" does
        // not matter. The three Toonladders count as equal and keep the order they had, c e f.
        QCOMPARE(o.volgorde(), zetten ? u"d b a c e f"_s : u"a b c d e f"_s);
        // The whole sort is one write, however many items move; cancelling writes nothing.
        QCOMPARE(o.plan.schrijfbeurten, zetten ? 1 : 0);
    }

    // What open() does depends on the mode: in selection mode it turns the tick over, outside it
    // opens the item for editing.
    void openEnNieuw() {
        Opstelling o(3);
        o.vink(u"p1"_s);
        // p2 gets a tick and p1, already ticked, loses it, so only p2 is left.
        o.lijst->open(u"p2"_s);
        o.lijst->open(u"p1"_s);
        QCOMPARE(o.bewerking.selectie(), QSet<QString>{u"p2"_s});
        QCOMPARE(o.bewerking.bewerkt(), std::nullopt);
        o.lijst->klaar();
        o.lijst->open(u"p3"_s);
        QCOMPARE(o.bewerking.bewerkt(), std::optional(u"p3"_s));
        // Closed first, so that the open item found further down can only come from nieuwItem().
        o.bewerking.sluit();
        o.lijst->nieuwItem();
        QCOMPARE(o.plan.punten.size(), 4);
        const Jaarplanpunt nieuw = o.plan.punten.last();
        QVERIFY(nieuw.tekst.isEmpty());
        // An id equal to its own upper case form has no small letters in it.
        QCOMPARE(nieuw.id, nieuw.id.toUpper());
        QCOMPARE(o.bewerking.bewerkt(), std::optional(nieuw.id));
    }

    void leeg() {
        Opstelling o(0);
        QCOMPARE(o.lijst->leegtekst(),
                 u"Nog geen items. Begin met Nieuw item: een project, een module, een vaardigheid."_s);
        QVERIFY(!o.lijst->biedtSjabloon());
        int overgenomen = 0;
        // With goals available the invitation gets a longer text that also points to ticking
        // goals; the first text, without them, does not mention that.
        o.kolom->zetHeeftDoelen(true);
        o.kolom->zetSjabloonOvernemen([&] { ++overgenomen; });
        QCOMPARE(o.lijst->leegtekst(), u"Nog geen items. Begin met Nieuw item — een project, een module, een "
                                       u"vaardigheid — en vink rechts de doelen aan die erbij horen."_s);
        QVERIFY(o.lijst->biedtSjabloon());
        o.lijst->neemSjabloonOver();
        QCOMPARE(overgenomen, 1);
    }

    void rij_data() {
        QTest::addColumn<Jaarplanpunt>("punt");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("gedempt");
        QTest::addColumn<QString>("ondertitel"); // "-": none
        QTest::addColumn<QStringList>("codes");
        // The row leaves out the id the source does not know and sorts the rest by code, so d10,
        // d1, d9 comes out as D2.1, D2.9, D2.10. Its own text "Satie" gives way to the title of
        // the library work.
        Jaarplanpunt werk = itempunt(u"p1"_s, u"Satie"_s, {u"d10"_s, u"onbekend"_s, u"d1"_s, u"d9"_s});
        werk.werkId = u"w1"_s;
        QTest::newRow("werk uit de bibliotheek")
            << werk << u"Gymnopédie nr. 1"_s << false << u"uit de bibliotheek"_s
            << QStringList{u"D2.1"_s, u"D2.9"_s, u"D2.10"_s};
        Jaarplanpunt weg = itempunt(u"p1"_s, u""_s, {u"onbekend"_s});
        weg.werkId = u"niet-meer"_s;
        // Only white space: this must count as empty, or it would take the place of the subtitle
        // about the library.
        weg.werkvormen = u" \n "_s;
        QTest::newRow("werk niet meer")
            << weg << u"Naamloos item"_s << true << u"uit de bibliotheek"_s << QStringList{};
        Jaarplanpunt leerplan = itempunt(u"p1"_s, u"  Toonladders \n"_s);
        leerplan.bron = u"leerplan"_s;
        QTest::newRow("uit het leerplan")
            << leerplan << u"Toonladders"_s << false << u"uit het leerplan"_s << QStringList{};
        // The copy keeps its source "leerplan", so this row also shows that a filled free field
        // goes before "uit het leerplan".
        Jaarplanpunt velden = leerplan;
        velden.werkvormen = u"  \n"_s;
        velden.vrijVeld = u" Samen\nspelen \n"_s;
        QTest::newRow("vrij veld op een regel")
            << velden << u"Toonladders"_s << false << u"Samen spelen"_s << QStringList{};
        // The free field is still filled here, which is what proves that the work forms win when
        // both have text.
        velden.werkvormen = u"Duo\nopname"_s;
        QTest::newRow("werkvormen eerst")
            << velden << u"Toonladders"_s << false << u"Duo opname"_s << QStringList{};
        QTest::newRow("niets") << itempunt(u"p1"_s, u" "_s) << u"Naamloos item"_s << true << u"-"_s
                               << QStringList{};
    }
    void rij() {
        QFETCH(Jaarplanpunt, punt);
        QFETCH(QString, ondertitel);
        QFETCH(QStringList, codes);
        Opstelling o(0);
        o.plan.punten = {punt};
        o.kolom->zetBron(o.plan.bron());
        // The list is kept in a variable because the reference to its first row, taken below, is
        // only valid as long as the list exists.
        const QList<ItemrijModel> rijen = o.lijst->rijen();
        QCOMPARE(rijen.size(), 1);
        const ItemrijModel& rij = rijen[0];
        QTEST(rij.titel(), "titel");
        QTEST(rij.titelGedempt(), "gedempt");
        // A dash in the table stands for no subtitle at all, which is something else than an empty
        // one.
        QCOMPARE(rij.ondertitel(), ondertitel == u"-"_s ? std::nullopt : std::optional(ondertitel));
        QStringList gevonden;
        for (const Onderwijsdoel& d : rij.doelen())
            gevonden.append(d.code);
        QCOMPARE(gevonden, codes);
    }

    // The ends of the list and selection mode decide the row's buttons, tick and tooltip.
    void rijstanden() {
        Opstelling o(3);
        QList<ItemrijModel> rijen = o.lijst->rijen();
        QCOMPARE(rijen.size(), 3);
        QVERIFY(rijen[0].eerste() && !rijen[0].kanOmhoog() && rijen[0].kanOmlaag());
        QVERIFY(!rijen[1].eerste() && rijen[1].kanOmhoog() && rijen[1].kanOmlaag());
        QVERIFY(rijen[2].kanOmhoog() && !rijen[2].kanOmlaag());
        QVERIFY(rijen[1].toontKnoppen() && !rijen[1].toontTik());
        QCOMPARE(rijen[1].titeltip(), u"Klik om te wijzigen of sleep om te verplaatsen"_s);
        o.vink(u"p2"_s);
        // The rows are fetched again after ticking, so the checks look at the state as it is now
        // and not at the earlier list.
        rijen = o.lijst->rijen();
        QVERIFY(!rijen[1].toontKnoppen() && rijen[1].toontTik() && rijen[1].geselecteerd());
        QCOMPARE(rijen[1].tiksymbool(), u"checkmark.circle.fill"_s);
        QCOMPARE(rijen[0].tiksymbool(), u"circle"_s);
        QCOMPARE(rijen[0].titeltip(), u"Klik om aan of uit te vinken"_s);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc file is included here;
// without it the test functions would have no meta-object to be found through.
QTEST_MAIN(ItemlijstModelTest)
#include "ItemlijstModelTest.moc"
