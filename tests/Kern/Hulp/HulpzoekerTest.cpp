/*
 * Tests the help searcher from the inside out. First come the steps it is built on: cutting text
 * into search words, comparing two words, and weighing a word by its field and by how few cards
 * hold it. Then whole searches over small made-up cards check which cards come back and in what
 * order. A score adds up field weight times rarity times match factor over the question's words,
 * and cards under 35 percent of the best score drop out.
 */
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Sets only the fields that these tests search in; the rest keep their defaults, so such a card
// would not pass the checks on the real manual.
Hulpfiche fiche(const QString& id, const QString& titel, const QStringList& trefwoorden = {},
                const QStringList& stappen = {}) {
    Hulpfiche f;
    f.id = id;
    f.titel = titel;
    f.trefwoorden = trefwoorden;
    f.stappen = stappen;
    return f;
}

// Five small cards: "leerling" is on four of them, so it weighs little; two cards are twins.
QList<Hulpfiche> kaarten() {
    return {
        fiche(u"nieuw"_s, u"Een nieuwe leerling toevoegen"_s),
        fiche(u"import"_s, u"Leerlingen importeren"_s, {u"csv"_s}),
        fiche(u"rooster"_s, u"Het lesrooster mailen"_s),
        fiche(u"moment"_s, u"Een lesmoment maken"_s, {}, {u"Kies de leerling"_s}),
        fiche(u"moment2"_s, u"Een lesmoment maken"_s, {}, {u"Kies de leerling"_s}),
    };
}

QStringList ficheIds(const QList<Hulpfiche>& fiches) {
    QStringList uit;
    for (const Hulpfiche& f : fiches)
        uit.append(f.id);
    return uit;
}

} // namespace

