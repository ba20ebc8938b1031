// The score viewer's decisions: score or recording by the name, what is fetched from where, the
// texts of a failure, the pages, the traffic counted, the paths refused and the saved copy.
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"

#include "../../Kern/Repertoireopstelling.h"
#include "Kijkbestanden.h"
#include "Wachten.h"

#include "Geluid/StilleSpeler.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Werk::Bestand::Soort;
using Inhoud = PartituurkijkerModel::Inhoud;

// Stands in as the model's pdf reader: it yields the page count, or nullopt for bytes that are no
// pdf, which the model turns into its "geen leesbare pdf" text.
std::optional<int> leesPdf(const QByteArray& data) {
    QBuffer buffer;
    // The buffer is declared before the document, so it is destroyed after it; the document reads
    // from the device it was given and must not outlive it.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    // Loading from a device returns nothing, so the status is the only sign of whether the bytes
    // were a pdf.
    if (document.status() != QPdfDocument::Status::Ready)
        return std::nullopt;
    return document.pageCount();
}

// A repository that notes the traffic it is told of.
class Verkeerbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Writes to the same log as the fetches, as "verkeer <bytes> <maand>", so a test can compare
    // both what was fetched and what was counted. Nothing is passed on to the base class.
    QCoro::Task<> telVerkeer(qint64 bytes, QString maand) override {
        g->log.append(u"verkeer %1 %2"_s.arg(bytes).arg(maand));
        co_return;
    }
};

// The store with Carla's ("C") library shared with L1, holding one work "G" with a score and a
// recording; the own files lie under L1's folder.
struct Kijkeropstelling : Repertoireopstelling {
    // The models hold on to this player by way of the fixture, so a test declares its
    // Kijkeropstelling before its model; the model is then destroyed first.
    StilleSpeler speler;
    // Kept as a member so that a test can open one of its files, or change the work and hand it to
    // the store again.
    Werk geleend;

    // Has to run before model(), which dereferences the store made here. The log is emptied at the
    // end, so a test sees just what its own steps add.
    Administratie& maakMetCollega() {
        store = std::make_unique<Administratie>(
            std::make_shared<Verkeerbewaarplaats>(g),
            record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }), opslag,
            std::make_shared<GeenDeeldienst>(), delingsdienst, std::make_shared<GeenLesmomentvraagdienst>(),
            std::make_shared<GeenAgendadienst>(), &doelen, klok, voorkeuren, wekker);
        Administratie& a = *store;
        a.neemMomentopnameOver(Administratie::Momentopname());
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Claes"_s)});
        geleend.id = u"G"_s;
        geleend.titel = u"Etude"_s;
        // The order matters to the tests: index 0 is the score and index 1 the recording.
        geleend.bestanden = {kijkbestand(u"Etude.pdf"_s, u"leerkrachten/C/werken/G/b1.pdf"_s),
                             kijkbestand(u"Etude.m4a"_s, u"leerkrachten/C/werken/G/b2.m4a"_s, Soort::opname)};
        a.zetGeleend({{u"C"_s, {geleend}}});
        // Only the score is given to the sharing service. The recording b2.m4a is listed on the
        // work but unknown to the service, which gives the "dienst weigert" row its failure. Two
        // pages here against three for the own a.pdf let a page count tell which source answered.
        delingsdienst->partituren.insert(u"leerkrachten/C/werken/G/b1.pdf"_s, pdfVan(2));
        opslag->bestanden.insert(u"leerkrachten/L1/werken/W/a.pdf"_s, pdfVan(3));
        // Six bytes that are no pdf: they serve as the sound to play and as the unreadable content
        // behind the "geen pdf" row.
        opslag->bestanden.insert(u"leerkrachten/L1/werken/W/a.m4a"_s, "GELUID");
        g->log.clear();
        return a;
    }

    // Each call makes a fresh model on the same store, player and log, so a test that makes two of
    // them finds the fetches of both in halingen().
    std::unique_ptr<PartituurkijkerModel> model(const Partituurkeuze& k) {
        return std::make_unique<PartituurkijkerModel>(*store, k, speler, &leesPdf);
    }

    QStringList verkeer() const { return g->log.filter(u"verkeer"_s); }
    // Own fetches come first and a colleague's after them, whatever their order in the log. The
    // space in "haalOp " keeps the match to the whole word.
    QStringList halingen() const {
        QStringList uit = g->log.filter(u"haalOp "_s);
        uit += g->log.filter(u"haalGeleendePartituur"_s);
        return uit;
    }
};

