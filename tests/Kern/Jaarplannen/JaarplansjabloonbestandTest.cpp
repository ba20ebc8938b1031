/*
 * Checks how year-plan templates become semicolon-separated spreadsheet text and how such text is
 * read back. schrijf gives each item a row and writes goals as codes where it can; lees returns an
 * Inlezing with templates and warnings, or a Fout when the input yields nothing usable. Splitting
 * a goal cell and finding one goal are also tested apart, through splitsDoelen and zoekDoel. Most
 * cases look goals up in the list from doelen(), where codes repeat between grades and directions,
 * so year and direction must settle which goal is meant.
 */
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Jaarplansjabloonbestand;

namespace {

// Type, number, text and the last two fields are fixed, since no case here depends on them. The
// values are given by position and must follow the field order of Onderwijsdoel.
Onderwijsdoel doel(const QString& id, qint64 graad, std::optional<QString> richting, const QString& code) {
    return Onderwijsdoel{id,         graad,        richting, Onderwijsdoel::Soort::basis, 2, code,
                         u"Tekst"_s, std::nullopt, false};
}

// D2.3.12b exists once per direction; D2.5.1 only for the creative direction.
QList<Onderwijsdoel> doelen() {
    // D2.3.6 exists in grades 2 and 3, so a code without a grade isn't enough to find a goal. The
    // prefix of each id tells its grade.
    return {
        doel(u"g2-a"_s, 2, std::nullopt, u"D2.3.3b"_s),     doel(u"g2-b"_s, 2, std::nullopt, u"D2.3.6"_s),
        doel(u"g2-v"_s, 2, u"vertolkend"_s, u"D2.3.12b"_s), doel(u"g2-c"_s, 2, u"creerend"_s, u"D2.3.12b"_s),
        doel(u"g2-c5"_s, 2, u"creerend"_s, u"D2.5.1"_s),    doel(u"g3-b"_s, 3, std::nullopt, u"D2.3.6"_s),
        doel(u"g2-l"_s, 2, std::nullopt, u"L2.1"_s)};
}

Jaarplanpunt punt(const QString& tekst, const QString& periode, QStringList doelen,
                  const QString& werkvormen = {}, const QString& vrijVeld = {}) {
    // Work and source are filled in so that heenEnTerug can show that they don't survive. The id
    // is "P-" before the text, which gives "P--Lipslurs" for "-Lipslurs".
    return Jaarplanpunt{u"P-"_s + tekst, tekst, u"W1"_s, u"bron"_s, periode, doelen, werkvormen, vrijVeld};
}

// One with items, works and attachments; one with nothing but its criteria and a note.
QList<Jaarplansjabloon> sjablonen() {
    Jaarplansjabloon trompet;
    trompet.id = u"S1"_s;
    trompet.naam = u"Trompet 2.1"_s;
    trompet.vak = u"Trompet"_s;
    trompet.leerjaar = Leerjaar{2, 1};
    trompet.volwassenen = true;
    trompet.notitie = u"Noot"_s;
    // The first text starts with a hyphen, which a spreadsheet program can take for a formula, and
    // its last goal id is not in doelen().
    trompet.punten = {punt(u"-Lipslurs"_s, u"1ste trimester"_s, {u"g2-a"_s, u"g2-v"_s, u"onbekend"_s},
                           u"Spel"_s, u"Vrij"_s),
                      punt(u"Etude"_s, QString(), {u"g2-b"_s, u"g2-l"_s})};
    // The sheet has no columns for works, their goals and attachments; they are here to show that
    // they get lost on the way.
    trompet.werken = {u"W1"_s};
    trompet.werkdoelen = {{u"W1"_s, {u"g2-a"_s}}};
    trompet.bijlagen = {Les::Bijlage{u"B1"_s, u"Blad"_s, u"application/pdf"_s, QDateTime(), std::nullopt}};
    // Without items this template still needs a row, or it would vanish from the sheet.
    Jaarplansjabloon leeg;
    leeg.id = u"S2"_s;
    leeg.naam = u"Leeg"_s;
    leeg.volwassenen = false;
    leeg.richting = u"creerend"_s;
    leeg.notitie = u"Sjabloonnoot"_s;
    return {trompet, leeg};
}

// A template as "naam|vak|leerjaar|volwassenen|richting|notitie", each item indented beneath it.
QStringList beschreven(const QList<Jaarplansjabloon>& sjablonen) {
    QStringList regels;
    for (const Jaarplansjabloon& s : sjablonen) {
        // An unset target group gives an empty piece, so it can be told apart from "jong".
        const QString doelgroep = s.volwassenen ? (*s.volwassenen ? u"volw"_s : u"jong"_s) : QString();
        // Missing values keep their empty place between the bars, so a value in the wrong column
        // shows up. Ids are left out because each reading makes new ones.
        regels.append(QStringList{s.naam, s.vak, s.leerjaar ? s.leerjaar->tekst() : QString(), doelgroep,
                                  s.richting.value_or(QString()), s.notitie}
                          .join(u'|'));
        for (const Jaarplanpunt& p : s.punten)
            regels.append(
                u"  "_s +
                QStringList{p.tekst, p.periode, p.doelen.join(u','), p.werkvormen, p.vrijVeld}.join(u'|'));
    }
    return regels;
}

Inlezing ingelezen(const QByteArray& bytes, const Doelenbron& bron) {
    Uitkomst uitkomst = lees(bytes, bron);
    // QVERIFY can't be used in a function that returns a value, because it returns without one on
    // failure. qFatal ends the program, so the last line is not reached with a Fout.
    if (const Fout* fout = std::get_if<Fout>(&uitkomst))
        qFatal("niet ingelezen: %s", qPrintable(beschrijving(*fout)));
    return std::get<Inlezing>(uitkomst);
}

// Ending of the warning about a bad year; the row number and the quoted cell come before it.
const QString jaarwaarschuwing =
    u" is geen leerjaar. Een rekenbladprogramma maakt er soms een datum of getal van; zet de kolom op Tekst."_s;

} // namespace