class HulpzoekerTest : public QObject {
    Q_OBJECT

private slots:
    void zoekwoorden_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("woorden");
        // The rows show the order of work: text is lowered and stripped of accents, cut at other
        // characters, and then loses single letters and stop words. So "e-mail" leaves "mail", and
        // "Één" is dropped as "een".
        QTest::newRow("streepje splitst, losse letter valt weg") << u"e-mail"_s << QStringList{u"mail"_s};
        QTest::newRow("accent gevouwen tot stopwoord") << u"Één leerling!"_s << QStringList{u"leerling"_s};
        QTest::newRow("synoniem") << u"Leerlingen"_s << QStringList{u"leerling"_s};
        QTest::newRow("synoniemen vallen samen")
            << u"Partituur, bladmuziek"_s << QStringList{u"partituren"_s};
        QTest::newRow("een synoniem niet opnieuw opgezocht")
            << u"2e jaar schooljaar"_s << QStringList{u"extra"_s, u"schooljaar"_s};
        QTest::newRow("scherpe s en apostrof") << u"Straße café's"_s << QStringList{u"strasse"_s, u"cafe"_s};
        QTest::newRow("cijfers horen bij een woord")
            << u"31 augustus"_s << QStringList{u"31"_s, u"augustus"_s};
        QTest::newRow("alleen stopwoorden") << u"Hoe kan ik dat?"_s << QStringList{};
        QTest::newRow("leeg") << QString() << QStringList{};
        // Counted in code points: one letter outside the basic plane is too short, an emoji splits.
        QTest::newRow("letter buiten het basisvlak")
            << u"\U0001D538 piano\U0001F600les"_s << QStringList{u"piano"_s, u"les"_s};
        // Duplicates are removed after folding, and the first occurrence decides the order.
        QTest::newRow("eerste bij dubbels") << u"mail Mail MAÏL post"_s << QStringList{u"mail"_s, u"post"_s};
    }

    void zoekwoorden() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, woorden);
        QCOMPARE(Hulpzoeker::zoekwoorden(tekst), woorden);
    }

    void overeenkomst_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("kaart");
        QTest::addColumn<double>("factor");
        QTest::newRow("gelijk") << u"les"_s << u"les"_s << 1.0;
        // A word form needs a shared beginning of at least 80 percent of the shorter word and at
        // most four letters left over. Here all 9 letters of "lesmoment" match and 2 remain.
        QTest::newRow("woordvorm") << u"lesmomenten"_s << u"lesmoment"_s << 0.85;
        QTest::newRow("woordvorm, kaartwoord langer") << u"lesmoment"_s << u"lesmomenten"_s << 0.85;
        // Exactly on the limit: 4 of 5 letters are shared, which is 80 percent.
        QTest::newRow("even lang") << u"piano"_s << u"pianu"_s << 0.85;
        QTest::newRow("binnenin") << u"rooster"_s << u"lesrooster"_s << 0.6;
        // The beginning matches in full but 7 letters remain, so it is no word form; being
        // contained in the longer word still earns 0.6.
        QTest::newRow("begin te kort voor de rest") << u"lesmoment"_s << u"lesmomentenvraag"_s << 0.6;
        // They share "muziek", 6 letters of the shorter word's 9, or about 67 percent, and neither
        // contains the other.
        QTest::newRow("begin onder 80 procent") << u"muziekles"_s << u"muziekstuk"_s << 0.0;
        QTest::newRow("vier tekens, niet binnenin gezocht") << u"week"_s << u"weken"_s << 0.0;
        QTest::newRow("vier tekens erachter mag") << u"pian"_s << u"pianoles"_s << 0.85;
        QTest::newRow("vijf tekens erachter niet") << u"pian"_s << u"pianolesje"_s << 0.0;
        QTest::newRow("te kort") << u"les"_s << u"lessen"_s << 0.0;
    }

    void overeenkomst() {
        QFETCH(QString, vraag);
        QFETCH(QString, kaart);
        QFETCH(double, factor);
        QCOMPARE(Hulpzoeker::overeenkomst(vraag, kaart), factor);
    }

    void gewichtenEnZeldzaamheid() {
        Hulpfiche eerste =
            fiche(u"a"_s, u"Leerling toevoegen"_s, {u"gemeen klas"_s}, {u"De leerling kiezen"_s});
        eerste.uitleg = u"Uitleg over de klas en het uniek geval."_s;
        eerste.ipadStappen = QStringList{u"Tik op toevoegen"_s, u"Veeg opzij"_s};
        // The three extra cards make "gemeen" occur on all four, while "uniek" stays on one, which
        // gives both ends of the rarity scale.
        const Hulpzoeker zoeker(
            {eerste, fiche(u"b"_s, u"gemeen"_s), fiche(u"c"_s, u"gemeen"_s), fiche(u"d"_s, u"gemeen"_s)});
        const QHash<QString, double>& w = zoeker.woorden().at(0);
        // A word counts once per card, with the weight of its best field: title 3, keyword 2.5,
        // explanation 1, steps 0.6. value gives 0 for a missing word, so these lines also prove
        // that the word is there.
        QCOMPARE(w.value(u"leerling"_s), 3.0); // title beats steps, not 3.6
        QCOMPARE(w.value(u"klas"_s), 2.5);     // keyword beats explanation
        QCOMPARE(w.value(u"uniek"_s), 1.0);
        QCOMPARE(w.value(u"kiezen"_s), 0.6);
        QCOMPARE(w.value(u"veeg"_s), 0.6);
        QVERIFY(!w.contains(u"de"_s));
        QCOMPARE(zoeker.woorden().at(1), (QHash<QString, double>{{u"gemeen"_s, 3.0}}));
        // Rarity is ln(1 + cards / cards with the word): ln(1 + 4/1) = ln 5 here and ln(1 + 4/4) =
        // ln 2 below. Even a word found on every card keeps some weight.
        QCOMPARE(zoeker.zeldzaamheid().value(u"uniek"_s), std::log(5.0));
        QCOMPARE(zoeker.zeldzaamheid().value(u"gemeen"_s), std::log(2.0));
    }

    void zoek_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("gevonden");
        QTest::newRow("gelijk woord") << u"importeren"_s << 8 << QStringList{u"import"_s};
        QTest::newRow("synoniem") << u"Excel"_s << 8 << QStringList{u"import"_s};
        // Both twins score the same, so the order of the card list decides, and it has to stay
        // stable.
        QTest::newRow("woordvorm, gelijke scores in volgorde")
            << u"lesmomenten"_s << 8 << QStringList{u"moment"_s, u"moment2"_s};
        QTest::newRow("binnenin") << u"rooster"_s << 8 << QStringList{u"rooster"_s};
        QTest::newRow("alleen in de stappen")
            << u"kiezen kies"_s << 8 << QStringList{u"moment"_s, u"moment2"_s};
        // "leerling" weighs 3 on the first two cards and 0.6 in the steps of the twins: below 35 %.
        QTest::newRow("onder 35 procent valt weg")
            << u"kinderen"_s << 8 << QStringList{u"nieuw"_s, u"import"_s};
        QTest::newRow("accenten") << u"LÉÉRLINGEN"_s << 8 << QStringList{u"nieuw"_s, u"import"_s};
        QTest::newRow("maximum") << u"kinderen"_s << 1 << QStringList{u"nieuw"_s};
        QTest::newRow("maximum nul") << u"kinderen"_s << 0 << QStringList{};
        // "leerling" gives 3 ln 2.25, about 2.43, and "toevoegen" adds 3 ln 6, about 5.38, for a
        // best score of 7.81. The limit is then 2.73, so the import card with its 2.43 drops out.
        QTest::newRow("woorden tellen op")
            << u"Hoe voeg ik een leerling toe?"_s << 8 << QStringList{u"nieuw"_s};
        QTest::newRow("te kort om te passen") << u"les"_s << 8 << QStringList{};
        QTest::newRow("alleen stopwoorden") << u"Hoe kan ik dat?"_s << 8 << QStringList{};
        QTest::newRow("losse letters") << u"a b c"_s << 8 << QStringList{};
        QTest::newRow("blanco") << u" \t "_s << 8 << QStringList{};
    }

    void zoek() {
        QFETCH(QString, vraag);
        QFETCH(int, maximum);
        QFETCH(QStringList, gevonden);
        // The list of cards and the searcher are temporaries that live until the end of this
        // statement, so each row starts with a fresh searcher.
        QCOMPARE(ficheIds(Hulpzoeker(kaarten()).zoek(vraag, maximum)), gevonden);
    }

    // Two cards with only a title: 3 ln 6 against 3 ln 2, above 35 % of it, so both come back.
    void tweeKaarten() {
        const Hulpzoeker zoeker(
            {fiche(u"a"_s, u"Een nieuwe leerling toevoegen"_s), fiche(u"b"_s, u"Leerlingen importeren"_s)});
        QCOMPARE(zoeker.zeldzaamheid().value(u"leerling"_s), std::log(2.0));
        QCOMPARE(zoeker.zeldzaamheid().value(u"toevoegen"_s), std::log(3.0));
        const QList<double> scores = zoeker.scores(u"Hoe voeg ik een leerling toe?"_s);
        QCOMPARE(scores.size(), 2);
        QVERIFY(qFuzzyCompare(scores.at(0), 3 * std::log(6.0)));
        QVERIFY(qFuzzyCompare(scores.at(1), 3 * std::log(2.0)));
        // The limit is 35 percent of 5.38, about 1.88, and the second card scores 2.08. With only
        // two cards a shared word weighs enough to keep it.
        QCOMPARE(ficheIds(zoeker.zoek(u"Hoe voeg ik een leerling toe?"_s, 8)), (QStringList{u"a"_s, u"b"_s}));
        // A word form on the card: 0.85 of the weight and rarity; a word it lies inside: 0.6.
        QVERIFY(qFuzzyCompare(zoeker.scores(u"importe"_s).at(1), 0.85 * 3 * std::log(3.0)));
        QVERIFY(qFuzzyCompare(zoeker.scores(u"porteren"_s).at(1), 0.6 * 3 * std::log(3.0)));
        QCOMPARE(zoeker.scores(u"importeer"_s).at(1), 0.0); // 7 common of 9: under 80 %
        QCOMPARE(zoeker.scores(u"Hoe kan ik dat?"_s), (QList<double>{0.0, 0.0}));
    }

    void zonderKaarten() {
        // A searcher without cards must answer with empty results, although there is no best score
        // to measure against.
        const Hulpzoeker zoeker;
        QVERIFY(zoeker.zoek(u"leerling"_s, 8).isEmpty());
        QVERIFY(zoeker.zeldzaamheid().isEmpty());
    }
};

QTEST_GUILESS_MAIN(HulpzoekerTest)
#include "HulpzoekerTest.moc"
