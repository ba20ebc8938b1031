// The recorder encodes for real what a fake source gives, on a clock the test moves on.
#include "Geluid/Geluidsopnemer.h"
#include "Geluid/Geluidsbestand.h"
#include "Geluid/StilleOpnemer.h"
#include "Kern/Basis/NepWekker.h"
#include "Nepbron.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A recorder with a fake source and a fake clock. The recorder owns the source, so `bron` is valid
// only as long as `opnemer` lives. `wekker` is declared first and therefore destroyed last, after
// the recorder that uses it.
struct Opstelling {
    NepWekker wekker;
    Nepbron* bron = nullptr;
    std::unique_ptr<Geluidsopnemer> opnemer;

    Opstelling() {
        auto eigen = std::make_unique<Nepbron>();
        // Taken before the move below, which leaves `eigen` null.
        bron = eigen.get();
        opnemer = std::make_unique<Geluidsopnemer>(std::move(eigen), wekker);
    }
    // Runs the event loop until the coroutine is done, so that a test can check the answer on the
    // spot.
    bool neemOp() { return QCoro::waitFor(opnemer->neemOp()); }
};

QStringList opnamebestanden() {
    return QDir(QDir::tempPath()).entryList({u"opname-*"_s}, QDir::Files);
}

// A sine with peak A gives A divided by the root of 2, so 0.5 gives about 0.354. An empty list
// gives 0.
double rms(const QList<float>& stalen) {
    double som = 0;
    for (float s : stalen)
        som += double(s) * s;
    return stalen.isEmpty() ? 0 : std::sqrt(som / double(stalen.size()));
}

} // namespace

class GeluidsopnemerTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_tijdelijk;

