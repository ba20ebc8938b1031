// The goals proposed for a teacher's text.
#include "Kern/Jaarplannen/Doelvoorstel.h"

#include "Kern/Basis/Zoekvorm.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "id rubriek code tekst…"
QList<Onderwijsdoel> doelenUit(const QStringList& regels) {
    // Each line is cut at single spaces. The first three pieces are required and cannot contain a
    // space themselves; whatever follows is joined again as the text.
    QList<Onderwijsdoel> uit;
    for (const QString& regel : regels) {
        const QStringList stukken = regel.split(u' ');
        Onderwijsdoel d;
        d.id = stukken.at(0);
        d.rubriek = stukken.at(1).toLongLong();
        d.code = stukken.at(2);
        d.tekst = stukken.mid(3).join(u' ');
        uit.append(d);
    }
    return uit;
}

// The order is kept, so comparing the ids checks the ranking as well as the choice.
QStringList idsVan(const QList<Onderwijsdoel>& doelen) {
    QStringList uit;
    for (const Onderwijsdoel& d : doelen)
        uit.append(d.id);
    return uit;
}

} // namespace

class DoelvoorstelTest : public QObject {
    Q_OBJECT

private slots:
    // The fixed lists hold what the proposals were tuned on, folded as the texts are.
    void tabellen() {
        // The sizes are fixed here, so a word or concept added to or removed from the tables has
        // to change these numbers too.
        QCOMPARE(Doelvoorstel::begrippen().size(), 16);
        QCOMPARE(Doelvoorstel::stopwoorden().size(), 66);
        QCOMPARE(Doelvoorstel::doelstopwoorden().size(), 41);
        // Stop words, triggers and goal words are gathered in one list, so that the folding check
        // at the end covers them together.
        QStringList woorden(Doelvoorstel::stopwoorden().begin(), Doelvoorstel::stopwoorden().end());
        woorden +=
            QStringList(Doelvoorstel::doelstopwoorden().begin(), Doelvoorstel::doelstopwoorden().end());
        for (const Doelvoorstel::Begrip& b : Doelvoorstel::begrippen()) {
            QVERIFY(b.gewicht >= 2);
            QVERIFY(!b.aanleiding.isEmpty() && !b.doel.isEmpty());
            woorden += b.aanleiding + b.doel;
        }
        // Folding a folded word must change nothing. Texts are compared in folded form, so an
        // entry with a capital or an accent would find no match. The as_const keeps the loop from
        // detaching the list.
        for (const QString& w : std::as_const(woorden))
            QCOMPARE(gevouwen(w), w);
    }

