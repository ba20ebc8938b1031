/*
 * Checks the help topic lessen in three ways: the cards by position, the number of questions on
 * each card, and the card id expected for a typed phrase. Cards and phrases are tables that Qt
 * Test hands row by row to the slot named without _data, whereas vragenPerKaart() walks the real
 * list of cards itself. A new card therefore needs a row, a higher count and phrases, but is
 * included in the question check by itself.
 */
#include "Handleidingtoets.h"

#include <QTest>

using namespace Handleidingtoets;

// The slots are independent: none leaves anything behind for the next, and the class has no
// fields, so a single one can be run alone.
class HandleidingLessenTest : public QObject {
    Q_OBJECT

private slots:
    // Each card of the topic in its place: id, title, destination and whether it has tablet steps.
    void kaarten_data() {
        kaartkolommen();
        // The tablet steps follow the iPad version, which has no screen here to check them against: read
        // them again beside it.
        kaartrij(0, "lesdag", "De lessen van vandaag of een andere dag", "vandaag", true);
        // From here on the false or true at the end tells whether tablet steps are expected. A
        // card that gains or loses such steps needs its flag changed here, even when its title and
        // destination stay the same.
        kaartrij(1, "lesblad", "Een les invullen", "vandaag", true);
        kaartrij(2, "les-niet-door", "Een les die niet doorging", "vandaag", true);
        kaartrij(3, "extra-les", "Een eenmalige les of een verplaatste les", "vandaag", true);
        kaartrij(4, "afwezig", "Ziek of afwezig: lessen afmelden en de leerlingen verwittigen", "vandaag",
                 true);
        kaartrij(5, "opnames", "Een opname maken in de les", "vandaag", true);
        kaartrij(6, "bijlagen", "Een foto, scan of bestand bij een les", "vandaag", true);
        kaartrij(7, "tekenen", "Tekenen op een notenbalk", "vandaag", true);
        kaartrij(8, "eigenmateriaal", "Eigen materiaal bijhouden", "", true);
        kaartrij(9, "jaarplan", "Een jaarplan opmaken", "vandaag", false);
        // The part after the slash names a page within the settings, unlike the plain destinations
        // around it.
        kaartrij(10, "jaarplansjablonen", "Jaarplansjablonen in een rekenblad", "instellingen/jaarplannen",
                 false);
        kaartrij(11, "les-niet-ingevuld", "Lessen die je nog moet invullen", "lesNietIngevuld", false);
        kaartrij(12, "alle-lessen", "Oude lessen terugvinden", "alleLessen", true);
        kaartrij(13, "lessen-samenvatten", "Een samenvatting van de lessen voor een evaluatie", "alleLessen",
                 false);
        // The spreadsheet is named for this computer, not after one product; the search still maps
        // "excel" and finds "calc" and "numbers" among the card's words.
        kaartrij(14, "lessen-exporteren", "Lessen exporteren naar een rekenblad", "alleLessen", false);
        kaartrij(15, "toonmomenten", "Toonmomenten en technische proeven", "toonmomenten", true);
        kaartrij(16, "pianorepetities", "Pianorepetities inplannen", "toonmomenten", true);
        kaartrij(17, "activiteiten", "Activiteiten op de kalender", "activiteiten", true);
        // Shares its destination with the activiteiten card before it but expects no tablet steps,
        // so the two rows cannot simply be copied from each other.
        kaartrij(18, "activiteiten-mailen", "Activiteiten mailen naar de gezinnen", "activiteiten", false);
    }

    // Rows 0 to 18 make the 19.
    void kaarten() { toetsKaarten(Hulponderwerp::lessen, 19); }

    // Every lesson card offers two to five questions of its own.
    void vragenPerKaart() {
        // Both bounds are included: 2 and 5 questions pass, 1 and 6 fail. The check stops at the
        // first card out of range and prints its id, so further cards may still fail once that one
        // is corrected. An empty list would run no checks here.
        for (const Hulpfiche& fiche : Handleiding::fiches(Hulponderwerp::lessen))
            QVERIFY2(fiche.vragen.size() >= 2 && fiche.vragen.size() <= 5, qPrintable(fiche.id));
    }

