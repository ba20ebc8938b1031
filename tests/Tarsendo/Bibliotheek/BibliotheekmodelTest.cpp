// The library screen's state: how each of its three uses starts, the delayed search, the filters and
// the rows it hands the table.
#include "../Kern/Opstelling.h"

#include "Kastopstelling.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Werk maakWerk(const QString& id, const QString& titel, bool favoriet = false) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.favoriet = favoriet;
    return w;
}

struct Scherm : Opstelling {
    NepWekker wekker;
    Administratie& a = maak();
    Scherm() {
        a.zetWerken({maakWerk(u"E1"_s, u"Sonatine"_s, true), maakWerk(u"E2"_s, u"Sonate"_s),
                     maakWerk(u"E3"_s, u"Menuet"_s)});
        Deling d;
        d.id = u"D1"_s;
        d.eigenaarId = u"U2"_s;
        d.eigenaarNaam = u"Bart"_s;
        d.ontvangerId = u"L1"_s;
        a.zetGeleend({{u"U2"_s, {maakWerk(u"B1"_s, u"Sonatine"_s, true)}}});
        a.zetGedeeldMetMij({d});
    }
    std::unique_ptr<Bibliotheekmodel> model(
        bool ingebed = true, bool enkelFavorieten = false, std::function<void()> deelBeheren = [] {}) {
        return std::make_unique<Bibliotheekmodel>(a, ingebed, enkelFavorieten, std::move(deelBeheren),
                                                  &voorkeuren, wekker);
    }
};

QStringList ids(const Kastgegevens& gegevens) {
    QStringList uit;
    for (const Werkrij& rij : gegevens.rijen)
        uit.append(rij.id);
    return uit;
}

} // namespace

class BibliotheekmodelTest : public QObject {
    Q_OBJECT

private slots:
    void beginstand_data() {
        QTest::addColumn<bool>("ingebed");
        QTest::addColumn<bool>("enkelFavorieten");
        QTest::addColumn<bool>("deelBeheren");
        QTest::addColumn<QStringList>("rijen");
        QTest::newRow("bibliotheek") << true << false << true
                                     << QStringList{u"E3"_s, u"E2"_s, u"E1"_s, u"B1"_s};
        QTest::newRow("favorieten") << true << true << true << QStringList{u"E1"_s};
        QTest::newRow("blad bij een les")
            << false << false << false << QStringList{u"E3"_s, u"E2"_s, u"E1"_s, u"B1"_s};
    }
    void beginstand() {
        QFETCH(bool, ingebed);
        QFETCH(bool, enkelFavorieten);
        QFETCH(bool, deelBeheren);
        QFETCH(QStringList, rijen);
        Scherm scherm;
        const auto m =
            scherm.model(ingebed, enkelFavorieten, deelBeheren ? std::function<void()>([] {}) : nullptr);
        QCOMPARE(m->ingebed(), ingebed);
        QCOMPARE(m->enkelFavorieten(), enkelFavorieten);
        QCOMPARE(m->kanDelenBeheren(), deelBeheren);
        QVERIFY(!m->filtersActief());
        QVERIFY(m->selectie().isEmpty());
        QCOMPARE(m->volgorde(), (QList<Werkvolgorde::Sleutel>{{u"titel"_s, true}}));
        QCOMPARE(m->kolommen(), Bibliotheekkolommen::standaard());
        QVERIFY(!m->bewerken() && !m->bekijken() && !m->lijstbeheer());
        QVERIFY(!m->geleendeBeheren() && !m->inlezen() && !m->partiturenInlezen() && !m->exporteren());
        QCOMPARE(ids(m->kastgegevens()), rijen);
    }

    // Typing on within the delay filters once, by the longer text; clearing shows all rows at once.
    void zoekvertraging() {
        Scherm scherm;
        const auto m = scherm.model();
        QSignalSpy gegevens(m.get(), &Bibliotheekmodel::gegevensGewijzigd);
        m->zetZoek(u"Son"_s);
        scherm.wekker.verzet(150ms);
        m->zetZoek(u"Sonati"_s);
        scherm.wekker.verzet(150ms);
        QCOMPARE(m->zoekVertraagd(), QString());
        QCOMPARE(gegevens.count(), 0);
        scherm.wekker.verzet(50ms);
        QCOMPARE(m->zoekVertraagd(), u"Sonati"_s);
        QCOMPARE(gegevens.count(), 1);
        QCOMPARE(ids(m->kastgegevens()), (QStringList{u"E1"_s, u"B1"_s}));
        QCOMPARE(m->aantaltekst(), u"2 van 4"_s);

        m->zetZoek(u"Menu"_s);
        m->zetZoek(QString());
        QCOMPARE(m->zoekVertraagd(), QString());
        QCOMPARE(scherm.wekker.wachtend(), 0);
        scherm.wekker.verzet(1s);
        QCOMPARE(m->zoekVertraagd(), QString());
        QCOMPARE(m->aantaltekst(), u"4 werken"_s);
    }

