#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Hulpzoeker& schooljaarzoeker() {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    return zoeker;
}

QStringList schooljaarIds(const QList<Hulpfiche>& fiches) {
    QStringList ids;
    for (const Hulpfiche& fiche : fiches)
        ids.append(fiche.id);
    return ids;
}

} // namespace

class HandleidingSchooljaarTest : public QObject {
    Q_OBJECT

private slots:
    // The school year's cards in the manual's order, each with its title, destination and tablet steps.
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
        rij(0, u"volgend-schooljaar"_s, u"Iedereen inschrijven voor volgend schooljaar"_s,
            u"Instellingen › Schooljaar"_s, false);
        rij(1, u"een-leerling-volgend-jaar"_s, u"Eén leerling inschrijven voor volgend jaar"_s,
            u"Alle leerlingen"_s, false);
        rij(2, u"ander-schooljaar"_s, u"Een ander schooljaar bekijken"_s, u"Instellingen › Schooljaar"_s,
            false);
        rij(3, u"vakanties"_s, u"Vakanties en verlofdagen"_s, u"Activiteiten"_s, true);
    }

    void kaarten() {
        QFETCH(int, plaats);
        QFETCH(QString, id);
        QFETCH(QString, titel);
        QFETCH(QString, bestemming);
        QFETCH(bool, ipad);
        // The rows of the table are the whole topic, in this order.
        const QList<Hulpfiche>& fiches = Handleiding::fiches(Hulponderwerp::schooljaar);
        QCOMPARE(fiches.size(), 4);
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
        rij(u"alle leerlingen herinschrijven voor het nieuwe jaar"_s, u"volgend-schooljaar"_s);
        rij(u"jaarovergang in september"_s, u"volgend-schooljaar"_s);
        rij(u"leerling nu al inschrijven voor volgend jaar"_s, u"een-leerling-volgend-jaar"_s);
        rij(u"nieuwe leerling die pas in september start"_s, u"een-leerling-volgend-jaar"_s);
        rij(u"vorig schooljaar bekijken"_s, u"ander-schooljaar"_s);
        rij(u"oud schooljaar verwijderen"_s, u"ander-schooljaar"_s);
        rij(u"kerstvakantie lesvrij maken"_s, u"vakanties"_s);
        rij(u"schoolvakanties in de kalender zetten"_s, u"vakanties"_s);
        rij(u"verlofdag toevoegen zonder les"_s, u"vakanties"_s);
    }

    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        const QStringList gevonden = schooljaarIds(schooljaarzoeker().zoek(vraag, 3));
        QVERIFY2(gevonden.contains(id), qPrintable(gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingSchooljaarTest)
#include "HandleidingSchooljaarTest.moc"
