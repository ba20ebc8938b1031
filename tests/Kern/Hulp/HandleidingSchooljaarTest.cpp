/*
 * Holds the school year topic to a fixed list of cards and to questions that must find them,
 * through the shared helpers of Handleidingtoets. Each _data slot fills the table that the slot of
 * the same name then works through row by row.
 */
#include "Handleidingtoets.h"

#include <QTest>

using namespace Handleidingtoets;

class HandleidingSchooljaarTest : public QObject {
    Q_OBJECT

private slots:
    // The school year's cards in the manual's order, each with its title, destination and tablet steps.
    void kaarten_data() {
        kaartkolommen();
        // The part after the slash is the settings page, which bestemmingsnaam adds only for the
        // kind instellingen.
        kaartrij(0, "volgend-schooljaar", "Iedereen inschrijven voor volgend schooljaar",
                 "instellingen/schooljaar", false);
        kaartrij(1, "een-leerling-volgend-jaar", "Eén leerling inschrijven voor volgend jaar",
                 "alleLeerlingen", false);
        kaartrij(2, "ander-schooljaar", "Een ander schooljaar bekijken", "instellingen/schooljaar", false);
        // True asks only that tablet steps are present; HandleidingTest::vorm checks how many
        // there may be.
        kaartrij(3, "vakanties", "Vakanties en verlofdagen", "activiteiten", true);
    }

    // Four cards on places 0 to 3; the number and the rows must change together.
    void kaarten() { toetsKaarten(Hulponderwerp::schooljaar, 4); }

    // Questions as a teacher types them: the card that answers is among the first three found.
    void zoeken_data() {
        zoekkolommen();
        zoekrij("alle leerlingen herinschrijven voor het nieuwe jaar", "volgend-schooljaar");
        zoekrij("jaarovergang in september", "volgend-schooljaar");
        zoekrij("leerling nu al inschrijven voor volgend jaar", "een-leerling-volgend-jaar");
        zoekrij("nieuwe leerling die pas in september start", "een-leerling-volgend-jaar");
        zoekrij("vorig schooljaar bekijken", "ander-schooljaar");
        zoekrij("oud schooljaar verwijderen", "ander-schooljaar");
        zoekrij("kerstvakantie lesvrij maken", "vakanties");
        zoekrij("schoolvakanties in de kalender zetten", "vakanties");
        zoekrij("verlofdag toevoegen zonder les", "vakanties");
    }

    void zoeken() { toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingSchooljaarTest)
#include "HandleidingSchooljaarTest.moc"
