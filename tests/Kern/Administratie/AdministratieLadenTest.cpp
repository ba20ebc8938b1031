// Loading the store: the cache step on the first load only, the server snapshot, what success and
// failure set, the pupil names in enrolments, the archive count and the library settings.
#include "Gebeurtenissen.h"
#include "Opstelling.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A teacher with one academy, one pupil and her enrolment of 2025 with the name already cached.
void vul(Nepgegevens& g) {
    g.academies = {academie(u"A"_s)};
    g.leerlingen = {leerling(u"P"_s, u"A"_s)};
    Inschrijving i = inschrijving(u"I"_s, u"P"_s);
    i.leerlingnaam = u"Ann Peeters"_s;
    g.inschrijvingen = {i};
    g.lesuren = {lesuur(u"U"_s, u"A"_s)};
    g.lessen = {les(u"I_20251013"_s, u"I"_s)};
}

// Lets the watchers take what was delivered: they resume through the event loop.
Asyncstroom<int>::Bron houdTegen(Nepgegevens& g) {
    auto [poort, bron] = Asyncstroom<int>::maak();
    g.poort = poort;
    return bron;
}

} // namespace

class AdministratieLadenTest : public QObject {
    Q_OBJECT

private slots:
    void legeCacheWachtOpDeServer() {
        Opstelling o;
        o.cache = std::make_shared<Nepgegevens>();
        vul(*o.g);
        const auto server = houdTegen(*o.g);
        Administratie& a = o.maak();
        auto taak = a.laad();
        QVERIFY(!a.geladen());
        QVERIFY(a.academies().isEmpty());
        server.sluit();
        QCoro::waitFor(std::move(taak));
        QVERIFY(a.geladen());
        QCOMPARE(a.academies().size(), 1);
        QVERIFY(a.lessenwachter());
        QCOMPARE(a.roosterwachters().size(), 10); // nine, and the enrolments of next year
    }

    void cacheEerstDanGelijkeServer() {
        Opstelling o;
        o.cache = std::make_shared<Nepgegevens>();
        vul(*o.cache);
        vul(*o.g);
        const auto server = houdTegen(*o.g);
        Administratie& a = o.maak();
        auto taak = a.laad();
        QVERIFY(a.geladen()); // the cache is shown before the server answers
        QCOMPARE(a.leerlingen().size(), 1);
        const qint64 versie = a.bibliotheekversie();
        QSignalSpy academies(&a, &Administratie::academiesGewijzigd);
        QSignalSpy leerlingen(&a, &Administratie::leerlingenGewijzigd);
        QSignalSpy lessen(&a, &Administratie::lessenGewijzigd);
        server.sluit();
        QCoro::waitFor(std::move(taak));
        QCOMPARE(academies.count(), 0);
        QCOMPARE(leerlingen.count(), 0);
        QCOMPARE(lessen.count(), 0);
        QCOMPARE(a.bibliotheekversie(), versie);
        QVERIFY(!o.schrijfacties().contains(u"bewaarInschrijving I"_s));
    }

