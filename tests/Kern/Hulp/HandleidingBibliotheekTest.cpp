/*
 * Checks the help topic bibliotheek with two tables, one of cards by position and one of search
 * phrases with the card id each should lead to. Qt Test feeds the rows of a _data slot one by one
 * to the slot named without that ending, and the shared helpers do the checking.
 */
#include "Handleidingtoets.h"

#include <QTest>

using namespace Handleidingtoets;

class HandleidingBibliotheekTest : public QObject {
    Q_OBJECT

private slots:
    // The library's cards in the manual's order, each with its title, destination and tablet steps.
    void kaarten_data() {
        kaartkolommen();
        kaartrij(0, "werk-toevoegen", "Een werk in de bibliotheek zetten", "bibliotheek", false);
        kaartrij(1, "bibliotheek-importeren", "De bibliotheek importeren of exporteren", "bibliotheek",
                 false);
        kaartrij(2, "lijsten-beheren", "Categorieën, trefwoorden en instrumenten beheren", "bibliotheek",
                 false);
        kaartrij(3, "bibliotheek-zoeken", "Een werk zoeken, favorieten en partituren bekijken", "bibliotheek",
                 true);
        kaartrij(4, "bibliotheek-kolommen", "Kolommen in de bibliotheek kiezen", "bibliotheek", true);
        // The one card of this topic that leads to vandaag and not to the bibliotheek page.
        kaartrij(5, "repertoire", "Een werk op het repertoire van een leerling zetten", "vandaag", true);
    }

    // The 6 goes with rows 0 to 5 and has to follow when a card is added or removed.
    void kaarten() { toetsKaarten(Hulponderwerp::bibliotheek, 6); }

    // Questions as a teacher types them: the card that answers is among the first three found.
    void zoeken_data() {
        zoekkolommen();
        // Shares the word componist with "werk terugvinden op componist" below, yet expects
        // another card: entering a composer belongs to werk-toevoegen, searching by one to
        // bibliotheek-zoeken. A keyword moved between these cards can upset either row.
        zoekrij("Waar typ ik de componist van een nieuw stuk?", "werk-toevoegen");
        zoekrij("bladmuziek opladen bij een werk", "werk-toevoegen");
        zoekrij("mijn excel-lijst met werken inlezen", "bibliotheek-importeren");
        zoekrij("bibliotheek wegschrijven naar een bestand", "bibliotheek-importeren");
        zoekrij("alle partituren tegelijk opladen uit een map", "bibliotheek-importeren");
        zoekrij("categorie een andere naam geven", "lijsten-beheren");
        zoekrij("lijst van instrumenten aanpassen", "lijsten-beheren");
        zoekrij("tag verwijderen", "lijsten-beheren");
        zoekrij("werk terugvinden op componist", "bibliotheek-zoeken");
        zoekrij("alleen mijn favoriete stukken tonen", "bibliotheek-zoeken");
        zoekrij("partituur op volledig scherm", "bibliotheek-zoeken");
        zoekrij("extra kolom tonen in de bibliotheek", "bibliotheek-kolommen");
        zoekrij("werken sorteren op graad", "bibliotheek-kolommen");
        zoekrij("leerling een stuk laten instuderen", "repertoire");
        zoekrij("welke werken speelt dit kind", "repertoire");
    }

    void zoeken() { toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingBibliotheekTest)
#include "HandleidingBibliotheekTest.moc"
