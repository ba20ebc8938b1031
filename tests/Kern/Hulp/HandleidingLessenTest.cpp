#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Soort = Hulpbestemming::Soort;

struct Lessenkaart {
    const char16_t* id;
    const char16_t* titel;
    std::optional<Hulpbestemming> bestemming;
    bool ipad;
};

// The lesson cards in the manual's order. The tablet steps follow the iPad version, which has no screen
// here to check them against: read them again beside it.
const std::array<Lessenkaart, 19>& lessenkaarten() {
    static const std::array<Lessenkaart, 19> kaarten{{
        {u"lesdag", u"De lessen van vandaag of een andere dag", Hulpbestemming{Soort::vandaag}, true},
        {u"lesblad", u"Een les invullen", Hulpbestemming{Soort::vandaag}, true},
        {u"les-niet-door", u"Een les die niet doorging", Hulpbestemming{Soort::vandaag}, true},
        {u"extra-les", u"Een eenmalige les of een verplaatste les", Hulpbestemming{Soort::vandaag}, true},
        {u"afwezig", u"Ziek of afwezig: lessen afmelden en de leerlingen verwittigen",
         Hulpbestemming{Soort::vandaag}, true},
        {u"opnames", u"Een opname maken in de les", Hulpbestemming{Soort::vandaag}, true},
        {u"bijlagen", u"Een foto, scan of bestand bij een les", Hulpbestemming{Soort::vandaag}, true},
        {u"tekenen", u"Tekenen op een notenbalk", Hulpbestemming{Soort::vandaag}, true},
        {u"eigenmateriaal", u"Eigen materiaal bijhouden", std::nullopt, true},
        {u"jaarplan", u"Een jaarplan opmaken", Hulpbestemming{Soort::vandaag}, false},
        {u"jaarplansjablonen", u"Jaarplansjablonen in een rekenblad",
         Hulpbestemming::naarInstelling(Hulpinstelling::jaarplannen), false},
        {u"les-niet-ingevuld", u"Lessen die je nog moet invullen", Hulpbestemming{Soort::lesNietIngevuld},
         false},
        {u"alle-lessen", u"Oude lessen terugvinden", Hulpbestemming{Soort::alleLessen}, true},
        {u"lessen-samenvatten", u"Een samenvatting van de lessen voor een evaluatie",
         Hulpbestemming{Soort::alleLessen}, false},
        // The spreadsheet is named for this computer, not after one product; the search still maps
        // "excel" and finds "calc" and "numbers" among the card's words.
        {u"lessen-exporteren", u"Lessen exporteren naar een rekenblad", Hulpbestemming{Soort::alleLessen},
         false},
        {u"toonmomenten", u"Toonmomenten en technische proeven", Hulpbestemming{Soort::toonmomenten}, true},
        {u"pianorepetities", u"Pianorepetities inplannen", Hulpbestemming{Soort::toonmomenten}, true},
        {u"activiteiten", u"Activiteiten op de kalender", Hulpbestemming{Soort::activiteiten}, true},
        {u"activiteiten-mailen", u"Activiteiten mailen naar de gezinnen", Hulpbestemming{Soort::activiteiten},
         false},
    }};
    return kaarten;
}

const Hulpzoeker& lessenzoeker() {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    return zoeker;
}

} // namespace

class HandleidingLessenTest : public QObject {
    Q_OBJECT

private slots:
    // Each card of the topic in its place: id, title, destination and whether it has tablet steps.
    void kaarten_data() {
        QTest::addColumn<int>("plek");
        for (int i = 0; i < int(lessenkaarten().size()); ++i)
            QTest::newRow(QString::fromUtf16(lessenkaarten()[std::size_t(i)].id).toUtf8().constData()) << i;
    }

