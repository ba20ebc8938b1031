// The library's rows for the item view: sorting through the header, the first key shown, the
// selection found again by row key after the rows change, and the rows following a search, a sort and
// the store in place, as a view sees them through the model's signals.
#include "../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Werk maakWerk(const QString& id, const QString& titel, Werk::Graad graad) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.graad = graad;
    return w;
}

QStringList titels(const Bibliotheekrijen& rijen) {
    QStringList uit;
    for (int i = 0; i < rijen.rowCount(); ++i)
        uit.append(rijen.data(rijen.index(i, 0)).toString());
    return uit;
}

Werk maakWerk(const QString& id, const QString& titel, const QString& componist,
              std::optional<QString> arrangeur, QStringList tags, QStringList opsomming) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = componist;
    w.arrangeur = std::move(arrangeur);
    w.tags = std::move(tags);
    w.opsomming = std::move(opsomming);
    return w;
}

QStringList sleutels(const QAbstractItemModel& rijen) {
    QStringList uit;
    for (int i = 0; i < rijen.rowCount(); ++i)
        uit.append(rijen.index(i, 0).data(Bibliotheekrijen::sleutelRol).toString());
    return uit;
}

// The rows as a view keeps them: only what the model's signals say, read when they say it. A model
// whose steps do not describe its change leaves another list here than the model holds.
struct Spiegel {
    QStringList sleutels;
    QStringList titels;
    int resets = 0;
    int verwijderd = 0;
    int ingevoegd = 0;
    int herschikt = 0;
    int veranderd = 0;

    explicit Spiegel(const QAbstractItemModel& m) {
        const auto lees = [&m](int rij, int kolom) {
            return m.index(rij, kolom).data(Bibliotheekrijen::sleutelRol);
        };
        const auto alles = [this, &m, lees] {
            sleutels.clear();
            titels.clear();
            for (int r = 0; r < m.rowCount(); ++r) {
                sleutels.append(lees(r, 0).toString());
                titels.append(m.index(r, 0).data().toString());
            }
        };
        alles();
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this, alles] {
            ++resets;
            alles();
        });
        QObject::connect(&m, &QAbstractItemModel::layoutChanged, [this, alles] {
            ++herschikt;
            alles();
        });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int van, int tot) {
            ++verwijderd;
            sleutels.remove(van, tot - van + 1);
            titels.remove(van, tot - van + 1);
        });
        QObject::connect(&m, &QAbstractItemModel::rowsInserted,
                         [this, &m, lees](const QModelIndex&, int van, int tot) {
                             ++ingevoegd;
                             for (int r = van; r <= tot; ++r) {
                                 sleutels.insert(r, lees(r, 0).toString());
                                 titels.insert(r, m.index(r, 0).data().toString());
                             }
                         });
        QObject::connect(&m, &QAbstractItemModel::dataChanged,
                         [this, &m](const QModelIndex& van, const QModelIndex& tot) {
                             ++veranderd;
                             for (int r = van.row(); r <= tot.row(); ++r)
                                 titels[r] = m.index(r, 0).data().toString();
                         });
    }
};

// Own works whose search texts differ in each field the search reads (and in the category, which it
// does not), and a colleague's work with the id of an own one.
struct Zoekkast : Opstelling {
    NepWekker wekker;
    Administratie& a = maak();

