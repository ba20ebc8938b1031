/*
 * Checks the table model on its own, without a view: which lessons become rows, how they sort,
 * search and filter, and what the count and empty texts say. Each test builds a small
 * administration with the model on top, changes one of the two and reads the rows back. Opening a
 * lesson runs through a callback that the fixture records. Deleting goes in steps: verwijder()
 * prepares a question, uitvoeren() on it removes the lessons, and verwijderingGesloten() clears
 * it. Sorting and searching are driven by tables of cases, one run per row.
 */
#include "Lessenopstelling.h"

#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Lessen/Lessentabelmodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The id is made from the time, so two mails on one lesson differ as long as their times differ by
// a second or more.
Les::Verstuurd mail(const QDateTime& op) {
    Les::Verstuurd v;
    v.id = op.toString(Qt::ISODate);
    v.op = op;
    return v;
}

// Four lessons of Ann (Piano 10, "Muziek Noord") and Bram (Viool, "Beeld") and a group lesson of
// the choir hour, each differing in the column a case sorts on, plus one without content.
struct Tabel : Lessenopstelling {
    // Destroyed before the base's administration, which it reads from.
    std::unique_ptr<Lessentabelmodel> model;
    // The ids given to the open callback, in the order of the calls.
    QStringList geopend;

    // With false the subjects and the choir hour are still set, but there are no lessons yet, for
    // tests that add their own after the model exists.
    explicit Tabel(bool metLessen = true) {
        a().wijzigInschrijvingen([](QList<Inschrijving>& l) { l[0].instrument = u"Piano 10"_s; });
        Lesuur koor = lesuur(u"K"_s, u"A1"_s);
        koor.vak = u"Piano 2"_s;
        a().zetLesuren({koor});
        if (metLessen) {
            // Lower case on purpose: by code point it sorts after the capitals of the other texts.
            Les oud = lesOp(u"I1"_s, 2025, 9, 8, 14, u"piano"_s);
            oud.mails = {mail(dagInBrussel(2025, 9, 9))};
            // Has no text of its own; being cancelled is enough to get a row, which then shows the
            // reason.
            Les afgelast = lesOp(u"I2"_s, 2025, 9, 10, 14, QString());
            afgelast.afgelast = Les::Afgelasting::metEigenWoorden(u"Op schoolreis"_s);
            Les groep = lesOp(u"groep-K"_s, 2025, 9, 15, 10, u"Zang"_s);
            groep.opdrachten = u"Canon oefenen"_s;
            Les nieuw = lesOp(u"I1"_s, 2025, 10, 6, 14, u"Arpeggio's"_s);
            // Two mails, so a test can tell that the last one counts.
            nieuw.mails = {mail(dagInBrussel(2025, 10, 6)), mail(dagInBrussel(2025, 10, 7))};
            Les leeg = lesOp(u"I2"_s, 2025, 10, 8);
            // lesOp() fills in a text when none is given, so it has to be cleared to get a lesson
            // without content.
            leeg.lesinhoud.clear();
            a().zetLessen({oud, afgelast, groep, nieuw, leeg});
        }
        // The callback holds this, so a Tabel has to stay where it was built and must not be
        // moved.
        model = std::make_unique<Lessentabelmodel>(
            a(), [this](const QString& id) { geopend.append(id); }, brusselseKalender());
    }
    Lessentabelmodel& m() { return *model; }
    QStringList rijen() { return ids(m().rijen()); }
    // Stops the program when the id has no row, as there is nothing to refer to. The result points
    // at a row, so read it before the lessons or filters change, and ask again afterwards.
    const Lestabelrij& rij(const QString& id) {
        for (const Lestabelrij& r : m().rijen())
            if (r.id == id)
                return r;
        qFatal("no row %s", qPrintable(id));
    }
};

const QString oud = u"I1_20250908"_s;
const QString afgelast = u"I2_20250910"_s;
const QString groep = u"groep-K_20250915"_s;
const QString nieuw = u"I1_20251006"_s;

} // namespace

