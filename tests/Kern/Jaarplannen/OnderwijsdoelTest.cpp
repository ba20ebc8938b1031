/*
 * Goals, criteria and adjustments are taken to CBOR maps and back here, and the small functions on
 * goals are checked against fixed answers: short text, direction key, countable goals and the word
 * for their kind. Most checks are tables: a slot ending in _data fills the rows, and the slot of
 * the same name runs once for each row and fetches the columns by name. The failure rows start
 * from a map that reads well and spoil one key, so that the expected Leesfout has a single cause.
 * Writing, reading and altering go through the Opslag helpers.
 */
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Jaarplannen/Criterium.h"
#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Opslag.h"

#include "Metatypen.h"
#include <QCborArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Onderwijsdoel::Soort;

// The values are positional, in the order of the record's fields. The two std::nullopt are the
// direction and the explanation, and the last false is the attitude flag, so a test that needs a
// full goal has to set those three itself.
Onderwijsdoel doel(Soort soort = Soort::basis, const QString& tekst = u"De leerlingen spelen samen."_s) {
    return Onderwijsdoel{u"D1"_s, 2, std::nullopt, soort, 3, u"D2.3.3b"_s, tekst, std::nullopt, false};
}

// The five keys a goal cannot do without. Kind, direction, explanation and attitude flag are left
// out on purpose: bijnaLeeg() reads this map to see what the reader fills in for them.
QCborMap vereist() {
    return QCborMap{
        {u"id"_s, u"D1"_s}, {u"graad"_s, 2}, {u"rubriek"_s, 3}, {u"code"_s, u"C"_s}, {u"tekst"_s, u"T"_s}};
}

// QCborMap keeps its keys in the order of insertion, so the list shows the order in which a record
// wrote them. A key that is not text would come out as an empty string.
QStringList sleutels(const QCborMap& document) {
    QStringList uit;
    for (const QCborValue& sleutel : document.keys())
        uit.append(sleutel.toString());
    return uit;
}

} // namespace

