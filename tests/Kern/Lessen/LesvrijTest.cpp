// Whether an activity makes a day lesson-free for an academy, which activity speaks for the day,
// and the reason it gives.
#include "Opstelling.h"

#include "Kern/Lessen/Lesvrij.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The academies passed as known. The fixtures also name "weg", which is not in this list, so a
// result limited to the known academies must drop it.
const QStringList alle{u"A"_s, u"B"_s, u"C"_s};

// A marked whole-day activity without title, academy or agenda. Tests change one field at a time
// on top of it; without `tot` the end stays empty, which makes it an activity of a single day.
Activiteit vrij(const QDateTime& van, std::optional<QDateTime> tot = std::nullopt) {
    Activiteit a;
    a.id = u"act"_s;
    a.datum = van;
    a.einde = std::move(tot);
    a.heleDag = true;
    a.lesvrij = true;
    return a;
}

// Three kinds of scope: one known academy next to an unknown one, no academies at all, and just an
// unknown one. The last two must not be confused: an empty list stands for every academy, while a
// list of which nothing known is left frees none.
QList<Agenda> agendas() {
    return {record<Agenda>([](Agenda& a) {
                a.id = u"gevolgd"_s;
                a.academieIds = {u"B"_s, u"weg"_s};
            }),
            record<Agenda>([](Agenda& a) { a.id = u"gevolgd-alle"_s; }), record<Agenda>([](Agenda& a) {
                a.id = u"gevolgd-weg"_s;
                a.academieIds = {u"weg"_s};
            })};
}

// The same distinction for an agenda with a single academy: "eigen" belongs to C, while
// "eigen-alle" leaves the academy empty and so counts for all of them.
QList<Eigenagenda> eigenagendas() {
    return {record<Eigenagenda>([](Eigenagenda& a) {
                a.id = u"eigen"_s;
                a.academieId = u"C"_s;
            }),
            record<Eigenagenda>([](Eigenagenda& a) { a.id = u"eigen-alle"_s; })};
}

// A QSet has no fixed order, so the ids are sorted before they are compared with the literal lists
// of the rows.
QStringList gesorteerd(const QSet<QString>& ids) {
    QStringList lijst(ids.cbegin(), ids.cend());
    lijst.sort();
    return lijst;
}

} // namespace

