// The fixed data of the goal proposals: the concepts with their trigger and goal words, and the
// words that never count. Every word is folded already, as the texts are before they are compared.
#include "Kern/Jaarplannen/Doelvoorstel.h"

using namespace Qt::StringLiterals;

namespace Doelvoorstel {

// A trigger is sought in the text and a goal word in the goal, both by `gevonden`, so stems such
// as "arpeg" serve several endings. Entries under 5 characters match only at the start of a word:
// "rug" does not find "terug". Entries must be written folded ("creeer" for "creëer"), or they
// never match. Only triggers may be phrases, because goals are compared word by word. One word may
// serve several concepts: "harmonie" brings up both music reading and ensemble playing, and each
// adds its own weight. A weight below 2 could not carry a goal past the threshold alone.
const QList<Begrip>& begrippen() {
    // Product names among the triggers only help to recognise a text; they are never shown.
    static const QList<Begrip> tabel{
        // techniek
        {{u"techniek"_s, u"technisch"_s, u"toonladder"_s, u"ladder"_s,   u"arpeg"_s,     u"etude"_s,
          u"oefening"_s, u"lipbind"_s,   u"liptril"_s,    u"tongslag"_s, u"staccato"_s,  u"legato"_s,
          u"adem"_s,     u"houding"_s,   u"embouch"_s,    u"aanzet"_s,   u"vingerzet"_s, u"streek"_s,
          u"pedaal"_s,   u"intonatie"_s, u"tessituur"_s,  u"register"_s, u"vibrato"_s,   u"opwarm"_s,
          u"inspeel"_s,  u"dictie"_s,    u"articul"_s},
         {u"techniek"_s, u"technisch"_s, u"vaardig"_s},
         3},
        // repertoire
        {{u"stuk"_s, u"stukken"_s, u"repertoire"_s, u"sonate"_s, u"sonatine"_s, u"concerto"_s, u"suite"_s,
          u"lied"_s, u"song"_s, u"methode"_s, u"partituur"_s, u"menuet"_s, u"wals"_s},
         {u"repertoire"_s, u"verklank"_s, u"materiaal"_s, u"aangeleerd"_s},
         2},
        // notenleer en gehoor
        {{u"noten"_s, u"notenleer"_s, u"lezen"_s, u"vista"_s, u"notatie"_s, u"maatsoort"_s, u"ritme"_s,
          u"ritmisch"_s, u"toonaard"_s, u"sleutel"_s, u"akkoord"_s, u"harmonie"_s, u"theorie"_s, u"solfe"_s,
          u"dictee"_s, u"gehoor"_s, u"melodie"_s, u"melodisch"_s},
         {u"notenbeeld"_s, u"ritmisch"_s, u"melodisch"_s, u"structur"_s, u"parameter"_s, u"component"_s,
          u"tonaliteit"_s, u"metrum"_s, u"harmonie"_s},
         3},
        // geheugen
        {{u"vanbuiten"_s, u"memori"_s, u"geheugen"_s, u"uit het hoofd"_s}, {u"geheugen"_s, u"memoris"_s}, 4},
        // creatie
        {{u"improv"_s, u"compon"_s, u"creati"_s, u"creeer"_s, u"creeren"_s, u"arrang"_s, u"bewerk"_s,
          u"verzin"_s, u"jam"_s, u"experiment"_s, u"ontwerp"_s, u"schrijf"_s, u"eigen werk"_s,
          u"vrije opdracht"_s},
         {u"creativ"_s, u"creer"_s, u"improvis"_s, u"innov"_s, u"verbeeld"_s, u"onverwacht"_s,
          u"initiatief"_s, u"experiment"_s, u"exploreer"_s, u"creatief"_s, u"creatie"_s},
         3},
        // samenspel
        {{u"samen"_s, u"ensemble"_s, u"duo"_s, u"trio"_s, u"kwartet"_s, u"kwintet"_s, u"orkest"_s, u"band"_s,
          u"groep"_s, u"begeleid"_s, u"kamermuziek"_s, u"koor"_s, u"pianobegeleid"_s, u"partner"_s,
          u"fanfare"_s, u"harmonie"_s},
         {u"samen"_s, u"interactie"_s, u"impuls"_s, u"musiceren"_s},
         3},
        // optreden
        {{u"concert"_s, u"toonmoment"_s, u"voorspel"_s, u"optreden"_s, u"presentatie"_s, u"voorstelling"_s,
          u"examen"_s, u"auditie"_s, u"podium"_s, u"publiek"_s, u"jury"_s, u"proef"_s, u"opvoering"_s},
         {u"presentat"_s, u"publiek"_s, u"presenteer"_s, u"podium"_s, u"toonmoment"_s},
         4},
        // luisteren en analyseren
        {{u"luister"_s, u"analyse"_s, u"analyseer"_s, u"vergelijk"_s, u"opname"_s, u"video"_s, u"bekijk"_s,
          u"observ"_s, u"bezoek"_s, u"filmp"_s},
         {u"luister"_s, u"observeer"_s, u"analyse"_s, u"kijken"_s, u"kritisch"_s, u"uitingen"_s},
         2},
        // cultuur en stijl
        {{u"geschied"_s, u"histor"_s, u"stijl"_s, u"periode"_s, u"barok"_s, u"klassiek"_s, u"romantiek"_s,
          u"jazz"_s, u"blues"_s, u"genre"_s, u"componist"_s, u"cultuur"_s, u"stroming"_s, u"concertbezoek"_s},
         {u"cultu"_s, u"stijl"_s, u"genre"_s, u"componist"_s, u"geschied"_s, u"kunsthistor"_s, u"stroming"_s,
          u"muziekwereld"_s, u"referentiekader"_s},
         3},
        // reflectie
        {{u"feedback"_s, u"zelfevaluatie"_s, u"reflect"_s, u"evaluat"_s, u"portfolio"_s, u"logboek"_s,
          u"dagboek"_s, u"bespreek"_s, u"bespreking"_s, u"peer"_s, u"zelfreflectie"_s},
         {u"feedback"_s, u"reflecteer"_s, u"communiceer"_s, u"leer"_s, u"creatieproces"_s, u"kritisch"_s,
          u"dialoog"_s},
         3},
        // studeren
        {{u"oefen"_s, u"studeer"_s, u"studeerplan"_s, u"oefenschema"_s, u"planning"_s, u"zelfstandig"_s,
          u"huiswerk"_s, u"thuis"_s},
         {u"oefen"_s, u"werkproces"_s, u"doelen"_s, u"realistisch"_s},
         3},
        // media en technologie
        {{u"app"_s, u"apps"_s, u"opnemen"_s, u"opname"_s, u"computer"_s, u"digitaal"_s, u"video"_s,
          u"metronoom"_s, u"tuner"_s, u"software"_s, u"garageband"_s, u"musescore"_s, u"tablet"_s, u"ipad"_s,
          u"foto"_s, u"film"_s, u"audiovisu"_s, u"technolog"_s},
         {u"technolog"_s, u"media"_s, u"audiovisu"_s},
         3},
        // motivatie
        {{u"plezier"_s, u"motivatie"_s, u"favoriet"_s, u"keuzestuk"_s, u"lievelings"_s, u"eigen keuze"_s,
          u"zelf gekozen"_s, u"leuk"_s},
         {u"plezier"_s, u"motivat"_s, u"voorkeur"_s, u"gemotiveerd"_s},
         2},
        // expressie
        {{u"expressie"_s, u"interpret"_s, u"frasering"_s, u"frase"_s, u"dynamiek"_s, u"karakter"_s,
          u"emotie"_s, u"muzikalit"_s, u"beleving"_s, u"sfeer"_s, u"uitdrukking"_s, u"nuance"_s},
         {u"expressie"_s, u"expressief"_s, u"emoties"_s, u"dynamiek"_s, u"overtuiging"_s, u"authentiek"_s,
          u"belevings"_s},
         3},
        // gezond musiceren
        {{u"onderhoud"_s, u"poets"_s, u"gehoorbescherm"_s, u"blessure"_s, u"ergonom"_s, u"ontspanning"_s,
          u"veilig"_s, u"lichaam"_s, u"rug"_s, u"spanning"_s},
         {u"doelmatig"_s, u"duurzaam"_s, u"veilig"_s, u"lichaam"_s},
         3},
        // podiumvrees
        {{u"zenuw"_s, u"podiumangst"_s, u"plankenkoorts"_s, u"vertrouwen"_s, u"durf"_s, u"faalangst"_s,
          u"stress"_s},
         {u"vertrouwen"_s, u"durf"_s},
         3},
    };
    // The table is built on the first call and lives until the program ends. `voorstellen` depends
    // on that: it keeps pointers to the entries while it scores. The order of the entries does not
    // affect a score, as the weights are summed.
    return tabel;
}

// `woorden` compares whole folded words with this set, so each form needs its own entry: "nieuw"
// and "nieuwe", "les" and "lessen". Longer words that contain an entry still count, as
// "kamermuziek" does beside "muziek". Words of one or two characters need no entry, since their
// length already drops them. The text "Les 3: nieuwe week" keeps no word at all and gets no
// proposals. An entry equal to a one-word trigger would keep that exact word from bringing up its
// concept; phrases are not affected, as they are sought among all words, so "uit het hoofd" works
// although "uit" and "het" stand here.
const QSet<QString>& stopwoorden() {
    static const QSet<QString> woorden{
        u"voor"_s,      u"met"_s,        u"door"_s,    u"naar"_s,     u"over"_s,     u"maar"_s,
        u"ook"_s,       u"nog"_s,        u"deze"_s,    u"die"_s,      u"dat"_s,      u"het"_s,
        u"een"_s,       u"van"_s,        u"wat"_s,     u"waar"_s,     u"wanneer"_s,  u"zijn"_s,
        u"haar"_s,      u"hem"_s,        u"zich"_s,    u"elke"_s,     u"iedere"_s,   u"alle"_s,
        u"veel"_s,      u"meer"_s,       u"minder"_s,  u"keer"_s,     u"week"_s,     u"weken"_s,
        u"dan"_s,       u"als"_s,        u"tijdens"_s, u"vanaf"_s,    u"tot"_s,      u"zoals"_s,
        u"eerst"_s,     u"daarna"_s,     u"tussen"_s,  u"and"_s,      u"the"_s,      u"hoofdstuk"_s,
        u"deel"_s,      u"pagina"_s,     u"boek"_s,    u"uit"_s,      u"aan"_s,      u"bij"_s,
        u"per"_s,       u"nieuw"_s,      u"nieuwe"_s,  u"muziek"_s,   u"muzikaal"_s, u"muzikale"_s,
        u"leerling"_s,  u"leerlingen"_s, u"les"_s,     u"lessen"_s,   u"jaar"_s,     u"schooljaar"_s,
        u"trimester"_s, u"semester"_s,   u"graad"_s,   u"leerjaar"_s, u"goed"_s,     u"beter"_s};
    // The local set shares its name with the function `woorden`, which it hides inside this body
    // only.
    return woorden;
}

// `score` takes these words out of a goal before both the word matches and the concept search,
// while the text keeps them. "zelfstandig" in a text therefore still brings up the study concept,
// yet the same word in a goal earns nothing. Without this set, a text with "eigen" would give 3
// points to every goal that has "eigen", enough to propose it. Here too only the exact form is
// dropped: "zelfstandig" and "zelfstandige" both have an entry, while "zelfstandigheid" still
// counts. A goal word of a concept that is added here would no longer be found in that exact form.
const QSet<QString>& doelstopwoorden() {
    static const QSet<QString> woorden{
        u"leerlingen"_s,    u"eigen"_s,       u"gekozen"_s,    u"uitdrukkingsvorm"_s,
        u"hebben"_s,        u"tonen"_s,       u"gaan"_s,       u"zetten"_s,
        u"hanteren"_s,      u"benoemen"_s,    u"volgende"_s,   u"aandacht"_s,
        u"mogelijkheden"_s, u"zien"_s,        u"andere"_s,     u"binnen"_s,
        u"zowel"_s,         u"maar"_s,        u"zijn"_s,       u"hun"_s,
        u"kunnen"_s,        u"herkennen"_s,   u"elementen"_s,  u"ontwikkelen"_s,
        u"onderhouden"_s,   u"elementaire"_s, u"eenvoudige"_s, u"eenvoudig"_s,
        u"relevant"_s,      u"relevante"_s,   u"courante"_s,   u"verschillende"_s,
        u"basis"_s,         u"vanuit"_s,      u"functie"_s,    u"zelfstandig"_s,
        u"zelfstandige"_s,  u"zichzelf"_s,    u"vertolking"_s, u"vertolken"_s,
        u"toont"_s};
    // Callers get a reference to the one set, so looking up a word for every goal copies nothing.
    return woorden;
}

} // namespace Doelvoorstel