// Curriculum goals, criteria and the teacher's adjustments, and the small rules on goals.
class OnderwijsdoelTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        // With these settings no optional is absent and neither the kind nor the flag has its
        // default value, so a field lost in writing or reading makes the two goals unequal.
        Onderwijsdoel volledig = doel(Soort::eigen);
        volledig.richting = u"creerend"_s;
        volledig.uitleg = u"Uitleg"_s;
        volledig.attitudinaal = true;
        QCOMPARE(Opslag::heenEnTerug(volledig), volledig);
        // Absent optionals leave no key at all, not even one with a null value: richting and
        // uitleg are missing from this list.
        QCOMPARE(doel().naarDocument().keys(),
                 (QList<QCborValue>{u"id"_s, u"graad"_s, u"soort"_s, u"rubriek"_s, u"code"_s, u"tekst"_s,
                                    u"attitudinaal"_s}));

        // The adjustment holds a whole goal of its own, so this trip also covers a record nested
        // in another.
        const Doelaanpassing eigen{u"eigen-X"_s, u"Eigen woorden"_s, true, u"Officieel"_s, volledig};
        QCOMPARE(Opslag::heenEnTerug(eigen), eigen);
        const Criterium c{u"C1"_s, 4, std::nullopt, 1, 2, u"Criterium"_s, {u"D1"_s, u"D2"_s}};
        QCOMPARE(Opslag::heenEnTerug(c), c);
    }

    // A round trip compares records, not maps, and so cannot show in which order the keys were
    // written. These rows pin that order for the three record types, with and without the optional
    // keys.
    void sleutelvolgorde_data() {
        QTest::addColumn<QCborMap>("document");
        QTest::addColumn<QStringList>("sleutels");
        Onderwijsdoel volledig = doel(Soort::leerplan);
        volledig.richting = u"vertolkend"_s;
        volledig.uitleg = u"Uitleg"_s;
        QTest::newRow("doel, alles") << volledig.naarDocument()
                                     << QStringList{u"id"_s,    u"graad"_s,   u"richting"_s,
                                                    u"soort"_s, u"rubriek"_s, u"code"_s,
                                                    u"tekst"_s, u"uitleg"_s,  u"attitudinaal"_s};
        // The default kind and a false attitude flag are written all the same.
        QTest::newRow("doel, basis en niet attitudinaal")
            << doel().naarDocument() << QStringList{u"id"_s,   u"graad"_s, u"soort"_s,       u"rubriek"_s,
                                                    u"code"_s, u"tekst"_s, u"attitudinaal"_s};
        const Criterium criterium{u"C1"_s, 4, u"creerend"_s, 1, 2, u"Criterium"_s, {u"D1"_s}};
        QTest::newRow("criterium, alles")
            << criterium.naarDocument() << QStringList{u"id"_s,     u"graad"_s, u"richting"_s, u"rubriek"_s,
                                                       u"nummer"_s, u"tekst"_s, u"doelen"_s};
        const Doelaanpassing eigen{u"eigen-X"_s, u"Eigen"_s, true, u"Officieel"_s, doel()};
        QTest::newRow("aanpassing, alles")
            << eigen.naarDocument()
            << QStringList{u"id"_s, u"tekst"_s, u"verborgen"_s, u"officieel"_s, u"eigen"_s};
        // An adjustment that changes nothing still writes its id and the false verborgen; its
        // three optionals leave no key.
        QTest::newRow("aanpassing, leeg")
            << Doelaanpassing{u"D1"_s, std::nullopt, false, std::nullopt, std::nullopt}.naarDocument()
            << QStringList{u"id"_s, u"verborgen"_s};
    }

    void sleutelvolgorde() {
        QFETCH(QCborMap, document);
        // QTEST fetches the expected column itself, so only the document needs a QFETCH.
        QTEST(sleutels(document), "sleutels");
    }

    void bijnaLeeg() {
        // Keys the record does not know are passed over.
        QCOMPARE(Opslag::gelezen<Onderwijsdoel>(Opslag::met(vereist(), u"niveau"_s, u"hoog"_s)).id, u"D1"_s);
        // What is missing gets a default: the kind becomes basis, the flag false, and the
        // optionals stay absent.
        const Onderwijsdoel d = Opslag::gelezen<Onderwijsdoel>(vereist());
        QCOMPARE(d.soort, Soort::basis);
        QVERIFY(!d.attitudinaal && !d.richting && !d.uitleg);
        const Doelaanpassing a = Opslag::gelezen<Doelaanpassing>(QCborMap{{u"id"_s, u"D1"_s}});
        QCOMPARE(a, (Doelaanpassing{u"D1"_s, std::nullopt, false, std::nullopt, std::nullopt}));
        QVERIFY(a.isLeeg());
        // The official text alone does not make an adjustment: with only "oud" filled in, isLeeg()
        // is still true.
        QVERIFY((Doelaanpassing{u"D1"_s, std::nullopt, false, u"oud"_s, std::nullopt}).isLeeg());
    }

    // Each row names one key of the goal and the value to put there; onleesbaar() applies it to
    // vereist().
    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        // A default QCborValue is undefined, which in these rows stands for a key that is not
        // there.
        for (const QString& sleutel : {u"id"_s, u"graad"_s, u"rubriek"_s, u"code"_s, u"tekst"_s})
            QTest::newRow(qPrintable(sleutel + u" ontbreekt"_s)) << sleutel << QCborValue();
        QTest::newRow("onbekende soort") << u"soort"_s << QCborValue(u"extra"_s);
        // Kinds are matched by exact case: "basis" is a kind, "Basis" is an error and does not
        // fall back on the default.
        QTest::newRow("soort met hoofdletter") << u"soort"_s << QCborValue(u"Basis"_s);
        QTest::newRow("graad als tekst") << u"graad"_s << QCborValue(u"2"_s);
        // A fraction is refused, not cut off to 2.
        QTest::newRow("graad met breuk") << u"graad"_s << QCborValue(2.5);
        // Empty is not the same as absent: without the key the kind is basis, but an empty text
        // fails.
        QTest::newRow("lege soort") << u"soort"_s << QCborValue(u""_s);
        QTest::newRow("soort als getal") << u"soort"_s << QCborValue(1);
        // Optional keys may be left out, yet once present they must have the right type.
        QTest::newRow("richting als getal") << u"richting"_s << QCborValue(4);
        QTest::newRow("uitleg als waarheid") << u"uitleg"_s << QCborValue(true);
        QTest::newRow("attitudinaal als tekst") << u"attitudinaal"_s << QCborValue(u"ja"_s);
        QTest::newRow("code als getal") << u"code"_s << QCborValue(3);
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        const QCborMap document = Opslag::met(vereist(), sleutel, waarde);
        // Passes only when a Leesfout comes out; no exception, or one of an unrelated type, fails
        // the row.
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Onderwijsdoel>(document));
        // Inside an adjustment an unreadable own goal fails the adjustment.
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Doelaanpassing>(QCborMap{{u"id"_s, u"D1"_s}, {u"eigen"_s, document}}));
    }

    // Criteria and adjustments hold to their own key rules.
    void onleesbareRecords_data() {
        // A table cannot hold a template argument, so this text tells onleesbareRecords() which
        // record type to read.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QCborMap>("document");
        // The map is written by the record itself and so holds the six required keys. The loop
        // takes them out one at a time.
        const QCborMap criterium =
            Criterium{u"C1"_s, 4, std::nullopt, 1, 2, u"C"_s, {u"D1"_s}}.naarDocument();
        for (const QString& sleutel :
             {u"id"_s, u"graad"_s, u"rubriek"_s, u"nummer"_s, u"tekst"_s, u"doelen"_s})
            QTest::newRow(qPrintable(u"criterium zonder "_s + sleutel))
                << u"criterium"_s << Opslag::met(criterium, sleutel, QCborValue());
        // One wrong element spoils the whole criterion: the number 2 is not skipped to keep "D1".
        QTest::newRow("criterium met een doel dat geen tekst is")
            << u"criterium"_s << Opslag::met(criterium, u"doelen"_s, QCborArray{u"D1"_s, 2});
        QTest::newRow("criterium met richting als getal")
            << u"criterium"_s << Opslag::met(criterium, u"richting"_s, 4);
        const QCborMap aanpassing{{u"id"_s, u"D1"_s}};
        QTest::newRow("aanpassing zonder id") << u"aanpassing"_s << QCborMap{{u"verborgen"_s, true}};
        QTest::newRow("aanpassing verborgen als tekst")
            << u"aanpassing"_s << Opslag::met(aanpassing, u"verborgen"_s, u"ja"_s);
        // The own goal must be a map with the goal in it; the id of a goal is not accepted in its
        // place.
        QTest::newRow("aanpassing met eigen doel als tekst")
            << u"aanpassing"_s << Opslag::met(aanpassing, u"eigen"_s, u"D1"_s);
        QTest::newRow("aanpassing met officieel als getal")
            << u"aanpassing"_s << Opslag::met(aanpassing, u"officieel"_s, 1);
    }

    void onleesbareRecords() {
        QFETCH(QString, record);
        QFETCH(QCborMap, document);
        // Whatever is not "criterium" is read as an adjustment, so a third record type in the
        // table needs its own branch here.
        if (record == u"criterium"_s)
            QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Criterium>(document));
        else
            QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Doelaanpassing>(document));
    }

    // Records differing in one field are unequal and hash apart; an absent optional is not an empty one.
    void gelijkheid_data() {
        QTest::addColumn<QString>("veld");
        // The row name is also the data. Each name needs a branch in gelijkheid(), because an
        // unmatched one ends in the last else and changes attitudinaal instead.
        for (const char* veld : {"id", "graad", "richting", "lege richting", "soort", "rubriek", "code",
                                 "tekst", "uitleg", "lege uitleg", "attitudinaal"})
            QTest::newRow(veld) << QString::fromLatin1(veld);
    }

    void gelijkheid() {
        QFETCH(QString, veld);
        const Onderwijsdoel basis = doel();
        Onderwijsdoel ander = basis;
        if (veld == u"id"_s)
            ander.id = u"D2"_s;
        else if (veld == u"graad"_s)
            ander.graad = 3;
        else if (veld == u"richting"_s)
            ander.richting = u"vertolkend"_s;
        else if (veld == u"lege richting"_s)
            ander.richting = QString();
        else if (veld == u"soort"_s)
            ander.soort = Soort::leerplan;
        else if (veld == u"rubriek"_s)
            ander.rubriek = 0;
        else if (veld == u"code"_s)
            ander.code = u"D2.3.3a"_s;
        else if (veld == u"tekst"_s)
            ander.tekst = u"Anders."_s;
        else if (veld == u"uitleg"_s)
            ander.uitleg = u"Uitleg"_s;
        else if (veld == u"lege uitleg"_s)
            ander.uitleg = QString();
        else
            ander.attitudinaal = true;
        QVERIFY(ander != basis);
        // Hashing only requires that equal records agree; unequal ones may collide. Asking for
        // different hashes here goes further, so that a field left out of qHash is noticed.
        QVERIFY(qHash(ander) != qHash(basis));
        // This is the half that QHash and QSet depend on: a copy must hash like its source.
        QCOMPARE(qHash(Onderwijsdoel(basis)), qHash(basis));
    }

    // kerntekst() drops an opening "De leerlingen " or "Leerlingen " and raises the first letter
    // of what is left; kopregel() gives the first line of that with something in it. "Leerlingen
    // zingen\nsamen" becomes "Zingen\nsamen", with "Zingen" as its heading.
    void kerntekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("kern");
        QTest::addColumn<QString>("kop");
        QTest::newRow("De leerlingen") << u"De leerlingen spelen."_s << u"Spelen."_s << u"Spelen."_s;
        QTest::newRow("Leerlingen") << u"Leerlingen zingen\nsamen"_s << u"Zingen\nsamen"_s << u"Zingen"_s;
        // The opening is matched by case, and a letter is raised only after an opening was
        // removed, so this text stays as it is.
        QTest::newRow("kleine letter")
            << u"de leerlingen spelen."_s << u"de leerlingen spelen."_s << u"de leerlingen spelen."_s;
        QTest::newRow("alleen het begin") << u"De leerlingen "_s << QString() << QString();
        // The empty first line stays in the short text but is passed over for the heading.
        QTest::newRow("regel vooraan") << u"\nTweede regel"_s << u"\nTweede regel"_s << u"Tweede regel"_s;
        QTest::newRow("alleen Leerlingen") << u"Leerlingen "_s << QString() << QString();
        QTest::newRow("ander woord blijft klein")
            << u"spelen samen."_s << u"spelen samen."_s << u"spelen samen."_s;
        // The space belongs to the opening; without that, "De leerlingenraad" would be cut in the
        // middle of a word.
        QTest::newRow("zonder spatie erna") << u"De leerlingenraad kiest."_s << u"De leerlingenraad kiest."_s
                                            << u"De leerlingenraad kiest."_s;
        QTest::newRow("kleine l") << u"leerlingen zingen."_s << u"leerlingen zingen."_s
                                  << u"leerlingen zingen."_s;
        // This letter takes two UTF-16 units. Raising only the first QChar would leave it small,
        // so the change of case has to work on the whole code point.
        QTest::newRow("letter buiten het basisvlak")
            << u"De leerlingen \U00010428a"_s << u"\U00010400a"_s << u"\U00010400a"_s;
        // With no filled line to choose, the heading is the whole text and not an empty string.
        QTest::newRow("alleen regeleinden") << u"\n\n"_s << u"\n\n"_s << u"\n\n"_s;
    }

    void kerntekst() {
        QFETCH(QString, tekst);
        const Onderwijsdoel d = doel(Soort::basis, tekst);
        QTEST(d.kerntekst(), "kern");
        QTEST(d.kopregel(), "kop");
    }

    void richting_data() {
        QTest::addColumn<std::optional<QString>>("tekst");
        QTest::addColumn<std::optional<QString>>("sleutel");
        QTest::newRow("geen") << std::optional<QString>() << std::optional<QString>();
        // An empty text gives no key, just as an absent one does.
        QTest::newRow("leeg") << std::optional<QString>(u""_s) << std::optional<QString>();
        QTest::newRow("hoofdletters")
            << std::optional<QString>(u"CREËREND"_s) << std::optional(u"creerend"_s);
        QTest::newRow("sleutel zelf") << std::optional(u"vertolkend"_s) << std::optional(u"vertolkend"_s);
        // The text holds "vertolking", not "vertolkend", so the match is on a shared part of the
        // word, anywhere in the text.
        QTest::newRow("in een naam") << std::optional(u"Muziek – vertolking"_s)
                                     << std::optional(u"vertolkend"_s);
        // When both directions are named, vertolkend wins, even though creërend comes first here.
        QTest::newRow("beide") << std::optional(u"creërend of vertolkend"_s)
                               << std::optional(u"vertolkend"_s);
        QTest::newRow("andere richting") << std::optional(u"Dans"_s) << std::optional<QString>();
        QTest::newRow("creatief") << std::optional(u"Creatief"_s) << std::optional<QString>();
    }

    void richting() {
        QFETCH(std::optional<QString>, tekst);
        QTEST(genormaliseerdeRichting(tekst), "sleutel");
    }

    void regels() {
        QCOMPARE(genormaliseerdeRichting(std::nullopt), std::nullopt);
        QCOMPARE(genormaliseerdeRichting(QString()), std::nullopt);
        QCOMPARE(genormaliseerdeRichting(u"Creërend"_s), u"creerend"_s);
        QCOMPARE(genormaliseerdeRichting(u"VERTOLKEND en creerend"_s), u"vertolkend"_s);
        // The label puts the ë back that the key lacks; a key without a label of its own is
        // returned unchanged.
        QCOMPARE(richtingslabel(u"creerend"_s), u"Creërend"_s);
        QCOMPARE(richtingslabel(u"dans"_s), u"dans"_s);

        // Goals of the kind specifiek do not count beside others: two of these three remain. In a
        // list with nothing else they all count, as the next check shows.
        const QList<Onderwijsdoel> gemengd = {doel(Soort::basis), doel(Soort::specifiek), doel(Soort::basis)};
        QCOMPARE(telbareDoelen(gemengd).size(), 2);
        const QList<Onderwijsdoel> specifiek = {doel(Soort::specifiek)};
        QCOMPARE(telbareDoelen(specifiek), specifiek);
        // One leerplan or eigen goal makes the word "leerplandoelen", wherever it stands. Failing
        // that, one basis goal gives "basiscompetenties", and anything else, the empty list
        // included, gives "eindtermen".
        QCOMPARE(soortwoord({doel(Soort::basis), doel(Soort::eigen)}), u"leerplandoelen"_s);
        QCOMPARE(soortwoord(gemengd), u"basiscompetenties"_s);
        QCOMPARE(soortwoord(specifiek), u"eindtermen"_s);
        QCOMPARE(soortwoord({doel(Soort::specifiek), doel(Soort::leerplan)}), u"leerplandoelen"_s);
        // The different texts show that the goals which stay keep their order.
        const QList<Onderwijsdoel> plan = {doel(Soort::leerplan, u"Eerste"_s), doel(Soort::specifiek),
                                           doel(Soort::basis, u"Tweede"_s)};
        QCOMPARE(telbareDoelen(plan), (QList<Onderwijsdoel>{plan[0], plan[2]}));
        QCOMPARE(soortwoord({}), u"eindtermen"_s);
    }
};

// The guiless main starts a QCoreApplication, so the test needs no display. The moc include has to
// follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(OnderwijsdoelTest)
#include "OnderwijsdoelTest.moc"
