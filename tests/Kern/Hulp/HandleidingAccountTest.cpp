#include "Handleidingtoets.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace Handleidingtoets;

class HandleidingAccountTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order; every card but signing out leads to the account page.
    void fiches_data() {
        kaartkolommen();
        kaartrij(0, "naam-wijzigen", "Je weergavenaam wijzigen", "instellingen/mijnAccount", false);
        kaartrij(1, "mijn-account", "Je wachtwoord of je code", "instellingen/mijnAccount", false);
        kaartrij(2, "afmelden", "Afmelden", "", true);
        // Review later: the tablet steps describe the tablet version of the program, which is not built
        // here; they follow the account sheet's own texts.
        kaartrij(3, "account-verwijderen", "Je account verwijderen", "instellingen/mijnAccount", true);
    }

    void fiches() { toetsKaarten(Hulponderwerp::account, 4); }

    // Signing out is written out in full elsewhere and stays word for word, also beside the new cards.
    void afmeldenOngewijzigd() {
        const Hulpfiche& afmelden = Handleiding::fiches(Hulponderwerp::account).at(2);
        QCOMPARE(afmelden.trefwoorden, (QStringList{u"afmelden"_s, u"uitloggen"_s, u"ander account"_s}));
        QCOMPARE(afmelden.uitleg,
                 u"Afmelden laat je gegevens staan; om verder te werken meld je je opnieuw aan."_s);
        QVERIFY(afmelden.ipadStappen);
        QCOMPARE(*afmelden.ipadStappen,
                 QStringList{u"Tik op de aan/uit-knop onder de lijst en kies **Afmelden**."_s});
    }

    // A teacher's own words, not the card's: the card is among the first three the help offers.
    void zoeken_data() {
        zoekkolommen();
        zoekrij("Mijn naam aanpassen", "naam-wijzigen");
        zoekrij("Een typfout in mijn naam verbeteren", "naam-wijzigen");
        zoekrij("Nieuw paswoord instellen", "mijn-account");
        zoekrij("Pincode van de app veranderen", "mijn-account");
        zoekrij("Hoe kan ik uitloggen op deze computer?", "afmelden");
        zoekrij("Al mijn gegevens definitief wissen", "account-verwijderen");
        zoekrij("Hoe stop ik met Palvaro en verwijder ik alles?", "account-verwijderen");
    }

    void zoeken() { toetsZoekvraag(); }
};

QTEST_GUILESS_MAIN(HandleidingAccountTest)
#include "HandleidingAccountTest.moc"
