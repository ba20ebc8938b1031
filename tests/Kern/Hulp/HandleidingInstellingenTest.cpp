#include "Handleidingtoets.h"

#include <QTest>

using namespace Handleidingtoets;

class HandleidingInstellingenTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order, each with its title, destination and whether the tablet has steps.
    void fiches_data() {
        kaartkolommen();
        kaartrij(0, "academie-toevoegen", "Een tweede academie toevoegen", "nieuweAcademie", false);
        kaartrij(1, "vakken", "Vakken van een academie", "instellingen/academies", false);
        // Review later: the settings page keeps no rooms; the card sends the teacher to the lesson
        // moment's "Lokaal" field, where the room is kept.
        kaartrij(2, "vestigingen", "Vestigingen en lokalen", "instellingen/academies", false);
        kaartrij(3, "academie-kleur-afzender", "De kleur en de afzender van een academie",
                 "instellingen/academies", false);
        kaartrij(4, "ouderportaal", "Leerlingen en ouders toegang geven tot het ouderportaal",
                 "instellingen/ouderportaal", false);
        kaartrij(5, "instellingen-zoeken", "Iets vinden in de instellingen", "instellingen/schooljaar",
                 false);
    }

    void fiches() { toetsKaarten(Hulponderwerp::instellingen, 6); }

    // A teacher's own words, not the card's: the card is among the first three the help offers.
    void zoeken_data() {
        zoekkolommen();
        zoekrij("Hoe voeg ik een extra academie toe?", "academie-toevoegen");
        zoekrij("Nog een muziekschool erbij", "academie-toevoegen");
        zoekrij("Instrumenten aanvinken die ik op die school geef", "vakken");
        zoekrij("Waar maak ik een eigen vak aan dat niet in de catalogus staat", "vakken");
        zoekrij("groepsles samenspel in de vakkenlijst", "vakken");
        zoekrij("Klaslokaal invullen bij een lesmoment", "vestigingen");
        zoekrij("adres van het gebouw waar ik lesgeef", "vestigingen");
        zoekrij("Kleur van de academie aanpassen", "academie-kleur-afzender");
        zoekrij("Welke naam staat als afzender bij mijn mails", "academie-kleur-afzender");
        zoekrij("Ouders laten meekijken naar de lessen", "ouderportaal");
        zoekrij("uitnodiging sturen voor de website voor ouders", "ouderportaal");
        zoekrij("zoekfunctie in de instellingen", "instellingen-zoeken");
        zoekrij("Ik weet niet meer op welke pagina een optie stond", "instellingen-zoeken");
    }

    void zoeken() { toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingInstellingenTest)
#include "HandleidingInstellingenTest.moc"