    Zoekkast() {
        Werk etude = maakWerk(u"E1"_s, u"Étude in a"_s, u"Czerny"_s, {}, {u"techniek"_s}, {});
        etude.graad = Werk::Graad::tweede;
        etude.nummer = 7;
        Werk sonatine = maakWerk(u"E3"_s, u"Sonatine"_s, u"Clementi"_s, {}, {u"examen"_s}, {});
        sonatine.categorie = u"Klassiek"_s;
        a.zetWerken({etude, maakWerk(u"E2"_s, u"etude 2"_s, u"Burgmüller"_s, {}, {}, {}), sonatine,
                     maakWerk(u"E4"_s, u"Menuet"_s, u"Bach"_s, u"Czerny"_s, {}, {}),
                     maakWerk(u"E5"_s, u"Air"_s, u"Bach"_s, {}, {}, {u"Sarabande"_s, u"Gigue"_s}),
                     maakWerk(u"E6"_s, u"Gymnopédie 1"_s, u"Satie"_s, {}, {}, {}),
                     maakWerk(u"E7"_s, u"Wals"_s, u"Bartók"_s, {}, {}, {}),
                     maakWerk(u"E8"_s, u"Prelude"_s, u"Bach"_s, {}, {}, {})});
        Deling deling;
        deling.id = u"D1"_s;
        deling.eigenaarId = u"U2"_s;
        deling.eigenaarNaam = u"Bart"_s;
        deling.ontvangerId = u"L1"_s;
        a.zetGeleend({{u"U2"_s, {maakWerk(u"E1"_s, u"Bolero"_s, u"Ravel"_s, {}, {}, {})}}});
        a.zetGedeeldMetMij({deling});
    }

    void zoek(Bibliotheekmodel& model, const QString& tekst) {
        model.zetZoek(tekst);
        wekker.verzet(Bibliotheekmodel::zoekvertraging);
    }

    // The rows the filter gives a model made anew for the same search and order.
    QStringList verseSleutels(const QString& tekst, const QList<Werkvolgorde::Sleutel>& volgorde) {
        Bibliotheekmodel vers(a, true, false, {}, nullptr, wekker);
        vers.zetVolgorde(volgorde);
        zoek(vers, tekst);
        QStringList uit;
        for (const Werkrij& rij : vers.kastgegevens().rijen)
            uit.append(rij.sleutel);
        return uit;
    }
};

} // namespace

class BibliotheekrijenTest : public QObject {
    Q_OBJECT

private slots:
    void sorterenEnSelectie() {
        Opstelling opstelling;
        NepWekker wekker;
        Administratie& a = opstelling.maak();
        a.zetWerken({maakWerk(u"E1"_s, u"Etude 10"_s, Werk::Graad::derde),
                     maakWerk(u"E2"_s, u"etude 2"_s, Werk::Graad::tweede),
                     maakWerk(u"E3"_s, u"Air"_s, Werk::Graad::derde)});
        Bibliotheekmodel model(a, true, false, {}, nullptr, wekker);
        Bibliotheekrijen rijen(model);
        QCOMPARE(rijen.columnCount(), 14);
        QCOMPARE(rijen.headerData(4, Qt::Horizontal).toString(), u"Kastnummer"_s);
        QCOMPARE(titels(rijen), (QStringList{u"Air"_s, u"etude 2"_s, u"Etude 10"_s}));
        QCOMPARE(rijen.sorteerkolom(), 0);
        QCOMPARE(rijen.data(rijen.index(1, 3)).toString(), u"2e graad"_s);
        QCOMPARE(rijen.data(rijen.index(1, 0), Bibliotheekrijen::sleutelRol).toString(), u"E2"_s);

        model.zetSelectie({u"E1"_s, u"E3"_s});
        QSignalSpy hersteld(&rijen, &Bibliotheekrijen::bijgewerkt);
        // By grade descending, the title breaking ties.
        rijen.sort(3, Qt::DescendingOrder);
        QCOMPARE(model.volgorde(), (QList<Werkvolgorde::Sleutel>{{u"graad"_s, false}, {u"titel"_s, true}}));
        QCOMPARE(titels(rijen), (QStringList{u"Air"_s, u"Etude 10"_s, u"etude 2"_s}));
        QCOMPARE(rijen.sorteerkolom(), 3);
        QCOMPARE(rijen.sorteerrichting(), Qt::DescendingOrder);
        QCOMPARE(hersteld.count(), 1);
        QCOMPARE(rijen.geselecteerdeRijen(), (QList<int>{0, 1}));

        // The menu column sorts nothing.
        rijen.sort(13);
        QCOMPARE(rijen.sorteerkolom(), 3);

        // The store changes: rows anew, the selection follows its ids.
        a.zetWerken({maakWerk(u"E3"_s, u"Air"_s, Werk::Graad::derde),
                     maakWerk(u"E4"_s, u"Bolero"_s, Werk::Graad::vierde)});
        QCOMPARE(titels(rijen), (QStringList{u"Bolero"_s, u"Air"_s}));
        QCOMPARE(rijen.geselecteerdeRijen(), (QList<int>{1}));
        QCOMPARE(hersteld.count(), 2);
    }

