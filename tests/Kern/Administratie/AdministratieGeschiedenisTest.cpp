// Records outside the year in view: a pupil's history and the archived pupils, each added once and
// never twice, also when the store holds some of them already.
#include "Gebeurtenissen.h"
#include "Opstelling.h"

#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Shared by the test and the fake repository, so a test can change the answers after the store has
// been built. The counters show how often the store really went to read.
struct Extra {
    Geschiedenis geschiedenis;
    bool geschiedenisFaalt = false;
    int geschiedenisGelezen = 0;
    QList<Leerling> archief;
    int archiefGelezen = 0;
    // Empty until the store subscribes to the pupils; tests check it before they deliver.
    std::optional<Asyncstroom<QList<Leerling>>::Bron> leerlingenbron;
};

class Geschiedenisbewaarplaats : public Nepbewaarplaats {
public:
    Geschiedenisbewaarplaats(std::shared_ptr<Nepgegevens> g, std::shared_ptr<Extra> extra)
        : Nepbewaarplaats(std::move(g)), x(std::move(extra)) {}

    // The local shared_ptr lives in the coroutine itself, so the data stays valid even if the
    // repository goes first. The count goes up before the throw, so a failed read counts too.
    QCoro::Task<Geschiedenis> haalGeschiedenis(QString) override {
        const std::shared_ptr<Extra> e = x;
        ++e->geschiedenisGelezen;
        if (e->geschiedenisFaalt)
            throw Nepfout("verbinding verbroken");
        co_return e->geschiedenis;
    }
    QCoro::Task<QList<Leerling>> haalLeerlingenOpStatus() override {
        const std::shared_ptr<Extra> e = x;
        ++e->archiefGelezen;
        co_return e->archief;
    }
    // Keeps the latest sending end only: a new subscription replaces the one before.
    Asyncstroom<QList<Leerling>> volgLeerlingen() override {
        auto [stroom, bron] = Asyncstroom<QList<Leerling>>::maak();
        x->leerlingenbron = bron;
        return stroom;
    }

    std::shared_ptr<Extra> x;
};

Leerling gearchiveerd(const QString& id) {
    Leerling l = leerling(id, u"A"_s);
    l.actief = false;
    return l;
}

} // namespace

class AdministratieGeschiedenisTest : public QObject {
    Q_OBJECT

    Opstelling o;
    std::shared_ptr<Extra> x;
    std::unique_ptr<Administratie> a;

private slots:
    // The data must be in place before the store loads. The streams are left open so that a test
    // can deliver later, and the teacher's id L1 returns in the preference key "archief.L1".
    void init() {
        o.g = std::make_shared<Nepgegevens>();
        o.g->academies = {academie(u"A"_s)};
        o.g->leerlingen = {leerling(u"P"_s, u"A"_s)};
        o.g->openStromen = true;
        x = std::make_shared<Extra>();
        Leerkracht leerkracht;
        leerkracht.id = u"L1"_s;
        a = o.maakOp(std::make_shared<Geschiedenisbewaarplaats>(o.g, x), leerkracht);
        QCoro::waitFor(a->laad());
    }
    void cleanup() { a.reset(); }

    void geschiedenisEenmaalEnZonderDubbels() {
        Inschrijving hier = inschrijving(u"I"_s, u"P"_s);
        hier.instrument = u"Piano"_s;
        a->zetInschrijvingen({hier});
        // Same id, other instrument: this tells which of the two versions survives.
        Inschrijving anders = hier;
        anders.instrument = u"Viool"_s;
        // I24 comes twice within one delivery, so comparing with the store alone is not enough. Of
        // the three enrolments one is added, which makes two in total.
        x->geschiedenis.inschrijvingen = {anders, inschrijving(u"I24"_s, u"P"_s, 2024),
                                          inschrijving(u"I24"_s, u"P"_s, 2024)};
        x->geschiedenis.lessen = {les(u"L24"_s, u"I24"_s, 2024)};
        x->geschiedenis.repertoire = {};
        x->geschiedenis.lesuren = {lesuur(u"U24"_s, u"A"_s, 2024)};
        const auto lesuren = a->lesuren();

        QCoro::waitFor(a->laadGeschiedenis(u"P"_s));
        QCOMPARE(a->inschrijvingen().size(), 2);
        QCOMPARE(a->inschrijvingen().at(0).instrument, u"Piano"_s); // the store's version stays
        QCOMPARE(a->inschrijvingen().at(1).id, u"I24"_s);
        QCOMPARE(a->lessen().size(), 1);
        QCOMPARE(a->lesuren(), lesuren); // lesson hours of the history are not used
        QVERIFY(Leerlinggegevens::heeftGeschiedenis(*a, u"P"_s));
        // The pupil is already marked as loaded, so the second call does not read: the count stays
        // 1.
        QCoro::waitFor(a->laadGeschiedenis(u"P"_s));
        QCOMPARE(x->geschiedenisGelezen, 1);
    }

