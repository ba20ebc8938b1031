// The library's rows for the item view: sorting through the header, the first key shown, and the
// selection found again by row key after the rows are taken anew.
#include "../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"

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
        QSignalSpy hersteld(&rijen, &Bibliotheekrijen::selectieHersteld);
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
