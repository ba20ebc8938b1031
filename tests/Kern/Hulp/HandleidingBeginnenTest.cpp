/*
 * Checks the help topic beginnen from three sides: a table of its cards, two cards compared in
 * full, and a table of search phrases with the card id expected for each. The tables are filled in
 * the _data slots and worked through by helpers from Handleidingtoets, while gegevenKaarten()
 * builds its expected cards by hand. Card positions tie the parts together: index 0 and 1 in
 * gegevenKaarten() are the same cards as rows 0 and 1 in kaarten_data().
 */
#include "Handleidingtoets.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace Handleidingtoets;

// Qt Test runs the private slots as tests and takes a slot ending in _data as the table for the
// slot of the same name without that ending. Renaming one of a pair cuts the test off from its
// rows.
class HandleidingBeginnenTest : public QObject {
    Q_OBJECT

private slots:
    // The topic's cards in their order: id, title, destination and whether the tablet has steps of its own.
    void kaarten_data() {
        // Qt Test wants the columns of a table defined before its first row, so this call stays on
        // top.
        kaartkolommen();
        kaartrij(0, "volgorde", "In welke volgorde zet je alles op?", "instellingen/academies", false);
        kaartrij(1, "antwoordadres", "Het antwoordadres van je mails", "instellingen/academies", false);
        kaartrij(2, "eerste-academie", "Je eerste academie aanmaken", "instellingen/academies", false);
        // Review later: the tablet version is not built here, so its steps tell how that version is
        // worked without a screen to check them against.
        kaartrij(3, "ipad", "De app op een tablet gebruiken", "instellingen/mijnAccount", true);
        kaartrij(4, "vensters", "Werken met meer vensters en tabbladen", "bibliotheek", false);
    }

    // The 5 matches rows 0 to 4 above; both change together when the topic gains or loses a card.
    void kaarten() { toetsKaarten(Hulponderwerp::beginnen, 5); }