    void woorden_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QStringList>("woorden");
        // Everything that is not a letter ends a word: "3x" leaves "x" and "l'été" gives two
        // words. Folding turns "ß" into "ss", so the word becomes longer.
        QTest::newRow("gevouwen letterreeksen")
            << u"Creëren, CAFÉ-concert 3x l'été\nStraße"_s << true
            << QStringList{u"creeren"_s, u"cafe"_s, u"concert"_s, u"x"_s, u"l"_s, u"ete"_s, u"strasse"_s};
        // "keer" is dropped as a listed word and not for its length, since "stuk" in the next row
        // has four letters too and stays. "2de" leaves "de" once the digit is gone.
        QTest::newRow("inhoudswoorden") << u"Ik speel de toonladder van C-groot, voor de 2de keer"_s << false
                                        << QStringList{u"speel"_s, u"toonladder"_s, u"groot"_s};
        QTest::newRow("herhaald blijft herhaald")
            << u"Stuk, stuk!"_s << false << QStringList{u"stuk"_s, u"stuk"_s};
        QTest::newRow("lege tekst") << u""_s << true << QStringList{};
    }
    void woorden() {
        QFETCH(QString, tekst);
        QFETCH(bool, alle);
        QFETCH(QStringList, woorden);
        QCOMPARE(Doelvoorstel::woorden(tekst, alle), woorden);
    }

    void voorstellen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("doelen");
        QTest::addColumn<QStringList>("gedekt");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QStringList>("voorgesteld");

        // Against "klank kleur" goal a shares both words and scores 6, the others share one and
        // score 3. The rows below therefore differ only in how those five ties are ordered.
        const QStringList klank{u"a 0 A1 klank kleur"_s, u"b 2 A1 klank"_s,   u"c 1 T2.10 klank"_s,
                                u"d 1 T2.9 kleur"_s,     u"e 1 T2.9 klank"_s, u"f 0 A0 klank"_s};
        // The goal shares "voor", "de", "les" and "week" with the text, yet nothing is proposed,
        // because none of these counts as a content word.
        QTest::newRow("alleen stopwoorden, getallen en korte woorden")
            << u"Voor de les van deze week: 12 keer, ok?"_s
            << QStringList{u"a 0 A1 De leerlingen oefenen elke week voor de les"_s} << QStringList{} << 5
            << QStringList{};
        // b shares nothing with the text and is left out, even though five goals may be given.
        QTest::newRow("een gedeeld woord volstaat")
            << u"Wij tekenen een kasteel"_s
            << QStringList{u"a 0 A1 Leerlingen tekenen een paard"_s, u"b 0 A2 Zij schilderen bloemen"_s}
            << QStringList{} << 5 << QStringList{u"a"_s};
        // Score 3 for the shared word against 2 for the concept, counted once for two of its words.
        QTest::newRow("gewicht van een begrip één keer")
            << u"We spelen een sonatine"_s
            << QStringList{u"a 0 A1 De leerlingen verklanken materiaal"_s, u"b 0 A2 Leerlingen spelen"_s,
                           u"c 0 A3 Leerlingen dansen"_s}
            << QStringList{} << 5 << QStringList{u"b"_s, u"a"_s};
        // "klank" thrice scores 3, "klank" and "kleur" 6.
        QTest::newRow("verschillende doelwoorden")
            << u"klank en kleur"_s
            << QStringList{u"a 0 A1 klank, klank en klank"_s, u"b 0 A2 klank en kleur"_s} << QStringList{}
            << 5 << QStringList{u"b"_s, u"a"_s};
        // Text and goal have no word in common, so a concept has to link them, and its trigger
        // must be found despite the capitals and the diaeresis.
        QTest::newRow("zonder tekens en hoofdletters")
            << u"CREËREN met klanken"_s << QStringList{u"a 0 A1 Leerlingen verbeelden iets"_s}
            << QStringList{} << 5 << QStringList{u"a"_s};
        // This goal shares no word with the texts below, so it can be proposed only when the
        // phrase "uit het hoofd" is recognised.
        const QStringList geheugen{u"a 0 A1 Leerlingen trainen hun geheugen"_s};
        QTest::newRow("zinsdeel vooraan")
            << u"Uit het hoofd spelen"_s << geheugen << QStringList{} << 5 << QStringList{u"a"_s};
        QTest::newRow("zinsdeel over leestekens en blanco's")
            << u"Spelen uit,  het -  hoofd"_s << geheugen << QStringList{} << 5 << QStringList{u"a"_s};
        // The last word of a phrase may run on, as in "hoofdje", but its first word must start a
        // word: "fuit" in the next row does not count.
        QTest::newRow("zinsdeel eindigt in een woord")
            << u"Spelen uit het hoofdje"_s << geheugen << QStringList{} << 5 << QStringList{u"a"_s};
        QTest::newRow("zinsdeel begint aan een woord")
            << u"Spelen fuit het hoofd"_s << geheugen << QStringList{} << 5 << QStringList{};
        QTest::newRow("zinsdeel niet uit elkaar")
            << u"Spelen uithet hoofd"_s << geheugen << QStringList{} << 5 << QStringList{};
        // Again no shared words. "Appels" begins with the letters "app", while "Knappe" has them
        // in the middle, where a short trigger is not accepted.
        const QStringList media{u"a 0 A1 Werken met media"_s};
        QTest::newRow("korte aanleiding begint een woord")
            << u"Appels tellen"_s << media << QStringList{} << 5 << QStringList{u"a"_s};
        QTest::newRow("korte aanleiding midden in een woord")
            << u"Knappe tellers"_s << media << QStringList{} << 5 << QStringList{};
        QTest::newRow("lange aanleiding in een woord")
            << u"Zangbegeleiding"_s << QStringList{u"a 0 A1 Samen musiceren"_s} << QStringList{} << 5
            << QStringList{u"a"_s};
        // "schilderen" and "schildpad" share "schild", and six equal first letters are enough to
        // count as the same word, whatever the meaning.
        QTest::newRow("zes gelijke beginletters")
            << u"Schilderen"_s << QStringList{u"a 0 A1 Leerlingen kiezen een schildpad"_s} << QStringList{}
            << 5 << QStringList{u"a"_s};
        // "klank" is too short for the rule of six letters, but with five letters it may match as
        // a whole inside "klanken". "boom" in the next row has four and must be equal.
        QTest::newRow("vijf letters in een langer woord")
            << u"De klank"_s << QStringList{u"a 0 A1 Leerlingen verkennen klanken"_s} << QStringList{} << 5
            << QStringList{u"a"_s};
        QTest::newRow("vier letters alleen gelijk")
            << u"Een boom"_s << QStringList{u"a 0 A1 Leerlingen tekenen een boomgaard"_s} << QStringList{}
            << 5 << QStringList{};
        // "tafel" is not found whole in "tafereel", as they part after "tafe", and it has no six
        // letters to compare.
        QTest::newRow("vijf letters, geen zes om te beginnen")
            << u"Een tafel"_s << QStringList{u"a 0 A1 Leerlingen bouwen een tafereel"_s} << QStringList{} << 5
            << QStringList{};
        QTest::newRow("doelstopwoord telt nooit")
            << u"Een vertolking"_s << QStringList{u"a 0 A1 Leerlingen tonen een vertolking"_s}
            << QStringList{} << 5 << QStringList{};
        // a scores 6; then the untreated by rubric and code, equal codes in list order; f is treated.
        QTest::newRow("gelijke scores") << u"klank kleur"_s << klank << QStringList{u"a"_s, u"f"_s} << 5
                                        << QStringList{u"a"_s, u"d"_s, u"e"_s, u"c"_s, u"b"_s};
        // d has code T2.9 like e and stands before it in the list, so only being treated puts it
        // last. The limit of 10 exceeds the six goals, and all of them are returned.
        QTest::newRow("behandeld achteraan") << u"klank kleur"_s << klank << QStringList{u"d"_s} << 10
                                             << QStringList{u"a"_s, u"f"_s, u"e"_s, u"c"_s, u"b"_s, u"d"_s};
        // f is the last of the list but second in rank, so the limit may be applied only after all
        // goals are scored and sorted.
        QTest::newRow("niet meer dan gevraagd")
            << u"klank kleur"_s << klank << QStringList{} << 2 << QStringList{u"a"_s, u"f"_s};
        QTest::newRow("niets gevraagd") << u"klank kleur"_s << klank << QStringList{} << 0 << QStringList{};
    }
    void voorstellen() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, doelen);
        QFETCH(QStringList, gedekt);
        QFETCH(int, aantal);
        QFETCH(QStringList, voorgesteld);
        // Only membership matters for the treated goals; the order of the ids in a row has no
        // effect.
        const QSet<QString> behandeld(gedekt.begin(), gedekt.end());
        QCOMPARE(idsVan(Doelvoorstel::voorstellen(tekst, doelenUit(doelen), behandeld, aantal)), voorgesteld);
    }
};

// No GUI application is started, so nothing tested here may need one.
QTEST_GUILESS_MAIN(DoelvoorstelTest)
#include "DoelvoorstelTest.moc"
