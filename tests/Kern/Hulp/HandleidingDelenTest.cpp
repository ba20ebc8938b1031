#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Hulpzoeker& delenzoeker() {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    return zoeker;
}

QStringList delenIds(const QList<Hulpfiche>& fiches) {
    QStringList ids;
    for (const Hulpfiche& fiche : fiches)
        ids.append(fiche.id);
    return ids;
}

} // namespace

class HandleidingDelenTest : public QObject {
    Q_OBJECT

private slots:
    // The sharing and mailing cards in the manual's order, each with its title, destination and tablet steps.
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
        rij(0, u"bibliotheek-delen"_s, u"Je bibliotheek delen met een collega"_s, u"Delen"_s, false);
        rij(1, u"werk-prive"_s, u"Een werk niet delen"_s, u"Bibliotheek"_s, false);
        rij(2, u"meelezen"_s, u"De bibliotheek van een collega bekijken"_s, u"Delen"_s, true);
        rij(3, u"dubbels-verbergen"_s, u"Dubbels van een collega verbergen"_s, u"Bibliotheek"_s, false);
        rij(4, u"partituur-delen"_s, u"Een partituur doorsturen naar een leerling"_s, u"Bibliotheek"_s,
            false);
        rij(5, u"les-mailen"_s, u"De les naar huis mailen"_s, u"Vandaag"_s, true);
        rij(6, u"rooster-mailen"_s, u"Het lesrooster naar je leerlingen sturen"_s, u"Lesrooster mailen"_s,
            false);
        rij(7, u"lesmomenten-opvragen"_s, u"De leerling vragen wanneer die kan"_s, u"Lesmomenten opvragen"_s,
            false);
    }

    void kaarten() {
        QFETCH(int, plaats);
        QFETCH(QString, id);
        QFETCH(QString, titel);
        QFETCH(QString, bestemming);
        QFETCH(bool, ipad);
        // The rows of the table are the whole topic, in this order.
        const QList<Hulpfiche>& fiches = Handleiding::fiches(Hulponderwerp::delen);
        QCOMPARE(fiches.size(), 8);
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
        rij(u"mijn kast delen met een andere leerkracht"_s, u"bibliotheek-delen"_s);
        rij(u"collega laten meekijken in mijn werken"_s, u"bibliotheek-delen"_s);
        rij(u"stuk privé houden"_s, u"werk-prive"_s);
        rij(u"een werk niet laten zien aan collega's"_s, u"werk-prive"_s);
        rij(u"code van een collega ingeven"_s, u"meelezen"_s);
        rij(u"werk van een collega overnemen in mijn bibliotheek"_s, u"meelezen"_s);
        rij(u"dubbele werken van een collega wegwerken"_s, u"dubbels-verbergen"_s);
        rij(u"verborgen werk terugzetten"_s, u"dubbels-verbergen"_s);
        rij(u"pdf van een stuk naar een leerling sturen"_s, u"partituur-delen"_s);
        rij(u"link naar bladmuziek intrekken"_s, u"partituur-delen"_s);
        rij(u"lesnotities mailen naar de ouders"_s, u"les-mailen"_s);
        rij(u"huiswerk doorsturen na de les"_s, u"les-mailen"_s);
        rij(u"uurrooster naar alle gezinnen sturen"_s, u"rooster-mailen"_s);
        rij(u"rooster mailen in bcc"_s, u"rooster-mailen"_s);
        rij(u"ouders laten kiezen welk lesuur past"_s, u"lesmomenten-opvragen"_s);
        rij(u"mail sturen om de beschikbaarheid te vragen"_s, u"lesmomenten-opvragen"_s);
    }

    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        const QStringList gevonden = delenIds(delenzoeker().zoek(vraag, 3));
        QVERIFY2(gevonden.contains(id), qPrintable(gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingDelenTest)
#include "HandleidingDelenTest.moc"