    // A wake-up of an older text that still runs (its cancelling came too late) changes nothing.
    void oudeWekker() {
        struct Traag final : Wekker {
            NepWekker binnen;
            Id na(std::chrono::milliseconds wacht, std::function<void()> doe) override {
                return binnen.na(wacht, std::move(doe));
            }
            void annuleer(Id) override {} // too late, every time
            std::chrono::milliseconds nu() const override { return binnen.nu(); }
        } wekker;
        Scherm scherm;
        Bibliotheekmodel m(scherm.a, true, false, {}, nullptr, wekker);
        m.zetZoek(u"Menu"_s);
        wekker.binnen.verzet(100ms);
        m.zetZoek(u"Sona"_s);
        wekker.binnen.verzet(150ms); // the first wake-up runs now
        QCOMPARE(m.zoekVertraagd(), QString());
        wekker.binnen.verzet(50ms);
        QCOMPARE(m.zoekVertraagd(), u"Sona"_s);
        m.zetZoek(QString());
        wekker.binnen.verzet(1s);
        QCOMPARE(m.zoekVertraagd(), QString());
    }

    void filters() {
        Scherm scherm;
        const auto m = scherm.model();
        m->zetSelectie({u"E1"_s});
        m->zetVolgorde({{u"titel"_s, false}});
        m->zetVanFilter(QString());
        QVERIFY(m->filtersActief());
        QCOMPARE(ids(m->kastgegevens()), (QStringList{u"E1"_s, u"E2"_s, u"E3"_s}));
        QCOMPARE(m->aantaltekst(), u"3 van 4"_s);
        m->zetZoek(u" "_s);
        m->zetFavorietFilter(true);
        m->zetTagFilters({u"x"_s});
        m->wisFilters();
        QVERIFY(!m->filtersActief());
        QCOMPARE(m->zoek(), QString());
        QCOMPARE(m->selectie(), (QSet<QString>{u"E1"_s}));
        QCOMPARE(m->volgorde(), (QList<Werkvolgorde::Sleutel>{{u"titel"_s, false}}));
        QCOMPARE(m->kastgegevens().rijen.size(), 4);
        // A search of spaces alone is a filter too.
        m->zetZoek(u" "_s);
        QVERIFY(m->filtersActief());
    }

    // The store's change reaches the rows; the columns are stored as they change.
    void storeEnKolommen() {
        Scherm scherm;
        const auto m = scherm.model();
        QCOMPARE(m->kastgegevens().rijen.size(), 4);
        QSignalSpy gegevens(m.get(), &Bibliotheekmodel::gegevensGewijzigd);
        scherm.a.zetWerken({maakWerk(u"E1"_s, u"Sonatine"_s)});
        QCOMPARE(gegevens.count(), 1);
        QCOMPARE(ids(m->kastgegevens()), (QStringList{u"E1"_s, u"B1"_s}));

        Bibliotheekkolommen kolommen = m->kolommen();
        kolommen.zetSchakelaar(u"van"_s, true);
        m->zetKolommen(kolommen);
        QCOMPARE(scherm.model()->kolommen(), kolommen);
    }

