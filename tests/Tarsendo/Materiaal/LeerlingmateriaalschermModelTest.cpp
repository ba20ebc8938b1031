// The pupils' lesson material over two school years: which items and pupils are listed, the pupil
// shown when the clicked one has nothing, the search, the second line of a row, and what the actions
// on one item leave for the teacher to see.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"

#include "Geluid/StilleSpeler.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Materiaal/LeerlingmateriaalschermModel.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = LeerlingmateriaalschermModel;

namespace {

// Each attachment gets the same date, 1 October 2025, so a subtitle that reads 6 or 13 October
// must have taken its day from the lesson and not from the attachment.
Les::Bijlage bijlage(const QString& id, const QString& naam, const QString& soort) {
    return Les::Bijlage{id, naam, soort, dagInBrussel(2025, 10, 1), std::nullopt};
}

// The school year is given apart from the day because the two need not agree: 10 March 2025
// belongs to school year 2024, so L3 passes 2024 itself.
Les lesOp(const QString& id, const QString& inschrijvingId, QDate dag, qint64 jaar = 2025) {
    Les l = les(id, inschrijvingId, jaar);
    l.datum = dagInBrussel(dag.year(), dag.month(), dag.day(), 0);
    return l;
}

// Ann has two enrolments this year (piano on Monday, guitar on Thursday), Bert one last year and one
// this year in a group hour; the pupil of I5 is gone from the store. Today is Wednesday 15 October 2025.
struct School {
    // The order of these members matters. The store is built from o.g, so o comes first; the model
    // refers to the Administratie, so it comes last and is destroyed first.
    Opstelling o;
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(o.g);
    Administratie* a = nullptr;
    StilleSpeler* speler = nullptr;
    std::unique_ptr<Model> model;

