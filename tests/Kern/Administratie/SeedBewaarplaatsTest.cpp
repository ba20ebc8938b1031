// The sample repository: the sample set or nothing, writes dropped, streams that end at once, and
// the interface's default batch writes.
#include "Wachten.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/Deelsbewaard.h"
#include "Kern/Administratie/SeedBewaarplaats.h"

#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Records the single writes the default batches make, and fails the one it is told to.
class Schrijfboek : public SeedBewaarplaats {
public:
    // Starts without the sample set; these tests look at writes only.
    Schrijfboek() : SeedBewaarplaats(false) {}

    // Holds the attempted writes in order, including the one that fails.
    QStringList log;
    // The full log text of the write to refuse, such as "werk 2", not just the id.
    QString faaltBij;

    // Only the single writes are overridden. The batch functions are inherited and call these,
    // which is how their order becomes visible in the log.
    QCoro::Task<> bewaarWerk(Werk werk) override { return schrijf(u"werk "_s + werk.id); }
    QCoro::Task<> bewaarLeerling(Leerling leerling) override { return schrijf(u"leerling "_s + leerling.id); }
    QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) override {
        return schrijf(u"inschrijving "_s + inschrijving.id);
    }

private:
    // Takes the text by value, so the coroutine frame owns its copy even if the caller's temporary
    // string is gone when the body runs.
    QCoro::Task<> schrijf(QString wat) {
        // Logged before the check, so that a refused write is recorded too and a test can see
        // where the batch stopped.
        log.append(wat);
        if (wat == faaltBij)
            throw std::runtime_error("geweigerd");
        // Makes this function a coroutine, so the exception above is kept in the task and thrown
        // where the task is awaited, not out of the call itself.
        co_return;
    }
};

// Reads a stream to its end and returns how many values came. It returns only if the stream ends,
// so a result of 0 proves both that it ended and that it gave nothing.
template <typename T>
int aantalWaarden(Asyncstroom<T> stroom) {
    // The stream is passed as a parameter and not captured: parameters live in the coroutine
    // frame, captures in the lambda object, which may be gone sooner.
    return wacht([](Asyncstroom<T> s) -> QCoro::Task<int> {
        int n = 0;
        while (co_await s.volgende())
            ++n;
        co_return n;
    }(std::move(stroom)));
}

Werk werk(const QString& id) {
    Werk w;
    w.id = id;
    return w;
}

} // namespace

// Compares the repository with the functions of Voorbeeld, so the sample set can change without
// changing the expectations here.
class SeedBewaarplaatsTest : public QObject {
    Q_OBJECT

private slots:
    void basislezingenVolgenDeVlag_data() {
        QTest::addColumn<bool>("met");
        QTest::newRow("met voorbeeldleerlingen") << true;
        QTest::newRow("zonder") << false;
    }
    // With the flag the four basic reads equal the sample set, without it they are empty lists.
    void basislezingenVolgenDeVlag() {
        QFETCH(bool, met);
        const auto b = SeedBewaarplaats::maak(met);
        QCOMPARE(wacht(b->haalAcademies()), met ? Voorbeeld::academies() : QList<Academie>());
        QCOMPARE(wacht(b->haalLeerlingen()), met ? Voorbeeld::leerlingen() : QList<Leerling>());
        QCOMPARE(wacht(b->haalInschrijvingen()), met ? Voorbeeld::inschrijvingen() : QList<Inschrijving>());
        QCOMPARE(wacht(b->haalLesuren()), met ? Voorbeeld::lesuren() : QList<Lesuur>());
        // With an empty sample set both rows would expect the same pupils and the flag would go
        // untested.
        if (met)
            QVERIFY(!Voorbeeld::leerlingen().isEmpty());

        // Everything else answers with nothing, whatever the flag.
        QVERIFY(wacht(b->haalLessen()).isEmpty());
        QVERIFY(wacht(b->haalActiviteiten()).isEmpty());
        QVERIFY(wacht(b->haalRepertoire()).isEmpty());
        QVERIFY(wacht(b->haalLeerlingenOpStatus()).isEmpty());
        QVERIFY(wacht(b->haalDeellinks(u"W"_s)).isEmpty());
        QCOMPARE(wacht(b->haalBibliotheekinstellingen()), std::nullopt);
        QCOMPARE(wacht(b->haalJaargegevens(Schooljaar{2026}, true)), Geschiedenis());
        QVERIFY(wacht(b->telInschrijvingen(Schooljaar{2020}, Schooljaar{2030})).isEmpty());
        // The count stays 0 even with the flag on, although haalLeerlingen then returns the sample
        // pupils. Do not take it for the length of that list.
        QCOMPARE(wacht(b->telLeerlingen()), 0);
    }

