// The lesson-free days of a followed calendar: which appointments are offered, which titles look like
// a day off, which academies an appointment concerns and frees, and what a choice writes.
#include "Activiteitenopslag.h"
#include "Opstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Academies B, A and C in that store order; the school calendar K is linked to A and B.
struct Winkel {
    // Members are initialised in the order they are declared: opslag is built from o.g, store from
    // o and opslag, and a refers to *store. Moving one of them up would use something that does
    // not exist yet.
    Opstelling o;
    std::shared_ptr<Activiteitenopslag> opslag = std::make_shared<Activiteitenopslag>(o.g);
    std::unique_ptr<Administratie> store = o.maakOp(opslag);
    Administratie& a = *store;

    Winkel() {
        a.zetAcademies(
            {academie(u"B"_s, u"Beta"_s), academie(u"A"_s, u"Alfa"_s), academie(u"C"_s, u"Gamma"_s)});
        // K names A before B while the store has B before A. A test can therefore tell whether a
        // result follows the store or the calendar, and C is the academy that K does not concern.
        Agenda school;
        school.id = u"K"_s;
        school.academieIds = {u"A"_s, u"B"_s};
        a.zetAgendas({school});
    }
};

// The defaults give a whole day from calendar K without an end. Pass std::nullopt as bron for an
// activity of the teacher's own. The title equals the id, so tests about titles set their own.
Activiteit afspraak(const QString& id, const QDateTime& datum, std::optional<QDateTime> einde = std::nullopt,
                    bool heleDag = true, std::optional<QString> bron = u"K"_s) {
    Activiteit a;
    a.id = id;
    a.titel = id;
    a.datum = datum;
    a.einde = std::move(einde);
    a.heleDag = heleDag;
    a.bron = std::move(bron);
    return a;
}

// A QSet has no fixed iteration order, so the ids are sorted before they are compared with a list.
QStringList gesorteerd(const QSet<QString>& ids) {
    QStringList lijst(ids.cbegin(), ids.cend());
    lijst.sort();
    return lijst;
}

} // namespace

class AdministratieAgendasTest : public QObject {
    Q_OBJECT

private slots:
    // Whole days and several days of this calendar, by date, hidden ones too; nothing timed within a
    // day, of another calendar, of the teacher's own or still without a date.
    void kandidaten() {
        Winkel w;
        Activiteit verborgen = afspraak(u"verborgen"_s, dagInBrussel(2025, 11, 11, 0));
        verborgen.verborgen = true;
        // A whole day of K that would qualify by its date; only datumVolgt keeps it out of the
        // candidates.
        Activiteit volgt = afspraak(u"volgt"_s, dagInBrussel(2025, 9, 1, 0));
        volgt.datumVolgt = true;
        // Handed over out of date order on purpose, so that the expected list proves the sorting.
        // The parent evening runs from 19 to 21 on one day and drops out; the night work is timed
        // as well, but runs from 20:00 to 02:00 the next day and so counts as several days.
        w.a.zetActiviteiten({
            afspraak(u"kerst"_s, dagInBrussel(2025, 12, 22, 0), dagInBrussel(2026, 1, 4, 0)),
            afspraak(u"oudercontact"_s, dagInBrussel(2025, 10, 20, 19), dagInBrussel(2025, 10, 20, 21),
                     false),
            afspraak(u"nachtwerk"_s, dagInBrussel(2025, 10, 3, 20), dagInBrussel(2025, 10, 4, 2), false),
            afspraak(u"ander"_s, dagInBrussel(2025, 10, 1, 0), std::nullopt, true, u"L"_s),
            afspraak(u"eigen"_s, dagInBrussel(2025, 10, 2, 0), std::nullopt, true, std::nullopt),
            verborgen,
            volgt,
            afspraak(u"studiedag"_s, dagInBrussel(2025, 10, 1, 0)),
        });
        // By date: 1 October, 3 October, 11 November and 22 December.
        QCOMPARE(ids(w.a.lesvrijeKandidaten(u"K"_s)),
                 (QStringList{u"studiedag"_s, u"nachtwerk"_s, u"verborgen"_s, u"kerst"_s}));
        QCOMPARE(ids(w.a.lesvrijeKandidaten(u"L"_s)), QStringList{u"ander"_s});
        // Eight activities went in and only the one whose date still has to follow is missing.
        // Hidden ones and those of other calendars do count here.
        QCOMPARE(ids(w.a.gedateerdeActiviteiten()).size(), 7);
    }

