/*
 * Checks with fixed examples that small value types tell their cases apart, return the payload
 * they were made with and compare by value. The first slot covers results made by named functions
 * such as gewijzigd and botsing, the second mainly types whose answers follow from which fields
 * are filled. The slots share no state, so their order does not matter.
 */
#include "Kern/Account/Aanmeldmethoden.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Bibliotheek/Geleendebibliotheek.h"
#include "Kern/Jaarplannen/Doelherkomst.h"
#include "Kern/Leerlingen/Bulkwijziging.h"
#include "Kern/Leerlingen/Overgang.h"
#include "Kern/Lessen/Lesmomentuitkomst.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The small value types that are never stored: their cases, payloads and equality.
class WaardetypesTest : public QObject {
    Q_OBJECT

private slots:
    void uitkomsten() {
        QCOMPARE(Lesmomentuitkomst::gewijzigd(3), Lesmomentuitkomst::gewijzigd(3));
        // A zero count and an empty message must not make two outcomes equal: the case itself
        // takes part in the comparison.
        QVERIFY(Lesmomentuitkomst::gewijzigd(0) != Lesmomentuitkomst::botsing(QString()));
        QCOMPARE(Lesmomentuitkomst::botsing(u"Lokaal bezet"_s).melding(), u"Lokaal bezet"_s);
        QCOMPARE(Lesmomentuitkomst::botsing(u"x"_s).aantal(), 0);

        QCOMPARE(Overgang::gaatMee(Leerjaar{2, 1}), Overgang::gaatMee(Leerjaar{2, 1}));
        QVERIFY(Overgang::gaatMee(std::nullopt) != Overgang::nietIngeschreven());
        QVERIFY(Overgang::gaatMee(Leerjaar{2, 1}) != Overgang::gaatMee(Leerjaar{2, 2}));

        QVERIFY(Doelherkomst::aangepast(true) != Doelherkomst::aangepast(false));
        QCOMPARE(Doelherkomst::eigen(), Doelherkomst::eigen());
    }

    void wijzigingen() {
        Bulkwijziging leeg;
        QVERIFY(leeg.isLeeg());
        Bulkwijziging wis;
        wis.doelgroep = QString();
        QVERIFY(!wis.isLeeg());
        Bulkwijziging geenGraad;
        // The empty inner optional fills the outer one, so clearing the year counts as a change.
        // Assigning std::nullopt would leave the change empty.
        geenGraad.leerjaar = std::optional<Leerjaar>();
        QVERIFY(!geenGraad.isLeeg());

        Aanmeldmethoden methoden{true, false, std::nullopt};
        QVERIFY(!methoden.wachtwoord());
        methoden.wachtwoordadres = u"an@school.be"_s;
        QVERIFY(methoden.wachtwoord());

        QCOMPARE(Geleendebibliotheek({u"U2"_s, u"Bart"_s}).id(), u"U2"_s);
        const Toondeelnemer groep{u"groep-H1"_s, u"Samenspel"_s, u"Groepsles · 3 leerlingen"_s, {}, {}, true};
        QVERIFY(groep.isGroep && !groep.graad);
    }
};

QTEST_GUILESS_MAIN(WaardetypesTest)
#include "WaardetypesTest.moc"
