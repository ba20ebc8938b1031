// The code order of goals, their rubrics and the rubric names.
#include "Kern/Jaarplannen/Doelrubriek.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Onderwijsdoel::Soort;

// The fields are filled by position, so a field added to or moved within Onderwijsdoel has to be
// followed here. The grade is always 2 and the direction always absent; a row varies only the id,
// rubric, code and kind. The expected strings name goals by id.
Onderwijsdoel doel(const QString& id, qint64 rubriek, const QString& code, Soort soort = Soort::basis) {
    return Onderwijsdoel{id,           2,    std::nullopt, soort, rubriek, code, u"Tekst van "_s + id,
                         std::nullopt, false};
}

// "getal:rest" per part, the parts joined with "|".
QString alsTekst(const QList<Doelrubriek::Codedeel>& delen) {
    // A part without a number prints as 0, so the single part of "D2" gives "0:D2", and a part
    // without a rest ends in its colon. No parts at all give an empty string.
    QStringList uit;
    for (const Doelrubriek::Codedeel& deel : delen)
        uit.append(QString::number(deel.getal) + u':' + deel.rest);
    return uit.join(u'|');
}

// "rubriek:id,id" per rubric, the rubrics joined with "|".
QString alsTekst(const QList<Doelrubriek>& rubrieken) {
    // A group without goals would still show, as "3:", so a rubric that should have been left out
    // makes the comparison fail.
    QStringList uit;
    for (const Doelrubriek& r : rubrieken) {
        QStringList ids;
        for (const Onderwijsdoel& d : r.doelen)
            ids.append(d.id);
        uit.append(QString::number(r.rubriek) + u':' + ids.join(u','));
    }
    return uit.join(u'|');
}

} // namespace

