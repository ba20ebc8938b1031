// The goals column beside a year plan: what it counts, lists and proposes, and what its clicks call.
#include "Tarsendo/Jaarplannen/DoelenkolomModel.h"

#include "Kern/Jaarplannen/Doelrubriek.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Invoer = DoelenkolomModel::Invoer;

// Builds a goal of grade 2, by default of kind leerplan; tests about final terms pass specifiek
// instead.
Onderwijsdoel doel(const QString& id, qint64 rubriek, const QString& code, const QString& tekst,
                   Onderwijsdoel::Soort soort = Onderwijsdoel::Soort::leerplan) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = 2;
    d.soort = soort;
    d.rubriek = rubriek;
    d.code = code;
    d.tekst = tekst;
    return d;
}

// Four goals in two rubrics; "b2" has an accent and a capital to fold away.
QList<Onderwijsdoel> vierDoelen() {
    // b1 stands before b2 here while the column is expected to list b2 first, so the tests also
    // notice when the sorting by code is lost.
    return {doel(u"a1"_s, 0, u"A1.1"_s, u"De leerlingen spelen toonladders zuiver."_s),
            doel(u"a2"_s, 0, u"A1.2"_s, u"Leerlingen lezen een partituur."_s),
            doel(u"b1"_s, 1, u"B2.1"_s, u"De leerlingen improviseren op een thema."_s),
            doel(u"b2"_s, 1, u"B2.A1"_s, u"Ze spelen Créatief samen."_s)};
}

// An item of the year plan with just the fields the column is tested on: id, text and the ids of
// its goals.
Jaarplanpunt punt(const QString& id, const QString& tekst, const QStringList& doelen) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.doelen = doelen;
    return p;
}

// A work or attachment with its goal ids; the fourth field stays empty.
Koppeling koppeling(const QString& id, Koppeling::Soort soort, const QString& titel,
                    const QStringList& doelen) {
    return {id, soort, titel, {}, doelen};
}

// The target whose goals are being ticked. The last field stays empty; tests that follow a click
// assign wissel themselves.
Doelwit doelwit(const QString& id, const QString& titel, const QStringList& doelen,
                const QString& voorsteltekst = {}) {
    return {id, titel, doelen, voorsteltekst, {}};
}

// The criterion lookup for tests without criteria: it finds nothing, whatever the id.
std::optional<Criterium> geenCriterium(const QString&) {
    return std::nullopt;
}

// Flattens sections, blocks and rows in the order shown, so a comparison checks the order as well
// as the selection. A goal that stands in two sections would be listed twice.
QStringList idsIn(const QList<DoelenkolomModel::Sectie>& secties) {
    QStringList ids;
    for (const auto& sectie : secties)
        for (const auto& blok : sectie.blokken)
            for (const auto& rij : blok.rijen)
                ids.append(rij.doel.id);
    return ids;
}

// Gives a copy of the first section with this number, or nothing. The proposals section has no
// rubric, so it cannot match, not even for 0.
std::optional<DoelenkolomModel::Sectie> rubriek(const QList<DoelenkolomModel::Sectie>& secties,
                                                qint64 nummer) {
    for (const auto& sectie : secties)
        if (sectie.rubriek == nummer)
            return sectie;
    return std::nullopt;
}

// Returns the first row of this goal. When proposals are shown they come first, so a caller who
// wants the row in the rubric must pass the sections without them.
std::optional<DoelenkolomModel::Rij> rijVan(const QList<DoelenkolomModel::Sectie>& secties,
                                            const QString& id) {
    for (const auto& sectie : secties)
        for (const auto& blok : sectie.blokken)
            for (const auto& rij : blok.rijen)
                if (rij.doel.id == id)
                    return rij;
    return std::nullopt;
}

} // namespace

