// What FFmpeg reads of sound in memory: its form, its length and its samples; nothing of what is no sound.
#include "Geluid/Geluidsbestand.h"
#include "Geluid/Geluidsduur.h"
#include "Stiltewav.h"

#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

class GeluidsbestandTest : public QObject {
    Q_OBJECT

private slots:
    void wavWordtGelezen() {
        const QByteArray wav = stilteWav(1500);
        const auto kenmerken = Geluidsbestand::onderzoek(wav);
        QVERIFY(kenmerken);
        QCOMPARE(kenmerken->codec, u"pcm_s16le"_s);
        QCOMPARE(kenmerken->kanalen, 1);
        QCOMPARE(kenmerken->frequentie, 8000);
        // 8,000 samples a second of 16 bits on one channel make 128,000.
        QCOMPARE(kenmerken->bitsPerSeconde, 128000);
        QCOMPARE(kenmerken->duur, 1.5);
        QCOMPARE(QCoro::waitFor(Geluidsduur::van(wav)), 1.5);

        QTemporaryFile bestand;
        QVERIFY(bestand.open());
        bestand.write(wav);
        // Closing writes out what is still buffered before the file is read by its name; the file
        // itself stays until bestand is destroyed.
        bestand.close();
        QCOMPARE(Geluidsbestand::onderzoekBestand(bestand.fileName())->duur, 1.5);

        // Resampled to 44,100 Hz, the length stays.
        const auto klank = Geluidsbestand::decodeer(wav, 44100);
        QVERIFY(klank);
        QCOMPARE(klank->frequentie, 44100);
        QCOMPARE(klank->kanalen.size(), 1);
        // 1.5 s at 44,100 Hz is 66,150 samples; the margin leaves room for the few that resampling
        // may add or drop at the edges.
        QVERIFY2(std::abs(klank->kanalen[0].size() - 66150) < 64,
                 qPrintable(QString::number(klank->kanalen[0].size())));
    }

    void geenGeluid_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("tekst") << QByteArray("geen geluid, maar een brief");
        // 20 bytes end inside the header, so the form of the sound is never complete.
        QTest::newRow("afgebroken kop") << stilteWav(1000).left(20);
    }
    void geenGeluid() {
        QFETCH(QByteArray, data);
        QCOMPARE(Geluidsbestand::onderzoek(data).has_value(), false);
        QCOMPARE(Geluidsbestand::decodeer(data, 44100).has_value(), false);
        // The readers answer with no value, while the length is a plain 0.0: a caller cannot tell
        // unreadable data from an empty sound by it.
        QCOMPARE(QCoro::waitFor(Geluidsduur::van(data)), 0.0);
        QCOMPARE(Geluidsbestand::onderzoekBestand(u"/bestaat/niet.m4a"_s).has_value(), false);
    }
};

QTEST_GUILESS_MAIN(GeluidsbestandTest)
#include "GeluidsbestandTest.moc"
