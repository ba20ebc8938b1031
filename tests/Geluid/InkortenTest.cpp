// The waveform and the cut, on sound the test encodes itself: AAC tones and silence, an MP3, and data
// that is no sound. Every call must leave its temporary folder as it found it.
#include "Geluid/Inkorten.h"
#include "Geluid/Geluidsbestand.h"
#include "Geluid/Inkortfout.h"
#include "Geluidsfixtures.h"
#include "Wachten.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Geluidsfixtures;

namespace {

const QString m4aSoort = u"audio/mp4"_s;
const QString mp3Soort = u"audio/mpeg"_s;

// Loud for the first two seconds, soft for the three after.
QList<float> luidDanZacht() {
    return stalen(5, [luid = toon(0.8f), zacht = toon(0.2f)](qint64 i) {
        return i < 2 * frequentie ? luid(i) : zacht(i);
    });
}

// The waveform from the whole decoded sound at its own rate, as a reference.
QList<float> golfVanHetGeheel(const QByteArray& data, int aantal) {
    const auto kenmerken = Geluidsbestand::onderzoek(data);
    const auto klank = kenmerken ? Geluidsbestand::decodeer(data, kenmerken->frequentie) : std::nullopt;
    if (!klank)
        return {};
    const qsizetype lengte = klank->kanalen.first().size();
    QList<float> bakken(aantal, 0.0f);
    for (const QList<float>& kanaal : klank->kanalen)
        for (qsizetype i = 0; i < lengte; ++i) {
            float& bak =
                bakken[std::min<qsizetype>(qsizetype(double(i) / double(lengte) * aantal), aantal - 1)];
            bak = std::max(bak, std::abs(kanaal[i]));
        }
    const float piek = *std::max_element(bakken.cbegin(), bakken.cend());
    for (float& bak : bakken)
        bak /= piek;
    return bakken;
}

QByteArray ruis() {
    QByteArray data(20000, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char((i * 7919) % 251);
    return data;
}

} // namespace

class InkortenTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_tijdelijk;
    QByteArray m_toon;
    std::optional<QByteArray> m_mp3;

    QStringList achtergelaten() const {
        return QDir(QDir::tempPath()).entryList({u"inkorten-*"_s, u"ingekort-*"_s}, QDir::Files);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        qputenv("TMPDIR", m_tijdelijk.path().toUtf8());
        Aacschrijver::zwijg();
        m_toon = m4a(luidDanZacht());
        QVERIFY(!m_toon.isEmpty());
        m_mp3 = mp3(luidDanZacht());
    }

    void cleanup() { QCOMPARE(achtergelaten(), QStringList()); }

    void golfVolgtHetGeluid_data() {
        QTest::addColumn<bool>("alsMp3");
        QTest::addColumn<int>("aantal");
        QTest::newRow("m4a, 2000") << false << 2000;
        QTest::newRow("m4a, 1") << false << 1;
        QTest::newRow("mp3, 2000") << true << 2000;
        // More bins than frames: the bins no frame reaches stay 0, the last frames still land in range.
        QTest::newRow("m4a, meer bakken dan frames") << false << 400000;
    }

    void golfVolgtHetGeluid() {
        QFETCH(bool, alsMp3);
        QFETCH(int, aantal);
        if (alsMp3 && !m_mp3)
            QSKIP("libavcodec has no MP3 encoder here");
        const QList<float> golf =
            wacht(Inkorten::golf(alsMp3 ? *m_mp3 : m_toon, alsMp3 ? mp3Soort : m4aSoort, aantal));
        QCOMPARE(golf.size(), aantal);
        QVERIFY(std::all_of(golf.cbegin(), golf.cend(), [](float w) { return w >= 0 && w <= 1; }));
        QCOMPARE(*std::max_element(golf.cbegin(), golf.cend()), 1.0f);
        if (aantal == 2000) {
            // Bin for bin what a whole decode gives.
            const QList<float> verwacht = golfVanHetGeheel(alsMp3 ? *m_mp3 : m_toon, aantal);
            QCOMPARE(verwacht.size(), aantal);
            for (int i = 0; i < aantal; ++i)
                QVERIFY2(std::abs(golf[i] - verwacht[i]) < 1e-5f, qPrintable(QString::number(i)));
        }
        if (alsMp3) {
            // MP3 at 128 kbit/s keeps the tone's levels: the loud part at 1, the soft one at a quarter.
            QVERIFY2(golf[200] > 0.95f, qPrintable(QString::number(golf[200])));
            QVERIFY2(std::abs(golf[1800] - 0.25f) < 0.02f, qPrintable(QString::number(golf[1800])));
        }
        if (aantal == 400000)
            QVERIFY(std::count(golf.cbegin(), golf.cend(), 0.0f) > 100000);
    }

    void golfVanStilteIsNul() {
        const QList<float> golf =
            wacht(Inkorten::golf(m4a(stalen(2, [](qint64) { return 0.0f; })), m4aSoort, 300));
        QCOMPARE(golf, QList<float>(300, 0.0f));
    }