class LessentabelmodelTest : public QObject {
    Q_OBJECT

private slots:
    void rijen() {
        Tabel t;
        // Opens on date, newest first; the lesson without content is left out.
        QCOMPARE(t.rijen(), (QStringList{nieuw, groep, afgelast, oud}));
        // A default Sortering is date descending, and at the start it is the whole order.
        QCOMPARE(t.m().volgorde(), QList<Lessentabelmodel::Sortering>{Lessentabelmodel::Sortering{}});
        QCOMPARE(t.m().columnCount(), 8);
        QCOMPARE(t.m().headerData(2, Qt::Horizontal).toString(), u"Vak"_s);

        const Lestabelrij& g = t.rij(groep);
        // A group has no enrolment: its subject comes from the hour, and the school year stays
        // empty.
        QCOMPARE(g.instrument, u"Piano 2"_s);
        QCOMPARE(g.leerjaar, QString());
        QCOMPARE(g.leerling, Leerlinggegevens::deelnemernaam(t.a(), u"groep-K"_s));
        QCOMPARE(g.academie, u"Muziek Noord"_s);
        // The reason takes the place of the lesson text, which is empty here.
        QCOMPARE(t.rij(afgelast).lesinhoud, u"Ging niet door — Op schoolreis"_s);
        QCOMPARE(t.rij(afgelast).academie, u"Beeld"_s);
        QCOMPARE(t.rij(oud).datumTekst, u"08/09/2025"_s);
        QVERIFY(!t.rij(afgelast).gemaild);
        // Mailed on 6 and 7 October; the row keeps the later one.
        QCOMPARE(t.rij(nieuw).gemaild, std::optional(dagInBrussel(2025, 10, 7)));

        // The display text belongs to the column, but the id role answers here in column 1 as it
        // does elsewhere in column 0.
        const QModelIndex cel = t.m().index(0, 1);
        QCOMPARE(cel.data().toString(), u"Ann Peeters"_s);
        QCOMPARE(cel.data(Lessentabelmodel::IdRol).toString(), nieuw);
    }

    // The mailed column's tooltip: when the last mail left, or that it still waits in the outbox.
    void gemaildTip() {
        Tabel t(false);
        Les verstuurd = Tabel::lesOp(u"I1"_s, 2025, 9, 8, 14, u"piano"_s);
        verstuurd.mails = {mail(dagInBrussel(2025, 9, 9, 18))};
        Les wacht = Tabel::lesOp(u"I2"_s, 2025, 9, 10, 14, u"viool"_s);
        // The first mail has been sent and the last is still waiting. The tooltip goes by the
        // last, so it must speak of 11 September and not of the 9th.
        wacht.mails = {mail(dagInBrussel(2025, 9, 9, 18)), mail(dagInBrussel(2025, 9, 11, 18))};
        wacht.mails.last().klaargezet = true;
        t.a().zetLessen({verstuurd, wacht, Tabel::lesOp(u"I1"_s, 2025, 9, 15, 14, u"zonder mail"_s)});
        // The lessons are set after the model was built, so this waits until they have come
        // through. It also makes sure that an empty tooltip below is not simply a missing row.
        QTRY_COMPARE(t.m().rowCount(), 3);
        // Finds the row by id, since the newest lesson comes first and not the order in which they
        // were added.
        const auto tip = [&](const QString& id) {
            for (int r = 0; r < t.m().rowCount(); ++r)
                if (t.m().index(r, 0).data(Lessentabelmodel::IdRol).toString() == id)
                    return t.m().index(r, int(Lessentabelmodel::Kolom::gemaild)).data(Qt::ToolTipRole);
            return QVariant();
        };
        QCOMPARE(tip(verstuurd.id).toString(), u"Gemaild op 9 september 18:00"_s);
        QCOMPARE(tip(wacht.id).toString(), u"Klaargezet op 11 september 18:00 — wacht in het postvak"_s);
        // A lesson without mail has no tooltip at all, and neither has another column.
        QVERIFY(!tip(u"I1_20250915"_s).isValid());
        QVERIFY(!t.m().index(0, 0).data(Qt::ToolTipRole).isValid());
    }