// Runs a fetch to its end, so that the checks after it see the final state. For a recording it
// ends without fetching anything.
void wachtOp(PartituurkijkerModel& model) {
    wacht(model.haal());
}

} // namespace

// The tests share no state: each builds its own fixture, makes a model for one file and checks two
// things, what the model shows and what the log says was fetched or counted.
class PartituurkijkerModelTest : public QObject {
    Q_OBJECT

private slots:
    void soortUitDeNaam_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("opname");
        QTest::newRow("pdf") << u"Suite.pdf"_s << false;
        QTest::newRow("M4A in hoofdletters") << u"Suite.M4A"_s << true;
        QTest::newRow("mp3") << u"Suite.mp3"_s << true;
        QTest::newRow("jpg is een partituur") << u"Suite.jpg"_s << false;
        QTest::newRow("ogg is geen opname") << u"Suite.ogg"_s << false;
    }
    // The path ends in a bare "x", so it gives no hint either; only the extension of the name is
    // left to decide, in upper or lower case.
    void soortUitDeNaam() {
        QFETCH(QString, naam);
        QFETCH(bool, opname);
        Kijkeropstelling o;
        o.maakMetCollega();
        // The kind of the file record is not asked: a "solo" named .m4a is a recording.
        auto model = o.model(kijkkeuze(kijkbestand(naam, u"leerkrachten/L1/werken/W/x"_s, Soort::solo)));
        QCOMPARE(model->isOpname(), opname);
        // Checked before any fetch: a recording is ready to show at once, while a score starts out
        // as loading until haal() has run.
        QCOMPARE(model->inhoud(), opname ? Inhoud::opname : Inhoud::laden);
        QCOMPARE(model->toontVolledigScherm(), !opname);
    }

    void ondertitel() {
        Kijkeropstelling o;
        o.maakMetCollega();
        auto metComponist = o.model(kijkkeuze(kijkbestand(u"a.pdf"_s, u"p"_s)));
        QCOMPARE(metComponist->ondertitel(), u"Petzold · a.pdf · Solopartij"_s);
        Partituurkeuze zonder = kijkkeuze(kijkbestand(u"a.pdf"_s, u"p"_s, Soort::anders));
        zonder.werk.componist = u""_s;
        QCOMPARE(o.model(zonder)->ondertitel(), u"a.pdf · Bijlage"_s);
    }

    // pagina() counts from 0 and the text from 1, so page index 2 reads "Pagina 3 van 3".
    void eigenPartituurPaginaPerPagina() {
        Kijkeropstelling o;
        o.maakMetCollega();
        auto model = o.model(kijkkeuze(kijkbestand(u"a.pdf"_s, u"leerkrachten/L1/werken/W/a.pdf"_s)));
        QCOMPARE(model->inhoud(), Inhoud::laden);
        QVERIFY(!model->kanDownloaden());
        QVERIFY(!model->toontPaginabalk());
        wachtOp(*model);
        QCOMPARE(model->inhoud(), Inhoud::pdf);
        QCOMPARE(model->aantalPaginas(), 3);
        QVERIFY(model->kanDownloaden());
        QCOMPARE(model->paginatekst(), u"Pagina 1 van 3"_s);
        QVERIFY(!model->kanVorige());
        // Going back on the first page has no effect: the index stays 0 instead of becoming -1.
        // Two steps forward then reach index 2, a third one stays there, and one step back gives
        // index 1, "Pagina 2 van 3".
        model->vorige();
        QCOMPARE(model->pagina(), 0);
        model->volgende();
        model->volgende();
        QCOMPARE(model->paginatekst(), u"Pagina 3 van 3"_s);
        QVERIFY(!model->kanVolgende());
        model->volgende();
        QCOMPARE(model->pagina(), 2);
        model->vorige();
        QCOMPARE(model->paginatekst(), u"Pagina 2 van 3"_s);

        // Fetched once, counted once; asking again neither fetches nor counts.
        wachtOp(*model);
        QCOMPARE(o.halingen(), QStringList{u"haalOp leerkrachten/L1/werken/W/a.pdf"_s});
        // The amount is not the length of the bytes received: the six bytes of the recording in
        // eigenOpname are counted as 2048 too.
        QCOMPARE(o.verkeer(), QStringList{u"verkeer 2048 2025-10"_s});
    }

    // A single page is the first and the last at once, so both directions are closed.
    void eenPagina() {
        Kijkeropstelling o;
        o.maakMetCollega();
        o.opslag->bestanden.insert(u"leerkrachten/L1/werken/W/een.pdf"_s, pdfVan(1));
        auto model = o.model(kijkkeuze(kijkbestand(u"een.pdf"_s, u"leerkrachten/L1/werken/W/een.pdf"_s)));
        wachtOp(*model);
        QCOMPARE(model->paginatekst(), u"Pagina 1 van 1"_s);
        QVERIFY(!model->kanVorige());
        QVERIFY(!model->kanVolgende());
    }

    // Three sorts of failure: a path refused beforehand, a fetch that fails with the reason of the
    // storage or service after the fixed opening, and bytes that arrive but are no pdf. Only the
    // last has a text without that opening.
    void mislukt_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("eigenaar"); // empty: own
        QTest::addColumn<QString>("fout");
        const QString kon = u"De partituur kon niet opgehaald worden: "_s;
        QTest::newRow("ontbreekt in de opslag")
            << u"a.pdf"_s << u"leerkrachten/L1/werken/W/weg.pdf"_s << QString() << kon + u"ophalen mislukt"_s;
        // The name ends in .jpg, so the file is treated as a score and fetched; the path leads to
        // the sound bytes, which the pdf reader turns down.
        QTest::newRow("geen pdf") << u"a.jpg"_s << u"leerkrachten/L1/werken/W/a.m4a"_s << QString()
                                  << u"Dit bestand is geen leesbare pdf."_s;
        QTest::newRow("eigen, buiten de eigen map")
            << u"a.pdf"_s << u"leerkrachten/C/werken/G/b1.pdf"_s << QString()
            << kon + u"het bestand ligt niet in je eigen bibliotheek."_s;
        // The path does begin with the teacher's own folder but climbs out of it, so comparing the
        // beginning alone would let it through.
        QTest::newRow("eigen, omhoog") << u"a.pdf"_s << u"leerkrachten/L1/../C/werken/G/b1.pdf"_s << QString()
                                       << kon + u"het bestand ligt niet in je eigen bibliotheek."_s;
        QTest::newRow("eigen, enkel de map") << u"a.pdf"_s << u"leerkrachten/L1/"_s << QString()
                                             << kon + u"het bestand ligt niet in je eigen bibliotheek."_s;
        QTest::newRow("collega, buiten de werken")
            << u"a.pdf"_s << u"leerkrachten/C/fotos/x.jpg"_s << u"C"_s
            << kon + u"het bestand ligt niet in de bibliotheek van de collega."_s;
        // The folder must be that of the colleague named as owner; the teacher's own file is
        // refused when it is asked for as C's.
        QTest::newRow("collega, een ander zijn map")
            << u"a.pdf"_s << u"leerkrachten/L1/werken/W/a.pdf"_s << u"C"_s
            << kon + u"het bestand ligt niet in de bibliotheek van de collega."_s;
        // The right folder is not enough: the path must also be among the files of a work that is
        // shared, and G lists only b1.pdf and b2.m4a.
        QTest::newRow("collega, niet van een gedeeld werk")
            << u"a.pdf"_s << u"leerkrachten/C/werken/G/ander.pdf"_s << u"C"_s
            << kon + u"het bestand staat niet meer in de bibliotheek van de collega."_s;
        // Only C is set as sharing with the teacher, so D is refused before the path can matter.
        QTest::newRow("collega die niet deelt") << u"a.pdf"_s << u"leerkrachten/D/werken/G/b1.pdf"_s << u"D"_s
                                                << kon + u"de collega deelt de bibliotheek niet meer."_s;
        // This path is on the shared work and passes the checks, so the service is asked and its
        // own reason shows. The name a.pdf keeps the model on the score side although the path
        // ends in .m4a.
        QTest::newRow("collega, dienst weigert")
            << u"a.pdf"_s << u"leerkrachten/C/werken/G/b2.m4a"_s << u"C"_s << kon + u"niet gevonden"_s;
    }
    void mislukt() {
        QFETCH(QString, naam);
        QFETCH(QString, pad);
        QFETCH(QString, eigenaar);
        QFETCH(QString, fout);
        Kijkeropstelling o;
        o.maakMetCollega();
        auto model = o.model(
            kijkkeuze(kijkbestand(naam, pad), eigenaar.isEmpty() ? std::nullopt : std::optional(eigenaar)));
        wachtOp(*model);
        QCOMPARE(model->inhoud(), Inhoud::fout);
        QCOMPARE(model->fout(), std::optional(fout));
        QVERIFY(!model->kanDownloaden());
        QVERIFY(!model->toontPaginabalk());
        // A refused path is never asked for.
        if (fout.contains(u"bibliotheek"_s))
            QCOMPARE(o.halingen(), QStringList());
        // No retry: the failure stays.
        wachtOp(*model);
        QCOMPARE(model->fout(), std::optional(fout));
        // None for a refused path and one for a file that was asked for; a second would mean that
        // the repeated haal() had tried again.
        QVERIFY(o.halingen().size() <= 1);
        // Only the unreadable file has a text starting with "Dit". Its bytes did come over the
        // line, so they count as traffic, once, even though nothing can be shown.
        QCOMPARE(o.verkeer(),
                 fout.startsWith(u"Dit"_s) ? QStringList{u"verkeer 2048 2025-10"_s} : QStringList());
    }

    void prive() {
        Kijkeropstelling o;
        Administratie& a = o.maakMetCollega();
        o.geleend.prive = true;
        // The store was given a copy of the work, so changing the member alone would not reach it;
        // the changed work has to be set again.
        a.zetGeleend({{u"C"_s, {o.geleend}}});
        auto model = o.model(kijkkeuze(o.geleend.bestanden[0], u"C"_s));
        wachtOp(*model);
        QCOMPARE(
            model->fout(),
            std::optional(u"De partituur kon niet opgehaald worden: de collega deelt dit werk niet meer."_s));
        // The path itself is still one of the work's files; the private mark alone stops the
        // request before it reaches the service.
        QCOMPARE(o.halingen(), QStringList());
    }

    void geleendePartituur() {
        Kijkeropstelling o;
        o.maakMetCollega();
        auto model = o.model(kijkkeuze(o.geleend.bestanden[0], u"C"_s));
        wachtOp(*model);
        QCOMPARE(model->aantalPaginas(), 2);
        QVERIFY(model->kanDownloaden());
        QCOMPARE(o.halingen(), QStringList{u"haalGeleendePartituur C leerkrachten/C/werken/G/b1.pdf"_s});
        QCOMPARE(o.verkeer(), QStringList()); // a colleague's file is not the teacher's traffic
    }

    // The path is marked as present locally before the fetch. The bytes arrive as usual, three
    // pages of them, but no traffic is noted.
    void lokaleKopieIsGeenVerkeer() {
        Kijkeropstelling o;
        o.maakMetCollega();
        o.opslag->lokaal.insert(u"leerkrachten/L1/werken/W/a.pdf"_s);
        auto model = o.model(kijkkeuze(kijkbestand(u"a.pdf"_s, u"leerkrachten/L1/werken/W/a.pdf"_s)));
        wachtOp(*model);
        QCOMPARE(model->aantalPaginas(), 3);
        QCOMPARE(o.verkeer(), QStringList());
    }

    void geleendeOpname() {
        Kijkeropstelling o;
        o.maakMetCollega();
        auto model = o.model(kijkkeuze(o.geleend.bestanden[1], u"C"_s));
        QCOMPARE(model->inhoud(), Inhoud::opname);
        QCOMPARE(
            model->collegatekst(),
            std::optional(u"Een opname van een collega gaat niet mee; alleen partituren worden gedeeld."_s));
        QVERIFY(!model->toontSpeelknop());
        QVERIFY(!model->toontDownload());
        QVERIFY(!model->toontVolledigScherm());
        wachtOp(*model);
        // Playing is refused in the model itself and not just by the hidden button: neither the
        // service nor the player is asked for anything.
        wacht(model->speel());
        QCOMPARE(o.halingen(), QStringList());
        QCOMPARE(o.speler.gevraagd, QStringList());
    }

    // Follows one recording through play, pause and play again, with speel() as the single switch
    // between them.
    void eigenOpname() {
        Kijkeropstelling o;
        o.maakMetCollega();
        auto model =
            o.model(kijkkeuze(kijkbestand(u"a.m4a"_s, u"leerkrachten/L1/werken/W/a.m4a"_s, Soort::opname)));
        QVERIFY(model->toontSpeelknop());
        QCOMPARE(model->collegatekst(), std::nullopt);
        QVERIFY(model->kanDownloaden()); // always, for an own recording
        QCOMPARE(model->speelknoptekst(), u"Speel af"_s);
        QCOMPARE(model->tijdtekst(), u" "_s);
        wachtOp(*model); // a recording is fetched only when played
        QCOMPARE(o.halingen(), QStringList());

        wacht(model->speel());
        QVERIFY(model->speelt());
        QCOMPARE(model->speelknoptekst(), u"Pauzeer"_s);
        QCOMPARE(model->speelknopsymbool(), u"pause.fill"_s);
        QCOMPARE(o.speler.gekregen, QByteArray("GELUID"));
        o.speler.zetPositie(65);
        // 65 seconds are one minute and 5 left over, padded to two digits: 1:05. The part after
        // the slash is the length, 187 seconds.
        QCOMPARE(model->tijdtekst(), u"1:05 / 3:07"_s);

        wacht(model->speel()); // pauses
        QVERIFY(!model->speelt());
        QCOMPARE(model->speelknoptekst(), u"Speel af"_s);
        wacht(model->speel()); // from the start, with the bytes already here
        QVERIFY(model->speelt());
        QCOMPARE(o.halingen(), QStringList{u"haalOp leerkrachten/L1/werken/W/a.m4a"_s});
        QCOMPARE(o.verkeer(), QStringList{u"verkeer 2048 2025-10"_s});
    }

    // A failed fetch brings the model back to rest: not playing, not fetching, the button offering
    // to play again and nothing counted.
    void opnameDieNietKomt() {
        Kijkeropstelling o;
        o.maakMetCollega();
        auto model = o.model(
            kijkkeuze(kijkbestand(u"weg.m4a"_s, u"leerkrachten/L1/werken/W/weg.m4a"_s, Soort::opname)));
        wacht(model->speel());
        QVERIFY(!model->speelt());
        QVERIFY(!model->haaltOp());
        QCOMPARE(model->speelknoptekst(), u"Speel af"_s);
        QCOMPARE(o.verkeer(), QStringList());
    }

    // Fractions are cut off, so 187.6 becomes 187, three minutes and 7 seconds. Minutes do not
    // roll over into hours, and a negative time is shown as zero.
    void tijd_data() {
        QTest::addColumn<double>("seconden");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << 0.0 << u"0:00"_s;
        QTest::newRow("afgerond naar beneden") << 187.6 << u"3:07"_s;
        QTest::newRow("een uur") << 3600.0 << u"60:00"_s;
        QTest::newRow("negatief") << -3.0 << u"0:00"_s;
    }
    void tijd() {
        QFETCH(double, seconden);
        // QTEST looks up the expected value in the "tekst" column by itself, so that column needs
        // no QFETCH.
        QTEST(PartituurkijkerModel::tijd(seconden), "tekst");
    }

    // The switch works without the score having been fetched; width, button text and help text all
    // follow from the one flag.
    void volledigScherm() {
        Kijkeropstelling o;
        o.maakMetCollega();
        auto model = o.model(kijkkeuze(kijkbestand(u"a.pdf"_s, u"leerkrachten/L1/werken/W/a.pdf"_s)));
        QCOMPARE(model->minimumbreedte(), 620);
        QCOMPARE(model->volledigSchermtekst(), u"Volledig scherm"_s);
        QCOMPARE(model->volledigSchermhulp(), u"Het hele scherm voor de partituur"_s);
        model->wisselSchermvullend();
        QCOMPARE(model->minimumbreedte(), 1400);
        QCOMPARE(model->volledigSchermtekst(), u"Verklein"_s);
        QCOMPARE(model->volledigSchermhulp(), u"Terug naar het gewone venster"_s);
        model->wisselSchermvullend();
        QVERIFY(!model->schermvullend());
    }

    void kopieBewaren() {
        Kijkeropstelling o;
        o.maakMetCollega();
        QTemporaryDir map;
        auto model =
            o.model(kijkkeuze(kijkbestand(u"../../.verborgen/a.pdf"_s, u"leerkrachten/L1/werken/W/a.pdf"_s)));
        // Only the last part of the name is offered for saving, so folders in a stored name cannot
        // steer the copy to another place.
        QCOMPARE(model->bewaarnaam(), u"a.pdf"_s);
        wachtOp(*model);
        // Drops the fetch that wachtOp just logged; without this the check on halingen() below
        // could not show that saving fetches nothing.
        o.g->log.clear();
        const QString doel = map.filePath(u"kopie.pdf"_s);
        // A file already stands at the target, so the save has to replace it entirely. It is
        // closed first, so that its old content is really on disk.
        QFile oud(doel);
        QVERIFY(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
        oud.close();
        wacht(model->bewaar(doel));
        QCOMPARE(model->bewaarfout(), std::nullopt);
        QFile kopie(doel);
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), o.opslag->bestanden.value(u"leerkrachten/L1/werken/W/a.pdf"_s));
        QCOMPARE(o.halingen(), QStringList()); // the bytes already fetched
        QCOMPARE(QDir(map.path()).entryList(QDir::Files), QStringList{u"kopie.pdf"_s}); // no temporary left

        // A place that cannot be written says why.
        wacht(model->bewaar(map.filePath(u"geen/map/kopie.pdf"_s)));
        // QVERIFY leaves the test when there is no error, which keeps the dereferences below from
        // reaching an empty optional.
        QVERIFY(model->bewaarfout());
        QVERIFY(model->bewaarfout()->startsWith(u"Het bestand kon niet bewaard worden: "_s));
        // The reason after the fixed opening comes from the system and can differ, so only its
        // presence is checked.
        QVERIFY(model->bewaarfout()->size() > u"Het bestand kon niet bewaard worden: "_s.size());
        model->wisBewaarfout();
        QCOMPARE(model->bewaarfout(), std::nullopt);
    }

    // The recording was never played, so saving has to fetch it first. Unlike playing, that fetch
    // is not counted as traffic.
    void opnameBewarenHaaltOpZonderVerkeer() {
        Kijkeropstelling o;
        o.maakMetCollega();
        QTemporaryDir map;
        auto model =
            o.model(kijkkeuze(kijkbestand(u"a.m4a"_s, u"leerkrachten/L1/werken/W/a.m4a"_s, Soort::opname)));
        wacht(model->bewaar(map.filePath(u"a.m4a"_s)));
        QCOMPARE(model->bewaarfout(), std::nullopt);
        QCOMPARE(o.halingen(), QStringList{u"haalOp leerkrachten/L1/werken/W/a.m4a"_s});
        QCOMPARE(o.verkeer(), QStringList());

        // A download that fails keeps its own reason.
        auto weg = o.model(
            kijkkeuze(kijkbestand(u"weg.m4a"_s, u"leerkrachten/L1/werken/W/weg.m4a"_s, Soort::opname)));
        wacht(weg->bewaar(map.filePath(u"weg.m4a"_s)));
        QCOMPARE(weg->bewaarfout(), std::optional(u"Het bestand kon niet bewaard worden: ophalen mislukt"_s));
        // A failed fetch must not leave an empty file at the chosen place.
        QVERIFY(!QFile::exists(map.filePath(u"weg.m4a"_s)));
    }
};

QTEST_MAIN(PartituurkijkerModelTest)
#include "PartituurkijkerModelTest.moc"