    // A search typed after another one (or after none): the rows a view holds by the model's signals
    // are those a model made anew for that search shows, and it only hides and shows rows, as a filter
    // proxy does: nothing starts anew, moves or is announced as changed. The
    // search reads title, composer, arranger, the number with its grade, keywords and parts, case
    // folded but accents kept.
    void zoekenInPlaats_data() {
        QTest::addColumn<QString>("eerder");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("titels");
        const QStringList alle{u"Air"_s,    u"Bolero"_s,  u"etude 2"_s,  u"Étude in a"_s, u"Gymnopédie 1"_s,
                               u"Menuet"_s, u"Prelude"_s, u"Sonatine"_s, u"Wals"_s};
        QTest::newRow("titel") << QString() << u"etude"_s << QStringList{u"etude 2"_s};
        QTest::newRow("met accent") << QString() << u"étude"_s << QStringList{u"Étude in a"_s};
        QTest::newRow("hoofdletters met accent") << QString() << u"ÉTUDE"_s << QStringList{u"Étude in a"_s};
        QTest::newRow("accent in het werk") << QString() << u"pédie"_s << QStringList{u"Gymnopédie 1"_s};
        QTest::newRow("componist") << QString() << u"bach"_s
                                   << QStringList{u"Air"_s, u"Menuet"_s, u"Prelude"_s};
        QTest::newRow("componist en arrangeur")
            << QString() << u"czerny"_s << QStringList{u"Étude in a"_s, u"Menuet"_s};
        QTest::newRow("componist zonder accent") << QString() << u"bartok"_s << QStringList{};
        QTest::newRow("nummer met graad") << QString() << u"2.7"_s << QStringList{u"Étude in a"_s};
        QTest::newRow("trefwoord") << QString() << u"examen"_s << QStringList{u"Sonatine"_s};
        QTest::newRow("deel") << QString() << u"gigue"_s << QStringList{u"Air"_s};
        QTest::newRow("categorie niet") << QString() << u"klassiek"_s << QStringList{};
        QTest::newRow("geleend") << QString() << u"ravel"_s << QStringList{u"Bolero"_s};
        QTest::newRow("geen treffer") << QString() << u"xyz"_s << QStringList{};
        QTest::newRow("leeg na een zoekopdracht") << u"bach"_s << QString() << alle;
        QTest::newRow("alles na niets") << u"xyz"_s << QString() << alle;
        QTest::newRow("nauwer") << u"e"_s << u"et"_s << QStringList{u"etude 2"_s, u"Menuet"_s};
        QTest::newRow("ruimer") << u"sonat"_s << u"a"_s
                                << QStringList{u"Air"_s,    u"Bolero"_s,  u"Étude in a"_s, u"Gymnopédie 1"_s,
                                               u"Menuet"_s, u"Prelude"_s, u"Sonatine"_s,   u"Wals"_s};
        QTest::newRow("een andere") << u"bach"_s << u"czerny"_s << QStringList{u"Étude in a"_s, u"Menuet"_s};
    }
    void zoekenInPlaats() {
        QFETCH(QString, eerder);
        QFETCH(QString, zoek);
        QFETCH(QStringList, titels);
        Zoekkast kast;
        Bibliotheekmodel model(kast.a, true, false, {}, nullptr, kast.wekker);
        Bibliotheekrijen rijen(model);
        QAbstractItemModelTester controle(&rijen, QAbstractItemModelTester::FailureReportingMode::QtTest);
        kast.zoek(model, eerder);
        Spiegel spiegel(rijen);
        kast.zoek(model, zoek);
        QCOMPARE(spiegel.resets, 0);
        QCOMPARE(spiegel.herschikt, 0);
        QCOMPARE(spiegel.veranderd, 0);
        QCOMPARE(spiegel.titels, titels);
        QCOMPARE(spiegel.sleutels, kast.verseSleutels(zoek, model.volgorde()));
        QCOMPARE(sleutels(rijen), spiegel.sleutels);
    }

