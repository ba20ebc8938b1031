// The pupil import sheet without a display: files refused, unreadable, empty or of the wrong kind,
// lines of two encodings and UTF-16, the step moving on,
// the school year and its fall-backs, a late answer for a year no longer chosen, a failed load holding
// the run back; the column step's choices and checks; the preview's tiles and rows not taken over; the
// run and what the done step says, and the file of the rows that did not go in.
#include "../../Gebeurtenissen.h"
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "Geheugengrens.h"
#include "Vreemdebestanden.h"

#include "Kern/Administratie/Deelsbewaard.h"
#include "Kern/Basis/Asyncstroom.h"
#include "Kern/Basis/Csvtekst.h"
#include "Tarsendo/Importeren/ImportschermModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Stap = ImportschermModel::Stap;
using Sectie = ImportschermModel::Sectie;
using Soort = ImportschermModel::NietMee::Soort;

namespace {

// The one academy the lists refer to. They write "AV", the initials of its name, and "Jongeren",
// the label of the target group, while the store holds the id "A" and the key "jongere"; reading a
// row has to translate both. Grade 3 has three years for that group, written 3.1 to 3.3 in a list.
Academie importacademie() {
    Academie a;
    a.id = u"A"_s;
    a.naam = u"Academie Voorbeeldegem"_s;
    a.instrumenten = {{u"Piano"_s, u"Klavier"_s}};
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}};
    Academie::GraadDefinitie derde;
    derde.graad = 3;
    derde.leerjaren.insert(u"jongere"_s, {{3, 1}, {3, 2}, {3, 3}});
    a.graden = {derde};
    return a;
}

// Holds the bulk save until the test opens the gate.
class Poortbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Empty by default, so saves go straight through. A test sets it just before the save it wants
    // held, and closes the other end of the stream to let that save go on.
    std::optional<Asyncstroom<int>> schrijfpoort;
    // Waits for the gate, then hands over to the ordinary fake save. The answer of the gate is not
    // looked at, so a value and a closed stream both open it. The lists are parameters by value,
    // which the coroutine keeps while it waits.
    QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                   QList<Inschrijving> inschrijvingen,
                                                   Voortgang voortgang) override {
        if (schrijfpoort) {
            QCoro::Task<std::optional<int>> open = schrijfpoort->volgende();
            co_await open;
        }
        QCoro::Task<> schrijven =
            Nepbewaarplaats::bewaarLeerlingenEnInschrijvingen(leerlingen, inschrijvingen, voortgang);
        co_await schrijven;
    }
};

// Writes the first pupil and its enrolment, then fails, as a repository writing in batches does.
class Deelbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Logs the call and reports a partial save through the exception alone: the ids of the first
    // pupil and the first enrolment count as stored, the rest as refused. Both lists must hold at
    // least one element, since first() is called on them.
    QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                   QList<Inschrijving> inschrijvingen, Voortgang) override {
        g->log.append(u"bewaarLeerlingenEnInschrijvingen"_s);
        throw Deelsbewaard({leerlingen.first().id}, {inschrijvingen.first().id}, u"geweigerd"_s);
        // Not reached, but co_return is what makes this function a coroutine: the exception then
        // travels in the task to whoever awaits it instead of leaving the call itself.
        co_return;
    }
};

using Bewaarplaatsmaker = std::function<std::shared_ptr<Bewaarplaats>(std::shared_ptr<Nepgegevens>)>;

// A store viewing 2025 with one pupil, Lien Desmet (P1), enrolled that year.
struct Importopstelling {
    // The order of these members matters. They are initialised from top to bottom, and the
    // initialiser of `a` uses `o` and fills `eigen`, so both must exist by then; on destruction a
    // store in `eigen` goes before the set-up it was made from.
    Opstelling o;
    std::unique_ptr<Administratie> eigen;
    Administratie& a;
    // What the disk holds for these tests, by path. A path that is not in it stands for a file
    // that cannot be opened.
    QMap<QString, QByteArray> bestanden;

    // Without a maker the store comes from the standard set-up; with one it runs on the repository
    // the maker builds around the same fake data, so tests steer it through `o.g` in both cases.
    explicit Importopstelling(const Bewaarplaatsmaker& maker = {})
        : a(maker ? *(eigen = o.maakOp(maker(o.g))) : o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({importacademie()});
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Lien"_s, u"Desmet"_s)});
        Inschrijving e1 = inschrijving(u"E1"_s, u"P1"_s, 2025);
        e1.doelgroep = u"jongere"_s;
        e1.leerjaar = Leerjaar{3, 1};
        a.zetInschrijvingen({e1});
    }
    // The reader looks in `bestanden` at the moment of reading, so a test can add files after the
    // model is made. It holds a pointer to this object, which must therefore stay in place for as
    // long as the model may read.
    ImportschermModel::Bestandslezer lezer() {
        return [this](const QString& pad) -> std::optional<QByteArray> {
            // Tells a missing file from an empty one: value() alone would give empty bytes for
            // both, and the sheet has a different message for each.
            if (!bestanden.contains(pad))
                return std::nullopt;
            return bestanden.value(pad);
        };
    }
    // Handling the waiting events here lets the model finish reading the enrolments of its first
    // year, so tests start with them loaded.
    std::unique_ptr<ImportschermModel> model() {
        auto m = std::make_unique<ImportschermModel>(a, lezer());
        verwerkGebeurtenissen();
        return m;
    }
};

// The six columns that must be assigned, with no line break at the end, so rows added to it start
// with one. As field numbers they are 0, 1, 2, 4, 5 and 6: field 3 is not in this header, and the
// tests that assign by number rely on that.
const QByteArray kop = "Academie;Familienaam;Voornaam;Vak;Leerjaar;Doelgroep";

// The ids of a pupil's enrolments in one year, as the store holds them.
QStringList inschrijvingenVan(const Administratie& a, const QString& leerlingId, Schooljaar jaar) {
    QStringList ids;
    for (const Inschrijving& i : a.inschrijvingen())
        if (i.leerlingId == leerlingId && i.schooljaar == jaar)
            ids.append(i.id);
    return ids;
}

} // namespace

