/*
 * Checks the manual's timetable topic against two hand-written tables: its cards in their order,
 * and typed questions with the card each should find. Qt Test calls a _data slot first and then
 * runs the slot of the same name once per row, where the Handleidingtoets helpers fetch the row
 * and do the comparing. The rows are held against the real manual, so a title, place or
 * destination changed there has to change here too.
 */
#include "Handleidingtoets.h"

#include <QTest>

using namespace Handleidingtoets;

class HandleidingRoosterTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order: id, title, destination and whether the tablet has steps of its own.
    void kaarten_data() {
        // The columns must exist before kaartrij streams its values into them, in the same order
        // and types.
        kaartkolommen();
        kaartrij(0, "lesuren-maken", "Lesuren maken in het weekrooster", "weekrooster", false);
        kaartrij(1, "lesmoment-formulier", "Een lesmoment toevoegen met een formulier", "nieuwLesmoment",
                 false);
        kaartrij(2, "leerling-in-lesuur", "Een leerling in een lesuur zetten", "weekrooster", false);
        kaartrij(3, "lesmomenten-ingeven", "Ingeven wanneer een leerling kan, en wat de voorkeur heeft",
                 "alleLeerlingen", false);
        kaartrij(4, "voorlopig-lesrooster", "Een voorlopig lesrooster samenstellen", "voorlopigLesrooster",
                 false);
        // This card and the next open the same destination, so place, id and title tell them
        // apart.
        kaartrij(5, "lesmomenten-lijst", "Zien wie er in een lesuur zit", "lesmomenten", false);
        kaartrij(6, "rooster-volgend-jaar", "Het rooster van volgend schooljaar opzetten", "lesmomenten",
                 false);
    }

    // The count is compared first in every row, so adding one card to the topic fails all seven
    // rows. A new card needs its own row, a higher number here and higher counts in
    // HandleidingTest::omvang.
    void kaarten() { toetsKaarten(Hulponderwerp::rooster, 7); }

    // What a teacher would type finds the card among the first three.
    void zoeken_data() {
        zoekkolommen();
        // The question is also the row's name, so a failing phrase can be read straight from the
        // test output.
        zoekrij("lesuur maken in het rooster", "lesuren-maken");
        zoekrij("een groepsles toevoegen in het weekrooster", "lesuren-maken");
        zoekrij("weekrooster afdrukken", "lesuren-maken");
        zoekrij("vaste lesuren van de week ingeven", "lesuren-maken");
        zoekrij("lesmoment met begin en einde ingeven", "lesmoment-formulier");
        zoekrij("nieuw lesmoment van 16u tot 16u30", "lesmoment-formulier");
        zoekrij("lesmoment met een lokaal toevoegen", "lesmoment-formulier");
        zoekrij("leerling in een lesuur slepen", "leerling-in-lesuur");
        zoekrij("een leerling op een ander uur zetten", "leerling-in-lesuur");
        zoekrij("leerling uit een lesuur halen", "leerling-in-lesuur");
        zoekrij("beschikbaarheid van een leerling ingeven", "lesmomenten-ingeven");
        zoekrij("wanneer kan een leerling komen", "lesmomenten-ingeven");
        zoekrij("voorkeursmoment van een leerling", "lesmomenten-ingeven");
        zoekrij("automatisch een lesrooster maken", "voorlopig-lesrooster");
        zoekrij("leerlingen verdelen over de uren", "voorlopig-lesrooster");
        zoekrij("voorstel van indeling doorvoeren", "voorlopig-lesrooster");
        zoekrij("wie zit er in dit uur", "lesmomenten-lijst");
        zoekrij("deelnemers van een groepsles", "lesmomenten-lijst");
        zoekrij("lijst van alle lesmomenten", "lesmomenten-lijst");
        zoekrij("rooster volgend schooljaar", "rooster-volgend-jaar");
        zoekrij("lesuren overnemen naar het nieuwe jaar", "rooster-volgend-jaar");
        zoekrij("rooster van september klaarzetten", "rooster-volgend-jaar");
    }

    void zoeken() { toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingRoosterTest)
#include "HandleidingRoosterTest.moc"
