// The works list's columns, the cell readers and the library export: what a teacher's spreadsheet
// holds and what it reads back as.
#include "Kern/Import/Werkimport.h"

#include "Kern/Basis/Csvtekst.h"
#include "Metatypen.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class WerkimportTest : public QObject {
    Q_OBJECT

private slots:
    // A file's own headers find their columns through the synonyms; the template has no Id.
    void kopregel() {
        const QStringList kop{u"Nr."_s, u"Werk"_s, u"Auteur"_s, u"Ster"_s, u"Bezetting"_s, u"DocumentId"_s};
        const QList<qsizetype> toewijzing =
            Leerlingimport::voorgesteldeToewijzing(kop, Werkimport::kolommen());
        // One entry per column of kolommen, holding the file's column index or -1: Titel finds
        // Werk at 1, Componist finds Auteur at 2, Kastnummer finds Nr. at 0, and Favoriet,
        // Instrumenten and Id find Ster, Bezetting and DocumentId at 3, 4 and 5.
        QCOMPARE(toewijzing, (QList<qsizetype>{1, 2, -1, -1, 0, -1, -1, -1, 3, 4, 5}));
        QVERIFY(Leerlingimport::lijktOpKopregel(kop, Werkimport::kolommen()));
        QCOMPARE(Werkimport::sjabloonkolommen().size(), 10);
        QCOMPARE(Werkimport::sjabloonkolommen().last().sleutel, u"Instrumenten"_s);
        QCOMPARE(Werkimport::uitleg(u"Categorie"_s),
                 u"Methodes, Werken, Samenspel\u2026 \u2014 jouw indeling."_s);
        // A key that finds no explanation gives empty text.
        QCOMPARE(Werkimport::uitleg(u"titel"_s), QString());
        // The example reads as a header and two works of five cells, the instruments one cell.
        const QList<QStringList> voorbeeld = csvRijen(Werkimport::voorbeeld());
        QCOMPARE(voorbeeld.size(), 3);
        QCOMPARE(voorbeeld[2].size(), 5);
        QCOMPARE(voorbeeld[2][4], u"Trompet, Bugel"_s);
    }

    // One line, trimmed, without control characters; a missing or negative index or a short row is
    // empty.
    void cel() {
        // In the last cell the NUL leaves no trace and the run of escape, line break and tab
        // becomes one space. The no-break space after Etude is trimmed like an ordinary one.
        const QStringList rij{u" \tEtude\u00A0"_s, u"Czerny\n"_s, u"Op.\u0000 299\u001B\r\n\tnr. 1"_s};
        // Positions follow kolommen: Graad has -1, Kastnummer points at cell 7 of a three-cell
        // row, and the columns from Categorie on have no entry.
        const QList<qsizetype> toewijzing{0, 1, 2, -1, 7};
        QCOMPARE(Werkimport::cel(u"Titel"_s, toewijzing, rij), u"Etude"_s);
        QCOMPARE(Werkimport::cel(u"Componist"_s, toewijzing, rij), u"Czerny"_s);
        QCOMPARE(Werkimport::cel(u"Arrangeur"_s, toewijzing, rij), u"Op. 299 nr. 1"_s);
        QCOMPARE(Werkimport::cel(u"Graad"_s, toewijzing, rij), QString());
        QCOMPARE(Werkimport::cel(u"Kastnummer"_s, toewijzing, rij), QString());
        QCOMPARE(Werkimport::cel(u"Id"_s, toewijzing, rij), QString());
        // Being assigned depends on the index alone: 7 counts although this row has no such cell.
        // The difference matters to the import, where an assigned empty cell clears a field and an
        // unassigned column leaves it alone.
        QVERIFY(Werkimport::isToegewezen(u"Kastnummer"_s, toewijzing));
        QVERIFY(!Werkimport::isToegewezen(u"Graad"_s, toewijzing));
        QVERIFY(!Werkimport::isToegewezen(u"Categorie"_s, toewijzing));
        QVERIFY(!Werkimport::isToegewezen(u"Onbekend"_s, toewijzing));
    }

    void laatsteGetal_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<std::optional<qint64>>("getal");
        QTest::newRow("gewoon") << u"12"_s << std::optional<qint64>(12);
        QTest::newRow("letter ervoor") << u"A-12"_s << std::optional<qint64>(12);
        QTest::newRow("letter erna") << u"12b"_s << std::optional<qint64>(12);
        // The grade and dot in front are dropped, so a number written the way the preview shows
        // it, such as 2.14, reads back as 14.
        QTest::newRow("met graad") << u"3.12"_s << std::optional<qint64>(12);
        QTest::newRow("nullen") << u"kast 007"_s << std::optional<qint64>(7);
        QTest::newRow("grootste") << u"9223372036854775807"_s
                                  << std::optional<qint64>(std::numeric_limits<qint64>::max());
        // One past the largest qint64: the result is empty, not wrapped or cut off.
        QTest::newRow("te groot") << u"9223372036854775808"_s << std::optional<qint64>();
        QTest::newRow("geen cijfer") << u"geen"_s << std::optional<qint64>();
        // The half sign is a numeric character but no decimal digit; unlike the letter in 12b it
        // leaves the cell without a number.
        QTest::newRow("ander getalteken") << u"12\u00BD"_s << std::optional<qint64>();
        QTest::newRow("leeg") << QString() << std::optional<qint64>();
    }

    void laatsteGetal() {
        QFETCH(QString, cel);
        QFETCH(std::optional<qint64>, getal);
        QCOMPARE(Werkimport::laatsteGetal(cel), getal);
    }

    void isJa_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<bool>("ja");
        // Case and surrounding white space do not matter. The row name is trimmed to keep tabs and
        // line breaks out of the test output.
        for (const QString& ja : {u"Ja"_s, u"j"_s, u"X"_s, u" 1 "_s, u"waar"_s, u"true"_s, u"YES"_s, u"y"_s,
                                  u"Ster"_s, u"\tja\n"_s})
            QTest::addRow("ja: %s", qPrintable(ja.trimmed())) << ja << true;
        // The whole cell must match: jaa and ja! begin with ja and still mean no, as does an empty
        // cell.
        for (const QString& nee : {u"nee"_s, u"0"_s, QString(), u"jaa"_s, u"ja!"_s})
            QTest::addRow("nee: %s", qPrintable(nee)) << nee << false;
    }

    void isJa() {
        QFETCH(QString, cel);
        QFETCH(bool, ja);
        QCOMPARE(Werkimport::isJa(cel), ja);
    }

    // The list's spelling wins, a new name keeps the spelling first met, each list on its own.
    void lijstnamen() {
        Bibliotheekinstellingen instellingen;
        instellingen.tags = {u"Met pianobegeleiding"_s};
        instellingen.instrumenten = {u"Trompet"_s};
        // Filled by the calls below and passed from one to the next; this memory is what gives a
        // later EXAMEN the spelling Examen.
        Werkimport::Nieuwenamen nieuw;
        using L = Bibliotheekinstellingen::Lijst;
        // Both separators split and the blank piece drops out, but the repeated name stays:
        // duplicates are not removed at this stage.
        const QStringList namen = Werkimport::lijst(u"Examen; met pianobegeleiding, ,Examen"_s);
        QCOMPARE(namen, (QStringList{u"Examen"_s, u"met pianobegeleiding"_s, u"Examen"_s}));
        // The first Examen enters nieuw and the last one finds it there; met pianobegeleiding
        // takes its spelling from the settings and is not recorded as new.
        QCOMPARE(Werkimport::namenInLijst(namen, L::tags, instellingen, nieuw),
                 (QStringList{u"Examen"_s, u"Met pianobegeleiding"_s, u"Examen"_s}));
        QCOMPARE(Werkimport::naamInLijst(u"EXAMEN"_s, L::tags, instellingen, nieuw), u"Examen"_s);
        // The same word is new in another list, and a list's own name is not new.
        QCOMPARE(Werkimport::naamInLijst(u"examen"_s, L::instrumenten, instellingen, nieuw), u"examen"_s);
        QCOMPARE(Werkimport::naamInLijst(u"trompet"_s, L::instrumenten, instellingen, nieuw), u"Trompet"_s);
        QCOMPARE(nieuw,
                 (Werkimport::Nieuwenamen{{L::tags, {u"Examen"_s}}, {L::instrumenten, {u"examen"_s}}}));
    }

    // Ordered by title as a file manager orders names; every field as its cell, lists joined.
    void exporttekst() {
        Werk a;
        a.id = u"W1"_s;
        a.titel = u"Sonate; opus 3 "_s;
        a.componist = u"Clementi"_s;
        a.graad = Werk::Graad::derde;
        a.nummer = 12;
        a.tags = QStringList{u"klassiek"_s, u"snel"_s};
        a.opsomming = QStringList{u"Allegro"_s};
        a.instrumenten = QStringList{u"Piano"_s, u"Viool"_s};
        a.favoriet = true;
        Werk b;
        b.id = u"W2"_s;
        // A spreadsheet would take the leading equals sign for the start of a formula; the export
        // puts a tab in front of it.
        b.titel = u"=SOM(A1)"_s;
        b.categorie = u"Zeg \"hallo\""_s;
        b.graad = Werk::Graad::vierde;
        b.vanGraad = Werk::Graad::vierde;
        b.totGraad = Werk::Graad::conservatorium;
        Werk c;
        c.id = u"W3"_s;
        c.titel = u"etude 10"_s;
        c.arrangeur = u"Roos"_s;
        c.graad = Werk::Graad::tweede;
        c.vanGraad = Werk::Graad::tweede;
        c.totGraad = Werk::Graad::derde;
        // Only id and title differ from c, so the title decides their order: Etude 9 comes before
        // etude 10, with 9 and 10 compared as numbers and case ignored.
        Werk d = c;
        d.id = u"W4"_s;
        d.titel = u"Etude 9"_s;
        const QString tekst = Werkimport::exporttekst({a, c, b, d});
        const QStringList regels = tekst.split(u"\r\n"_s);
        QCOMPARE(regels.size(), 5);
        // The byte order mark stands before the first header and helps spreadsheets recognise the
        // file as UTF-8.
        QCOMPARE(regels[0], QChar(0xFEFF) + u"Titel;Componist;Arrangeur;Graad;Kastnummer;Categorie;Tags;"
                                            u"Opsomming;Favoriet;Instrumenten;Id"_s);
        // A formula stays text; quotes are doubled.
        QCOMPARE(regels[1],
                 u"\"\t=SOM(A1)\";;;4e graad \u2013 Conservatorium;;\"Zeg \"\"hallo\"\"\";;;nee;;W2"_s);
        QCOMPARE(regels[2], u"Etude 9;;Roos;2e\u20133e graad;;;;;nee;;W4"_s);
        QCOMPARE(regels[3], u"etude 10;;Roos;2e\u20133e graad;;;;;nee;;W3"_s);
        // The title loses its trailing space and is quoted for its semicolon; the joined lists are
        // quoted too, for their comma.
        QCOMPARE(
            regels[4],
            u"\"Sonate; opus 3\";Clementi;;3e graad;12;;\"klassiek, snel\";Allegro;ja;\"Piano, Viool\";W1"_s);
        // An empty library still gives the header, with no line break after it.
        QCOMPARE(Werkimport::exporttekst({}), regels[0]);
    }

    // Every cell that would end the row or the cell in a spreadsheet is quoted, whatever its line break.
    void exportcel_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("cel");
        QTest::newRow("gewoon") << u"Etude"_s << u"Etude"_s;
        QTest::newRow("losse carriage return") << u"Deel 1\rDeel 2"_s << u"\"Deel 1\rDeel 2\""_s;
        QTest::newRow("crlf") << u"Deel 1\r\nDeel 2"_s << u"\"Deel 1\r\nDeel 2\""_s;
        QTest::newRow("newline") << u"Deel 1\nDeel 2"_s << u"\"Deel 1\nDeel 2\""_s;
        QTest::newRow("puntkomma") << u"Sonate; opus 3"_s << u"\"Sonate; opus 3\""_s;
        QTest::newRow("aanhalingsteken") << u"De \"Zwaan\""_s << u"\"De \"\"Zwaan\"\"\""_s;
        QTest::newRow("formule met carriage return") << u"=1+1\r=2"_s << u"\"\t=1+1\r=2\""_s;
    }

    void exportcel() {
        QFETCH(QString, titel);
        QFETCH(QString, cel);
        Werk w;
        w.id = u"W1"_s;
        w.titel = titel;
        const QString tekst = Werkimport::exporttekst({w});
        // The header holds no line break of its own, so the first CRLF ends it even when the title
        // contains another.
        const qsizetype kop = tekst.indexOf(u"\r\n"_s) + 2;
        // Eight separators lead from Titel to Favoriet, the ninth column, which reads nee for a
        // work that is no favourite; then come an empty Instrumenten and the Id.
        QCOMPARE(tekst.mid(kop), cel + u";;;;;;;;nee;;W1"_s);
    }

    // What the preview shows for a new work.
    void samenvatting() {
        Werkimport::Ingelezen rij;
        rij.werk.componist = u"Hansen"_s;
        rij.werk.graad = Werk::Graad::tweede;
        rij.werk.vanGraad = Werk::Graad::tweede;
        rij.werk.totGraad = Werk::Graad::derde;
        rij.werk.nummer = 14;
        rij.werk.categorie = u"Werken"_s;
        rij.werk.instrumenten = {u"Trompet"_s, u"Bugel"_s};
        // The 2 in nr. 2.14 comes from the grade tweede and the 14 from the number; the range is
        // shown separately.
        QCOMPARE(rij.samenvatting(),
                 u"Hansen \u00B7 2e\u20133e graad \u00B7 nr. 2.14 \u00B7 Werken \u00B7 Trompet, Bugel"_s);
        // Without a grade the number stands alone, and the empty fields leave no separators
        // behind.
        rij.werk = Werk();
        rij.werk.nummer = 3;
        QCOMPARE(rij.samenvatting(), u"nr. 3"_s);
    }
};

QTEST_GUILESS_MAIN(WerkimportTest)
#include "WerkimportTest.moc"
