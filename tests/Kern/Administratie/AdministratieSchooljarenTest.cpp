// School years in the store: switching, the enrolment counts with their 600-second cache, and
// deleting a past school year.
#include "Opstelling.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Paren = QList<std::pair<Schooljaar, qint64>>;

namespace {

// Turns plain year numbers into Schooljaar pairs, so that a data row can be written as literals.
// The order of the list is kept, and it counts: QCOMPARE on the result also fails when the years
// are right but in another order.
Paren paren(std::initializer_list<std::pair<qint64, qint64>> lijst) {
    Paren uit;
    for (const auto& [jaar, aantal] : lijst)
        uit.append({Schooljaar{jaar}, aantal});
    return uit;
}

// Looks at the calls the fake logged, not at the answer. A result served from the cache leaves
// this number as it was, which is how the tests below tell a cached count from a new one.
int tellingen(const Opstelling& o) {
    return int(std::count_if(o.g->log.cbegin(), o.g->log.cend(),
                             [](const QString& r) { return r.startsWith(u"telInschrijvingen"_s); }));
}

} // namespace

class AdministratieSchooljarenTest : public QObject {
    Q_OBJECT

private slots:
    // In bewaard2019, -1 means that nothing is stored for 2019, while 0 is a stored count of zero.
    // The running year 2025 and the coming year 2026 are expected in each row, even at zero, and
    // so is the year on show (2023). Another year needs a count above zero: 2019 appears with 12
    // and drops out with 0. Newest comes first.
    void inschrijvingenPerSchooljaar_data() {
        QTest::addColumn<qint64>("getoond");
        QTest::addColumn<qint64>("bewaard2019");
        QTest::addColumn<Paren>("verwacht");
        QTest::newRow("niets") << qint64(2025) << qint64(-1) << paren({{2026, 0}, {2025, 0}});
        QTest::newRow("toont 2023") << qint64(2023) << qint64(-1) << paren({{2026, 0}, {2025, 0}, {2023, 0}});
        QTest::newRow("2019 met 12") << qint64(2025) << qint64(12)
                                     << paren({{2026, 0}, {2025, 0}, {2019, 12}});
        QTest::newRow("2019 met 0") << qint64(2025) << qint64(0) << paren({{2026, 0}, {2025, 0}});
    }
    void inschrijvingenPerSchooljaar() {
        QFETCH(qint64, getoond);
        QFETCH(qint64, bewaard2019);
        QFETCH(Paren, verwacht);
        Opstelling o;
        if (bewaard2019 >= 0)
            o.g->tellingen.insert(Schooljaar{2019}, bewaard2019);
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{getoond});
        QCOMPARE(QCoro::waitFor(a.inschrijvingenPerSchooljaar(o.klok.nu())), verwacht);
        // The range asked for ends at the coming year and is the same in every row, whichever year
        // is on show.
        QCOMPARE(o.g->log.last(), u"telInschrijvingen 2005-2026"_s);
    }

    // The cache depends on two things: the school year of the date passed in, and its age by the
    // store's clock. The recount for 2024 happens at second 599, so at 1198 it is 599 old and
    // still used, and at 1199 it is 600 old and asked again. The date passed stays 1 October 2024
    // over those last calls, so the age cannot come from it.
    void tellingenWordenBewaard() {
        Opstelling o;
        o.g->tellingen.insert(Schooljaar{2024}, 5);
        Administratie& a = o.maak();
        QCoro::waitFor(a.inschrijvingenPerSchooljaar(o.klok.nu()));
        o.klok.verzet(599);
        QCoro::waitFor(a.inschrijvingenPerSchooljaar(o.klok.nu()));
        QCOMPARE(tellingen(o), 1);
        // A date of another school year asks again.
        QCoro::waitFor(a.inschrijvingenPerSchooljaar(dagInBrussel(2024, 10, 1)));
        QCOMPARE(tellingen(o), 2);
        o.klok.verzet(599);
        QCoro::waitFor(a.inschrijvingenPerSchooljaar(dagInBrussel(2024, 10, 1)));
        QCOMPARE(tellingen(o), 2);
        // A cache exactly 600 seconds old is not used.
        o.klok.verzet(1);
        QCoro::waitFor(a.inschrijvingenPerSchooljaar(dagInBrussel(2024, 10, 1)));
        QCOMPARE(tellingen(o), 3);
    }

    // When counting fails, the answer rests on the enrolments in memory: the one of 2021 gives the
    // pair 2021, 1. The failure is not cached, so the second call asks the repository again and
    // the log holds two counts.
    void mislukteTellingWordtOpnieuwGevraagd() {
        Opstelling o;
        o.g->tellenFaalt = true;
        Administratie& a = o.maak();
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2021)});
        QCOMPARE(QCoro::waitFor(a.inschrijvingenPerSchooljaar(o.klok.nu())),
                 paren({{2026, 0}, {2025, 0}, {2021, 1}}));
        QCoro::waitFor(a.inschrijvingenPerSchooljaar(o.klok.nu()));
        QCOMPARE(tellingen(o), 2);
        QVERIFY(!a.geteldeSchooljaren);
    }

    // For each year the larger of the cached count and the count in memory is taken, not their
    // sum: 1 cached and 2 in memory give 2, not 3. The comparison is made after the cache is read,
    // so no second query is needed.
    void geheugenTeltMeeAlsHetMeerIs() {
        Opstelling o;
        o.g->tellingen.insert(Schooljaar{2025}, 1);
        Administratie& a = o.maak();
        QCoro::waitFor(a.inschrijvingenPerSchooljaar(o.klok.nu()));
        // Added after the count was cached; a save would clear the cache, a watcher does not.
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s), inschrijving(u"J"_s, u"Q"_s)});
        QCOMPARE(QCoro::waitFor(a.inschrijvingenPerSchooljaar(o.klok.nu())), paren({{2026, 0}, {2025, 2}}));
        QCOMPARE(tellingen(o), 1);
    }

    // The running year and the one after it are refused; last year is the first that may go.
    void kanSchooljaarWissen_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<bool>("kan");
        QTest::newRow("lopend") << qint64(2025) << false;
        QTest::newRow("volgend") << qint64(2026) << false;
        QTest::newRow("vorig") << qint64(2024) << true;
    }
    void kanSchooljaarWissen() {
        QFETCH(qint64, jaar);
        QFETCH(bool, kan);
        Opstelling o;
        QCOMPARE(o.maak().kanSchooljaarWissen(Schooljaar{jaar}, o.klok.nu()), kan);
    }

    void lopendJaarWordtNietGewist() {
        Opstelling o;
        Administratie& a = o.maak();
        // A cache is planted so that a refusal can be told from a deletion that merely wrote
        // nothing: it is still there afterwards.
        a.geteldeSchooljaren = Administratie::Telling{o.klok.nu(), Schooljaar{2025}, {}};
        QCoro::waitFor(a.wisSchooljaar(Schooljaar{2025}));
        QVERIFY(o.schrijfacties().isEmpty());
        QVERIFY(a.geteldeSchooljaren);
    }

    // A refused deletion keeps the enrolments in memory and puts the repository's message behind a
    // fixed prefix in laadfout. The cached counts are dropped all the same, so the next question
    // goes to the repository.
    void mislukteWisLaatHetGeheugen() {
        Opstelling o;
        o.g->verwijderenFaalt = true;
        Administratie& a = o.maak();
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2023)});
        a.geteldeSchooljaren = Administratie::Telling{o.klok.nu(), Schooljaar{2025}, {}};
        QCoro::waitFor(a.wisSchooljaar(Schooljaar{2023}));
        QCOMPARE(a.laadfout(),
                 std::optional<QString>(u"Het schooljaar kon niet gewist worden: wissen mislukt"_s));
        QCOMPARE(a.inschrijvingen().size(), 1);
        QVERIFY(!a.geteldeSchooljaren);
    }

    void wissenHaaltHetJaarUitHetGeheugen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2023), inschrijving(u"J"_s, u"P"_s, 2025)});
        a.zetLesuren({lesuur(u"U1"_s, u"A"_s, 2023), lesuur(u"U2"_s, u"A"_s, 2025)});
        a.zetLessen({les(u"L1"_s, u"I"_s, 2023), les(u"L2"_s, u"J"_s, 2025)});
        a.zetRepertoire({repertoireItem(u"R1"_s, u"I"_s, 2023)});
        // Both activities differ in id and school year alone, so only the year can decide which
        // one goes.
        Activiteit oud;
        oud.id = u"X1"_s;
        oud.schooljaar = Schooljaar{2023};
        Activiteit nieuw = oud;
        nieuw.id = u"X2"_s;
        nieuw.schooljaar = Schooljaar{2025};
        a.zetActiviteiten({oud, nieuw});
        const qint64 versie = a.bibliotheekversie();
        QCoro::waitFor(a.wisSchooljaar(Schooljaar{2023}));
        QCOMPARE(o.schrijfacties(), QStringList{u"wisSchooljaar 2023"_s});
        QCOMPARE(a.inschrijvingen().size(), 1);
        QCOMPARE(a.inschrijvingen().at(0).id, u"J"_s);
        QCOMPARE(a.lesuren().at(0).id, u"U2"_s);
        QCOMPARE(a.lessen().at(0).id, u"L2"_s);
        QVERIFY(a.repertoire().isEmpty());
        QCOMPARE(ids(a.activiteiten()), QStringList{u"X2"_s});
        // Two of the lists touched here, enrolments and repertoire, raise the library counter,
        // each by one write. Hours, lessons and activities do not.
        QCOMPARE(a.bibliotheekversie(), versie + 2);
        QCOMPARE(a.schooljaar().startJaar, 2025);
    }

    void wissenVanHetGetoondeJaarGaatNaarHetLopende() {
        Opstelling o;
        Administratie& a = o.maak();
        QCoro::waitFor(a.kiesSchooljaar(Schooljaar{2023}));
        // Added to the fake after the switch to 2023, so the store can only get this academy by
        // loading again once the year on show has been deleted.
        o.g->academies = {academie(u"A"_s)};
        QCoro::waitFor(a.wisSchooljaar(Schooljaar{2023}));
        QCOMPARE(a.schooljaar().startJaar, 2025);
        QCOMPARE(a.academies().size(), 1); // freshly loaded
        QVERIFY(o.g->log.contains(u"voorSchooljaar 2025"_s));
    }

    // Choosing the year already on show is a no-op: no signal and no repository call. Another year
    // brings a new repository, announced once, and then a full load, which has finished when the
    // task ends.
    void kiesSchooljaar() {
        Opstelling o;
        Administratie& a = o.maak();
        QSignalSpy bewaarplaats(&a, &Administratie::bewaarplaatsGewijzigd);
        QCoro::waitFor(a.kiesSchooljaar(Schooljaar{2025}));
        QCOMPARE(bewaarplaats.count(), 0);
        QVERIFY(o.g->log.isEmpty());

        // Marks a history as loaded under the old year. The mark has to go with the switch, or the
        // new year would pass for having that history already.
        a.zetGeschiedenisGeladen({u"P"_s});
        QCoro::waitFor(a.kiesSchooljaar(Schooljaar{2024}));
        QCOMPARE(bewaarplaats.count(), 1);
        QCOMPARE(a.schooljaar().startJaar, 2024);
        QVERIFY(a.geschiedenisGeladen().isEmpty());
        QVERIFY(a.toontAnderSchooljaar());
        QVERIFY(o.g->log.contains(u"voorSchooljaar 2024"_s));
        QVERIFY(o.g->log.contains(u"haalInschrijvingen 2024"_s)); // the snapshot of the new year
        QVERIFY(a.geladen());
    }
};

QTEST_GUILESS_MAIN(AdministratieSchooljarenTest)
#include "AdministratieSchooljarenTest.moc"
