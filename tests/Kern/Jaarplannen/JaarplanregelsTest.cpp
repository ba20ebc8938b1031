/*
 * Pins down the rules for editing a year plan: when a plan or item counts as empty, how an earlier
 * plan is merged in, how goals are linked, and how items are moved, sorted and cleaned up. Each
 * case builds small plans in memory, calls the Jaarplanregels functions, many of which change
 * their argument in place, and compares the ids or fields that result. Several cases continue with
 * the state left by the previous call, so their statements can't be reordered.
 */
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Jaarplanpunt punt(const QString& id, const QString& tekst = QString(), std::optional<QString> werkId = {}) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.werkId = std::move(werkId);
    return p;
}

// Comparing ids in list order checks membership and order at once.
QStringList idsVan(const QList<Jaarplanpunt>& punten) {
    QStringList uit;
    for (const Jaarplanpunt& p : punten)
        uit.append(p.id);
    return uit;
}

using Kaart = QMap<QString, QStringList>;

} // namespace

// The operations on a year plan, its items and its goal links.
class JaarplanregelsTest : public QObject {
    Q_OBJECT

private slots:
    void leegPlan() {
        Jaarplan plan;
        // None of this makes a plan count as filled: goals on an attachment, a template id, a work
        // without goals, or a note of white space.
        plan.bijlagedoelen = {{u"B1"_s, {u"D1"_s}}};
        plan.sjablonen = {u"S1"_s};
        plan.werkdoelen = {{u"W1"_s, {}}};
        plan.notitie = u" \n\t"_s;
        QVERIFY(Jaarplanregels::isLeeg(plan));
        plan.werkdoelen[u"W1"_s] = {u"D1"_s};
        QVERIFY(!Jaarplanregels::isLeeg(plan));

        Jaarplanpunt p = punt(u"P1"_s, u"  "_s);
        // A source next to a blank text leaves the item empty; a linked work makes it count.
        p.bron = u"leerplan"_s;
        QVERIFY(Jaarplanregels::isLeeg(p));
        p.werkId = u"W1"_s;
        QVERIFY(!Jaarplanregels::isLeeg(p));
        QCOMPARE(Jaarplanregels::weergavetitel(punt(u"P"_s, u" \n"_s)), u"Naamloos item"_s);
        QCOMPARE(Jaarplanregels::weergavetitel(punt(u"P"_s, u" Etude \n"_s)), u"Etude"_s);
    }

    void neemOver() {
        Jaarplan plan;
        plan.punten = {punt(u"P1"_s, u"Toonladders"_s)};
        plan.notitie = u"  "_s;
        plan.sjablonen = {u"S1"_s};
        Jaarplan vorig;
        // V1 has the title of P1 and V2 differs from it in case and a full stop, so both are
        // duplicates. V3 has the same title but belongs to a work, so it alone is added and the
        // result is 1.
        vorig.punten = {punt(u"V1"_s, u"Toonladders"_s), punt(u"V2"_s, u"toonladders."_s),
                        punt(u"V3"_s, u"Toonladders"_s, u"W1"_s)};
        vorig.notitie = u" "_s;
        vorig.sjablonen = {u"S2"_s, u"S1"_s, u"S2"_s};
        vorig.werkdoelen = {{u"W1"_s, {u"D1"_s}}};

        QCOMPARE(Jaarplanregels::neemOver(plan, vorig), 1);
        QCOMPARE(plan.punten.size(), 2);
        QCOMPARE(plan.punten[1].werkId, u"W1"_s);
        QVERIFY(plan.punten[1].id != u"V3"_s);
        // The plan's own note was blank, so the earlier note replaces it unchanged, without
        // trimming: two spaces become one.
        QCOMPARE(plan.notitie, u" "_s);
        QCOMPARE(plan.sjablonen, (QStringList{u"S1"_s, u"S2"_s}));
        // The goals of W1 stay behind, although the item that refers to W1 came along.
        QVERIFY(plan.werkdoelen.isEmpty());
        // A second run finds every item present and adds nothing.
        QCOMPARE(Jaarplanregels::neemOver(plan, vorig), 0);

        plan.notitie = u"Eigen"_s;
        vorig.notitie = u"Andere"_s;
        Jaarplanregels::neemOver(plan, vorig);
        QCOMPARE(plan.notitie, u"Eigen"_s);
    }

    void goalLinks() {
        Kaart doel{{u"W1"_s, {u"D1"_s, u"D2"_s}}};
        // Existing goals keep their place and only D3 is new. W2 has no goals and leaves no key
        // behind.
        Jaarplanregels::voegWerkdoelenSamen({{u"W1"_s, {u"D2"_s, u"D3"_s}}, {u"W2"_s, {}}}, doel);
        QCOMPARE(doel, (Kaart{{u"W1"_s, {u"D1"_s, u"D2"_s, u"D3"_s}}}));

        Kaart kaart;
        // The first call links and the second unlinks. The key goes with its last goal, so no
        // empty list stays in the map.
        Jaarplanregels::wisselDoelkoppeling(u"D1"_s, u"W1"_s, kaart);
        QCOMPARE(kaart, (Kaart{{u"W1"_s, {u"D1"_s}}}));
        Jaarplanregels::wisselDoelkoppeling(u"D1"_s, u"W1"_s, kaart);
        QVERIFY(kaart.isEmpty());

        Jaarplanpunt p = punt(u"P"_s);
        p.doelen = {u"D1"_s, u"D2"_s, u"D1"_s};
        // D1 occurs twice and only its first occurrence is removed.
        Jaarplanregels::wisselDoel(p, u"D1"_s);
        QCOMPARE(p.doelen, (QStringList{u"D2"_s, u"D1"_s}));

        Jaarplan plan;
        plan.punten = {p};
        // The goals of W9 and B1 count even though no item refers to W9.
        plan.werkdoelen = {{u"W9"_s, {u"D7"_s}}};
        plan.bijlagedoelen = {{u"B1"_s, {u"D8"_s}}};
        QCOMPARE(Jaarplanregels::alleDoelen(plan), (QSet<QString>{u"D1"_s, u"D2"_s, u"D7"_s, u"D8"_s}));
    }

