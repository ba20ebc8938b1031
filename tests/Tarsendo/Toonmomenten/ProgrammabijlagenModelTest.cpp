// The attachments of a recital programme: which dropped files are taken and in what order the
// messages come, images re-encoded before the size limit, the private copy an attachment is opened
// from, renaming and removing when the programme went meanwhile, and runs that overlap or outlive
// the card.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Bijlagen/Bijlagenhulp.h"
#include "../Bijlagen/Nepschijf.h"
#include "../Bijlagen/Sluisopslag.h"
#include "Wachten.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Toonmomenten/ProgrammabijlagenModel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {

// The format is what the reader detects in the bytes themselves, with no file name to go by, so a
// test can tell that stored data really is JPEG. Pass no `formaat` when only the pixels matter.
// Data that does not decode gives a null image.
QImage leesBeeld(const QByteArray& data, QByteArray* formaat = nullptr) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    if (formaat)
        *formaat = lezer.format();
    return lezer.read();
}

// The day is fixed because `koptekstEnOndertitel` expects it literally as "1 oktober 2025". The
// bytes of the attachment are not made here; a test that needs them puts them in the store itself.
Les::Bijlage maakBijlage(const QString& id, const QString& naam,
                         const QString& soort = u"application/pdf"_s) {
    return Les::Bijlage{id, naam, soort, dagInBrussel(2025, 10, 1), std::nullopt};
}

struct Kaart : Opstelling, Nepschijf {
    std::shared_ptr<Sluisopslag> opslag;
    Administratie* a = nullptr;
    Toonprogramma programma = Toonprogramma::nieuw(u"T"_s, u"I"_s, Schooljaar{2025});
    std::unique_ptr<ProgrammabijlagenModel> model;

    // The order counts: the store is in place before the administration is made, and the programme
    // is in the administration before the model is made for it. The model's rows follow what is
    // stored there, so it has to start from a programme that can be found.
    Kaart() {
        opslag = std::make_shared<Sluisopslag>(g);
        bestanden = opslag;
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetToonprogrammas({programma});
        model = std::make_unique<ProgrammabijlagenModel>(*a, programma, bestandenVoorTest());
    }
    // Starts from the functions for the real disk and lets `opNepschijf` lay the fake one over
    // them. Dropped files are thus read from `schijf`, while the copies made for opening do land
    // on disk, where `openen` inspects them.
    ProgrammabijlagenModel::Bestanden bestandenVoorTest() {
        return opNepschijf(ProgrammabijlagenModel::Bestanden::schijf());
    }
    // Needs at least one stored programme. Tests that remove the programme therefore look at
    // `toonprogrammas()` itself afterwards.
    const Toonprogramma& bewaard() const { return a->toonprogrammas().first(); }
    // The log keeps every kind of store call in one list, so uploads are picked out by their first
    // word. The path stays at the end of the line, which lets `beelden` check the extension under
    // which a file was stored.
    QStringList opgeladen() const {
        QStringList uit;
        for (const QString& regel : std::as_const(g->log))
            if (regel.startsWith(u"laadOp "_s))
                uit.append(regel);
        return uit;
    }
    // Rebuilds the storage path from the id and the kind, not from the name: a PDF with id B1 is
    // at leerkrachten/L1/toonprogrammas/T_I/B1.pdf. A path that is not in the store gives an empty
    // array, so compare with expected bytes rather than testing for presence.
    QByteArray bestandVan(const Les::Bijlage& b) const {
        return opslag->bestanden.value(u"leerkrachten/L1/toonprogrammas/T_I/"_s + b.id + u'.' +
                                       Bijlagesoort::extensie(b.soort));
    }
};

} // namespace

