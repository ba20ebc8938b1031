// The library's CSV: the header, one row per work in the given order, and cells a spreadsheet
// reads back as the teacher typed them.
#include "Kern/Import/Werkimport.h"

#include <QTest>

using namespace Qt::StringLiterals;

class WerkimportTest : public QObject {
    Q_OBJECT

private slots:
    void exportbestand() {
        Werk a;
        a.id = u"W1"_s;
        a.titel = u"  Sonate; opus 3 "_s;
        a.componist = u"Clementi"_s;
        a.graad = Werk::Graad::derde;
        a.nummer = 12;
        a.tags = QStringList{u"klassiek"_s, u"snel"_s};
        a.opsomming = QStringList{u"Allegro"_s};
        a.favoriet = true;
        Werk b;
        b.id = u"W2"_s;
        b.titel = u"=SOM(A1)"_s;
        b.categorie = u"Zeg \"hallo\""_s;
        const QString tekst = Werkimport::exportbestand({b, a});
        const QStringList regels = tekst.split(u"\r\n"_s);
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0], QChar(0xFEFF) + u"Titel;Componist;Arrangeur;Graad;Kastnummer;Categorie;Tags;"
                                            u"Opsomming;Favoriet;Instrumenten;Id"_s);
        // A formula stays text; quotes are doubled.
        QCOMPARE(regels[1], u"\"\t=SOM(A1)\";;;;;\"Zeg \"\"hallo\"\"\";;;nee;;W2"_s);
        QCOMPARE(regels[2], u"\"Sonate; opus 3\";Clementi;;3e graad;12;;\"klassiek, snel\";Allegro;ja;;W1"_s);
        QCOMPARE(Werkimport::exportbestand({}), QString(QChar(0xFEFF)) + regels[0].mid(1));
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
        const QString tekst = Werkimport::exportbestand({w});
        const qsizetype kop = tekst.indexOf(u"\r\n"_s) + 2;
        QCOMPARE(tekst.mid(kop), cel + u";;;;;;;;nee;;W1"_s);
    }
};

QTEST_GUILESS_MAIN(WerkimportTest)
#include "WerkimportTest.moc"
