// The drawings and files of a lesson on its sheet: the rows and their order, which files are taken
// and what is said of the others, images re-encoded before the size limit, sounds measured, own
// material merged without doubles, drawings continued in place, files that go only after the lesson
// without them was accepted, renaming, and uploads that end after the sheet is gone.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Bijlagen/Bijlagenhulp.h"
#include "../Bijlagen/Nepschijf.h"
#include "../Bijlagen/Sluisopslag.h"
#include "Wachten.h"

#include "Geluid/StilleSpeler.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bijlagen/LesbijlagenModel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDateTime maandag = dagInBrussel(2025, 10, 20, 14);
// Made up of enrolment I1 and the day of maandag, 2025-10-20. Blok stores the enrolment under the
// same I1, so these three change together.
const QString lesId = u"I1_20251020"_s;
using Regel = LesbijlagenModel::Regel;

// Sound the fake player can play begins with "klank".
QCoro::Task<double> nepduur(QByteArray data) {
    // Stands in for measuring the length: 12.5 seconds or 0, without suspending, so an upload
    // under test waits on nothing but the store. The data comes in by value, so the coroutine
    // holds its own copy.
    co_return data.startsWith("klank") ? 12.5 : 0.0;
}

// The id doubles as the name, which is why a message about attachment P speaks of “P”. There is no
// length, not even for sounds.
Les::Bijlage bijlage(const QString& id, const QString& soort = u"application/pdf"_s) {
    return Les::Bijlage{id, id, soort, dagInBrussel(2025, 10, 1), std::nullopt};
}

QByteArray gecodeerd(const QImage& beeld, const char* formaat, bool draai) {
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter schrijver(&buffer, formaat);
    // The orientation tag of a phone photo held on its side.
    if (draai)
        schrijver.setTransformation(QImageIOHandler::TransformationRotate90);
    // The transformation is written as a tag and the pixels stay as they lie: a 40 × 20 image with
    // the tag is still 40 × 20 in the file, and a reader has to apply the tag to get 20 × 40.
    schrijver.write(beeld);
    return uit;
}

// One lesson, its sheet and the model under test, on top of a fake disk whose files, claimed sizes
// and list of read names are inherited. Members go in reverse order, so the model ends before the
// state it was built on, and both before the waker and the administration's setup.
struct Blok : Nepschijf {
    Opstelling o;
    // Built on o.g, whose log receives both the saved lessons and the deleted files. That one log
    // lets a test see which of the two came first.
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(o.g);
    NepWekker wekker;
    Administratie* a = nullptr;
    std::unique_ptr<Lesbladstaat> staat;
    std::unique_ptr<LesbijlagenModel> model;

    // Monday's lesson of enrolment I1, stored unless told otherwise, and its sheet.
    explicit Blok(bool opgeslagen = true, const std::function<void(Les&)>& vul = {}) {
        // Set before maak, so that the administration is made with this store and its gate.
        o.bestanden = opslag;
        a = &o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetSchooljaar(Schooljaar{2025});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Les l = les(lesId, u"I1"_s);
        l.datum = maandag;
        if (vul)
            vul(l);
        // Left unstored, the lesson exists in the sheet's copy alone, and bewaard() gives nothing
        // until something saves it.
        if (opgeslagen)
            a->zetLessen({l});
        // The sheet starts from the same lesson in both cases; whether the administration knows it
        // is the one difference.
        staat = std::make_unique<Lesbladstaat>(*a, u"I1"_s, maandag, l, nullptr, nullptr, wekker);
        LesbijlagenModel::Bestanden b = opNepschijf(LesbijlagenModel::Bestanden{});
        // Set after the disk functions are filled in, so the fake length is the one that counts.
        b.duur = &nepduur;
        model = std::make_unique<LesbijlagenModel>(*a, *staat, new StilleSpeler, b);
        // Drops what the setup itself logged; what a test finds afterwards was caused by the test.
        o.g->log.clear();
    }
    // Reads the lesson from the administration, not from the sheet, so a test can tell a saved
    // change from one that is still pending. Empty while the lesson is not stored.
    std::optional<Les> bewaard() const {
        for (const Les& l : a->lessen())
            if (l.id == lesId)
                return l;
        return std::nullopt;
    }
    QByteArray bestandVan(const Les::Bijlage& b) const {
        // The path is worked out from the attachment's own id and extension, so a file stored
        // under another path shows up here as empty data.
        return opslag->bestanden.value(opslag->bijlagepad(lesId, b.id, b.bestandsextensie()));
    }
    // Returns once the whole drop is handled. With the store's gate shut that moment does not come
    // by itself, so komtOpDeLes calls the model directly and keeps the task.
    void voegToe(const QList<QUrl>& urls) { wacht(model->voegBestandenToe(urls)); }
};