    void lijktLesvrij_data() {
        // A null eigenTitel stands for an activity without a title of its own; the test then
        // leaves the field unset.
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("eigenTitel");
        QTest::addColumn<bool>("lesvrij");
        QTest::newRow("kerstvakantie") << u"Kerstvakantie"_s << QString() << true;
        QTest::newRow("hoofdletters") << u"PEDAGOGISCHE STUDIEDAG"_s << QString() << true;
        // A keyword also counts in the middle of a word, not only as a whole word.
        QTest::newRow("in een langer woord") << u"Facultatieve les"_s << QString() << true;
        QTest::newRow("twee woorden") << u"Vrije dag voor iedereen"_s << QString() << true;
        QTest::newRow("laatste woord") << u"Wapenstilstand"_s << QString() << true;
        QTest::newRow("geen") << u"Opendeurdag"_s << QString() << false;
        QTest::newRow("oudercontact") << u"Oudercontact"_s << QString() << false;
        // The own title is judged instead of the calendar's, and spaces around it do no harm.
        QTest::newRow("eigen titel telt") << u"Opendeurdag"_s << u"  Brugdag "_s << true;
        // The reverse case: the calendar's title would match, but the own title replaces it and
        // does not.
        QTest::newRow("eigen titel verdringt") << u"Herfstvakantie"_s << u"Concert"_s << false;
        QTest::newRow("geen titel") << u"  "_s << QString() << false;
    }
    void lijktLesvrij() {
        QFETCH(QString, titel);
        QFETCH(QString, eigenTitel);
        QFETCH(bool, lesvrij);
        Activiteit a = afspraak(u"x"_s, dagInBrussel(2025, 10, 1, 0));
        a.titel = titel;
        if (!eigenTitel.isNull())
            a.eigenTitel = eigenTitel;
        QCOMPARE(a.lijktLesvrij(), lesvrij);
        // Pins the number of keywords. Whoever adds or drops one must change this number too, or
        // each row fails.
        QCOMPARE(Activiteit::lesvrijeTrefwoorden.size(), 17);
    }

