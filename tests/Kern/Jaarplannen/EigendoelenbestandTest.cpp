// Own goals read from a spreadsheet: the header and its column names, grades, directions and core
// competences with the warning of each row, the errors, and the sheets written: the sample and a
// list of goals, byte for byte and read back.
#include "Vreemdebestanden.h"

#include "Kern/Jaarplannen/Eigendoelenbestand.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Eigendoelenbestand;

// Lets the error travel through the QVariant of a test column. The macro specialises a global
// template, so it stands outside every namespace and spells the type in full.
Q_DECLARE_METATYPE(Eigendoelenbestand::Fout)

namespace {

// Two rubrics begin with "presenteren": one name is exactly that, and it is not the first.
const QStringList rubrieken{u"vakdeskundigheid inzetten en ontwikkelen"_s, u"presenteren en tonen"_s,
                            u"Creëren en vertolken"_s, u"presenteren"_s};

// "graad|richting|rubriek|code|tekst"
QString samenvatting(const Onderwijsdoel& doel) {
    // The rubric is printed as its index from 0, so a cell with 2 shows as 1. A missing direction
    // prints as nothing. Code and text go into one arg() call, so that a "%" marker inside the
    // code is not filled in with the text.
    return u"%1|%2|%3|%4|%5"_s.arg(doel.graad)
        .arg(doel.richting.value_or(QString()))
        .arg(doel.rubriek)
        .arg(doel.code, doel.tekst);
}

QStringList samenvattingen(const QList<Onderwijsdoel>& doelen) {
    QStringList uit;
    for (const Onderwijsdoel& doel : doelen)
        uit.append(samenvatting(doel));
    return uit;
}

// Gives the reading itself, for tests that expect one. Any other outcome becomes an empty reading,
// so the caller's comparison fails and the test goes on reporting instead of ending in an
// exception. An error is logged first, because the empty reading no longer tells what went wrong.
Inlezing ingelezen(const QByteArray& bytes, const QStringList& namen = rubrieken) {
    const Uitkomst uitkomst = lees(bytes, namen);
    if (const Fout* fout = std::get_if<Fout>(&uitkomst))
        qWarning().noquote() << "onverwachte fout:" << beschrijving(*fout);
    return std::get_if<Inlezing>(&uitkomst) ? std::get<Inlezing>(uitkomst) : Inlezing{};
}

// The expected warning when a cell names no core competence. The goal is kept all the same, under
// rubric 0. The row number is filled in before the cell, so a "%" in the cell is left alone.
QString kc(qsizetype rij, const QString& cel) {
    return u"Rij %1: \u2018%2\u2019 is geen kerncompetentie; het doel staat onder de eerste"_s.arg(rij).arg(
        cel);
}

} // namespace

