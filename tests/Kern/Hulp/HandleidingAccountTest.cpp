#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList accountTreffers(const QString& vraag) {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    QStringList ids;
    for (const Hulpfiche& fiche : zoeker.zoek(vraag, 3))
        ids.append(fiche.id);
    return ids;
}

} // namespace

class HandleidingAccountTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order; every card but signing out leads to the account page.
    void fiches_data() {
        QTest::addColumn<int>("plaats");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("naarMijnAccount");
        QTest::addColumn<bool>("ipad");
        QTest::newRow("naam-wijzigen")
            << 0 << u"naam-wijzigen"_s << u"Je weergavenaam wijzigen"_s << true << false;
        QTest::newRow("mijn-account")
            << 1 << u"mijn-account"_s << u"Je wachtwoord of je code"_s << true << false;
        QTest::newRow("afmelden") << 2 << u"afmelden"_s << u"Afmelden"_s << false << true;
        // Review later: the tablet steps describe the tablet version of the program, which is not built
        // here; they follow the account sheet's own texts.
        QTest::newRow("account-verwijderen")
            << 3 << u"account-verwijderen"_s << u"Je account verwijderen"_s << true << true;
    }
    void fiches() {
        QFETCH(int, plaats);
        QFETCH(QString, id);
        QFETCH(QString, titel);
        QFETCH(bool, naarMijnAccount);
        QFETCH(bool, ipad);
        const QList<Hulpfiche>& lijst = Handleiding::fiches(Hulponderwerp::account);
        QCOMPARE(lijst.size(), 4);
        const Hulpfiche& fiche = lijst.at(plaats);
        QCOMPARE(fiche.id, id);
        QCOMPARE(fiche.onderwerp, Hulponderwerp::account);
        QCOMPARE(fiche.titel, titel);
        QCOMPARE(fiche.bestemming.has_value(), naarMijnAccount);
        if (naarMijnAccount)
            QCOMPARE(*fiche.bestemming, Hulpbestemming::naarInstelling(Hulpinstelling::mijnAccount));
        QCOMPARE(fiche.ipadStappen.has_value(), ipad);
    }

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
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("id");
        const auto rij = [](const char* vraag, const QString& id) {
            QTest::newRow(vraag) << QString::fromUtf8(vraag) << id;
        };
        rij("Mijn naam aanpassen", u"naam-wijzigen"_s);
        rij("Een typfout in mijn naam verbeteren", u"naam-wijzigen"_s);
        rij("Nieuw paswoord instellen", u"mijn-account"_s);
        rij("Pincode van de app veranderen", u"mijn-account"_s);
        rij("Hoe kan ik uitloggen op deze computer?", u"afmelden"_s);
        rij("Al mijn gegevens definitief wissen", u"account-verwijderen"_s);
        rij("Hoe stop ik met Palvaro en verwijder ik alles?", u"account-verwijderen"_s);
    }
    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        const QStringList gevonden = accountTreffers(vraag);
        QVERIFY2(gevonden.contains(id), qPrintable(gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingAccountTest)
#include "HandleidingAccountTest.moc"