class ImportschermModelTest : public QObject {
    Q_OBJECT

private slots:
    // An empty `fout` means that no message is expected. The refused paths ending in .XLSX or
    // without an extension get the same good list as the accepted ones, so their refusal rests on
    // the name alone.
    void bestandLezen_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("fout");
        QTest::addColumn<int>("stap");
        QTest::newRow("rekenblad in hoofdletters") << u"/x/lijst.XLSX"_s
                                                   << u"Een .xlsx-bestand kan de app niet lezen. Open het in "
                                                      u"Excel of LibreOffice Calc en bewaar het als CSV; "
                                                      u"daarna lukt het wel."_s
                                                   << int(Stap::bron);
        QTest::newRow("zonder extensie") << u"/x/lijst"_s
                                         << u"Een .-bestand kan de app niet lezen. Open het in Excel of "
                                            u"LibreOffice Calc en bewaar het als CSV; daarna "
                                            u"lukt het wel."_s
                                         << int(Stap::bron);
        QTest::newRow("TXT") << u"/x/lijst.TXT"_s << QString() << int(Stap::kolommen);
        QTest::newRow("Tab") << u"/x/lijst.Tab"_s << QString() << int(Stap::kolommen);
        QTest::newRow("onleesbaar") << u"/x/weg.csv"_s << u"Het bestand kon niet geopend worden."_s
                                    << int(Stap::bron);
        QTest::newRow("leeg") << u"/x/leeg.csv"_s << u"Er staan geen rijen in deze lijst."_s
                              << int(Stap::bron);
        QTest::newRow("witregels") << u"/x/wit.csv"_s << u"Er staan geen rijen in deze lijst."_s
                                   << int(Stap::bron);
        // The reader gave more than a list holds (the file grew after its size was asked).
        QTest::newRow("te groot gelezen") << u"/x/groot.csv"_s
                                          << u"\u201Cgroot.csv\u201D is groter dan 5 MB; zo groot is geen "
                                             u"lijst. Kies het bestand met je lijst."_s
                                          << int(Stap::bron);
    }
    void bestandLezen() {
        QFETCH(QString, pad);
        QFETCH(QString, fout);
        QFETCH(int, stap);
        Importopstelling s;
        const QByteArray lijst = kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren\n";
        // /x/weg.csv is absent from the map, so reading it fails. The list in groot.csv is
        // followed by `grootste` line breaks, which puts it over the limit by the length of the
        // list itself.
        s.bestanden = {{u"/x/lijst.XLSX"_s, lijst},
                       {u"/x/lijst"_s, lijst},
                       {u"/x/lijst.TXT"_s, lijst},
                       {u"/x/lijst.Tab"_s, lijst},
                       {u"/x/leeg.csv"_s, QByteArray()},
                       {u"/x/wit.csv"_s, "\n  \n\n"},
                       {u"/x/groot.csv"_s, lijst + QByteArray(Importbestand::grootste, '\n')}};
        auto m = s.model();
        const bool gelezen = m->leesBestand(pad);
        QCOMPARE(m->fout().value_or(QString()), fout);
        QCOMPARE(int(m->stap()), stap);
        // True means the file could be read, not that it had rows: leeg.csv gives true with a
        // message and stays on the source step, weg.csv gives false.
        QCOMPARE(gelezen, fout.isEmpty() || fout.startsWith(u"Er staan"_s));
        if (stap == int(Stap::kolommen)) {
            // Read and moved on at once, with the proposal and the outcome.
            QVERIFY(m->kopregel());
            QCOMPARE(m->raster().size(), 2);
            QCOMPARE(m->resultaat().nieuwe.size(), 1);
            QVERIFY(m->kanNaarVoorbeeld());
        }
        // Only an empty file is shown as read; white space alone leaves nothing to assign.
        QCOMPARE(m->bestandsnaam().has_value(), gelezen);
        QCOMPARE(m->kanKolommenToewijzen(), gelezen && !pad.contains(u"wit"_s) && !pad.contains(u"leeg"_s));
    }

    // A file larger than any list is refused before a byte of it is read: a sheet that read it all
    // took gigabytes, or ended the program.
    void groteBestandenOngelezen_data() {
        // Two sizes over the limit: one byte too many, and 500 × 1024 × 1024 = 524,288,000 bytes,
        // far more than the 64 MiB of memory allowed below. The cast gives the second value the
        // column's type, which the row needs.
        QTest::addColumn<qint64>("grootte");
        QTest::newRow("net te groot") << Importbestand::grootste + 1;
        QTest::newRow("500 MiB") << qint64(500) * 1024 * 1024;
    }
    void groteBestandenOngelezen() {
        QFETCH(qint64, grootte);
        QTemporaryDir map;
        const QString pad = map.filePath(u"leerlingen.csv"_s);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly) && bestand.resize(grootte)); // sparse: no disk taken
        bestand.close();
        Importopstelling s;
        ImportschermModel m(s.a, ImportschermModel::schijflezer());
        // The checks after this line run in the limited child; 64 << 20 is 67,108,864 bytes. Where
        // inKind gives false there is nothing left to do.
        if (!Geheugengrens::inKind(64 << 20))
            return;
        QVERIFY(!m.leesBestand(pad));
        QCOMPARE(m.fout(), Importbestand::teGroot(u"leerlingen.csv"_s));
        QVERIFY(!m.bestandsnaam());
        QCOMPARE(m.stap(), Stap::bron);
    }

    // A file from outside as it comes: lines from two exports each read as what they are, UTF-16 as
    // UTF-16; a line of two encodings, random bytes and pictures named ".csv" refused with the reason,
    // in a child with a limit on its memory.
    void bestandVanBuiten_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("fout");
        QTest::addColumn<QStringList>("namen");
        const QString lijst =
            QString::fromLatin1(kop) +
            u"\r\nAV;Maes;Noé;Piano;3.2;Jongeren\r\nAV;Peeters;Chloë;Piano;3.1;Jongeren\r\n"_s;
        const QStringList namen{u"Noé Maes"_s, u"Chloë Peeters"_s};
        const QString geenLijst = u"\u201Ca.csv\u201D is geen tekstlijst: er staat iets anders in, zoals een "
                                  u"foto. Open je lijst in Excel of LibreOffice Calc en bewaar ze als CSV; "
                                  u"daarna lukt het wel."_s;
        QTest::newRow("utf-8") << lijst.toUtf8() << QString() << namen;
        // For é and ë Latin-1 and Windows-1252 use the same bytes, E9 and EB, so toLatin1 gives a
        // valid file of the latter.
        QTest::newRow("windows-1252") << lijst.toLatin1() << QString() << namen;
        // One line has é as the two bytes C3 A9, the next ë as the single byte EB. Read as UTF-8
        // the whole file has an invalid byte, read as Windows-1252 it turns Noé into "NoÃ©"; a
        // choice per line gives both names.
        QTest::newRow("utf-8 en windows-1252") << kop + "\r\nAV;Maes;No\xC3\xA9;Piano;3.2;Jongeren\r\n"
                                                        "AV;Peeters;Chlo\xEB;Piano;3.1;Jongeren\r\n"
                                               << QString() << namen;
        // Without the mark nothing announces the encoding, so it has to be recognised from the
        // bytes; this row and the next also cover both byte orders.
        QTest::newRow("utf-16 zonder byte-order mark")
            << Vreemdebestanden::alsUtf16(lijst, QSysInfo::LittleEndian, false) << QString() << namen;
        QTest::newRow("utf-16") << Vreemdebestanden::alsUtf16(lijst, QSysInfo::BigEndian, true) << QString()
                                << namen;
        QTest::newRow("twee tekensets in een regel")
            << kop + "\nAV;Maes;No\xC3\xA9;Piano;3.2;Jongeren\nAV;Peeters;Chlo\xEB No\xC3\xA9;Piano;3.1;"
                     "Jongeren\n"
            << u"In regel 3 staan letters in twee tekensets door elkaar (UTF-8 en Windows-1252), zodat niet "
               u"zeker is hoe de namen gespeld zijn; er is niets gelezen. Kijk de letters met accenten in "
               u"die "
               u"regel na, bewaar de lijst als CSV (UTF-8) en kies ze opnieuw."_s
            << QStringList();
        // 200 × 1024 = 204,800 bytes is well below the size limit, so the refusal comes from the
        // content.
        QTest::newRow("willekeurige bytes")
            << Vreemdebestanden::willekeurig(200 * 1024) << geenLijst << QStringList();
        QTest::newRow("png") << Vreemdebestanden::beeld("png") << geenLijst << QStringList();
        QTest::newRow("jpeg") << Vreemdebestanden::beeld("jpeg") << geenLijst << QStringList();
    }
    void bestandVanBuiten() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, fout);
        QFETCH(QStringList, namen);
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, inhoud);
        auto m = s.model();
        if (!Geheugengrens::inKind(64 << 20))
            return;
        QCOMPARE(m->leesBestand(u"/x/a.csv"_s), fout.isEmpty());
        QCOMPARE(m->fout().value_or(QString()), fout);
        QCOMPARE(m->bestandsnaam().has_value(), fout.isEmpty());
        if (!fout.isEmpty()) {
            QCOMPARE(m->stap(), Stap::bron);
            QVERIFY(!m->kanKolommenToewijzen());
            return;
        }
        QCOMPARE(m->telregel(), u"2 rijen, 6 kolommen"_s);
        m->naarVoorbeeld();
        QStringList gelezen;
        for (const Leerlingimport::Ingelezen& rij : m->resultaat().nieuwe)
            gelezen.append(rij.leerling.voornaam + u' ' + rij.leerling.familienaam);
        QCOMPARE(gelezen, namen);
    }

    // "Jo"an" in the third of ten rows: its quote counts as a character, all ten rows come in, and
    // both steps say which row to look at.
    void aanhalingstekenNergensGesloten() {
        Importopstelling s;
        QByteArray lijst = kop;
        for (int i = 1; i <= 10; ++i)
            lijst += "\nAV;Peeters;" + (i == 3 ? QByteArray("Jo\"an") : "Kind" + QByteArray::number(i)) +
                     ";Piano;3.2;Jongeren";
        s.bestanden.insert(u"/x/a.csv"_s, lijst);
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        const QString melding = u"Het aanhalingsteken in regel 4 wordt nergens gesloten. Het is als gewoon "
                                u"teken gelezen, zodat de regels erna niet verloren gaan; kijk regel 4 na "
                                u"voor je verdergaat."_s;
        QCOMPARE(m->meldingen(), QStringList{melding});
        m->naarVoorbeeld();
        QCOMPARE(m->aanhalingstekenmelding(), melding);
        QCOMPARE(m->resultaat().nieuwe.size(), 10);
        QCOMPARE(m->resultaat().nieuwe[2].regelnummer, 4);
        QCOMPARE(m->resultaat().nieuwe[2].leerling.voornaam, u"Jo\"an"_s);
        QCOMPARE(m->importknoptekst(), u"10 aanmaken"_s);
        // A list whose quotes all close says nothing.
        s.bestanden.insert(u"/x/b.csv"_s, kop + "\nAV;Peeters;\"Jo\"\"an\";Piano;3.2;Jongeren");
        // Read by the same model, which still has the first list's message; a new list must clear
        // it. The doubled quotes inside a quoted cell stand for one quote and close nothing.
        QVERIFY(m->leesBestand(u"/x/b.csv"_s));
        QVERIFY(!m->aanhalingstekenmelding());
        QVERIFY(m->meldingen().isEmpty());
    }

    // A quote that opens a first name on line 2 and closes on line 4 makes a valid cell, which takes two
    // pupils into it: both steps name its lines. The note keeps its lines and says nothing, so the
    // message follows the assignment.
    void celOverMeerRegels() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s,
                           kop + ";Notitie\nAV;Peeters;\"Lotte\nAV;Maes;No\xC3\xA9;Piano;3.2;"
                                 "Jongeren;\nAV;Claes;Bo\";Piano;3.2;Jongeren;\"Eerste\nTweede\"\n");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        const QString melding = u"Het aanhalingsteken in regel 2 wordt pas in regel 4 gesloten, zodat die "
                                u"regels samen \u00E9\u00E9n cel zijn. Die cel komt in Voornaam terecht, op "
                                u"\u00E9\u00E9n regel; kijk regel 2 tot 4 na voor je verdergaat."_s;
        QCOMPARE(m->meldingen(), QStringList{melding});
        m->naarVoorbeeld();
        QCOMPARE(m->aanhalingstekenmelding(), melding);
        QCOMPARE(m->resultaat().nieuwe.size(), 1);
        QCOMPARE(m->resultaat().nieuwe.first().leerling.voornaam,
                 u"Lotte AV;Maes;No\u00E9;Piano;3.2;Jongeren; AV;Claes;Bo"_s);
        m->terug();
        // Counted from the end of the field list; the check of the key after it makes a changed
        // field order fail here, before another field is assigned by mistake.
        const qsizetype notitie = Leerlingimport::kolommen().size() - 2;
        QCOMPARE(Leerlingimport::kolommen()[notitie].sleutel, u"Notitie"_s);
        m->kiesKolom(2, notitie);
        QVERIFY(!m->aanhalingstekenmelding());
    }

    // NUL, ESC and the like in a cell reach no stored name; the note keeps its lines.
    void stuurtekensNietInNamen() {
        Importopstelling s;
        // The _ba suffix keeps the literal's full length; as a plain C string it would end at the
        // NUL inside "Lotte". Of the escape sequence the ESC byte alone is dropped, so "[0m"
        // remains in the name as ordinary text.
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Notitie\nAV;Pee\x1B[0mters;\"Lo\x00tte\nMarie\";Piano;3.2;"
                                                "Jongeren;\"Eerste\x07\nTweede\"\n"_ba);
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        QCOMPARE(m->resultaat().nieuwe.size(), 1);
        const Leerling& leerling = m->resultaat().nieuwe.first().leerling;
        QCOMPARE(leerling.familienaam, u"Pee[0mters"_s);
        QCOMPARE(leerling.voornaam, u"Lotte Marie"_s);
        QCOMPARE(leerling.notitie, u"Eerste\nTweede"_s);
    }

    // Two kinds of failure, a file that cannot be opened and an extension that is refused, must
    // both leave the name, grid and step of the list read before.
    void mislukteLezingLaatVorigeStaan() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren\n");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        const QList<QStringList> raster = m->raster();
        m->terug();
        QVERIFY(!m->leesBestand(u"/x/weg.csv"_s));
        QVERIFY(!m->leesBestand(u"/x/b.numbers"_s));
        QCOMPARE(m->bestandsnaam(), u"a.csv"_s);
        QCOMPARE(m->raster(), raster);
        QCOMPARE(m->stap(), Stap::bron);
        // "Terug" cleared nothing: "Kolommen toewijzen" proposes the assignment afresh.
        m->kiesKolom(-1, 1);
        // Familienaam has just lost its column, -1 meaning none. Processing the text again takes
        // the proposal from the header, so field 1 has column 1 back.
        m->verwerkTekst();
        QCOMPARE(m->stap(), Stap::kolommen);
        QCOMPARE(m->gekozenKolom(1), 1);
    }

    // The current year is 2025 in this set-up, and the sheet offers that year and the next. A
    // store viewing 2022 is outside that choice, so the sheet starts at 2025 instead.
    void schooljaar_data() {
        QTest::addColumn<qint64>("inBeeld");
        QTest::addColumn<qint64>("verwacht");
        QTest::newRow("dit jaar") << qint64(2025) << qint64(2025);
        QTest::newRow("volgend jaar") << qint64(2026) << qint64(2026);
        QTest::newRow("ander jaar: vandaag") << qint64(2022) << qint64(2025);
    }
    void schooljaar() {
        QFETCH(qint64, inBeeld);
        QFETCH(qint64, verwacht);
        Importopstelling s;
        s.a.zetSchooljaar(Schooljaar{inBeeld});
        auto m = s.model();
        QCOMPARE(m->gekozenSchooljaar(), Schooljaar{verwacht});
        QCOMPARE(m->schooljaren(), (QList{Schooljaar{2025}, Schooljaar{2026}}));
        QCOMPARE(m->schooljaarnaam(Schooljaar{2025}), u"2025–2026 (nu)"_s);
        QCOMPARE(m->schooljaarnaam(Schooljaar{2026}), u"2026–2027"_s);
        m->kiesSchooljaar(Schooljaar{2026});
        QCOMPARE(m->gekozenSchooljaar(), Schooljaar{2026});
    }

    // The answer for a year chosen earlier comes after the answer for the year chosen now: dropped.
    void lateLadingVervalt() {
        Importopstelling s;
        Inschrijving ander = inschrijving(u"E9"_s, u"P1"_s, 2026);
        // E9 is in the repository and not in the store; if the late answer were accepted, it would
        // take the place of E1 in the checks below.
        s.o.g->anderJaar.insert(Schooljaar{2026}, {ander});
        s.bestanden.insert(u"/x/a.csv"_s, kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren\n");
        auto m = s.model();
        QVERIFY(m->inschrijvingenGeladen());
        QCOMPARE(ids(m->inschrijvingenVanJaar()), QStringList{u"E1"_s});
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));

        // Two ends of one stream: reads in the fake repository wait at `poort` until `bron` is
        // closed. This keeps the 2026 answer back while 2025 is chosen again.
        auto [poort, bron] = Asyncstroom<int>::maak();
        s.o.g->poort = poort;
        m->kiesSchooljaar(Schooljaar{2026});
        QVERIFY(!m->inschrijvingenGeladen());
        QVERIFY(!m->kanImporteren());
        QCOMPARE(m->laadmelding(), u"De inschrijvingen van 2026–2027 worden gelezen…"_s);
        m->kiesSchooljaar(Schooljaar{2025}); // the store's own year answers at once
        QVERIFY(m->inschrijvingenGeladen());
        bron.sluit();
        verwerkGebeurtenissen();
        QCOMPARE(m->gekozenSchooljaar(), Schooljaar{2025});
        QCOMPARE(ids(m->inschrijvingenVanJaar()), QStringList{u"E1"_s});
        QVERIFY(m->inschrijvingenGeladen());
        QVERIFY(m->kanImporteren());
        QCOMPARE(m->resultaat().nieuwe.first().inschrijving->schooljaar, Schooljaar{2025});
    }

    // Without the year's enrolments an update could enrol a pupil a second time: the run waits.
    void mislukteLadingHoudtTegen() {
        Importopstelling s;
        s.o.g->lezenFaaltVoor.insert(Schooljaar{2026});
        // The Id P1 makes this row an update, the case in which the model must know the pupil's
        // enrolments of that year.
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\nAV;Desmet;Lien;Piano;3.2;Jongeren;P1\n");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->kiesSchooljaar(Schooljaar{2026});
        verwerkGebeurtenissen();
        QVERIFY(m->laadFaalde());
        m->naarVoorbeeld();
        QCOMPARE(m->resultaat().bijwerkingen.size(), 1);
        QCOMPARE(m->importknoptekst(), u"1 bijwerken"_s);
        QVERIFY(!m->kanImporteren());
        QVERIFY(
            m->laadmelding()->startsWith(u"De inschrijvingen van 2026–2027 konden niet gelezen worden"_s));
        // Called although kanImporteren is false: the run has to check for itself, and the empty
        // list of writes shows that it stopped before the repository.
        wacht(m->importeer());
        QCOMPARE(m->stap(), Stap::voorbeeld);
        QVERIFY(s.o.schrijfacties().isEmpty());

        // Choosing the year again tries once more.
        s.o.g->lezenFaaltVoor.clear();
        m->kiesSchooljaar(Schooljaar{2026});
        verwerkGebeurtenissen();
        QVERIFY(m->inschrijvingenGeladen());
        QVERIFY(m->kanImporteren());
    }

    // The store's year in view changes while the sheet is open: the sheet reads that year's enrolments,
    // so an update row of a pupil enrolled there keeps her one enrolment.
    void volgtHetJaarVanDeStore() {
        Importopstelling s;
        Inschrijving e9 = inschrijving(u"E9"_s, u"P1"_s, 2026);
        e9.doelgroep = u"jongere"_s;
        e9.leerjaar = Leerjaar{3, 2};
        s.a.zetInschrijvingen(s.a.inschrijvingen() + QList{e9});
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\nAV;Desmet;Lien;Piano;3.2;Jongeren;P1\n");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        QCOMPARE(ids(m->inschrijvingenVanJaar()), QStringList{u"E1"_s});
        s.a.zetSchooljaar(Schooljaar{2026});
        verwerkGebeurtenissen();
        QCOMPARE(m->gekozenSchooljaar(), Schooljaar{2026});
        QVERIFY(m->inschrijvingenGeladen());
        QCOMPARE(ids(m->inschrijvingenVanJaar()), QStringList{u"E9"_s});
        m->naarVoorbeeld();
        QCOMPARE(m->resultaat().bijwerkingen.size(), 1);
        const std::optional<Inschrijving>& bij = m->resultaat().bijwerkingen.first().inschrijving;
        // The update may carry no enrolment; if it carries one, it must reuse E9's id, since a new
        // id would be a second enrolment for the same pupil and year.
        QVERIFY(!bij || bij->id == u"E9"_s);
        wacht(m->importeer());
        QCOMPARE(m->stap(), Stap::gedaan);
        QCOMPARE(inschrijvingenVan(s.a, u"P1"_s, Schooljaar{2026}), QStringList{u"E9"_s});

        // A year chosen in the sheet stays chosen when the store's year moves on.
        m->kiesSchooljaar(Schooljaar{2026});
        // Until the call above the sheet merely followed the store to 2026. Choosing the same year
        // by hand leaves the year as it was, but ends the following.
        s.a.zetSchooljaar(Schooljaar{2025});
        verwerkGebeurtenissen();
        QCOMPARE(m->gekozenSchooljaar(), Schooljaar{2026});
        QCOMPARE(ids(m->inschrijvingenVanJaar()), QStringList{u"E9"_s});
    }

    // The year in view is chosen from elsewhere while the sheet is open, its enrolments only in the
    // repository: the sheet takes them once they are read, never the year before's, so an update row
    // keeps the pupil's one enrolment there.
    void volgtHetGekozenJaar() {
        Importopstelling s;
        Inschrijving e9 = inschrijving(u"E9"_s, u"P1"_s, 2026);
        e9.doelgroep = u"jongere"_s;
        e9.leerjaar = Leerjaar{3, 2};
        // The constructor filled the store directly. The fake repository gets the same academies
        // and pupils, so that a read from it finds P1 and academy A as well.
        s.o.g->academies = s.a.academies();
        s.o.g->leerlingen = s.a.leerlingen();
        s.o.g->anderJaar.insert(Schooljaar{2026}, {e9});
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\nAV;Desmet;Lien;Piano;3.2;Jongeren;P1\n");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        QCOMPARE(ids(m->inschrijvingenVanJaar()), QStringList{u"E1"_s});

        auto [poort, bron] = Asyncstroom<int>::maak();
        s.o.g->poort = poort;
        // The task starts at once and stops at the gate; keeping it in a variable lets the test
        // look at the state in between and wait for its end later.
        QCoro::Task<> kiezen = s.a.kiesSchooljaar(Schooljaar{2026});
        verwerkGebeurtenissen();
        // The sheet shows the new year at once but counts its enrolments as not loaded. If it kept
        // E1 as loaded, a run started now would see no 2026 enrolment for P1 and add one.
        QCOMPARE(m->gekozenSchooljaar(), Schooljaar{2026});
        QVERIFY(!m->inschrijvingenGeladen());
        QVERIFY(!m->kanImporteren());
        s.o.g->poort.reset();
        bron.sluit();
        wacht(std::move(kiezen));
        verwerkGebeurtenissen();
        QCOMPARE(s.a.schooljaar(), Schooljaar{2026});
        QVERIFY(m->inschrijvingenGeladen());
        QCOMPARE(ids(m->inschrijvingenVanJaar()), QStringList{u"E9"_s});

        m->naarVoorbeeld();
        QCOMPARE(m->resultaat().bijwerkingen.size(), 1);
        QVERIFY(m->resultaat().nieuwe.isEmpty());
        wacht(m->importeer());
        QCOMPARE(m->stap(), Stap::gedaan);
        QCOMPARE(inschrijvingenVan(s.a, u"P1"_s, Schooljaar{2026}), QStringList{u"E9"_s});
    }

    // An enrolment of the sheet's year reaches the store while the sheet is open (a sync from another
    // computer, another window enrolling her): the preview builds on it, and the run writes no second
    // one for the pupil.
    void volgtDeInschrijvingenVanDeStore_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<bool>("ingelezen"); // whether the file is read before the enrolment arrives
        QTest::newRow("jaar in beeld, in het voorbeeld") << qint64(2025) << true;
        QTest::newRow("jaar in beeld, voor het bestand") << qint64(2025) << false;
        QTest::newRow("volgend jaar, in het voorbeeld") << qint64(2026) << true;
    }
    void volgtDeInschrijvingenVanDeStore() {
        QFETCH(qint64, jaar);
        QFETCH(bool, ingelezen);
        Importopstelling s;
        // P2 has no enrolment yet, so the update prepared from the file contains a new one until
        // E2 arrives.
        s.a.zetLeerlingen(s.a.leerlingen() + QList{leerling(u"P2"_s, u"A"_s, u"Jan"_s, u"Peeters"_s)});
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\nAV;Peeters;Jan;Piano;3.2;Jongeren;P2\n");
        auto m = s.model();
        if (jaar != 2025) {
            m->kiesSchooljaar(Schooljaar{jaar});
            verwerkGebeurtenissen();
        }
        QVERIFY(m->inschrijvingenGeladen());
        // A failing QVERIFY in a lambda returns from the lambda and not from the test: the failure
        // is recorded, but the test function goes on after the call.
        const auto leesIn = [&] {
            QVERIFY(m->leesBestand(u"/x/a.csv"_s));
            m->naarVoorbeeld();
        };
        if (ingelezen) {
            leesIn();
            QVERIFY(m->resultaat().bijwerkingen.first().inschrijving);
        }

        Inschrijving e2 = inschrijving(u"E2"_s, u"P2"_s, jaar);
        e2.doelgroep = u"jongere"_s;
        e2.leerjaar = Leerjaar{3, 2};
        // Two ways for E2 to arrive: for the year in view the store's whole list is replaced, for
        // the next year a single enrolment is saved. The sheet has to notice both.
        if (jaar == 2025)
            s.a.zetInschrijvingen(s.a.inschrijvingen() + QList{e2});
        else
            s.a.bewaarInschrijving(e2);
        verwerkGebeurtenissen();
        if (!ingelezen)
            leesIn();
        QVERIFY(m->inschrijvingenGeladen());
        QVERIFY(ids(m->inschrijvingenVanJaar()).contains(u"E2"_s));
        QCOMPARE(m->resultaat().bijwerkingen.size(), 1);
        const std::optional<Inschrijving>& bij = m->resultaat().bijwerkingen.first().inschrijving;
        QVERIFY(!bij || bij->id == u"E2"_s);
        QVERIFY(m->kanImporteren());
        wacht(m->importeer());
        QCOMPARE(m->stap(), Stap::gedaan);
        QCOMPARE(inschrijvingenVan(s.a, u"P2"_s, Schooljaar{jaar}), QStringList{u"E2"_s});
    }

    void sjabloon() {
        Importopstelling s;
        auto m = s.model();
        m->downloadSjabloon();
        QCOMPARE(m->bestandsnaamVoorstel(), u"leerlingen-sjabloon"_s);
        const QList<QStringList> rijen = csvRijen(bestandstekst(m->teBewaren()->tekst.toUtf8()));
        QCOMPARE(rijen.size(), 2);
        QCOMPARE(rijen.first().size(), 16);
        QVERIFY(!rijen.first().contains(u"Id"_s));
        // Reports the end of the save. Without a message the pending text is dropped and no error
        // shown; with one, as further on, the message becomes the sheet's error.
        m->bewaardAfgehandeld(std::nullopt);
        QVERIFY(!m->teBewaren());
        QVERIFY(!m->fout());
        m->downloadSjabloon();
        m->bewaardAfgehandeld(u"Het bestand kon niet worden bewaard."_s);
        QCOMPARE(m->fout(), u"Het bestand kon niet worden bewaard."_s);
    }

    void grootBestand() {
        Importopstelling s;
        QByteArray lijst = kop;
        // One row over the limit for the notice. The number in each family name keeps the rows
        // apart, so that none is skipped as a duplicate and all of them count as new.
        for (int i = 0; i < ImportschermModel::groteLijst + 1; ++i)
            lijst += "\nAV;Peeters" + QByteArray::number(i) + ";Lotte;Piano;3.2;Jongeren";
        s.bestanden.insert(u"/x/groot.csv"_s, lijst);
        auto m = s.model();
        QVERIFY(!m->grootBestandmelding());
        QVERIFY(m->leesBestand(u"/x/groot.csv"_s));
        QVERIFY(m->grootBestandmelding()->contains(QString::number(ImportschermModel::groteLijst + 1)));
        QCOMPARE(m->resultaat().nieuwe.size(), ImportschermModel::groteLijst + 1);
    }

    // Column step ------------------------------------------------------------------------------------

    void telregelEnMeldingen_data() {
        QTest::addColumn<QByteArray>("lijst");
        QTest::addColumn<QString>("telregel");
        QTest::addColumn<QStringList>("meldingen");
        QTest::newRow("alleen titels")
            << kop << u"0 rijen, 6 kolommen"_s
            << QStringList{u"Geen gegevensrijen gevonden. Staat de kopregel misschien "
                           u"aangevinkt terwijl er alleen titels zijn?"_s};
        // One row has no academy, two name an unknown one and Lien Desmet is already in the store.
        // The single extra cell in the third row makes it 7 columns, as the widest row counts, not
        // the header.
        QTest::newRow("enkelvoud")
            << kop + "\n;Claes;Bo;Piano;3.1;Jongeren\nMuziekschool;Maes;An;Piano;3.1;Jongeren\n"
                     "Muziekschool;Maes;Bo;Piano;3.1;Jongeren;extra\nAV;Desmet;Lien;Piano;3.1;Jongeren"
            << u"4 rijen, 7 kolommen"_s
            << QStringList{
                   u"1 rij heeft geen academie en gaat er niet in."_s,
                   u"Academie ‘Muziekschool’ bestaat niet — 2 rijen gaan er niet in. Kijk de schrijfwijze "
                   u"na: de volledige naam of de afkorting."_s,
                   u"1 rij wordt overgeslagen: die bestaat al of komt meermaals voor."_s};
        // Two rows are skipped for different reasons: Lien Desmet is in the store, and
        // "peeters;lotte" repeats "Peeters;Lotte", since case makes no difference. The first Lotte
        // is not among the skipped ones.
        QTest::newRow("meervoud")
            << kop + "\n;Claes;Bo;Piano;3.1;Jongeren\n;Claes;An;Piano;3.1;Jongeren\nX;Maes;An;Piano;3.1;"
                     "Jongeren\n"
                     "AV;Desmet;Lien;Piano;3.1;Jongeren\nAV;Peeters;Lotte;Piano;3.1;Jongeren\n"
                     "AV;peeters;lotte;Piano;3.1;Jongeren"
            << u"6 rijen, 6 kolommen"_s
            << QStringList{u"2 rijen hebben geen academie en gaan er niet in."_s,
                           u"Academie ‘X’ bestaat niet — 1 rij gaat er niet in. Kijk de schrijfwijze na: de "
                           u"volledige naam of de afkorting."_s,
                           u"2 rijen worden overgeslagen: die bestaan al of komen meermaals voor."_s};
        // A lone word is not taken for a header, so it counts as a row and each of the six
        // required fields still lacks a column.
        QTest::newRow("zonder kopregel") << QByteArray("Lotte") << u"1 rij, 1 kolom"_s
                                         << QStringList{u"Wijs nog een kolom toe aan: Academie, Familienaam, "
                                                        u"Voornaam, Vak, Leerjaar, Doelgroep."_s};
    }
    void telregelEnMeldingen() {
        QFETCH(QByteArray, lijst);
        QFETCH(QString, telregel);
        QFETCH(QStringList, meldingen);
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, lijst);
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        QCOMPARE(m->telregel(), telregel);
        QCOMPARE(m->meldingen(), meldingen);
        // Rows with problems do not hold back the preview; having no data rows, or required fields
        // without a column, does.
        QCOMPARE(m->kanNaarVoorbeeld(), m->gegevensrijen().size() > 0 && !lijst.startsWith("Lotte"));
    }

    // By code point after composition: capitals first, accented letters after every plain one.
    void onbekendeAcademiesOpCodepunt() {
        Importopstelling s;
        // The third name starts with E and a separate accent, bytes CC 81. Composed, that is É,
        // code point C9, which comes after k, 6B; sorted as it stands, the E, 45, would put it
        // between Ateljee and Muziekschool. The message still shows the name as the file spells
        // it.
        s.bestanden.insert(u"/x/a.csv"_s, kop + "\nMuziekschool;A;B;Piano;3.1;Jongeren\n"
                                                "kunstacademie Oost;A;C;Piano;3.1;Jongeren\n"
                                                "E\xCC\x81\xC3\xA9nklank;A;D;Piano;3.1;Jongeren\n"
                                                "Ateljee;A;E;Piano;3.1;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        QStringList namen;
        for (const QString& melding : m->meldingen())
            namen.append(melding.section(u'‘', 1).section(u'’', 0, 0));
        QCOMPARE(namen, (QStringList{u"Ateljee"_s, u"Muziekschool"_s, u"kunstacademie Oost"_s,
                                     u"E\u0301énklank"_s}));
    }

    // kiesKolom takes the column first and the field second, gekozenKolom takes a field and gives
    // its column. -1 is no column, which is also the answer for a field that does not exist.
    void kolomKiezen() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        QCOMPARE(m->gekozenKolom(1), 1);
        QCOMPARE(m->gekozenKolom(99), -1);
        // Voornaam takes the column of Familienaam, which lets go.
        m->kiesKolom(1, 2);
        QCOMPARE(m->gekozenKolom(2), 1);
        QCOMPARE(m->gekozenKolom(1), -1);
        QVERIFY(m->ontbreekt(1));
        QVERIFY(!m->ontbreekt(2));
        QCOMPARE(m->meldingen(), QStringList{u"Wijs nog een kolom toe aan: Familienaam."_s});
        QVERIFY(!m->kanNaarVoorbeeld());
        QVERIFY(m->resultaat().nieuwe.isEmpty()); // recomputed: Familienaam is read from no column
        // An optional field let go is no longer missing anything.
        m->kiesKolom(-1, 7);
        QVERIFY(!m->ontbreekt(7));
        m->kiesKolom(3, 99); // no such field: nothing happens
        QCOMPARE(m->gekozenKolom(3), -1);
    }

    void kopregelSchakelaar() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->kiesKolom(3, 14); // Vereniging takes Vak's column by hand
        const QList<qsizetype> toewijzing = m->toewijzing();
        // Turning the header off makes its line a data row but leaves the assignment as it is, the
        // choice made by hand included.
        m->zetKopregel(false);
        QCOMPARE(m->toewijzing(), toewijzing);
        QCOMPARE(m->gegevensrijen().size(), 2);
        QCOMPARE(m->telregel(), u"2 rijen, 6 kolommen"_s);
        QCOMPARE(m->resultaat().ongeldig.size() + m->resultaat().nieuwe.size(), 2);
        // Back on: only fields without a column take one, never one already in use.
        m->kiesKolom(-1, 0);
        // Academie finds its column 0 again through its title. Vak, field 4, stays without one:
        // its title is over column 3, which Vereniging holds.
        m->zetKopregel(true);
        QCOMPARE(m->gekozenKolom(0), 0);
        QCOMPARE(m->gekozenKolom(4), -1);
        QCOMPARE(m->gekozenKolom(14), 3);
        QCOMPARE(m->gegevensrijen().size(), 1);
    }

    void kolomnamen() {
        Importopstelling s;
        const QByteArray lang = "Familienaam van de leerling zoals op het inschrijvingsformulier";
        // Four kinds of title: short, too long, empty, and long with an accent as a separate
        // character. The third column is empty in every row, so nothing but its number can name
        // it. Names are cut at 30 letters as a reader counts them: in the fourth that is R, é and
        // 28 times e, although it makes 31 code units.
        s.bestanden.insert(u"/x/a.csv"_s, "Academie;" + lang + ";;Re\xCC\x81" + QByteArray(40, 'e') +
                                              "\nAV;Peeters;;x\n;;;y");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        QCOMPARE(m->aantalKolommen(), 4);
        QCOMPARE(m->kolomkeuzenaam(0), u"Kolom 1: Academie"_s);
        QCOMPARE(m->kolomkeuzenaam(1), u"Kolom 2: "_s + QString::fromUtf8(lang).left(30));
        QCOMPARE(m->kolomkeuzenaam(2), u"Kolom 3"_s);
        // Graphemes: the accent belongs to its letter.
        QCOMPARE(m->kolomkeuzenaam(3), u"Kolom 4: Re\u0301"_s + QString(28, u'e'));
        m->zetKopregel(false);
        QCOMPARE(m->kolomkeuzenaam(1), u"Kolom 2: "_s + QString::fromUtf8(lang).left(30));
        m->zetKopregel(true);
        m->zetKopregel(false);
        QCOMPARE(m->kolomvoorbeeld(0), u"Academie"_s);
        s.bestanden.insert(u"/x/b.csv"_s, "x;;\n;;z");
        // No column is filled in both rows. A name is taken from the first filled cell from the
        // top: x from row 1, z from row 2, and nothing for the empty second column.
        QVERIFY(m->leesBestand(u"/x/b.csv"_s));
        QVERIFY(!m->kopregel());
        QCOMPARE(m->kolomkeuzenaam(0), u"Kolom 1: x"_s);
        QCOMPARE(m->kolomkeuzenaam(1), u"Kolom 2"_s);
        QCOMPARE(m->kolomkeuzenaam(2), u"Kolom 3: z"_s);
    }

    // Preview ----------------------------------------------------------------------------------------

    void tegelsEnIdKolom() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\nAV;Desmet;Lien;Piano;3.2;Jongeren;P1\n"
                                                "AV;Peeters;Lotte;Piano;3.2;Jongeren;\n"
                                                "AV;Maes;Noor;Piano;3.1;Jongeren;\n"
                                                "AV;Maes;Noor;Piano;3.1;Jongeren;\n"
                                                "AV;;;Piano;3.1;Jongeren;");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        QCOMPARE(m->stap(), Stap::voorbeeld);
        QVERIFY(m->resultaat().heeftIdKolom);
        QCOMPARE(m->sectie(), Sectie::bijwerken);
        // Since the file has an Id column, rows without an Id are left alone until the box is
        // ticked; then Lotte and Noor are created.
        QVERIFY(m->teMaken().isEmpty());
        QCOMPARE(m->importknoptekst(), u"1 bijwerken"_s);
        m->zetMaakZonderId(true);
        QCOMPARE(m->teMaken().size(), 2);
        QCOMPARE(m->importknoptekst(), u"1 bijwerken, 2 aanmaken"_s);
        m->kiesSectie(Sectie::nieuw);
        QCOMPARE(m->sectie(), Sectie::nieuw);
        m->kiesSectie(Sectie::nieuw);
        // Choosing the open section once more closes it.
        QVERIFY(!m->sectie());
        // Every entry starts afresh: the box unticked, the first list with rows open.
        m->terug();
        m->naarVoorbeeld();
        QVERIFY(!m->maakZonderId());
        QCOMPARE(m->sectie(), Sectie::bijwerken);
        QCOMPARE(m->resultaat().nieuwe.first().samenvatting(), u"Piano · 3.2"_s);
        // Nothing not taken over is counted as "without Id" before a run skipped them.
        QCOMPARE(m->nietMee().size(), 2);
    }

    // The word under the count of pupils to create follows the count, or says the rows have no Id.
    void aanmaakondertitel_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<qsizetype>("aantal");
        QTest::addColumn<QString>("ondertitel");
        QTest::newRow("een") << kop + "\nAV;Wouters;Mira;Piano;2.1;Jongeren" << qsizetype(1)
                             << u"nieuwe leerling"_s;
        QTest::newRow("twee") << kop +
                                     "\nAV;Wouters;Mira;Piano;2.1;Jongeren\nAV;Wouters;Tom;Piano;1.1;Jongeren"
                              << qsizetype(2) << u"nieuwe leerlingen"_s;
        QTest::newRow("geen") << kop + "\nAV;;;Piano;3.1;Jongeren" << qsizetype(0) << u"nieuwe leerlingen"_s;
        // The Id column makes the difference: Mira has no Id and is not counted, and the subtitle
        // says why.
        QTest::newRow("zonder Id")
            << kop + ";Id\nAV;Desmet;Lien;Piano;3.2;Jongeren;P1\nAV;Wouters;Mira;Piano;2.1;Jongeren;"
            << qsizetype(0) << u"zonder Id"_s;
    }
    void aanmaakondertitel() {
        QFETCH(QByteArray, inhoud);
        QFETCH(qsizetype, aantal);
        QFETCH(QString, ondertitel);
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, inhoud);
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        QCOMPARE(m->teMaken().size(), aantal);
        QCOMPARE(m->aanmaakondertitel(), ondertitel);
    }

    void nietsTeDoen() {
        Importopstelling s;
        // Without an Id column Lien is still recognised as an existing pupil. With nothing to
        // update or create, the duplicates open, ahead of the invalid row.
        s.bestanden.insert(u"/x/a.csv"_s,
                           kop + "\nAV;Desmet;Lien;Piano;3.2;Jongeren\nAV;;;Piano;3.1;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        QCOMPARE(m->sectie(), Sectie::dubbels);
        QCOMPARE(m->importknoptekst(), u"Niets te doen"_s);
        QVERIFY(!m->kanImporteren());
    }

    // Run and done step ------------------------------------------------------------------------------

    void importGelukt() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\nAV;Desmet;Lien;Orgel;3.2;Jongeren;P1\n"
                                                "AV;Peeters;Lotte;Piano;3.2;Jongeren;\n"
                                                "AV;Maes;Noor;Piano;3.1;Jongeren;\n"
                                                "AV;Desmet;Lien;Piano;3.1;Jongeren;");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        m->zetMaakZonderId(true);
        const QList<Leerlingimport::Ingelezen> nieuw = m->teMaken();
        wacht(m->importeer());
        QVERIFY(!m->fout());
        QCOMPARE(m->stap(), Stap::gedaan);
        QVERIFY(!m->bezig());
        QCOMPARE(m->aangemaakt(), 2);
        QCOMPARE(m->bijgewerkt(), 1);
        QCOMPARE(m->overgeslagenZonderId(), 0);
        // The first created pupil is selected, ahead of the updated P1; the run keeps the ids that
        // the preview had given.
        QCOMPARE(m->gekozen(), nieuw.first().leerling.id);
        QCOMPARE(m->nieuweInschrijvingen(),
                 (QStringList{nieuw.at(0).inschrijving->id, nieuw.at(1).inschrijving->id}));
        QCOMPARE(m->gedaanregels(), (QStringList{u"1 leerling bijgewerkt"_s, u"2 leerlingen aangemaakt"_s}));
        QCOMPARE(m->inschrijvingsregel(), u"Elk met een inschrijving voor 2025–2026."_s);
        QCOMPARE(m->bijregels(), QStringList{u"1 overgeslagen (bestond al of stond dubbel)"_s});
        QCOMPARE(s.a.leerlingen().size(), 3);
        QCOMPARE(s.a.leerlingen().first().id, u"P1"_s);
    }

    // The rows to create are those the button showed; unticking meanwhile does not change the run.
    void teMakenVastBijKlik() {
        std::shared_ptr<Poortbewaarplaats> bewaarplaats;
        // Keeps a pointer to the repository the store gets, so that the gate can be set later. The
        // variable comes before `s` since the maker, called within the constructor, writes to it.
        Importopstelling s([&](std::shared_ptr<Nepgegevens> g) {
            bewaarplaats = std::make_shared<Poortbewaarplaats>(g);
            return bewaarplaats;
        });
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\nAV;Desmet;Lien;Orgel;3.2;Jongeren;P1\n"
                                                "AV;Peeters;Lotte;Piano;3.2;Jongeren;\n");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        m->zetMaakZonderId(true);
        auto [poort, bron] = Asyncstroom<int>::maak();
        bewaarplaats->schrijfpoort = poort;
        // Runs up to the gate before the call returns, which is why the model is busy already on
        // the next line. The rows to create must be fixed by then.
        QCoro::Task<> taak = m->importeer();
        QVERIFY(m->bezig());
        QVERIFY(!m->kanImporteren());
        // The box goes off while the save is waiting. If the run asked again for its rows
        // afterwards, it would report no pupil created.
        m->zetMaakZonderId(false);
        wacht(m->importeer()); // a second press while it runs does nothing
        bron.sluit();
        wacht(std::move(taak));
        QCOMPARE(m->aangemaakt(), 1);
        QCOMPARE(m->bijgewerkt(), 1);
        QCOMPARE(m->gedaanregels(), (QStringList{u"1 leerling bijgewerkt"_s, u"1 leerling aangemaakt"_s}));
        QCOMPARE(s.a.leerlingen().size(), 2);
    }

    void importMislukt() {
        Importopstelling s;
        s.o.g->schrijvenFaalt = true;
        s.bestanden.insert(u"/x/a.csv"_s, kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        wacht(m->importeer());
        QCOMPARE(m->stap(), Stap::voorbeeld);
        QVERIFY(!m->bezig());
        QVERIFY(m->fout()->startsWith(u"Het inlezen is niet doorgekomen: "_s));
        // The reason between start and end comes from elsewhere and is left open here. "Er is
        // niets bewaard" fits a save that failed as a whole; a partial one gets another text.
        QVERIFY(m->fout()->endsWith(u" Er is niets bewaard; probeer het opnieuw."_s));
        QCOMPARE(m->aangemaakt(), 0);
        QVERIFY(m->kanImporteren());
    }

    // Part was stored: the sheet says so, and what landed no longer counts as new.
    void importDeelsBewaard() {
        Importopstelling s(
            [](std::shared_ptr<Nepgegevens> g) { return std::make_shared<Deelbewaarplaats>(g); });
        s.bestanden.insert(u"/x/a.csv"_s,
                           kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren\nAV;Maes;Noor;Piano;3.1;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        wacht(m->importeer());
        verwerkGebeurtenissen();
        QCOMPARE(m->stap(), Stap::voorbeeld);
        QCOMPARE(*m->fout(),
                 u"Het inlezen is maar voor een deel doorgekomen: 1 leerling en 1 inschrijving zijn "
                 u"bewaard, de rest niet: geweigerd. Wat bewaard is, staat bij je leerlingen; het "
                 u"voorbeeld toont nu wat nog ontbreekt. Probeer het opnieuw."_s);
        QVERIFY(!m->fout()->contains(u"niets bewaard"_s));
        // Lotte, whose id came back in the exception, has become a duplicate; Noor is what a next
        // run would create.
        QCOMPARE(m->resultaat().nieuwe.size(), 1);
        QCOMPARE(m->resultaat().dubbels.size(), 1);
        QCOMPARE(m->importknoptekst(), u"1 aanmaken"_s);
    }

    void terugTweeKeer() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, kop + "\nAV;Peeters;Lotte;Piano;3.2;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->kiesKolom(-1, 7);
        m->naarVoorbeeld();
        const QList<qsizetype> toewijzing = m->toewijzing();
        const Leerlingimport::Resultaat resultaat = m->resultaat();
        m->terug();
        QCOMPARE(m->stap(), Stap::kolommen);
        m->terug();
        QCOMPARE(m->stap(), Stap::bron);
        QCOMPARE(m->toewijzing(), toewijzing);
        QVERIFY(m->kopregel());
        QCOMPARE(m->resultaat(), resultaat);
        QCOMPARE(m->raster().size(), 2);
    }

    void nietMeeVolgorde() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, kop + ";Id\n"
                                                "AV;Desmet;Lien;Orgel;3.2;Jongeren;P1\n" // 2 update
                                                "AV;;;Piano;3.1;Jongeren;\n"             // 3 invalid
                                                "AV;Desmet;Lien;Piano;3.1;Jongeren;\n"   // 4 duplicate
                                                "AV;Maes;Noor;Piano;3.1;Jongeren;\n"     // 5 without Id
                                                "AV;X;;Piano;3.1;Jongeren;;extra\n");    // 6 invalid, longest
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->naarVoorbeeld();
        wacht(m->importeer());
        QCOMPARE(m->overgeslagenZonderId(), 1);
        // Nothing was created, so the selection falls on the updated pupil.
        QCOMPARE(m->gekozen(), u"P1"_s);
        QCOMPARE(m->gedaanregels(), QStringList{u"1 leerling bijgewerkt"_s});
        QCOMPARE(m->bijregels(),
                 (QStringList{u"1 overgeslagen (bestond al of stond dubbel)"_s,
                              u"1 overgeslagen (geen Id in het bestand)"_s, u"2 ongeldig (genegeerd)"_s}));
        QList<std::pair<Soort, qsizetype>> volgorde;
        for (const ImportschermModel::NietMee& rij : m->nietMee())
            volgorde.append({rij.soort, rij.regelnummer});
        // Grouped by reason and, within a reason, by line: invalid 3 and 6, then 5 without an Id,
        // then 4, the duplicate. Line order alone would give 3, 4, 5, 6.
        QCOMPARE(volgorde,
                 (QList<std::pair<Soort, qsizetype>>{
                     {Soort::ongeldig, 3}, {Soort::ongeldig, 6}, {Soort::zonderId, 5}, {Soort::dubbel, 4}}));
        const ImportschermModel::NietMee zonderId = m->nietMee().at(2);
        QCOMPARE(zonderId.naam, u"Noor Maes"_s);
        QCOMPARE(zonderId.reden, u"geen Id, en je koos ze niet aan te maken"_s);
        QCOMPARE(m->rijcellen(99), QStringList());

        m->bewaarNietMee();
        QCOMPARE(m->bestandsnaamVoorstel(), u"leerlingen-niet-geimporteerd"_s);
        const QList<QStringList> rijen = csvRijen(bestandstekst(m->teBewaren()->tekst.toUtf8()));
        QCOMPARE(rijen.size(), 5);
        QCOMPARE(rijen.first(), (QStringList{u"Academie"_s, u"Familienaam"_s, u"Voornaam"_s, u"Vak"_s,
                                             u"Leerjaar"_s, u"Doelgroep"_s, u"Id"_s, QString(), u"Reden"_s}));
        for (const QStringList& rij : rijen)
            QCOMPARE(rij.size(), 9); // padded to the widest row before the reason
        QCOMPARE(rijen.at(3).first(7), (QStringList{u"AV"_s, u"Maes"_s, u"Noor"_s, u"Piano"_s, u"3.1"_s,
                                                    u"Jongeren"_s, QString()}));
        QCOMPARE(rijen.at(3).last(), u"geen Id, en je koos ze niet aan te maken"_s);
    }

    void nietMeeZonderKopregel() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, "AV;;;Piano;3.1;Jongeren\nAV;Peeters;Lotte;Piano;3.2;Jongeren");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        QVERIFY(!m->kopregel());
        // Assigns by hand, as there is no header to go by: columns 0 to 2 go to fields 0 to 2 and
        // columns 3 to 5 to fields 4 to 6, passing over field 3.
        for (qsizetype i = 0; i < 6; ++i)
            m->kiesKolom(i, i < 3 ? i : i + 1);
        m->naarVoorbeeld();
        wacht(m->importeer());
        m->bewaarNietMee();
        const QList<QStringList> rijen = csvRijen(bestandstekst(m->teBewaren()->tekst.toUtf8()));
        // One rejected row and no line of titles, since the source had none; six cells and the
        // reason make seven.
        QCOMPARE(rijen.size(), 1);
        QCOMPARE(rijen.first().size(), 7);
        QCOMPARE(rijen.first().first(), u"AV"_s);
    }

    // A header whose first cell starts with "=" is written with the spreadsheet guard; read back, the
    // file still splits at its semicolons.
    void bewaakteKopregelLeestTerug() {
        Importopstelling s;
        s.bestanden.insert(u"/x/a.csv"_s, "=Academie;Familienaam;Voornaam\n;Peeters;Lotte");
        auto m = s.model();
        QVERIFY(m->leesBestand(u"/x/a.csv"_s));
        m->zetKopregel(true);
        m->kiesKolom(1, 1);
        m->kiesKolom(2, 2);
        // Called without a run or even a preview: the file is made from the result as it stands
        // after the assignment.
        m->bewaarNietMee();
        const QString tekst = m->teBewaren()->tekst;
        // The guard is a tab before "=", inside quotes, so that a spreadsheet takes the cell as
        // text, not as a formula. Reading back removes it, as the last check shows.
        QVERIFY(tekst.contains(u"\"\t=Academie\";"_s));
        const QList<QStringList> terug = csvRijen(bestandstekst(tekst.toUtf8()));
        QCOMPARE(terug.first(), (QStringList{u"=Academie"_s, u"Familienaam"_s, u"Voornaam"_s, u"Reden"_s}));
    }
};

// Gives the tests an application with events, which the asynchronous reads need, without requiring
// a display.
QTEST_GUILESS_MAIN(ImportschermModelTest)
#include "ImportschermModelTest.moc"
