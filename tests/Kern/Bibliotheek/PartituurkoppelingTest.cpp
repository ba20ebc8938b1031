// A score's file name read as title, composer and kind, and matched to a work of the library.
#include "Kern/Bibliotheek/Partituurkoppeling.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Partituurkoppeling;

namespace {

using Soort = Werk::Bestand::Soort;
using Namen = QSet<QString>;

// An empty composer is not assigned, so the field keeps its default. That lets the callers below
// write "no composer" as an empty text.
Werk werk(const QString& id, const QString& titel, const QString& componist = QString()) {
    Werk w;
    w.id = id;
    w.titel = titel;
    if (!componist.isEmpty())
        w.componist = componist;
    return w;
}

// Kleine Suite (Tervaal), Wals 2 and Wals 3 (Mira Loskand), Menuet in G without a composer.
QList<Werk> vierWerken() {
    // The order counts: kaartenbak reads the cards by position, and a tie in naamNaarWerk goes to
    // wals2 because it stands before wals3.
    return {werk(u"suite"_s, u"Kleine Suite"_s, u"Tervaal"_s),
            werk(u"wals2"_s, u"Wals 2"_s, u"Mira Loskand"_s),
            werk(u"wals3"_s, u"Wals 3"_s, u"Mira Loskand"_s), werk(u"menuet"_s, u"Menuet in G"_s)};
}

// "titel|componist" per work, ids W1, W2, … in order.
QList<Werk> werkenUit(const QStringList& regels) {
    // The number in an id comes from the list size before the append, so the first line becomes
    // W1. A line without '|' has no second part, and value(1) then yields an empty text, which
    // werk() reads as no composer.
    QList<Werk> uit;
    for (const QString& regel : regels) {
        const QStringList delen = regel.split(u'|');
        uit.append(werk(u"W"_s + QString::number(uit.size() + 1), delen[0], delen.value(1)));
    }
    return uit;
}

// Turns an empty table cell into no value. The tables can therefore not express a composer that is
// present but empty.
std::optional<QString> optie(const QString& tekst) {
    return tekst.isEmpty() ? std::nullopt : std::optional(tekst);
}

} // namespace

// Slots that end in _data fill a table, and Qt Test runs the slot of the same name once per row.
// The steps are checked apart first (cards, name parsing, composer search, matching); naamNaarWerk
// then chains parsing and matching on one card index.
class PartituurkoppelingTest : public QObject {
    Q_OBJECT

private slots:
    void kaartenbak() {
        QList<Werk> werken = vierWerken();
        // This fifth work has an accent, a full stop, a hyphen, an underscore, capitals and a
        // leading zero in its title, and a composer that holds nothing but a full stop and spaces.
        werken.append(werk(u"leeg"_s, u"Étude nr. 08 - deel_II"_s, u" . "_s));
        const Kaartenbak bak(werken);
        QCOMPARE(bak.kaarten.size(), 5);
        // Five works give two names: both waltzes share one, the minuet has none, and the composer
        // " . " reduces to nothing and must not enter the set as an empty name.
        QCOMPARE(bak.componisten, (Namen{u"tervaal"_s, u"mira loskand"_s}));
        const Kaartenbak::Kaart& kaart = bak.kaarten.last();
        QCOMPARE(kaart.id, u"leeg"_s);
        // The full stop disappears while the hyphen and the underscore each become a space. Runs
        // of spaces are not collapsed, so " - " leaves three.
        QCOMPARE(kaart.titel, u"etude nr 08   deel ii"_s);
        QCOMPARE(kaart.componist, QString());
        QCOMPARE(kaart.woorden, (Namen{u"etude"_s, u"nr"_s, u"08"_s, u"deel"_s, u"ii"_s}));
        // Numbers are kept by value next to the words: "08" stays a word as written but counts as
        // the number 8. The "ii" gives no number.
        QCOMPARE(kaart.getallen, QSet<qint64>{8});
        // A single letter is no title word, a single digit is.
        QCOMPARE(bak.kaarten[3].woorden, (Namen{u"menuet"_s, u"in"_s}));
        QCOMPARE(bak.kaarten[1].woorden, (Namen{u"wals"_s, u"2"_s}));
        QVERIFY(Kaartenbak(QList<Werk>()).kaarten.isEmpty());
    }