// Year-plan templates to and from a spreadsheet.
class JaarplansjabloonbestandTest : public QObject {
    Q_OBJECT

private slots:
    void schrijft() {
        const Doelenbron bron(doelen());
        // Goals go out as their code where that code leads back to the goal; the goal that
        // exists in both directions only has a code when the template names its direction.
        QCOMPARE(schrijf(sjablonen(), bron),
                 u"\uFEFFSjabloon;Vak;Leerjaar;Doelgroep;Richting;Item;Periode;"
                 u"Doelen;Werkvormen;Vrij veld;Notitie\r\n"
                 u"Trompet 2.1;Trompet;2.1;Volwassenen;;\"\t-Lipslurs\";1ste "
                 u"trimester;\"D2.3.3b; g2-v; onbekend\";"
                 u"Spel;Vrij;Noot\r\n"
                 u"Trompet 2.1;Trompet;2.1;Volwassenen;;Etude;;\"D2.3.6; L2.1\";;;\r\n"
                 u"Leeg;;;Jongeren;Cre\u00EBrend;;;;;;Sjabloonnoot"_s);

        QList<Jaarplansjabloon> vertolkend = sjablonen().mid(0, 1);
        // With a direction the code D2.3.12b leads to one goal, so it now replaces the id g2-v.
        vertolkend[0].richting = u"vertolkend"_s;
        vertolkend[0].punten.removeLast();
        QVERIFY(
            schrijf(vertolkend, bron)
                .contains(u";Vertolkend;\"\t-Lipslurs\";1ste trimester;\"D2.3.3b; D2.3.12b; onbekend\""_s));
    }