// Row ids carry a prefix, t- for a drawing and b- for a file, so one list of strings checks kind,
// identity and order together.
QStringList regelIds(const QList<Regel>& regels) {
    QStringList uit;
    for (const Regel& r : regels)
        uit.append(r.id());
    return uit;
}

} // namespace

// Tests share no state: each one that needs a lesson builds its own Blok, so tests and data rows
// can run alone or in another order.
class LesbijlagenModelTest : public QObject {
    Q_OBJECT

private slots:
    // Drawings in stored order, then files in stored order; five shown, the rest on request, and the
    // count always of all.
    void regels() {
        Blok z(true, [](Les& l) {
            l.bijlagen = {bijlage(u"P"_s), bijlage(u"G"_s, u"audio/mpeg"_s), bijlage(u"J"_s, u"image/jpeg"_s),
                          bijlage(u"X"_s, QString())};
            // T2 before T1 on purpose: rows sorted by id instead of kept in stored order would
            // fail.
            l.tekeningIds = {u"T2"_s, u"T1"_s};
        });
        // Two drawings and four files make six rows. The first five are shown and b-X is the one
        // left over, so rest is 1. X has no type at all and still gets its row.
        const QStringList alle{u"t-T2"_s, u"t-T1"_s, u"b-P"_s, u"b-G"_s, u"b-J"_s, u"b-X"_s};
        QCOMPARE(regelIds(z.model->regels()), alle);
        QCOMPARE(regelIds(z.model->getoond()), alle.first(5));
        QCOMPARE(z.model->rest(), 1);
        QCOMPARE(z.model->aantal(), 6);
        z.model->zetAlles(true);
        QCOMPARE(regelIds(z.model->getoond()), alle);
        QCOMPARE(z.model->aantal(), 6);

        // Five fit without the button.
        z.staat->wijzig([](Les& l) { l.bijlagen.removeLast(); });
        // Folded again before counting, since with everything shown the limit would play no part.
        // Five rows are left now that X is gone, so none is held back.
        z.model->zetAlles(false);
        QCOMPARE(z.model->getoond().size(), 5);
        QCOMPARE(z.model->rest(), 0);
    }

    void soortVan_data() {
        QTest::addColumn<QString>("mime");
        QTest::addColumn<Regel::Soort>("soort");
        QTest::newRow("mp3") << u"audio/mpeg"_s << Regel::Soort::geluid;
        QTest::newRow("m4a") << u"audio/mp4"_s << Regel::Soort::geluid;
        QTest::newRow("pdf") << u"application/pdf"_s << Regel::Soort::pdf;
        // The pdf type has to match in full; a type that merely begins with it counts as an image.
        QTest::newRow("pdf-achtig") << u"application/pdfx"_s << Regel::Soort::beeld;
        QTest::newRow("jpeg") << u"image/jpeg"_s << Regel::Soort::beeld;
        // Whatever is neither sound nor pdf falls back to image, a missing type included.
        QTest::newRow("leeg") << QString() << Regel::Soort::beeld;
        QTest::newRow("word") << u"application/msword"_s << Regel::Soort::beeld;
    }
    void soortVan() {
        QFETCH(QString, mime);
        QFETCH(Regel::Soort, soort);
        QCOMPARE(Regel::soortVan(mime), soort);
    }

