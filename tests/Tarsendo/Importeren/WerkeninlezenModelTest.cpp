// The works import sheet without a display: the pasted list and its line count, a file that fills the
// editor, files from outside of two encodings, UTF-16, the wrong kind and with a stray quote, the header
// check box both ways, choosing columns, the column step's warnings, the template and the export it offers
// for saving, the preview's tiles, sections and button, and the run with its order of writes, its failures
// and what the done step says.
#include "Tarsendo/Importeren/WerkeninlezenModel.h"

#include "../../Kern/Opstelling.h"
#include "Geheugengrens.h"
#include "Kern/Basis/Csvtekst.h"
#include "Tarsendo/Importeren/Importbestand.h"
#include "Vreemdebestanden.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Stap = WerkeninlezenModel::Stap;

// Positions in Werkimport::kolommen(), used as the index into the assignment and as the second
// argument of kiesKolom. If the order of the fields there changes, these have to follow.
constexpr qsizetype titelveld = 0;
constexpr qsizetype componistveld = 1;
constexpr qsizetype graadveld = 3;

// Sets just the id, the title and the composer; tests that need more, such as an arranger or a
// number, fill it in afterwards.
Werk inleesWerk(const QString& id, const QString& titel, const QString& componist) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = componist;
    return w;
}

using Sectie = WerkeninlezenModel::Sectie;
using Lijst = Bibliotheekinstellingen::Lijst;

// A library of three numbered works with known lists, as after loading.
void zetInleesbibliotheek(Administratie& a) {
    // The flag marks the lists as read, so a run can add names to them straight away. The test in
    // which the settings are not yet read leaves this helper out on purpose of that difference.
    Administratie::Momentopname opname;
    opname.bibliotheeklijstenGelezen = true;
    opname.bibliotheeklijsten.categorieen = {u"Methode"_s};
    opname.bibliotheeklijsten.tags = {u"Etude"_s};
    opname.bibliotheeklijsten.instrumenten = {u"Piano"_s};
    a.neemMomentopnameOver(opname);
    QList<Werk> werken{inleesWerk(u"W1"_s, u"Etude"_s, u"Czerny"_s),
                       inleesWerk(u"W2"_s, u"Menuet"_s, u"Bach"_s),
                       inleesWerk(u"W3"_s, u"Aria"_s, u"Handel"_s)};
    // Just W2 has an arranger, so that a list with an empty arranger cell has something to clear,
    // which the sections test shows as "Busoni → leeg".
    werken[1].arrangeur = u"Busoni"_s;
    // Numbers run from 1, while the index runs from 0.
    for (qsizetype i = 0; i < werken.size(); ++i)
        werken[i].nummer = i + 1;
    a.zetWerken(werken);
}

// The list pasted, its columns proposed from its header, and the preview entered.
void naarHetVoorbeeld(WerkeninlezenModel& m, const QString& tekst) {
    // No column is chosen by hand here, so the text needs a header from which title and composer
    // can be proposed, and at least one row under it.
    m.zetTekst(tekst);
    m.verwerkTekst();
    m.naarVoorbeeld();
    // A failing QCOMPARE returns from this helper alone: the test is marked as failed but still
    // runs on after the call.
    QCOMPARE(m.stap(), Stap::voorbeeld);
}

// Carries no state, just a signal a coroutine can wait for. It has to be a QObject with Q_OBJECT
// for that, and so cannot be a plain flag in the storage.
class Inleessluis : public QObject {
    Q_OBJECT
signals:
    void open();
};

// Holds the saving of the works until its gate opens.
class Trageopslag : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    Inleessluis sluis;

    // The call is logged before the wait, so a test can see that the write went out while it is
    // still under way. The entry holds the number of works, "bewaarWerken 2", not their ids. The
    // list comes in by value and therefore lives in the coroutine for as long as it is suspended.
    QCoro::Task<> bewaarWerken(QList<Werk> werken, Voortgang) override {
        g->log.append(u"bewaarWerken "_s + QString::number(werken.size()));
        // Resumes when the signal is emitted after this point; a signal sent earlier is not
        // remembered, so the run has to be started before the gate is opened.
        co_await qCoro(&sluis, &Inleessluis::open);
    }
};

// Keeps the writes of works and of library settings in the order they were made and drops other
// writes, so that a test can compare order and number exactly. It matches on the start of the
// entry, as the ids follow it.
QStringList werkschrijfacties(const Opstelling& o) {
    QStringList uit;
    for (const QString& actie : o.schrijfacties())
        if (actie.startsWith(u"bewaarWerken"_s) || actie.startsWith(u"bewaarBibliotheekinstellingen"_s))
            uit.append(actie);
    return uit;
}

} // namespace

// The set-up is one member shared by the tests, with the store under o.store and the log and the
// switches for failure under o.g. Tests that compare writes clear the log after filling the store,
// so that the filling itself is not counted.
class WerkeninlezenModelTest : public QObject {
    Q_OBJECT

    Opstelling o;

private slots:
    // Qt Test calls init() before each test function and again before each row of its data, so
    // every row starts from a newly made store.
    void init() { o.maak(); }