    // Columns: file name and folder go in; title, composer and kind come out. An empty folder or
    // composer means none. The known composers in these rows are those of vierWerken, "tervaal"
    // and "mira loskand".
    void ontleed_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("componist");
        QTest::addColumn<Soort>("soort");

        // The last part is a marker: it sets the kind and is dropped. Of the two parts left, the
        // known composer is taken out and the other is the title.
        QTest::newRow("marker, componist vooraan")
            << u"Tervaal - Kleine Suite - pianobegeleiding.pdf"_s << QString() << u"Kleine Suite"_s
            << u"Tervaal"_s << Soort::begeleiding;
        QTest::newRow("haakjes en underscore") << u"Kleine_Suite (Tervaal).pdf"_s << QString()
                                               << u"Kleine Suite"_s << u"Tervaal"_s << Soort::solo;
        // "piano" is no marker but a tail word: it sets the kind when it stands at the end of the
        // name.
        QTest::newRow("staartwoord na streep") << u"Kleine Suite - piano.pdf"_s << QString()
                                               << u"Kleine Suite"_s << QString() << Soort::begeleiding;
        // The extension decides the kind. "Loskand" is recognised as the family name of "mira
        // loskand", but the result keeps the spelling of the file name and is not completed to the
        // full name.
        QTest::newRow("opname, familienaam achteraan")
            << u"Wals 3 Loskand.mp3"_s << QString() << u"Wals 3"_s << u"Loskand"_s << Soort::opname;
        QTest::newRow("map is een componist")
            << u"Oefening.pdf"_s << u"Tervaal"_s << u"Oefening"_s << u"Tervaal"_s << Soort::solo;
        // The folder is compared in search form, without regard to case, yet handed on exactly as
        // written.
        QTest::newRow("map ongewijzigd")
            << u"Oefening.pdf"_s << u"TERVAAL"_s << u"Oefening"_s << u"TERVAAL"_s << Soort::solo;
        QTest::newRow("map die geen componist is")
            << u"Oefening.pdf"_s << u"Downloads"_s << u"Oefening"_s << QString() << Soort::solo;
        // Anna is unknown and the folder is a known composer, but a composer read from the name
        // itself goes first.
        QTest::newRow("map telt niet na een componist uit de naam")
            << u"Anna - Oefening.pdf"_s << u"Tervaal"_s << u"Oefening"_s << u"Anna"_s << Soort::solo;
        QTest::newRow("een pad telt met zijn laatste deel")
            << u"/home/an/Tervaal/Oefening.pdf"_s << u"Tervaal"_s << u"Oefening"_s << u"Tervaal"_s
            << Soort::solo;
        // Unlike a marker, this word sets the kind without being cut: "Album" is part of the
        // title.
        QTest::newRow("verzamelwoord blijft staan")
            << u"Album voor de jeugd.pdf"_s << QString() << u"Album voor de jeugd"_s << QString()
            << Soort::verzameling;
        // Cutting the marker would leave an empty title, so the name stays whole and the kind
        // falls back to solo.
        QTest::newRow("enkel een marker")
            << u"begeleiding.pdf"_s << QString() << u"begeleiding"_s << QString() << Soort::solo;
        // Both words are markers. The one for accompaniment is tried first, wherever it stands,
        // and only that one is cut; "Opname" remains as the title.
        QTest::newRow("twee markers: de eerste lijst")
            << u"Opname - Begeleiding.pdf"_s << QString() << u"Opname"_s << QString() << Soort::begeleiding;
        // Once the middle part is gone, X and Y are left. Neither is a known composer, so the
        // first part is taken as the composer.
        QTest::newRow("marker in het midden")
            << u"X - begeleiding - Y.pdf"_s << QString() << u"Y"_s << u"X"_s << Soort::begeleiding;
        QTest::newRow("marker tussen woorden en na een gedachtestreep")
            << u"Tervaal – Kleine Suite meespeler.pdf"_s << QString() << u"Kleine Suite"_s << u"Tervaal"_s
            << Soort::begeleiding;
        QTest::newRow("solopartij") << u"Rondo Solopartij.pdf"_s << QString() << u"Rondo"_s << QString()
                                    << Soort::solo;
        QTest::newRow("opname als woord in een pdf")
            << u"Wals opname.pdf"_s << QString() << u"Wals"_s << QString() << Soort::opname;
        // With a sound extension the marker no longer chooses the kind, but it must still leave
        // the title, or the title would not match the work.
        QTest::newRow("geluid houdt opname, marker gaat eraf")
            << u"Kleine Suite - meespeel.mp3"_s << QString() << u"Kleine Suite"_s << QString()
            << Soort::opname;
        // The extension is compared without regard to case.
        QTest::newRow("geluid met staartwoord")
            << u"Rondo - piano.WAV"_s << QString() << u"Rondo"_s << QString() << Soort::opname;
        // Underscores turn into spaces before the dash is looked for; otherwise "_-_" would not
        // separate the two parts.
        QTest::newRow("underscores rond een marker")
            << u"Rondo_-_pianobegeleiding.m4a"_s << QString() << u"Rondo"_s << QString() << Soort::opname;
        QTest::newRow("mp4 is geluid")
            << u"Rondo.mp4"_s << QString() << u"Rondo"_s << QString() << Soort::opname;
        QTest::newRow("ogg is geen geluid")
            << u"Rondo.ogg"_s << QString() << u"Rondo"_s << QString() << Soort::solo;
        QTest::newRow("demo achteraan")
            << u"Menuet - demo.pdf"_s << QString() << u"Menuet"_s << QString() << Soort::opname;
        QTest::newRow("staartwoord na gedachtestreep")
            << u"Gavotte – klavier.pdf"_s << QString() << u"Gavotte"_s << QString() << Soort::begeleiding;
        // A tail word may also follow a bare hyphen, without spaces around it.
        QTest::newRow("staartwoord na koppelteken")
            << u"Sonatine-melodie.pdf"_s << QString() << u"Sonatine"_s << QString() << Soort::solo;
        QTest::newRow("staartwoord na spatie")
            << u"Gavotte Accomp.pdf"_s << QString() << u"Gavotte"_s << QString() << Soort::begeleiding;
        // As with a lone marker, a tail word needs something in front of it to count.
        QTest::newRow("staartwoord alleen blijft titel")
            << u"Piano.pdf"_s << QString() << u"Piano"_s << QString() << Soort::solo;
        // Inside "piano-begeleiding" neither half is treated as a separate word, so nothing is cut
        // and the kind stays solo.
        QTest::newRow("marker met koppelteken is geen marker")
            << u"Suite - piano-begeleiding.pdf"_s << QString() << u"piano-begeleiding"_s << u"Suite"_s
            << Soort::solo;
        // After a marker has been found the tail words are not looked at, so "demo" stays in the
        // title and does not change the kind.
        QTest::newRow("staartwoord niet na een marker") << u"Begeleiding Rondo demo.pdf"_s << QString()
                                                        << u"Rondo demo"_s << QString() << Soort::begeleiding;
        // One character between brackets is too short for a composer, and the brackets then stay
        // in the title.
        QTest::newRow("één teken tussen haakjes")
            << u"Suite (X).pdf"_s << QString() << u"Suite (X)"_s << QString() << Soort::solo;
        // The title is what stands before the bracket; "deel 2" after it is lost.
        QTest::newRow("na het haakje valt weg")
            << u"Suite (Tervaal) deel 2.pdf"_s << QString() << u"Suite"_s << u"Tervaal"_s << Soort::solo;
        // Nothing stands before the bracket, so the whole stem is kept as the title, brackets
        // included, while the composer is still read from it.
        QTest::newRow("haakjes vooraan houden de stam")
            << u"(Tervaal) Suite.pdf"_s << QString() << u"(Tervaal) Suite"_s << u"Tervaal"_s << Soort::solo;
        QTest::newRow("haakjes verkeerd om")
            << u"Suite )ab(.pdf"_s << QString() << u"Suite )ab("_s << QString() << Soort::solo;
        // A known composer in the last part overrules the rule that the first part is the
        // composer.
        QTest::newRow("streep, bekende componist achteraan")
            << u"Gavotte - Tervaal.pdf"_s << QString() << u"Gavotte"_s << u"Tervaal"_s << Soort::solo;
        // Without a known name the position alone decides, so "Gavotte" becomes the composer and
        // "Anna" the title.
        QTest::newRow("streep, niemand bekend: componist eerst")
            << u"Gavotte - Anna.pdf"_s << QString() << u"Anna"_s << u"Gavotte"_s << Soort::solo;
        // The parts that remain are joined again with " - ".
        QTest::newRow("streep, drie delen") << u"Mira Loskand - Wals - 2.pdf"_s << QString() << u"Wals - 2"_s
                                            << u"Mira Loskand"_s << Soort::solo;
        QTest::newRow("streep met een leeg deel")
            << u"Gavotte -  - Tervaal.pdf"_s << QString() << u"Gavotte"_s << u"Tervaal"_s << Soort::solo;
        // Only spaces are trimmed. The line feed ends the trimming at the back, so it survives in
        // the title.
        QTest::newRow("spaties weg, regeleinde blijft")
            << u"  Rondo\n .pdf"_s << QString() << u"Rondo\n"_s << QString() << Soort::solo;
        QTest::newRow("zonder extensie") << u"Rondo"_s << QString() << u"Rondo"_s << QString() << Soort::solo;
        // Only the last full stop starts the extension; the earlier ones belong to the name.
        QTest::newRow("punten in de naam")
            << u"Op. 3 nr. 2.pdf"_s << QString() << u"Op. 3 nr. 2"_s << QString() << Soort::solo;
    }
    void ontleed() {
        QFETCH(QString, naam);
        QFETCH(QString, map);
        QFETCH(QString, titel);
        QFETCH(QString, componist);
        QFETCH(Soort, soort);
        // The slot has the same name as the function under test and hides it inside the class, so
        // the call needs its namespace. The same holds for componistInNaam and treffer below.
        const Ontleding ontleding =
            Partituurkoppeling::ontleed(naam, optie(map), Kaartenbak(vierWerken()).componisten);
        QCOMPARE(ontleding.titel, titel);
        QCOMPARE(ontleding.componist, optie(componist));
        QCOMPARE(ontleding.soort, soort);
    }

    void componistInNaam_data() {
        QTest::addColumn<QString>("stam");
        // The names are given in search form, as Kaartenbak stores them: lower case, no accents, a
        // space for a hyphen. The stem is given as spelled in the file.
        QTest::addColumn<Namen>("componisten");
        QTest::addColumn<QString>("componist"); // empty: none found
        QTest::addColumn<QString>("titel");
        const Namen tervaal{u"tervaal"_s};
        const Namen loskand{u"mira loskand"_s};

        QTest::newRow("vooraan") << u"Tervaal Kleine Suite"_s << tervaal << u"Tervaal"_s << u"Kleine Suite"_s;
        QTest::newRow("achteraan") << u"Kleine Suite Tervaal"_s << tervaal << u"Tervaal"_s
                                   << u"Kleine Suite"_s;
        QTest::newRow("volle naam") << u"Mira Loskand Wals 2"_s << loskand << u"Mira Loskand"_s
                                    << u"Wals 2"_s;
        QTest::newRow("familienaam alleen") << u"Wals 3 Loskand"_s << loskand << u"Loskand"_s << u"Wals 3"_s;
        // A family name may stand alone only if it is long enough; "li" is not, because such short
        // words occur too easily in titles.
        QTest::newRow("korte familienaam telt niet alleen")
            << u"Wals Li"_s << Namen{u"anna li"_s} << QString() << QString();
        QTest::newRow("naam van één woord geeft geen familienaam")
            << u"Wals Tervaal"_s << Namen{u"tervaalse"_s} << QString() << QString();
        QTest::newRow("hele woorden") << u"Tervaalse Dans"_s << tervaal << QString() << QString();
        // Both names fit at the end. Taking the shorter one would leave "Wals Mira" as the title.
        QTest::newRow("de langste wint") << u"Wals Mira Loskand"_s << Namen{u"loskand"_s, u"mira loskand"_s}
                                         << u"Mira Loskand"_s << u"Wals"_s;
        // The name fits at both ends; the front one is cut and the other stays in the title.
        QTest::newRow("gelijk: vooraan eerst")
            << u"Anna Wals Anna"_s << Namen{u"anna"_s} << u"Anna"_s << u"Wals Anna"_s;
        // Here the order of the names decides before the place: "anna" sorts before "bert",
        // although Bert stands in front. A QSet has no fixed order, so without such a rule the
        // outcome could differ from run to run.
        QTest::newRow("gelijk: de eerste naam")
            << u"Bert Wals Anna"_s << Namen{u"bert"_s, u"anna"_s} << u"Anna"_s << u"Bert Wals"_s;
        // The full name would use up the whole stem and leave no title, and "li" is too short to
        // stand alone, so nothing is found.
        QTest::newRow("opgebruikt") << u"Jan Li"_s << Namen{u"jan li"_s} << QString() << QString();
        // The full name leaves no title and is passed over, but the family name alone still fits
        // and leaves "Mira".
        QTest::newRow("opgebruikt, de familienaam alleen niet")
            << u"Mira Loskand"_s << loskand << u"Loskand"_s << u"Mira"_s;
        QTest::newRow("één woord") << u"Tervaal"_s << tervaal << QString() << QString();
        // The hyphenated word counts as two tokens and covers the whole name, yet comes back as
        // one word in its own spelling.
        QTest::newRow("koppelteken zijn twee tokens")
            << u"Rimsky-Korsakov Hommel"_s << Namen{u"rimsky korsakov"_s} << u"Rimsky-Korsakov"_s
            << u"Hommel"_s;
        // The name would match only half of a written word, and a word is never split.
        QTest::newRow("te veel tokens in een woord")
            << u"Rimsky-Korsakov Hommel"_s << Namen{u"korsakov"_s} << QString() << QString();
        QTest::newRow("komma's weg") << u"Kleine Suite, Tervaal"_s << tervaal << u"Tervaal"_s
                                     << u"Kleine Suite"_s;
        // Once the composer is cut only a comma remains, which counts as no title.
        QTest::newRow("enkel komma's over") << u", Tervaal"_s << tervaal << QString() << QString();
        QTest::newRow("accenten") << u"Dvořák Humoreske"_s << Namen{u"dvorak"_s} << u"Dvořák"_s
                                  << u"Humoreske"_s;
        QTest::newRow("geen componisten") << u"Tervaal Suite"_s << Namen() << QString() << QString();
    }
    void componistInNaam() {
        QFETCH(QString, stam);
        QFETCH(Namen, componisten);
        QFETCH(QString, componist);
        QFETCH(QString, titel);
        const std::optional<ComponistEnTitel> gevonden =
            Partituurkoppeling::componistInNaam(stam, componisten);
        // A mismatch here returns from the slot at once. In rows without a composer the title
        // column is not compared.
        QCOMPARE(gevonden.has_value(), !componist.isEmpty());
        if (gevonden)
            QCOMPARE(*gevonden, (ComponistEnTitel{componist, titel}));
    }

    // The file names of a batch against the four works, through both steps.
    void naamNaarWerk_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("werkId"); // empty: no match
        QTest::addColumn<Zekerheid>("zekerheid");
        // The rows with the same title and no conflicting composer are certain; a match on part of
        // the words, or with another composer, is only a proposal.
        QTest::newRow("marker") << u"Tervaal - Kleine Suite - pianobegeleiding.pdf"_s << QString()
                                << u"suite"_s << Zekerheid::zeker;
        QTest::newRow("haakjes") << u"Kleine_Suite (Tervaal).pdf"_s << QString() << u"suite"_s
                                 << Zekerheid::zeker;
        QTest::newRow("geen componist")
            << u"Kleine Suite - piano.pdf"_s << QString() << u"suite"_s << Zekerheid::zeker;
        // The title is equal, but "loskand" differs from the full name "mira loskand", so the
        // certainty drops to a proposal.
        QTest::newRow("andere schrijfwijze van de componist")
            << u"Wals 3 Loskand.mp3"_s << QString() << u"wals3"_s << Zekerheid::voorstel;
        // "wals" is one of the two words of both waltzes, a score of 0.5 each. A title without a
        // number does not conflict with 2 or 3.
        QTest::newRow("gelijke score: de eerste")
            << u"Wals.pdf"_s << QString() << u"wals2"_s << Zekerheid::voorstel;
        // "wals" alone would again be half of the words, but 4 conflicts with both 2 and 3, and
        // that rules the works out.
        QTest::newRow("andere nummers") << u"Wals 4.pdf"_s << QString() << QString() << Zekerheid::voorstel;
        // The single letter G is no word, which leaves "menuet" against "menuet" and "in": 1 of 2,
        // just enough.
        QTest::newRow("half") << u"Menuet G.pdf"_s << QString() << u"menuet"_s << Zekerheid::voorstel;
        QTest::newRow("map") << u"Kleine Suite.pdf"_s << u"Tervaal"_s << u"suite"_s << Zekerheid::zeker;
        QTest::newRow("andere componist")
            << u"Anna - Kleine Suite.pdf"_s << QString() << u"suite"_s << Zekerheid::voorstel;
        QTest::newRow("onbekend") << u"Album voor de jeugd.pdf"_s << QString() << QString()
                                  << Zekerheid::voorstel;
    }
    void naamNaarWerk() {
        QFETCH(QString, naam);
        QFETCH(QString, map);
        QFETCH(QString, werkId);
        QFETCH(Zekerheid, zekerheid);
        const Kaartenbak bak(vierWerken());
        const std::optional<Treffer> gevonden =
            Partituurkoppeling::treffer(Partituurkoppeling::ontleed(naam, optie(map), bak.componisten), bak);
        // When no match is expected the certainty column is a filler and is not compared.
        QCOMPARE(gevonden.has_value(), !werkId.isEmpty());
        if (gevonden)
            QCOMPARE(*gevonden, (Treffer{werkId, zekerheid}));
    }

    void treffer_data() {
        QTest::addColumn<QStringList>("werken");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("componist");
        QTest::addColumn<QString>("werkId"); // empty: no match
        QTest::addColumn<Zekerheid>("zekerheid");
        // Ids follow the position: the three Rondos are W1 to W3 and Mars is W4. With mid(3) only
        // Mars remains and becomes W1.
        const QStringList dubbel{u"Rondo|Anna"_s, u"Rondo|Bert"_s, u"Rondo"_s, u"Mars|Bert"_s};

        QTest::newRow("geen werken") << QStringList() << u"Rondo"_s << QString() << QString()
                                     << Zekerheid::voorstel;
        QTest::newRow("zelfde titel, zoekvorm")
            << dubbel.mid(3) << u"MARS."_s << u"bért"_s << u"W1"_s << Zekerheid::zeker;
        // A work without a composer contradicts nobody, so the equal title is enough for
        // certainty.
        QTest::newRow("zelfde titel, werk zonder componist")
            << QStringList{u"Rondo"_s} << u"Rondo"_s << u"Anna"_s << u"W1"_s << Zekerheid::zeker;
        // The title fits three works and the composer singles out one of them.
        QTest::newRow("dubbel, de componist beslist")
            << dubbel << u"Rondo"_s << u"Bert"_s << u"W2"_s << Zekerheid::zeker;
        QTest::newRow("dubbel, geen componist")
            << dubbel << u"Rondo"_s << QString() << u"W1"_s << Zekerheid::voorstel;
        QTest::newRow("dubbel, onbekende componist")
            << dubbel << u"Rondo"_s << u"Carl"_s << u"W1"_s << Zekerheid::voorstel;
        // Bert fits W2 and W3 and so decides nothing. The choice falls back to the first work with
        // the title, even though that one is Anna's.
        QTest::newRow("dubbel, componist twee keer")
            << QStringList{u"Rondo|Anna"_s, u"Rondo|Bert"_s, u"Rondo|Bert"_s} << u"Rondo"_s << u"Bert"_s
            << u"W1"_s << Zekerheid::voorstel;
        // The titles differ as text but share both words: 2 of 2, less 0.2 for the other composer,
        // is 0.8. That is enough for a proposal, never for certainty.
        QTest::newRow("zelfde woorden in een andere volgorde")
            << QStringList{u"Suite kleine|Anna"_s} << u"Kleine, suite"_s << u"Bert"_s << u"W1"_s
            << Zekerheid::voorstel;
        // 1 of 2 words is 0.5, and less 0.2 that is 0.3, below the limit of 0.5.
        QTest::newRow("andere componist haalt de helft onder de grens")
            << QStringList{u"Menuet in G|Anna"_s} << u"Menuet"_s << u"Bert"_s << QString()
            << Zekerheid::voorstel;
        // 1 of 3 words is 0.33, so the bonus for the same composer must be at least 0.17 to reach
        // 0.5. The next row caps it: 1 of 4 must stay below 0.5, so the bonus is under 0.25.
        QTest::newRow("zelfde componist tilt een derde over de grens")
            << QStringList{u"Drie kleine stukken|Anna"_s} << u"Stukken"_s << u"Anna"_s << u"W1"_s
            << Zekerheid::voorstel;
        QTest::newRow("een vierde met dezelfde componist niet")
            << QStringList{u"Vier kleine korte stukken|Anna"_s} << u"Stukken"_s << u"Anna"_s << QString()
            << Zekerheid::voorstel;
        // 7/10 − 0.2 is a hair below 0.5 in floating point; it is a half.
        QTest::newRow("precies de helft na aftrek")
            << QStringList{u"aa bb cc dd ee ff gg hh ii jj|Anna"_s} << u"aa bb cc dd ee ff gg"_s << u"Bert"_s
            << u"W1"_s << Zekerheid::voorstel;
        // 7 of 11 is 0.636, and less 0.2 that is 0.436: the tolerance for rounding must not let
        // this through.
        QTest::newRow("net onder de helft")
            << QStringList{u"aa bb cc dd ee ff gg hh ii jj kk|Anna"_s} << u"aa bb cc dd ee ff gg"_s
            << u"Bert"_s << QString() << Zekerheid::voorstel;
        // W1 shares 2 words and W3 all 3 (the A does not count), so the later work wins. The order
        // decides only between equal scores.
        QTest::newRow("een hogere score wint")
            << QStringList{u"Wals in A|Anna"_s, u"Wals in A groot|Anna"_s, u"Kleine wals in A|Anna"_s}
            << u"Kleine wals in"_s << QString() << u"W3"_s << Zekerheid::voorstel;
        // As words "08" and "8" differ, so 1 of 2 is shared; as numbers they are equal and do not
        // conflict.
        QTest::newRow("08 is 8") << QStringList{u"Etude 8"_s} << u"Etude 08"_s << QString() << u"W1"_s
                                 << Zekerheid::voorstel;
        // The 8 conflicts with 9 and rules out W1. The work without a number has nothing to
        // conflict with and reaches 1 of 2.
        QTest::newRow("ander nummer") << QStringList{u"Etude 8"_s, u"Etude"_s} << u"Etude 9"_s << QString()
                                      << u"W2"_s << Zekerheid::voorstel;
        // Twenty digits do not fit in a qint64. The text then counts as a word but not as a
        // number, so it cannot conflict with 1.
        QTest::newRow("te groot voor een getal: geen nummer")
            << QStringList{u"Etude 99999999999999999999"_s} << u"Etude 1"_s << QString() << u"W1"_s
            << Zekerheid::voorstel;
        // Single letters are no words, so both sides have an empty word set, which must yield no
        // match instead of a division by zero.
        QTest::newRow("enkel letters")
            << QStringList{u"A B"_s} << u"A C"_s << QString() << QString() << Zekerheid::voorstel;
        QTest::newRow("niets gedeeld")
            << QStringList{u"Rondo"_s} << u"Mars"_s << QString() << QString() << Zekerheid::voorstel;
    }
    void treffer() {
        QFETCH(QStringList, werken);
        QFETCH(QString, titel);
        QFETCH(QString, componist);
        QFETCH(QString, werkId);
        QFETCH(Zekerheid, zekerheid);
        // The title and composer go in directly, without the parser, so a row can hold
        // combinations that no file name would produce.
        const std::optional<Treffer> gevonden = Partituurkoppeling::treffer(
            Ontleding{titel, optie(componist), Soort::solo}, Kaartenbak(werkenUit(werken)));
        QCOMPARE(gevonden.has_value(), !werkId.isEmpty());
        if (gevonden)
            QCOMPARE(*gevonden, (Treffer{werkId, zekerheid}));
    }

    void ruweWaarden() {
        QCOMPARE(ruweWaarde(Zekerheid::zeker), u"zeker"_s);
        QCOMPARE(ruweWaarde(Zekerheid::voorstel), u"voorstel"_s);
    }
};

// Starts the tests without a GUI. The .moc file is included below because the Q_OBJECT class is
// declared in this source file itself.
QTEST_GUILESS_MAIN(PartituurkoppelingTest)
#include "PartituurkoppelingTest.moc"
