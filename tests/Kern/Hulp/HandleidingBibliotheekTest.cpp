#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Hulpzoeker& bibliotheekzoeker() {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    return zoeker;
}

QStringList bibliotheekIds(const QList<Hulpfiche>& fiches) {
    QStringList ids;
    for (const Hulpfiche& fiche : fiches)
        ids.append(fiche.id);
    return ids;
}

} // namespace

class HandleidingBibliotheekTest : public QObject {
    Q_OBJECT

private slots:
    // The library's cards in the manual's order, each with its title, destination and tablet steps.
    void kaarten_data() {
        QTest::addColumn<int>("plaats");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bestemming");
        QTest::addColumn<bool>("ipad");
        const auto rij = [](int plaats, const QString& id, const QString& titel, const QString& bestemming,
                            bool ipad) {
            QTest::newRow(qPrintable(id)) << plaats << id << titel << bestemming << ipad;
        };
        rij(0, u"werk-toevoegen"_s, u"Een werk in de bibliotheek zetten"_s, u"Bibliotheek"_s, false);
        rij(1, u"bibliotheek-importeren"_s, u"De bibliotheek importeren of exporteren"_s, u"Bibliotheek"_s,
            false);
        rij(2, u"lijsten-beheren"_s, u"Categorieën, trefwoorden en instrumenten beheren"_s, u"Bibliotheek"_s,
            false);
        rij(3, u"bibliotheek-zoeken"_s, u"Een werk zoeken, favorieten en partituren bekijken"_s,
            u"Bibliotheek"_s, true);
        rij(4, u"bibliotheek-kolommen"_s, u"Kolommen in de bibliotheek kiezen"_s, u"Bibliotheek"_s, true);
        rij(5, u"repertoire"_s, u"Een werk op het repertoire van een leerling zetten"_s, u"Vandaag"_s, true);
    }

    void kaarten() {
        QFETCH(int, plaats);
        QFETCH(QString, id);
        QFETCH(QString, titel);
        QFETCH(QString, bestemming);
        QFETCH(bool, ipad);
        // The rows of the table are the whole topic, in this order.
        const QList<Hulpfiche>& fiches = Handleiding::fiches(Hulponderwerp::bibliotheek);
        QCOMPARE(fiches.size(), 6);
        const Hulpfiche& fiche = fiches.at(plaats);
        QCOMPARE(fiche.id, id);
        QCOMPARE(fiche.titel, titel);
        QVERIFY(fiche.bestemming);
        QCOMPARE(fiche.bestemming->titel(), bestemming);
        QCOMPARE(fiche.ipadStappen.has_value(), ipad);
    }

    // Questions as a teacher types them: the card that answers is among the first three found.
    void zoeken_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("id");
        const auto rij = [](const QString& vraag, const QString& id) {
            QTest::newRow(qPrintable(vraag)) << vraag << id;
        };
        rij(u"Waar typ ik de componist van een nieuw stuk?"_s, u"werk-toevoegen"_s);
        rij(u"bladmuziek opladen bij een werk"_s, u"werk-toevoegen"_s);
        rij(u"mijn excel-lijst met werken inlezen"_s, u"bibliotheek-importeren"_s);
        rij(u"bibliotheek wegschrijven naar een bestand"_s, u"bibliotheek-importeren"_s);
        rij(u"alle partituren tegelijk opladen uit een map"_s, u"bibliotheek-importeren"_s);
        rij(u"categorie een andere naam geven"_s, u"lijsten-beheren"_s);
        rij(u"lijst van instrumenten aanpassen"_s, u"lijsten-beheren"_s);
        rij(u"tag verwijderen"_s, u"lijsten-beheren"_s);
        rij(u"werk terugvinden op componist"_s, u"bibliotheek-zoeken"_s);
        rij(u"alleen mijn favoriete stukken tonen"_s, u"bibliotheek-zoeken"_s);
        rij(u"partituur op volledig scherm"_s, u"bibliotheek-zoeken"_s);
        rij(u"extra kolom tonen in de bibliotheek"_s, u"bibliotheek-kolommen"_s);
        rij(u"werken sorteren op graad"_s, u"bibliotheek-kolommen"_s);
        rij(u"leerling een stuk laten instuderen"_s, u"repertoire"_s);
        rij(u"welke werken speelt dit kind"_s, u"repertoire"_s);
    }

    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        const QStringList gevonden = bibliotheekIds(bibliotheekzoeker().zoek(vraag, 3));
        QVERIFY2(gevonden.contains(id), qPrintable(gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingBibliotheekTest)
#include "HandleidingBibliotheekTest.moc"