    // The history of a pupil comes from the sample enrolments even without the flag.
    void geschiedenisKijktNietNaarDeVlag() {
        // Needs at least one sample enrolment, since first() may not be called on an empty list.
        const Inschrijving eerste = Voorbeeld::inschrijvingen().first();
        // Collected in the order of the sample set; the comparison below is sensitive to that
        // order.
        QList<Inschrijving> vanLeerling;
        for (const Inschrijving& i : Voorbeeld::inschrijvingen())
            if (i.leerlingId == eerste.leerlingId)
                vanLeerling.append(i);
        for (bool met : {true, false}) {
            // The temporary repository lives until the end of the full expression, so it outlasts
            // the task that wacht runs to its end.
            const Geschiedenis g = wacht(SeedBewaarplaats(met).haalGeschiedenis(eerste.leerlingId));
            QCOMPARE(g.inschrijvingen, vanLeerling);
            QVERIFY(g.lessen.isEmpty() && g.repertoire.isEmpty() && g.lesuren.isEmpty());
        }
        // An unknown pupil gives an empty history, not an error, even with the flag on.
        QCOMPARE(wacht(SeedBewaarplaats(true).haalGeschiedenis(u"onbekend"_s)), Geschiedenis());
    }

    void schrijvenVerandertNiets() {
        // The flag must be on: without it the reads are empty anyway, and a deletion that did take
        // effect would go unnoticed.
        SeedBewaarplaats b(true);
        Leerling nieuw;
        nieuw.id = u"nieuw"_s;
        wacht(b.bewaarLeerling(nieuw));
        // These target records that exist in the sample set, so a write that did take effect would
        // change one of the three lists read afterwards.
        wacht(b.verwijderLeerlingen(Voorbeeld::leerlingen().first().id));
        wacht(b.verwijderAcademie(Voorbeeld::eersteAcademieId));
        wacht(b.wisSchooljaar(Schooljaar{2026}));
        QCOMPARE(wacht(b.haalLeerlingen()), Voorbeeld::leerlingen());
        QCOMPARE(wacht(b.haalAcademies()), Voorbeeld::academies());
        QCOMPARE(wacht(b.haalInschrijvingen()), Voorbeeld::inschrijvingen());
    }

    void anderJaarEnCache() {
        for (bool met : {true, false}) {
            const SeedBewaarplaats b(met);
            // Asking for another year, even 1999, gives a repository that follows the same flag:
            // the same pupils with it, none without.
            const std::shared_ptr<Bewaarplaats> ander = b.voorSchooljaar(Schooljaar{1999});
            QVERIFY(ander);
            QCOMPARE(wacht(ander->haalLeerlingen()), wacht(SeedBewaarplaats(met).haalLeerlingen()));
            QCOMPARE(b.uitCache(), nullptr);
        }
    }