    // The two cards given word for word stand as they were given.
    void gegevenKaarten() {
        const QList<Hulpfiche>& fiches = Handleiding::fiches(Hulponderwerp::beginnen);
        {
            // The expected card is built field by field. What is not set here, such as
            // ipadStappen, keeps its default, in line with the false for tablet steps in row 0.
            // The block gives each expected card its own scope, so both can be called fiche.
            Hulpfiche fiche;
            fiche.id = u"volgorde"_s;
            fiche.onderwerp = Hulponderwerp::beginnen;
            fiche.titel = u"In welke volgorde zet je alles op?"_s;
            fiche.vragen =
                QStringList{u"Waar begin ik?"_s, u"Hoe zet ik de app op?"_s, u"Wat moet ik eerst doen?"_s};
            fiche.trefwoorden =
                QStringList{u"starten"_s, u"opzetten"_s, u"beginnen"_s, u"eerste keer"_s, u"stappenplan"_s};
            fiche.uitleg =
                u"Alles hangt aan een academie, en een leerling krijgt pas lessen als die in een lesmoment zit. Zolang er nog iets open staat, toont het stappenplan **Aan de slag** onderaan de zijbalk wat de volgende stap is."_s;
            // List equality looks at order as well as text, so swapping two of these eight steps
            // fails the test just as a changed word does.
            fiche.stappen = QStringList{
                u"Maak je academie aan en kies haar vakken met **Vakken kiezen**, ook je groepsvakken. Die knop staat in het stappenplan en bovenaan **Instellingen › Academies**."_s,
                u"Voeg je leerlingen toe met **Nieuwe leerling**, of lees ze allemaal tegelijk in met **Leerlingen importeren…**."_s,
                u"Geef je op meer dan één plaats les? Voeg je vestigingen toe met **Vestiging toevoegen**, bovenaan **Instellingen › Academies**."_s,
                u"Vul per academie onder **Instellingen › Academies › Afzender van mails** het antwoordadres in, zodat antwoorden van ouders en leerlingen op het juiste adres toekomen."_s,
                u"Maak je lesmomenten in het **Weekrooster**: klik op een vrije plek."_s,
                u"Zet je vakanties en vrije dagen onder **Activiteiten** als lesvrij: volg de agenda van je school met **Agenda's** en klik bij die agenda op **Lesvrij…**, of voeg zelf een activiteit van een hele dag toe en vink **Lesvrij** aan."_s,
                u"Geef per leerling in wanneer die kan, en verdeel ze met **Voorlopig lesrooster** — of sleep ze zelf in het weekrooster."_s,
                u"Vanaf dan vind je elke dag je lessen onder **Vandaag**."_s};
            // Row 0 of kaarten_data() writes this same destination as "instellingen/academies";
            // moving the card means changing both.
            fiche.bestemming = Hulpbestemming::naarInstelling(Hulpinstelling::academies);
            // value(0) yields a default card when the list is too short, so a missing card shows
            // up as a failed comparison instead of an index out of range. A failure here also
            // leaves the function, and the second card is then not compared.
            QCOMPARE(fiches.value(0), fiche);
        }
        {
            Hulpfiche fiche;
            fiche.id = u"antwoordadres"_s;
            fiche.onderwerp = Hulponderwerp::beginnen;
            fiche.titel = u"Het antwoordadres van je mails"_s;
            fiche.vragen = QStringList{u"Waar komen antwoorden op mijn mails terecht?"_s,
                                       u"Ouders antwoorden naar het verkeerde adres"_s};
            fiche.trefwoorden = QStringList{u"antwoordadres"_s, u"afzender"_s, u"mail"_s,
                                            u"antwoorden"_s,    u"reply"_s,    u"e-mailadres"_s};
            fiche.uitleg =
                u"Elke mail die de app verstuurt — een lesmail, een uitnodiging om lesmomenten in te geven, een bericht — krijgt het antwoordadres van de academie mee. Antwoordt een ouder of leerling, dan komt dat daar terecht. Staat er niets ingevuld, dan gaat het naar het adres van je account. Geef je les op meer dan één school, vul het dan voor elke academie in: zo komt een antwoord nooit op het adres van de verkeerde school. In het stappenplan **Aan de slag** is dit een aparte stap; wil je niets invullen, vink die dan af als voltooid."_s;
            fiche.stappen = QStringList{
                u"Ga naar **Instellingen › Academies** en kies de academie."_s,
                u"Vul bij **Afzender van mails** de naam in die ouders zien, en het **Antwoordadres**."_s,
                u"Herhaal dit voor elke academie."_s};
            fiche.bestemming = Hulpbestemming::naarInstelling(Hulpinstelling::academies);
            QCOMPARE(fiches.value(1), fiche);
        }
    }

    // What a teacher would type finds the card among the first three.
    void zoeken_data() {
        // Three phrases each for eerste-academie, ipad and vensters; the expected value is the
        // card's id, so renaming an id means updating its rows here as well.
        zoekkolommen();
        zoekrij("wat vul ik in bij eerst je academie", "eerste-academie");
        zoekrij("de naam van mijn academie invullen", "eerste-academie");
        zoekrij("mijn eerste school instellen", "eerste-academie");
        zoekrij("werkt dit ook op een ipad", "ipad");
        zoekrij("Ik wil op mijn tablet lesgeven", "ipad");
        zoekrij("mijn gegevens op twee toestellen", "ipad");
        zoekrij("twee vensters tegelijk open", "vensters");
        zoekrij("een lijst in een apart tabblad openen", "vensters");
        zoekrij("bibliotheek naast de lesdag zetten", "vensters");
    }

    // The helper takes no arguments: Qt Test calls this slot once per row, and the phrase and id
    // come from the current row.
    void zoeken() { toetsZoekvraag(); }
};

// The guiless main runs on a core application, so no display is needed. The .moc include after it
// is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(HandleidingBeginnenTest)
#include "HandleidingBeginnenTest.moc"