    void heenEnTerug() {
        const Doelenbron bron(doelen());
        // The byte order mark goes along in the bytes, so the reader has to get past it to
        // recognise the first heading.
        const Inlezing terug = ingelezen(schrijf(sjablonen(), bron).toUtf8(), bron);
        QCOMPARE(beschreven(terug.sjablonen),
                 (QStringList{u"Trompet 2.1|Trompet|2.1|volw||Noot"_s,
                              u"  -Lipslurs|1ste trimester|g2-a,g2-v|Spel|Vrij"_s, u"  Etude||g2-b,g2-l||"_s,
                              u"Leeg|||jong|creerend|Sjabloonnoot"_s}));
        // The unknown id is dropped with a warning; everything else came back.
        QCOMPARE(terug.waarschuwingen,
                 QStringList{u"Rij 2: \u2018onbekend\u2019 is geen doel van de 2de graad"_s});
        const Jaarplansjabloon& trompet = terug.sjablonen.first();
        // Templates and items get new ids, and what has no column comes back empty.
        QVERIFY(trompet.id != u"S1"_s && trompet.id != terug.sjablonen.last().id);
        QVERIFY(trompet.punten[0].id != u"P--Lipslurs"_s && !trompet.punten[0].werkId &&
                !trompet.punten[0].bron);
        QVERIFY(trompet.werken.isEmpty() && trompet.werkdoelen.isEmpty() && trompet.bijlagen.isEmpty());
    }

    void voorbeeld() {
        // Without any goals each reference in the example fails. That costs a warning per goal, in
        // the order of rows and cells, but the items themselves are still read.
        const Doelenbron zonderDoelen;
        const Inlezing inlezing = ingelezen(voorbeeldtekst().toUtf8(), zonderDoelen);
        QCOMPARE(
            beschreven(inlezing.sjablonen),
            (QStringList{u"Trompet 2.1|Trompet|2.1|jong||Focus: klank en plezier"_s,
                         u"  Ademhaling en buzzen|1ste trimester||Ademspelletjes, buzzen op het mondstuk|"
                         u"Diepe, ontspannen inademing"_s,
                         u"  Toonladder Do groot|3de trimester||Stap voor stap, uit het hoofd|"_s,
                         u"Trompet 2.1V|Trompet|2.1|volw||"_s, u"  Eerste lipslurs|2de trimester|||"_s}));
        QCOMPARE(inlezing.waarschuwingen,
                 (QStringList{u"Rij 2: \u2018D2.3.3b\u2019 is geen doel van de 2de graad"_s,
                              u"Rij 2: \u2018D2.3.12b\u2019 is geen doel van de 2de graad"_s,
                              u"Rij 3: \u2018D2.3.3b\u2019 is geen doel van de 2de graad"_s,
                              u"Rij 3: \u2018D2.3.6\u2019 is geen doel van de 2de graad"_s,
                              u"Rij 4: \u2018D2.3.3b\u2019 is geen doel van de 2de graad"_s}));
    }

