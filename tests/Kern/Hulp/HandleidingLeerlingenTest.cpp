/*
 * Checks the help topic leerlingen: its cards by position, and the card id that a typed question
 * should lead to. The rows live in the _data slots, and Qt Test runs the matching slot once for
 * each of them. Several cards lie close together in wording, so the search table is the larger
 * part and guards the borders between them.
 */
#include "Handleidingtoets.h"

#include <QTest>

using namespace Handleidingtoets;

class HandleidingLeerlingenTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order: id, title, destination and whether the tablet has steps of its own.
    void kaarten_data() {
        kaartkolommen();
        // The first argument is the card's place in the topic, so reordering the cards means
        // renumbering these rows.
        kaartrij(0, "leerling-toevoegen", "Een nieuwe leerling toevoegen", "nieuweLeerling", false);
        kaartrij(1, "leerlingen-importeren", "Leerlingen importeren uit een lijst", "importeren", false);
        kaartrij(2, "leerlingen-exporteren", "Leerlingen exporteren", "exporteren", false);
        kaartrij(3, "leerlinggegevens", "De gegevens van een leerling aanpassen", "alleLeerlingen", false);
        kaartrij(4, "meerdere-bewerken", "Meerdere leerlingen tegelijk aanpassen", "leerlingentabel", false);
        kaartrij(5, "tweede-vak", "Een tweede vak toevoegen, bv. samenspel", "alleLeerlingen", false);
        kaartrij(6, "archiveren", "Een leerling archiveren of verwijderen", "gearchiveerdeLeerlingen", false);
        kaartrij(7, "onvolledig", "Leerlingen die nog aangevuld moeten worden", "onvolledigeLeerlingen",
                 false);
    }

    // The 8 stands for rows 0 to 7 and changes along with them.
    void kaarten() { toetsKaarten(Hulponderwerp::leerlingen, 8); }

    // What a teacher would type finds the card among the first three.
    void zoeken_data() {
        zoekkolommen();
        zoekrij("nieuwe leerling aanmaken", "leerling-toevoegen");
        zoekrij("een leerling bijmaken", "leerling-toevoegen");
        zoekrij("waar voeg ik een kind toe", "leerling-toevoegen");
        zoekrij("leerlingen inlezen uit een bestand", "leerlingen-importeren");
        zoekrij("csv bestand met leerlingen", "leerlingen-importeren");
        zoekrij("de leerlingenlijst van de school overnemen", "leerlingen-importeren");
        // Import and export share words such as lijst and leerlingen. This phrase has no verb and
        // expects the import card, whereas "lijst van leerlingen wegschrijven" expects the export
        // card.
        zoekrij("excel-lijst met leerlingen", "leerlingen-importeren");
        zoekrij("leerlingen exporteren naar een bestand", "leerlingen-exporteren");
        zoekrij("een back-up van mijn leerlingenlijst", "leerlingen-exporteren");
        zoekrij("lijst van leerlingen wegschrijven", "leerlingen-exporteren");
        zoekrij("adres van een leerling wijzigen", "leerlinggegevens");
        zoekrij("telefoonnummer van de mama invullen", "leerlinggegevens");
        zoekrij("e-mailadres ouders aanpassen", "leerlinggegevens");
        zoekrij("geboortedatum van een leerling aanpassen", "leerlinggegevens");
        // The word leerjaar does not decide the card: changing it for many pupils at once belongs
        // to meerdere-bewerken, and pupils who lack one belong to onvolledig.
        zoekrij("leerjaar van veel leerlingen tegelijk veranderen", "meerdere-bewerken");
        zoekrij("meerdere leerlingen selecteren en bewerken", "meerdere-bewerken");
        zoekrij("leerling volgt ook samenspel", "tweede-vak");
        zoekrij("tweede instrument voor een leerling", "tweede-vak");
        // Inschrijven here means adding a group subject for a pupil, so the row expects tweede-vak
        // and not leerling-toevoegen. Keywords added to the latter for enrolling can push this
        // card down.
        zoekrij("leerling ook inschrijven voor groepsmusiceren", "tweede-vak");
        zoekrij("groepsmusiceren erbij voor een leerling", "tweede-vak");
        zoekrij("leerling inschrijven voor een groepsvak", "tweede-vak");
        zoekrij("leerling gestopt", "archiveren");
        zoekrij("een leerling verwijderen", "archiveren");
        zoekrij("gearchiveerde leerling terughalen", "archiveren");
        zoekrij("een leerling die vertrokken is", "archiveren");
        zoekrij("leerlingen zonder leerjaar", "onvolledig");
        zoekrij("wat ontbreekt er nog bij mijn leerlingen", "onvolledig");
        zoekrij("rode aandacht leerlingen in de zijbalk", "onvolledig");
    }

    // Each of the 28 rows above is a run of its own, so one phrase that misses its card does not
    // keep the others from being tried.
    void zoeken() { toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingLeerlingenTest)
#include "HandleidingLeerlingenTest.moc"