    void alleenDeGewijzigdeLijstMeldt() {
        Opstelling o;
        o.cache = std::make_shared<Nepgegevens>();
        vul(*o.cache);
        vul(*o.g);
        o.g->lessen[0].lesinhoud = u"Arpeggio's"_s;
        const auto server = houdTegen(*o.g);
        Administratie& a = o.maak();
        auto taak = a.laad();
        std::vector<std::unique_ptr<QSignalSpy>> spionnen;
        for (auto sein : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
                          &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
                          &Administratie::activiteitenGewijzigd, &Administratie::repertoireGewijzigd,
                          &Administratie::bibliotheeklijstenGewijzigd})
            spionnen.push_back(std::make_unique<QSignalSpy>(&a, sein));
        QSignalSpy lessen(&a, &Administratie::lessenGewijzigd);
        server.sluit();
        QCoro::waitFor(std::move(taak));
        QCOMPARE(lessen.count(), 1);
        for (const auto& spion : spionnen)
            QCOMPARE(spion->count(), 0);
        QCOMPARE(a.lessen().at(0).lesinhoud, u"Arpeggio's"_s);
    }

    void mislukteServerLaatDeCacheStaan() {
        Opstelling o;
        o.cache = std::make_shared<Nepgegevens>();
        vul(*o.cache);
        o.g->lezenFaalt = true;
        o.g->openStromen = true;
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        QVERIFY(a.geladen());
        // An error without a Dutch message of its own is shown after a sentence that says what failed.
        QCOMPARE(a.laadfout(), std::optional<QString>(
                                   u"Je gegevens konden niet geladen worden: De server antwoordt niet."_s));
        QCOMPARE(a.academies().size(), 1);
        QVERIFY(!a.lessenwachter());
        QVERIFY(a.roosterwachters().isEmpty());
        QVERIFY(a.bibliothecaris()); // the long-lived watchers run all the same
    }

    void mislukteEersteLaadZonderCache() {
        Opstelling o;
        o.g->lezenFaalt = true;
        Administratie& a = o.maak();
        QSignalSpy geladen(&a, &Administratie::geladenGewijzigd);
        QCoro::waitFor(a.laad());
        QCOMPARE(geladen.count(), 1);
        QVERIFY(a.laadfout());
        QVERIFY(o.g->log.contains(u"uitCache"_s));
    }

    void tweedeLaadLeestDeCacheNiet() {
        Opstelling o;
        o.cache = std::make_shared<Nepgegevens>();
        vul(*o.cache);
        vul(*o.g);
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        QCoro::waitFor(a.laad());
        QCOMPARE(o.g->log.count(u"uitCache"_s), 1);
        QCOMPARE(o.g->log.count(u"haalAcademies"_s), 2);
        QCOMPARE(o.cache->log.count(u"haalAcademies"_s), 1);
    }

    void leerlingnamenInInschrijvingen() {
        Opstelling o;
        vul(*o.g);
        Inschrijving zonderNaam = inschrijving(u"J"_s, u"P"_s);
        Inschrijving anderJaar = inschrijving(u"K"_s, u"P"_s, 2024);
        Inschrijving zonderLeerling = inschrijving(u"L"_s, u"X"_s);
        o.g->inschrijvingen += {zonderNaam, anderJaar, zonderLeerling};
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarInschrijving J"_s});
        QCOMPARE(a.inschrijvingMetId(u"J"_s)->leerlingnaam, std::optional<QString>(u"Ann Peeters"_s));
        QVERIFY(!a.inschrijvingMetId(u"K"_s)->leerlingnaam);
        QVERIFY(!a.laadfout());
    }

    void archieftelling_data() {
        QTest::addColumn<std::optional<Leerkracht>>("gebruiker");
        QTest::addColumn<QString>("sleutel");
        QTest::newRow("zonder leerkracht") << std::optional<Leerkracht>() << u"archief."_s;
        Leerkracht leerkracht;
        leerkracht.id = u"L1"_s;
        QTest::newRow("met leerkracht") << std::optional<Leerkracht>(leerkracht) << u"archief.L1"_s;
    }
    void archieftelling() {
        QFETCH(std::optional<Leerkracht>, gebruiker);
        QFETCH(QString, sleutel);
        Opstelling o;
        o.cache = std::make_shared<Nepgegevens>();
        vul(*o.cache);
        vul(*o.g);
        o.g->gearchiveerd = 7;
        o.voorkeuren.zet(sleutel, QCborValue(3));
        const auto server = houdTegen(*o.g);
        Administratie& a = o.maak(gebruiker);
        auto taak = a.laad();
        QCOMPARE(a.aantalGearchiveerd(), 3); // remembered, shown with the cache
        server.sluit();
        QCoro::waitFor(std::move(taak));
        QCOMPARE(a.aantalGearchiveerd(), 7);
        QCOMPARE(o.voorkeuren.geheel(sleutel), std::optional<qint64>(7));
    }

    void mislukteArchieftellingIsStil() {
        Opstelling o;
        vul(*o.g);
        o.g->tellenFaalt = true;
        Administratie& a = o.maak();
        a.zetAantalGearchiveerd(4);
        QCoro::waitFor(a.laad());
        QCOMPARE(a.aantalGearchiveerd(), 4);
        QVERIFY(!a.laadfout());
    }

    void leerlingenInAndereJaren() {
        Opstelling o;
        vul(*o.g);
        o.g->anderJaar[Schooljaar{2026}] = {inschrijving(u"N"_s, u"Q"_s, 2026)};
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        // The year in view (2025) is not asked; the next one is.
        QVERIFY(!o.g->log.contains(u"haalInschrijvingen 2025"_s));
        QCOMPARE(a.ingeschrevenInEenAnderJaar(), QSet<QString>{u"Q"_s});
    }

    void standaardBibliotheeklijstenZonderInstellingen() {
        Opstelling o;
        const auto opname =
            QCoro::waitFor(Administratie::laadMomentopname(std::make_shared<Nepbewaarplaats>(o.g)));
        QCOMPARE(opname.bibliotheeklijsten, Bibliotheekinstellingen());
        QCOMPARE(opname.bibliotheeklijsten.tags.size(), 18);
        QVERIFY(opname.bibliotheeklijstenGelezen);
    }

    // Settings that could not be read leave the known ones alone and are not marked known.
    void onleesbareBibliotheekinstellingen() {
        Opstelling o;
        vul(*o.g);
        o.g->instellingenFalen = true;
        Administratie& a = o.maak();
        Bibliotheekinstellingen eigen;
        eigen.tags = {u"Eigen"_s};
        a.zetBibliotheeklijsten(eigen);
        QCoro::waitFor(a.laad());
        QVERIFY(!a.laadfout());
        QCOMPARE(a.academies().size(), 1);
        QCOMPARE(a.bibliotheeklijsten(), eigen);
        QVERIFY(!a.bibliotheeklijstenBekend());

        o.g->instellingenFalen = false;
        o.g->instellingen = eigen;
        QCoro::waitFor(a.laad());
        QVERIFY(a.bibliotheeklijstenBekend());
    }

    void lessenwachterHoudtAndereJaren() {
        Opstelling o;
        vul(*o.g);
        o.g->openStromen = true;
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        a.wijzigLessen([](QList<Les>& lijst) { lijst.append(les(u"oud"_s, u"K"_s, 2024)); });
        QSignalSpy lessen(&a, &Administratie::lessenGewijzigd);
        o.g->lessenbron->geef({les(u"nieuw"_s, u"I"_s)});
        verwerkGebeurtenissen();
        QCOMPARE(lessen.count(), 1);
        QCOMPARE(a.lessen().size(), 2);
        QCOMPARE(a.lessen().at(0).id, u"nieuw"_s);
        QCOMPARE(a.lessen().at(1).id, u"oud"_s);
        o.g->lessenbron->geef(a.lessen().mid(0, 1));
        verwerkGebeurtenissen();
        QCOMPARE(lessen.count(), 1); // the same lessons again notify nobody
    }

    // A lesson of another year with an id the stream brings is replaced by the stream's, once.
    void zelfdeIdUitAnderJaarVervangen() {
        Opstelling o;
        vul(*o.g);
        o.g->openStromen = true;
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        a.zetLessen({les(u"X"_s, u"K"_s, 2024), les(u"Y"_s, u"K"_s, 2024)});
        o.g->lessenbron->geef({les(u"X"_s, u"I"_s)});
        verwerkGebeurtenissen();
        QCOMPARE(a.lessen().size(), 2);
        QCOMPARE(a.lessen().at(0).id, u"X"_s);
        QCOMPARE(a.lessen().at(0).schooljaar, Schooljaar{2025});
        QCOMPARE(a.lessen().at(1).id, u"Y"_s);
    }

    // Coming back to the front starts nothing before the first load, leaves running watchers alone, and
    // restarts the lessons watcher with the whole timetable group once one of them fell away.
    void herstartNaActiefWorden() {
        Opstelling o;
        vul(*o.g);
        o.g->openStromen = true;
        Administratie& a = o.maak();
        a.herstartWachters();
        QVERIFY(!a.bibliothecaris());
        QVERIFY(!a.lessenwachter());

        QCoro::waitFor(a.laad());
        verwerkGebeurtenissen();
        const std::optional<Wachttaak> werken = a.bibliothecaris();
        const std::optional<Wachttaak> lessen = a.lessenwachter();
        const QList<Wachttaak> rooster = a.roosterwachters();
        QVERIFY(werken && lessen);
        a.roosterGevallen = false;
        a.herstartWachters();
        QCOMPARE(a.bibliothecaris(), werken);
        QCOMPARE(a.lessenwachter(), lessen);
        QCOMPARE(a.roosterwachters(), rooster);

        a.roosterGevallen = true;
        a.herstartWachters();
        QCOMPARE(a.bibliothecaris(), werken);
        QVERIFY(a.lessenwachter() != lessen);
        QVERIFY(lessen->isGeannuleerd());
        QCOMPARE(a.roosterwachters().size(), rooster.size());
        for (const Wachttaak& oud : rooster)
            QVERIFY(!a.roosterwachters().contains(oud));
    }

    // The enrolments of today's and next school year are followed beside the year shown, whichever of
    // the two it is not; their pupils are the pupils of another year.
    void andereJarenPerGetoondJaar_data() {
        QTest::addColumn<qint64>("getoond");
        QTest::addColumn<qsizetype>("wachters");
        QTest::addColumn<QStringList>("anderJaar");
        QTest::newRow("dit jaar") << qint64(2025) << qsizetype(10) << QStringList{u"Q"_s};
        QTest::newRow("volgend jaar") << qint64(2026) << qsizetype(10) << QStringList{u"R"_s};
        QTest::newRow("twee jaar terug") << qint64(2023) << qsizetype(11) << QStringList{u"Q"_s, u"R"_s};
    }
    void andereJarenPerGetoondJaar() {
        QFETCH(qint64, getoond);
        QFETCH(qsizetype, wachters);
        QFETCH(QStringList, anderJaar);
        Opstelling o;
        vul(*o.g);
        o.g->anderJaar[Schooljaar{2025}] = {inschrijving(u"H"_s, u"R"_s, 2025)};
        o.g->anderJaar[Schooljaar{2026}] = {inschrijving(u"N"_s, u"Q"_s, 2026)};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{getoond});
        QCoro::waitFor(a.laad());
        QCOMPARE(a.roosterwachters().size(), wachters);
        QCOMPARE(a.ingeschrevenInEenAnderJaar(), QSet<QString>(anderJaar.begin(), anderJaar.end()));
    }

    // A value that arrives after the year was switched ends the old year's watcher without writing,
    // and it does not count as a watcher that fell away.
    void verouderdJaarSchrijftNiets() {
        Opstelling o;
        vul(*o.g);
        o.g->openStromen = true;
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        const int stops = o.g->stops;
        a.roosterGevallen = false;
        a.zetSchooljaar(Schooljaar{2024});
        QSignalSpy lessen(&a, &Administratie::lessenGewijzigd);
        o.g->lessenbron->geef({les(u"nieuw"_s, u"I"_s)});
        verwerkGebeurtenissen();
        QCOMPARE(lessen.count(), 0);
        QVERIFY(!a.roosterGevallen);
        QCOMPARE(o.g->stops, stops + 1); // its listener is gone
    }
};

QTEST_GUILESS_MAIN(AdministratieLadenTest)
#include "AdministratieLadenTest.moc"