    // The rows follow what they show of an enrolment (the grade beside a pupil who plays the work),
    // and nothing of a change to its year plan.
    void inschrijvingenInDeRijen() {
        Kastopstelling k;
        QSignalSpy gegevens(k.m.get(), &Bibliotheekmodel::gegevensGewijzigd);
        const auto leerjaarBijZoe = [&k]() -> std::optional<QString> {
            for (const Werkrij& rij : k.m->kastgegevens().rijen)
                if (rij.id == u"E1"_s)
                    for (const Repertoirelid& lid : rij.bijWie)
                        if (lid.naam.contains(u"Zoë"_s))
                            return lid.leerjaar;
            return u"?"_s;
        };
        QCOMPARE(leerjaarBijZoe(), std::nullopt);
        k.a.wijzigJaarplan(u"I1"_s, [](Jaarplan& plan) {
            plan.notitie = u"Sonate voorbereiden"_s;
            return 1;
        });
        QCOMPARE(gegevens.count(), 0);
        Inschrijving piano = *k.a.inschrijvingMetId(u"I1"_s);
        piano.leerjaar = Leerjaar{2, 1};
        k.a.bewaarInschrijving(piano);
        QCOMPARE(gegevens.count(), 1);
        QCOMPARE(leerjaarBijZoe(), piano.leerjaartekst());
    }

    // "Meer" offers "Delen…" only with the window's share management and "Dubbels/Verborgen…" only
    // while a colleague lends a library; each entry sets its flag or acts.
    void meerMenu_data() {
        QTest::addColumn<bool>("delen");
        QTest::addColumn<bool>("geleend");
        QTest::addColumn<QStringList>("titels");
        const QStringList vast{u"Categorieën beheren…"_s,  u"Trefwoorden beheren…"_s,
                               u"Instrumenten beheren…"_s, u"Importeren…"_s,
                               u"Bestanden inlezen…"_s,    u"Exporteren…"_s};
        QTest::newRow("alles") << true << true << (vast + QStringList{u"Delen…"_s, u"Dubbels/Verborgen…"_s});
        QTest::newRow("zonder delen") << false << true << (vast + QStringList{u"Dubbels/Verborgen…"_s});
        QTest::newRow("niets geleend") << true << false << (vast + QStringList{u"Delen…"_s});
        QTest::newRow("blad") << false << false << vast;
    }
    void meerMenu() {
        QFETCH(bool, delen);
        QFETCH(bool, geleend);
        QFETCH(QStringList, titels);
        Scherm s;
        if (!geleend)
            s.a.zetGedeeldMetMij({});
        int gedeeld = 0;
        auto m = s.model(true, false, delen ? std::function<void()>([&] { ++gedeeld; }) : nullptr);
        QStringList uit;
        QList<bool> scheidingen;
        for (const Bibliotheekmodel::Menuitem& item : m->meerMenu()) {
            uit.append(item.titel);
            scheidingen.append(item.scheidingErvoor);
        }
        QCOMPARE(uit, titels);
        QVERIFY(scheidingen[3] && !scheidingen[4]);
        QCOMPARE(scheidingen.size() > 6 && scheidingen[6], delen);

        using S = Bibliotheekmodel::Menuitem::Soort;
        m->kies(S::tags);
        QCOMPARE(m->lijstbeheer(), std::optional(Bibliotheekinstellingen::Lijst::tags));
        m->kies(S::importeren);
        m->kies(S::bestandenInlezen);
        m->kies(S::geleende);
        QVERIFY(m->inlezen() && m->partiturenInlezen() && m->geleendeBeheren());
        m->kies(S::delen);
        QCOMPARE(gedeeld, delen ? 1 : 0);
    }

    // A new work takes the grade filter and the next number of that grade; nothing is stored.
    void nieuwWerk() {
        Scherm s;
        QList<Werk> werken = s.a.werken();
        werken[0].graad = Werk::Graad::derde;
        werken[0].nummer = 3;
        werken[1].graad = Werk::Graad::derde;
        werken[1].nummer = 7;
        werken[2].graad = Werk::Graad::vierde;
        werken[2].nummer = 20;
        s.a.zetWerken(werken);
        auto m = s.model();
        Werk zonder = m->nieuwWerk();
        QVERIFY(!zonder.id.isEmpty() && zonder.titel.isEmpty() && !zonder.graad && !zonder.nummer);
        m->zetGraadFilter(Werk::Graad::derde);
        m->voegWerkToe();
        QVERIFY(m->bewerken());
        QCOMPARE(m->bewerken()->graad, std::optional(Werk::Graad::derde));
        QCOMPARE(m->bewerken()->nummer, std::optional<qint64>(8));
        QVERIFY(m->bewerken()->id != zonder.id);
        QCOMPARE(s.a.werken().size(), 3);
    }