    void golfVanGeenGeluidIsLeeg_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("soort");
        QTest::newRow("ruis als m4a") << ruis() << m4aSoort;
        QTest::newRow("ruis als mp3") << ruis() << mp3Soort;
        QTest::newRow("leeg") << QByteArray() << m4aSoort;
        QTest::newRow("afgebroken m4a") << m_toon.left(m_toon.size() / 3) << m4aSoort;
    }

    void golfVanGeenGeluidIsLeeg() {
        QFETCH(QByteArray, data);
        QFETCH(QString, soort);
        const QList<float> golf = wacht(Inkorten::golf(data, soort, 100));
        // A file cut short may give what could be read before the cut; anything else is no sound.
        if (QByteArrayView(QTest::currentDataTag()) == "afgebroken m4a")
            QVERIFY(golf.isEmpty() || golf.size() == 100);
        else
            QCOMPARE(golf, QList<float>());
    }

    // Damage inside the sound: never a crash or a hang; the waveform keeps what came before the damage
    // (or nothing), the cut gives a stretch or its error.
    void beschadigdGeluid_data() {
        QTest::addColumn<bool>("alsMp3");
        QTest::newRow("m4a") << false;
        QTest::newRow("mp3") << true;
    }

    void beschadigdGeluid() {
        QFETCH(bool, alsMp3);
        if (alsMp3 && !m_mp3)
            QSKIP("libavcodec has no MP3 encoder here");
        QByteArray data = alsMp3 ? *m_mp3 : m_toon;
        for (qsizetype i = data.size() * 4 / 10; i < data.size() * 6 / 10; ++i)
            data[i] = char((i * 31) % 256);
        const QString soort = alsMp3 ? mp3Soort : m4aSoort;
        const QList<float> golf = wacht(Inkorten::golf(data, soort, 100));
        QVERIFY(golf.isEmpty() || golf.size() == 100);
        try {
            const Inkorten::Ingekort uit = wacht(Inkorten::kortIn(data, soort, 0.5, 4.5));
            QVERIFY(uit.duur >= 0.5);
        } catch (const Inkortfout&) {
        }
    }

    void kortInHoudtHetStuk_data() {
        QTest::addColumn<bool>("alsMp3");
        QTest::addColumn<double>("van");
        QTest::addColumn<double>("tot");
        QTest::newRow("m4a, midden") << false << 1.0 << 3.5;
        QTest::newRow("m4a, vanaf het begin") << false << 0.0 << 0.5;
        QTest::newRow("m4a, tot het einde") << false << 4.0 << 5.0;
        QTest::newRow("mp3") << true << 0.5 << 4.0;
    }

    void kortInHoudtHetStuk() {
        QFETCH(bool, alsMp3);
        QFETCH(double, van);
        QFETCH(double, tot);
        if (alsMp3 && !m_mp3)
            QSKIP("libavcodec has no MP3 encoder here");
        const Inkorten::Ingekort uit =
            wacht(Inkorten::kortIn(alsMp3 ? *m_mp3 : m_toon, alsMp3 ? mp3Soort : m4aSoort, van, tot));
        // Within a packet of AAC (1024 frames) on either side.
        const double pakket = 1024.0 / frequentie;
        QVERIFY2(std::abs(uit.duur - (tot - van)) <= 2 * pakket, qPrintable(QString::number(uit.duur)));
        const auto kenmerken = Geluidsbestand::onderzoek(uit.data);
        QVERIFY(kenmerken);
        QCOMPARE(kenmerken->codec, u"aac"_s);
        QCOMPARE(kenmerken->duur, uit.duur);
        // The loud start survives a cut in it, the soft end a cut after it.
        const QList<float> golf = wacht(Inkorten::golf(uit.data, m4aSoort, 10));
        QCOMPARE(golf.size(), 10);
        if (van == 1.0)
            QVERIFY2(golf[9] < 0.5f, qPrintable(QString::number(golf[9])));
    }

    void kortInWeigert_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<double>("tot");
        QTest::addColumn<int>("fout");
        QTest::newRow("0,4 s") << m_toon << m4aSoort << 1.4 << int(Inkortfout::teKort);
        QTest::newRow("ruis") << ruis() << m4aSoort << 3.0 << int(Inkortfout::lukteNiet);
        QTest::newRow("ruis als mp3") << ruis() << mp3Soort << 3.0 << int(Inkortfout::lukteNiet);
        QTest::newRow("leeg") << QByteArray() << m4aSoort << 3.0 << int(Inkortfout::lukteNiet);
    }

    void kortInWeigert() {
        QFETCH(QByteArray, data);
        QFETCH(QString, soort);
        QFETCH(double, tot);
        QFETCH(int, fout);
        try {
            wacht(Inkorten::kortIn(data, soort, 1.0, tot));
            QFAIL("cut");
        } catch (const Inkortfout& f) {
            QCOMPARE(int(f.soort), fout);
            QCOMPARE(f.melding(), fout == Inkortfout::teKort ? u"Wat overblijft is te kort om te bewaren."_s
                                                             : u"De opname kon niet ingekort worden."_s);
        }
    }
};

QTEST_GUILESS_MAIN(InkortenTest)
#include "InkortenTest.moc"