// Most tests write a small sheet as bytes, read it with lees and compare one line per goal, so
// that a wrong grade, direction, rubric, code or text shows in a single comparison. Warnings are
// compared apart from the goals.
class EigendoelenbestandTest : public QObject {
    Q_OBJECT

private slots:
    void kolommen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("doel");
        // Grade and text are the only columns a sheet must have. Without a core competence the
        // goal falls under rubric 0, and direction and code stay empty.
        QTest::newRow("graad en tekst") << QByteArray("Graad;Tekst\n2;Zingen") << u"2||0||Zingen"_s;
        QTest::newRow("doel en nummer")
            << QByteArray("GRAAD;Doel;Nummer\n2;Zingen;T1") << u"2||0|T1|Zingen"_s;
        // The full stop at the end of a column name is ignored. The cell counts from 1, so 2 is
        // the second name and gives rubric 1.
        QTest::newRow("kerncompetentie met punt")
            << QByteArray("Graad;Kerncompetentie.;Tekst\n2;2;Zingen") << u"2||1||Zingen"_s;
        QTest::newRow("hoofdletters")
            << QByteArray("Graad;KERNCOMPETENTIE;Tekst\n2;2;Zingen") << u"2||1||Zingen"_s;
        QTest::newRow("rubriek") << QByteArray("Graad;Rubriek;Tekst\n2;2;Zingen") << u"2||1||Zingen"_s;
        QTest::newRow("competentie") << QByteArray("Graad;Competentie;Tekst\n2;2;Zingen")
                                     << u"2||1||Zingen"_s;
        // A hyphen inside the name is not ignored. The column is unknown, its cell is not used and
        // the rubric is 0 instead of 1.
        QTest::newRow("kern-competentie is geen kolom")
            << QByteArray("Graad;Kern-competentie;Tekst\n2;2;Zingen") << u"2||0||Zingen"_s;
        QTest::newRow("richting en code") << QByteArray("Graad;Richting;Code;Tekst\n2;vertolkend;C1;Zingen")
                                          << u"2|vertolkend|0|C1|Zingen"_s;
        // "Tekst" and "Doel" both name the text column. When a header has both, the first from the
        // left is read and the other is passed over.
        QTest::newRow("de linkse van twee tekstkolommen")
            << QByteArray("Graad;Tekst;Doel\n2;Links;Rechts") << u"2||0||Links"_s;
        QTest::newRow("andere volgorde, onbekende kolom")
            << QByteArray("Opmerking;Tekst;Code;Graad\nx;Zingen;C1;3") << u"3||0|C1|Zingen"_s;
        // A header needs both a grade and a text column. The search goes on past the first line,
        // and "2;T1" lies before the real header, so it yields no goal.
        QTest::newRow("graad zonder tekst is geen kop")
            << QByteArray("Graad;Code\n2;T1\nGraad;Tekst\n3;Zingen") << u"3||0||Zingen"_s;
        QTest::newRow("komma") << QByteArray("Graad,Tekst\n2,Zingen") << u"2||0||Zingen"_s;
        QTest::newRow("tab") << QByteArray("Graad\tTekst\n2\tZingen") << u"2||0||Zingen"_s;
        // The byte EB is "ë" in Windows-1252. Followed by "r" it is no valid UTF-8, so the text
        // has to be read in the other character set before the direction can be recognised.
        QTest::newRow("windows-1252")
            << QByteArray("Graad;Richting;Tekst\n2;Cre\xEBrend;Zingen") << u"2|creerend|0||Zingen"_s;
        // The row ends before the code column, and the cell that is not there reads as empty.
        QTest::newRow("rij zonder cel voor de code")
            << QByteArray("Graad;Tekst;Code\n2;Zingen") << u"2||0||Zingen"_s;
        // The quotes keep the line break inside the cell, so this is still one row. Blanks and
        // line breaks around the text are then trimmed.
        QTest::newRow("tekst bijgesneden")
            << QByteArray("Graad;Tekst\n2;\"  Zingen\n\"") << u"2||0||Zingen"_s;
        // A title line as a spreadsheet writes it (its empty cells too: the first line sets the
        // separator), an empty line, then a ";" header with aliases.
        QTest::newRow("titelregel") << QByteArray(
                                           "Eigen doelen trompet;;\n\nGRAAD;Doel;Nummer\n2;Zingen;T2.1")
                                    << u"2||0|T2.1|Zingen"_s;
    }

    void kolommen() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, doel);
        // Only the goals are compared. Several of these sheets also give a warning about the core
        // competence, which other tests look at.
        QCOMPARE(samenvattingen(ingelezen(bytes).doelen), QStringList{doel});
    }

    void graad_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QStringList>("doelen");
        QTest::addColumn<QString>("waarschuwing");
        // The second row of the sheet is always good. It must come through in each case, which
        // shows that a refused grade costs its own row and not the rest of the sheet.
        const QString tweede = u"1||0||Lezen"_s;
        QTest::newRow("getal") << u"4"_s << QStringList{u"4||0||Zingen"_s, tweede} << QString();
        // The digits of the cell are taken together and the other characters left out: "2de graad"
        // gives 2, but "2.1" gives 21, which is above 4 and is refused.
        QTest::newRow("2de graad") << u"2de graad"_s << QStringList{u"2||0||Zingen"_s, tweede} << QString();
        QTest::newRow("2.1 is 21") << u"2.1"_s << QStringList{tweede}
                                   << u"Rij 2: \u20182.1\u2019 is geen graad van 1 tot 4"_s;
        QTest::newRow("leeg") << QString() << QStringList{tweede}
                              << u"Rij 2: \u2018\u2019 is geen graad van 1 tot 4"_s;
        QTest::newRow("0") << u"0"_s << QStringList{tweede}
                           << u"Rij 2: \u20180\u2019 is geen graad van 1 tot 4"_s;
        QTest::newRow("5") << u"5"_s << QStringList{tweede}
                           << u"Rij 2: \u20185\u2019 is geen graad van 1 tot 4"_s;
        QTest::newRow("woord") << u"tweede"_s << QStringList{tweede}
                               << u"Rij 2: \u2018tweede\u2019 is geen graad van 1 tot 4"_s;
        // Twenty digits do not fit in a 64-bit number. The cell must be refused like any other bad
        // grade, not wrap round to a value that happens to lie between 1 and 4.
        QTest::newRow("te lang") << u"99999999999999999999"_s << QStringList{tweede}
                                 << u"Rij 2: \u201899999999999999999999\u2019 is geen graad van 1 tot 4"_s;
    }

    void graad() {
        QFETCH(QString, cel);
        QFETCH(QStringList, doelen);
        QFETCH(QString, waarschuwing);
        // The core competence is filled in as 1 in both rows, so a warning can come only from the
        // grade. The cell under test is in the first data row, which is row 2 because the header
        // counts.
        const Inlezing inlezing =
            ingelezen((u"Graad;Kerncompetentie;Tekst\n"_s + cel + u";1;Zingen\n1;1;Lezen"_s).toUtf8());
        QCOMPARE(samenvattingen(inlezing.doelen), doelen);
        QCOMPARE(inlezing.waarschuwingen, waarschuwing.isEmpty() ? QStringList{} : QStringList{waarschuwing});
    }

    void richting_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QString>("richting");
        QTest::addColumn<bool>("waarschuwing");
        // The stored direction is the folded word, without the diaeresis, whatever the cell looked
        // like. "Vertolking" is accepted as another word for "vertolkend".
        QTest::newRow("creërend") << u"Creërend"_s << u"creerend"_s << false;
        QTest::newRow("vertolkend") << u"vertolkend"_s << u"vertolkend"_s << false;
        QTest::newRow("vertolking") << u"VERTOLKING"_s << u"vertolkend"_s << false;
        // No direction is a valid choice and gives no warning. A word that is not a direction
        // leaves it out as well, but then the teacher is told.
        QTest::newRow("leeg") << QString() << QString() << false;
        QTest::newRow("dans") << u"dans"_s << QString() << true;
    }

    // A direction that is none still makes a goal, without a direction.
    void richting() {
        QFETCH(QString, cel);
        QFETCH(QString, richting);
        QFETCH(bool, waarschuwing);
        const Inlezing inlezing =
            ingelezen((u"Graad;Richting;Kerncompetentie;Tekst\n2;"_s + cel + u";1;Zingen"_s).toUtf8());
        // QCOMPARE leaves the function when it fails, so the index in the next line is reached
        // only if there is a goal.
        QCOMPARE(inlezing.doelen.size(), 1);
        // A test column cannot show an absent value as such; here the empty string stands for it.
        QCOMPARE(inlezing.doelen[0].richting, richting.isEmpty() ? std::nullopt : std::optional(richting));
        QCOMPARE(inlezing.waarschuwingen,
                 waarschuwing ? QStringList{u"Rij 2: \u2018"_s + cel +
                                            u"\u2019 is geen richting; kies vertolkend of creërend"_s}
                              : QStringList{});
    }

    void kerncompetentie_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<qint64>("rubriek"); // -1: none
        // A number counts from 1 and the result from 0, so 3 gives index 2. With four names the
        // numbers 1 to 4 are positions.
        QTest::newRow("nummer") << u"3"_s << rubrieken << qint64(2);
        QTest::newRow("met plus") << u"+1"_s << rubrieken << qint64(0);
        QTest::newRow("laatste nummer") << u"4"_s << rubrieken << qint64(3);
        // A number outside 1 to the size of the list is not refused at once but tried as a name.
        // No name here begins with "0", so nothing is found.
        QTest::newRow("0 is een naam") << u"0"_s << rubrieken << qint64(-1);
        QTest::newRow("voorbij de lijst is een naam") << u"5"_s << rubrieken << qint64(-1);
        QTest::newRow("negatief") << u"-1"_s << rubrieken << qint64(-1);
        // There are two names, so 10 is no position. Tried as a name it is the beginning of "10
        // minuten spel", which is index 1.
        QTest::newRow("nummer voorbij de lijst als begin van een naam")
            << u"10"_s << QStringList{u"Beleven"_s, u"10 minuten spel"_s} << qint64(1);
        QTest::newRow("naam zonder accenten") << u"creeren en vertolken"_s << rubrieken << qint64(2);
        QTest::newRow("naam in hoofdletters met punt")
            << u"CREËREN EN VERTOLKEN."_s << rubrieken << qint64(2);
        // "Presenteren" also begins the name at index 1. Equal names are therefore looked for in
        // the whole list first, and only then names that begin with the text.
        QTest::newRow("gelijke naam gaat voor een begin") << u"Presenteren"_s << rubrieken << qint64(3);
        // The names at index 1 and 3 both begin with "pres", and the first one wins.
        QTest::newRow("eerste die ermee begint") << u"pres"_s << rubrieken << qint64(1);
        // The word stands in "Creëren en vertolken" but does not begin it, and only the beginning
        // counts.
        QTest::newRow("midden in een naam") << u"vertolken"_s << rubrieken << qint64(-1);
        // Every name begins with an empty text, so without a check of its own an empty cell would
        // silently choose the first rubric. Dots alone come down to the same once they are
        // stripped.
        QTest::newRow("leeg") << QString() << rubrieken << qint64(-1);
        QTest::newRow("alleen punten") << u"..."_s << rubrieken << qint64(-1);
        QTest::newRow("geen rubrieken") << u"1"_s << QStringList{} << qint64(-1);
    }

    void kerncompetentie() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, namen);
        QFETCH(qint64, rubriek);
        QCOMPARE(Eigendoelenbestand::kerncompetentie(tekst, namen),
                 rubriek < 0 ? std::nullopt : std::optional(rubriek));
    }

    // The rows count from the title line on, empty lines left out; a row's warnings keep their order.
    void waarschuwingenInVolgorde() {
        // The title is row 1 and the header row 2, so "Te hoog" is row 3 and "Zingen" row 4. The
        // line with only separators counts as empty. The row without a text takes number 5 but
        // gives neither goal nor warning, and "Lezen" is row 6.
        const Inlezing inlezing = ingelezen("Mijn eigen doelen;;;;\n"
                                            "\n"
                                            "GRAAD;Doel;Nummer;Richting;Kerncompetentie\n"
                                            "5;Te hoog;X1;;1\n"
                                            "\n"
                                            "2;Zingen;X2;dans;onbekend\n"
                                            ";;;;\n"
                                            "3;;X3;;1\n"
                                            "1;Lezen;X4;cre\xC3\xABrend;\n");
        QCOMPARE(samenvattingen(inlezing.doelen),
                 (QStringList{u"2||0|X2|Zingen"_s, u"1|creerend|0|X4|Lezen"_s}));
        // A bad grade ends its row after one warning. In row 4 the direction and the core
        // competence are both unknown, which gives two warnings in the order of the checks, and
        // the goal is still made.
        QCOMPARE(inlezing.waarschuwingen,
                 (QStringList{u"Rij 3: \u20185\u2019 is geen graad van 1 tot 4"_s,
                              u"Rij 4: \u2018dans\u2019 is geen richting; kies vertolkend of creërend"_s,
                              kc(4, u"onbekend"_s), kc(6, QString())}));
        // A sheet without a core competence column gives the same warning as an empty cell, once
        // for the row.
        QCOMPARE(ingelezen("Graad;Tekst\n2;Zingen").waarschuwingen, QStringList{kc(2, QString())});
    }

    // Without a code every row is a goal of its own, with an id of its own.
    void rijenZonderCode() {
        // The first and the last row are the same in every cell and still give two goals; rows are
        // not merged by their text.
        const Inlezing inlezing = ingelezen("Graad;Kerncompetentie;Tekst\n2;1;Zingen\n2;1;Lezen\n2;1;Zingen");
        QCOMPARE(samenvattingen(inlezing.doelen),
                 (QStringList{u"2||0||Zingen"_s, u"2||0||Lezen"_s, u"2||0||Zingen"_s}));
        QSet<QString> ids;
        for (const Onderwijsdoel& doel : inlezing.doelen) {
            // The id is the prefix and a UUID in capitals. The pattern is anchored at both ends,
            // so braces or lower case would fail, and the id is printed when it does.
            QVERIFY2(QRegularExpression(u"^eigen-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"_s)
                         .match(doel.id)
                         .hasMatch(),
                     qPrintable(doel.id));
            // The sheet gives no kind, explanation or attitude, so a goal read from it is always
            // an own goal with the other two unset.
            QCOMPARE(doel.soort, Onderwijsdoel::Soort::eigen);
            QVERIFY(!doel.uitleg && !doel.attitudinaal);
            ids.insert(doel.id);
        }
        // A set drops duplicates, so three entries mean three different ids.
        QCOMPARE(ids.size(), 3);
    }

    void fouten_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Fout>("fout");
        QTest::addColumn<QString>("beschrijving");
        const QString onleesbaar = u"Dit bestand heeft geen kolommen Graad en Tekst. Begin van het "
                                   u"voorbeeldbestand: daar staan de kolommen al in."_s;
        const QString leeg = u"Er staan geen doelen in dit bestand."_s;
        QTest::newRow("leeg bestand") << QByteArray() << Fout::onleesbaar << onleesbaar;
        // E9 opens a UTF-8 sequence of three bytes that is cut short here, and 81 has no character
        // in Windows-1252, so the bytes are text in neither.
        QTest::newRow("geen tekst") << QByteArray("\xE9\x81") << Fout::onleesbaar << onleesbaar;
        QTest::newRow("graad zonder tekst")
            << QByteArray("Graad;Code\n2;T1") << Fout::onleesbaar << onleesbaar;
        QTest::newRow("tekst zonder graad")
            << QByteArray("Code;Tekst\nT1;Zingen") << Fout::onleesbaar << onleesbaar;
        // The header is found, so the file is readable; it merely has no goals. Keeping the two
        // errors apart gives the teacher a message that fits.
        QTest::newRow("alleen een kop") << QByteArray("Graad;Tekst") << Fout::leeg << leeg;
        // The quoted cell holds nothing but a line break and is empty once trimmed, so neither row
        // has a text.
        QTest::newRow("rijen zonder tekst") << QByteArray("Graad;Tekst\n2;\n3;\"\n\"") << Fout::leeg << leeg;
        // The only row is refused for its grade. The outcome is then the error alone, and the
        // warning of that row is not passed on.
        QTest::newRow("alleen slechte graden") << QByteArray("Graad;Tekst\n7;Zingen") << Fout::leeg << leeg;
        // The limit itself is still allowed: one byte more is refused for its size, whatever the
        // bytes are.
        QTest::newRow("groter dan 25 MiB")
            << QByteArray(grootsteBestand + 1, 'x') << Fout::teGroot
            << u"Dit bestand is groter dan 25 MB en kan niet ingelezen worden."_s;
        // Exactly the limit is read: blanks only, so no header.
        QTest::newRow("25 MiB") << QByteArray(grootsteBestand, ' ') << Fout::onleesbaar << onleesbaar;
    }

    void fouten() {
        QFETCH(QByteArray, bytes);
        QFETCH(Fout, fout);
        QFETCH(QString, beschrijving);
        const Uitkomst uitkomst = lees(bytes, rubrieken);
        // The kind of outcome is checked before it is taken out, since std::get throws on any
        // other kind.
        QVERIFY(std::holds_alternative<Fout>(uitkomst));
        QCOMPARE(std::get<Fout>(uitkomst), fout);
        // The fetched column hides the function of the same name, so the namespace is spelled out.
        QCOMPARE(Eigendoelenbestand::beschrijving(fout), beschrijving);
    }

    // Bytes that are no list are refused as the imports of pupils and works refuse them.
    void geenLijst_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("melding");
        QTest::newRow("foto") << Vreemdebestanden::beeld("png")
                              << u"Dit bestand is geen tekstlijst: er staat iets anders in, zoals een foto. "
                                 u"Open je lijst in Excel of LibreOffice Calc en bewaar ze als CSV; daarna "
                                 u"lukt het wel."_s;
        QTest::newRow("twee tekensets")
            << QByteArray("Graad;Tekst\n2;Zingen\n2;Met No\xC3\xA9 en Chlo\xEB spelen\n")
            << u"In regel 3 staan letters in twee tekensets door elkaar (UTF-8 en Windows-1252), zodat niet "
               u"zeker is hoe de namen gespeld zijn; er is niets gelezen. Kijk de letters met accenten in "
               u"die regel na, bewaar de lijst als CSV (UTF-8) en kies ze opnieuw."_s;
    }

    void geenLijst() {
        QFETCH(QByteArray, bytes);
        const Uitkomst uitkomst = lees(bytes, rubrieken);
        QVERIFY(std::holds_alternative<Lijstweigering>(uitkomst));
        QTEST(std::get<Lijstweigering>(uitkomst).melding(), "melding");
    }

    // A file above the limit is refused from its size; a file within it reads as its bytes would.
    void bestand() {
        QTemporaryFile groot;
        QVERIFY(groot.open());
        // Resizing sets the length without building 25 MiB in memory. The temporary file stays on
        // disk after close() until the object goes out of scope, so its name can still be read.
        QVERIFY(groot.resize(grootsteBestand + 1));
        groot.close();
        // Both sides of QCOMPARE must have the same type, so the error is wrapped in an outcome.
        QCOMPARE(leesBestand(groot.fileName(), rubrieken), Uitkomst(Fout::teGroot));

        QTemporaryFile klein;
        QVERIFY(klein.open());
        klein.write("Graad;Kerncompetentie;Tekst\n2;1;Zingen");
        // Closing flushes what was written; before that the reader might find an empty file.
        klein.close();
        const Uitkomst uitkomst = leesBestand(klein.fileName(), rubrieken);
        QVERIFY(std::holds_alternative<Inlezing>(uitkomst));
        QCOMPARE(samenvattingen(std::get<Inlezing>(uitkomst).doelen), QStringList{u"2||0||Zingen"_s});

        // With the suffix the name points to no file. That gives the same error as a file without
        // the right columns.
        QCOMPARE(leesBestand(klein.fileName() + u".weg"_s, rubrieken), Uitkomst(Fout::onleesbaar));
    }

    void voorbeeldGelezen() {
        // The sample goes through the same writing and reading as a teacher's file. It must give
        // no warnings, so its grades, directions and core competences all have to be recognised
        // with the names used here.
        const Inlezing inlezing = ingelezen(voorbeeld().alsUitvoerbestand().data);
        QCOMPARE(samenvattingen(inlezing.doelen),
                 (QStringList{
                     u"2||0|T2.1|Leerlingen spelen met een ontspannen houding en een stabiele embouchure"_s,
                     u"2||3|T2.2|Leerlingen spelen een kort stuk voor publiek, met begin en einde"_s,
                     u"4|vertolkend|2|T4.1|Leerlingen bereiden zelfstandig een recital voor"_s}));
        QCOMPARE(inlezing.waarschuwingen, QStringList{});
    }

    void rekenblad_data() {
        QTest::addColumn<QList<Onderwijsdoel>>("doelen");
        QTest::addColumn<QByteArray>("bytes");
        using Soort = Onderwijsdoel::Soort;
        // The sheet starts with the UTF-8 byte order mark, by which a spreadsheet recognises the
        // character set. Without goals only the header is written, with no line end after it.
        QTest::newRow("geen doelen") << QList<Onderwijsdoel>{}
                                     << QByteArray("\xEF\xBB\xBFGraad;Richting;Kerncompetentie;Code;Tekst");
        // A cell with a separator or quotes is put in quotes and its own quotes are doubled.
        // "-lezen" gets a tab in front, since a spreadsheet may take a cell that starts with a
        // minus sign for a formula. Rubric 9 lies past the four names and becomes "Andere"; the
        // other names get a capital.
        QTest::newRow("doelen") << QList<Onderwijsdoel>{{u"eigen-1"_s, 2, u"creerend"_s, Soort::eigen, 0,
                                                         u"T2.1"_s, u"Zingen; met \"adem\""_s, std::nullopt,
                                                         false},
                                                        {u"eigen-2"_s, 4, std::nullopt, Soort::eigen, 9,
                                                         QString(), u"-lezen"_s, std::nullopt, false},
                                                        {u"eigen-3"_s, 1, u"vertolkend"_s, Soort::eigen, 1,
                                                         u"T1"_s, u"Luisteren"_s, std::nullopt, false}}
                                << QByteArray("\xEF\xBB\xBFGraad;Richting;Kerncompetentie;Code;Tekst\r\n"
                                              "2;Cre\xC3\xABrend;Vakdeskundigheid inzetten en "
                                              "ontwikkelen;T2.1;\"Zingen; met \"\"adem\"\"\"\r\n"
                                              "4;;Andere;;\"\t-lezen\"\r\n"
                                              "1;Vertolkend;Presenteren en tonen;T1;Luisteren");
    }

    void rekenblad() {
        QFETCH(QList<Onderwijsdoel>, doelen);
        QFETCH(QByteArray, bytes);
        // Comparing the raw bytes also covers the byte order mark, the line ends and the quoting,
        // which reading the sheet back would hide.
        QCOMPARE(Eigendoelenbestand::rekenblad(doelen, rubrieken).alsUitvoerbestand().data, bytes);
    }

    // Back to the same goals; a rubric outside the list was written "Andere", which names none.
    void rekenbladGelezen() {
        // Rubric 3 is written as "Presenteren" and finds its way back only because an equal name
        // goes before the earlier one that begins with it. Rubric 9 cannot be restored and returns
        // as 0.
        const QList<Onderwijsdoel> doelen{{u"eigen-1"_s, 2, u"creerend"_s, Onderwijsdoel::Soort::eigen, 3,
                                           u"T2.1"_s, u"Zingen"_s, std::nullopt, false},
                                          {u"eigen-2"_s, 4, std::nullopt, Onderwijsdoel::Soort::eigen, 9,
                                           u"T4"_s, u"Lezen"_s, std::nullopt, false}};
        const Inlezing inlezing =
            ingelezen(Eigendoelenbestand::rekenblad(doelen, rubrieken).alsUitvoerbestand().data);
        // The sheet has no column for the id, so reading makes new ones. The summaries leave the
        // id out and can be compared.
        QCOMPARE(samenvattingen(inlezing.doelen),
                 (QStringList{u"2|creerend|3|T2.1|Zingen"_s, u"4||0|T4|Lezen"_s}));
        // The header is row 1, so the second goal is row 3. Its cell says "Andere", and that is
        // the word the warning quotes.
        QCOMPARE(inlezing.waarschuwingen, QStringList{kc(3, u"Andere"_s)});
    }
};

// The tests need files and text but no windows, so the application is started without a GUI.
QTEST_GUILESS_MAIN(EigendoelenbestandTest)
#include "EigendoelenbestandTest.moc"
