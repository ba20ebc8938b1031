// The store's changes to the repertoire: status, year and parts of a list of items, saved only on a
// real change; putting a work or part on an enrolment with the merge of duplicate items; groups with
// a borrowed work copied once; parts added without touching a group's items; removals.
#include "Repertoireopstelling.h"

#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Returns a copy, and a default-constructed item when the id is absent, so a lookup after a change
// has to be made again and a missing item shows up as a failed field comparison.
RepertoireItem metId(const Administratie& a, const QString& id) {
    for (const RepertoireItem& item : a.repertoire())
        if (item.id == id)
            return item;
    return {};
}

} // namespace

// Each test slot builds its own store and reads the resulting writes back from
// `repertoireacties()` as "action id" strings in call order, so both an extra save and a changed
// order make a test fail.
class AdministratieRepertoireTest : public QObject {
    Q_OBJECT

private slots:
    // The blocks share one store and build on each other: `deels` loses its finished part here and
    // is narrowed, emptied and refilled further down. The log is cleared between blocks, the items
    // are not.
    void statusSchooljaarEnDelen() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        const QDateTime vroeger = dagInBrussel(2025, 9, 20);
        RepertoireItem af = repertoirestuk(u"af"_s, u"I"_s, u"W"_s, 1, {u"a"_s, u"b"_s});
        af.afgewerkteDelen = {u"a"_s, u"b"_s};
        af.status = RepertoireStatus::afgewerkt;
        af.afgewerkt = vroeger;
        RepertoireItem deels = repertoirestuk(u"deels"_s, u"I"_s, u"W"_s, 2, {u"a"_s, u"b"_s, u"c"_s});
        deels.afgewerkteDelen = {u"b"_s};
        RepertoireItem geheel = repertoirestuk(u"geheel"_s, u"I"_s, u"X"_s, 3);
        a.zetRepertoire({af, deels, geheel});
        const qint64 versie = a.bibliotheekversie();

        // Finished already with every part: nothing; partly finished: set for either status.
        a.zetRepertoirestatus(RepertoireStatus::afgewerkt, {u"af"_s, u"onbekend"_s});
        QVERIFY(o.repertoireacties().isEmpty());
        // The id is given twice but yields one save and one step of the counter. The real change
        // is the finished part: {b} becomes empty when the item is put in study.
        a.zetRepertoirestatus(RepertoireStatus::inStudie, {u"deels"_s, u"deels"_s});
        QCOMPARE(o.repertoireacties(), QStringList{u"bewaarRepertoireItem deels"_s});
        QVERIFY(metId(a, u"deels"_s).afgewerkteDelen.isEmpty());
        QCOMPARE(a.bibliotheekversie(), versie + 1);

        // Finishing marks every part and stamps the date once; back in study keeps the date.
        a.zetRepertoirestatus(RepertoireStatus::afgewerkt, {u"geheel"_s});
        QCOMPARE(metId(a, u"geheel"_s).afgewerkt, std::optional(o.klok.nu()));
        a.zetRepertoirestatus(RepertoireStatus::inStudie, {u"af"_s});
        QCOMPARE(metId(a, u"af"_s).status, RepertoireStatus::inStudie);
        QCOMPARE(metId(a, u"af"_s).afgewerkt, std::optional(vroeger));
        QVERIFY(metId(a, u"af"_s).begonnen.has_value());

        // The year moves, the enrolment stays; the same year saves nothing.
        o.g->log.clear();
        a.zetRepertoireschooljaar(Schooljaar{2024}, {u"af"_s, u"geheel"_s});
        // The second call finds `af` in 2024 already, so the log holds two saves for the three ids
        // passed in the two calls.
        a.zetRepertoireschooljaar(Schooljaar{2024}, {u"af"_s});
        QCOMPARE(o.repertoireacties(),
                 (QStringList{u"bewaarRepertoireItem af"_s, u"bewaarRepertoireItem geheel"_s}));
        QCOMPARE(metId(a, u"af"_s).inschrijvingId, u"I"_s);