    // In the store's order, only academies it has.
    void academiesVanEenAfspraak() {
        Winkel w;
        Agenda leeg;
        leeg.id = u"L"_s;
        Agenda weg;
        weg.id = u"W"_s;
        weg.academieIds = {u"X"_s};
        // K goes in again beside the two new calendars: L is linked to no academy, W only to X,
        // which the store does not have.
        w.a.zetAgendas({w.a.agendas().first(), leeg, weg});
        Eigenagenda eigen;
        eigen.id = u"E"_s;
        eigen.academieId = u"C"_s;
        w.a.zetEigenagendas({eigen});
        Activiteit a = afspraak(u"x"_s, dagInBrussel(2025, 10, 1, 0));
        // K lists A and B, yet B comes first because the store's order decides.
        QCOMPARE(w.a.academieIdsVan(a), (QStringList{u"B"_s, u"A"_s}));
        a.bron = u"L"_s;
        // A calendar without links concerns every academy of the store.
        QCOMPARE(w.a.academieIdsVan(a), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
        a.bron = u"W"_s;
        // Links that are all unknown are not the same as no links: the result is empty and does
        // not fall back to all academies.
        QCOMPARE(w.a.academieIdsVan(a), QStringList());
        a.bron = u"K"_s;
        // An academy set on the activity itself wins over the calendar's links, even though K is
        // not linked to C.
        a.academieId = u"C"_s;
        QCOMPARE(w.a.academieIdsVan(a), QStringList{u"C"_s});
        // Without a followed calendar as source, the academy comes from the own calendar that
        // agendaId points to.
        Activiteit inEigen = afspraak(u"y"_s, dagInBrussel(2025, 10, 1, 0), std::nullopt, true, std::nullopt);
        inEigen.agendaId = u"E"_s;
        QCOMPARE(w.a.academieIdsVan(inEigen), QStringList{u"C"_s});
    }

    void huidigeLesvrijeAcademies_data() {
        QTest::addColumn<bool>("lesvrij");
        QTest::addColumn<bool>("heleDag");
        QTest::addColumn<QStringList>("voor");
        QTest::addColumn<QStringList>("vrij");
        QTest::newRow("niet lesvrij") << false << true << QStringList{u"A"_s} << QStringList();
        QTest::newRow("voor alle") << true << true << QStringList() << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("voor A") << true << true << QStringList{u"A"_s} << QStringList{u"A"_s};
        // C is not an academy of K. Once it is left out nothing remains of the list, and an empty
        // list means all academies concerned: A and B.
        QTest::newRow("vreemde academie")
            << true << true << QStringList{u"C"_s} << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("uren binnen een dag") << true << false << QStringList() << QStringList();
    }
    void huidigeLesvrijeAcademies() {
        QFETCH(bool, lesvrij);
        QFETCH(bool, heleDag);
        QFETCH(QStringList, voor);
        QFETCH(QStringList, vrij);
        Winkel w;
        // The hours are the same in each row, 9 to 11 on one day, so heleDag alone decides whether
        // the activity can free anything.
        Activiteit a = afspraak(u"x"_s, dagInBrussel(2025, 10, 1, 9), dagInBrussel(2025, 10, 1, 11), heleDag);
        a.lesvrij = lesvrij;
        a.lesvrijVoor = voor;
        QCOMPARE(gesorteerd(w.a.lesvrijeAcademies(a)), vrij);
    }

    // Calendar K of A and B, in a store of B, A and C.
    void keuzeBewaren_data() {
        // The first three columns are the state before, gekozen is the choice, and the last three
        // are the state after with the number of saves it took.
        QTest::addColumn<bool>("lesvrij");
        QTest::addColumn<QStringList>("voor");
        QTest::addColumn<bool>("verborgen");
        QTest::addColumn<QStringList>("gekozen");
        QTest::addColumn<bool>("lesvrijNa");
        QTest::addColumn<QStringList>("voorNa");
        QTest::addColumn<int>("opslagen");
        // Choosing all academies of the calendar is stored as an empty list, so only the flag
        // changes: one save.
        QTest::newRow("alles aan") << false << QStringList() << false << QStringList{u"A"_s, u"B"_s} << true
                                   << QStringList() << 1;
        // Both the flag and the list change here, and that takes two saves.
        QTest::newRow("alleen B") << false << QStringList() << false << QStringList{u"B"_s} << true
                                  << QStringList{u"B"_s} << 2;
        // C does not belong to K and is dropped. A and B are then all of K's academies, so the
        // list becomes empty.
        QTest::newRow("in de volgorde van de winkel")
            << false << QStringList() << false << QStringList{u"A"_s, u"C"_s, u"B"_s} << true << QStringList()
            << 1;
        QTest::newRow("andere academie genegeerd")
            << false << QStringList() << false << QStringList{u"A"_s, u"C"_s} << true << QStringList{u"A"_s}
            << 2;
        // Choosing nothing turns the flag off but keeps the list, so the earlier selection is not
        // lost.
        QTest::newRow("alles uit houdt de lijst")
            << true << QStringList{u"A"_s} << false << QStringList() << false << QStringList{u"A"_s} << 1;
        // After dropping C nothing is chosen, which counts as turning the day off and not as
        // choosing all.
        QTest::newRow("enkel een vreemde academie")
            << true << QStringList() << false << QStringList{u"C"_s} << false << QStringList() << 1;
        QTest::newRow("uit blijft uit")
            << false << QStringList{u"A"_s} << false << QStringList() << false << QStringList{u"A"_s} << 0;
        // A hidden activity that is made lesson-free becomes visible again, in the same single
        // save as the flag.
        QTest::newRow("verborgen komt terug")
            << false << QStringList() << true << QStringList{u"A"_s, u"B"_s} << true << QStringList() << 1;
        QTest::newRow("ongewijzigd") << true << QStringList{u"A"_s} << false << QStringList{u"A"_s} << true
                                     << QStringList{u"A"_s} << 0;
        QTest::newRow("van A naar alle") << true << QStringList{u"A"_s} << false
                                         << QStringList{u"A"_s, u"B"_s} << true << QStringList() << 1;
        // The list left behind while the flag was off does not mix with the new choice: A is
        // replaced by B.
        QTest::newRow("vergeten lijst opnieuw gezet")
            << false << QStringList{u"A"_s} << false << QStringList{u"B"_s} << true << QStringList{u"B"_s}
            << 2;
    }
    void keuzeBewaren() {
        QFETCH(bool, lesvrij);
        QFETCH(QStringList, voor);
        QFETCH(bool, verborgen);
        QFETCH(QStringList, gekozen);
        QFETCH(bool, lesvrijNa);
        QFETCH(QStringList, voorNa);
        QFETCH(int, opslagen);
        Winkel w;
        Activiteit a = afspraak(u"x"_s, dagInBrussel(2025, 10, 1, 0));
        a.lesvrij = lesvrij;
        a.lesvrijVoor = voor;
        a.verborgen = verborgen;
        const Activiteit ander = afspraak(u"y"_s, dagInBrussel(2025, 10, 2, 0));
        w.a.zetActiviteiten({a, ander});
        // The choices map an activity's id to the academies picked for it; y is not in the map and
        // must stay as it was.
        w.a.bewaarLesvrijeKeuzes({{u"x"_s, QSet<QString>(gekozen.cbegin(), gekozen.cend())}});

        const Activiteit na = w.a.activiteiten().first();
        QCOMPARE(na.lesvrij, lesvrijNa);
        QCOMPARE(na.lesvrijVoor, voorNa);
        QCOMPARE(na.verborgen, verborgen && !lesvrijNa);
        QCOMPARE(w.a.activiteiten().last(), ander);
        QCOMPARE(w.opslag->bewaard.size(), opslagen);
        // The last save must carry the final state, otherwise the storage would lag behind the
        // store. With zero saves there is no last element to look at.
        if (opslagen > 0)
            QCOMPARE(w.opslag->bewaard.last(), na);
    }

    // A choice for an activity that is gone, or that cannot free a day, writes nothing of the kind.
    void keuzeZonderGeldigeAfspraak() {
        Winkel w;
        const Activiteit avond =
            afspraak(u"avond"_s, dagInBrussel(2025, 10, 1, 19), dagInBrussel(2025, 10, 1, 21), false);
        w.a.zetActiviteiten({avond});
        w.a.bewaarLesvrijeKeuzes({{u"weg"_s, {u"A"_s}}});
        QCOMPARE(w.a.activiteiten(), QList<Activiteit>{avond});
        QVERIFY(w.opslag->bewaard.isEmpty());
        // A timed evening from 19 to 21 cannot free a day, so the request is ignored without a
        // save.
        w.a.zetLesvrij(true, u"avond"_s);
        QVERIFY(!w.a.activiteiten().first().lesvrij);
        QVERIFY(w.opslag->bewaard.isEmpty());

        // A whole day does qualify, but without academies there is nobody to free, so the flag
        // stays off.
        Winkel zonderAcademies;
        zonderAcademies.a.zetAcademies({});
        zonderAcademies.a.zetActiviteiten({afspraak(u"x"_s, dagInBrussel(2025, 10, 1, 0))});
        zonderAcademies.a.zetLesvrij(true, u"x"_s);
        QVERIFY(!zonderAcademies.a.activiteiten().first().lesvrij);
    }

    // Three academies that all concern the activity: the list is kept in store order, and all of
    // them is the empty list.
    void academiesVoorEenLesvrijeDag() {
        // The activity has no source and no calendar, so it concerns B, A and C alike.
        Winkel w;
        w.a.zetActiviteiten(
            {afspraak(u"x"_s, dagInBrussel(2025, 10, 1, 0), std::nullopt, true, std::nullopt)});
        // Z is unknown and dropped; C and B come back in store order as B, C.
        w.a.zetLesvrijVoor({u"C"_s, u"B"_s, u"Z"_s}, u"x"_s);
        QCOMPARE(w.a.activiteiten().first().lesvrijVoor, (QStringList{u"B"_s, u"C"_s}));
        QCOMPARE(w.opslag->bewaard.size(), 1);
        // The same academies in another order are no change and cause no save.
        w.a.zetLesvrijVoor({u"B"_s, u"C"_s}, u"x"_s);
        QCOMPARE(w.opslag->bewaard.size(), 1);
        w.a.zetLesvrijVoor({u"A"_s, u"B"_s, u"C"_s}, u"x"_s);
        QCOMPARE(w.a.activiteiten().first().lesvrijVoor, QStringList());
        QCOMPARE(w.opslag->bewaard.size(), 2);
        // Setting the list leaves the flag alone: choosing academies does not by itself make the
        // day lesson-free.
        QVERIFY(!w.a.activiteiten().first().lesvrij);
    }
};

QTEST_GUILESS_MAIN(AdministratieAgendasTest)
#include "AdministratieAgendasTest.moc"