    explicit School(Voorkeuren* voorkeuren = nullptr) {
        // The store has to be in place before maak() is called. The tests keep their own shared
        // pointer to it, so they can add, replace or clear files while the model is in use.
        o.bestanden = opslag;
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s)});
        // This hour differs from U1 and U2 in its vak. Bert's enrolment of this year has no other
        // hour, which is why lesdagen() expects no days for him.
        Lesuur groep = lesuur(u"UG"_s, u"A1"_s, 2025, Weekdag::dinsdag);
        groep.vak = u"AMC"_s;
        a->zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::maandag),
                       lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::donderdag), groep});
        // Bert is put in first and his surname sorts before Ann's. A column that starts with Ann
        // therefore follows neither the order of the store nor the surname.
        a->zetLeerlingen({leerling(u"P2"_s, u"A1"_s, u"Bert"_s, u"Claes"_s),
                          leerling(u"P1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s)});
        Inschrijving piano = inschrijving(u"I1"_s, u"P1"_s, 2025, u"Piano"_s);
        piano.lesuurIds = {u"U1"_s};
        Inschrijving gitaar = inschrijving(u"I2"_s, u"P1"_s, 2025, u"Gitaar"_s);
        gitaar.lesuurIds = {u"U2"_s};
        Inschrijving inGroep = inschrijving(u"I4"_s, u"P2"_s, 2025, u"Viool"_s);
        inGroep.lesuurIds = {u"UG"_s};
        // I3 belongs to school year 2024 while the chosen year is 2025, and I5 points to P9, for
        // whom no pupil was added above.
        a->zetInschrijvingen({piano, gitaar, inschrijving(u"I3"_s, u"P2"_s, 2024, u"Viool"_s), inGroep,
                              inschrijving(u"I5"_s, u"P9"_s)});
        a->zetLessen(lessen());
        // B1, O1 and T3 are the items with bytes behind them. B2, B4, T1 and T2 are listed on
        // their lessons but have no file, so fetching B4, for instance, fails.
        opslag->bestanden.insert(opslag->bijlagepad(u"L1"_s, u"B1"_s, u"pdf"_s), "%PDF-1.4");
        opslag->bestanden.insert(opslag->opnamepad(u"L2"_s, u"O1"_s), "klank");
        opslag->bestanden.insert(opslag->tekeningpad(u"L3"_s, u"T3"_s), "inkt");
        // The raw pointer is taken before the move, as eigen is empty afterwards. Through it a
        // test can set the position and see which bytes arrived.
        auto eigen = std::make_unique<StilleSpeler>();
        speler = eigen.get();
        model = std::make_unique<Model>(*a, std::move(eigen), voorkeuren);
    }

    // A fresh list on each call lets a test change one lesson and later put the full set back.
    // Positions count: terugvalOpDeEersteLeerling() reaches L3 as element 2.
    static QList<Les> lessen() {
        Les l1 = lesOp(u"L1"_s, u"I1"_s, QDate(2025, 10, 6));
        l1.tekeningIds = {u"T1"_s, u"T2"_s};
        // T1 has a name and T2 has none, so that the search can tell a named drawing from one that
        // goes by the word "Tekening".
        l1.tekeningnamen = {{u"T1"_s, u"Les 3"_s}};
        l1.bijlagen = {bijlage(u"B1"_s, u"Scan.PDF"_s, u"application/pdf"_s)};
        Les l2 = lesOp(u"L2"_s, u"I2"_s, QDate(2025, 10, 13));
        l2.bijlagen = {bijlage(u"B2"_s, u"Foto"_s, u"image/jpeg"_s)};
        // The half second is there for the rounding: 31.5 seconds is expected to read "0:32".
        l2.opnames = {Les::Opname{u"O1"_s, 31.5, dagInBrussel(2025, 10, 13), u"Menuet"_s, u"audio/mp4"_s}};
        Les l3 = lesOp(u"L3"_s, u"I3"_s, QDate(2025, 3, 10), 2024);
        l3.tekeningIds = {u"T3"_s};
        Les l4 = lesOp(u"L4"_s, u"I5"_s, QDate(2025, 10, 1));
        l4.bijlagen = {bijlage(u"B4"_s, u"Werkblad"_s, u"application/pdf"_s)};
        // The enrolment id "groep-UG" matches none of the enrolments in the store, and neither
        // does "IX" below, so T9 and T8 may not turn up with any pupil.
        Les groepsles = lesOp(u"groep-UG_20251014"_s, u"groep-UG"_s, QDate(2025, 10, 14));
        groepsles.tekeningIds = {u"T9"_s};
        Les onbekend = lesOp(u"IX_20251013"_s, u"IX"_s, QDate(2025, 10, 13));
        onbekend.tekeningIds = {u"T8"_s};
        return {l1, l2, l3, l4, groepsles, onbekend};
    }

    // Looks in the store's full list and not in the model's visible one, so neither the search nor
    // the chosen pupil limits it. An id is the lesson, a letter for the kind (t drawing, b
    // attachment, o recording) and the item: "L2-o-O1". An unknown id ends the whole test run. The
    // result is a copy, which stays usable after the lessons are replaced.
    Lesstuk stuk(const QString& id) const {
        for (const QList<Lesstuk>& stukken : a->lesstukkenPerLeerling())
            for (const Lesstuk& s : stukken)
                if (s.id() == id)
                    return s;
        qFatal("geen stuk %s", qPrintable(id));
    }
};

QStringList stukIds(const QList<Lesstuk>& stukken) {
    QStringList ids;
    for (const Lesstuk& s : stukken)
        ids.append(s.id());
    return ids;
}

// Writes the column as one text per row, so that order, counts and mark are compared at once:
// "P1:5*" is Ann with five items, shown as the chosen one.
QStringList kolom(const Model& model) {
    QStringList rijen;
    for (const Model::Leerlingrij& rij : model.leerlingen())
        rijen.append(rij.leerling.id + u':' + QString::number(rij.aantal) +
                     (rij.gekozen ? u"*"_s : QString()));
    return rijen;
}

} // namespace