    // The column names must match those fetched in sorteren(). Every case starts from a fresh
    // table in date descending order, and that order settles the ties.
    void sorteren_data() {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<bool>("oplopend");
        QTest::addColumn<QStringList>("volgorde");
        QTest::newRow("Datum ascending") << 0 << true << QStringList{oud, afgelast, groep, nieuw};
        // Ties among Ann's lessons are broken by the earlier order, date descending.
        QTest::newRow("Leerling, code points") << 1 << true << QStringList{nieuw, oud, afgelast, groep};
        // The number inside the text is compared as a number, 2 before 10. Ann's two lessons are
        // equal at "Piano 10" and stay newest first, and "Viool" closes the list.
        QTest::newRow("Vak: Piano 2 before Piano 10")
            << 2 << true << QStringList{groep, nieuw, oud, afgelast};
        QTest::newRow("Gemaild: never mailed first") << 4 << true << QStringList{groep, afgelast, oud, nieuw};
        // Not the mirror image of the case above: the two lessons never mailed move to the end,
        // but between them the group still comes before the cancelled one. Only the sorted column
        // turns around, the ties do not.
        QTest::newRow("Gemaild descending") << 4 << false << QStringList{nieuw, oud, groep, afgelast};
        // "Arpeggio's" < "Ging…" < "Zang" < "piano": lower case after upper case.
        QTest::newRow("Lesinhoud, code points") << 5 << true << QStringList{nieuw, afgelast, groep, oud};
        // "Muziek Noord" comes before "Beeld" when descending, and its three lessons stay newest
        // first.
        QTest::newRow("Academie descending") << 7 << false << QStringList{nieuw, groep, oud, afgelast};
    }
    void sorteren() {
        QFETCH(int, kolom);
        QFETCH(bool, oplopend);
        QFETCH(QStringList, volgorde);
        Tabel t;
        // Must exist before the sort to count it. One sort may reset the model once and no more.
        QSignalSpy herbouwd(&t.m(), &QAbstractItemModel::modelReset);
        t.m().sort(kolom, oplopend ? Qt::AscendingOrder : Qt::DescendingOrder);
        QCOMPARE(t.rijen(), volgorde);
        QCOMPARE(herbouwd.count(), 1);
        // The column number a view passes is the position in kolommen(), so the two have to keep
        // the same order.
        QCOMPARE(t.m().volgorde().first().kolom, Lessentabelmodel::kolommen().at(kolom).kolom);
    }

    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("getoond");
        // Capitals make no difference: this finds "Arpeggio's".
        QTest::newRow("lesson text") << u"ARPEGGIO"_s << QStringList{nieuw};
        QTest::newRow("the cancellation's reason") << u"schoolreis"_s << QStringList{afgelast};
        QTest::newRow("assignments") << u"canon"_s << QStringList{groep};
        // Part of a text is enough: "piano 1" is in "Piano 10" but not in "Piano 2". The old
        // lesson is found through its subject, as its text is just "piano".
        QTest::newRow("subject") << u"piano 1"_s << QStringList{nieuw, oud};
        // Each row has a space somewhere, so all four stay, yet it counts as a filter.
        QTest::newRow("a single space is a search") << u" "_s << QStringList{nieuw, groep, afgelast, oud};
        QTest::newRow("untrimmed, space before") << u" 10"_s << QStringList{nieuw, oud};
        // "Piano 10" ends after the 0, so with the space kept nothing matches. Trimmed, it would
        // find the same two as the case above.
        QTest::newRow("untrimmed, space after") << u"10 "_s << QStringList{};
        QTest::newRow("nothing") << u"xyz"_s << QStringList{};
    }
    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, getoond);
        Tabel t;
        t.m().zetZoek(zoek);
        QCOMPARE(t.rijen(), getoond);
        QVERIFY(t.m().heeftFilters());
        // The short form goes by what is shown and not by whether a filter is on: the single space
        // shows all four and gives "4 lessen", while two matches give "2 van 4".
        QCOMPARE(t.m().teltekst(),
                 getoond.size() == 4 ? u"4 lessen"_s : QString::number(getoond.size()) + u" van 4"_s);
        QCOMPARE(t.m().leegtekst(),
                 getoond.isEmpty() ? std::optional(u"Niets gevonden met deze filters."_s) : std::nullopt);
    }

    void filtersEnTelling() {
        Tabel t;
        QVERIFY(!t.m().heeftFilters());
        // Filters on the academy's id, not its name. Only Bram is in A2, and his one listed lesson
        // is the cancelled one.
        t.m().zetAcademieFilter(u"A2"_s);
        QCOMPARE(t.rijen(), QStringList{afgelast});
        QCOMPARE(t.m().teltekst(), u"1 van 4"_s);
        // Both filters must hold. The text is found in a lesson of Ann, whose academy is A1, so
        // together they leave nothing.
        t.m().zetZoek(u"Arpeggio"_s);
        QCOMPARE(t.m().leegtekst(), std::optional(u"Niets gevonden met deze filters."_s));
        t.m().wisFilters();
        QVERIFY(!t.m().heeftFilters());
        QCOMPARE(t.m().zoek(), QString());
        QCOMPARE(t.rijen().size(), 4);

        // An academy that is not found leaves its column empty.
        t.a().wijzigLeerlingen([](QList<Leerling>& l) { l[1].academieId = u"weg"_s; });
        QCOMPARE(t.rij(afgelast).academie, QString());

        Tabel leeg(false);
        QCOMPARE(leeg.m().teltekst(), u"0 lessen"_s);
        // Without lessons and without filters the text is about the school year, not about the
        // filters.
        QCOMPARE(leeg.m().leegtekst(), std::optional(u"Nog geen lessen ingevuld dit schooljaar."_s));
        // One lesson takes the singular, and the model built earlier on an empty administration
        // picks it up.
        leeg.a().zetLessen({Lessenopstelling::lesOp(u"I1"_s, 2025, 10, 6)});
        QCOMPARE(leeg.m().teltekst(), u"1 les"_s);
    }

    void menuEnOpenen() {
        Tabel t;
        // The menu depends on nothing but the ids passed in: one gives both actions, two drop
        // showing and put the number in the text, none offers no deletion.
        const Lessentabelmodel::Menu een = Lessentabelmodel::menu({oud});
        QVERIFY(een.toonLes);
        QCOMPARE(een.verwijderen, std::optional(u"Verwijderen…"_s));
        const Lessentabelmodel::Menu twee = Lessentabelmodel::menu({oud, nieuw});
        QVERIFY(!twee.toonLes);
        QCOMPARE(twee.verwijderen, std::optional(u"2 lessen verwijderen…"_s));
        QVERIFY(!Lessentabelmodel::menu({}).verwijderen);

        t.m().zetSelectie({oud, nieuw});
        // A row outside the selection gets a menu for itself alone. A row inside it brings the
        // whole selection in view, in row order and not in the order it was set.
        QCOMPARE(t.m().menuIds(groep), QStringList{groep});
        QCOMPARE(t.m().menuIds(oud), (QStringList{nieuw, oud}));
        // Opening is for exactly one lesson; with two ids nothing may reach the callback.
        t.m().primaireActie({oud, nieuw});
        QVERIFY(t.geopend.isEmpty());
        t.m().primaireActie({oud});
        QCOMPARE(t.geopend, QStringList{oud});
    }

    void verwijderen() {
        Tabel t;
        t.m().zetSelectie({oud, nieuw, groep});
        // The group is part of the selection, so menuIds() returns all three ids.
        t.m().verwijder(t.m().menuIds(groep));
        QCOMPARE(t.m().verwijdering()->titel(), u"3 lessen verwijderen?"_s);
        // Carrying out removes the lessons, and only closing clears the question, as the dialog
        // would do afterwards. The deleted ids also leave the selection.
        t.m().verwijdering()->uitvoeren();
        t.m().verwijderingGesloten();
        QVERIFY(t.m().selectie().isEmpty());
        QCOMPARE(t.rijen(), QStringList{afgelast});

        t.m().verwijder({afgelast});
        // For a single lesson the question names the student and the day instead of a number.
        QCOMPARE(t.m().verwijdering()->titel(),
                 u"De les van Bram Claes op woensdag 10 september verwijderen?"_s);
    }

    // Selected rows a filter hides are neither offered nor deleted; they stay selected.
    void verwijderenSlechtsGetoond() {
        Tabel t;
        t.m().zetSelectie({oud, nieuw, afgelast});
        // Bram is in A2, so his cancelled lesson disappears from view but not from the selection.
        t.m().zetAcademieFilter(u"A1"_s);
        const QStringList ids = t.m().menuIds(oud);
        QCOMPARE(ids, (QStringList{nieuw, oud}));
        QCOMPARE(Lessentabelmodel::menu(ids).verwijderen, std::optional(u"2 lessen verwijderen…"_s));
        // Also when a caller hands over the whole selection.
        t.m().verwijder({afgelast, oud, nieuw});
        QCOMPARE(t.m().verwijdering()->titel(), u"2 lessen verwijderen?"_s);
        t.m().verwijdering()->uitvoeren();
        QCOMPARE(t.m().selectie(), QSet<QString>{afgelast});
        t.m().wisFilters();
        // Proof that the hidden lesson survived: with the filter cleared it is back beside the
        // group lesson.
        QCOMPARE(t.rijen(), (QStringList{groep, afgelast}));

        // Clears the question already carried out; otherwise the last check could see that one
        // instead of the result of the next verwijder().
        t.m().verwijderingGesloten();
        t.m().zetAcademieFilter(u"A1"_s);
        // With the filter on again the one id passed is hidden. Nothing is left to delete, so no
        // question may appear.
        t.m().verwijder({afgelast});
        QVERIFY(!t.m().verwijdering());
    }
};

// Creates only a core application, which is enough for a model; a test that needs a widget does
// not belong in this program.
QTEST_GUILESS_MAIN(LessentabelmodelTest)
#include "LessentabelmodelTest.moc"