    void regeltelling_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("telling");
        QTest::addColumn<bool>("kanVerder");
        QTest::newRow("leeg") << QString() << u"Nog geen regels"_s << false;
        // Spaces, tabs and the Unicode line separator U+2028 count as blank, so a text of nothing
        // else has no lines.
        QTest::newRow("spaties en regeleinden") << u"  \n\t\r\n \u2028"_s << u"Nog geen regels"_s << false;
        QTest::newRow("een regel en lege") << u"Etude;Czerny\n\n   \n"_s << u"1 regel ingevuld"_s << true;
        // CR LF is one break, and a lone CR, U+2029 and U+0085 are one each: a, b, c, d and e make
        // 5 lines. Counting CR and LF apart would be hidden here, since blank lines do not count.
        QTest::newRow("crlf, cr en scheiding")
            << u"a\r\nb\rc\u2029d\u0085e"_s << u"5 regels ingevuld"_s << true;
        // The count looks at the text, not at the cells: separators alone make a filled line and
        // enable the button. That such a list has no rows comes out when it is read, as the test
        // of the column step shows.
        QTest::newRow("alleen scheidingstekens") << u";;;"_s << u"1 regel ingevuld"_s << true;
    }

    // The count and the button are checked on the same text, because a text without filled lines
    // must not lead on to the column step.
    void regeltelling() {
        QFETCH(QString, tekst);
        QFETCH(QString, telling);
        QFETCH(bool, kanVerder);
        WerkeninlezenModel m(*o.store);
        m.zetTekst(tekst);
        QCOMPARE(m.regeltelling(), telling);
        QCOMPARE(m.kanKolommenToewijzen(), kanVerder);
    }

    // "Kolommen toewijzen" reads the text with any separator, guesses the header and proposes columns;
    // a text without rows stays in the source step with the message.
    void kolommenToewijzen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("kopregel");
        QTest::addColumn<QString>("gevonden");
        QTest::newRow("puntkomma") << u"Titel;Componist;Graad\nEtude;Czerny;3\n"_s << true
                                   << u"1 rij, 3 kolommen"_s;
        // "Werk" and "Auteur" are not the names of the fields, yet they have to be recognised as
        // title and composer, since this row expects the same proposal as the first.
        QTest::newRow("tab") << u"Werk\tAuteur\nEtude\tCzerny\nMenuet\tBach"_s << true
                             << u"2 rijen, 2 kolommen"_s;
        // The rows differ in length, 2 and 3 cells; the number of columns is that of the longest.
        // Without a header nothing is counted off, so both lines are rows.
        QTest::newRow("komma zonder kop")
            << u"Etude,Czerny\nMenuet,Bach,2"_s << false << u"2 rijen, 3 kolommen"_s;
    }

    void kolommenToewijzen() {
        QFETCH(QString, tekst);
        QFETCH(bool, kopregel);
        QFETCH(QString, gevonden);
        WerkeninlezenModel m(*o.store);
        m.zetTekst(tekst);
        m.verwerkTekst();
        QCOMPARE(m.stap(), Stap::kolommen);
        QCOMPARE(m.kopregel(), kopregel);
        QCOMPARE(m.gevonden(), gevonden);
        // The assignment has an entry for every field, whatever the file holds; a field without a
        // column has -1 in it.
        QCOMPARE(m.toewijzing().size(), Werkimport::kolommen().size());
        // Without a header there is nothing to propose from, so both fields stay at -1, the
        // preview stays shut and no work is new.
        QCOMPARE(m.gekozenKolom(titelveld), kopregel ? 0 : -1);
        QCOMPARE(m.gekozenKolom(componistveld), kopregel ? 1 : -1);
        QCOMPARE(m.kanNaarVoorbeeld(), kopregel);
        // The store holds none of these works, so with a header every data row counts as new.
        QCOMPARE(m.resultaat().nieuwe.size(), kopregel ? m.gegevensrijen().size() : 0);

        // A second model, because the first is already past the source step. Its text has
        // separators but no value in any cell, and so gives no rows.
        WerkeninlezenModel leeg(*o.store);
        leeg.zetTekst(u";;;\n"_s);
        leeg.verwerkTekst();
        QCOMPARE(leeg.stap(), Stap::bron);
        QCOMPARE(leeg.fout(), u"Er staan geen rijen in deze lijst."_s);
    }

    // Only titles: ticked, nothing to import; unticked, every choice cleared; ticked again, proposed.
    void kopregelBeideKanten() {
        WerkeninlezenModel m(*o.store);
        m.zetTekst(u"Titel;Componist"_s);
        m.verwerkTekst();
        QVERIFY(m.kopregel());
        // The single line is taken as the header, which leaves 0 rows but still 2 columns.
        QCOMPARE(m.gevonden(), u"0 rijen, 2 kolommen"_s);
        QCOMPARE(m.meldingen(),
                 QStringList{u"Geen gegevensrijen gevonden. Staat de kopregel misschien aangevinkt "
                             u"terwijl er alleen titels zijn?"_s});
        QVERIFY(!m.kanNaarVoorbeeld());
        // The same line now counts as data: 0 rows become 1. The choices made from the header no
        // longer hold and all 11 fields go back to -1.
        m.zetKopregel(false);
        QCOMPARE(m.gevonden(), u"1 rij, 2 kolommen"_s);
        QCOMPARE(m.toewijzing(), Werkimport::Toewijzing(11, -1));
        // Title and composer must have a column; the grade may do without and is therefore not
        // named in the message.
        QVERIFY(m.ontbreekt(titelveld) && m.ontbreekt(componistveld) && !m.ontbreekt(graadveld));
        QCOMPARE(m.meldingen(), QStringList{u"Wijs nog een kolom toe aan: Titel, Componist."_s});
        // The second argument tells whether the field is required, and with that which wording
        // stands for "no column".
        QCOMPARE(m.keuzetekst(titelveld, true), u"\u2014 kies een kolom \u2014"_s);
        QCOMPARE(m.keuzetekst(graadveld, false), u"\u2014 niet importeren \u2014"_s);
        m.zetKopregel(true);
        QCOMPARE(m.gekozenKolom(titelveld), 0);
        // Columns count from 0 in the model and from 1 on screen: index 1 reads "Kolom 2".
        QCOMPARE(m.keuzetekst(componistveld, true), u"Kolom 2: Componist"_s);
    }

    // A file column moves to the field that chooses it; "Terug" and a new press behave as the sheet says.
    void kiesKolom() {
        WerkeninlezenModel m(*o.store);
        m.zetTekst(u"Titel;Componist;Graad\nEtude;Czerny;3\n"_s);
        m.verwerkTekst();
        // Column 0 belonged to the title. One column serves one field, so the title ends up
        // without and the composer lets go of its column 1.
        m.kiesKolom(0, componistveld);
        QCOMPARE(m.gekozenKolom(componistveld), 0);
        QCOMPARE(m.gekozenKolom(titelveld), -1);
        QVERIFY(!m.kanNaarVoorbeeld());
        QCOMPARE(m.meldingen(), QStringList{u"Wijs nog een kolom toe aan: Titel."_s});
        // Without a column for the title the row has no title, and so counts as invalid rather
        // than new.
        QCOMPARE(m.resultaat().ongeldig.size(), 1);
        // Column 1 became free with the choice above. The two fields are now swapped, which is why
        // the title reads "Czerny" further down.
        m.kiesKolom(1, titelveld);
        m.kiesKolom(-1, graadveld);
        QCOMPARE(m.gekozenKolom(graadveld), -1);
        QVERIFY(m.kanNaarVoorbeeld());
        QCOMPARE(m.resultaat().nieuwe.value(0).werk.titel, u"Czerny"_s);
        // The column is a valid one, the field is not: the call must change nothing, and the grade
        // cleared above stays without a column.
        m.kiesKolom(2, 99); // no such field
        QCOMPARE(m.gekozenKolom(graadveld), -1);

        m.terug();
        QCOMPARE(m.stap(), Stap::bron);
        QCOMPARE(m.gekozenKolom(titelveld), 1); // going back clears nothing
        m.verwerkTekst();
        QCOMPARE(m.gekozenKolom(titelveld), 0); // a new press proposes again
        m.naarVoorbeeld();
        QCOMPARE(m.stap(), Stap::voorbeeld);
        // No row updates a known work, so the preview opens on the new ones.
        QCOMPARE(m.sectie(), WerkeninlezenModel::Sectie::nieuw);
        m.terug();
        QCOMPARE(m.stap(), Stap::kolommen);
    }

    // Menu labels: a long header cut at 30 characters, an empty header named by the value below it.
    void kolomnamen() {
        WerkeninlezenModel m(*o.store);
        const QString lang = QString(40, u'x');
        // Four columns: "Titel", an empty header with "Vol" below it, 40 times x with an empty
        // cell below it, and "Componist".
        m.zetTekst(u"Titel;;"_s + lang + u";Componist\nEtude;Vol;;Czerny\n"_s);
        m.verwerkTekst();
        QCOMPARE(m.kolomkeuzenaam(0), u"Kolom 1: Titel"_s);
        QCOMPARE(m.kolomkeuzenaam(1), u"Kolom 2: Vol"_s);
        // The 40 characters are cut at 30; the value below is empty and plays no part, as the
        // header has a text of its own.
        QCOMPARE(m.kolomkeuzenaam(2), u"Kolom 3: "_s + QString(30, u'x'));
        m.zetKopregel(false);
        // Unticking the header cleared the choices, so the title is assigned again by hand before
        // its text is asked for.
        m.kiesKolom(0, titelveld);
        QCOMPARE(m.kolomkeuzenaam(2), u"Kolom 3: "_s + QString(30, u'x'));
        QCOMPARE(m.keuzetekst(titelveld, true), u"Kolom 1: Titel"_s);
        WerkeninlezenModel leeg(*o.store);
        leeg.zetTekst(u"Titel;;Componist\nEtude;;Czerny"_s);
        leeg.verwerkTekst();
        // Header and value are both empty, so just the number is left to name the column by.
        QCOMPARE(leeg.kolomkeuzenaam(1), u"Kolom 2"_s);
    }

    void dubbelmelding_data() {
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("melding");
        QTest::newRow("een") << 1 << u"1 rij wordt overgeslagen: die staat meermaals in de lijst."_s;
        QTest::newRow("vier") << 4 << u"4 rijen worden overgeslagen: die staan meermaals in de lijst."_s;
    }

    // Title and composer are compared without regard to case, and the first row is the one kept: 1
    // + 4 equal rows give 4 skipped. Duplicates are a remark and do not block the way to the
    // preview.
    void dubbelmelding() {
        QFETCH(int, extra);
        QFETCH(QString, melding);
        QString tekst = u"Titel;Componist\nEtude;Czerny\n"_s;
        for (int i = 0; i < extra; ++i)
            tekst += u"etude;CZERNY\n"_s;
        WerkeninlezenModel m(*o.store);
        m.zetTekst(tekst);
        m.verwerkTekst();
        QCOMPARE(m.meldingen(), QStringList{melding});
        QVERIFY(m.kanNaarVoorbeeld());
    }

    // A file fills the editor and names itself, without going on; what cannot be read says why.
    void leesBestand() {
        QTemporaryDir map;
        // QVERIFY in this lambda returns from the lambda alone; the reads after it would then fail
        // on their own.
        const auto schrijf = [&](const QString& naam, const QByteArray& inhoud) {
            QFile f(map.filePath(naam));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhoud);
        };
        // The extension is in capitals to show that case does not matter. The byte-order mark must
        // be gone from the text, while the CR LF line ends stay as they are.
        schrijf(u"werken.TXT"_s, "\xEF\xBB\xBFTitel;Componist\r\n\xC3\x89tude;Czerny\r\n");
        schrijf(u"lijst.XLSX"_s, "PK");
        schrijf(u"lijst"_s, "x");
        WerkeninlezenModel m(*o.store);
        m.zetTekst(u"getypt"_s);
        QSignalSpy tekst(&m, &WerkeninlezenModel::tekstGewijzigd);
        QVERIFY(m.leesBestand(QUrl::fromLocalFile(map.filePath(u"werken.TXT"_s))));
        // One signal for the whole file: the editor is filled once, replacing what was typed.
        QCOMPARE(tekst.size(), 1);
        QCOMPARE(m.tekst(), u"Titel;Componist\r\n\u00C9tude;Czerny\r\n"_s);
        QCOMPARE(m.bestandsregel(), u"Gelezen uit werken.TXT."_s);
        QCOMPARE(m.regeltelling(), u"2 regels ingevuld"_s);
        QCOMPARE(m.stap(), Stap::bron);
        // Reading a file stops at the text; it is split into rows when verwerkTekst() runs, just
        // as for a pasted list.
        QVERIFY(m.raster().isEmpty());
        QVERIFY(!m.fout());
        m.zetTekst(QString());
        QCOMPARE(m.regeltelling(), u"Nog geen regels"_s);
        // Clearing the editor by hand leaves the line about the file standing; it tells where a
        // text was read from, not what is in the editor now.
        QCOMPARE(m.bestandsregel(), u"Gelezen uit werken.TXT."_s);

        const QString uitleg =
            u"-bestand kan de app niet lezen. Open het in Excel of LibreOffice Calc en bewaar het als "
            u"CSV; daarna lukt het wel."_s;
        // The extension is put in small letters in the message, whatever the case in the file
        // name.
        QVERIFY(!m.leesBestand(QUrl::fromLocalFile(map.filePath(u"lijst.XLSX"_s))));
        QCOMPARE(m.fout(), u"Een .xlsx"_s + uitleg);
        QVERIFY(!m.leesBestand(QUrl::fromLocalFile(map.filePath(u"lijst"_s))));
        // Without an extension the name is left empty and just the full stop remains: "Een ."
        // followed by "-bestand".
        QCOMPARE(m.fout(), u"Een ."_s + uitleg);
        QVERIFY(!m.leesBestand(QUrl::fromLocalFile(map.filePath(u"weg.csv"_s))));
        QCOMPARE(m.fout(), u"Het bestand kon niet geopend worden."_s);
        // Three failed reads in a row change neither the line about the last file read nor the
        // text, which was emptied above.
        QCOMPARE(m.bestandsregel(), u"Gelezen uit werken.TXT."_s);
        QVERIFY(m.tekst().isEmpty());
    }

    // A file larger than any list is refused unread, whatever it holds; the editor keeps its text.
    void groteBestandenOngelezen_data() {
        QTest::addColumn<qint64>("grootte");
        // One byte over the limit, to pin down the edge itself; the next row is far above the
        // memory the child gets, so reading it whole could not go unnoticed.
        QTest::newRow("net te groot") << Importbestand::grootste + 1;
        QTest::newRow("500 MiB") << qint64(500) * 1024 * 1024;
    }
    void groteBestandenOngelezen() {
        QFETCH(qint64, grootte);
        QTemporaryDir map;
        const QString pad = map.filePath(u"werken.csv"_s);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly) && bestand.resize(grootte)); // sparse: no disk taken
        bestand.close();
        WerkeninlezenModel m(*o.store);
        m.zetTekst(u"getypt"_s);
        // 64 << 20 is 64 MiB. The checks below run where inKind gives true, under that limit;
        // where it gives false the test has nothing left to do. File and model are made before the
        // call, so both are there for the checks.
        if (!Geheugengrens::inKind(64 << 20))
            return;
        QVERIFY(!m.leesBestand(QUrl::fromLocalFile(pad)));
        QCOMPARE(m.fout(), u"\u201Cwerken.csv\u201D is groter dan 5 MB; zo groot is geen lijst. Kies het "
                           u"bestand met je lijst."_s);
        QCOMPARE(m.tekst(), u"getypt"_s);
        // A refused file is not named either, so the sheet does not claim that the typed text came
        // from it.
        QVERIFY(!m.bestandsregel());
    }

    // A file from outside as it comes, through the column step to the preview: lines of two encodings and
    // UTF-16 read as they are, a stray quote named before anything is offered and its lines kept apart,
    // a line of both encodings, random bytes and a picture refused; in a child with a limit on its memory.
    void bestandVanBuiten_data() {
        // A row expects one of three outcomes: an error and nothing read, a remark together with
        // the titles, or the titles alone. Error and remark are empty strings where there is none.
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("fout");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QStringList>("titels");
        const QString lijst = u"Titel;Componist\r\nFür Elise;Beethoven\r\nClair de lune;Debussy\r\n"_s;
        const QStringList titels{u"Für Elise"_s, u"Clair de lune"_s};
        const QString geenLijst =
            u"\u201Cwerken.csv\u201D is geen tekstlijst: er staat iets anders in, zoals "
            u"een foto. Open je lijst in Excel of LibreOffice Calc en bewaar ze als CSV; "
            u"daarna lukt het wel."_s;
        QTest::newRow("utf-8") << lijst.toUtf8() << QString() << QString() << titels;
        QTest::newRow("utf-8 en windows-1252")
            << QByteArray("Titel;Componist\r\nF\xC3\xBCr Elise;Beethoven\r\nClair de lune;Debussy\r\n")
            << QString() << QString() << titels;
        // No byte-order mark gives the encoding or the byte order away; both have to be found from
        // the bytes themselves.
        QTest::newRow("utf-16 zonder byte-order mark")
            << Vreemdebestanden::alsUtf16(lijst, QSysInfo::LittleEndian, false) << QString() << QString()
            << titels;
        QTest::newRow("verdwaald aanhalingsteken")
            << QByteArray("Titel;Componist;Kastnummer;Categorie\nPrelude in C;Bach;4;Barok\n"
                          "\"Menuet in G;Petzold;1;Barok\nF\xC3\xBCr Elise;Beethoven;2;Klassiek\n"
                          "Sonate \"Path\xC3\xA9tique\";Beethoven;3;Klassiek\n")
            << QString()
            << u"Het aanhalingsteken in regel 3 wordt pas in regel 5 gesloten, midden in een cel, en zou "
               u"alles "
               u"ertussen tot één cel maken. Het is als gewoon teken gelezen, zodat de regels ertussen niet "
               u"verloren gaan; kijk regel 3 en 5 na voor je verdergaat."_s
            << QStringList{u"Prelude in C"_s, u"\"Menuet in G"_s, u"Für Elise"_s, u"Sonate Pathétique"_s};
        // Quoted over three lines it is a valid cell, but a title holds one line: said, with its lines.
        QTest::newRow("titel over drie regels")
            << QByteArray("Titel;Componist;Kastnummer;Categorie\nPrelude in C;Bach;4;Barok\n"
                          "\"Menuet in G;Petzold;1;Barok\nF\xC3\xBCr Elise;Beethoven;3;Klassiek\n"
                          "Air uit Suite\";Bach;2;Barok\n")
            << QString()
            << u"Het aanhalingsteken in regel 3 wordt pas in regel 5 gesloten, zodat die regels samen "
               u"\u00E9\u00E9n cel zijn. Die cel komt in Titel terecht, op \u00E9\u00E9n regel; kijk regel 3 "
               u"tot 5 na "
               u"voor je verdergaat."_s
            << QStringList{
                   u"Prelude in C"_s,
                   u"Menuet in G;Petzold;1;Barok F\u00FCr Elise;Beethoven;3;Klassiek Air uit Suite"_s};
        // The lines named are the file's, the blank ones counted.
        QTest::newRow("open aanhalingsteken na een witregel")
            << QByteArray("Titel;Componist\n\nSonate \"Path\xC3\xA9tique;Beethoven\nNocturne;Chopin\n")
            << QString()
            << u"Het aanhalingsteken in regel 3 wordt nergens gesloten. Het is als gewoon teken gelezen, "
               u"zodat de regels erna niet verloren gaan; kijk regel 3 na voor je verdergaat."_s
            << QStringList{u"Sonate \"Path\u00E9tique"_s, u"Nocturne"_s};
        // Cyrillic letters have 04 as their high byte, not 00, so a reader that looks for many
        // zero bytes has little to go on here; separators, spaces and line ends still have them.
        QTest::newRow("utf-16 zonder byte-order mark, cyrillisch")
            << Vreemdebestanden::alsUtf16(
                   u"Titel;Componist\r\nКалинка;Ларионов\r\nПетя и волк;Прокофьев\r\n"_s, QSysInfo::BigEndian,
                   false)
            << QString() << QString() << QStringList{u"Калинка"_s, u"Петя и волк"_s};
        QTest::newRow("twee tekensets in een regel")
            << QByteArray("Titel;Componist\nF\xC3\xBCr Elise;Beethoven\nM\xE9lodie;Dvo\xC5\x99\xE1k\n"
                          "Sonate;Cl\xE9menti\xE2\x80\xA6\n")
            << u"In de regels 3 en 4 staan letters in twee tekensets door elkaar (UTF-8 en Windows-1252), "
               u"zodat niet zeker is hoe de namen gespeld zijn; er is niets gelezen. Kijk de letters met "
               u"accenten in die regels na, bewaar de lijst als CSV (UTF-8) en kies ze opnieuw."_s
            << QString() << QStringList();
        // 200 KiB is well below the size limit, so it must be the content that gets the file
        // refused.
        QTest::newRow("willekeurige bytes")
            << Vreemdebestanden::willekeurig(200 * 1024) << geenLijst << QString() << QStringList();
        QTest::newRow("png") << Vreemdebestanden::beeld("png") << geenLijst << QString() << QStringList();
    }

    void bestandVanBuiten() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, fout);
        QFETCH(QString, melding);
        QFETCH(QStringList, titels);
        QTemporaryDir map;
        QFile bestand(map.filePath(u"werken.csv"_s));
        // The number of bytes written is compared too, so a half-written file cannot pass for a
        // refused or a short list.
        QVERIFY(bestand.open(QIODevice::WriteOnly) && bestand.write(inhoud) == inhoud.size());
        bestand.close();
        WerkeninlezenModel m(*o.store);
        // Model and file exist before the split, so the reading and everything after it happens
        // under the limit of 64 MiB.
        if (!Geheugengrens::inKind(64 << 20))
            return;
        QCOMPARE(m.leesBestand(QUrl::fromLocalFile(bestand.fileName())), fout.isEmpty());
        QCOMPARE(m.fout().value_or(QString()), fout);
        // After an error there is no text to go on with: the editor stays empty, no file is named
        // and the column step is not tried.
        if (!fout.isEmpty()) {
            QVERIFY(m.tekst().isEmpty());
            QVERIFY(!m.bestandsregel());
            return;
        }
        m.verwerkTekst();
        QCOMPARE(m.stap(), Stap::kolommen);
        QCOMPARE(m.aanhalingstekenmelding().value_or(QString()), melding);
        // Holds in both directions: a remark has to be in the list of the column step, and without
        // one no empty line may be in it.
        QCOMPARE(m.meldingen().contains(melding), !melding.isEmpty());
        m.naarVoorbeeld();
        QStringList gelezen;
        for (const Werkimport::Ingelezen& rij : m.aanTeMaken())
            gelezen.append(rij.werk.titel);
        QCOMPARE(gelezen, titels);
        // No row is held back, as these lists have no Id column; the button counts one work for
        // each title.
        QCOMPARE(m.knoptekst(), QString::number(titels.size()) + u" toevoegen"_s);
    }

    // A quote never closed counts as a character: every row after it is a work, and the column step
    // and the preview name the row; the names carry no control characters.
    void aanhalingstekenEnStuurtekens() {
        WerkeninlezenModel m(*o.store);
        QString lijst = u"Titel;Componist"_s;
        for (int i = 1; i <= 10; ++i)
            lijst += u"\n"_s + (i == 3 ? u"Sonate \"Path\u00E9tique"_s : u"Etude "_s + QString::number(i)) +
                     u";Czerny\u0000\u001B"_s;
        m.zetTekst(lijst);
        m.verwerkTekst();
        const QString melding = u"Het aanhalingsteken in regel 4 wordt nergens gesloten. Het is als gewoon "
                                u"teken gelezen, zodat de regels erna niet verloren gaan; kijk regel 4 na "
                                u"voor je verdergaat."_s;
        QCOMPARE(m.meldingen(), QStringList{melding});
        m.naarVoorbeeld();
        // The remark is still there after leaving the column step, so it can also be shown in the
        // preview.
        QCOMPARE(m.aanhalingstekenmelding(), melding);
        const QList<Werkimport::Ingelezen> nieuw = m.aanTeMaken();
        // Had the quote swallowed the text after it, rows 3 to 10 would have become one and 3
        // works would be left instead of 10.
        QCOMPARE(nieuw.size(), 10);
        QCOMPARE(nieuw[2].werk.titel, u"Sonate \"Path\u00E9tique"_s);
        for (const Werkimport::Ingelezen& i : nieuw)
            QCOMPARE(i.werk.componist, std::optional(u"Czerny"_s));
    }

    // The template with its two sample works; the export of the own works only, by title, with their Ids.
    void sjabloonEnExport() {
        WerkeninlezenModel m(*o.store);
        // The library is still empty, so there is nothing to export; the template does not depend
        // on it.
        QVERIFY(!m.kanExporteren());
        m.bewaarSjabloon();
        QVERIFY(m.bewaren());
        QCOMPARE(m.bestandsnaamVoorstel(), u"bibliotheek-sjabloon"_s);
        // The bytes are read back with the app's own CSV functions, so the test looks at the cells
        // and not at quoting or line ends. Three rows are the header and the two samples.
        const QList<QStringList> sjabloon = csvRijen(bestandstekst(m.teBewaren()->alsUitvoerbestand().data));
        QCOMPARE(sjabloon.size(), 3);
        QCOMPARE(sjabloon[0].size(), 10);
        QCOMPARE(sjabloon[1][0], u"Concertino"_s);
        // Closing the save dialog is passed on as false and drops the prepared file, so nothing is
        // left waiting to be saved.
        m.zetBewaren(false);
        QVERIFY(!m.teBewaren());

        // Put in with Menuet first, so that Etude coming first in the export can just be the work
        // of sorting by title.
        o.store->zetWerken(QList<Werk>{inleesWerk(u"W2"_s, u"Menuet"_s, u"Bach"_s),
                                       inleesWerk(u"W1"_s, u"Etude"_s, u"Czerny"_s)});
        o.store->zetGeleend(
            Administratie::WerkenPerEigenaar{{u"collega"_s, {inleesWerk(u"G1"_s, u"Aria"_s, u"Handel"_s)}}});
        QVERIFY(m.kanExporteren());
        m.exporteerBibliotheek();
        QCOMPARE(m.bestandsnaamVoorstel(), u"bibliotheek"_s);
        const QList<QStringList> rijen = csvRijen(bestandstekst(m.teBewaren()->alsUitvoerbestand().data));
        // The header and the two own works; the borrowed G1 has no row.
        QCOMPARE(rijen.size(), 3);
        QCOMPARE(rijen[1].first(), u"Etude"_s);
        QCOMPARE(rijen[1].last(), u"W1"_s);
        QCOMPARE(rijen[2].last(), u"W2"_s);

        // The export read back updates the same works; a colleague's work is refused.
        m.zetTekst(bestandstekst(m.teBewaren()->alsUitvoerbestand().data) + u"\r\nAria;Handel;;;;;;;;;G1"_s);
        m.verwerkTekst();
        // The two exported rows find their works by the Ids in the last column. The row added by
        // hand has eleven cells, with G1 in that last one, and as that work belongs to a colleague
        // it is neither updated nor made anew.
        QCOMPARE(m.resultaat().bijwerkingen.size(), 2);
        QCOMPARE(m.resultaat().ongeldig.size(), 1);
        QVERIFY(m.resultaat().nieuwe.isEmpty());
    }

    // A file with Ids: two rows update, three rows without Id wait for the check box. The works go out
    // in one call, the updates before the new ones, whatever the order of the file.
    void idKolom_data() {
        // Both rows read the same file; the check box alone makes the difference between 2 and 5
        // works written.
        QTest::addColumn<bool>("zonderId");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<qsizetype>("geschreven");
        QTest::addColumn<QStringList>("gedaan");
        QTest::addColumn<QStringList>("voet");
        QTest::newRow("vinkje uit") << false << u"Wordt overgeslagen \u2014 geen Id \u2014 3"_s
                                    << u"2 bijwerken"_s << qsizetype(2)
                                    << QStringList{u"2 werken bijgewerkt"_s}
                                    << QStringList{u"3 overgeslagen (geen Id in het bestand)"_s};
        QTest::newRow("vinkje aan") << true << u"Wordt aangemaakt \u2014 3"_s << u"2 bijwerken, 3 toevoegen"_s
                                    << qsizetype(5)
                                    << QStringList{u"2 werken bijgewerkt"_s, u"3 werken toegevoegd"_s}
                                    << QStringList{};
    }

    void idKolom() {
        QFETCH(bool, zonderId);
        QFETCH(QString, kop);
        QFETCH(QString, knop);
        QFETCH(qsizetype, geschreven);
        QFETCH(QStringList, gedaan);
        QFETCH(QStringList, voet);
        zetInleesbibliotheek(*o.store);
        // Filling the library may itself leave entries in the log; from here on it holds what the
        // run does.
        o.g->log.clear();
        WerkeninlezenModel m(*o.store);
        naarHetVoorbeeld(m, u"Titel;Componist;Id\nNocturne;Chopin;\nEtude;Czerny;W1\nGavotte;Gossec;\n"
                            u"Menuet;Bach;W2\nLargo;Handel;\n"_s);
        // The file begins with a row without an Id, yet the preview opens on the updates, the
        // first tile with rows.
        QCOMPARE(m.sectie(), Sectie::bijwerken);
        const QList<WerkeninlezenModel::Tegel> voor = m.tegels();
        QCOMPARE(voor.size(), 4);
        QCOMPARE(voor[0].aantal, 2);
        QCOMPARE(voor[0].ondertitel, u"met Id"_s);
        // The count follows what will be written, so it is 0 while the box is off, although three
        // rows are waiting.
        QCOMPARE(voor[1].aantal, 0);
        QCOMPARE(voor[1].ondertitel, u"zonder Id"_s);
        QVERIFY(voor[1].actief); // the rows held back can still be listed
        QVERIFY(!voor[2].actief && !voor[3].actief);
        QCOMPARE(m.zonderIdVraag(), u"Ook de 3 rijen zonder Id aanmaken als nieuw werk"_s);

        m.zetMaakZonderId(zonderId);
        m.kiesSectie(Sectie::nieuw);
        // The count changes with the box, but the card lists the three rows either way; just its
        // heading says whether they are made or skipped.
        QCOMPARE(m.tegels()[1].aantal, zonderId ? 3 : 0);
        QCOMPARE(m.sectiekaart()->kop, kop);
        QCOMPARE(m.sectiekaart()->rijen.size(), 3);
        QCOMPARE(m.knoptekst(), knop);
        QVERIFY(m.kanInlezen());
        QVERIFY(!m.nietsTeDoen());

        m.leesIn();
        QCOMPARE(m.stap(), Stap::gedaan);
        QVERIFY(!m.bezig());
        // The file has the order new, W1, new, W2, new. In the write W1 and W2 come first and the
        // new works follow in file order. Their ids were made while reading, so they are taken
        // from the result.
        QStringList verwacht{u"W1"_s, u"W2"_s};
        if (zonderId)
            for (const Werkimport::Ingelezen& i : m.resultaat().nieuwe)
                verwacht.append(i.werk.id);
        QCOMPARE(verwacht.size(), geschreven);
        // One entry in the log stands for one call: the works are not written one by one, nor are
        // the updates and the new ones apart.
        QCOMPARE(werkschrijfacties(o), QStringList{u"bewaarWerken "_s + verwacht.join(u',')});
        QCOMPARE(m.gedaanregels(), gedaan);
        QCOMPARE(m.gedaanvoetregels(), voet);
        // Three works were there; with the box on three come in, and the two updates replace works
        // instead of adding any.
        QCOMPARE(o.store->werken().size(), zonderId ? 6 : 3);
    }

    // The button, the warning and the word under the count of new works follow what there is to write;
    // a list without rows shows no tiles.
    void knoptekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<bool>("nietsTeDoen");
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("nieuw");
        // There is no Id column, so title and composer decide: Etude by Czerny is W1 and is
        // updated, Nocturne is new.
        QTest::newRow("een en een") << u"Titel;Componist\nEtude;Czerny\nNocturne;Chopin"_s
                                    << u"1 bijwerken, 1 toevoegen"_s << false << QString() << u"nieuw werk"_s;
        QTest::newRow("twee nieuwe") << u"Titel;Componist\nNocturne;Chopin\nLargo;Handel"_s
                                     << u"2 toevoegen"_s << false << QString() << u"nieuwe werken"_s;
        // The row has no title. A count of 0 new works takes the plural, just as 2 does.
        QTest::newRow("alleen ongeldig")
            << u"Titel;Componist\n;Czerny"_s << u"Niets te doen"_s << true << QString() << u"nieuwe werken"_s;
        QTest::newRow("een rij zonder Id")
            << u"Titel;Componist;Id\nNocturne;Chopin;\nEtude;Czerny;W1"_s << u"1 bijwerken"_s << false
            << u"Ook de 1 rij zonder Id aanmaken als nieuw werk"_s << u"zonder Id"_s;
        // N9 is an Id no work in the library has, so the row is held back like the one with an
        // empty Id, and the question counts 2.
        QTest::newRow("alleen nieuwe, vinkje uit")
            << u"Titel;Componist;Id\nNocturne;Chopin;\nLargo;Handel;N9"_s << u"Niets te doen"_s << true
            << u"Ook de 2 rijen zonder Id aanmaken als nieuw werk"_s << u"zonder Id"_s;
    }

    void knoptekst() {
        QFETCH(QString, tekst);
        QFETCH(QString, knop);
        QFETCH(bool, nietsTeDoen);
        QFETCH(QString, vraag);
        QFETCH(QString, nieuw);
        zetInleesbibliotheek(*o.store);
        // Before a list is read the button text already says there is nothing to do, but
        // nietsTeDoen() stays false: that is meant for a list that was read and gives nothing to
        // write.
        WerkeninlezenModel leeg(*o.store);
        QVERIFY(leeg.tegels().isEmpty());
        QCOMPARE(leeg.knoptekst(), u"Niets te doen"_s);
        QVERIFY(!leeg.nietsTeDoen() && !leeg.kanInlezen() && !leeg.eersteSectie());

        WerkeninlezenModel m(*o.store);
        naarHetVoorbeeld(m, tekst);
        QCOMPARE(m.knoptekst(), knop);
        QCOMPARE(m.kanInlezen(), !nietsTeDoen);
        QCOMPARE(m.nietsTeDoen(), nietsTeDoen);
        QCOMPARE(m.zonderIdVraag().value_or(QString()), vraag);
        QCOMPARE(m.tegels().size(), 4);
        QCOMPARE(m.tegels()[1].ondertitel, nieuw);
        o.g->log.clear();
        // Called even when there is nothing to write: the model itself must then stay in the
        // preview and write nothing, not just the button that is off.
        m.leesIn();
        QCOMPARE(m.stap(), nietsTeDoen ? Stap::voorbeeld : Stap::gedaan);
        if (nietsTeDoen)
            QVERIFY(o.schrijfacties().isEmpty());
    }

    // New list names are written first, the categories before the tags; a list without new names writes
    // no settings. The done step counts what was written and sums up what was left out.
    void lijstnamenVoorWerken() {
        zetInleesbibliotheek(*o.store);
        o.g->log.clear();
        WerkeninlezenModel m(*o.store);
        // One row for each case: "Zomer, etude" is two tags, of which etude is already known as
        // "Etude"; Duo is a new category and Methode a known one; the third row repeats the
        // second; the last has no title.
        naarHetVoorbeeld(m, u"Titel;Componist;Tags;Categorie\nNocturne;Chopin;Zomer, etude;Duo\n"
                            u"Etude;Czerny;;Methode\netude;CZERNY;;\n;Bach;;\n"_s);
        QCOMPARE(m.naamregels(),
                 (QList<WerkeninlezenModel::Naamregel>{{u"categorie\u00EBn"_s, u"Categorie\u00EBn: Duo"_s},
                                                       {u"tags"_s, u"Trefwoorden: Zomer"_s}}));
        m.leesIn();
        const QStringList acties = werkschrijfacties(o);
        QCOMPARE(acties.size(), 2);
        QVERIFY(acties[0].startsWith(u"bewaarBibliotheekinstellingen"_s));
        // The settings go before the works, so that a work is not stored with a category or tag
        // the lists do not have yet. In the works the update W1 again goes before the new one.
        QCOMPARE(acties[1], u"bewaarWerken W1,"_s + m.resultaat().nieuwe.value(0).werk.id);
        QVERIFY(o.store->bibliotheeklijsten().categorieen.contains(u"Duo"_s));
        QVERIFY(o.store->bibliotheeklijsten().tags.contains(u"Zomer"_s));
        QCOMPARE(m.toegevoegdeNamen(), (QStringList{u"Duo"_s, u"Zomer"_s}));
        QCOMPARE(m.gedaanregels(), (QStringList{u"1 werk bijgewerkt"_s, u"1 werk toegevoegd"_s}));
        QCOMPARE(m.gedaanvoetregels(),
                 (QStringList{u"Bijgezet in je lijstjes: Duo, Zomer"_s,
                              u"1 overgeslagen (stond dubbel in de lijst)"_s, u"1 ongeldig (genegeerd)"_s}));

        // The same store, now with Zomer in its lists. "zomer" in small letters counts as that
        // name, so there is no new name and the settings are not written.
        o.g->log.clear();
        WerkeninlezenModel zonder(*o.store);
        naarHetVoorbeeld(zonder, u"Titel;Componist;Tags\nMenuet;Bach;zomer\n"_s);
        QVERIFY(zonder.naamregels().isEmpty());
        zonder.leesIn();
        QCOMPARE(werkschrijfacties(o), QStringList{u"bewaarWerken W2"_s});
        QVERIFY(zonder.toegevoegdeNamen().isEmpty());
        QCOMPARE(zonder.gedaanregels(), QStringList{u"1 werk bijgewerkt"_s});
        QVERIFY(zonder.gedaanvoetregels().isEmpty());
    }

    // Before the library settings are read, the new names go onto the stored ones and the done step
    // says they were added; when those settings cannot be read, the run stops before the works and
    // says the names were not kept.
    void lijstnamenVoorDeInstellingenGelezenZijn_data() {
        QTest::addColumn<bool>("leesbaar");
        QTest::newRow("bewaarde instellingen gelezen") << true;
        QTest::newRow("bewaarde instellingen onleesbaar") << false;
    }
    void lijstnamenVoorDeInstellingenGelezenZijn() {
        QFETCH(bool, leesbaar);
        // The library helper is not called here: it would mark the lists as read and take away the
        // very case this test is about.
        QVERIFY(!o.store->bibliotheeklijstenBekend());
        Bibliotheekinstellingen bewaard;
        bewaard.categorieen = {u"Eigen"_s};
        o.g->instellingen = bewaard;
        o.g->instellingenFalen = !leesbaar;
        // o outlives the test, so the switches are put back on every way out, including the early
        // return below and a QCOMPARE that fails.
        const auto terug = qScopeGuard([this] {
            o.g->instellingen.reset();
            o.g->instellingenFalen = false;
        });
        WerkeninlezenModel m(*o.store);
        naarHetVoorbeeld(m, u"Titel;Componist;Categorie\nTrio;Haydn;Duo\n"_s);
        o.g->log.clear();
        m.leesIn();
        if (!leesbaar) {
            QCOMPARE(m.fout(), u"Het inlezen is niet doorgekomen: Je bibliotheekinstellingen konden niet "
                               u"gelezen worden, dus de nieuwe namen staan niet in je lijstjes. Probeer het "
                               u"opnieuw."_s);
            QCOMPARE(m.stap(), Stap::voorbeeld);
            // The settings come first and their failure ends the run, so no work is written with a
            // category that is in no list.
            QVERIFY(werkschrijfacties(o).isEmpty());
            QVERIFY(m.toegevoegdeNamen().isEmpty());
            return;
        }
        QCOMPARE(m.stap(), Stap::gedaan);
        const QStringList acties = werkschrijfacties(o);
        QCOMPARE(acties.size(), 2);
        QVERIFY(acties[0].startsWith(u"bewaarBibliotheekinstellingen"_s));
        // Eigen was just in the stored settings, not in memory. Writing Duo alone would have lost
        // it, so both being there, stored name first, shows that the settings were read before
        // they were written.
        QCOMPARE(o.store->bibliotheeklijsten().categorieen, (QStringList{u"Eigen"_s, u"Duo"_s}));
        QCOMPARE(m.gedaanvoetregels(), QStringList{u"Bijgezet in je lijstjes: Duo"_s});
    }

    // A refused write keeps the preview and says so; names written before the works failed stay; a
    // retry sends the same works with the same ids, still counted as new although the store keeps them
    // in memory.
    void mislukkingEnHerhaling() {
        zetInleesbibliotheek(*o.store);
        o.g->log.clear();
        const QString fout = u"Het inlezen is niet doorgekomen: geweigerd Probeer het opnieuw."_s;
        WerkeninlezenModel namen(*o.store);
        naarHetVoorbeeld(namen, u"Titel;Componist;Categorie\nTrio;Haydn;Trio\n"_s);
        // First part: every write fails. The settings are the first to go out, so there is one
        // attempt and the works are not tried.
        o.g->schrijvenFaalt = true;
        namen.leesIn();
        QCOMPARE(namen.fout(), fout);
        QCOMPARE(namen.stap(), Stap::voorbeeld);
        QVERIFY(!namen.bezig() && namen.kanInlezen());
        QCOMPARE(werkschrijfacties(o).size(), 1);
        QVERIFY(werkschrijfacties(o)[0].startsWith(u"bewaarBibliotheekinstellingen"_s));
        QVERIFY(namen.toegevoegdeNamen().isEmpty());

        o.g->schrijvenFaalt = false;
        // Second part: one write may still succeed, which is the one for the settings; the works
        // after it fail.
        o.g->schrijvenLuktNog = 1;
        o.g->log.clear();
        WerkeninlezenModel m(*o.store);
        naarHetVoorbeeld(m, u"Titel;Componist;Categorie\nNocturne;Chopin;Duo\nLargo;Handel;\n"_s);
        // A copy, not a reference, as it has to be compared with the model's result after the run.
        // The ids of the new works are in it, so equality means a retry sends the same ones.
        const Werkimport::Resultaat gelezen = m.resultaat();
        m.leesIn();
        QCOMPARE(m.fout(), fout);
        QCOMPARE(m.stap(), Stap::voorbeeld);
        QVERIFY(o.store->bibliotheeklijsten().categorieen.contains(u"Duo"_s));
        // The name did reach the settings, so it stays listed as added even though the run as a
        // whole failed.
        QCOMPARE(m.toegevoegdeNamen(), QStringList{u"Duo"_s});
        const QStringList eerste = werkschrijfacties(o);
        QCOMPARE(eerste.size(), 2);
        QCOMPARE(m.resultaat(), gelezen);
        // The store now has these works in memory, but the preview does not work them out again as
        // updates; it stays on the new ones.
        QCOMPARE(m.sectie(), Sectie::nieuw);

        o.g->schrijvenLuktNog.reset();
        // Dismisses the alert, as the user would before pressing the button again.
        m.zetFout(std::nullopt);
        o.g->log.clear();
        m.leesIn();
        QVERIFY(!m.fout());
        QCOMPARE(m.stap(), Stap::gedaan);
        // Duo is in the lists by now, so the settings are not written again. The second entry of
        // the failed run comes back to the letter, and with it the same ids.
        QCOMPARE(werkschrijfacties(o), QStringList{eerste[1]});
        // Three works and two new ones: the retry put nothing in twice.
        QCOMPARE(o.store->werken().size(), 5);
        QCOMPARE(m.gedaanregels(), QStringList{u"2 werken toegevoegd"_s});
    }

    // A tile shows its rows and hides them on a second click; each section writes its rows its own way.
    void secties() {
        zetInleesbibliotheek(*o.store);
        WerkeninlezenModel m(*o.store);
        naarHetVoorbeeld(m, u"Titel;Componist;Arrangeur;Graad\nEtude;Czerny;Liszt;\nMenuet;Bach;;\n"
                            u"Aria;Handel;;\nNocturne;Chopin;;zevende\netude;CZERNY;;\n;Bach;;\n"_s);
        QCOMPARE(m.sectie(), Sectie::bijwerken);
        const WerkeninlezenModel::Sectiekaart bij = *m.sectiekaart();
        // The row that changes nothing counts as an update too and is listed as "niets gewijzigd".
        QCOMPARE(bij.kop, u"Wordt bijgewerkt \u2014 3"_s);
        QCOMPARE(bij.rijen[0].titel, u"Etude"_s);
        QCOMPARE(bij.rijen[0].ondertitel, u"Arrangeur: leeg \u2192 Liszt"_s);
        QVERIFY(bij.rijen[0].eerste && !bij.rijen[1].eerste);
        QCOMPARE(bij.rijen[1].ondertitel, u"Arrangeur: Busoni \u2192 leeg"_s);
        QCOMPARE(bij.rijen[2].ondertitel, u"niets gewijzigd"_s);

        m.kiesSectie(Sectie::nieuw);
        const WerkeninlezenModel::Sectiekaart nieuw = *m.sectiekaart();
        QCOMPARE(nieuw.kop, u"Wordt aangemaakt \u2014 1"_s);
        const Werkimport::Ingelezen& nocturne = m.resultaat().nieuwe.value(0);
        QCOMPARE(nieuw.rijen.value(0),
                 (WerkeninlezenModel::Werkvoorbeeld{u"Nocturne"_s, nocturne.samenvatting(),
                                                    nocturne.waarschuwingen, true}));
        // A grade that cannot be read does not make the row invalid: the work is still made and
        // the warning stands with it.
        QVERIFY(!nocturne.waarschuwingen.isEmpty());

        m.kiesSectie(Sectie::dubbels);
        QCOMPARE(m.sectiekaart()->kop, u"Overgeslagen \u2014 1"_s);
        QCOMPARE(m.sectiekaart()->rijen.value(0),
                 (WerkeninlezenModel::Werkvoorbeeld{
                     u"etude \u2014 CZERNY"_s, u"Regel 6: staat meermaals in de lijst"_s, {}, true}));
        m.kiesSectie(Sectie::ongeldig);
        QCOMPARE(m.sectiekaart()->kop, u"Niet gelezen \u2014 1"_s);
        QCOMPARE(m.sectiekaart()->rijen.value(0),
                 (WerkeninlezenModel::Werkvoorbeeld{u"Regel 7"_s, u"geen titel"_s, {u"Bach"_s}, true}));
        // The second click on the same tile closes it; there is then no section and no card
        // either.
        m.kiesSectie(Sectie::ongeldig);
        QVERIFY(!m.sectie());
        QVERIFY(!m.sectiekaart());
    }

    // At most 200 rows are listed; the rest is one line.
    void tweehonderdRijen_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("rest");
        QTest::newRow("200") << 200 << QString();
        QTest::newRow("201") << 201 << u"\u2026 en nog 1"_s;
    }

    void tweehonderdRijen() {
        QFETCH(int, aantal);
        QFETCH(QString, rest);
        QString tekst = u"Titel;Componist\n"_s;
        // The titles count from 0, so the 200th is "Stuk 199". With that as the last title shown,
        // the list keeps the first rows in the order of the file.
        for (int i = 0; i < aantal; ++i)
            tekst += u"Stuk %1;Componist\n"_s.arg(i);
        WerkeninlezenModel m(*o.store);
        naarHetVoorbeeld(m, tekst);
        QCOMPARE(m.sectie(), Sectie::nieuw);
        QCOMPARE(m.sectiekaart()->rijen.size(), 200);
        QCOMPARE(m.sectiekaart()->rest.value_or(QString()), rest);
        QCOMPARE(m.sectiekaart()->rijen.last().titel, u"Stuk 199"_s);
    }

    // While the store works only the button is held back; the run ends in the store also when the sheet
    // closed before it.
    void rondNaSluiten() {
        // The storage shares o.g, so its entries come in the same log. The test keeps its own
        // pointer to it to open the gate later.
        auto opslag = std::make_shared<Trageopslag>(o.g);
        // The store is declared before the model and so outlives it, as the model works on a
        // reference to it.
        std::unique_ptr<Administratie> a = o.maakOp(opslag);
        zetInleesbibliotheek(*a);
        auto m = std::make_unique<WerkeninlezenModel>(*a);
        naarHetVoorbeeld(*m, u"Titel;Componist\nEtude;Czerny\nNocturne;Chopin\n"_s);
        o.g->log.clear();
        // Returns as soon as the storage waits; the write is then under way and the model is busy,
        // still in the preview.
        m->leesIn();
        QVERIFY(m->bezig());
        QVERIFY(!m->kanInlezen());
        QCOMPARE(m->stap(), Stap::voorbeeld);
        // A second press while busy must do nothing; the log at the end has a single write.
        m->leesIn();
        m->kiesSectie(WerkeninlezenModel::Sectie::nieuw);
        QCOMPARE(m->sectie(), Sectie::nieuw);
        // The run is still suspended here. What follows the gate may therefore no longer touch the
        // model and has to end in the store alone.
        m.reset();
        emit opslag->sluis.open();
        // Handles what was queued when the gate opened, so that the run has ended before the store
        // is looked at.
        QCoreApplication::processEvents();
        QCOMPARE(o.g->log, QStringList{u"bewaarWerken 2"_s});
        // Three works and Nocturne; Etude by Czerny was already there as W1.
        QCOMPARE(a->werken().size(), 4);
    }

    // A work that became a colleague's between the preview and the run is neither written nor counted.
    void geleendNietGeteld() {
        zetInleesbibliotheek(*o.store);
        WerkeninlezenModel m(*o.store);
        // When the preview is made nobody has a work G7, so the row counts as without a known Id
        // and is made once the box is on.
        naarHetVoorbeeld(m, u"Titel;Componist;Id\nEtude;Czerny;W1\nTango;Piazzolla;G7\n"_s);
        m.zetMaakZonderId(true);
        QCOMPARE(m.knoptekst(), u"1 bijwerken, 1 toevoegen"_s);
        // The work arrives as a colleague's after the preview, so the check has to be made again
        // at the moment of writing; what the preview worked out is out of date by then.
        o.store->zetGeleend(Administratie::WerkenPerEigenaar{
            {u"collega"_s, {inleesWerk(u"G7"_s, u"Tango"_s, u"Piazzolla"_s)}}});
        o.g->log.clear();
        m.leesIn();
        QCOMPARE(werkschrijfacties(o), QStringList{u"bewaarWerken W1"_s});
        // The line counts what was written, not what the button promised: there is no line for an
        // added work.
        QCOMPARE(m.gedaanregels(), QStringList{u"1 werk bijgewerkt"_s});
        QVERIFY(!o.store->werkMetId(u"G7"_s));
    }
};

// Starts a QCoreApplication without a display, so the model and what it uses have to do without
// widgets.
QTEST_GUILESS_MAIN(WerkeninlezenModelTest)
#include "WerkeninlezenModelTest.moc"