        // Parts: an equal list saves nothing; the save drops finished parts no longer chosen.
        o.g->log.clear();
        RepertoireItem tweeAf = repertoirestuk(u"twee"_s, u"I"_s, u"W"_s, 4, {u"a"_s, u"b"_s, u"c"_s});
        tweeAf.afgewerkteDelen = {u"a"_s, u"b"_s};
        // `zetRepertoire` replaces the whole list, hence the present items are passed along with
        // the new one.
        a.zetRepertoire(a.repertoire() + QList<RepertoireItem>{tweeAf});
        a.zetDelen({u"a"_s, u"b"_s, u"c"_s}, {u"twee"_s});
        QVERIFY(o.repertoireacties().isEmpty());
        // Dropping c leaves a and b, which are both finished, so narrowing the list finishes the
        // item by itself and stamps it with the current time.
        a.zetDelen({u"a"_s, u"b"_s}, {u"twee"_s});
        QCOMPARE(metId(a, u"twee"_s).status, RepertoireStatus::afgewerkt);
        QCOMPARE(metId(a, u"twee"_s).afgewerkt, std::optional(o.klok.nu()));

        // Choosing a part: on twice saves once; off takes every copy; the last part off is the whole work.
        o.g->log.clear();
        // With a listed twice, taking a off must leave just b. The three saves are this list, a
        // going off and b going off; choosing b while it is on adds none.
        a.zetDelen({u"a"_s, u"b"_s, u"a"_s}, {u"deels"_s});
        a.kiesDeel(u"b"_s, true, {u"deels"_s});
        a.kiesDeel(u"a"_s, false, {u"deels"_s});
        QCOMPARE(metId(a, u"deels"_s).delen, QStringList{u"b"_s});
        a.kiesDeel(u"b"_s, false, {u"deels"_s});
        QVERIFY(metId(a, u"deels"_s).heleWerk());
        QCOMPARE(o.repertoireacties().size(), 3);