class LesvrijTest : public QObject {
    Q_OBJECT

private slots:
    // The open form (nothing: every academy), the closed form and the academies it frees.
    void academies_data() {
        QTest::addColumn<QString>("herkomst");
        QTest::addColumn<QStringList>("voor");      // lesvrijVoor
        QTest::addColumn<QStringList>("genoemd");   // academiesVan; "*" for nothing
        QTest::addColumn<QStringList>("betrokken"); // betrokkenAcademies
        QTest::addColumn<QStringList>("vrijVoor");  // lesvrijeAcademies, and where maaktLesvrij holds
        const QStringList iedereen{u"*"_s};
        QTest::newRow("eigen academie") << u"academie"_s << QStringList() << QStringList{u"A"_s}
                                        << QStringList{u"A"_s} << QStringList{u"A"_s};
        QTest::newRow("gevolgde agenda, gekende academies")
            << u"gevolgd"_s << QStringList() << QStringList{u"B"_s, u"weg"_s} << QStringList{u"B"_s}
            << QStringList{u"B"_s};
        QTest::newRow("gevolgde agenda, lesvrij voor een van hen")
            << u"gevolgd"_s << QStringList{u"B"_s} << QStringList{u"B"_s} << QStringList{u"B"_s}
            << QStringList{u"B"_s};
        // The open form repeats the activity's own list, C, even though the agenda belongs to B.
        // In the closed form that list shares nothing with the academies involved, so it is set
        // aside and B stays free, not C and not nobody.
        QTest::newRow("gevolgde agenda, lesvrij voor een andere")
            << u"gevolgd"_s << QStringList{u"C"_s} << QStringList{u"C"_s} << QStringList{u"B"_s}
            << QStringList{u"B"_s};
        QTest::newRow("gevolgde agenda zonder academies")
            << u"gevolgd-alle"_s << QStringList() << iedereen << alle << alle;
        // The open form still names "weg", but the closed forms are empty. An activity that names
        // only unknown academies must not widen to all of them.
        QTest::newRow("gevolgde agenda van verdwenen academies")
            << u"gevolgd-weg"_s << QStringList() << QStringList{u"weg"_s} << QStringList() << QStringList();
        QTest::newRow("eigen agenda") << u"eigen"_s << QStringList() << QStringList{u"C"_s}
                                      << QStringList{u"C"_s} << QStringList{u"C"_s};
        QTest::newRow("eigen agenda zonder academie")
            << u"eigen-alle"_s << QStringList() << iedereen << alle << alle;
        // An id that is in neither agenda list gives no restriction: the activity then counts for
        // every known academy, just as one without any source does.
        QTest::newRow("onbekende agenda") << u"onbekend"_s << QStringList() << iedereen << alle << alle;
        QTest::newRow("onbekende eigen agenda")
            << u"eigen-onbekend"_s << QStringList() << iedereen << alle << alle;
        // With an empty `herkomst` no source field is set. The activity then involves all three
        // academies, and its list narrows only the free ones: A and C remain, "weg" falls away
        // because it is not known.
        QTest::newRow("lesvrij voor een deel") << u""_s << QStringList{u"A"_s, u"C"_s, u"weg"_s} << iedereen
                                               << alle << QStringList{u"A"_s, u"C"_s};
        // The activity belongs to A and its list names B. Without overlap the list is ignored, so
        // A is still free; B does not become free through the list alone.
        QTest::newRow("lesvrij voor geen van hen vernauwt niets")
            << u"academie"_s << QStringList{u"B"_s} << QStringList{u"A"_s} << QStringList{u"A"_s}
            << QStringList{u"A"_s};
    }
    void academies() {
        QFETCH(QString, herkomst);
        QFETCH(QStringList, voor);
        QFETCH(QStringList, genoemd);
        QFETCH(QStringList, betrokken);
        QFETCH(QStringList, vrijVoor);
        Activiteit a = vrij(dagInBrussel(2025, 10, 20, 0));
        // The text of `herkomst` picks the field that is filled: the academy, the followed source
        // or the own agenda. "onbekend" goes to `bron` and "eigen-onbekend" to `agendaId`, so a
        // failed lookup is tried in both lists. The empty text fills none.
        if (herkomst == u"academie")
            a.academieId = u"A"_s;
        else if (herkomst.startsWith(u"gevolgd") || herkomst == u"onbekend")
            a.bron = herkomst;
        else if (herkomst.startsWith(u"eigen"))
            a.agendaId = herkomst;
        a.lesvrijVoor = voor;
        // An empty optional means "every academy" and is shown as "*", which keeps it apart from a
        // set that happens to be empty.
        const std::optional<QSet<QString>> open = Lesvrij::academiesVan(a, agendas(), eigenagendas());
        QCOMPARE(open ? gesorteerd(*open) : QStringList{u"*"_s}, genoemd);
        QCOMPARE(gesorteerd(Lesvrij::betrokkenAcademies(a, agendas(), eigenagendas(), alle)), betrokken);
        QCOMPARE(gesorteerd(Lesvrij::lesvrijeAcademies(a, agendas(), eigenagendas(), alle)), vrijVoor);
        const Kalender brussel = belgischeKalender();
        QStringList uit;
        // The question per academy must agree with the set from `lesvrijeAcademies`. `alle` is
        // already in alphabetical order, so `uit` can be compared with the expected list without
        // sorting.
        for (const QString& id : alle)
            if (Lesvrij::maaktLesvrij(a, brussel, brussel.beginVanDag(a.datum), agendas(), eigenagendas(),
                                      alle, id))
                uit.append(id);
        QCOMPARE(uit, vrijVoor);
        // Not marked: it frees nothing, whatever it names.
        a.lesvrij = false;
        QVERIFY(Lesvrij::lesvrijeAcademies(a, agendas(), eigenagendas(), alle).isEmpty());
    }

