// CSV files: bytes to text in the two encodings (line by line where they mix), UTF-16 and bytes that are
// no text, the separator, rows and quotes (one never closed and a stray one included), control
// characters, a text and a mixed file of megabytes in little memory, and the written form with its
// formula guard, read back to the same cells.
#include "Geheugengrens.h"
#include "Vreemdebestanden.h"

#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Csvtekst.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Tabel = QList<QStringList>;
using Regels = QList<qsizetype>;
using Verdwaald = Csvtabel::Verdwaald;
using Vreemdebestanden::alsUtf16;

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

    // Lines of UTF-8 beside lines of Windows-1252 each read as what they are; a line of both is named;
    // UTF-16 with and without its mark; bytes that are no text.
    void leesBestandstekst_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("geenTekst");
        QTest::addColumn<Regels>("gemengd");
        QTest::newRow("regels in twee tekensets")
            << QByteArray("Naam\r\nNo\xC3\xA9 Maes\r\nChlo\xEB Peeters\r\n")
            << u"Naam\r\nNoé Maes\r\nChloë Peeters\r\n"_s << false << Regels{};
        QTest::newRow("cr en byte-order mark") << QByteArray("\xEF\xBB\xBFNo\xC3\xA9\r\x80 5\rChlo\xC3\xAB")
                                               << u"Noé\r€ 5\rChloë"_s << false << Regels{};
        // Four replacement characters on one line: that line only is read as Windows-1252.
        QTest::newRow("vervangtekens op een regel")
            << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\nNo\xC3\xA9")
            << u"\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\nNoé"_s << false
            << Regels{};
        QTest::newRow("twee tekensets in een regel")
            << QByteArray("Naam\nNo\xC3\xA9 en Chlo\xEB\nAn\n\xE2\x80\x9CZo\xEB\x94\n")
            << u"Naam\nNo\u00C3\u00A9 en Chloë\nAn\n\u00E2\u20AC\u0153Zoë\u201D\n"_s << false << Regels{2, 4};
        const QString lijst = u"Familienaam;Voornaam\r\nMaes;Noé\r\nPeeters;Chloë €\r\n"_s;
        QTest::newRow("utf-16le zonder byte-order mark")
            << alsUtf16(lijst, QSysInfo::LittleEndian, false) << lijst << false << Regels{};
        QTest::newRow("utf-16be zonder byte-order mark")
            << alsUtf16(lijst, QSysInfo::BigEndian, false) << lijst << false << Regels{};
        QTest::newRow("utf-16le") << alsUtf16(lijst, QSysInfo::LittleEndian, true) << lijst << false
                                  << Regels{};
        QTest::newRow("utf-16be") << alsUtf16(lijst, QSysInfo::BigEndian, true) << lijst << false << Regels{};
        // Four replacement characters send the line to Windows-1252, which would misspell its other
        // letters: it is named with the lines of two encodings.
        QTest::newRow("vervangtekens naast een letter")
            << QByteArray("Naam\nChlo\xC3\xAB \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\nAn")
            << u"Naam\nChlo\u00C3\u00AB \u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\u00EF\u00BF\u00BD\nAn"_s
            << false << Regels{2};
        // Other scripts in UTF-16 have a NUL only where a character below 128 stands.
        const QList<std::pair<const char*, QString>> schriften{
            {"grieks", u"Επώνυμο;Όνομα\r\nΠαπαδόπουλος;Νίκος\r\nΓεωργίου;Ελένη\r\n"_s},
            {"cyrillisch", u"Фамилия;Имя\r\nИванова;Анна\r\nПетров;Олег\r\n"_s},
            // 一 and 가 have a NUL on the other side of the pair.
            {"cjk", u"姓;名\n王;小明\n一ノ瀬;一郎\n김;가은\n"_s}};
        for (const auto& [naam, tekst] : schriften) {
            QTest::addRow("utf-16le zonder byte-order mark, %s", naam)
                << alsUtf16(tekst, QSysInfo::LittleEndian, false) << tekst << false << Regels{};
            QTest::addRow("utf-16be zonder byte-order mark, %s", naam)
                << alsUtf16(tekst, QSysInfo::BigEndian, false) << tekst << false << Regels{};
        }
        // A stray NUL or escape in a list is no reason to refuse it: the reader drops them.
        QTest::newRow("enkele stuurtekens") << QByteArray("Jo\x00"
                                                          "an;B\x1B[0m\x7F\n",
                                                          13)
                                            << u"Jo\u0000an;B\u001B[0m\u007F\n"_s << false << Regels{};
        const QByteArray ruis = Vreemdebestanden::willekeurig(200 * 1024);
        QTest::newRow("willekeurige bytes")
            << ruis << ::bestandstekst(ruis) << true << ::leesBestandstekst(ruis).gemengdeRegels;
        const QByteArray png = Vreemdebestanden::beeld("png");
        QTest::newRow("png") << png << ::bestandstekst(png) << true
                             << ::leesBestandstekst(png).gemengdeRegels;
    }

    void leesBestandstekst() {
        QFETCH(QByteArray, data);
        QFETCH(QString, tekst);
        QFETCH(bool, geenTekst);
        QFETCH(Regels, gemengd);
        const Bestandstekst gelezen = ::leesBestandstekst(data);
        QCOMPARE(gelezen.tekst, tekst);
        QCOMPARE(gelezen.geenTekst, geenTekst);
        QCOMPARE(gelezen.gemengdeRegels, gemengd);
        QCOMPARE(::bestandstekst(data), tekst);
    }

    // Five megabytes of lines in two encodings by turns are read within a few times their size.
    void grootGemengdBestandBlijftKlein() {
        QByteArray data;
        data.reserve(5 << 20);
        for (int i = 0; data.size() < (5 << 20) - 64; ++i)
            data += i % 2 ? "Chlo\xEB;Peeters;" + QByteArray::number(i) + "\r\n"
                          : "No\xC3\xA9;Maes;" + QByteArray::number(i) + "\r\n";
        if (!Geheugengrens::inKind(48 << 20))
            return;
        const Bestandstekst gelezen = ::leesBestandstekst(data);
        QVERIFY(!gelezen.geenTekst);
        QVERIFY(gelezen.gemengdeRegels.isEmpty());
        QVERIFY(gelezen.tekst.startsWith(u"Noé;Maes;0\r\nChloë;Peeters;1\r\n"_s));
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
        // Quoting over a line break closed at the end of a cell, spaces after it: one cell.
        QTest::newRow("regeleinde in een cel, spaties erna")
            << u"\"a;b\nc\"  ;d\ne"_s << Tabel{{u"a;b\nc"_s, u"d"_s}, {u"e"_s}};
        // Two quotes inside quotes are one character, also on the first line, where the separator is
        // looked for.
        QTest::newRow("verdubbeld aanhalingsteken en puntkomma in een cel over twee regels")
            << u"x,\"a\"\"b;c\nd\",e\nf,g,h"_s
            << Tabel{{u"x"_s, u"a\"b;c\nd"_s, u"e"_s}, {u"f"_s, u"g"_s, u"h"_s}};
        QTest::newRow("verdubbeld aanhalingsteken en tab in een cel over twee regels")
            << u"\"a\"\"\tb\nc\",d"_s << Tabel{{u"a\"\tb\nc"_s, u"d"_s}};
        QTest::newRow("verdubbeld aanhalingsteken op het einde van de eerste regel")
            << u"\"a\"\"\nb\";c\nd;e"_s << Tabel{{u"a\"\nb"_s, u"c"_s}, {u"d"_s, u"e"_s}};
        QTest::newRow("leeg") << QString() << Tabel{};
    }

    void rijen() {
        QFETCH(QString, tekst);
        QFETCH(Tabel, rijen);
        QCOMPARE(csvRijen(tekst), rijen);
    }

    // Where the quote that nothing closes opened: the line of the text, blank lines counted.
    void openAanhalingsteken_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("rijen");
        QTest::addColumn<int>("regel"); // 0: every quote is closed
        QString tien = u"Familienaam;Voornaam\n"_s;
        for (int i = 1; i <= 10; ++i)
            tien += u"Peeters;"_s + (i == 3 ? u"Jo\"an"_s : u"Kind "_s + QString::number(i)) + u'\n';
        QTest::newRow("derde van tien rijen") << tien << 11 << 4;
        QTest::newRow("alles gesloten") << u"a;\"b\nc\";d\ne"_s << 2 << 0;
        QTest::newRow("na witregels") << u"\n\na;b\n\nc\"d;e\nf"_s << 3 << 5;
        QTest::newRow("na een cel over twee regels") << u"a;\"b\nc\";d\ne\"f;g"_s << 2 << 3;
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
        QCOMPARE(tabel.regels.size(), tabel.rijen.size());
        if (regel > 0)
            QVERIFY(tabel.rijen[tabel.regels.indexOf(regel)].join(u';').contains(u'"'));
    }

    // Quoting over line breaks that ends, or begins, in the middle of a cell is a stray quote: read as a
    // plain character, the lines between stay rows, and both its rows are named.
    void verdwaaldAanhalingsteken_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Tabel>("rijen");
        QTest::addColumn<Verdwaald>("verdwaald"); // {0, 0}: none
        QTest::addColumn<int>("open");
        QTest::newRow("sluit midden in een cel")
            << u"Titel;Componist\nPrelude;Bach\n\"Menuet in G;Petzold\nFür Elise;Beethoven\nSonate \"Pathétique\";Beethoven"_s
            << Tabel{{u"Titel"_s, u"Componist"_s},
                     {u"Prelude"_s, u"Bach"_s},
                     {u"\"Menuet in G"_s, u"Petzold"_s},
                     {u"Für Elise"_s, u"Beethoven"_s},
                     {u"Sonate Pathétique"_s, u"Beethoven"_s}}
            << Verdwaald{3, 5} << 0;
        // The stray quote that closed it opens quoting in turn, which nothing closes.
        QTest::newRow("opent midden in een cel")
            << u"a;x \"b\nc\";d"_s << Tabel{{u"a"_s, u"x \"b"_s}, {u"c\""_s, u"d"_s}} << Verdwaald{1, 2} << 2;
        // Counted in lines of the text, as the open quote is: the blank ones too.
        QTest::newRow("na witregels")
            << u"a;1\n\n\"b\n\nc\" x;y"_s << Tabel{{u"a"_s, u"1"_s}, {u"\"b"_s}, {u"c\" x"_s, u"y"_s}}
            << Verdwaald{3, 5} << 5;
        QTest::newRow("een geldige cel")
            << u"a;\"b\nc;d\";e\nf"_s << Tabel{{u"a"_s, u"b\nc;d"_s, u"e"_s}, {u"f"_s}} << Verdwaald{} << 0;
        // On one line a quote in the middle of a cell takes nothing from another row.
        QTest::newRow("midden in een cel op een regel")
            << u"ab\"c;d\"e\nf"_s << Tabel{{u"abc;de"_s}, {u"f"_s}} << Verdwaald{} << 0;
    }

    void verdwaaldAanhalingsteken() {
        QFETCH(QString, tekst);
        QFETCH(Tabel, rijen);
        QFETCH(Verdwaald, verdwaald);
        QFETCH(int, open);
        const Csvtabel tabel = leesCsvtabel(tekst);
        QCOMPARE(tabel.rijen, rijen);
        QCOMPARE(tabel.verdwaaldAanhalingsteken.value_or(Verdwaald{}), verdwaald);
        QCOMPARE(tabel.openAanhalingsteken.value_or(0), open);
    }

    // The line each row begins on and the lines of a cell, blank lines and cells over several lines
    // counted.
    void regels() {
        const Csvtabel tabel = leesCsvtabel(u"x;y\n\n  ;\na;\"b\r\nc\";\"d\re\nf\"\n\ng;h"_s);
        QCOMPARE(tabel.rijen,
                 (Tabel{{u"x"_s, u"y"_s}, {u"a"_s, u"b\r\nc"_s, u"d\re\nf"_s}, {u"g"_s, u"h"_s}}));
        QCOMPARE(tabel.regels, (QList<qsizetype>{1, 4, 9}));
        const QStringList& rij = tabel.rijen[1];
        QCOMPARE(celregels(rij, 4, 0), (std::pair<qsizetype, qsizetype>{4, 4}));
        QCOMPARE(celregels(rij, 4, 1), (std::pair<qsizetype, qsizetype>{4, 5}));
        QCOMPARE(celregels(rij, 4, 2), (std::pair<qsizetype, qsizetype>{5, 7}));
    }

    // Random tables of every shape a spreadsheet writes (cells with separators, quotes, line breaks,
    // spaces and accents, quoted where they must be or at random) read back to their cells.
    void willekeurigeTabellen() {
        QRandomGenerator bron(4180);
        const QStringList stukken{u"a"_s,  u"Zo\u00EB"_s, u" "_s,  u";"_s,    u","_s,  u"\t"_s,
                                  u"\""_s, u"\"\""_s,     u"\n"_s, u"\r\n"_s, u"\r"_s, u"x y"_s};
        for (int n = 0; n < 3000; ++n) {
            const QChar scheiding = QStringList{u";"_s, u","_s, u"\t"_s}[bron.bounded(3)][0];
            const qsizetype breedte = 2 + bron.bounded(3);
            Tabel tabel;
            QString tekst;
            for (qsizetype r = 0, rijen = 1 + bron.bounded(4); r < rijen; ++r) {
                QStringList rij;
                bool leeg = true;
                for (qsizetype k = 0; k < breedte; ++k) {
                    QString cel;
                    for (qsizetype i = 0, lengte = bron.bounded(4); i < lengte; ++i)
                        cel += stukken[bron.bounded(stukken.size())];
                    const bool moet = cel.contains(u';') || cel.contains(u',') || cel.contains(u'\t') ||
                                      cel.contains(u'"') || cel.contains(u'\n') || cel.contains(u'\r');
                    if (k > 0)
                        tekst += scheiding;
                    if (moet || bron.bounded(4) == 0)
                        tekst += u'"' + QString(cel).replace(u"\""_s, u"\"\""_s) + u'"';
                    else
                        tekst += cel;
                    QString gelezen = cel;
                    while (!gelezen.isEmpty() && (gelezen.front() == u' ' || gelezen.front() == u'\t'))
                        gelezen.remove(0, 1);
                    while (!gelezen.isEmpty() && (gelezen.back() == u' ' || gelezen.back() == u'\t'))
                        gelezen.chop(1);
                    leeg = leeg && gelezen.isEmpty();
                    rij.append(gelezen);
                }
                tekst += u"\r\n"_s;
                // The first row holds text, so the first line shows its separator.
                if (r == 0 && leeg) {
                    tekst = QString();
                    --r;
                    continue;
                }
                if (!leeg)
                    tabel.append(rij);
            }
            const Csvtabel gelezen = leesCsvtabel(tekst);
            if (gelezen.rijen != tabel)
                QFAIL(qPrintable(u"Anders gelezen: "_s + tekst));
            QVERIFY(!gelezen.openAanhalingsteken && !gelezen.verdwaaldAanhalingsteken);
        }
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
        // The line ends inside the quotes; the separator after the quoted cell counts, the tab after it not.
        QTest::newRow("regeleinde tussen aanhalingstekens") << u"\"Naam\nvan\";x\ta"_s << u";"_s;
        QTest::newRow("cr lf") << u"a,b\r\nc;d"_s << u","_s;
        QTest::newRow("lijnscheiding") << u"a,b\u2028c;d"_s << u","_s;
        QTest::newRow("geen") << u"titel\n\nnog een"_s << u","_s;
        QTest::newRow("leeg") << QString() << u","_s;
        QTest::newRow("tab tussen aanhalingstekens") << u"\"\t=Naam\";Reden"_s << u";"_s;
        QTest::newRow("puntkomma tussen aanhalingstekens") << u"\"a;b\",c"_s << u","_s;
        // One the text never closes is a plain character to the reader, so what follows it counts.
        QTest::newRow("open aanhalingsteken") << u"Jo\"an;Peeters\nAn;Maes"_s << u";"_s;
        QTest::newRow("later gesloten") << u"\"Naam;van\nde leerling\",Voornaam"_s << u","_s;
        // Quoting that would end in the middle of a cell is no quoting to the reader either.
        QTest::newRow("verdwaald") << u"\"Titel x;Componist\nEtude\" op 1,Czerny"_s << u";"_s;
        QTest::newRow("midden in een cel begonnen") << u"Titel \"x;Componist\nEtude\",Czerny"_s << u";"_s;
        // Two quotes inside quotes keep the quoting open: what follows them on the line is in the cell.
        QTest::newRow("verdubbeld, puntkomma erna") << u"x,\"a\"\"b;c\nd\",e\nf,g,h"_s << u","_s;
        QTest::newRow("verdubbeld, tab erna") << u"\"a\"\"\tb\nc\",d"_s << u","_s;
        QTest::newRow("verdubbeld op het einde") << u"\"a\"\"\nb\";c\nd;e"_s << u";"_s;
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