    // Filtering, sorting and the store changing under a search: each step reaches the view as rows
    // removed, inserted, moved or changed, never as a new start, and the tester finds no step that
    // breaks the model's rules.
    void volgtInPlaats() {
        Zoekkast kast;
        Bibliotheekmodel model(kast.a, true, false, {}, nullptr, kast.wekker);
        Bibliotheekrijen rijen(model);
        QAbstractItemModelTester controle(&rijen, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Spiegel spiegel(rijen);
        const auto klopt = [&] {
            return spiegel.sleutels == sleutels(rijen) &&
                   spiegel.sleutels == kast.verseSleutels(model.zoekVertraagd(), model.volgorde());
        };

        kast.zoek(model, u"e"_s);
        QVERIFY(klopt());
        QVERIFY(spiegel.verwijderd > 0);
        // By composer, descending: the same rows moved.
        rijen.sort(1, Qt::DescendingOrder);
        QCOMPARE(spiegel.titels.first(), u"Gymnopédie 1"_s);
        QVERIFY(klopt());
        // A work retitled and one added while the search and the order stay.
        Werk menuet = *kast.a.werkMetId(u"E4"_s);
        menuet.titel = u"Menuet in G"_s;
        kast.a.bewaarWerk(menuet);
        QVERIFY(spiegel.titels.contains(u"Menuet in G"_s));
        QVERIFY(klopt());
        kast.a.bewaarWerk(maakWerk(u"E9"_s, u"Rêverie"_s, u"Debussy"_s, {}, {}, {}));
        QVERIFY(spiegel.titels.contains(u"Rêverie"_s));
        QVERIFY(klopt());
        kast.a.verwijderWerk(u"E5"_s);
        QVERIFY(!spiegel.titels.contains(u"Air"_s));
        QVERIFY(klopt());
        // A grade filter on top, then everything off.
        model.zetGraadFilter(Werk::Graad::tweede);
        QCOMPARE(spiegel.titels, QStringList{u"Étude in a"_s});
        model.wisFilters();
        QCOMPARE(spiegel.titels.size(), 9);
        QVERIFY(klopt());
        rijen.sort(0, Qt::AscendingOrder);
        QVERIFY(klopt());
        QCOMPARE(spiegel.resets, 0);
        QVERIFY(spiegel.ingevoegd > 0);
    }

    // An own work and a colleague's with the same id are two rows, each selected by its own key.
    void gelijkeId() {
        Opstelling opstelling;
        NepWekker wekker;
        Administratie& a = opstelling.maak();
        a.zetWerken({maakWerk(u"E1"_s, u"Air"_s, Werk::Graad::derde)});
        Deling deling;
        deling.id = u"D1"_s;
        deling.eigenaarId = u"U2"_s;
        deling.eigenaarNaam = u"Bart"_s;
        deling.ontvangerId = u"L1"_s;
        a.zetGeleend({{u"U2"_s, {maakWerk(u"E1"_s, u"Bolero"_s, Werk::Graad::vierde)}}});
        a.zetGedeeldMetMij({deling});
        Bibliotheekmodel model(a, true, false, {}, nullptr, wekker);
        Bibliotheekrijen rijen(model);
        QCOMPARE(titels(rijen), (QStringList{u"Air"_s, u"Bolero"_s}));
        QCOMPARE(rijen.data(rijen.index(0, 0), Bibliotheekrijen::sleutelRol).toString(), u"E1"_s);
        QCOMPARE(rijen.data(rijen.index(1, 0), Bibliotheekrijen::sleutelRol).toString(), u"U2|E1"_s);
        model.zetSelectie({u"U2|E1"_s});
        QCOMPARE(rijen.geselecteerdeRijen(), QList<int>{1});
        model.zetSelectie({u"E1"_s});
        QCOMPARE(rijen.geselecteerdeRijen(), QList<int>{0});
    }
};

QTEST_GUILESS_MAIN(BibliotheekrijenTest)
#include "BibliotheekrijenTest.moc"