    // A teacher's own words find the card among the first three answers.
    void zoeken_data() {
        zoekkolommen();
        zoekrij("welke les heb ik morgen", "lesdag");
        zoekrij("naar gisteren bladeren", "lesdag");
        zoekrij("waar typ ik de lesinhoud", "lesblad");
        zoekrij("huiswerk noteren voor de leerling", "lesblad");
        zoekrij("leerling kwam niet opdagen, les afgelast", "les-niet-door");
        // The word ziek occurs in two groups of rows. A pupil who was ill means a lesson that did
        // not take place, les-niet-door; a teacher who is ill, "ik ben ziek morgen", expects
        // afwezig. Keywords for either card have to leave both rows working.
        zoekrij("les geannuleerd omdat de leerling ziek was", "les-niet-door");
        zoekrij("inhaalles inplannen op woensdag", "extra-les");
        zoekrij("les naar een ander uur verzetten", "extra-les");
        zoekrij("ik ben ziek morgen, ouders verwittigen", "afwezig");
        zoekrij("afwezigheid melden voor een week", "afwezig");
        zoekrij("spel van de leerling opnemen met de microfoon", "opnames");
        zoekrij("opname inkorten", "opnames");
        zoekrij("pdf van een oefening bij de les voegen", "bijlagen");
        zoekrij("foto van het bord toevoegen", "bijlagen");
        zoekrij("een ritme schetsen voor de leerling", "tekenen");
        zoekrij("noten tekenen met een pen", "tekenen");
        zoekrij("mijn oefenbladen in mappen ordenen", "eigenmateriaal");
        zoekrij("toonladders bewaren die ik vaak gebruik", "eigenmateriaal");
        zoekrij("leerplandoelen koppelen aan een project", "jaarplan");
        zoekrij("jaarplanning opmaken", "jaarplan");
        // Reading templates from a csv file expects jaarplansjablonen, while "lessen als csv
        // bewaren" expects lessen-exporteren. The file type alone must not settle it; sjablonen
        // and lessen are what set the two phrases apart.
        zoekrij("sjablonen inlezen uit een csv bestand", "jaarplansjablonen");
        zoekrij("sjablonen voorbereiden in excel", "jaarplansjablonen");
        zoekrij("lessen die nog leeg staan", "les-niet-ingevuld");
        zoekrij("achterstand met lessen invullen", "les-niet-ingevuld");
        zoekrij("een les van vorige maand terugzoeken", "alle-lessen");
        zoekrij("wat deed ik in oktober met die leerling", "alle-lessen");
        zoekrij("rapport schrijven voor het oudercontact", "lessen-samenvatten");
        zoekrij("evaluatie van het trimester", "lessen-samenvatten");
        // This card has four phrases where the others in the table have two, because it must be
        // found under several names for a spreadsheet.
        zoekrij("hoe krijg ik mijn lessen in excel", "lessen-exporteren");
        zoekrij("lessen als csv bewaren", "lessen-exporteren");
        zoekrij("lesnotities in een spreadsheet", "lessen-exporteren");
        zoekrij("lessen openen in numbers", "lessen-exporteren");
        zoekrij("programma van de voorspeelavond invullen", "toonmomenten");
        zoekrij("wie doet mee aan het examen", "toonmomenten");
        zoekrij("uren met de pianist verdelen", "pianorepetities");
        zoekrij("repetitie met de begeleider plannen", "pianorepetities");
        zoekrij("studiedag in de kalender zetten", "activiteiten");
        zoekrij("herinnering voor het klasconcert", "activiteiten");
        zoekrij("ouders mailen welke activiteiten er komen", "activiteiten-mailen");
        // Neither mail nor activiteiten occurs in this phrase, so the card has to be found through
        // other words, such as gezinnen.
        zoekrij("gezinnen op de hoogte brengen van de komende data", "activiteiten-mailen");
    }

    // Runs once per phrase, 40 times in all, with the current row as its only input.
    void zoeken() { toetsZoekvraag(); }
};

// Supplies the main function of this test program, so each of these test files is built as an
// executable of its own.
QTEST_GUILESS_MAIN(HandleidingLessenTest)
#include "HandleidingLessenTest.moc"