    void leest_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("sjablonen");
        QTest::addColumn<QStringList>("waarschuwingen");
        // Headings are matched loosely, in case, hyphens and synonyms. Titel and Item name the
        // same column and the left one wins; the unknown column is ignored without a warning. The
        // goal is found without a year because it is given by its id.
        QTest::newRow("andere koppen, linkse wint")
            << u"sjabloon naam;INSTRUMENT;vrij-veld;Leerplan doelen;Titel;Item;Onbekend\n"
               u"Piano;Piano;Vrij;g2-a;Links;Rechts;x"_s
            << QStringList{u"Piano|Piano||||"_s, u"  Links||g2-a||Vrij"_s} << QStringList();
        // The reader skips the title and looks for the heading further down. The row of empty
        // cells isn't counted, so the row without a name is 3 and Piano is 4. The bad year costs a
        // warning, not the template.
        QTest::newRow("titel boven de kop")
            << u"Mijn sjablonen;;\n;;\nSjabloon;Leerjaar;Item\n;2.1;A\nPiano;1/02/2021;B\n"_s
            << QStringList{u"Piano|||||"_s, u"  B||||"_s}
            << QStringList{u"Rij 3: geen naam onder Sjabloon, overgeslagen"_s,
                           u"Rij 4: \u20181/02/2021\u2019"_s + jaarwaarschuwing};
        // The closing semicolon makes an extra empty column, which passes without a warning.
        QTest::newRow("puntkomma op het einde")
            << u"Sjabloon;Item;\r\nPiano;Toonladders;\r\n"_s
            << QStringList{u"Piano|||||"_s, u"  Toonladders||||"_s} << QStringList();
        // The three rows form one template, because case and the final full stop don't count in a
        // name. Each field takes its first filled value: Piano from the second row, so Viool comes
        // too late, and "Eerst" before "Later". The last row has no item and adds none.
        QTest::newRow("een naam in zoekvorm, eerste waarde wint")
            << u"Sjabloon;Vak;Notitie;Item\nPiano 1.1;;;A\npiano 1.1.;Piano;Eerst;B\nPiano 1.1;Viool;Later;\n"_s
            << QStringList{u"Piano 1.1|Piano||||Eerst"_s, u"  A||||"_s, u"  B||||"_s} << QStringList();
        // A comma may stand for the point in the year. A V after the year means adults, but the
        // column goes first: B is for young people in spite of its 2.1V. Both rows of E give a
        // warning, though they form one template.
        QTest::newRow("leerjaar en doelgroep")
            << u"Sjabloon;Leerjaar;Doelgroep\nA;2,1;\nB;2.1V;Jongeren\nC;S.1 v;\nD;2.1;Volw.\nE;;kinderen\nE;;kinderen\n"_s
            << QStringList{u"A||2.1|||"_s, u"B||2.1|jong||"_s, u"C||S.1|volw||"_s, u"D||2.1|volw||"_s,
                           u"E|||||"_s}
            << QStringList{u"Rij 6: \u2018kinderen\u2019 is geen doelgroep; kies Jongeren of Volwassenen"_s,
                           u"Rij 7: \u2018kinderen\u2019 is geen doelgroep; kies Jongeren of Volwassenen"_s};
        // In A the direction selects g2-c from the two goals with code D2.3.12b. In B the
        // direction is rejected, which leaves the same code ambiguous, so one row gives two
        // warnings.
        QTest::newRow("richting")
            << u"Sjabloon;Leerjaar;Richting;Item;Doelen\nA;2.1;Cre\u00EBrend;Schetsen;D2.3.12b d2,5,1\n"
               u"B;2.1;Dans;Stap;D2.3.12b\n"_s
            << QStringList{u"A||2.1||creerend|"_s, u"  Schetsen||g2-c,g2-c5||"_s, u"B||2.1|||"_s,
                           u"  Stap||||"_s}
            << QStringList{
                   u"Rij 3: \u2018Dans\u2019 is geen richting; kies Vertolkend of Cre\u00EBrend"_s,
                   u"Rij 3: \u2018D2.3.12b\u2019 bestaat in meer dan \u00E9\u00E9n richting; vul de kolom "
                   u"Richting in, of schrijf g2-c of g2-v"_s};
        // A comma without a space doesn't split, so row 2 holds one unknown reference. Row 3 takes
        // its year from row 2, and its third reference repeats the first and is dropped. B has no
        // year: its code can't be placed, but the id g3-b can.
        QTest::newRow("doelen gesplitst")
            << u"Sjabloon;Leerjaar;Item;Doelen\nA;2.1;X;\"D2.3.3b,D2.3.6\"\nA;;Y;\"D2.3.3b, "
               u"D2.3.6;d2,3,3b\"\n"
               u"B;;Z;D2.3.3b g3-b\n"_s
            << QStringList{u"A||2.1|||"_s, u"  X||||"_s, u"  Y||g2-a,g2-b||"_s, u"B|||||"_s, u"  Z||g3-b||"_s}
            << QStringList{
                   u"Rij 2: \u2018D2.3.3b,D2.3.6\u2019 is geen doel van de 2de graad"_s,
                   u"Rij 4: \u2018D2.3.3b\u2019: zonder leerjaar weet de app niet uit welke graad dit doel "
                   u"komt"_s};
    }

    void leest() {
        QFETCH(QString, tekst);
        const Doelenbron bron(doelen());
        const Inlezing inlezing = ingelezen(tekst.toUtf8(), bron);
        QTEST(beschreven(inlezing.sjablonen), "sjablonen");
        QTEST(inlezing.waarschuwingen, "waarschuwingen");
    }

    void fouten_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Fout>("fout");
        QTest::newRow("leeg bestand") << QByteArray() << Fout::onleesbaar;
        // Rows with nothing but separators and white space count the same as an empty file.
        QTest::newRow("alleen witruimte") << QByteArray(" ;\t\r\n;;\n") << Fout::onleesbaar;
        QTest::newRow("eigen doelen") << QByteArray("Graad;Tekst\n2;Iets\n") << Fout::onleesbaar;
        // Titel is a known item heading, but without Sjabloon that row isn't the heading. The real
        // heading is found and no row has a name, which makes the result empty and not unreadable.
        QTest::newRow("geen namen") << QByteArray("Titel;\nSjabloon;Item\n;A\n") << Fout::leeg;
    }

    void fouten() {
        QFETCH(QByteArray, bytes);
        const Doelenbron bron(doelen());
        const Uitkomst uitkomst = lees(bytes, bron);
        // This check has to come first, because std::get throws when the variant holds something
        // else.
        QVERIFY(std::holds_alternative<Fout>(uitkomst));
        QTEST(std::get<Fout>(uitkomst), "fout");
    }

    void zoektDoel_data() {
        QTest::addColumn<QString>("verwijzing");
        QTest::addColumn<std::optional<qint64>>("graad");
        QTest::addColumn<std::optional<QString>>("richting");
        QTest::addColumn<QString>("uit"); // the id, or the failure text
        const std::optional<qint64> geen;
        const std::optional<QString> elke;
        // An id is enough by itself; a code needs the grade.
        QTest::newRow("id zonder leerjaar") << u"g2-a"_s << geen << elke << u"g2-a"_s;
        QTest::newRow("komma's en kleine d") << u"d2,3,6"_s << std::optional<qint64>(2) << elke << u"g2-b"_s;
        QTest::newRow("andere letter") << u"L2.1"_s << std::optional<qint64>(2) << elke << u"g2-l"_s;
        // An extra D in front of another letter is ignored.
        QTest::newRow("andere letter na een D")
            << u"DL2.1"_s << std::optional<qint64>(2) << elke << u"g2-l"_s;
        QTest::newRow("andere graad") << u"D2.3.6"_s << std::optional<qint64>(3) << elke << u"g3-b"_s;
        // The first letter may be in either case, but the last one may not: the goal is D2.3.3b.
        QTest::newRow("hoofdletter in de code") << u"D2.3.3B"_s << std::optional<qint64>(2) << elke
                                                << u"\u2018D2.3.3B\u2019 is geen doel van de 2de graad"_s;
        QTest::newRow("eerste graad") << u"D2.3.6"_s << std::optional<qint64>(1) << elke
                                      << u"\u2018D2.3.6\u2019 is geen doel van de 1ste graad"_s;
        QTest::newRow("zonder leerjaar")
            << u"D2.3.6"_s << geen << elke
            << u"\u2018D2.3.6\u2019: zonder leerjaar weet de app niet uit welke graad dit doel komt"_s;
        // The message names the ids of both candidates, so that the user can write one of them in
        // the cell.
        QTest::newRow("twee richtingen") << u"D2.3.12b"_s << std::optional<qint64>(2) << elke
                                         << u"\u2018D2.3.12b\u2019 bestaat in meer dan \u00E9\u00E9n "
                                            u"richting; vul de kolom Richting in, of "
                                            u"schrijf g2-c of g2-v"_s;
        QTest::newRow("vertolkend") << u"D2.3.12b"_s << std::optional<qint64>(2)
                                    << std::optional<QString>(u"vertolkend"_s) << u"g2-v"_s;
        QTest::newRow("creerend") << u"D2.5.1"_s << std::optional<qint64>(2)
                                  << std::optional<QString>(u"creerend"_s) << u"g2-c5"_s;
        // A goal that belongs to another direction is reported as if the grade didn't have it.
        QTest::newRow("creerend doel, vertolkend gevraagd")
            << u"D2.5.1"_s << std::optional<qint64>(2) << std::optional<QString>(u"vertolkend"_s)
            << u"\u2018D2.5.1\u2019 is geen doel van de 2de graad"_s;
    }

    void zoektDoel() {
        QFETCH(QString, verwijzing);
        QFETCH(std::optional<qint64>, graad);
        QFETCH(std::optional<QString>, richting);
        const Doelenbron bron(doelen());
        const Doelzoeking gevonden = zoekDoel(verwijzing, graad, richting, bron.stand());
        // A row expects either an id or a failure text, and this brings both into one column.
        QTEST(gevonden.id.value_or(gevonden.fout), "uit");
    }

    void splitst_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QStringList>("stukken");
        // A comma can be part of a code, as in "d2,3,6", so it separates only when white space
        // follows.
        QTest::newRow("komma zonder spatie") << u"D2.3.3b,D2.3.6"_s << QStringList{u"D2.3.3b,D2.3.6"_s};
        QTest::newRow("komma en spatie") << u"D2.3.3b, D2.3.6"_s << QStringList{u"D2.3.3b"_s, u"D2.3.6"_s};
        // Besides the semicolon each kind of line end separates: line feed, carriage return,
        // U+2028 and U+0085.
        QTest::newRow("regeleinden") << u"a;b\nc\rd\u2028e\u0085f"_s
                                     << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};
        QTest::newRow("tab scheidt niet") << u"a\tb"_s << QStringList{u"a\tb"_s};
        // Pieces with nothing but commas and spaces disappear, and loose commas are stripped from
        // around "a".
        QTest::newRow("lege stukken") << u" ,; ,a,, ;"_s << QStringList{u"a"_s};
    }

    void splitst() {
        QFETCH(QString, cel);
        QTEST(splitsDoelen(cel), "stukken");
    }

    void meldingszin_data() {
        QTest::addColumn<QStringList>("delen");
        QTest::addColumn<QString>("zin");
        QTest::newRow("niets") << QStringList() << u"Niets nieuws ingelezen."_s;
        // The parts are joined with commas and closed with a full stop. A capital is set on the
        // first letter, which a digit leaves as it is.
        QTest::newRow("twee") << QStringList{u"2 sjablonen ingelezen"_s, u"1 vervangen"_s}
                              << u"2 sjablonen ingelezen, 1 vervangen."_s;
        QTest::newRow("een") << QStringList{u"eigen leerplandoel bijgewerkt"_s}
                             << u"Eigen leerplandoel bijgewerkt."_s;
    }

    void meldingszin() {
        QFETCH(QStringList, delen);
        // The namespace is written out because this slot has the same name and would hide the
        // function.
        QTEST(Jaarplansjabloonbestand::meldingszin(delen), "zin");
    }
};

// The macro runs the tests without a graphical application, so no display is needed. The include
// after it brings in the code that moc makes for a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(JaarplansjabloonbestandTest)
#include "JaarplansjabloonbestandTest.moc"