    // The editor's neighbours: own rows only, in the shown order.
    void buurwerk() {
        Scherm s;
        auto m = s.model();
        // Shown by title: Menuet, Sonate, Sonatine, Sonatine (Bart's).
        QCOMPARE(m->buurwerk(u"E3"_s, +1)->id, u"E2"_s);
        QCOMPARE(m->buurwerk(u"E2"_s, -1)->id, u"E3"_s);
        QVERIFY(!m->buurwerk(u"E3"_s, -1));
        QVERIFY(!m->buurwerk(u"E1"_s, +1)); // the borrowed Sonatine after it does not count
        QVERIFY(!m->buurwerk(u"B1"_s, -1));
    }

    // The star flips an own work and saves it; a borrowed one's belongs to its owner.
    void ster() {
        Scherm s;
        auto m = s.model();
        m->wisselFavoriet(u"E2"_s);
        QVERIFY(s.a.werkMetId(u"E2"_s)->favoriet);
        m->wisselFavoriet(u"B1"_s);
        QVERIFY(!s.a.werkMetId(u"B1"_s));
        Werkrij eigen;
        eigen.favoriet = true;
        QCOMPARE(Bibliotheekmodel::sterhulp(eigen), u"Haal de ster weg"_s);
        eigen.favoriet = false;
        QCOMPARE(Bibliotheekmodel::sterhulp(eigen), u"Zet er een ster bij"_s);
        eigen.eigenaarnaam = u"Bart"_s;
        QCOMPARE(Bibliotheekmodel::sterhulp(eigen), u"De ster van Bart"_s);
    }

    // The export holds the shown own works ordered by title whatever the shown order, and the search
    // only once it is delayed.
    void exporteer() {
        Scherm s;
        auto m = s.model();
        m->zetZoek(u"Sona"_s);
        m->exporteer();
        QVERIFY(m->exporteren());
        QStringList regels = m->teBewaren()->split(u"\r\n"_s);
        QCOMPARE(regels.size(), 4); // the search is not delayed yet
        s.wekker.verzet(Bibliotheekmodel::zoekvertraging);
        m->zetVolgorde({{u"titel"_s, false}});
        m->exporteer();
        regels = m->teBewaren()->split(u"\r\n"_s);
        QCOMPARE(regels.size(), 3);
        QVERIFY(regels[0].startsWith(QChar(0xFEFF) + u"Titel;Componist;"_s));
        QVERIFY(regels[1].startsWith(u"Sonate;"_s) && regels[1].endsWith(u";nee;;E2"_s));
        QVERIFY(regels[2].startsWith(u"Sonatine;"_s) && regels[2].endsWith(u";ja;;E1"_s));
        m->zetExporteren(false);
        QVERIFY(!m->teBewaren());
    }

    // A group hour as the chooser's target: the hour's id, named after its subject.
    void groepsdoel() {
        Lesuur uur = lesuur(u"U1"_s, u"A1"_s);
        uur.vak = u" samenspel "_s;
        const Bibliotheekmodel::Repertoiredoel doel = Bibliotheekmodel::groepsdoel(uur);
        QCOMPARE(doel.soort, Bibliotheekmodel::Repertoiredoel::Soort::groep);
        QCOMPARE(doel.id, u"U1"_s);
        QCOMPARE(doel.naam, u"Samenspel"_s);
        QCOMPARE(Bibliotheekmodel::groepsdoel(lesuur(u"U2"_s, u"A1"_s)).naam, u"Groepsles"_s);
    }

    // Which empty text shows: none with rows, the filter text while a filter (a blank search too) is set.
    void leegtekst() {
        Scherm s;
        auto m = s.model();
        QVERIFY(!m->leegtekst());
        m->zetVanFilter(u"Niemand"_s);
        QCOMPARE(m->leegtekst(), std::optional(u"Niets gevonden met deze filters."_s));
        m->wisFilters();
        m->zetZoek(u"   "_s);
        QVERIFY(m->filtersActief());
        s.a.zetWerken({});
        s.a.zetGeleend({});
        QCOMPARE(m->leegtekst(), std::optional(u"Niets gevonden met deze filters."_s));
        m->wisFilters();
        QCOMPARE(m->leegtekst(), std::optional(u"Nog geen werken. Voeg er een toe of lees een lijst in."_s));
    }
};

QTEST_GUILESS_MAIN(BibliotheekmodelTest)
#include "BibliotheekmodelTest.moc"