    // `soort` names the change made to an activity of Monday 20 October 10:00, `dag` is the day
    // asked about, and `geldt` whether academy A is free then.
    void maaktLesvrij_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QDateTime>("dag");
        QTest::addColumn<bool>("geldt");
        const QDateTime maandag = dagInBrussel(2025, 10, 20, 0);
        QTest::newRow("de dag zelf") << u"heleDag"_s << maandag << true;
        QTest::newRow("de dag erna") << u"heleDag"_s << maandag.addDays(1) << false;
        QTest::newRow("de dag ervoor") << u"heleDag"_s << maandag.addDays(-1) << false;
        QTest::newRow("niet lesvrij") << u"nietLesvrij"_s << maandag << false;
        QTest::newRow("een deel van een dag") << u"deelVanDag"_s << maandag << false;
        QTest::newRow("datum volgt nog") << u"datumVolgt"_s << maandag << false;
        // The end is Friday 24 October 16:00. Monday plus four days is that Friday, which still
        // counts as a whole; plus five is the 25th, which does not.
        QTest::newRow("meerdaags, laatste dag") << u"meerdaags"_s << maandag.addDays(4) << true;
        QTest::newRow("meerdaags, erna") << u"meerdaags"_s << maandag.addDays(5) << false;
        // From 20:00 to 10:00 the next day, and not marked as a whole day. Because it touches two
        // dates, both are free, whereas a part of a single day frees nothing.
        QTest::newRow("over middernacht, eerste dag") << u"nacht"_s << maandag << true;
        QTest::newRow("over middernacht, tweede dag") << u"nacht"_s << maandag.addDays(1) << true;
        // The end, 17 October, lies before the start on the 20th. The activity is then taken as
        // its start day alone: the 20th is free and the 19th is not.
        QTest::newRow("einde voor het begin") << u"terug"_s << maandag << true;
        QTest::newRow("einde voor het begin, dag ervoor") << u"terug"_s << maandag.addDays(-1) << false;
    }
    void maaktLesvrij() {
        QFETCH(QString, soort);
        QFETCH(QDateTime, dag);
        QFETCH(bool, geldt);
        // The start is at 10:00 while the days asked about begin at midnight, so the rows hold
        // only when dates are compared, not moments.
        Activiteit a = vrij(dagInBrussel(2025, 10, 20, 10));
        if (soort == u"nietLesvrij")
            a.lesvrij = false;
        else if (soort == u"deelVanDag")
            a.heleDag = false;
        else if (soort == u"datumVolgt")
            a.datumVolgt = true;
        else if (soort == u"meerdaags")
            a.einde = dagInBrussel(2025, 10, 24, 16);
        else if (soort == u"nacht") {
            a.heleDag = false;
            a.datum = dagInBrussel(2025, 10, 20, 20);
            a.einde = dagInBrussel(2025, 10, 21, 10);
        } else if (soort == u"terug")
            a.einde = dagInBrussel(2025, 10, 17, 10);
        // No agendas are given and the activity has no academy, so it counts for everyone; the
        // answer for A depends on the date and the marks alone.
        QCOMPARE(Lesvrij::maaktLesvrij(a, belgischeKalender(), dag, {}, {}, alle, u"A"_s), geldt);
    }

    void voorrangEnReden() {
        const Kalender brussel = belgischeKalender();
        const Activiteit dag = vrij(dagInBrussel(2025, 10, 20, 0));
        const Activiteit vroeger = vrij(dagInBrussel(2025, 10, 19, 0));
        const Activiteit vakantie = vrij(dagInBrussel(2025, 10, 25, 0), dagInBrussel(2025, 11, 2, 0));
        // The holiday starts on the 25th, later than the single day on the 20th, and still goes
        // first: spanning several days outweighs an earlier start. The start decides between two
        // single days, as the next check but one shows.
        QVERIFY(Lesvrij::gaatVoor(vakantie, dag, brussel));
        QVERIFY(!Lesvrij::gaatVoor(dag, vakantie, brussel));
        QVERIFY(Lesvrij::gaatVoor(vroeger, dag, brussel));
        // The order is strict: an activity does not go before itself. A search that replaces its
        // best only when `gaatVoor` holds therefore keeps the first of equal ones.
        QVERIFY(!Lesvrij::gaatVoor(dag, dag, brussel));

        // Without a title the reason follows from the length: a single day and a span of days each
        // have their own default word.
        QCOMPARE(Lesvrij::redenVan(dag, brussel), u"Verlofdag"_s);
        QCOMPARE(Lesvrij::redenVan(vakantie, brussel), u"Vakantie"_s);
        Activiteit benoemd = dag;
        // Titles are trimmed at both ends, line breaks included. The own title goes before the
        // ordinary one, but one that is blank after trimming counts as absent, so the ordinary
        // title returns.
        benoemd.titel = u" Wapenstilstand\n"_s;
        QCOMPARE(Lesvrij::redenVan(benoemd, brussel), u"Wapenstilstand"_s);
        benoemd.eigenTitel = u"\tGeen les "_s;
        QCOMPARE(Lesvrij::redenVan(benoemd, brussel), u"Geen les"_s);
        benoemd.eigenTitel = u" \n"_s;
        QCOMPARE(Lesvrij::redenVan(benoemd, brussel), u"Wapenstilstand"_s);
    }

    // The reason of a date: the holiday over the single day, then the earlier start, then the first
    // in the list; the hour of the question does not matter.
    void redenVanEenDatum() {
        const Kalender brussel = belgischeKalender();
        // The activity is taken by value, so each call gives a titled copy and leaves its argument
        // alone.
        const auto titel = [](Activiteit a, const QString& t) {
            a.titel = t;
            return a;
        };
        const Activiteit laat = titel(vrij(dagInBrussel(2025, 10, 27, 9)), u"Laat"_s);
        const Activiteit vroeg = titel(vrij(dagInBrussel(2025, 10, 27, 8)), u"Vroeg"_s);
        const Activiteit ook = titel(vrij(dagInBrussel(2025, 10, 27, 8)), u"Ook vroeg"_s);
        const Activiteit herfst =
            titel(vrij(dagInBrussel(2025, 10, 25, 0), dagInBrussel(2025, 11, 2, 0)), u"Herfstvakantie"_s);
        const auto reden = [&](const QList<Activiteit>& lijst, const QDateTime& datum) {
            return Lesvrij::reden(datum, u"A"_s, lijst, {}, {}, alle, brussel);
        };
        const QDateTime middag = dagInBrussel(2025, 10, 27, 14);
        // "Laat" stands first but starts at 9:00, so the two of 8:00 go before it. Those two are
        // equal, and their place in the list decides; the next check turns them round and gets the
        // other title.
        QCOMPARE(reden({laat, vroeg, ook}, middag), std::optional(u"Vroeg"_s));
        QCOMPARE(reden({ook, vroeg}, middag), std::optional(u"Ook vroeg"_s));
        QCOMPARE(reden({laat, herfst, vroeg}, middag), std::optional(u"Herfstvakantie"_s));
        QCOMPARE(reden({laat, herfst}, dagInBrussel(2025, 10, 27, 0)), std::optional(u"Herfstvakantie"_s));
        QCOMPARE(reden({laat}, dagInBrussel(2025, 10, 28, 12)), std::nullopt);
        // The activity frees every known academy, but "onbekend" is not among them, so there is no
        // reason to give even though the date matches.
        QCOMPARE(Lesvrij::reden(middag, u"onbekend"_s, {laat}, {}, {}, alle, brussel), std::nullopt);
    }
};

// Runs the tests with a core application and no GUI. The .moc include below is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(LesvrijTest)
#include "LesvrijTest.moc"
