#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A card's destination as its kind, with ":" and the page for a settings page.
QString roosterBestemming(const Hulpfiche& fiche) {
    if (!fiche.bestemming)
        return {};
    QString tekst = Hulpbestemming::naam(fiche.bestemming->soort);
    if (fiche.bestemming->soort == Hulpbestemming::Soort::instellingen)
        tekst += u':' + Hulpinstellingen::ruw(fiche.bestemming->instelling);
    return tekst;
}

QStringList roosterIds(const QList<Hulpfiche>& fiches) {
    QStringList ids;
    for (const Hulpfiche& fiche : fiches)
        ids.append(fiche.id);
    return ids;
}

// One searcher over the whole manual, as the help window builds it.
const Hulpzoeker& roosterZoeker() {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    return zoeker;
}

} // namespace

class HandleidingRoosterTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order: id, title, destination and whether the tablet has steps of its own.
    void kaarten_data() {
        QTest::addColumn<int>("plaats");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bestemming");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("lesuren-maken")
            << 0 << u"Lesuren maken in het weekrooster"_s << u"weekrooster"_s << false;
        QTest::newRow("lesmoment-formulier")
            << 1 << u"Een lesmoment toevoegen met een formulier"_s << u"nieuwLesmoment"_s << false;
        QTest::newRow("leerling-in-lesuur")
            << 2 << u"Een leerling in een lesuur zetten"_s << u"weekrooster"_s << false;
        QTest::newRow("lesmomenten-ingeven")
            << 3 << u"Ingeven wanneer een leerling kan, en wat de voorkeur heeft"_s << u"alleLeerlingen"_s
            << false;
        QTest::newRow("voorlopig-lesrooster")
            << 4 << u"Een voorlopig lesrooster samenstellen"_s << u"voorlopigLesrooster"_s << false;
        QTest::newRow("lesmomenten-lijst")
            << 5 << u"Zien wie er in een lesuur zit"_s << u"lesmomenten"_s << false;
        QTest::newRow("rooster-volgend-jaar")
            << 6 << u"Het rooster van volgend schooljaar opzetten"_s << u"lesmomenten"_s << false;
    }

    void kaarten() {
        QFETCH(int, plaats);
        QFETCH(QString, titel);
        QFETCH(QString, bestemming);
        QFETCH(bool, tablet);
        const QList<Hulpfiche>& fiches = Handleiding::fiches(Hulponderwerp::rooster);
        QCOMPARE(fiches.size(), qsizetype(7));
        const Hulpfiche& fiche = fiches.at(plaats);
        QCOMPARE(fiche.id, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(fiche.titel, titel);
        QCOMPARE(roosterBestemming(fiche), bestemming);
        QCOMPARE(fiche.ipadStappen.has_value(), tablet);
    }

    // What a teacher would type finds the card among the first three.
    void zoeken_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("id");
        const auto rij = [](const char* vraag, const char* id) {
            QTest::newRow(vraag) << QString::fromUtf8(vraag) << QString::fromUtf8(id);
        };
        rij("lesuur maken in het rooster", "lesuren-maken");
        rij("een groepsles toevoegen in het weekrooster", "lesuren-maken");
        rij("weekrooster afdrukken", "lesuren-maken");
        rij("vaste lesuren van de week ingeven", "lesuren-maken");
        rij("lesmoment met begin en einde ingeven", "lesmoment-formulier");
        rij("nieuw lesmoment van 16u tot 16u30", "lesmoment-formulier");
        rij("lesmoment met een lokaal toevoegen", "lesmoment-formulier");
        rij("leerling in een lesuur slepen", "leerling-in-lesuur");
        rij("een leerling op een ander uur zetten", "leerling-in-lesuur");
        rij("leerling uit een lesuur halen", "leerling-in-lesuur");
        rij("beschikbaarheid van een leerling ingeven", "lesmomenten-ingeven");
        rij("wanneer kan een leerling komen", "lesmomenten-ingeven");
        rij("voorkeursmoment van een leerling", "lesmomenten-ingeven");
        rij("automatisch een lesrooster maken", "voorlopig-lesrooster");
        rij("leerlingen verdelen over de uren", "voorlopig-lesrooster");
        rij("voorstel van indeling doorvoeren", "voorlopig-lesrooster");
        rij("wie zit er in dit uur", "lesmomenten-lijst");
        rij("deelnemers van een groepsles", "lesmomenten-lijst");
        rij("lijst van alle lesmomenten", "lesmomenten-lijst");
        rij("rooster volgend schooljaar", "rooster-volgend-jaar");
        rij("lesuren overnemen naar het nieuwe jaar", "rooster-volgend-jaar");
        rij("rooster van september klaarzetten", "rooster-volgend-jaar");
    }

    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        const QStringList gevonden = roosterIds(roosterZoeker().zoek(vraag, 3));
        QVERIFY2(gevonden.contains(id), qPrintable(vraag + u" \u2192 "_s + gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingRoosterTest)
#include "HandleidingRoosterTest.moc"