        // Finished parts only for a chosen part; the last one finishes the item.
        o.g->log.clear();
        // The item stood at the whole work, so it first gets parts again. The three saves are this
        // one, a finished and b finished; the unchosen c and the repeated a add none.
        a.zetDelen({u"a"_s, u"b"_s}, {u"deels"_s});
        a.zetDeelAfgewerkt(u"c"_s, true, {u"deels"_s});
        a.zetDeelAfgewerkt(u"a"_s, true, {u"deels"_s});
        QCOMPARE(metId(a, u"deels"_s).status, RepertoireStatus::inStudie);
        a.zetDeelAfgewerkt(u"a"_s, true, {u"deels"_s});
        a.zetDeelAfgewerkt(u"b"_s, true, {u"deels"_s});
        QCOMPARE(metId(a, u"deels"_s).status, RepertoireStatus::afgewerkt);
        QCOMPARE(o.repertoireacties().size(), 3);
        a.zetDeelAfgewerkt(u"b"_s, false, {u"deels"_s});
        QCOMPARE(metId(a, u"deels"_s).status, RepertoireStatus::inStudie);
        QCOMPARE(metId(a, u"deels"_s).afgewerkteDelen, QStringList{u"a"_s});
    }

    // An empty `bewaard` means that the id is made by the store and can't be known beforehand; the
    // star in `acties` stands for that id. A `deel` without a value asks for the whole work.
    void samenvoegen_data() {
        QTest::addColumn<QList<RepertoireItem>>("items");
        QTest::addColumn<std::optional<QString>>("deel");
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<QStringList>("delen");
        QTest::addColumn<QStringList>("acties");

        const auto r = [](const QString& id, int dag, QStringList delen) {
            return repertoirestuk(id, u"I"_s, u"W"_s, dag, std::move(delen));
        };
        // The item without a start date is the oldest; the duplicates follow in start order.
        const QList<RepertoireItem> drie{r(u"nieuw"_s, 9, {u"c"_s, u"d"_s}), r(u"oud"_s, 0, {u"b"_s}),
                                         r(u"midden"_s, 5, {u"a"_s, u"c"_s})};
        // The undated `oud` is kept with b; `midden` of day 5 adds a and c, `nieuw` of day 9 adds
        // d, its c being there already, and the requested e comes last: b, a, c, d, e. The save
        // goes before the removals.
        QTest::newRow("delen samen, deel erbij")
            << drie << std::optional(u"e"_s) << u"oud"_s
            << QStringList{u"b"_s, u"a"_s, u"c"_s, u"d"_s, u"e"_s}
            << QStringList{u"bewaarRepertoireItem oud"_s, u"verwijderRepertoireItem midden"_s,
                           u"verwijderRepertoireItem nieuw"_s};
        QTest::newRow("zonder deel het hele werk")
            << drie << std::optional<QString>() << u"oud"_s << QStringList()
            << QStringList{u"bewaarRepertoireItem oud"_s, u"verwijderRepertoireItem midden"_s,
                           u"verwijderRepertoireItem nieuw"_s};
        const QList<RepertoireItem> nieuwerHeel{r(u"oud"_s, 1, {u"a"_s}), r(u"heel"_s, 4, {})};
        QTest::newRow("het hele werk wint")
            << nieuwerHeel << std::optional<QString>() << u"oud"_s << QStringList()
            << QStringList{u"bewaarRepertoireItem oud"_s, u"verwijderRepertoireItem heel"_s};
        // The merge comes before the requested part: {a} with a whole work becomes the whole work,
        // and b then narrows that to {b}. In the other order a would survive as {a, b}.
        QTest::newRow("het hele werk, dan enkel het deel")
            << nieuwerHeel << std::optional(u"b"_s) << u"oud"_s << QStringList{u"b"_s}
            << QStringList{u"bewaarRepertoireItem oud"_s, u"verwijderRepertoireItem heel"_s};
        QTest::newRow("een deel maakt het hele werk smal")
            << QList<RepertoireItem>{r(u"heel"_s, 1, {})} << std::optional(u"b"_s) << u"heel"_s
            << QStringList{u"b"_s} << QStringList{u"bewaarRepertoireItem heel"_s};
        // The existing item is still returned, although nothing is written and the counter stays
        // where it was.
        QTest::newRow("al gekozen: niets bewaard")
            << QList<RepertoireItem>{r(u"een"_s, 1, {u"a"_s, u"b"_s})} << std::optional(u"b"_s) << u"een"_s
            << QStringList{u"a"_s, u"b"_s} << QStringList();
        QTest::newRow("geen item: een nieuw")
            << QList<RepertoireItem>{} << std::optional(u"b"_s) << QString() << QStringList{u"b"_s}
            << QStringList{u"bewaarRepertoireItem *"_s};
    }

    void samenvoegen() {
        QFETCH(QList<RepertoireItem>, items);
        QFETCH(std::optional<QString>, deel);
        QFETCH(QString, bewaard);
        QFETCH(QStringList, delen);
        QFETCH(QStringList, acties);
        Repertoireopstelling o;
        Administratie& a = o.maak();
        // The work has all five parts that the rows use, so each part asked for exists in it.
        a.zetWerken({repertoirewerk(u"W"_s, u"Sonate"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s})});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        if (items.size() > 1) {
            items[1].opmerking = u""_s;
            // The last item is `midden` in the rows with three and `heel` in those with two. Both
            // are removed by the merge, so their remark can reach the result only by being carried
            // over.
            items.last().opmerking = u"Let op het pedaal"_s;
            items.last().uitvoering = u"Slotconcert"_s;
        }
        // Every row gets this item of the same work on enrolment J, so even the row without items
        // of its own has one of W in the store that must not be matched.
        a.zetRepertoire(items + QList<RepertoireItem>{repertoirestuk(u"ander"_s, u"J"_s, u"W"_s, 1)});
        const qint64 versie = a.bibliotheekversie();

        const std::optional<RepertoireItem> uit = a.zetOpRepertoire(u"W"_s, deel, u"I"_s, std::nullopt);
        QVERIFY(uit);
        if (!bewaard.isEmpty())
            QCOMPARE(uit->id, bewaard);
        QCOMPARE(uit->delen, delen);
        QStringList gedaan = o.repertoireacties();
        // The star replaces the id only if the single save names the returned item; a save under
        // another id keeps its text and fails the comparison.
        if (bewaard.isEmpty() && gedaan.size() == 1 && gedaan[0] == u"bewaarRepertoireItem "_s + uit->id)
            gedaan = {u"bewaarRepertoireItem *"_s};
        QCOMPARE(gedaan, acties);
        // Each write raises the counter once, removals included: three for the rows with three
        // items, none when the part was chosen already.
        QCOMPARE(a.bibliotheekversie(), versie + qint64(acties.size()));
        const QList<RepertoireItem> vanI =
            Repertoiregegevens::itemsVanWerk(a, u"W"_s, Repertoiredoel::inschrijving(u"I"_s));
        QCOMPARE(vanI.size(), 1);
        QCOMPARE(vanI[0], *uit);
        QCOMPARE(metId(a, u"ander"_s).delen, QStringList()); // another enrolment is left alone
        // The duplicates' remark and performance live on in the kept item.
        if (items.size() > 1 && !items.first().opmerking) {
            QCOMPARE(uit->opmerking, std::optional(u"Let op het pedaal"_s));
            QCOMPARE(uit->uitvoering, std::optional(u"Slotconcert"_s));
        }
    }

    void groepMetGeleendWerk() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Bibliotheek van Carla"_s)});
        Werk geleend = repertoirewerk(u"G"_s, u"Etude"_s, {u"1"_s, u"2"_s});
        geleend.graad = Werk::Graad::derde;
        geleend.categorie = u"Studies voor links"_s;
        geleend.tags = {u"snel"_s};
        Werk::Bestand partij;
        partij.id = u"b1"_s;
        partij.naam = u"Etude.pdf"_s;
        partij.soort = Werk::Bestand::Soort::solo;
        partij.opslagPad = u"leerkrachten/C/werken/G/b1.pdf"_s;
        geleend.bestanden = {partij};
        // The content is registered under the lender's own path, which is the path the copying
        // asks for later on.
        o.delingsdienst->partituren.insert(partij.opslagPad, "PDF");
        a.zetGeleend({{u"C"_s, {geleend}}});
        Werk eigen = repertoirewerk(u"E"_s, u"Eigen"_s);
        eigen.graad = Werk::Graad::derde;
        // The highest number in use is 4, in the same grade as the borrowed work, which is why the
        // copy is expected to get 5.
        eigen.nummer = 4;
        a.zetWerken({eigen});
        a.zetRepertoire({});
        o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s, u"I3"_s});
        o.g->log.clear();

        // Answers the id of the work that was put on the repertoire, here the new copy's, and no
        // value when the call changed nothing.
        const std::optional<QString> kopieId = a.zetOpRepertoireVanGroepsuur(u"G"_s, std::nullopt, u"U"_s);
        QVERIFY(kopieId && *kopieId != u"G"_s);
        QCOMPARE(a.werken().size(), 2);
        const Werk kopie = *a.werkMetId(*kopieId);
        QCOMPARE(kopie.titel, u"Etude"_s);
        QCOMPARE(kopie.nummer, std::optional<qint64>(5));
        // The origin holds the lender and the lender's work id. Through it the later calls with G
        // find this copy instead of making another.
        QCOMPARE(kopie.overgenomenVan,
                 std::optional(Werk::Herkomst{u"C"_s, u"G"_s, u"Bibliotheek van Carla"_s}));
        QVERIFY(a.bibliotheeklijsten().categorieen.contains(u"Studies voor links"_s));
        QCOMPARE(a.repertoire().size(), 3);
        for (const RepertoireItem& item : a.repertoire()) {
            QCOMPARE(item.werkId, *kopieId);
            QCOMPARE(item.groepsuurId, std::optional(u"U"_s));
        }
        // The file came over once, to the copy's own place.
        QTRY_VERIFY(!a.werkMetId(*kopieId)->bestanden.isEmpty());
        // Three members share one copy, so one fetch is expected. The file arrives after the call
        // has returned; `kopie` was taken earlier, so the work is read again below.
        QCOMPARE(o.g->log.count(u"haalGeleendePartituur C leerkrachten/C/werken/G/b1.pdf"_s), 1);
        const Werk::Bestand overgenomen = a.werkMetId(*kopieId)->bestanden.first();
        QCOMPARE(o.opslag->bestanden.value(overgenomen.opslagPad), QByteArray("PDF"));
        QCOMPARE(overgenomen.soort, Werk::Bestand::Soort::solo);
        QVERIFY(a.overnames().isEmpty());

        // Again: nothing changes, so nothing is reported; a single pupil reuses the copy.
        o.g->log.clear();
        QCOMPARE(a.zetOpRepertoireVanGroepsuur(u"G"_s, std::nullopt, u"U"_s), std::nullopt);
        QVERIFY(o.schrijfacties().isEmpty());
        a.zetInschrijvingen(a.inschrijvingen() + QList<Inschrijving>{inschrijving(u"I4"_s, u"p-I1"_s)});
        // Asked for with the lender's id G and for a single enrolment, yet the item points at the
        // copy and the library stays at two works.
        const std::optional<RepertoireItem> los = a.zetOpRepertoire(u"G"_s, u"2"_s, u"I4"_s, std::nullopt);
        QVERIFY(los);
        QCOMPARE(los->werkId, *kopieId);
        QCOMPARE(a.werken().size(), 2);
        QCOMPARE(a.eigenWerkId(u"E"_s), std::optional(u"E"_s));

        // A member who has the work outside the hour keeps that item and gets no second one.
        o.groepsuur(u"V"_s, {u"I4"_s});
        o.g->log.clear();
        // The whole work is asked for here while I4 holds just part 2. That item is neither
        // widened nor tied to hour V, and the count stays at the three of the group plus this one.
        QCOMPARE(a.zetOpRepertoireVanGroepsuur(*kopieId, std::nullopt, u"V"_s), std::nullopt);
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, *kopieId), 4);
        QCOMPARE(metId(a, los->id), *los);
        QVERIFY(o.schrijfacties().isEmpty());

        // The colleague's id still finds the member's item of the copy: a part narrows it.
        const std::optional<RepertoireItem> deel = a.zetOpRepertoire(u"G"_s, u"1"_s, u"I1"_s, u"U"_s);
        // The whole-work item that I1 got through hour U becomes {1}. The count of 4 below shows
        // that it was changed in place, not joined by a second item.
        QVERIFY(deel);
        QCOMPARE(deel->inschrijvingId, u"I1"_s);
        QCOMPARE(deel->delen, QStringList{u"1"_s});
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, *kopieId), 4);
    }

    // A whole work for every pupil of a group: a borrowed work is copied once and the copy's id
    // answered; a pupil who has the work already gets no second item.
    void werkVoorDeGroep() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Bibliotheek van Carla"_s)});
        a.zetGeleend({{u"C"_s, {repertoirewerk(u"G"_s, u"Etude"_s)}}});
        a.zetWerken({repertoirewerk(u"E"_s, u"Eigen"_s)});
        o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s, u"I3"_s});
        // An hour without members, to show that no copy is made when nobody would receive the
        // work.
        a.zetLesuren(a.lesuren() + QList<Lesuur>{lesuur(u"Leeg"_s, u"A1"_s)});
        RepertoireItem eigen = repertoireItem(u"r2"_s, u"I2"_s);
        eigen.werkId = u"E"_s;
        a.zetRepertoire({eigen});

        // Has to run before the call for U: the library must still hold just E, and the id passed
        // in comes back as it was.
        QCOMPARE(a.voegWerkToeAanGroepsuur(u"G"_s, u"Leeg"_s), u"G"_s);
        QCOMPARE(a.werken().size(), 1);

        const QString kopieId = a.voegWerkToeAanGroepsuur(u"G"_s, u"U"_s);
        QVERIFY(kopieId != u"G"_s);
        QCOMPARE(a.werken().size(), 2);
        QCOMPARE(a.werkMetId(kopieId)->titel, u"Etude"_s);
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, kopieId), 3);

        // An own work needs no copy, so its id comes back. I2 has E outside the hour and keeps
        // that item, shown by the dash; I1 and I3 get one tied to U. Sorting keeps the store's
        // item order out of the comparison.
        QCOMPARE(a.voegWerkToeAanGroepsuur(u"E"_s, u"U"_s), u"E"_s);
        QStringList metE;
        for (const RepertoireItem& item : a.repertoire())
            if (item.werkId == u"E"_s)
                metE.append(item.inschrijvingId + u':' + item.groepsuurId.value_or(u"-"_s));
        metE.sort();
        QCOMPARE(metE, (QStringList{u"I1:U"_s, u"I2:-"_s, u"I3:U"_s}));
    }

    void geleendWerkZonderKopie() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        // The enrolment does exist, so the unknown work is the one reason left for both calls to
        // make nothing.
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        // Not in any library: nothing is made.
        QCOMPARE(a.zetOpRepertoire(u"nergens"_s, std::nullopt, u"I"_s, std::nullopt), std::nullopt);
        QVERIFY(!a.voegDelenToe({u"a"_s}, u"nergens"_s, u"I"_s));
        QVERIFY(a.repertoire().isEmpty());
        QVERIFY(o.schrijfacties().isEmpty());
    }

    void delenToevoegen() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        a.zetWerken({repertoirewerk(u"W"_s, u"Suite"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s})});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s), inschrijving(u"J"_s, u"Q"_s)});
        RepertoireItem groep = repertoirestuk(u"groep"_s, u"I"_s, u"W"_s, 1, {u"a"_s});
        groep.groepsuurId = u"U"_s;
        RepertoireItem eigen = repertoirestuk(u"eigen"_s, u"I"_s, u"W"_s, 5, {u"b"_s});
        RepertoireItem eigen2 = repertoirestuk(u"eigen2"_s, u"I"_s, u"W"_s, 7, {u"c"_s});
        a.zetRepertoire({groep, eigen, eigen2, repertoirestuk(u"heel"_s, u"J"_s, u"W"_s, 1)});

        // Nothing to add: no parts, parts that are on already, a whole work.
        QVERIFY(!a.voegDelenToe({}, u"W"_s, u"I"_s));
        // Part a counts as present through the group's item and c through an own one, so parts are
        // looked up across all the enrolment's items of the work.
        QVERIFY(!a.voegDelenToe({u"a"_s, u"c"_s}, u"W"_s, u"I"_s));
        QVERIFY(!a.voegDelenToe({u"d"_s}, u"W"_s, u"J"_s));
        QVERIFY(o.schrijfacties().isEmpty());

        // The new part merges the pupil's own items; the group's item stays as it is.
        QVERIFY(a.voegDelenToe({u"a"_s, u"d"_s}, u"W"_s, u"I"_s));
        // Part a is skipped because the group's item has it. The older own item of day 5 takes c
        // from the one of day 7 and then d, giving b, c, d.
        QCOMPARE(o.repertoireacties(),
                 (QStringList{u"bewaarRepertoireItem eigen"_s, u"verwijderRepertoireItem eigen2"_s}));
        QCOMPARE(metId(a, u"eigen"_s).delen, (QStringList{u"b"_s, u"c"_s, u"d"_s}));
        QCOMPARE(metId(a, u"groep"_s), groep);
    }

    void verwijderen() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        // The four items differ in one respect each: g2 is another pupil's, `ander` another work
        // in the same hour, and `los` the same pupil and work without an hour.
        RepertoireItem g1 = repertoirestuk(u"g1"_s, u"I1"_s, u"W"_s, 1);
        g1.groepsuurId = u"U"_s;
        RepertoireItem g2 = repertoirestuk(u"g2"_s, u"I2"_s, u"W"_s, 1);
        g2.groepsuurId = u"U"_s;
        RepertoireItem ander = repertoirestuk(u"ander"_s, u"I1"_s, u"X"_s, 1);
        ander.groepsuurId = u"U"_s;
        a.zetRepertoire({g1, ander, g2, repertoirestuk(u"los"_s, u"I1"_s, u"W"_s, 1)});

        // The counter rises before the repertoire's change is announced, also for an unknown id.
        QStringList seinen;
        connect(&a, &Administratie::repertoireGewijzigd, &a, [&] { seinen.append(u"repertoire"_s); });
        connect(&a, &Administratie::bibliotheekversieGewijzigd, &a, [&] { seinen.append(u"versie"_s); });
        const qint64 versie = a.bibliotheekversie();
        a.verwijderRepertoireItem(u"onbekend"_s);
        // Compared right after the first removal, since both connections keep adding to the list
        // at each later change.
        QCOMPARE(seinen, (QStringList{u"versie"_s, u"repertoire"_s}));
        QCOMPARE(a.bibliotheekversie(), versie + 1);
        // An id that the store doesn't hold is still sent to the repository as a removal.
        QCOMPARE(o.repertoireacties(), QStringList{u"verwijderRepertoireItem onbekend"_s});

        // One pupil's item, or the work for the whole group; the group's other works stay.
        o.g->log.clear();
        a.haalVanRepertoire(g1, false);
        // Asked for the whole group, but `los` belongs to no hour, so it goes alone and g2 stays
        // although it is the same work.
        a.haalVanRepertoire(metId(a, u"los"_s), true);
        QCOMPARE(ids(a.repertoire()), (QStringList{u"ander"_s, u"g2"_s}));
        a.zetRepertoire({g1, ander, g2});
        o.g->log.clear();
        // Given g2, the call also takes g1, which shares its hour and work. The removals follow
        // the store's order, not the item passed in.
        a.haalVanRepertoire(g2, true);
        QCOMPARE(o.repertoireacties(),
                 (QStringList{u"verwijderRepertoireItem g1"_s, u"verwijderRepertoireItem g2"_s}));
        QCOMPARE(ids(a.repertoire()), QStringList{u"ander"_s});
    }
};

// Runs without a GUI application but with an event loop, which the waiting checks need. The moc
// include has to follow because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(AdministratieRepertoireTest)
#include "AdministratieRepertoireTest.moc"