// The tests hand the model an Invoer filled by position: the goals, the item source, the target, a
// text, what is missing on the record, and a text for the empty state. They then read what the
// model derives from it, or call a click and watch the callbacks in the source and the target.
class DoelenkolomModelTest : public QObject {
    Q_OBJECT

private slots:
    void leegstaat_data() {
        QTest::addColumn<std::optional<QString>>("leegtekst");
        QTest::addColumn<std::optional<QString>>("ontbreekt");
        QTest::addColumn<QString>("tekst");
        // With neither text given, the sentence falls back on "op de fiche het leerjaar". A
        // missing field replaces that part, and an explicit empty text replaces the whole
        // sentence.
        QTest::newRow("niets gegeven")
            << std::optional<QString>() << std::optional<QString>()
            << u"Vul op de fiche het leerjaar in, dan staan hier de leerplandoelen die erbij horen."_s;
        QTest::newRow("ontbreekt")
            << std::optional<QString>() << std::optional(u"op de fiche de richting"_s)
            << u"Vul op de fiche de richting in, dan staan hier de leerplandoelen die erbij horen."_s;
        QTest::newRow("leegtekst wint") << std::optional(u"Geen leerjaar."_s)
                                        << std::optional(u"op de fiche de richting"_s) << u"Geen leerjaar."_s;
    }
    void leegstaat() {
        QFETCH(std::optional<QString>, leegtekst);
        QFETCH(std::optional<QString>, ontbreekt);
        QFETCH(QString, tekst);
        DoelenkolomModel m({{}, {}, {}, u"bron"_s, ontbreekt, leegtekst}, geenCriterium);
        QVERIFY(m.isLeeg());
        QCOMPARE(m.leegtekst(), tekst);
        QVERIFY(m.secties().isEmpty());
        // An empty column already has its own text, so there must be no closing line as well.
        QCOMPARE(m.slot(), DoelenkolomModel::Slot::geen);
    }

    void ontbreekhint() {
        // With goals listed, a missing field gives a short hint of its own instead of the long
        // sentence of the empty state.
        DoelenkolomModel m({vierDoelen(), {}, {}, {}, u"op de fiche het leerjaar"_s, {}}, geenCriterium);
        QVERIFY(!m.isLeeg());
        QCOMPARE(m.ontbreekhint(), u"Vul op de fiche het leerjaar in."_s);
        m.zetInvoer({vierDoelen(), {}, {}, {}, {}, {}});
        // Nothing missing gives no value at all, which differs from an empty hint.
        QCOMPARE(m.ontbreekhint(), std::nullopt);
    }

