// The timetable of another school year beside the store's own: which hours a year shows, and
// loading a year once, without reading the year in view and with the store's enrolments winning.
#include "Opstelling.h"

#include "Kern/Academies/Academiegegevens.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The second argument is fixed at P, so enrolments made here differ only in id, year and
// instrument, the three things the tests below compare.
Inschrijving metInstrument(const QString& id, qint64 jaar, const QString& instrument) {
    return inschrijving(id, u"P"_s, jaar, instrument);
}

} // namespace

// Each test builds its own Opstelling, so the call log in o.g starts empty and the logs compared
// below hold only the calls of that one test. The store comes from o.maak(), and the repository
// behind it is steered through the fields of o.g.
class AdministratieRoosterjaarTest : public QObject {
    Q_OBJECT

private slots:
    void lesurenInSchooljaar_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<std::optional<QString>>("academieId");
        QTest::addColumn<bool>("nevenGeladen");
        QTest::addColumn<QStringList>("verwacht");
        const std::optional<QString> a1 = u"A1"_s;
        // U1 is put in first but falls on Tuesday, so U2 on Monday leads. U3 drops out for its
        // academy and H1 for its year.
        QTest::newRow("jaar van de opslag") << qint64(2025) << a1 << true << QStringList{u"U2"_s, u"U1"_s};
        // N1 comes from the timetable set beside the store. H1 has the same year and academy but
        // must not appear, and N2 belongs to A2.
        QTest::newRow("geladen ander jaar") << qint64(2024) << a1 << true << QStringList{u"N1"_s};
        QTest::newRow("ander jaar niet geladen") << qint64(2024) << a1 << false << QStringList();
        QTest::newRow("geen van beide") << qint64(2023) << a1 << true << QStringList();
        // No academy gives an empty list, not the hours of all academies together.
        QTest::newRow("zonder academie") << qint64(2025) << std::optional<QString>() << true << QStringList();
    }
    void lesurenInSchooljaar() {
        QFETCH(qint64, jaar);
        QFETCH(std::optional<QString>, academieId);
        QFETCH(bool, nevenGeladen);
        QFETCH(QStringList, verwacht);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // A 2024 hour that the history left in the store does not make 2024 loaded.
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::dinsdag),
                      lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::maandag), lesuur(u"U3"_s, u"A2"_s, 2025),
                      lesuur(u"H1"_s, u"A1"_s, 2024)});
        if (nevenGeladen)
            a.zetNevenrooster(Roosterjaar{
                Schooljaar{2024}, {lesuur(u"N1"_s, u"A1"_s, 2024), lesuur(u"N2"_s, u"A2"_s, 2024)}, {}});
        QCOMPARE(ids(Academiegegevens::lesurenInSchooljaar(a, Schooljaar{jaar}, academieId)), verwacht);
    }

    void eigenJaarOfGeenJaarWistHetNevenrooster() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetNevenrooster(Roosterjaar{Schooljaar{2024}, {}, {}});
        // The spy starts after the first timetable is set, so that change is not counted. The
        // three signals are the clearing by 2025, the setting again and the clearing by nullopt.
        QSignalSpy gewijzigd(&a, &Administratie::nevenroosterGewijzigd);
        QCoro::waitFor(a.laadRoosterjaar(Schooljaar{2025}));
        QCOMPARE(a.nevenrooster(), std::nullopt);
        a.zetNevenrooster(Roosterjaar{Schooljaar{2024}, {}, {}});
        QCoro::waitFor(a.laadRoosterjaar(std::nullopt));
        QCOMPARE(a.nevenrooster(), std::nullopt);
        QCOMPARE(gewijzigd.count(), 3);
        QVERIFY(o.g->log.isEmpty()); // the repository is never asked
    }

    void anderJaarWordtEenmaalGelezen() {
        Opstelling o;
        // The hours are read without a year, so X of 2023 comes along and has to be filtered out.
        // N2 on Friday stands before N1 on Monday to show that loading does not sort.
        o.g->lesuren = {lesuur(u"N2"_s, u"A1"_s, 2024, Weekdag::vrijdag), lesuur(u"X"_s, u"A1"_s, 2023),
                        lesuur(u"N1"_s, u"A1"_s, 2024, Weekdag::maandag)};
        // I-verkeerd is filed under 2024 but carries 2023 itself; its own year decides, so it must
        // not end up in the timetable.
        o.g->anderJaar.insert(Schooljaar{2024}, {metInstrument(u"I-oud"_s, 2024, u"Piano"_s),
                                                 metInstrument(u"I-nieuw"_s, 2024, u"Cello"_s),
                                                 metInstrument(u"I-verkeerd"_s, 2023, u"Harp"_s)});
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // The store's own version of I-oud (edited here, not yet in the cloud) wins.
        a.zetInschrijvingen(
            {metInstrument(u"I-nu"_s, 2025, u"Piano"_s), metInstrument(u"I-oud"_s, 2024, u"Viool"_s)});

        QCoro::waitFor(a.laadRoosterjaar(Schooljaar{2024}));
        QCOMPARE(o.g->log,
                 (QStringList{u"voorSchooljaar 2024"_s, u"haalLesuren"_s, u"haalInschrijvingen 2024"_s}));
        QVERIFY(a.nevenrooster());
        QCOMPARE(a.nevenrooster()->schooljaar, Schooljaar{2024});
        QCOMPARE(ids(a.nevenrooster()->lesuren), (QStringList{u"N2"_s, u"N1"_s})); // as read
        // The repository's I-oud makes way for the store's enrolment with the same id, which comes
        // after what was read. I-nu is left out because it belongs to 2025.
        QCOMPARE(ids(a.nevenrooster()->inschrijvingen), (QStringList{u"I-nieuw"_s, u"I-oud"_s}));
        QCOMPARE(a.nevenrooster()->inschrijvingen.last().instrument, u"Viool"_s);

        // Asking again for the year already held adds no calls: the log stays at 3, and only the
        // switch to 2026 brings it to 6.
        QCoro::waitFor(a.laadRoosterjaar(Schooljaar{2024}));
        QCOMPARE(o.g->log.size(), 3);
        // Another year replaces it.
        QCoro::waitFor(a.laadRoosterjaar(Schooljaar{2026}));
        QCOMPARE(a.nevenrooster()->schooljaar, Schooljaar{2026});
        QCOMPARE(o.g->log.size(), 6);
    }

    // A read that ends after the timetable was dropped, after another year was asked for, or after
    // the store itself moved to that year, is not kept: the timetable would otherwise show a year
    // nobody looks at any more, or the store's own year twice.
    void eenLateLezingWintNiet_data() {
        // The test compares these texts literally, and anything other than the first two runs the
        // branch of the own year. A new row therefore needs its own branch and its own expectation
        // at the end.
        QTest::addColumn<QString>("intussen");
        QTest::newRow("rooster gewist") << u"gewist"_s;
        QTest::newRow("ander jaar gevraagd") << u"ander jaar"_s;
        QTest::newRow("eigen jaar geworden") << u"eigen jaar"_s;
    }
    void eenLateLezingWintNiet() {
        QFETCH(QString, intussen);
        Opstelling o;
        o.g->lesuren = {lesuur(u"N1"_s, u"A1"_s, 2024)};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // The read waits at poort until bron is closed, which lets the test decide when it ends.
        // The gate has to be in place before loading starts.
        auto [poort, bron] = Asyncstroom<int>::maak();
        o.g->poort = poort;
        // The task is kept instead of awaited, so the 2024 read is still open while the branches
        // below change the store.
        auto taak = a.laadRoosterjaar(Schooljaar{2024});
        if (intussen == u"ander jaar"_s) {
            // Without the gate the 2026 load can run to its end here; bron is closed only further
            // on, so waiting at the same gate would block.
            o.g->poort.reset();
            QCoro::waitFor(a.laadRoosterjaar(Schooljaar{2026}));
            QCOMPARE(a.nevenrooster()->schooljaar, Schooljaar{2026});
        } else if (intussen == u"gewist"_s) {
            a.zetNevenrooster(std::nullopt);
        } else {
            a.zetSchooljaar(Schooljaar{2024});
        }
        bron.sluit();
        // The late read has to finish before the checks, or they would pass without it having had
        // a chance to overwrite anything.
        QCoro::waitFor(std::move(taak));
        if (intussen == u"ander jaar"_s)
            QCOMPARE(a.nevenrooster()->schooljaar, Schooljaar{2026});
        else
            QVERIFY(!a.nevenrooster());
    }

    void mislukteLezingGeeftEenLeegRooster() {
        Opstelling o;
        o.g->lezenFaalt = true;
        // N1 is there to be read, so an empty list of hours below comes from the failure and not
        // from a lack of data.
        o.g->lesuren = {lesuur(u"N1"_s, u"A1"_s, 2024)};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetInschrijvingen({metInstrument(u"I-oud"_s, 2024, u"Viool"_s)});
        QCoro::waitFor(a.laadRoosterjaar(Schooljaar{2024}));
        // Both reads are tried, one after the other.
        QCOMPARE(o.g->log,
                 (QStringList{u"voorSchooljaar 2024"_s, u"haalLesuren"_s, u"haalInschrijvingen 2024"_s}));
        // A failed read still leaves a timetable for 2024, with no hours but with the enrolments
        // the store holds for that year.
        QVERIFY(a.nevenrooster());
        QVERIFY(a.nevenrooster()->lesuren.isEmpty());
        QCOMPARE(ids(a.nevenrooster()->inschrijvingen), QStringList{u"I-oud"_s});
    }

    void roosterVanHetEigenJaarKomtUitHetGeheugen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025), lesuur(u"H1"_s, u"A1"_s, 2024)});
        a.zetInschrijvingen(
            {metInstrument(u"I1"_s, 2025, u"Piano"_s), metInstrument(u"I0"_s, 2024, u"Piano"_s)});
        const Roosterjaar rooster = QCoro::waitFor(a.haalRoosterjaar(Schooljaar{2025}));
        // H1 of 2024 stays in: for the own year the hours are passed on unfiltered, while the
        // enrolments are narrowed to 2025 and lose I0.
        QCOMPARE(ids(rooster.lesuren), (QStringList{u"U1"_s, u"H1"_s})); // as they stand
        QCOMPARE(ids(rooster.inschrijvingen), QStringList{u"I1"_s});
        QVERIFY(o.g->log.isEmpty());
        QCOMPARE(a.nevenrooster(), std::nullopt); // fetching keeps nothing
    }
};

QTEST_GUILESS_MAIN(AdministratieRoosterjaarTest)
#include "AdministratieRoosterjaarTest.moc"