    void kaarten() {
        QFETCH(int, plek);
        const QList<Hulpfiche>& fiches = Handleiding::fiches(Hulponderwerp::lessen);
        QCOMPARE(fiches.size(), qsizetype(lessenkaarten().size()));
        const Lessenkaart& verwacht = lessenkaarten()[std::size_t(plek)];
        const Hulpfiche& fiche = fiches.at(plek);
        QCOMPARE(fiche.id, QString::fromUtf16(verwacht.id));
        QCOMPARE(fiche.titel, QString::fromUtf16(verwacht.titel));
        QCOMPARE(fiche.bestemming, verwacht.bestemming);
        QCOMPARE(fiche.ipadStappen.has_value(), verwacht.ipad);
        QVERIFY(fiche.vragen.size() >= 2 && fiche.vragen.size() <= 5);
    }

    // A teacher's own words find the card among the first three answers.
    void zoeken_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("id");
        const auto rij = [](const char* vraag, const char* id) {
            QTest::newRow(vraag) << QString::fromUtf8(vraag) << QString::fromUtf8(id);
        };
        rij("welke les heb ik morgen", "lesdag");
        rij("naar gisteren bladeren", "lesdag");
        rij("waar typ ik de lesinhoud", "lesblad");
        rij("huiswerk noteren voor de leerling", "lesblad");
        rij("leerling kwam niet opdagen, les afgelast", "les-niet-door");
        rij("les geannuleerd omdat de leerling ziek was", "les-niet-door");
        rij("inhaalles inplannen op woensdag", "extra-les");
        rij("les naar een ander uur verzetten", "extra-les");
        rij("ik ben ziek morgen, ouders verwittigen", "afwezig");
        rij("afwezigheid melden voor een week", "afwezig");
        rij("spel van de leerling opnemen met de microfoon", "opnames");
        rij("opname inkorten", "opnames");
        rij("pdf van een oefening bij de les voegen", "bijlagen");
        rij("foto van het bord toevoegen", "bijlagen");
        rij("een ritme schetsen voor de leerling", "tekenen");
        rij("noten tekenen met een pen", "tekenen");
        rij("mijn oefenbladen in mappen ordenen", "eigenmateriaal");
        rij("toonladders bewaren die ik vaak gebruik", "eigenmateriaal");
        rij("leerplandoelen koppelen aan een project", "jaarplan");
        rij("jaarplanning opmaken", "jaarplan");
        rij("sjablonen inlezen uit een csv bestand", "jaarplansjablonen");
        rij("sjablonen voorbereiden in excel", "jaarplansjablonen");
        rij("lessen die nog leeg staan", "les-niet-ingevuld");
        rij("achterstand met lessen invullen", "les-niet-ingevuld");
        rij("een les van vorige maand terugzoeken", "alle-lessen");
        rij("wat deed ik in oktober met die leerling", "alle-lessen");
        rij("rapport schrijven voor het oudercontact", "lessen-samenvatten");
        rij("evaluatie van het trimester", "lessen-samenvatten");
        rij("hoe krijg ik mijn lessen in excel", "lessen-exporteren");
        rij("lessen als csv bewaren", "lessen-exporteren");
        rij("lesnotities in een spreadsheet", "lessen-exporteren");
        rij("lessen openen in numbers", "lessen-exporteren");
        rij("programma van de voorspeelavond invullen", "toonmomenten");
        rij("wie doet mee aan het examen", "toonmomenten");
        rij("uren met de pianist verdelen", "pianorepetities");
        rij("repetitie met de begeleider plannen", "pianorepetities");
        rij("studiedag in de kalender zetten", "activiteiten");
        rij("herinnering voor het klasconcert", "activiteiten");
        rij("ouders mailen welke activiteiten er komen", "activiteiten-mailen");
        rij("gezinnen op de hoogte brengen van de komende data", "activiteiten-mailen");
    }

    void zoeken() {
        QFETCH(QString, vraag);
        QFETCH(QString, id);
        QStringList gevonden;
        for (const Hulpfiche& fiche : lessenzoeker().zoek(vraag, 3))
            gevonden.append(fiche.id);
        QVERIFY2(gevonden.contains(id), qPrintable(u"gevonden: "_s + gevonden.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(HandleidingLessenTest)
#include "HandleidingLessenTest.moc"
