// CSV files: bytes to text in the two encodings, the separator, rows and quotes (one never closed
// included), control characters, a text of megabytes in little memory, and the written form with its
// formula guard, read back to the same cells.
#include "Geheugengrens.h"

#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Csvtekst.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Tabel = QList<QStringList>;

} // namespace

class CsvtekstTest : public QObject {
    Q_OBJECT

private slots:
    void bestandstekst_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("byte-order mark weg") << QByteArray("\xEF\xBB\xBF"
                                                           "A;B")
                                             << u"A;B"_s;
        QTest::newRow("utf-8") << QByteArray("Caf\xC3\xA9") << u"Café"_s;
        QTest::newRow("windows-1252") << QByteArray("Caf\xE9 \x80 \x93x\x94") << u"Café € “x”"_s;
        QTest::newRow("drie vervangtekens blijven utf-8")
            << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") << u"\uFFFD\uFFFD\uFFFD"_s;
        // Four replacement characters read as Windows-1252 (EF BF BD: ï¿½).
        QTest::newRow("vier vervangtekens")
            << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
            << u"\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD"_s;
        // The five bytes Windows-1252 leaves undefined read as the same-numbered control characters.
        QTest::newRow("onbepaalde bytes")
            << QByteArray("\xE9\x81\x8D\x8F\x90\x9D") << u"\u00E9\u0081\u008D\u008F\u0090\u009D"_s;
        QTest::newRow("tweede byte-order mark blijft") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                     "A")
                                                       << u"\uFEFFA"_s;
        QTest::newRow("leeg") << QByteArray() << QString();
    }

    void bestandstekst() {
        QFETCH(QByteArray, data);
        QFETCH(QString, tekst);
        QCOMPARE(::bestandstekst(data), tekst);
    }

    void rijen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Tabel>("rijen");
        QTest::newRow("puntkomma") << u"Naam;Adres\nAn\tB;Straat"_s
                                   << Tabel{{u"Naam"_s, u"Adres"_s}, {u"An\tB"_s, u"Straat"_s}};
        QTest::newRow("komma") << u"Naam,Voornaam\r\nPeeters,An"_s
                               << Tabel{{u"Naam"_s, u"Voornaam"_s}, {u"Peeters"_s, u"An"_s}};
        QTest::newRow("tab gaat voor") << u"a\tb;c"_s << Tabel{{u"a"_s, u"b;c"_s}};
        QTest::newRow("aanhalingstekens") << u"a;\"b;c\";d"_s << Tabel{{u"a"_s, u"b;c"_s, u"d"_s}};
        QTest::newRow("dubbel aanhalingsteken") << u"\"x \"\"y\"\"\";z"_s << Tabel{{u"x \"y\""_s, u"z"_s}};
        QTest::newRow("regeleinde in een cel")
            << u"nul;\"een\ntwee\";drie\nvier"_s << Tabel{{u"nul"_s, u"een\ntwee"_s, u"drie"_s}, {u"vier"_s}};
        QTest::newRow("midden in een cel") << u"ab\"c;d\"e"_s << Tabel{{u"abc;de"_s}};
        QTest::newRow("regeleinden") << u"a;1\r\nb;2\nc;3\rd;4\n\re;5"_s
                                     << Tabel{{u"a"_s, u"1"_s},
                                              {u"b"_s, u"2"_s},
                                              {u"c"_s, u"3"_s},
                                              {u"d"_s, u"4"_s},
                                              {u"e"_s, u"5"_s}};
        QTest::newRow("bijgesneden") << u"  a  ;\"  b  \""_s << Tabel{{u"a"_s, u"b"_s}};
        QTest::newRow("eindigt op een regeleinde") << u"a;b\r\n"_s << Tabel{{u"a"_s, u"b"_s}};
        QTest::newRow("alleen scheidingstekens") << u";;;\n  ;  "_s << Tabel{};
        // A quote never closed is a plain character: the rows after it stay rows.
        QTest::newRow("open aanhalingsteken")
            << u"a;\"b;c\nd"_s << Tabel{{u"a"_s, u"\"b"_s, u"c"_s}, {u"d"_s}};
        QTest::newRow("stuurtekens weg, tab en regeleinde tussen aanhalingstekens blijven")
            << u"Jo\u0000an;B\u001B[0m\u007F;\"x\u0001\ty\nz\"\na\u009Bb"_s
            << Tabel{{u"Joan"_s, u"B[0m"_s, u"x\ty\nz"_s}, {u"ab"_s}};
        // Only the first line decides: a title line without separators makes the file ","-separated.
        QTest::newRow("titelregel") << u"Eigen doelen\nGraad;Tekst\n2,Zingen"_s
                                    << Tabel{{u"Eigen doelen"_s}, {u"Graad;Tekst"_s}, {u"2"_s, u"Zingen"_s}};
        QTest::newRow("andere regeleinden")
            << u"a;b\u000Bc\u000Cd\u0085e\u2028f\u2029g"_s
            << Tabel{{u"a"_s, u"b"_s}, {u"c"_s}, {u"d"_s}, {u"e"_s}, {u"f"_s}, {u"g"_s}};
        // Only spaces and tabs are trimmed: a line break at the end of a quoted cell stays, as does
        // the byte-order mark, which is no white space.
        QTest::newRow("regeleinde blijft bij bijsnijden")
            << u"\uFEFFa;\"\u00A0b\n\"\t"_s << Tabel{{u"\uFEFFa"_s, u"b\n"_s}};
        // A quote carrying an accent is one character of the walk, not a quote.
        QTest::newRow("aanhalingsteken met accent")
            << u"a;\"\u0301b;c"_s << Tabel{{u"a"_s, u"\"\u0301b"_s, u"c"_s}};
        QTest::newRow("aanhalingsteken op het einde") << u"a;\"b\""_s << Tabel{{u"a"_s, u"b"_s}};
        QTest::newRow("leeg") << QString() << Tabel{};
    }

    void rijen() {
        QFETCH(QString, tekst);
        QFETCH(Tabel, rijen);
        QCOMPARE(csvRijen(tekst), rijen);
    }

    // Where the quote that nothing closes opened, counted as the rows of the table are.
    void openAanhalingsteken_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("rijen");
        QTest::addColumn<int>("regel"); // 0: every quote is closed
        QString tien = u"Familienaam;Voornaam\n"_s;
        for (int i = 1; i <= 10; ++i)
            tien += u"Peeters;"_s + (i == 3 ? u"Jo\"an"_s : u"Kind "_s + QString::number(i)) + u'\n';
        QTest::newRow("derde van tien rijen") << tien << 11 << 4;
        QTest::newRow("alles gesloten") << u"a;\"b\nc\";d\ne"_s << 2 << 0;
        QTest::newRow("na witregels") << u"\n\na;b\n\nc\"d;e\nf"_s << 3 << 2;
        QTest::newRow("op het einde") << u"a;b\""_s << 1 << 1;
        QTest::newRow("in de eerste rij") << u"Jo\"an;Peeters\nAn;Maes"_s << 2 << 1;
        // The quotes after the open one pair up again once it counts as a character.
        QTest::newRow("verdubbeld erna") << u"a;\"b\"\"c\nd"_s << 2 << 1;
    }

    void openAanhalingsteken() {
        QFETCH(QString, tekst);
        QFETCH(int, rijen);
        QFETCH(int, regel);
        const Csvtabel tabel = leesCsvtabel(tekst);
        QCOMPARE(tabel.rijen.size(), rijen);
        QCOMPARE(tabel.openAanhalingsteken.value_or(0), regel);
        if (regel > 0)
            QVERIFY(tabel.rijen[regel - 1].join(u';').contains(u'"'));
    }

    // A text of megabytes is read within a few times its own size: no list of its characters, and a
    // quote never closed sends the walk back once, not into a copy per line.
    void groteTekstBlijftKlein_data() {
        QTest::addColumn<bool>("openAanhalingsteken");
        QTest::newRow("gewoon") << false;
        QTest::newRow("open aanhalingsteken in de tweede rij") << true;
    }

    void groteTekstBlijftKlein() {
        QFETCH(bool, openAanhalingsteken);
        QString tekst = u"Titel;Tekst\n"_s + (openAanhalingsteken ? u"0;Pre\"lude\n"_s : u"0;Prelude\n"_s);
        const QString lang(998, u'x');
        tekst.reserve(4'000 * 1'010);
        for (int i = 0; i < 4'000; ++i)
            tekst += QString::number(i % 10) + u';' + lang + u'\n';
        if (!Geheugengrens::inKind(48 << 20))
            return;
        const Csvtabel tabel = leesCsvtabel(tekst);
        QCOMPARE(tabel.rijen.size(), 4'002);
        QCOMPARE(tabel.rijen.last(), (QStringList{u"9"_s, lang}));
        QCOMPARE(tabel.openAanhalingsteken.has_value(), openAanhalingsteken);
    }

    void scheiding_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("teken");
        QTest::newRow("tab en puntkomma") << u"a\tb;c;d;e"_s << u"\t"_s;
        QTest::newRow("puntkomma en komma's") << u"a;b,c,d,e"_s << u";"_s;
        QTest::newRow("eerste regel beslist") << u"a;b\nc\td"_s << u";"_s;
        QTest::newRow("alleen de eerste regel") << u"titel\na;b\tc"_s << u","_s;
        QTest::newRow("regeleinde tussen aanhalingstekens") << u"\"Naam\nvan\";x\ta"_s << u","_s;
        QTest::newRow("cr lf") << u"a,b\r\nc;d"_s << u","_s;
        QTest::newRow("lijnscheiding") << u"a,b\u2028c;d"_s << u","_s;
        QTest::newRow("geen") << u"titel\n\nnog een"_s << u","_s;
        QTest::newRow("leeg") << QString() << u","_s;
        QTest::newRow("tab tussen aanhalingstekens") << u"\"\t=Naam\";Reden"_s << u";"_s;
        QTest::newRow("puntkomma tussen aanhalingstekens") << u"\"a;b\",c"_s << u","_s;
        // One the text never closes is a plain character to the reader, so what follows it counts.
        QTest::newRow("open aanhalingsteken") << u"Jo\"an;Peeters\nAn;Maes"_s << u";"_s;
        QTest::newRow("later gesloten") << u"\"Naam;van\nde leerling\",Voornaam"_s << u","_s;
    }

    void scheiding() {
        QFETCH(QString, tekst);
        QFETCH(QString, teken);
        QCOMPARE(QString(scheidingsteken(tekst)), teken);
    }

    void cel_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QString>("geschreven");
        QTest::newRow("formule") << u"=1+1"_s << u"\"\t=1+1\""_s;
        QTest::newRow("at") << u"@home"_s << u"\"\t@home\""_s;
        QTest::newRow("min") << u"-5"_s << u"\"\t-5\""_s;
        QTest::newRow("plus met aanhalingsteken") << u"+\"a\""_s << u"\"\t+\"\"a\"\"\""_s;
        QTest::newRow("puntkomma") << u"a;b"_s << u"\"a;b\""_s;
        QTest::newRow("komma") << u"12,5"_s << u"\"12,5\""_s;
        QTest::newRow("aanhalingsteken") << u"zeg \"ja\""_s << u"\"zeg \"\"ja\"\"\""_s;
        QTest::newRow("regeleinde") << u"a\nb"_s << u"\"a\nb\""_s;
        // A reader that ends rows at CR would split the cell otherwise.
        QTest::newRow("los cr") << u"a\rb"_s << u"\"a\rb\""_s;
        QTest::newRow("lijnscheiding") << u"a\u2028b"_s << u"\"a\u2028b\""_s;
        QTest::newRow("formule na bijsnijden") << u" \n=A1"_s << u"\"\t=A1\""_s;
        QTest::newRow("bijgesneden") << u"  x \n"_s << u"x"_s;
        QTest::newRow("leeg") << QString() << QString();
    }

    void cel() {
        QFETCH(QString, cel);
        QFETCH(QString, geschreven);
        QCOMPARE(csvCel(cel), geschreven);
    }

    // One short file of each dialect a teacher's spreadsheet writes: the same cells from each.
    void dialecten_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<Tabel>("rijen");
        const QStringList kop{u"Familienaam"_s, u"Voornaam"_s, u"Notitie"_s};
        QTest::newRow("puntkomma met byte-order mark")
            << u"puntkomma-bom.csv"_s
            << Tabel{kop,
                     {u"De Smet"_s, u"Ana\u00EFs"_s, u"speelt ook; gitaar"_s},
                     {u"Peeters"_s, u"\u00C9mile"_s, u"\u20AC 5"_s}};
        QTest::newRow("komma") << u"komma.csv"_s
                               << Tabel{kop,
                                        {u"De Smet"_s, u"Ana\u00EFs"_s, u"speelt ook, gitaar"_s},
                                        {u"Peeters"_s, u"\u00C9mile"_s, u"zegt \"ja\""_s}};
        QTest::newRow("tab") << u"tab.tsv"_s
                             << Tabel{kop,
                                      {u"De Smet"_s, u"Ana\u00EFs"_s, u"gitaar; piano"_s},
                                      {u"Peeters"_s, u"\u00C9mile"_s, u"12,5"_s}};
        QTest::newRow("oude windows-1252") << u"windows1252.csv"_s
                                           << Tabel{kop,
                                                    {u"De Smet"_s, u"Ana\u00EFs"_s, u"\u201Ckoor\u201D"_s},
                                                    {u"Peeters"_s, u"\u00C9mile"_s, u"\u20AC 5"_s}};
    }

    void dialecten() {
        QFETCH(QString, bestand);
        QFETCH(Tabel, rijen);
        QFile f(QStringLiteral(PALVARO_CSVBESTANDEN) + u'/' + bestand);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(csvRijen(::bestandstekst(f.readAll())), rijen);
    }

    void tekstEnTerug() {
        QCOMPARE(csvTekst({{u"a"_s, u"b"_s}, {u"c"_s}}), u"\uFEFFa;b\r\nc"_s);
        QCOMPARE(csvTekst({}), u"\uFEFF"_s);
        const Tabel tabel{
            {u"Naam"_s, u"Tekst"_s}, {u"\"citaat\""_s, u"a;b, c"_s},    {u"=SOM(A1)"_s, u"regel\nnog een"_s},
            {u"-"_s, u"@x"_s},       {u"a\rb"_s, u"x\r\ny"_s, u"+1"_s}, {QString(), QString()}};
        const Csvbestand bestand{csvTekst(tabel)};
        const QByteArray bytes = bestand.alsUitvoerbestand().data;
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bestand.alsUitvoerbestand().soort, Uitvoerbestand::csv);
        QCOMPARE(csvRijen(::bestandstekst(bytes)), tabel.first(5));
        QCOMPARE(Csvbestand::uitBytes(bytes), bestand);
        QCOMPARE(Csvbestand::uitBytes("Caf\xE9"), Csvbestand{});
    }
};

QTEST_GUILESS_MAIN(CsvtekstTest)
#include "CsvtekstTest.moc"
