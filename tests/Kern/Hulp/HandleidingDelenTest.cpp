/*
 * Checks the help topic delen, covering both sharing and mailing, through a table of cards and a
 * table of search phrases. Both tables use the same ids, so a renamed card has to be changed in
 * each. The test slots only pass the topic and card count, or nothing at all, to the shared
 * helpers; the rows carry the expectations.
 */
#include "Handleidingtoets.h"

#include <QTest>

using namespace Handleidingtoets;

class HandleidingDelenTest : public QObject {
    Q_OBJECT

private slots:
    // The sharing and mailing cards in the manual's order, each with its title, destination and tablet steps.
    void kaarten_data() {
        kaartkolommen();
        kaartrij(0, "bibliotheek-delen", "Je bibliotheek delen met een collega", "delen", false);
        kaartrij(1, "werk-prive", "Een werk niet delen", "bibliotheek", false);
        kaartrij(2, "meelezen", "De bibliotheek van een collega bekijken", "delen", true);
        kaartrij(3, "dubbels-verbergen", "Dubbels van een collega verbergen", "bibliotheek", false);
        kaartrij(4, "partituur-delen", "Een partituur doorsturen naar een leerling", "bibliotheek", false);
        kaartrij(5, "les-mailen", "De les naar huis mailen", "vandaag", true);
        kaartrij(6, "rooster-mailen", "Het lesrooster naar je leerlingen sturen", "lesroosterMailen", false);
        kaartrij(7, "lesmomenten-opvragen", "De leerling vragen wanneer die kan", "lesmomentenOpvragen",
                 false);
    }

    // Rows 0 to 7 make the 8; inserting a card in the middle also shifts the index of the rows
    // after it.
    void kaarten() { toetsKaarten(Hulponderwerp::delen, 8); }

    // Questions as a teacher types them: the card that answers is among the first three found.
    void zoeken_data() {
        zoekkolommen();
        // Two phrases per card, in the order of the cards above, which makes a card without a
        // search check easy to spot.
        zoekrij("mijn kast delen met een andere leerkracht", "bibliotheek-delen");
        zoekrij("collega laten meekijken in mijn werken", "bibliotheek-delen");
        zoekrij("stuk privé houden", "werk-prive");
        zoekrij("een werk niet laten zien aan collega's", "werk-prive");
        zoekrij("code van een collega ingeven", "meelezen");
        // Taking over a colleague's work expects meelezen, while clearing away a colleague's
        // double works, the next row, expects dubbels-verbergen, although both speak of works and
        // a colleague.
        zoekrij("werk van een collega overnemen in mijn bibliotheek", "meelezen");
        zoekrij("dubbele werken van een collega wegwerken", "dubbels-verbergen");
        zoekrij("verborgen werk terugzetten", "dubbels-verbergen");
        zoekrij("pdf van een stuk naar een leerling sturen", "partituur-delen");
        zoekrij("link naar bladmuziek intrekken", "partituur-delen");
        zoekrij("lesnotities mailen naar de ouders", "les-mailen");
        zoekrij("huiswerk doorsturen na de les", "les-mailen");
        zoekrij("uurrooster naar alle gezinnen sturen", "rooster-mailen");
        zoekrij("rooster mailen in bcc", "rooster-mailen");
        zoekrij("ouders laten kiezen welk lesuur past", "lesmomenten-opvragen");
        zoekrij("mail sturen om de beschikbaarheid te vragen", "lesmomenten-opvragen");
    }

    void zoeken() { toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingDelenTest)
#include "HandleidingDelenTest.moc"