private slots:
    // Gives the tests a temporary folder of their own, before the first recorder makes a file.
    // When a check in here fails, Qt Test doesn't run the test functions, so none of them counts
    // files in a shared folder.
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        qputenv("TMPDIR", m_tijdelijk.path().toUtf8());
        QCOMPARE(QDir::tempPath(), QDir(m_tijdelijk.path()).canonicalPath());
    }

    // Runs after each test function and each data row, when their local recorders are already
    // destroyed. A file left behind thus fails the row that left it.
    void cleanup() { QCOMPARE(opnamebestanden(), QStringList()); }

    void opnameIsAacVanDeGegevenLengte() {
        Opstelling o;
        QVERIFY(o.neemOp());
        QVERIFY(o.opnemer->neemtOp());
        QCOMPARE(o.opnemer->fout(), std::nullopt);
        const QFileInfo bestand(o.opnemer->bestand());
        QCOMPARE(bestand.absolutePath(), QDir::tempPath());
        QVERIFY2(QRegularExpression(u"^opname-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.m4a$"_s)
                     .match(bestand.fileName())
                     .hasMatch(),
                 qPrintable(bestand.fileName()));
        QVERIFY(bestand.exists());

        QSignalSpy verstreken(o.opnemer.get(), &Opnemer::verstrekenGewijzigd);
        o.bron->geef(2.5);
        o.wekker.verzet(100ms);
        // The elapsed time counts captured sound, not the clock: 100 ms have passed here and 2.5 s
        // are reported.
        QCOMPARE(o.opnemer->verstreken(), 2.5);
        o.wekker.verzet(300ms); // nothing new captured: no news
        QCOMPARE(verstreken.size(), 1);

        const std::optional<Opnemer::Opname> opname = o.opnemer->stop();
        QVERIFY(opname);
        QCOMPARE(opname->duur, 2.5);
        QVERIFY(!o.opnemer->neemtOp());
        // The elapsed time stays readable after the stop, while the file is gone: the recording
        // now lives only in the returned bytes.
        QCOMPARE(o.opnemer->verstreken(), 2.5);
        QVERIFY(!QFileInfo::exists(bestand.absoluteFilePath()));

        const auto kenmerken = Geluidsbestand::onderzoek(opname->data);
        QVERIFY(kenmerken);
        QCOMPARE(kenmerken->codec, u"aac"_s);
        QCOMPARE(kenmerken->kanalen, 1);
        QCOMPARE(kenmerken->frequentie, 44100);
        // The real rate depends on the sound and the container, so anything between 26000 and
        // 38000 passes.
        QVERIFY2(std::abs(kenmerken->bitsPerSeconde - 32000) < 6000,
                 qPrintable(QString::number(kenmerken->bitsPerSeconde)));
        // AAC works in packets of 1024 samples, about 23 ms at this rate; the margin is a little
        // over two of them.
        QVERIFY2(std::abs(kenmerken->duur - 2.5) < 0.05, qPrintable(QString::number(kenmerken->duur)));

        // The tone is in it, not silence.
        const auto klank = Geluidsbestand::decodeer(opname->data, 44100);
        QVERIFY(klank);
        QCOMPARE(klank->kanalen.size(), 1);
        // Silence would give about 0; a sine needs a peak of some 0.35 to get past this bound.
        QVERIFY(rms(klank->kanalen[0]) > 0.25);

        // A new recording gets a new file.
        QVERIFY(o.neemOp());
        // `bestand` still holds the path of the first recording, though that file no longer
        // exists.
        QVERIFY(o.opnemer->bestand() != bestand.absoluteFilePath());
        QCOMPARE(o.opnemer->verstreken(), 0.0);
        // Nothing was captured this time; the stop is there to end the recording before the test
        // does.
        o.opnemer->stop();
    }

    // The limit is half a second, and exactly half a second counts as enough.
    void zonderGenoegGeenOpname_data() {
        QTest::addColumn<double>("seconden");
        QTest::addColumn<bool>("opname");
        QTest::newRow("0,3 s") << 0.3 << false;
        QTest::newRow("net geen halve") << 0.49 << false;
        QTest::newRow("een halve") << 0.5 << true;
    }
    void zonderGenoegGeenOpname() {
        QFETCH(double, seconden);
        QFETCH(bool, opname);
        Opstelling o;
        QVERIFY(o.neemOp());
        o.bron->geef(seconden);
        // Too short a recording still ends properly: the recorder is idle again, and cleanup()
        // checks that its file went too.
        QCOMPARE(o.opnemer->stop().has_value(), opname);
        QVERIFY(!o.opnemer->neemtOp());
    }

    // A file that is gone by the stop gives nothing, and no failure.
    void verdwenenBestandGeeftNiets() {
        Opstelling o;
        QVERIFY(o.neemOp());
        o.bron->geef(2);
        // Taken away in the middle of the recording, so the stop finds nothing at its path.
        QVERIFY(QFile::remove(o.opnemer->bestand()));
        QCOMPARE(o.opnemer->stop(), std::nullopt);
        QVERIFY(!o.opnemer->neemtOp());
        QCOMPARE(o.opnemer->fout(), std::nullopt);
    }

    // The spies are attached before the stop: on an idle recorder it gives nothing and sends
    // neither signal.
    void stopZonderOpnameVeranderdNiets() {
        Opstelling o;
        QSignalSpy neemtOp(o.opnemer.get(), &Opnemer::neemtOpGewijzigd);
        QSignalSpy verstreken(o.opnemer.get(), &Opnemer::verstrekenGewijzigd);
        QCOMPARE(o.opnemer->stop(), std::nullopt);
        QCOMPARE(neemtOp.size(), 0);
        QCOMPARE(verstreken.size(), 0);
    }

    void eenOpnameTegelijk() {
        Opstelling eerste;
        // On the heap, so that it can be destroyed halfway through the test.
        auto tweede = std::make_unique<Opstelling>();
        QVERIFY(eerste.neemOp());
        QVERIFY(!tweede->neemOp());
        QCOMPARE(tweede->opnemer->fout(), std::optional(u"Er loopt al een opname. Stop die eerst."_s));
        // The refused start leaves its own source idle and doesn't disturb the one that is
        // running.
        QVERIFY(!tweede->bron->vangt);
        QVERIFY(eerste.opnemer->neemtOp());
        QVERIFY(eerste.bron->vangt);
        // The running recorder is known to the whole process, not to one object; that is how the
        // second learned of the first.
        QCOMPARE(Opnemer::lopende(), eerste.opnemer.get());

        // Once the first stopped, the second may; its old message goes at the start.
        eerste.bron->geef(1);
        QVERIFY(eerste.opnemer->stop());
        QVERIFY(tweede->neemOp());
        QCOMPARE(tweede->opnemer->fout(), std::nullopt);
        // The roles are now reversed: the second holds the place and the first is refused.
        QVERIFY(!eerste.neemOp());

        // A recorder that is gone refuses no one.
        tweede.reset();
        // The second was still recording when it was destroyed, so its end must give up the place
        // without a stop().
        QCOMPARE(Opnemer::lopende(), nullptr);
        QVERIFY(eerste.neemOp());
        eerste.opnemer->stop();
    }

    void stoptVanzelfNa180Seconden() {
        Opstelling o;
        QVERIFY(o.neemOp());
        // Just below the limit of 180 s, so the next tick leaves the recording running. Of the 5 s
        // that follow, only 0.05 s still fits.
        o.bron->geef(179.95);
        o.wekker.verzet(100ms);
        QVERIFY(o.opnemer->neemtOp());
        o.bron->geef(5); // more than fits
        // The source is halted as soon as the limit is full, before the clock moves on.
        QVERIFY(!o.bron->vangt);
        o.wekker.verzet(100ms);
        QVERIFY(!o.opnemer->neemtOp());
        QVERIFY(o.opnemer->vanzelfGestopt());
        QCOMPARE(o.opnemer->verstreken(), 180.0);
        QVERIFY(QFileInfo::exists(o.opnemer->bestand())); // kept for the stop

        // After stopping by itself the recorder keeps the result until it is collected here. That
        // also clears vanzelfGestopt(), while the elapsed time stays at 180.
        const std::optional<Opnemer::Opname> opname = o.opnemer->stop();
        QVERIFY(opname);
        QCOMPARE(opname->duur, 180.0);
        QVERIFY(!o.opnemer->vanzelfGestopt());
        QCOMPARE(o.opnemer->verstreken(), 180.0);
        QVERIFY(std::abs(Geluidsbestand::onderzoek(opname->data)->duur - 180) < 0.05);
    }

    void bronDieNietBegintNeemtNietOp() {
        Opstelling o;
        // The reason the source gives for not starting; the recorder's message ends with it.
        o.bron->weigering = u"het apparaat is weg"_s;
        QVERIFY(!o.neemOp());
        QVERIFY(!o.opnemer->neemtOp());
        QCOMPARE(o.opnemer->fout(), std::optional(u"De opname kon niet beginnen: het apparaat is weg"_s));
        // A failed start leaves no path behind and, as the next check shows, nothing waiting on
        // the clock.
        QCOMPARE(o.opnemer->bestand(), QString());
        QCOMPARE(o.wekker.wachtend(), 0);
    }

    void afgebrokenOpnameStoptVanzelf() {
        Opstelling o;
        QVERIFY(o.neemOp());
        o.bron->geef(1);
        // The recorder takes note of the break by the next tick. The second captured before it is
        // over the half-second minimum, so it is still handed over.
        o.bron->breekAf();
        o.wekker.verzet(100ms);
        QVERIFY(!o.opnemer->neemtOp());
        QVERIFY(o.opnemer->vanzelfGestopt());
        const std::optional<Opnemer::Opname> opname = o.opnemer->stop();
        QVERIFY(opname);
        QCOMPARE(opname->duur, 1.0);
    }

    // Without a device the start says no microphone was found; the permission sentence is kept for a
    // permission refused. Neither leaves a file or a clock behind.
    void zonderMicrofoonGeenOpname_data() {
        // 0 is a source without a device, 1 the StilleOpnemer, 2 a refused permission.
        QTest::addColumn<int>("geval");
        QTest::addColumn<QString>("fout");
        const QString geen = u"Er is geen microfoon gevonden. Sluit er een aan en probeer het opnieuw."_s;
        QTest::newRow("geen apparaat") << 0 << geen;
        QTest::newRow("stille opnemer") << 1 << geen;
        QTest::newRow("geweigerd")
            << 2
            << u"De app mag niet bij je microfoon. Dat zet je goed in de instellingen van je computer."_s;
    }
    void zonderMicrofoonGeenOpname() {
        QFETCH(int, geval);
        QFETCH(QString, fout);
        // A recorder whose system refused the microphone.
        class Geweigerd : public Geluidsopnemer {
        public:
            using Geluidsopnemer::Geluidsopnemer;
            QCoro::Task<bool> magOpnemen() override { co_return false; }
        };
        NepWekker wekker;
        auto bron = std::make_unique<Nepbron>();
        // In case 2 a device is present, so only the refusal can explain the message.
        bron->aanwezig = geval != 0;
        // Held by the base type, so that the same checks serve all three cases.
        std::unique_ptr<Opnemer> opnemer;
        if (geval == 1)
            opnemer = std::make_unique<StilleOpnemer>();
        else if (geval == 2)
            opnemer = std::make_unique<Geweigerd>(std::move(bron), wekker);
        else
            opnemer = std::make_unique<Geluidsopnemer>(std::move(bron), wekker);
        QVERIFY(!QCoro::waitFor(opnemer->neemOp()));
        QVERIFY(!opnemer->neemtOp());
        QCOMPARE(opnemer->fout(), std::optional(fout));
        QCOMPARE(opnamebestanden(), QStringList());
        // Only tells something in cases 0 and 2: the StilleOpnemer isn't given this clock.
        QCOMPARE(wekker.wachtend(), 0);
    }
};

QTEST_GUILESS_MAIN(GeluidsopnemerTest)
#include "GeluidsopnemerTest.moc"