// Each test builds its own School, so no lessons, files or choices pass from one to the next. A
// slot with a name ending in _data fills the table for the slot without that ending, which then
// runs once per row.
class LeerlingmateriaalschermModelTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves the standard folders to a place for tests, so the copies made by open() stay
    // out of the user's real cache.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this after every test function and after every row of a table, so a copy made
    // by one row is not there for the next.
    void cleanup() { Les::Bijlage::wisTijdelijkeBestanden(Model::kopiemap); }

    void stukkenPerLeerlingOverTweeSchooljaren() {
        School s;
        const QMap<QString, QList<Lesstuk>> perLeerling = s.model->stukkenPerLeerling();
        // Group lessons and lessons of an unknown enrolment are left out; last year's lesson stays.
        QCOMPARE(perLeerling.keys(), (QStringList{u"P1"_s, u"P2"_s, u"P9"_s}));
        // The latest lesson comes first: L2 of 13 October before L1 of 6 October. Within a lesson
        // the drawings come before the attachments, and the attachments before the recordings.
        QCOMPARE(stukIds(perLeerling.value(u"P1"_s)),
                 (QStringList{u"L2-b-B2"_s, u"L2-o-O1"_s, u"L1-t-T1"_s, u"L1-t-T2"_s, u"L1-b-B1"_s}));
        // Pupils by name, the first shown without a click; the pupil without a record has no row.
        QCOMPARE(kolom(*s.model), (QStringList{u"P1:5*"_s, u"P2:1"_s}));
        // leerlingId() is the pupil who was clicked and stays empty here, while the title already
        // follows the pupil who is shown for want of a click.
        QCOMPARE(s.model->leerlingId(), std::nullopt);
        QCOMPARE(s.model->titel(), u"Ann Peeters"_s);
    }

    void zoekenLaatDeKolomStaan() {
        School s;
        // The spaces around the word and its capitals must not matter: " MENU " still finds
        // "Menuet".
        s.model->zetZoek(u" MENU "_s);
        QCOMPARE(stukIds(s.model->zichtbareStukken()), QStringList{u"L2-o-O1"_s});
        // Ann keeps her count of 5 although one row is left, because the column counts all her
        // items and not the ones found.
        QCOMPARE(kolom(*s.model), (QStringList{u"P1:5*"_s, u"P2:1"_s}));
        QCOMPARE(s.model->titel(), u"Ann Peeters"_s);
        // A space is a search too; only the shown pupil's items count.
        s.model->zetZoek(u" "_s);
        // For matching, the space is trimmed away, so nothing is filtered out and all five of
        // Ann's items remain.
        QCOMPARE(s.model->zichtbareStukken().size(), 5);
        s.model->zetZoek(u"Tekening"_s);
        // T2 has no name and is found by the word for its kind. T1 is a drawing too, but its own
        // name "Les 3" takes the place of that word.
        QCOMPARE(stukIds(s.model->zichtbareStukken()), QStringList{u"L1-t-T2"_s});
        s.model->kiesLeerling(u"P2"_s);
        // Bert's one item is a drawing without a name, so it fits the search for "Tekening" as
        // well.
        QCOMPARE(stukIds(s.model->zichtbareStukken()), QStringList{u"L3-t-T3"_s});
        s.model->zetZoek(u"Etude"_s);
        QVERIFY(s.model->zichtbareStukken().isEmpty());
        QCOMPARE(s.model->leegtekst(), Model::nietsGevonden);
        s.model->zetZoek(QString());
        QCOMPARE(s.model->leegtekst(), std::nullopt);
    }

    void leegscherm() {
        School s;
        // The lessons go after the model was built, so the model has to follow the store and may
        // not keep the list it started with.
        s.a->zetLessen({});
        QVERIFY(s.model->leerlingen().isEmpty());
        QCOMPARE(s.model->gekozenLeerling(), std::nullopt);
        QCOMPARE(s.model->titel(), Model::standaardtitel);
        QCOMPARE(s.model->leegtekst(), Model::leeg);
        s.model->zetZoek(u" "_s);
        // The empty text looks at the search as typed: one space is enough to change it from
        // "leeg" to "nietsGevonden", though the same space filters nothing.
        QCOMPARE(s.model->leegtekst(), Model::nietsGevonden);
    }

    void terugvalOpDeEersteLeerling() {
        School s;
        s.model->kiesLeerling(u"P2"_s);
        QCOMPARE(s.model->gekozenLeerling(), u"P2"_s);
        QCOMPARE(kolom(*s.model), (QStringList{u"P1:5"_s, u"P2:1*"_s}));
        // Bert's only lesson is emptied elsewhere: Ann is shown, the click is kept for when he has
        // items again.
        QList<Les> zonderBert = School::lessen();
        // Element 2 is L3. Without its drawing Bert has no items left, and so no row.
        zonderBert[2].tekeningIds.clear();
        s.a->zetLessen(zonderBert);
        // gekozenLeerling() is the pupil actually shown. It falls back to the first row, while
        // leerlingId() further down still holds the click on P2.
        QCOMPARE(s.model->gekozenLeerling(), u"P1"_s);
        QCOMPARE(s.model->titel(), u"Ann Peeters"_s);
        QCOMPARE(s.model->leerlingId(), u"P2"_s);
        s.a->zetLessen(School::lessen());
        QCOMPARE(s.model->gekozenLeerling(), u"P2"_s);
        // A pupil whose record is gone: the items stay shown, nobody in the column is marked.
        s.model->kiesLeerling(u"P9"_s);
        // P9 does have items, so the fallback to the first pupil does not apply; having no row in
        // the column is not the same as having nothing to show.
        QCOMPARE(stukIds(s.model->zichtbareStukken()), QStringList{u"L4-b-B4"_s});
        QCOMPARE(s.model->titel(), Model::standaardtitel);
        QCOMPARE(kolom(*s.model), (QStringList{u"P1:5"_s, u"P2:1"_s}));
    }

    void ondertitel_data() {
        QTest::addColumn<QString>("stuk");
        QTest::addColumn<QString>("ondertitel");
        // Ann has two enrolments this year: each line ends in the item's own instrument.
        QTest::newRow("opname") << u"L2-o-O1"_s << u"Opname · 13 okt 2025 · Gitaar"_s;
        // The date is that of lesson L1, 6 October, and not the 1 October that bijlage() puts on
        // the attachment.
        QTest::newRow("pdf") << u"L1-b-B1"_s << u"Pdf · 6 okt 2025 · Piano"_s;
        QTest::newRow("beeld") << u"L2-b-B2"_s << u"Beeld · 13 okt 2025 · Gitaar"_s;
        // Bert has two enrolments, but only one in the chosen year.
        QTest::newRow("een inschrijving dit jaar") << u"L3-t-T3"_s << u"Tekening · 10 mrt 2025"_s;
        QTest::newRow("leerling onbekend") << u"L4-b-B4"_s << u"Pdf · 1 okt 2025"_s;
    }

    void ondertitel() {
        QFETCH(QString, stuk);
        QFETCH(QString, ondertitel);
        School s;
        // The dots are taken out because a short Dutch month name may be written with one
        // ("okt."), depending on the locale data in use.
        QCOMPARE(s.model->ondertitel(s.stuk(stuk)).remove(u'.'), ondertitel);
    }

    void lesdagen_data() {
        QTest::addColumn<QString>("stuk");
        // Counted from Wednesday 15 October: Thursday 16 is "Morgen", then Monday 20 and Thursday
        // 23. Monday 27 would be the fourth and is left out. The item comes from a piano lesson,
        // yet the guitar hours are offered too.
        QTest::addColumn<QStringList>("titels");
        // Monday's piano and Thursday's guitar hours: three days, never more.
        QTest::newRow("twee inschrijvingen")
            << u"L1-t-T1"_s
            << QStringList{u"Morgen · Gitaar"_s, u"Maandag 20 oktober · Piano"_s,
                           u"Donderdag 23 oktober · Gitaar"_s};
        // Bert's enrolment of this year has a group hour; last year's no longer counts.
        QTest::newRow("alleen een groepsuur") << u"L3-t-T3"_s << QStringList{};
        QTest::newRow("leerling onbekend") << u"L4-b-B4"_s << QStringList{};
    }

    void lesdagen() {
        QFETCH(QString, stuk);
        QFETCH(QStringList, titels);
        School s;
        QStringList gekregen;
        for (const Lesdag& dag : s.model->lesdagen(s.stuk(stuk)))
            gekregen.append(s.model->lesdagtitel(dag));
        QCOMPARE(gekregen, titels);
    }

    void kopieerNaarEigenMateriaal_data() {
        QTest::addColumn<QString>("stuk");
        QTest::addColumn<bool>("lesWeg");
        QTest::addColumn<QString>("melding");
        QTest::newRow("opname")
            << u"L2-o-O1"_s << false
            << u"“Menuet” staat in je eigen materiaal: in Bibliotheek, bij Eigen materiaal."_s;
        QTest::newRow("pdf")
            << u"L1-b-B1"_s << false
            << u"“Scan.PDF” staat in je eigen materiaal: in Bibliotheek, bij Eigen materiaal."_s;
        // This is the same attachment as in the row above, with its file still in the store, so
        // the failure comes from the missing lesson and not from the fetch.
        QTest::newRow("de les is weg") << u"L1-b-B1"_s << true << u"Het lukte niet."_s;
    }

    void kopieerNaarEigenMateriaal() {
        QFETCH(QString, stuk);
        QFETCH(bool, lesWeg);
        QFETCH(QString, melding);
        School s;
        // The item has to be taken before the lessons are cleared, since stuk() would no longer
        // find it afterwards. This is the case of a row still in hand while its lesson disappears.
        const Lesstuk item = s.stuk(stuk);
        if (lesWeg)
            s.a->zetLessen({});
        wacht(s.model->kopieerNaarEigenMateriaal(item));
        // The busy flag must drop after a failure as well as after a success; otherwise the screen
        // would stay busy for good.
        QVERIFY(!s.model->bezig());
        QCOMPARE(s.model->melding(), melding);
        // A failed copy may leave nothing behind, so the teacher's own material stays at 0 items;
        // a successful one adds exactly 1.
        QCOMPARE(s.a->materiaal().size(), lesWeg ? 0 : 1);
    }

    void voegToeAanLes() {
        School s;
        const Lesstuk item = s.stuk(u"L2-o-O1"_s);
        const QList<Lesdag> dagen = s.model->lesdagen(item);
        QCOMPARE(dagen.size(), 3);
        // The first day is tomorrow's guitar lesson, and the message names it in lower case within
        // the sentence: "morgen".
        wacht(s.model->voegToeAanLes(item, dagen.at(0)));
        QCOMPARE(s.model->melding(),
                 u"“Menuet” staat bij de les van Ann Peeters morgen. Daar geef je het mee in de lesmail."_s);
        // Ann had five items. The recording now counts a second time, at the lesson it was added
        // to, which makes six.
        QCOMPARE(s.a->lesstukkenPerLeerling().value(u"P1"_s).size(), 6);
        // The store's reason when the file cannot be had.
        s.opslag->bestanden.clear();
        wacht(s.model->voegToeAanLes(item, dagen.at(1)));
        QCOMPARE(s.model->melding(), u"“Menuet” kon niet opgehaald worden."_s);
        QVERIFY(!s.model->bezig());
    }

    void openMaaktEenPriveKopie() {
        School s;
        const Lesstuk pdf = s.stuk(u"L1-b-B1"_s);
        wacht(s.model->open(pdf));
        // The preview is an optional, so it is checked before the path is read from it; a failed
        // QVERIFY leaves the test here.
        QVERIFY(s.model->bekijken());
        const QString pad = s.model->bekijken()->pad;
        // The name keeps its own extension; the folder is the item's id.
        QVERIFY2(pad.endsWith(u"/Leerlingmateriaal/L1-b-B1/Scan.PDF"_s), qPrintable(pad));
        QCOMPARE(s.model->bekijken()->vorm.soort, u"application/pdf"_s);
        // This looks at the folder around the copy, not at the copy itself. Neither the group nor
        // others may read it, so the masked permissions must come out empty.
        QCOMPARE(QFileInfo(QFileInfo(pad).path()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        s.model->sluitBekijken();
        // The same path gets new contents. Opening again must fetch the file anew and write over
        // the old copy; a model that reused the copy would still give "%PDF-1.4".
        s.opslag->bestanden.insert(s.opslag->bijlagepad(u"L1"_s, u"B1"_s, u"pdf"_s), "tweede");
        wacht(s.model->open(pdf));
        QCOMPARE(s.model->bekijken()->pad, pad);
        QFile kopie(pad);
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), QByteArray("tweede"));
        QCOMPARE(s.model->melding(), std::nullopt);
    }

    void openMislukt_data() {
        QTest::addColumn<QString>("stuk");
        QTest::addColumn<bool>("mapBezet");
        QTest::addColumn<QString>("melding");
        QTest::newRow("niet op te halen")
            << u"L4-b-B4"_s << false << u"“Werkblad” kon niet geopend worden. Controleer de verbinding."_s;
        // Not a connection problem: the copy on this computer could not be made.
        QTest::newRow("kopie niet te maken")
            << u"L1-b-B1"_s << true
            << u"“Scan.PDF” kon niet geopend worden: de map is niet van deze gebruiker."_s;
    }

    void openMislukt() {
        QFETCH(QString, stuk);
        QFETCH(bool, mapBezet);
        QFETCH(QString, melding);
        School s;
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // A plain file with the name of the copy folder stands in its way, so the folder cannot be
        // made, whatever the rights of the user running the test.
        QFile bezet(cache + u'/' + Model::kopiemap);
        if (mapBezet) {
            // In test mode the cache folder may not exist yet, and the blocking file cannot be
            // created without it.
            QVERIFY(QDir().mkpath(cache));
            QVERIFY(bezet.open(QIODevice::WriteOnly));
            bezet.close();
        }
        wacht(s.model->open(s.stuk(stuk)));
        // The blocking file goes before the comparisons, because a failed QCOMPARE leaves the
        // function at once and the file would then spoil later tests.
        if (mapBezet)
            QVERIFY(bezet.remove());
        QCOMPARE(s.model->melding(), melding);
        QCOMPARE(s.model->bekijken(), std::nullopt);
        QVERIFY(!s.model->bezig());
    }

    void downloaden() {
        School s;
        // The folder is declared before the file opened in it, so that file is closed before the
        // folder is removed.
        QTemporaryDir map;
        const Lesstuk pdf = s.stuk(u"L1-b-B1"_s);
        wacht(s.model->downloaden(pdf, map.filePath(u"Scan.PDF"_s)));
        QCOMPARE(s.model->melding(), std::nullopt);
        QFile bewaard(map.filePath(u"Scan.PDF"_s));
        QVERIFY(bewaard.open(QIODevice::ReadOnly));
        QCOMPARE(bewaard.readAll(), QByteArray("%PDF-1.4"));
        // The folder "weg" does not exist, so the fetch succeeds and the writing fails. Just the
        // start of the message is compared; the reason after the colon is left open.
        wacht(s.model->downloaden(pdf, map.filePath(u"weg/Scan.PDF"_s)));
        QVERIFY(s.model->melding()->startsWith(u"“Scan.PDF” kon niet bewaard worden: "_s));
        // B4 has no file in the store, so this fails one step earlier, at the fetch, and gets the
        // message about the connection.
        wacht(s.model->downloaden(s.stuk(u"L4-b-B4"_s), map.filePath(u"Werkblad.pdf"_s)));
        QCOMPARE(s.model->melding(), u"“Werkblad” kon niet bewaard worden. Controleer de verbinding."_s);
    }

    void activeerNaarSoort() {
        School s;
        // A picture opens large, without fetching anything here.
        s.model->activeer(s.stuk(u"L2-b-B2"_s));
        QCOMPARE(s.model->vergroot(), s.stuk(u"L2-b-B2"_s));
        QVERIFY(!s.model->bezig());
        const Lesstuk opname = s.stuk(u"L2-o-O1"_s);
        QCOMPARE(s.model->activeertekst(opname), u"Afspelen"_s);
        // Before playing, the text is the full length; once it plays, the position takes its
        // place, as the 7 seconds below show.
        QCOMPARE(s.model->duurtekst(opname), u"0:32"_s);
        wacht(s.model->speelAf(opname));
        QCOMPARE(s.speler->gekregen, QByteArray("klank"));
        QCOMPARE(s.model->activeertekst(opname), u"Pauzeren"_s);
        s.speler->zetPositie(7);
        QCOMPARE(s.model->duurtekst(opname), u"0:07"_s);
        // The same call both starts and pauses: a second speelAf() on the recording that is
        // playing brings the action text back to "Afspelen".
        wacht(s.model->speelAf(opname));
        QCOMPARE(s.model->activeertekst(opname), u"Afspelen"_s);
        QCOMPARE(s.model->activeertekst(s.stuk(u"L1-b-B1"_s)), u"Openen"_s);
        QCOMPARE(s.model->duurtekst(s.stuk(u"L1-b-B1"_s)), std::nullopt);
        // Playing sets no busy flag and leaves no message.
        QVERIFY(!s.model->bezig());
        QCOMPARE(s.model->melding(), std::nullopt);
    }

    void spelerStoptMetHetScherm() {
        School s;
        wacht(s.model->speelAf(s.stuk(u"L2-o-O1"_s)));
        QVERIFY(s.speler->speelt());
        s.model->stopSpeler();
        // Stopping is more than pausing: the player no longer holds any recording, so speelt() is
        // empty.
        QCOMPARE(s.speler->speelt(), std::nullopt);
    }

    void kolombreedteBlijftBewaard() {
        // The preferences outlive both School objects below, which get a pointer to them.
        Geheugenvoorkeuren voorkeuren;
        {
            School s(&voorkeuren);
            QCOMPARE(s.model->kolombreedte(), 210.0);
            s.model->zetKolombreedte(500);
            // The width is limited before it is stored: 500 becomes 380, so a later start never
            // reads a value out of range.
            QCOMPARE(voorkeuren.getal(Model::kolombreedteSleutel), 380.0);
            s.model->zetKolombreedte(250);
        }
        // A new model with the same preferences: its 250 can come from nowhere but the stored
        // value, as the default is 210.
        School s(&voorkeuren);
        QCOMPARE(s.model->kolombreedte(), 250.0);
        s.model->zetKolombreedte(100);
        // The lower limit: 100 becomes 170.
        QCOMPARE(s.model->kolombreedte(), 170.0);
    }
};

// The model needs an event loop for its tasks but no widgets, so a core application without a
// display is enough.
QTEST_GUILESS_MAIN(LeerlingmateriaalschermModelTest)
#include "LeerlingmateriaalschermModelTest.moc"