    // Specific final terms count only when the list holds nothing else.
    void dekking_data() {
        QTest::addColumn<QList<Onderwijsdoel>>("doelen");
        QTest::addColumn<QStringList>("gedekt");
        QTest::addColumn<qsizetype>("behandeld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("voortgang");
        QTest::addColumn<bool>("volledig");
        const auto specifiek = doel(u"s1"_s, 2, u"S1"_s, u"Doorstromen."_s, Onderwijsdoel::Soort::specifiek);
        QTest::newRow("niets") << vierDoelen() << QStringList() << qsizetype(0)
                               << u"van 4 leerplandoelen komen aan bod"_s << 0.0 << false;
        // Five goals are listed but the final term s1 drops out on both sides: a1 is one treated
        // goal of four, so 1 / 4 = 0.25.
        QTest::newRow("specifiek telt niet")
            << (vierDoelen() << specifiek) << QStringList{u"a1"_s, u"s1"_s} << qsizetype(1)
            << u"van 4 leerplandoelen komen aan bod"_s << 0.25 << false;
        QTest::newRow("alles") << vierDoelen() << QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s}
                               << qsizetype(4) << u"van 4 leerplandoelen komen aan bod"_s << 1.0 << true;
        // With nothing but a final term in the list it does count, 1 / 1 = 1.0, and the text
        // speaks of "eindtermen".
        QTest::newRow("enkel specifiek") << QList{specifiek} << QStringList{u"s1"_s} << qsizetype(1)
                                         << u"van 1 eindtermen komen aan bod"_s << 1.0 << true;
        // "weg" is not among the listed goals, so just b1 counts: again 1 of 4.
        QTest::newRow("onbekende ids tellen niet")
            << vierDoelen() << QStringList{u"weg"_s, u"b1"_s} << qsizetype(1)
            << u"van 4 leerplandoelen komen aan bod"_s << 0.25 << false;
    }
    void dekking() {
        QFETCH(QList<Onderwijsdoel>, doelen);
        QFETCH(QStringList, gedekt);
        QFETCH(qsizetype, behandeld);
        QFETCH(QString, tekst);
        QFETCH(double, voortgang);
        QFETCH(bool, volledig);
        // Half on an item, half on a work: both treat.
        const qsizetype helft = gedekt.size() / 2;
        // Splits the ids over both kinds of place: a1 and s1 give one each, four ids give two and
        // two, and a single id has half 0 and lands on the work.
        Itembron bron{{punt(u"p"_s, u"Item"_s, gedekt.mid(0, helft))},
                      {},
                      {koppeling(u"w"_s, Koppeling::Soort::werk, u"Werk"_s, gedekt.mid(helft))},
                      {}};
        DoelenkolomModel m({doelen, bron, {}, {}, {}, {}}, geenCriterium);
        QCOMPARE(m.dekking().behandeld, behandeld);
        QCOMPARE(m.dekkingstekst(), tekst);
        QCOMPARE(m.voortgang(), voortgang);
        QCOMPARE(m.volledig(), volledig);
    }

    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("ids");
        // In code order: "B2.A1" before "B2.1".
        QTest::newRow("leeg") << u""_s << QStringList{u"a1"_s, u"a2"_s, u"b2"_s, u"b1"_s};
        // The code matches from its start, so "A1" finds A1.1 and A1.2 but not B2.A1.
        QTest::newRow("codebegin") << u"A1"_s << QStringList{u"a1"_s, u"a2"_s};
        QTest::newRow("code niet middenin") << u"2.A"_s << QStringList();
        // A code is compared with its capitals, whereas goal texts are searched regardless of case
        // and accents. No text contains "b2", so nothing is found.
        QTest::newRow("code met hoofdletters") << u"b2"_s << QStringList();
        QTest::newRow("code volledig") << u"B2.A1"_s << QStringList{u"b2"_s};
        QTest::newRow("tekst zonder hoofdletter") << u"partituur"_s << QStringList{u"a2"_s};
        QTest::newRow("tekst zonder accent") << u"creatief"_s << QStringList{u"b2"_s};
        QTest::newRow("tekst andere case") << u"TOONLADDERS"_s << QStringList{u"a1"_s};
        // Spaces and tabs around the search are dropped before matching. A line break is kept, so
        // the next row finds nothing.
        QTest::newRow("spaties weg") << u"  A1.2 \t"_s << QStringList{u"a2"_s};
        QTest::newRow("regeleinde blijft") << u"\nA1.2"_s << QStringList();
        QTest::newRow("enkel spaties") << u"   "_s << QStringList{u"a1"_s, u"a2"_s, u"b2"_s, u"b1"_s};
    }
    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, ids);
        DoelenkolomModel m({vierDoelen(), {}, {}, {}, {}, {}}, geenCriterium);
        m.zetZoek(zoek);
        QCOMPARE(idsIn(m.secties()), ids);
        // An empty result must come with the "no goal" line; as long as rows are listed and the
        // filter is off, no line is shown.
        QCOMPARE(m.slot(), ids.isEmpty() ? DoelenkolomModel::Slot::geenDoel : DoelenkolomModel::Slot::geen);
    }

    // The echo keeps the search as typed, spaces included; it shows only when nothing is listed.
    void geenDoel() {
        DoelenkolomModel m({vierDoelen(), {}, {}, {}, {}, {}}, geenCriterium);
        m.zetZoek(u" <b>xyz</b> "_s);
        // The markup is echoed as literal text, with the typed spaces inside the quotes.
        QCOMPARE(m.slottekst(), u"Geen doel met “ <b>xyz</b> ”."_s);
        // Spaces alone list every goal, but with all treated and "Nog open" nothing stays.
        Itembron alles{{punt(u"p"_s, u"Item"_s, {u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s})}, {}, {}, {}};
        m.zetInvoer({vierDoelen(), alles, {}, {}, {}, {}});
        m.zetZoek(u"  "_s);
        QCOMPARE(m.slot(), DoelenkolomModel::Slot::geen);
        // The blank search still lets the four goals through; it is this filter that removes them,
        // since they are treated and there is no target.
        m.zetEnkelOpen(true);
        QVERIFY(m.secties().isEmpty());
        QCOMPARE(m.slottekst(), u"Geen doel met “  ”."_s);
        // With the search really empty the same empty list gets another line: the goals are all
        // treated, so nothing was searched in vain.
        m.zetZoek({});
        QCOMPARE(m.slottekst(), u"Elk doel komt aan bod."_s);
    }

    // Counts come from the listed goals before the filter; "Nog open" keeps the target's ticks.
    void nogOpen() {
        // a1 is treated on p, a2 and b1 on q, and b2 nowhere.
        Itembron bron{
            {punt(u"p"_s, u"Item"_s, {u"a1"_s}), punt(u"q"_s, u"Ander"_s, {u"a2"_s, u"b1"_s})}, {}, {}, {}};
        DoelenkolomModel m({vierDoelen(), bron, doelwit(u"p"_s, u"Item"_s, {u"a1"_s}), {}, {}, {}},
                           geenCriterium);
        m.zetEnkelOpen(true);
        const auto secties = m.secties();
        // a2 and b1 go because they are treated. a1 is treated too but stays as a tick of target
        // p, so that it can still be unticked.
        QCOMPARE(idsIn(secties), (QStringList{u"a1"_s, u"b2"_s}));
        const auto eerste = rubriek(secties, 0);
        QVERIFY(eerste);
        QCOMPARE(eerste->titel, rubrieknaam(0));
        // Counts 2 of 2 although a2 is hidden by the filter: the numbers describe the rubric, not
        // the visible rows.
        QCOMPARE(eerste->telling->behandeld, 2);
        QCOMPARE(eerste->telling->totaal, 2);
        // Of b1 and b2 just b1 is treated, which gives 1 of 2.
        QCOMPARE(rubriek(secties, 1)->telling->behandeld, 1);
        QCOMPARE(rubriek(secties, 1)->telling->totaal, 2);
        QCOMPARE(m.slot(), DoelenkolomModel::Slot::geen);

        // The search narrows what is counted.
        m.zetEnkelOpen(false);
        m.zetZoek(u"B2.1"_s);
        // "B2.1" matches b1 alone, so the rubric now counts 1 of 1, and a rubric without a match
        // has no section.
        QCOMPARE(rubriek(m.secties(), 1)->telling->totaal, 1);
        QCOMPARE(rubriek(m.secties(), 1)->telling->behandeld, 1);
        QVERIFY(!rubriek(m.secties(), 0));

        // Without a target a treated goal goes, even the one on the item.
        m.zetZoek({});
        m.zetEnkelOpen(true);
        m.zetInvoer({vierDoelen(), bron, {}, {}, {}, {}});
        // With the target gone a1 loses its exception, and b2 is the one open goal left.
        QCOMPARE(idsIn(m.secties()), QStringList{u"b2"_s});
    }

    void elkDoel() {
        Itembron bron{{punt(u"p"_s, u"Item"_s, {u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s})}, {}, {}, {}};
        // The four goals are treated and b1 is also ticked for the target.
        DoelenkolomModel m({vierDoelen(), bron, doelwit(u"p"_s, u"Item"_s, {u"b1"_s}), {}, {}, {}},
                           geenCriterium);
        QCOMPARE(m.slot(), DoelenkolomModel::Slot::geen);
        m.zetEnkelOpen(true);
        // b1 stays visible as the target's tick, yet the closing line still says that nothing is
        // open: here it appears below a row, not in place of the list.
        QCOMPARE(idsIn(m.secties()), QStringList{u"b1"_s});
        QCOMPARE(m.slot(), DoelenkolomModel::Slot::elkDoel);
    }

    void specifiekeNotitie() {
        const QList<Onderwijsdoel> doelen{
            doel(u"s"_s, 3, u"S.1"_s, u"Verder."_s, Onderwijsdoel::Soort::specifiek),
            doel(u"t"_s, 3, u"S.2"_s, u"Meer."_s)};
        // Both goals share rubric 3, so one final term among them is enough to give the section
        // its note.
        DoelenkolomModel m({doelen, {}, {}, {}, {}, {}}, geenCriterium);
        QCOMPARE(m.secties().value(0).notitie,
                 u"Specifieke eindterm: enkel voor wie wil doorstromen naar het hoger onderwijs."_s);
        DoelenkolomModel gewoon({vierDoelen(), {}, {}, {}, {}, {}}, geenCriterium);
        QCOMPARE(gewoon.secties().value(0).notitie, QString());
    }

    void criteriumblokken() {
        Criterium c;
        c.id = u"c7"_s;
        c.nummer = 7;
        c.tekst = u"Zuiver spelen"_s;
        // Ties a2 to criterion 7 and leaves the other goals without one.
        const auto zoeker = [c](const QString& id) -> std::optional<Criterium> {
            return id == u"a2"_s ? std::optional(c) : std::nullopt;
        };
        DoelenkolomModel m({vierDoelen(), {}, {}, {}, {}, {}}, zoeker);
        const auto eerste = rubriek(m.secties(), 0);
        // Rubric 0 splits into a block for criterion 7 and a block of loose goals. The criterion
        // block comes first, although a1 in the loose block has the lower code.
        QCOMPARE(eerste->blokken.size(), 2);
        QCOMPARE(eerste->blokken.at(0).criterium->nummer, 7);
        QCOMPARE(eerste->blokken.at(0).rijen.at(0).doel.id, u"a2"_s);
        QVERIFY(!eerste->blokken.at(1).criterium);
    }

    // Proposals for the target's text: only with a target and an untouched search, never what is ticked.
    void voorstellen() {
        // "toonladders" occurs in the text of a1 and "thema" in that of b1, which gives the two
        // proposals expected below.
        const Invoer invoer{
            vierDoelen(), {}, doelwit(u"p"_s, u"Toonladders"_s, {}, u"toonladders en thema"_s), {}, {}, {}};
        DoelenkolomModel m(invoer, geenCriterium);
        auto secties = m.secties();
        QCOMPARE(secties.at(0).titel, u"Past hierbij"_s);
        // The proposals stand apart from the rubrics: no count and no rubric number. The checks
        // further down use that missing number to tell whether the section is there.
        QVERIFY(!secties.at(0).telling);
        QVERIFY(!secties.at(0).rubriek);
        QCOMPARE(idsIn({secties.at(0)}).size(), 2);
        QVERIFY(idsIn({secties.at(0)}).contains(u"a1"_s));

        // Ticked, it leaves the proposals and shows ticked in its rubric.
        Invoer aangevinkt = invoer;
        // The tick is set on the target alone; the item source stays empty, so it is the target's
        // own list that decides.
        aangevinkt.doelwit->doelen = {u"a1"_s};
        m.zetInvoer(aangevinkt);
        secties = m.secties();
        QCOMPARE(idsIn({secties.at(0)}), QStringList{u"b1"_s});
        // mid(1) skips the proposals, so this really finds a1 in its rubric.
        QVERIFY(rijVan(secties.mid(1), u"a1"_s)->aangevinkt);

        // A space typed hides them, though it filters nothing.
        m.zetZoek(u" "_s);
        // A first section with a rubric number means that the proposals are gone.
        QVERIFY(m.secties().at(0).rubriek.has_value());

        Invoer zonder = invoer;
        zonder.doelwit.reset();
        m.zetZoek({});
        m.zetInvoer(zonder);
        QVERIFY(m.secties().at(0).rubriek.has_value());
    }

    // A tick holds the proposals as shown, the ticked goal included, through the plan handed in
    // after it; letting go, or another target, works them out anew.
    void voorstellenGehouden() {
        Doelwit wit = doelwit(u"p"_s, u"Toonladders"_s, {}, u"toonladders en thema"_s);
        // The callback below needs the model, but the model can only be built once the target with
        // its callback exists. The pointer is therefore captured by reference and filled in
        // afterwards.
        DoelenkolomModel* model = nullptr;
        // Plays the part of the screen: it takes a copy of the current input, adds the goal to the
        // target and hands the result back through zetInvoer.
        wit.wissel = [&](const QString& id) {
            Invoer nieuw = model->invoer();
            nieuw.doelwit->doelen.append(id);
            model->zetInvoer(nieuw);
        };
        DoelenkolomModel m({vierDoelen(), {}, wit, {}, {}, {}}, geenCriterium);
        model = &m;
        const QStringList voor = idsIn({m.secties().at(0)});
        QVERIFY(voor.contains(u"a1"_s));
        // This call runs the callback, and with it zetInvoer, before it returns. The held
        // proposals must survive that inner call, where a1 is already ticked.
        m.wisselVoorDoelwit(u"a1"_s);
        QVERIFY(m.houdtVoorstellen());
        // The same ids in the same order, so the row just clicked does not jump away; just its
        // tick has changed.
        QCOMPARE(idsIn({m.secties().at(0)}), voor);
        QVERIFY(rijVan({m.secties().at(0)}, u"a1"_s)->aangevinkt);
        m.laatVoorstellenLos();
        // Worked out afresh, the proposals leave out a1, which is ticked by now.
        QVERIFY(!idsIn({m.secties().at(0)}).contains(u"a1"_s));

        m.wisselVoorDoelwit(u"b1"_s);
        QVERIFY(m.houdtVoorstellen());
        Invoer ander = m.invoer();
        // The hold belongs to target p. An input for target q ends it, while the inputs from the
        // callback kept the same id.
        ander.doelwit = doelwit(u"q"_s, u"Thema"_s, {}, u"thema"_s);
        m.zetInvoer(ander);
        QVERIFY(!m.houdtVoorstellen());
    }

    void banner_data() {
        QTest::addColumn<QStringList>("doelen");
        QTest::addColumn<QString>("teller");
        QTest::newRow("geen") << QStringList() << u"0 gekoppeld"_s;
        QTest::newRow("een") << QStringList{u"a1"_s} << u"1 gekoppeld"_s;
        // "elders" is not among the listed goals but still counts: the number is the length of the
        // target's own list.
        QTest::newRow("niet gelijst telt mee") << QStringList{u"a1"_s, u"elders"_s} << u"2 gekoppeld"_s;
    }
    void banner() {
        QFETCH(QStringList, doelen);
        QFETCH(QString, teller);
        DoelenkolomModel m({vierDoelen(), {}, doelwit(u"p"_s, u"Project <i>A</i>"_s, doelen), {}, {}, {}},
                           geenCriterium);
        // The title goes in unchanged, markup included.
        QCOMPARE(m.bannertekst(), u"Vink aan wat bij “Project <i>A</i>” hoort"_s);
        QCOMPARE(m.bannerteller(), teller);
    }

    void plekregels_data() {
        QTest::addColumn<std::optional<QString>>("doelwitId");
        QTest::addColumn<QString>("doelId");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("behandeld");
        // Places are named in a fixed order, items before works and attachments, the latter two
        // with a symbol in front.
        QTest::newRow("zonder doelwit") << std::optional<QString>() << u"a1"_s
                                        << u"in: Toonladders · Naamloos item · ♪ Sonate · 📎 Blad"_s << true;
        // The target itself is left out of the line, and "in" becomes "ook in" because the others
        // come on top of it.
        QTest::newRow("met doelwit") << std::optional(u"p"_s) << u"a1"_s
                                     << u"ook in: Naamloos item · ♪ Sonate · 📎 Blad"_s << true;
        // Nothing remains to be named once the target is left out, so the line is empty, yet the
        // goal counts as treated.
        QTest::newRow("enkel in het doelwit") << std::optional(u"p"_s) << u"a2"_s << QString() << true;
        QTest::newRow("nergens") << std::optional<QString>() << u"b1"_s << QString() << false;
    }
    void plekregels() {
        QFETCH(std::optional<QString>, doelwitId);
        QFETCH(QString, doelId);
        QFETCH(QString, regel);
        QFETCH(bool, behandeld);
        // The first item's text has blanks around it that must be trimmed away; the second is
        // blank altogether and appears as "Naamloos item".
        Itembron bron{
            {punt(u"p"_s, u"  Toonladders\n"_s, {u"a1"_s, u"a2"_s}), punt(u"q"_s, u" \n "_s, {u"a1"_s})},
            {},
            {koppeling(u"w"_s, Koppeling::Soort::werk, u"Sonate"_s, {u"a1"_s}),
             koppeling(u"b"_s, Koppeling::Soort::bijlage, u"Blad"_s, {u"a1"_s})},
            {}};
        std::optional<Doelwit> wit;
        if (doelwitId)
            wit = doelwit(*doelwitId, u"Toonladders"_s, {u"a1"_s, u"a2"_s});
        DoelenkolomModel m({vierDoelen(), bron, wit, {}, {}, {}}, geenCriterium);
        const auto rij = rijVan(m.secties(), doelId);
        // The row is dereferenced without a check, so the goal asked for must be one of the four
        // listed.
        QCOMPARE(rij->plekregel, regel);
        QCOMPARE(rij->behandeld, behandeld);
    }

    void koppelmenu() {
        // The attachment is given before the work, while the menu must show "Repertoire" before
        // "Bijlagen": the order of the sections does not follow the input.
        Itembron bron{{punt(u"p"_s, u" Toonladders "_s, {u"a1"_s}), punt(u"q"_s, {}, {})},
                      {},
                      {koppeling(u"b"_s, Koppeling::Soort::bijlage, u"Blad"_s, {u"a1"_s}),
                       koppeling(u"w"_s, Koppeling::Soort::werk, u"Sonate"_s, {})},
                      {}};
        DoelenkolomModel m({vierDoelen(), bron, {}, {}, {}, {}}, geenCriterium);
        QVERIFY(m.heeftKoppelmenu());
        const auto menu = m.koppelmenu(u"a1"_s);
        QCOMPARE(menu.size(), 3);
        QCOMPARE(menu.at(0).titel, u"Items"_s);
        QCOMPARE(menu.at(0).regels.at(0).titel, u"Toonladders"_s);
        // A line is ticked when the goal of this menu is on that item, work or attachment: a1 is
        // on p and on the attachment, not on q or the work.
        QVERIFY(menu.at(0).regels.at(0).aangevinkt);
        QCOMPARE(menu.at(0).regels.at(1).titel, u"Naamloos item"_s);
        QVERIFY(!menu.at(0).regels.at(1).aangevinkt);
        QCOMPARE(menu.at(1).titel, u"Repertoire"_s);
        QCOMPARE(menu.at(1).regels.at(0).titel, u"Sonate"_s);
        QVERIFY(!menu.at(1).regels.at(0).aangevinkt);
        QCOMPARE(menu.at(2).titel, u"Bijlagen"_s);
        QVERIFY(menu.at(2).regels.at(0).aangevinkt);

        // Only works: one section.
        m.zetInvoer({vierDoelen(), {{}, {}, {bron.extra.at(1)}, {}}, {}, {}, {}, {}});
        QCOMPARE(m.koppelmenu(u"a1"_s).size(), 1);
        QCOMPARE(m.koppelmenu(u"a1"_s).at(0).titel, u"Repertoire"_s);

        m.zetInvoer({vierDoelen(), {}, {}, {}, {}, {}});
        // Without items, works or attachments there is nothing to link to, so no menu is offered.
        QVERIFY(!m.heeftKoppelmenu());
        QCOMPARE(DoelenkolomModel::koppelhulp(true), u"Behandeld in…"_s);
        QCOMPARE(DoelenkolomModel::koppelhulp(false), u"Nog nergens behandeld — koppelen aan…"_s);
    }

    // An item choice hands over the changed items: the goal's first occurrence out, or the goal at the
    // end; of two items with one id only the first changes, and a vanished item changes nothing.
    void kiesItem_data() {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("doelId");
        QTest::addColumn<QList<QStringList>>("doelen");
        // a1 stands twice on p, as a1, b1, a1. Choosing p removes the first and leaves b1, a1.
        QTest::newRow("eerste voorkomen weg")
            << u"p"_s << u"a1"_s << QList<QStringList>{{u"b1"_s, u"a1"_s}, {u"b2"_s}, {}, {}};
        QTest::newRow("achteraan erbij")
            << u"q"_s << u"a1"_s
            << QList<QStringList>{{u"a1"_s, u"b1"_s, u"a1"_s}, {u"b2"_s, u"a1"_s}, {}, {}};
        QTest::newRow("dubbel id") << u"dubbel"_s << u"a1"_s
                                   << QList<QStringList>{
                                          {u"a1"_s, u"b1"_s, u"a1"_s}, {u"b2"_s}, {u"a1"_s}, {}};
        // The id matches no item, so the lists come back as they were.
        QTest::newRow("verdwenen item")
            << u"weg"_s << u"a1"_s << QList<QStringList>{{u"a1"_s, u"b1"_s, u"a1"_s}, {u"b2"_s}, {}, {}};
    }
    void kiesItem() {
        QFETCH(QString, itemId);
        QFETCH(QString, doelId);
        QFETCH(QList<QStringList>, doelen);
        // An optional, so a callback that did not run can be told apart from one that delivered an
        // unchanged list.
        std::optional<QList<Jaarplanpunt>> ontvangen;
        const QList<Jaarplanpunt> punten{punt(u"p"_s, u"P"_s, {u"a1"_s, u"b1"_s, u"a1"_s}),
                                         punt(u"q"_s, u"Q"_s, {u"b2"_s}), punt(u"dubbel"_s, u"D1"_s, {}),
                                         punt(u"dubbel"_s, u"D2"_s, {})};
        Itembron bron{punten,
                      [&](const Itembron::Wijziging& wijziging) {
                          QList<Jaarplanpunt> kopie = punten;
                          wijziging(kopie);
                          ontvangen = kopie;
                      },
                      {},
                      {}};
        DoelenkolomModel m({vierDoelen(), bron, {}, {}, {}, {}}, geenCriterium);
        DoelenkolomModel::Menuregel regel;
        // For an item line the id is enough; the other fields of the menu line keep their
        // defaults.
        regel.itemId = itemId;
        m.kies(doelId, regel);
        // Holds for the vanished item too: the change is handed over even when it then alters
        // nothing.
        QVERIFY(ontvangen);
        QCOMPARE(ontvangen->size(), doelen.size());
        for (qsizetype i = 0; i < doelen.size(); ++i)
            QCOMPARE(ontvangen->at(i).doelen, doelen.at(i));
    }

    void kiesKoppelingEnVinkje() {
        QStringList gewisseld;
        std::optional<std::pair<QString, Koppeling>> extra;
        const Koppeling werk = koppeling(u"w"_s, Koppeling::Soort::werk, u"Sonate"_s, {});
        // A choice for a work goes through the fourth field, with the goal's id and the whole
        // Koppeling, while items go through the change callback.
        Itembron bron{{}, {}, {werk}, [&](const QString& id, const Koppeling& k) { extra = {id, k}; }};
        Doelwit wit = doelwit(u"w"_s, u"Sonate"_s, {});
        wit.wissel = [&](const QString& id) { gewisseld.append(id); };
        DoelenkolomModel m({vierDoelen(), bron, wit, {}, {}, {}}, geenCriterium);

        // Takes the line from the menu itself, as a click would, so this also checks that the menu
        // line carries what kies needs.
        DoelenkolomModel::Menuregel regel = m.koppelmenu(u"b1"_s).at(0).regels.at(0);
        m.kies(u"b1"_s, regel);
        QCOMPARE(extra->first, u"b1"_s);
        QCOMPARE(extra->second, werk);

        // A tick for the target takes the target's own callback, even though the target is the
        // same work "w" as in the source.
        m.wisselVoorDoelwit(u"a2"_s);
        QCOMPARE(gewisseld, QStringList{u"a2"_s});
        // Without a target a row click does nothing.
        m.zetInvoer({vierDoelen(), bron, {}, {}, {}, {}});
        m.wisselVoorDoelwit(u"a2"_s);
        // Still the one entry from before: the callback went with the target.
        QCOMPARE(gewisseld, QStringList{u"a2"_s});
    }

    // The search and the filter stay when the screen hands in a changed plan or another target.
    void staatBlijft() {
        DoelenkolomModel m({vierDoelen(), {}, doelwit(u"p"_s, u"P"_s, {}), {}, {}, {}}, geenCriterium);
        m.zetZoek(u"A1"_s);
        m.zetEnkelOpen(true);
        // The target changes from p to q. That ends held proposals, as voorstellenGehouden shows,
        // but must leave the search and the filter alone.
        m.zetInvoer({vierDoelen(), {}, doelwit(u"q"_s, u"Q"_s, {}), {}, {}, {}});
        QCOMPARE(m.zoek(), u"A1"_s);
        QVERIFY(m.enkelOpen());
    }
};

// The model needs no widgets, so these tests run without a GUI application.
QTEST_GUILESS_MAIN(DoelenkolomModelTest)
#include "DoelenkolomModelTest.moc"