    void verplaatsen_data() {
        QTest::addColumn<QStringList>("verplaatst");
        QTest::addColumn<std::optional<QString>>("anker");
        QTest::addColumn<QStringList>("uitkomst");
        // The moved items keep their order from the list, not the order in which they were asked
        // for: a comes before c.
        QTest::newRow("voor d") << QStringList{u"c"_s, u"a"_s} << std::optional(u"d"_s)
                                << QStringList{u"b"_s, u"a"_s, u"c"_s, u"d"_s};
        // The anchor is itself moved, yet the pair stays in front of c and doesn't go to the end.
        QTest::newRow("anker verplaatst zelf") << QStringList{u"a"_s, u"b"_s} << std::optional(u"b"_s)
                                               << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QTest::newRow("onbekend anker")
            << QStringList{u"a"_s} << std::optional(u"x"_s) << QStringList{u"b"_s, u"c"_s, u"d"_s, u"a"_s};
        // An id given twice moves one item, once.
        QTest::newRow("naar het einde") << QStringList{u"b"_s, u"b"_s} << std::optional<QString>()
                                        << QStringList{u"a"_s, u"c"_s, u"d"_s, u"b"_s};
        QTest::newRow("niets gevonden")
            << QStringList{u"x"_s} << std::optional(u"a"_s) << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    }

    void verplaatsen() {
        QFETCH(QStringList, verplaatst);
        QFETCH(std::optional<QString>, anker);
        QList<Jaarplanpunt> punten = {punt(u"a"_s), punt(u"b"_s), punt(u"c"_s), punt(u"d"_s)};
        Jaarplanregels::verplaatsItems(verplaatst, anker, punten);
        QTEST(idsVan(punten), "uitkomst");
    }

    void bijlagefout() {
        QCOMPARE(Jaarplanbijlagefout::teGroot(u"scan.pdf"_s).melding(),
                 u"\u201Cscan.pdf\u201D is groter dan 25 MB."_s);
        QCOMPARE(Jaarplanbijlagefout::nietBewaard(u"a.m4a"_s, u"geen verbinding"_s).melding(),
                 u"\u201Ca.m4a\u201D kon niet bewaard worden: geen verbinding"_s);
    }

    void sorterenEnOpruimen() {
        QList<Jaarplanpunt> punten = {punt(u"1"_s, u"Item 10"_s), punt(u"2"_s, u"item 2"_s),
                                      punt(u"3"_s, u"Item 1"_s), punt(u"4"_s, u"Item 1"_s)};
        // Numbers in titles sort by value, so "item 2" comes before "Item 10". The two items
        // titled "Item 1" keep their order, 3 before 4.
        Jaarplanregels::zetOpAlfabet(punten);
        QCOMPARE(idsVan(punten), (QStringList{u"3"_s, u"4"_s, u"2"_s, u"1"_s}));
        // Titles that differ only in case are equal: they keep their order.
        for (const QStringList& titels :
             {QStringList{u"Rondo"_s, u"rondo"_s}, QStringList{u"rondo"_s, u"Rondo"_s}}) {
            // Both orders are tried, because a sort that ranks one case first would pass one of
            // them by chance.
            QList<Jaarplanpunt> paar = {punt(u"z"_s, u"Zang"_s), punt(u"x"_s, titels[0]),
                                        punt(u"y"_s, titels[1])};
            Jaarplanregels::zetOpAlfabet(paar);
            QCOMPARE(idsVan(paar), (QStringList{u"x"_s, u"y"_s, u"z"_s}));
        }

        QList<Jaarplanpunt> metLege = {punt(u"a"_s), punt(u"b"_s, u"Vol"_s), punt(u"c"_s)};
        QList<Jaarplanpunt> kopie = metLege;
        // The id passed along protects c from removal although it is empty; without it, both empty
        // items go.
        Jaarplanregels::ruimLegeItemsOp(u"c"_s, kopie);
        QCOMPARE(idsVan(kopie), (QStringList{u"b"_s, u"c"_s}));
        Jaarplanregels::ruimLegeItemsOp(std::nullopt, metLege);
        QCOMPARE(idsVan(metLege), QStringList{u"b"_s});

        Jaarplanregels::wijzigItem(u"b"_s, metLege, [](Jaarplanpunt& p) { p.tekst = u"Nieuw"_s; });
        QCOMPARE(metLege[0].tekst, u"Nieuw"_s);
        // An id that isn't in the list changes nothing.
        Jaarplanregels::wijzigItem(u"x"_s, metLege, [](Jaarplanpunt& p) { p.tekst.clear(); });
        QCOMPARE(metLege[0].tekst, u"Nieuw"_s);
    }
};

QTEST_GUILESS_MAIN(JaarplanregelsTest)
#include "JaarplanregelsTest.moc"