    void stromenEindigenMeteenZonderWaarde() {
        // The flag is on, so the empty streams are not a result of missing sample data: the
        // samples come through the reads, never through these streams.
        SeedBewaarplaats b(true);
        QCOMPARE(aantalWaarden(b.volgAcademies()), 0);
        QCOMPARE(aantalWaarden(b.volgLeerlingen()), 0);
        QCOMPARE(aantalWaarden(b.volgInschrijvingen()), 0);
        QCOMPARE(aantalWaarden(b.volgLesuren()), 0);
        QCOMPARE(aantalWaarden(b.volgLessen()), 0);
        QCOMPARE(aantalWaarden(b.volgRepertoire()), 0);
        QCOMPARE(aantalWaarden(b.volgWerken()), 0);
        QCOMPARE(aantalWaarden(b.volgWerkenVan(u"X"_s)), 0);
        QCOMPARE(aantalWaarden(b.volgDelingen(true)), 0);
        QCOMPARE(aantalWaarden(b.volgBibliotheekinstellingen()), 0);
        QCOMPARE(aantalWaarden(b.volgOuderportaalinstelling()), 0);
        QCOMPARE(aantalWaarden(b.volgDoelaanpassingen()), 0);
        QCOMPARE(aantalWaarden(b.volgActiviteiten()), 0);
    }

    // Each single write in order; the first failure ends the batch and reaches the caller.
    void standaardBatchesSchrijvenEenVoorEen() {
        // The first part covers works, the later parts pupils with their enrolments. The log is
        // cleared between the scenarios, as each compares it as a whole.
        Schrijfboek b;
        wacht(b.bewaarWerken({werk(u"1"_s), werk(u"2"_s)}));
        QCOMPARE(b.log, QStringList({u"werk 1"_s, u"werk 2"_s}));

        b.log.clear();
        b.faaltBij = u"werk 2"_s;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 wacht(b.bewaarWerken({werk(u"1"_s), werk(u"2"_s), werk(u"3"_s)})));
        // "werk 2" was attempted and refused, "werk 3" was never tried. The first work is not
        // undone.
        QCOMPARE(b.log, QStringList({u"werk 1"_s, u"werk 2"_s}));

        // No enrolment is written once a pupil failed; the caller learns which records were written.
        b.log.clear();
        b.faaltBij = u"leerling B"_s;
        Leerling a, bl;
        a.id = u"A"_s;
        bl.id = u"B"_s;
        Inschrijving i;
        i.id = u"I"_s;
        try {
            wacht(b.bewaarLeerlingenEnInschrijvingen({a, bl}, {i}));
            // Reached only if the batch reports no failure; without it the test would pass in that
            // case.
            QFAIL("geen fout");
        } catch (const Deelsbewaard& fout) {
            // A was written before B was refused, so only A is named. The caller can then keep A
            // and retry the rest.
            QCOMPARE(fout.leerlingIds(), QStringList{u"A"_s});
            QCOMPARE(fout.inschrijvingIds(), QStringList{});
        }
        QCOMPARE(b.log, QStringList({u"leerling A"_s, u"leerling B"_s}));
        // A failure at the first write passes on as it is: nothing was written.
        b.log.clear();
        b.faaltBij = u"leerling A"_s;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, wacht(b.bewaarLeerlingenEnInschrijvingen({a, bl}, {i})));
        QCOMPARE(b.log, QStringList({u"leerling A"_s}));

        b.log.clear();
        b.faaltBij.clear();
        // Pupils go before enrolments, so an enrolment is not written ahead of its pupil.
        wacht(b.bewaarLeerlingenEnInschrijvingen({a}, {i}));
        QCOMPARE(b.log, QStringList({u"leerling A"_s, u"inschrijving I"_s}));
        wacht(b.bewaarWerken({}));
        // An empty batch writes nothing and does not fail: the log keeps the two entries of the
        // previous call.
        QCOMPARE(b.log.size(), 2);
    }
};

QTEST_GUILESS_MAIN(SeedBewaarplaatsTest)
#include "SeedBewaarplaatsTest.moc"