class DoelrubriekTest : public QObject {
    Q_OBJECT

private slots:
    void codedelen_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("delen");
        // The dots cut this into "D2", "3" and "3b". Digits count as the number only at the start
        // of a piece, so "D2" keeps its 2 in the rest and has number 0.
        QTest::newRow("letters, getal, getal met rest") << u"D2.3.3b"_s << u"0:D2|3:|3:b"_s;
        QTest::newRow("lege stukken vallen weg") << u".A..1."_s << u"0:A|1:"_s;
        QTest::newRow("lege code") << u""_s << u""_s;
        QTest::newRow("voorloopnullen") << u"007x"_s << u"7:x"_s;
        QTest::newRow("grootste getal") << u"9223372036854775807"_s << u"9223372036854775807:"_s;
        // One more than the largest signed 64-bit value. The number falls back to 0, yet the whole
        // digit run is still taken off, which leaves only "x" as the rest.
        QTest::newRow("te groot is 0") << u"9223372036854775808x"_s << u"0:x"_s;
        // "²" has a numeric value but is no decimal digit: it belongs to the run, which reads as 0.
        QTest::newRow("numeriek, geen cijfer") << u"\u00B2b"_s << u"0:b"_s;
        QTest::newRow("cijfer na letters is rest") << u"T12"_s << u"0:T12"_s;
    }
    void codedelen() {
        QFETCH(QString, code);
        QFETCH(QString, delen);
        // The slot hides the function of the same name, so the call needs the leading colons.
        QCOMPARE(alsTekst(::codedelen(code)), delen);
    }

    // -1: a before b, 0: neither before the other, 1: b before a.
    void codevolgorde_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("volgorde");
        // The first parts are equal, then 9 and 10 are compared as numbers. Compared as text, "10"
        // would come first.
        QTest::newRow("9 voor 10") << u"T2.9"_s << u"T2.10"_s << -1;
        // Both last parts have number 9, so the rest decides, and an empty rest comes before "b".
        QTest::newRow("9 voor 9b") << u"T2.9"_s << u"T2.9b"_s << -1;
        QTest::newRow("9b voor 10") << u"T2.9b"_s << u"T2.10"_s << -1;
        QTest::newRow("minder delen eerst") << u"T2"_s << u"T2.1"_s << -1;
        QTest::newRow("3b voor 12b") << u"D2.3.3b"_s << u"D2.3.12b"_s << -1;
        QTest::newRow("zonder getal op tekst") << u"a2"_s << u"b1"_s << -1;
        QTest::newRow("hoofdletters voor kleine") << u"B1"_s << u"a1"_s << -1;
        // "D2" has number 0, which is below 1, so a piece that starts with letters precedes a
        // numbered one.
        QTest::newRow("zonder getal voor getal") << u"D2"_s << u"1"_s << -1;
        QTest::newRow("lege code eerst") << u""_s << u"A"_s << -1;
        // Empty pieces give no part, so both codes come down to "A" and 1 and neither may come
        // before the other.
        QTest::newRow("lege stukken gelijk") << u"A..1"_s << u"A.1."_s << 0;
        QTest::newRow("zelfde code") << u"D1.2"_s << u"D1.2"_s << 0;
        QTest::newRow("te groot getal telt als 0") << u"99999999999999999999"_s << u"1"_s << -1;
        // Scalar values, not UTF-16 units: U+FF21 comes before U+1F3B5 although its unit is higher.
        QTest::newRow("tekens buiten het basisvlak") << u"1\uFF21"_s << u"1\U0001F3B5"_s << -1;
    }
    void codevolgorde() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, volgorde);
        const Onderwijsdoel da = doel(u"a"_s, 0, a);
        const Onderwijsdoel db = doel(u"b"_s, 0, b);
        // Both directions are asked because 0 means that both answers are false. A sort relies on
        // this: an order that called two equal codes each before the other would break it.
        QCOMPARE(::codevolgorde(da, db), volgorde < 0);
        QCOMPARE(::codevolgorde(db, da), volgorde > 0);
    }

    void indeling_data() {
        QTest::addColumn<QList<Onderwijsdoel>>("doelen");
        QTest::addColumn<QString>("rubrieken");
        QTest::newRow("leeg") << QList<Onderwijsdoel>{} << u""_s;
        // Rubric 0 holds b with T2.10 and d with T2.9, so d comes first although it is later in
        // the list. Rubric 2 has no goals and gets no group.
        QTest::newRow("rubrieken oplopend, doelen op code")
            << QList<Onderwijsdoel>{doel(u"a"_s, 3, u"T1"_s), doel(u"b"_s, 0, u"T2.10"_s),
                                    doel(u"c"_s, 1, u"T1"_s), doel(u"d"_s, 0, u"T2.9"_s)}
            << u"0:d,b|1:c|3:a"_s;
        // x and z share D2 while y has D1. y moves to the front and x stays before z, which only a
        // stable sort guarantees.
        QTest::newRow("gelijke codes houden hun volgorde")
            << QList<Onderwijsdoel>{doel(u"x"_s, 1, u"D2"_s), doel(u"y"_s, 1, u"D1"_s),
                                    doel(u"z"_s, 1, u"D2"_s)}
            << u"1:y,x,z"_s;
        // The number of a rubric is not held against the list of names here: -1 and 99 are kept
        // and take their place by value.
        QTest::newRow("rubriek buiten de lijst krijgt een eigen groep")
            << QList<Onderwijsdoel>{doel(u"a"_s, 99, u"T1"_s), doel(u"b"_s, -1, u"T1"_s),
                                    doel(u"c"_s, 0, u"T1"_s)}
            << u"-1:b|0:c|99:a"_s;
    }
    void indeling() {
        QFETCH(QList<Onderwijsdoel>, doelen);
        QFETCH(QString, rubrieken);
        QCOMPARE(alsTekst(Doelrubriek::indeling(doelen)), rubrieken);
    }

    void rubrieknaam_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<qint64>("rubriek");
        QTest::addColumn<QString>("naam");
        // The last name is empty on purpose: an index within the list gives the name as it stands,
        // even an empty one, and only an index outside 0 to 2 gives "Andere".
        const QStringList namen{u"muzikale VORM"_s, u"\u00E9motie"_s, u""_s};
        QTest::newRow("eerste letter hoog, rest ongewijzigd") << namen << qint64(0) << u"Muzikale VORM"_s;
        QTest::newRow("letter met teken") << namen << qint64(1) << u"\u00C9motie"_s;
        QTest::newRow("lege naam") << namen << qint64(2) << u""_s;
        QTest::newRow("negatief") << namen << qint64(-1) << u"Andere"_s;
        QTest::newRow("gelijk aan de lengte") << namen << qint64(3) << u"Andere"_s;
        QTest::newRow("lege lijst") << QStringList{} << qint64(0) << u"Andere"_s;
    }
    void rubrieknaam() {
        QFETCH(QStringList, namen);
        QFETCH(qint64, rubriek);
        QFETCH(QString, naam);
        QCOMPARE(::rubrieknaam(rubriek, namen), naam);
    }

    // Without a list the names are those of the goals file.
    void rubrieknaamUitHetBestand() {
        const QStringList& namen = Onderwijsdoelen::rubrieknamen();
        // With an empty list both sides of the next comparison would be "Andere", and it would
        // pass without proving anything.
        QVERIFY(!namen.isEmpty());
        QCOMPARE(::rubrieknaam(0), ::rubrieknaam(0, namen));
        // The size is the first index past the end, so this holds however many names the goals
        // file has.
        QCOMPARE(::rubrieknaam(namen.size()), u"Andere"_s);
    }

    void eersteIsSpecifiek_data() {
        QTest::addColumn<QList<Onderwijsdoel>>("doelen");
        QTest::addColumn<bool>("specifiek");
        QTest::newRow("leeg") << QList<Onderwijsdoel>{} << false;
        QTest::newRow("eerste specifiek")
            << QList<Onderwijsdoel>{doel(u"a"_s, 0, u"1"_s, Soort::specifiek), doel(u"b"_s, 0, u"2"_s)}
            << true;
        // Only the first goal counts; a specific goal further on does not change the answer.
        QTest::newRow("alleen de tweede specifiek")
            << QList<Onderwijsdoel>{doel(u"a"_s, 0, u"1"_s), doel(u"b"_s, 0, u"2"_s, Soort::specifiek)}
            << false;
    }
    void eersteIsSpecifiek() {
        QFETCH(QList<Onderwijsdoel>, doelen);
        QFETCH(bool, specifiek);
        QCOMPARE(::eersteIsSpecifiek(doelen), specifiek);
    }
};

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(DoelrubriekTest)
#include "DoelrubriekTest.moc"
