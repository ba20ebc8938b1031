// The student card without a display: its debounced saving on a wekker the test moves on, the header's
// name, the optional link to the record and the height it takes.
#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Leerlingen/LeerlingkaartModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Kaart {
    Opstelling o;
    NepWekker wekker;
    Administratie& a = o.maak();
    int naarFiche = 0;
    std::unique_ptr<LeerlingkaartModel> model;

    explicit Kaart(Leerling l = leerling(u"L1"_s, u"A"_s), bool metFiche = true) {
        a.zetLeerlingen({l});
        model = std::make_unique<LeerlingkaartModel>(
            a, l, metFiche ? std::function<void()>([this] { ++naarFiche; }) : std::function<void()>(),
            wekker);
    }
    qsizetype saves() const { return o.schrijfacties().count(u"bewaarLeerling L1"_s); }
    Leerling opgeslagen() const { return *a.leerlingMetId(u"L1"_s); }
};

} // namespace

class LeerlingkaartModelTest : public QObject {
    Q_OBJECT

private slots:
    // Two edits less than a second apart: one save, a second after the second edit.
    void tweeSnelleWijzigingenEenBewaring() {
        Kaart k;
        k.model->kopie().wijzig([](Leerling& l) { l.voornaam = u"Anna"_s; });
        k.wekker.verzet(600ms);
        k.model->kopie().wijzig([](Leerling& l) { l.notitie = u"Speelt graag Bach"_s; });
        k.wekker.verzet(999ms);
        QCOMPARE(k.saves(), 0);
        k.wekker.verzet(1ms);
        QCOMPARE(k.saves(), 1);
        QCOMPARE(k.opgeslagen().voornaam, u"Anna"_s);
        QCOMPARE(k.opgeslagen().notitie, std::optional(u"Speelt graag Bach"_s));
        k.wekker.verzet(10s);
        QCOMPARE(k.saves(), 1);
    }

    void sluitenBinnenDieSecondeBewaartMeteen() {
        Kaart k;
        QSignalSpy sluiten(k.model.get(), &LeerlingkaartModel::sluiten);
        k.model->kopie().wijzig([](Leerling& l) { l.familienaam = u"Janssens"_s; });
        k.wekker.verzet(500ms);
        k.model->sluit();
        QCOMPARE(k.saves(), 1);
        QCOMPARE(k.opgeslagen().familienaam, u"Janssens"_s);
        QCOMPARE(sluiten.count(), 1);
        k.wekker.verzet(2s);
        QCOMPARE(k.saves(), 1);
    }

    // Closing without a change, or a card that goes away, writes nothing that was not changed.
    void zonderWijzigingGeenBewaring() {
        Kaart k;
        k.model->sluit();
        k.model.reset();
        QCOMPARE(k.saves(), 0);
    }

    void wegBewaartWatWacht() {
        Kaart k;
        k.model->kopie().wijzig([](Leerling& l) { l.adres = u"Markt 1"_s; });
        k.model.reset();
        QCOMPARE(k.saves(), 1);
        QCOMPARE(k.opgeslagen().adres, std::optional(u"Markt 1"_s));
    }

    // A new characteristic is listed at once and saved with the next save, after the others.
    void nieuwKenmerkAchteraan() {
        Leerling l = leerling(u"L1"_s, u"A"_s);
        l.kenmerken = {Kenmerk::eigen(u"Bril"_s, dagInBrussel(2025, 1, 1), std::nullopt)};
        Kaart k(l);
        const Kenmerk nieuw = Kenmerk::eigen(u"Dyslexie"_s, dagInBrussel(2025, 9, 1), std::nullopt);
        k.model->voegKenmerkToe(nieuw);
        QCOMPARE(k.model->leerling().kenmerken.size(), 2);
        QCOMPARE(k.model->leerling().kenmerken.last(), nieuw);
        QCOMPARE(k.saves(), 0);
        k.wekker.verzet(1s);
        QCOMPARE(k.opgeslagen().kenmerken.last(), nieuw);
    }

    // A photo key is saved at once: the old photo may only go once nobody refers to it.
    void fotoMeteenBewaard() {
        Kaart k;
        k.model->zetFoto(u"F1"_s);
        QCOMPARE(k.saves(), 1);
        QCOMPARE(k.opgeslagen().foto, std::optional(u"F1"_s));
        QVERIFY(!k.model->wachtend());
    }

    void naamloos() {
        Kaart k(leerling(u"L1"_s, u"A"_s, {}, {}));
        QVERIFY(k.model->isNaamloos());
        QCOMPARE(k.model->naam(), u"Naamloze leerling"_s);
        QSignalSpy gewijzigd(k.model.get(), &LeerlingkaartModel::gewijzigd);
        k.model->kopie().wijzig([](Leerling& l) { l.familienaam = u"Peeters"_s; });
        QCOMPARE(gewijzigd.count(), 1);
        QVERIFY(!k.model->isNaamloos());
        QCOMPARE(k.model->naam(), u"Peeters"_s);
    }

    void fichelink() {
        Kaart zonder(leerling(u"L1"_s, u"A"_s), false);
        QVERIFY(!zonder.model->heeftFichelink());
        zonder.model->naarFiche();
        Kaart met;
        QVERIFY(met.model->heeftFichelink());
        met.model->naarFiche();
        QCOMPARE(met.naarFiche, 1);
    }

    void hoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("hoogte");
        QTest::newRow("geen venster") << std::optional<int>() << 880;
        QTest::newRow("300") << std::optional(300) << 420;
        QTest::newRow("640") << std::optional(640) << 640;
        QTest::newRow("2000") << std::optional(2000) << 880;
    }
    void hoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, hoogte);
        QCOMPARE(LeerlingkaartModel::hoogte(beschikbaar), hoogte);
    }
};

QTEST_GUILESS_MAIN(LeerlingkaartModelTest)
#include "LeerlingkaartModelTest.moc"
