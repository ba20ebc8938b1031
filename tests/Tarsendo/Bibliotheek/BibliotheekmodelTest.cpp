// The library screen's state: how each of its three uses starts, the delayed search, the filters and
// the rows it hands the table.
#include "../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Werk werk(const QString& id, const QString& titel, bool favoriet = false) {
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
        a.zetWerken(
            {werk(u"E1"_s, u"Sonatine"_s, true), werk(u"E2"_s, u"Sonate"_s), werk(u"E3"_s, u"Menuet"_s)});
        Deling d;
        d.id = u"D1"_s;
        d.eigenaarId = u"U2"_s;
        d.eigenaarNaam = u"Bart"_s;
        d.ontvangerId = u"L1"_s;
        a.zetGeleend({{u"U2"_s, {werk(u"B1"_s, u"Sonatine"_s, true)}}});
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
        scherm.a.zetWerken({werk(u"E1"_s, u"Sonatine"_s)});
        QCOMPARE(gegevens.count(), 1);
        QCOMPARE(ids(m->kastgegevens()), (QStringList{u"E1"_s, u"B1"_s}));

        Bibliotheekkolommen kolommen = m->kolommen();
        kolommen.zetSchakelaar(u"van"_s, true);
        m->zetKolommen(kolommen);
        QCOMPARE(scherm.model()->kolommen(), kolommen);
    }
};

QTEST_GUILESS_MAIN(BibliotheekmodelTest)
#include "BibliotheekmodelTest.moc"