// No test leans on an earlier one: where a card is needed, the test makes its own `Kaart`, anew
// for each data row. What they do share is the cache folder set in `initTestCase`.
class ProgrammabijlagenModelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the tests. On Linux QStandardPaths takes the cache location from
    // this variable, so it must be set before the first copy is written; otherwise the copies
    // would land in the real cache of whoever runs the tests.
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    // Refused, unreadable, too large and failing files in one drop: only the good ones are stored, and
    // the store's messages come in file order before the line of refused names.
    void gemengdeDrop() {
        Kaart k;
        // The contents steer the outcome: the bytes "faal" make the store fail the upload, as in
        // `tweeRunsNaElkaar`. The name "zonder" is dropped below without an entry here and without
        // an extension.
        k.schijf = {{u"reglement.pdf"_s, "pdf"}, {u"archief.zip"_s, "zip"}, {u"kapot.pdf"_s, "?"},
                    {u"groot.pdf"_s, "groot"},   {u"faalt.docx"_s, "faal"}, {u"stem.m4a"_s, "m4a"},
                    {u"les.2.txt"_s, "tekst"}};
        k.onleesbaar = {u"kapot.pdf"_s};
        // Only the reported size is large; the bytes stay small. The size is exactly the limit,
        // and that is already too much: a file must stay below it.
        k.opgegeven.insert(u"groot.pdf"_s, Administratie::maximaleBijlagegrootte);
        wacht(k.model->voegBestandenToe({lokaal(u"reglement.pdf"_s), lokaal(u"archief.zip"_s),
                                         lokaal(u"kapot.pdf"_s), lokaal(u"groot.pdf"_s),
                                         lokaal(u"faalt.docx"_s), lokaal(u"zonder"_s), lokaal(u"stem.m4a"_s),
                                         lokaal(u"les.2.txt"_s)}));
        QStringList namen;
        QStringList soorten;
        for (const Les::Bijlage& b : k.bewaard().bijlagen) {
            namen.append(b.naam);
            soorten.append(b.soort);
        }
        // Only the last extension is taken off, so "les.2.txt" becomes "les.2" and not "les".
        QCOMPARE(namen, (QStringList{u"reglement"_s, u"stem"_s, u"les.2"_s}));
        QCOMPARE(soorten, (QStringList{u"application/pdf"_s, u"audio/x-m4a"_s, u"text/plain"_s}));
        QCOMPARE(k.bestandVan(k.bewaard().bijlagen[1]), QByteArray("m4a"));
        // A file over the limit is never read, nor is a refused one.
        QVERIFY(!k.gelezen.contains(u"groot.pdf"_s));
        QVERIFY(!k.gelezen.contains(u"archief.zip"_s));
        // The message is one text with a line per problem. Eight files give three attachments, a
        // line each for "groot" and "faalt", and one line that gathers the three refused names in
        // the order of the drop.
        const QStringList regels = k.model->melding().value_or(QString()).split(u'\n');
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0], u"“groot” is groter dan 25 MB."_s);
        QVERIFY2(regels[1].startsWith(u"“faalt” kon niet bewaard worden: "_s), qPrintable(regels[1]));
        QCOMPARE(regels[2], u"Niet toegevoegd: archief, kapot, zonder. Een pdf, een Word-, Excel- of "
                            u"PowerPoint-bestand, tekst, een afbeelding of geluid kan wel."_s);
        QVERIFY(!k.model->bezig());
        // The rows follow the store.
        QCOMPARE(k.model->rijen(), k.bewaard().bijlagen);
        QCOMPARE(k.model->aantal(), std::optional<QString>(u"3"_s));
        k.model->sluitMelding();
        QCOMPARE(k.model->melding(), std::nullopt);
    }

    // `maat` does double duty: besides the expected size it tells `beelden` which branch to check,
    // as a default QSize counts as empty.
    void beelden_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QSize>("maat"); // empty: stored as read
        QTest::addColumn<QString>("soort");
        QImage breed(4400, 2200, QImage::Format_RGB32);
        breed.fill(Qt::darkGreen);
        QImage klein(300, 200, QImage::Format_RGB32);
        klein.fill(Qt::blue);
        QByteArray jpeg;
        {
            // The buffer writes through its pointer straight into `jpeg`; the scope ends it before
            // the bytes are used in a row.
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            klein.save(&buffer, "JPEG", 100);
        }
        // The width goes from 4400 to 2200, a factor of one half, so the height goes from 2200 to
        // 1100 and the proportions stay.
        QTest::newRow("breed png") << png(breed) << u"breed.png"_s << QSize(2200, 1100) << u"image/jpeg"_s;
        // Already a JPEG and already small, so its size stays 300 by 200. It is here to show that
        // such a file is encoded again all the same, which the comparison of the bytes in
        // `beelden` checks.
        QTest::newRow("ook een jpeg") << jpeg << u"klein.jpg"_s << QSize(300, 200) << u"image/jpeg"_s;
        // The kind follows from the extension, while the bytes are no image at all. That is the
        // path for a format which the machine cannot decode.
        QTest::newRow("niet te lezen")
            << QByteArray("geen beeld") << u"raar.heic"_s << QSize() << u"image/heic"_s;
    }
    // Every image that decodes is stored as JPEG, reduced but never enlarged; the rest as read.
    void beelden() {
        QFETCH(QByteArray, data);
        QFETCH(QString, bestand);
        QFETCH(QSize, maat);
        QFETCH(QString, soort);
        Kaart k;
        k.schijf.insert(bestand, data);
        wacht(k.model->voegBestandenToe({lokaal(bestand)}));
        QCOMPARE(k.model->melding(), std::nullopt);
        QCOMPARE(k.bewaard().bijlagen.size(), 1);
        const Les::Bijlage b = k.bewaard().bijlagen.first();
        QCOMPARE(b.naam, QFileInfo(bestand).completeBaseName());
        QCOMPARE(b.soort, soort);
        const QByteArray opgeslagen = k.bestandVan(b);
        if (maat.isEmpty()) {
            QCOMPARE(opgeslagen, data);
            // The stored extension has to match bytes that were left alone; a .jpg here would
            // label the data as something it is not.
            QVERIFY(k.opgeladen().first().endsWith(u".heic"_s));
        } else {
            QByteArray formaat;
            QCOMPARE(leesBeeld(opgeslagen, &formaat).size(), maat);
            QCOMPARE(formaat, QByteArray("jpeg"));
            // Size and format alone would not do for the JPEG row, where both are the same before
            // and after.
            QVERIFY(opgeslagen != data);
        }
    }

    // JPEG has no transparency, so the picture has to be laid on a background before it is
    // encoded. Without that, transparent pixels could come out black.
    void transparantWordtWit() {
        QImage beeld(40, 20, QImage::Format_ARGB32);
        beeld.fill(Qt::transparent);
        const std::optional<QByteArray> jpeg = Bijlagebeeld::herschrijf(png(beeld));
        QVERIFY(jpeg);
        const QColor kleur = leesBeeld(*jpeg).pixelColor(10, 10);
        // JPEG is lossy, so near white is enough: every channel above 245 rather than exactly 255.
        QVERIFY2(kleur.red() > 245 && kleur.green() > 245 && kleur.blue() > 245, qPrintable(kleur.name()));
        // An image without pixels gives no data at all, rather than an empty JPEG that would be
        // stored as an attachment.
        QCOMPARE(Bijlagebeeld::verkleindeJpegdata(QImage(), 2200, 0.8), std::nullopt);
    }

    // The limit is that of the data handed to the store: a photo too large on disk that shrinks is
    // taken, an image that does not decode is judged as read.
    void grensNaHerschrijven() {
        Kaart k;
        QImage beeld(3000, 2000, QImage::Format_RGB32);
        beeld.fill(Qt::red);
        k.schijf.insert(u"foto.png"_s, png(beeld));
        // The disk reports 40 MB for a file whose bytes are few. A PDF would be refused on that
        // figure without being read, as in `gemengdeDrop`; an image must be read first, because
        // only the re-encoded size counts.
        k.opgegeven.insert(u"foto.png"_s, 40LL * 1024 * 1024);
        // These two mark the limit from both sides. Neither decodes, so each is judged by its own
        // length: exactly the maximum is refused, one byte less is taken.
        k.schijf.insert(u"ruw.webp"_s, QByteArray(Administratie::maximaleBijlagegrootte, 'x'));
        k.schijf.insert(u"net.webp"_s, QByteArray(Administratie::maximaleBijlagegrootte - 1, 'x'));
        wacht(
            k.model->voegBestandenToe({lokaal(u"foto.png"_s), lokaal(u"ruw.webp"_s), lokaal(u"net.webp"_s)}));
        QCOMPARE(k.bewaard().bijlagen.size(), 2);
        QCOMPARE(k.bewaard().bijlagen[0].soort, u"image/jpeg"_s);
        QCOMPARE(k.bewaard().bijlagen[1].naam, u"net"_s);
        QCOMPARE(k.model->melding(), std::optional<QString>(u"“ruw” is groter dan 25 MB."_s));
    }

    void openen_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QByteArray>("opgeslagen"); // empty: no file in storage
        QTest::addColumn<QString>("bestand");       // the copy's name in its folder; empty: a message
        QTest::addColumn<QString>("melding");
        // A slash in the name would make a subfolder, so it becomes a hyphen and the copy stays
        // directly in the folder of its id.
        QTest::newRow("schuine streep") << u"B1"_s << u"les 3/4"_s << u"application/pdf"_s
                                        << QByteArray("pdf") << u"B1/les 3-4.pdf"_s << QString();
        QTest::newRow("lege naam") << u"B2"_s << QString() << u"text/plain"_s << QByteArray("x")
                                   << u"B2/Bijlage.txt"_s << QString();
        QTest::newRow("eigen extensie")
            << u"B3"_s << u"foto"_s << u"image/heic"_s << QByteArray("x") << u"B3/foto.heic"_s << QString();
        // File systems commonly allow 255 bytes for a name, not 255 characters. An é takes two
        // bytes in UTF-8, so 122 of them plus ".pdf" make 244 + 4 = 248 bytes, where the full 300
        // would need 600.
        QTest::newRow("lange naam") << u"B4"_s << QString(300, u'é') << u"application/pdf"_s
                                    << QByteArray("x") << u"B4/"_s + QString(122, u'é') + u".pdf"_s
                                    << QString();
        QTest::newRow("niet opgehaald") << u"B5"_s << u"weg"_s << u"application/pdf"_s << QByteArray()
                                        << QString() << ProgrammabijlagenModel::nietOpgehaald;
        // This id would lead out of the folder for copies. It is turned down before anything is
        // fetched, although the store does hold a file under that path.
        QTest::newRow("id die omhoog klimt")
            << u"../B6"_s << u"x"_s << u"application/pdf"_s << QByteArray("x") << QString()
            << u"De bijlage kon niet geopend worden: de bijlage heeft geen bruikbare id"_s;
    }
    // Fetched into the private cache folder under the attachment's id and display name, replaced
    // on reopening; what cannot be fetched or named is told.
    void openen() {
        QFETCH(QString, id);
        QFETCH(QString, naam);
        QFETCH(QString, soort);
        QFETCH(QByteArray, opgeslagen);
        QFETCH(QString, bestand);
        QFETCH(QString, melding);
        Kaart k;
        const Les::Bijlage b = maakBijlage(id, naam, soort);
        if (!opgeslagen.isEmpty())
            k.opslag->bestanden.insert(u"leerkrachten/L1/toonprogrammas/T_I/"_s + id + u'.' +
                                           Bijlagesoort::extensie(soort),
                                       opgeslagen);
        wacht(k.model->openBijlage(b));
        wacht(k.model->openBijlage(b)); // a second opening replaces the copy
        QCOMPARE(k.model->haaltOp(), std::nullopt);
        const QString kopiemap =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/Programmabijlagen/"_s;
        if (bestand.isEmpty()) {
            QCOMPARE(k.model->bekijken().has_value(), false);
            // Both openings fail here and may each leave a line, so only the first one is
            // compared.
            QCOMPARE(k.model->melding().value_or(QString()).split(u'\n').first(), melding);
            // The id is judged first: for one with a slash the store must not even have been
            // asked.
            if (id.contains(u'/'))
                QVERIFY(k.g->log.filter(u"haalOp"_s).isEmpty());
            return;
        }
        QCOMPARE(k.model->melding(), std::nullopt);
        QVERIFY(k.model->bekijken());
        // The id is a folder of its own, so two attachments with the same display name do not
        // overwrite each other's copy.
        QCOMPARE(k.model->bekijken()->pad, kopiemap + bestand);
        QVERIFY(QFileInfo(k.model->bekijken()->pad).fileName().toUtf8().size() <= 255);
        QFile kopie(k.model->bekijken()->pad);
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), opgeslagen);
        // Masks out the read rights of group and others and expects nothing to remain: other users
        // of the machine cannot read the folder's contents listing.
        QCOMPARE(QFileInfo(kopiemap).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        // Gone at sign-out.
        Les::Bijlage::wisTijdelijkeBestanden(Bijlagesoort::programmakopieen);
        // The whole folder has to go, not just the copy that was opened.
        QVERIFY(!QFileInfo::exists(kopiemap));
    }

    // A file stored before types kept their own extension is still found under the old one.
    void oudeExtensie() {
        // The kind's own extension is .heic, but only B1.jpg is in the store. Fetching has to try
        // the second path when the first gives nothing.
        Kaart k;
        const Les::Bijlage b = maakBijlage(u"B1"_s, u"oud"_s, u"image/heic"_s);
        k.opslag->bestanden.insert(u"leerkrachten/L1/toonprogrammas/T_I/B1.jpg"_s, "heic");
        QCOMPARE(wacht(k.a->haalProgrammabijlage(b, k.programma)), std::optional<QByteArray>("heic"));
        Toonprogramma p = k.programma;
        p.bijlagen = {b};
        k.a->bewaarToonprogramma(p);
        k.g->log.clear();
        k.a->verwijderProgrammabijlage(b, p);
        // Removal does not look up which of the two exists: it wipes the current path and then the
        // old one, so no file stays behind under either.
        QCOMPARE(k.g->log.filter(u"wis "_s),
                 (QStringList{u"wis leerkrachten/L1/toonprogrammas/T_I/B1.heic"_s,
                              u"wis leerkrachten/L1/toonprogrammas/T_I/B1.jpg"_s}));
    }

    void hernoemen() {
        Kaart k;
        Toonprogramma p = k.programma;
        p.bijlagen = {maakBijlage(u"B1"_s, QString()), maakBijlage(u"B2"_s, u"blad"_s)};
        k.a->bewaarToonprogramma(p);
        // The model was made before this save and nothing was called on it since, so the rows come
        // from the administration and not from a copy taken at the start.
        QCOMPARE(k.model->rijen().size(), 2);
        // The field starts from the name as stored, empty too; spaces alone store an empty name.
        k.model->hernoem(p.bijlagen[0]);
        QCOMPARE(k.model->nieuweNaam(), QString());
        // White space at both ends goes, the line break too, before the name is stored.
        k.model->zetNieuweNaam(u"  reglement \n"_s);
        k.model->bewaarNaam();
        QCOMPARE(k.bewaard().bijlagen[0].naam, u"reglement"_s);
        k.model->hernoem(k.bewaard().bijlagen[1]);
        QCOMPARE(k.model->nieuweNaam(), u"blad"_s);
        k.model->zetNieuweNaam(u"   "_s);
        k.model->bewaarNaam();
        QCOMPARE(k.bewaard().bijlagen[1].naam, QString());
        // The stored name stays empty; the word "Bijlage" is put in only for showing.
        QCOMPARE(ProgrammabijlagenModel::titel(k.bewaard().bijlagen[1]), u"Bijlage"_s);
        QCOMPARE(k.model->hernoemt(), std::nullopt);

        // An attachment removed meanwhile, or a programme removed meanwhile, saves nothing.
        k.model->hernoem(k.bewaard().bijlagen[0]);
        // B1 goes while its rename question is still open. B2 then moves up to index 0, so the
        // next `hernoem` is about B2.
        k.a->verwijderProgrammabijlage(k.bewaard().bijlagen[0], k.programma);
        k.g->log.clear();
        k.model->zetNieuweNaam(u"nieuw"_s);
        k.model->bewaarNaam();
        QCOMPARE(k.model->hernoemt(), std::nullopt);
        k.model->hernoem(k.bewaard().bijlagen[0]);
        k.a->verwijderToonprogramma(k.bewaard());
        // Clearing the log here leaves out the saves made so far, so the check below sees only
        // what `bewaarNaam` does. A save at that point would bring the removed programme back.
        k.g->log.clear();
        k.model->zetNieuweNaam(u"nieuw"_s);
        k.model->bewaarNaam();
        QVERIFY(k.a->toonprogrammas().isEmpty());
        QVERIFY(k.g->log.filter(u"bewaarToonprogramma"_s).isEmpty());
        // The question closes even though there was nothing left to save; otherwise it would stay
        // open for a programme that no longer exists.
        QCOMPARE(k.model->hernoemt(), std::nullopt);
        QVERIFY(k.model->rijen().isEmpty());
    }

    void verwijderen() {
        Kaart k;
        Toonprogramma p = k.programma;
        p.bijlagen = {maakBijlage(u"B1"_s, QString()), maakBijlage(u"B2"_s, u"blad"_s)};
        k.a->bewaarToonprogramma(p);
        // Asking changes nothing yet. The removal sits in `uitvoeren` of the question and runs
        // only once that is called.
        k.model->vraagVerwijdering(p.bijlagen[0]);
        QVERIFY(k.model->verwijdering());
        const Verwijdering vraag = *k.model->verwijdering();
        QCOMPARE(vraag.titel(), u"De bijlage “Bijlage” verwijderen?"_s);
        QCOMPARE(vraag.knop, u"Verwijder"_s);
        QCOMPARE(vraag.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        vraag.uitvoeren();
        QCOMPARE(k.bewaard().bijlagen, QList{p.bijlagen[1]});
        QCOMPARE(k.model->rijen(), QList{p.bijlagen[1]});

        // Confirmed after the programme went: nothing is stored again.
        k.model->vraagVerwijdering(p.bijlagen[1]);
        k.a->verwijderToonprogramma(k.bewaard());
        k.g->log.clear();
        // Confirming must look the programme up again at this moment; saving the one known when
        // the question was asked would store it anew.
        k.model->verwijdering()->uitvoeren();
        QVERIFY(k.a->toonprogrammas().isEmpty());
        QVERIFY(k.g->log.filter(u"bewaarToonprogramma"_s).isEmpty());
    }

    // Uploads go one after another; a second run while the first waits keeps `bezig` until both
    // end, and the messages of both stay.
    void tweeRunsNaElkaar() {
        Kaart k;
        k.schijf = {{u"a.pdf"_s, "faal"}, {u"b.pdf"_s, "b"}, {u"c.zip"_s, "c"}};
        // From here on the store holds each transfer until `laatDoor` lets one through, so the
        // test decides what overlaps.
        k.opslag->traag = true;
        // A QCoro task starts at once and runs up to its first real wait. On return the first file
        // has been read and its upload is pending, without the task having been awaited.
        QCoro::Task<> eerste = k.model->voegBestandenToe({lokaal(u"a.pdf"_s), lokaal(u"b.pdf"_s)});
        QVERIFY(k.model->bezig());
        QCOMPARE(k.opslag->wachtend.size(), 1);
        QCOMPARE(k.gelezen, QStringList{u"a.pdf"_s}); // the next file waits for the upload
        wacht(k.model->voegBestandenToe({lokaal(u"c.zip"_s)}));
        // The second run has ended, the first has not. A plain flag, cleared by whichever run ends
        // first, would fail here.
        QVERIFY(k.model->bezig());
        QVERIFY(k.model->melding()->startsWith(u"Niet toegevoegd: c."_s));
        // Lets the upload of a.pdf go on to its failure. The run does not stop there but reads
        // b.pdf and waits again, hence the second `laatDoor`.
        k.opslag->laatDoor();
        QCOMPARE(k.gelezen, (QStringList{u"a.pdf"_s, u"b.pdf"_s}));
        k.opslag->laatDoor();
        wacht(std::move(eerste));
        QVERIFY(!k.model->bezig());
        const QStringList regels = k.model->melding()->split(u'\n');
        QCOMPARE(regels.size(), 2);
        // The lines stand in the order in which they were reported, not that in which the runs
        // began: the second run was done while the first still waited.
        QVERIFY(regels[0].startsWith(u"Niet toegevoegd: c."_s));
        QVERIFY(regels[1].startsWith(u"“a” kon niet bewaard worden: "_s));
        QCOMPARE(k.bewaard().bijlagen.size(), 1);
    }

    // Only the attachment being fetched is marked; a fetch that ends after the card is gone, and an
    // upload run likewise, touch nothing of it.
    void ophalenEnVerdwenenKaart() {
        Kaart k;
        k.opslag->bestanden.insert(u"leerkrachten/L1/toonprogrammas/T_I/B1.pdf"_s, "pdf");
        k.opslag->traag = true;
        QCoro::Task<> open = k.model->openBijlage(maakBijlage(u"B1"_s, u"blad"_s));
        QCOMPARE(k.model->haaltOp(), std::optional<QString>(u"B1"_s));
        k.opslag->laatDoor();
        wacht(std::move(open));
        QCOMPARE(k.model->haaltOp(), std::nullopt);
        QVERIFY(k.model->bekijken());

        // Two coroutines are now suspended, a fetch and an upload, both begun by a model that is
        // destroyed before either can go on. Each needs its own `laatDoor`.
        QCoro::Task<> nogmaals = k.model->openBijlage(maakBijlage(u"B1"_s, u"blad"_s));
        k.schijf.insert(u"a.pdf"_s, "a");
        QCoro::Task<> run = k.model->voegBestandenToe({lokaal(u"a.pdf"_s)});
        k.model.reset();
        k.opslag->laatDoor();
        k.opslag->laatDoor();
        // Awaiting both to the end matters: it is the code after the wait that must not reach for
        // the destroyed model.
        wacht(std::move(nogmaals));
        wacht(std::move(run));
        // The upload still reached the programme.
        QCOMPARE(k.bewaard().bijlagen.size(), 1);
    }

    void koptekstEnOndertitel() {
        Kaart k;
        // Without attachments there is no count at all, rather than a "0" in the heading.
        QCOMPARE(k.model->aantal(), std::nullopt);
        QCOMPARE(ProgrammabijlagenModel::ondertitel(maakBijlage(u"B"_s, u"x"_s)), u"PDF · 1 oktober 2025"_s);
    }

private:
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_tijdelijk;
};

// Runs without a window system. That is enough here, since QImage and the model need no widgets.
QTEST_GUILESS_MAIN(ProgrammabijlagenModelTest)
#include "ProgrammabijlagenModelTest.moc"