    void mislukteGeschiedenis() {
        x->geschiedenisFaalt = true;
        QCoro::waitFor(a->laadGeschiedenis(u"P"_s));
        QCOMPARE(a->laadfout(), std::optional<QString>(u"De vorige schooljaren van deze leerling konden niet "
                                                       u"geladen worden: verbinding verbroken"_s));
        // A failure must not leave the pupil marked as loaded, or the next attempt would be
        // skipped. The second call does read, which brings the count to 2.
        QVERIFY(!Leerlinggegevens::heeftGeschiedenis(*a, u"P"_s));
        x->geschiedenisFaalt = false;
        QCoro::waitFor(a->laadGeschiedenis(u"P"_s));
        QCOMPARE(x->geschiedenisGelezen, 2);
    }

    void archiefEenmaalEnZonderDubbels() {
        // P is already in the store as an active pupil and X is delivered twice. One pupil is
        // added, and P keeps its active form.
        x->archief = {gearchiveerd(u"X"_s), gearchiveerd(u"P"_s), gearchiveerd(u"X"_s)};
        QCoro::waitFor(a->laadArchief());
        QCOMPARE(a->leerlingen().size(), 2);
        QVERIFY(a->leerlingen().at(0).actief);
        QCOMPARE(a->leerlingen().at(1).id, u"X"_s);
        QVERIFY(a->archiefGeladen());
        QCoro::waitFor(a->laadArchief());
        QCOMPARE(x->archiefGelezen, 1);
    }

    // A pupil archived elsewhere leaves the active list, the count is taken again and the archive,
    // shown here, is read again so the pupil comes back as archived.
    void leerlingVertrektUitActieveLijst() {
        // The archive has to be loaded beforehand, as it is read again because it is in use here.
        // This is the first of the two reads counted below.
        QCoro::waitFor(a->laadArchief());
        QVERIFY(x->leerlingenbron);
        o.g->gearchiveerd = 1;
        x->archief = {gearchiveerd(u"P"_s)};
        // An empty delivery means that P is no longer among the active pupils.
        x->leerlingenbron->geef({});
        verwerkGebeurtenissen();
        QCOMPARE(a->aantalGearchiveerd(), 1);
        // The new count is also kept in the preferences, under the id of the teacher.
        QCOMPARE(o.voorkeuren.geheel(u"archief.L1"_s), std::optional<qint64>(1));
        QCOMPARE(x->archiefGelezen, 2);
        QCOMPARE(a->leerlingen().size(), 1);
        QVERIFY(!a->leerlingen().at(0).actief);
        QVERIFY(a->archiefGeladen());

        // Made active again: present once, in its active form.
        x->leerlingenbron->geef({leerling(u"P"_s, u"A"_s)});
        verwerkGebeurtenissen();
        QCOMPARE(a->leerlingen().size(), 1);
        QVERIFY(a->leerlingen().at(0).actief);
    }

    // Saving and deleting enrolments keep the pupils of another year: a pupil stays counted while one
    // of its enrolments there remains.
    void ingeschrevenInEenAnderJaar() {
        a->bewaarInschrijving(inschrijving(u"D"_s, u"R"_s, 2025)); // the year shown
        a->bewaarInschrijving(inschrijving(u"O"_s, u"S"_s, 2023)); // neither today's nor next
        a->bewaarInschrijving(inschrijving(u"N1"_s, u"Q"_s, 2026));
        QCOMPARE(a->ingeschrevenInEenAnderJaar(), QSet<QString>{u"Q"_s});
        a->bewaarInschrijving(inschrijving(u"N2"_s, u"Q"_s, 2026));
        // Q has two enrolments in 2026. Deleting N1 leaves N2, so Q stays; once N2 goes as well
        // the set is empty.
        a->verwijderInschrijving(u"N1"_s);
        QCOMPARE(a->ingeschrevenInEenAnderJaar(), QSet<QString>{u"Q"_s});
        a->verwijderInschrijving(u"D"_s);
        a->verwijderInschrijving(u"N2"_s);
        QVERIFY(a->ingeschrevenInEenAnderJaar().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AdministratieGeschiedenisTest)
#include "AdministratieGeschiedenisTest.moc"