    // What cannot go on the lesson is named, and never reaches the store.
    void weigert_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QByteArray>("inhoud");
        // A size the disk claims for the file, apart from its contents; -1 claims nothing. It lets
        // a few bytes pass for a large file.
        QTest::addColumn<qint64>("opgegeven");
        QTest::addColumn<bool>("onleesbaar");
        QTest::addColumn<QString>("regel");
        // The names the disk was asked to read. An empty list means that the refusal came before
        // any reading.
        QTest::addColumn<QStringList>("gelezen");
        QTest::newRow("tekst") << lokaal(u"notes.txt"_s) << QByteArray("do re mi") << qint64(-1) << false
                               << u"“notes.txt” is geen afbeelding, pdf of geluid."_s
                               << QStringList{u"notes.txt"_s};
        // The name promises an image, so the file is read, but its bytes do not decode. The
        // message is the same as for a text file.
        QTest::newRow("geen beeld") << lokaal(u"foto.png"_s) << QByteArray("geen png") << qint64(-1) << false
                                    << u"“foto.png” is geen afbeelding, pdf of geluid."_s
                                    << QStringList{u"foto.png"_s};
        // With the slash at the end the address has an empty file name, so weigert() puts nothing
        // on the disk; the message must still name the folder.
        QTest::newRow("map") << lokaal(u"Partituren/"_s) << QByteArray() << qint64(-1) << false
                             << u"“Partituren” kon niet gelezen worden."_s << QStringList{};
        // Not a local file: refused without a read, though named by the last part of its address.
        QTest::newRow("elders") << QUrl(u"https://voorbeeld.be/les.pdf"_s) << QByteArray() << qint64(-1)
                                << false << u"“les.pdf” kon niet gelezen worden."_s << QStringList{};
        // Listed as read although reading fails: the attempt itself counts.
        QTest::newRow("onleesbaar") << lokaal(u"ok.pdf"_s) << QByteArray("%PDF") << qint64(-1) << true
                                    << u"“ok.pdf” kon niet gelezen worden."_s << QStringList{u"ok.pdf"_s};
        // Refused from its size, unread.
        QTest::newRow("grote pdf") << lokaal(u"groot.pdf"_s) << QByteArray("%PDF") << qint64(26'214'400)
                                   << false << u"“groot.pdf” is groter dan 25 MB."_s << QStringList{};
        // Five bytes that claim 30,000,000, above the limit of 26,214,400. A sound too is refused
        // before it is read, so its length is never measured.
        QTest::newRow("groot geluid") << lokaal(u"lang.mp3"_s) << QByteArray("klank") << qint64(30'000'000)
                                      << false << u"“lang.mp3” is groter dan 25 MB."_s << QStringList{};
        // Gets through the type check and the read, and fails at the store. The message therefore
        // speaks of keeping the file, not of reading it.
        QTest::newRow("opladen faalt")
            << lokaal(u"faal.pdf"_s) << QByteArray("faal") << qint64(-1) << false
            << u"“faal.pdf” kon niet bewaard worden."_s << QStringList{u"faal.pdf"_s};
    }
    void weigert() {
        QFETCH(QUrl, url);
        QFETCH(QByteArray, inhoud);
        QFETCH(qint64, opgegeven);
        QFETCH(bool, onleesbaar);
        QFETCH(QString, regel);
        QFETCH(QStringList, gelezen);
        Blok z;
        const QString naam = url.fileName();
        // Folders and web addresses leave the disk empty, so nothing but the address itself can
        // lead to their refusal.
        if (!naam.isEmpty() && url.isLocalFile()) {
            z.schijf.insert(naam, inhoud);
            if (opgegeven >= 0)
                z.opgegeven.insert(naam, opgegeven);
            if (onleesbaar)
                z.onleesbaar.insert(naam);
        }
        z.voegToe({url});
        QCOMPARE(z.model->melding(), regel);
        QCOMPARE(z.gelezen, gelezen);
        // Checked in both places: a refused file may appear neither in the sheet's copy nor, on
        // the next line, in the stored lesson.
        QVERIFY(z.staat->les().bijlagen.isEmpty());
        QVERIFY(z.bewaard()->bijlagen.isEmpty());
        // The busy state has to end after a failure as well as after a success.
        QVERIFY(!z.model->bezig());
    }

    // A refused file stops none of the others; the lines come in drop order, in one message.
    void dropInBestandsvolgorde() {
        Blok z;
        z.schijf.insert(u"notes.txt"_s, "do re mi");
        z.schijf.insert(u"ok.pdf"_s, "%PDF-1.4 etude");
        // The good file comes last, behind two refusals, so stopping at the first refusal would
        // lose it.
        z.voegToe({lokaal(u"notes.txt"_s), lokaal(u"Partituren/"_s), lokaal(u"ok.pdf"_s)});
        QCOMPARE(z.model->melding(),
                 u"“notes.txt” is geen afbeelding, pdf of geluid.\n“Partituren” kon niet gelezen worden."_s);
        QCOMPARE(z.staat->les().bijlagen.size(), 1);
        const Les::Bijlage b = z.staat->les().bijlagen.first();
        QCOMPARE(b.naam, u"ok"_s);
        QCOMPARE(b.soort, u"application/pdf"_s);
        // No length at all for a pdf, which differs from the 0 of a sound that cannot be played.
        QCOMPARE(b.duur, std::nullopt);
        QCOMPARE(z.bestandVan(b), QByteArray("%PDF-1.4 etude"));
        QCOMPARE(z.bewaard()->bijlagen, QList<Les::Bijlage>{b});
        QCOMPARE(regelIds(z.model->regels()), QStringList{u"b-"_s + b.id});
        z.model->sluitMelding();
        QCOMPARE(z.model->melding(), std::nullopt);
    }

    // Every image is stored as JPEG, its longer side at most 2200 pixels and never enlarged, upright,
    // drawn on white, under the file's base name.
    void beeldWordtJpeg_data() {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<QByteArray>("formaat");
        QTest::addColumn<bool>("draai");
        QTest::addColumn<QSize>("bewaard");
        // The longer side goes from 4000 to 2200, a factor of 0.55, and 3000 × 0.55 gives 1650.
        QTest::newRow("groot") << QSize(4000, 3000) << QByteArray("PNG") << false << QSize(2200, 1650);
        QTest::newRow("klein") << QSize(800, 600) << QByteArray("PNG") << false << QSize(800, 600);
        // Scaled by the same factor as its height the width would be 1 × 2200 / 3000, about 0.73.
        // It must stay at 1, because an image without width is no image.
        QTest::newRow("smal") << QSize(1, 3000) << QByteArray("PNG") << false << QSize(1, 2200);
        // Small enough to keep its size, so the swapped sides come from the orientation tag alone.
        QTest::newRow("gedraaid") << QSize(40, 20) << QByteArray("JPEG") << true << QSize(20, 40);
    }
    void beeldWordtJpeg() {
        QFETCH(QSize, maat);
        QFETCH(QByteArray, formaat);
        QFETCH(bool, draai);
        QFETCH(QSize, bewaard);
        Blok z;
        QImage beeld(maat, QImage::Format_ARGB32);
        // Fully transparent, and JPEG has no transparency: whatever is painted underneath becomes
        // the visible colour.
        beeld.fill(Qt::transparent);
        const QString naam = u"foto."_s + QString::fromLatin1(formaat).toLower();
        z.schijf.insert(naam, gecodeerd(beeld, formaat.constData(), draai));
        z.voegToe({lokaal(naam)});
        QCOMPARE(z.model->melding(), std::nullopt);
        QCOMPARE(z.staat->les().bijlagen.size(), 1);
        const Les::Bijlage b = z.staat->les().bijlagen.first();
        QCOMPARE(b.soort, u"image/jpeg"_s);
        QCOMPARE(b.naam, u"foto"_s);
        QByteArray data = z.bestandVan(b);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader lezer(&buffer);
        // The format is found from the stored bytes, so a PNG merely labelled as image/jpeg would
        // fail here.
        QCOMPARE(lezer.format(), QByteArray("jpeg"));
        const QImage opgeslagen = lezer.read();
        QCOMPARE(opgeslagen.size(), bewaard);
        // Slightly below 255 because JPEG is lossy. The turned image is left out: it was already a
        // JPEG on the disk, so its transparency was lost before the model saw it.
        if (!draai)
            QVERIFY(qGray(opgeslagen.pixel(0, 0)) > 240);
    }

    // The limit holds for what is stored: one byte under it goes up.
    void grens_data() {
        QTest::addColumn<qint64>("grootte");
        QTest::addColumn<bool>("bewaard");
        // 26,214,400 is 25 × 1024 × 1024. A file of exactly that size is already refused; the
        // largest that passes is one byte smaller.
        QTest::newRow("op de grens") << qint64(26'214'400) << false;
        QTest::newRow("een byte minder") << qint64(26'214'399) << true;
    }
    void grens() {
        QFETCH(qint64, grootte);
        QFETCH(bool, bewaard);
        Blok z;
        QByteArray data(grootte, 'x');
        // Four bytes replace four, so the length under test stays exact.
        data.replace(0, 4, "%PDF");
        z.schijf.insert(u"boek.pdf"_s, data);
        z.voegToe({lokaal(u"boek.pdf"_s)});
        QCOMPARE(z.staat->les().bijlagen.size(), bewaard ? 1 : 0);
        QCOMPARE(z.model->melding(),
                 bewaard ? std::nullopt : std::optional<QString>(u"“boek.pdf” is groter dan 25 MB."_s));
        // The whole file has to arrive, not a shortened one.
        if (bewaard)
            QCOMPARE(z.bestandVan(z.staat->les().bijlagen.first()).size(), grootte);
    }

    // A sound goes as it is with its length; one that cannot be played still goes, with 0.
    void geluid_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<double>("duur");
        QTest::newRow("speelbaar") << u"les 3.m4a"_s << QByteArray("klank") << u"audio/mp4"_s << 12.5;
        QTest::newRow("onspeelbaar") << u"kapot.mp3"_s << QByteArray("ruis") << u"audio/mpeg"_s << 0.0;
    }
    void geluid() {
        QFETCH(QString, naam);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, soort);
        QFETCH(double, duur);
        Blok z;
        z.schijf.insert(naam, inhoud);
        z.voegToe({lokaal(naam)});
        QCOMPARE(z.model->melding(), std::nullopt);
        QCOMPARE(z.staat->les().bijlagen.size(), 1);
        const Les::Bijlage b = z.staat->les().bijlagen.first();
        QCOMPARE(b.soort, soort);
        // Compared as an optional, so a length of 0 and a missing length are not taken for each
        // other.
        QCOMPARE(b.duur, std::optional<double>(duur));
        QCOMPARE(z.bestandVan(b), inhoud);
    }

    // The file lands on the lesson once: on the stored one through the store, on one not stored yet
    // with the sheet's copy, and on the stored one alone once the sheet is gone. Edits made during
    // the upload stay.
    void komtOpDeLes_data() {
        QTest::addColumn<bool>("opgeslagen");
        QTest::addColumn<bool>("bladWeg");
        QTest::newRow("opgeslagen") << true << false;
        QTest::newRow("nieuw") << false << false;
        QTest::newRow("opgeslagen, blad weg") << true << true;
        QTest::newRow("nieuw, blad weg") << false << true;
    }
    void komtOpDeLes() {
        QFETCH(bool, opgeslagen);
        QFETCH(bool, bladWeg);
        Blok z(opgeslagen);
        z.schijf.insert(u"ok.pdf"_s, "%PDF");
        // Holds the upload at the store until laatDoor(), which leaves time to edit the lesson and
        // close the sheet in between.
        z.opslag->traag = true;
        // The task is kept and not waited for. It has already run up to the gate, which is why the
        // model is busy on the next line.
        QCoro::Task<> run = z.model->voegBestandenToe({lokaal(u"ok.pdf"_s)});
        QVERIFY(z.model->bezig());
        z.staat->wijzig([](Les& l) { l.lesinhoud = u"Etude 4"_s; });
        if (bladWeg) {
            // The model goes first, since it was built on the state.
            z.model.reset();
            z.staat.reset();
        }
        z.opslag->laatDoor();
        // Turns the event loop until the file is on the stored lesson. A new lesson is not there
        // at first, so its presence is checked before its attachments; it must get stored even
        // when its sheet has closed.
        QTRY_VERIFY(z.bewaard() && z.bewaard()->bijlagen.size() == 1);
        const Les bewaard = *z.bewaard();
        QCOMPARE(bewaard.bijlagen.first().naam, u"ok"_s);
        // The sheet's pending edit was written before the file went on.
        QCOMPARE(bewaard.lesinhoud, u"Etude 4"_s);
        // Without the sheet both pointers are empty, so these checks are for an open sheet.
        if (!bladWeg) {
            QVERIFY(!z.model->bezig());
            QCOMPARE(z.staat->les().bijlagen, bewaard.bijlagen);
            // Nothing may be left to write: the edit and the file are both saved by now.
            QVERIFY(!z.staat->wachtend());
        }
    }

    // Own material: the store saves the copy; the sheet takes only the drawings and files it lacks.
    void materiaalZonderDubbels() {
        Blok z(true, [](Les& l) {
            l.tekeningIds = {u"T1"_s};
            l.bijlagen = {bijlage(u"B1"_s)};
        });
        // Meanwhile stored elsewhere: a named drawing the sheet has not taken over yet.
        Les elders = *z.bewaard();
        elders.tekeningIds.append(u"T2"_s);
        elders.tekeningnamen.insert(u"T2"_s, u"Schets"_s);
        // Goes straight to the administration, so the stored lesson has T2 while the sheet's copy
        // still has T1 alone.
        z.a->bewaarLes(elders);
        z.staat->wijzig([](Les& l) { l.lesinhoud = u"Etude 4"_s; });
        // The material's own file, at the path where the copy to the lesson is taken from.
        z.opslag->bestanden.insert(z.opslag->bijlagepad(u"eigen-materiaal"_s, u"M1"_s, u"pdf"_s),
                                   "%PDF blad");
        const Materiaalstuk stuk{u"M1"_s, u"Blad"_s, u"application/pdf"_s, {}, z.o.klok.nu(), {}};
        wacht(z.model->voegMateriaalToe(stuk));
        QCOMPARE(z.model->melding(), std::nullopt);
        const Les les = z.staat->les();
        QCOMPARE(les.tekeningIds, (QStringList{u"T1"_s, u"T2"_s}));
        QCOMPARE(les.tekeningnaam(u"T2"_s), u"Schets"_s);
        // B1 is both in the sheet and in the saved lesson and must stay single: B1 and the new
        // copy make two.
        QCOMPARE(les.bijlagen.size(), 2);
        QCOMPARE(les.bijlagen.first().id, u"B1"_s);
        QCOMPARE(les.bijlagen.last().naam, u"Blad"_s);
        QCOMPARE(les.lesinhoud, u"Etude 4"_s);
        QVERIFY(!z.model->bezig());
    }

    void materiaalMislukt() {
        Blok z;
        // No file is stored for M9, so the copying fails.
        const Materiaalstuk stuk{u"M9"_s, u"Weg"_s, u"application/pdf"_s, {}, z.o.klok.nu(), {}};
        wacht(z.model->voegMateriaalToe(stuk));
        QCOMPARE(z.model->melding(), z.a->laadfout());
        // Needed beside the comparison above, which would also hold if both were empty.
        QVERIFY(z.model->melding());
        QVERIFY(z.staat->les().bijlagen.isEmpty());
    }

    // A continued drawing keeps its place under its new id and name; its old files go only after the
    // lesson without it is saved. A new drawing comes after the others.
    void tekening() {
        Blok z(true, [](Les& l) {
            // C stands in the middle, so a replacement that moved to the end would be noticed.
            l.tekeningIds = {u"A"_s, u"B"_s, u"C"_s, u"D"_s};
            l.tekeningnamen = {{u"C"_s, u"Oud"_s}};
            l.bijlagen = {bijlage(u"P"_s)};
        });
        z.model->teken(u"C"_s);
        const LesbijlagenModel::Tekenopdracht verder = *z.model->tekenen();
        QCOMPARE(z.model->beginnaam(verder), u"Oud"_s);
        z.model->tekeningBewaard(verder, u"C2"_s, u" Nieuw "_s);
        QCOMPARE(z.staat->les().tekeningIds, (QStringList{u"A"_s, u"B"_s, u"C2"_s, u"D"_s}));
        // The whole map is compared: the name under the old id C must be gone, and the new one is
        // trimmed.
        QCOMPARE(z.staat->les().tekeningnamen, (QMap<QString, QString>{{u"C2"_s, u"Nieuw"_s}}));
        // Saving and deleting run from the event loop; before this the log may not hold them yet.
        QCoreApplication::processEvents();
        const QStringList log = z.o.g->log;
        const qsizetype bewaard = log.indexOf(u"bewaarLes "_s + lesId);
        const qsizetype gewist = log.indexOf(u"wis "_s + z.opslag->tekeningpad(lesId, u"C"_s));
        // indexOf gives -1 for a missing line. With this check first, the next one proves both
        // that the file was deleted and that it happened after the save.
        QVERIFY(bewaard >= 0);
        QVERIFY(gewist > bewaard);
        QCOMPARE(z.bewaard()->tekeningIds, z.staat->les().tekeningIds);

        z.model->sluitTekenen();
        z.model->teken();
        const LesbijlagenModel::Tekenopdracht nieuw = *z.model->tekenen();
        QVERIFY(nieuw.id != verder.id);
        QCOMPARE(z.model->beginnaam(nieuw), QString());
        // Forgets the deletion of C, so the check at the end sees what the new drawing caused.
        z.o.g->log.clear();
        z.model->tekeningBewaard(nieuw, u"E"_s, QString());
        QCOMPARE(regelIds(z.model->regels()),
                 (QStringList{u"t-A"_s, u"t-B"_s, u"t-C2"_s, u"t-D"_s, u"t-E"_s, u"b-P"_s}));
        QCoreApplication::processEvents();
        // A new drawing replaces nothing, so no file may be deleted.
        QVERIFY(z.o.g->log.filter(u"wis "_s).isEmpty());
    }

    // A file or drawing taken off the lesson, or a drawing continued under a new id: the lesson is
    // saved at once and the old files go only once that write was accepted. Refused, they stay, the
    // new drawing's files go, the copy is as before and the teacher is told.
    void bestandenVolgenDeAanvaardeLes_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<bool>("geweigerd");
        for (const QString& geval :
             {u"bijlage verwijderd"_s, u"tekening vervangen"_s, u"tekening verwijderd"_s}) {
            // Three cases, each accepted and refused, give six rows.
            QTest::addRow("%s, aanvaard", qPrintable(geval)) << geval << false;
            QTest::addRow("%s, geweigerd", qPrintable(geval)) << geval << true;
        }
    }
    void bestandenVolgenDeAanvaardeLes() {
        QFETCH(QString, geval);
        QFETCH(bool, geweigerd);
        Blok z(true, [](Les& l) {
            l.tekeningIds = {u"A"_s, u"C"_s};
            l.tekeningnamen = {{u"C"_s, u"Oud"_s}};
            l.bijlagen = {bijlage(u"P"_s), bijlage(u"Q"_s)};
        });
        // A drawing is kept as three files under one id, and they must stay or go together.
        const auto tekening = [&](const QString& id) {
            return QStringList{z.opslag->tekeningpad(lesId, id), z.opslag->tekeningbeeldpad(lesId, id),
                               z.opslag->tekeningJsonPad(lesId, id)};
        };
        QStringList oud;
        QStringList nieuw;
        if (geval == u"bijlage verwijderd") {
            oud = {z.opslag->bijlagepad(lesId, u"P"_s, u"pdf"_s)};
        } else {
            oud = tekening(u"C"_s);
            // Just the replacement brings new files; in the other cases the list stays empty and
            // its loop checks nothing.
            if (geval == u"tekening vervangen")
                nieuw = tekening(u"C2"_s);
        }
        // The new drawing's files are in place beforehand too, since the model is told of a
        // drawing that has already been kept.
        for (const QString& pad : oud + nieuw)
            z.opslag->bestanden.insert(pad, "inhoud");
        const Les voor = z.staat->les();
        // The same text as the log line of the save, so this one write is refused and the
        // deletions are not.
        if (geweigerd)
            z.o.g->weigert = {u"bewaarLes "_s + lesId};

        if (geval == u"bijlage verwijderd") {
            z.model->verwijderBijlage(u"P"_s);
        } else if (geval == u"tekening verwijderd") {
            z.model->verwijderTekening(u"C"_s);
        } else {
            z.model->teken(u"C"_s);
            z.model->tekeningBewaard(*z.model->tekenen(), u"C2"_s, u"Nieuw"_s);
        }
        QCoreApplication::processEvents();
        // The attempt is logged even when refused, so this holds for both outcomes.
        QVERIFY(z.o.g->log.contains(u"bewaarLes "_s + lesId));
        // Old files are still there exactly when the write was refused; for the new ones below it
        // is the other way round.
        for (const QString& pad : std::as_const(oud))
            QCOMPARE(z.opslag->bestanden.contains(pad), geweigerd);
        for (const QString& pad : std::as_const(nieuw))
            QCOMPARE(z.opslag->bestanden.contains(pad), !geweigerd);
        // Works in both directions: refused, the copy equals the earlier one in full; accepted, it
        // must differ.
        QCOMPARE(z.staat->les() == voor, geweigerd);
        QCOMPARE(z.model->melding().has_value(), geweigerd);
        // The exact wording is checked for this case; for the drawings it is enough that there is
        // a message.
        if (geweigerd && geval == u"bijlage verwijderd")
            QCOMPARE(
                *z.model->melding(),
                u"Het verwijderen van \u201CP\u201D kon niet bewaard worden: geweigerd. Er is niets veranderd."_s);
    }

    // Trimmed, empty allowed; an attachment gone meanwhile is left alone.
    void hernoem() {
        Blok z(true, [](Les& l) { l.bijlagen = {bijlage(u"P"_s), bijlage(u"Q"_s)}; });
        z.model->hernoem(z.staat->les().bijlagen.first());
        // Renaming starts from the present name, not from an empty field.
        QCOMPARE(z.model->nieuweNaam(), u"P"_s);
        z.model->zetNieuweNaam(u"  \n"_s);
        z.model->bewaarNaam();
        QCOMPARE(z.staat->les().bijlagen.first().naam, QString());
        QCOMPARE(z.model->hernoemt(), std::nullopt);

        z.model->hernoem(z.staat->les().bijlagen.last());
        // Takes away Q, the very attachment being renamed, while its new name is still open.
        z.staat->wijzig([](Les& l) { l.bijlagen.removeLast(); });
        // Copied after the removal, so the comparison below shows what bewaarNaam() alone did. P
        // must not receive the name in place of Q.
        const Les voor = z.staat->les();
        z.model->zetNieuweNaam(u"Etude"_s);
        z.model->bewaarNaam();
        QCOMPARE(z.staat->les(), voor);
        // The renaming ends even though there was nothing left to rename.
        QCOMPARE(z.model->hernoemt(), std::nullopt);
    }
};

// Provides the application object whose event loop the waiting and processEvents() calls rely on.
QTEST_MAIN(LesbijlagenModelTest)
#include "LesbijlagenModelTest.moc"
