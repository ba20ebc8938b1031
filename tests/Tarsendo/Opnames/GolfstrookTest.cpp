// The waveform strip: bins grouped into bars, the handles that stay half a second apart and within
// the recording, and a picture of a real recording's waveform with a chosen stretch.
#include "Tarsendo/Opnames/Golfstrook.h"
#include "../Afdruk.h"
#include "Geluid/Aacschrijver.h"
#include "Geluid/Inkorten.h"
#include "Wachten.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// Eight seconds of a tone that swells and fades like a phrase, through the recorder's encoder.
QByteArray frase() {
    // A fresh UUID in the name keeps test runs that overlap from writing to the same file in the
    // shared temp directory.
    const QString pad =
        QDir(QDir::tempPath())
            .filePath(u"golfstrook-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".m4a"_s);
    auto schrijver = Aacschrijver::open(pad);
    // An empty result means the encoder did not open; the caller checks for it before it asks for
    // a waveform.
    if (!schrijver)
        return {};
    QList<float> stalen(8 * 44100);
    for (qsizetype i = 0; i < stalen.size(); ++i) {
        const double t = double(i) / 44100;
        // A squared sine with a period of two seconds: the loudness is 0.15 at t = 0, 0.85 at t =
        // 1 and 0.15 again at t = 2, so eight seconds hold four swells. The peak stays under 1.
        const double omhullende =
            0.15 + 0.7 * std::pow(std::sin(std::numbers::pi * std::fmod(t, 2.0) / 2), 2);
        stalen[i] = float(omhullende * std::sin(2 * std::numbers::pi * 330 * t));
    }
    schrijver->schrijf(std::span<const float>(stalen.constData(), size_t(stalen.size())));
    // Closing comes before reading: an MP4 file is complete only once its writer has finished it.
    schrijver->sluit();
    schrijver.reset();
    QFile bestand(pad);
    QByteArray data;
    if (bestand.open(QIODevice::ReadOnly))
        data = bestand.readAll();
    // The file goes whether or not it could be opened, so a failed read leaves nothing behind in
    // the temp directory.
    QFile::remove(pad);
    return data;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH reads that row's columns by name and type.
class GolfstrookTest : public QObject {
    Q_OBJECT

private slots:
    void balken_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QList<float>>("verwacht");
        QTest::newRow("twee") << 2 << QList<float>{0.5f, 0.9f};
        // A bar shows the highest of its bins. Four bins over three bars gives one bin each, and
        // the last bar takes both 0.2 and 0.9, so it shows 0.9.
        QTest::newRow("drie: de laatste neemt de rest") << 3 << QList<float>{0.1f, 0.5f, 0.9f};
        QTest::newRow("een per bak") << 4 << QList<float>{0.1f, 0.5f, 0.2f, 0.9f};
        // With more bars than bins a bin is repeated: eight bars over four bins show each one
        // twice.
        QTest::newRow("meer balken dan bakken")
            << 8 << QList<float>{0.1f, 0.1f, 0.5f, 0.5f, 0.2f, 0.2f, 0.9f, 0.9f};
        QTest::newRow("een") << 1 << QList<float>{0.9f};
    }

    void balken() {
        QFETCH(int, aantal);
        QFETCH(QList<float>, verwacht);
        QCOMPARE(Golfstrook::balken({0.1f, 0.5f, 0.2f, 0.9f}, aantal), verwacht);
        // Without bins there are no bars, whatever number is asked for.
        QCOMPARE(Golfstrook::balken({}, aantal), QList<float>());
    }

    void grepenSlepen_data() {
        QTest::addColumn<bool>("begingreep");
        QTest::addColumn<int>("naarX");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("einde");
        // 400 wide over 10 s: 40 per second; the range starts at 2…6 s.
        QTest::newRow("begin naar 3 s") << true << 120 << 3.0 << 6.0;
        // 390 is 9.75 s, past the end at 6 s, so the begin stops half a second before it, at 5.5
        // s.
        QTest::newRow("begin voorbij het einde") << true << 390 << 5.5 << 6.0;
        QTest::newRow("begin links buiten") << true << -50 << 0.0 << 6.0;
        QTest::newRow("einde naar 8 s") << false << 320 << 2.0 << 8.0;
        // 600 is 15 s, past the recording's ten, so the end stops at 10 s.
        QTest::newRow("einde voorbij de opname") << false << 600 << 2.0 << 10.0;
        // 10 is 0.25 s, before the begin at 2 s, so the end stops half a second after it, at 2.5
        // s.
        QTest::newRow("einde voor het begin") << false << 10 << 2.0 << 2.5;
    }

    void grepenSlepen() {
        QFETCH(bool, begingreep);
        QFETCH(int, naarX);
        QFETCH(double, begin);
        QFETCH(double, einde);
        Golfstrook strook;
        strook.resize(400, 110);
        strook.zetGolf(QList<float>(2000, 0.5f), 10);
        strook.zetBereik(2, 6);
        QSignalSpy gewijzigd(&strook, &Golfstrook::bereikGewijzigd);
        // On the handle's line: 2 s is at 80, 6 s at 240.
        const QPoint greep(begingreep ? 85 : 235, 55);
        // The press lands 5 pixels beside the handle, yet a drag to 120 must give exactly 3 s: the
        // handle goes to the pointer itself and does not keep the distance it was grabbed at.
        QTest::mousePress(&strook, Qt::LeftButton, {}, greep);
        QTest::mouseMove(&strook, QPoint(naarX, 55));
        QTest::mouseRelease(&strook, Qt::LeftButton, {}, QPoint(naarX, 55));
        QCOMPARE(strook.begin(), begin);
        QCOMPARE(strook.einde(), einde);
        // A drag may report more than one change, so only the last report has to match, with both
        // the begin and the end in it.
        QVERIFY(!gewijzigd.isEmpty());
        QCOMPARE(gewijzigd.last().at(0).toDouble(), begin);
        QCOMPARE(gewijzigd.last().at(1).toDouble(), einde);
    }

    void naastDeGrepenGebeurtNiets() {
        Golfstrook strook;
        strook.resize(400, 110);
        strook.zetGolf(QList<float>(2000, 0.5f), 10);
        strook.zetBereik(2, 6);
        QSignalSpy gewijzigd(&strook, &Golfstrook::bereikGewijzigd);
        // 160 is 4 s, 80 pixels from either handle and so out of reach of both.
        QTest::mouseClick(&strook, Qt::LeftButton, {}, QPoint(160, 55));
        QCOMPARE(gewijzigd.size(), 0);
        QCOMPARE(strook.begin(), 2.0);
    }

    void afdrukVanEenOpname() {
        Aacschrijver::zwijg();
        const QByteArray data = frase();
        QVERIFY(!data.isEmpty());
        const QList<float> golf = wacht(Inkorten::golf(data, u"audio/mp4"_s, 2000));
        QCOMPARE(golf.size(), 2000);
        for (const int breedte : {560, 760}) {
            QWidget kader;
            auto* kolom = new QVBoxLayout(&kader);
            kolom->setContentsMargins(20, 20, 20, 20);
            // The layout gives the strip to the frame as its parent, so it is deleted with the
            // frame at the end of each round.
            auto* strook = new Golfstrook;
            kolom->addWidget(strook);
            strook->zetGolf(golf, 8.0);
            strook->zetBereik(1.2, 6.3);
            strook->zetPositie(3.4);
            kader.resize(breedte, kader.sizeHint().height());
            kader.show();
            // Sizes count only after the window is shown and the layout has run. The frame's
            // height came from its size hint, so the 110 below is the height the strip asks for
            // itself.
            QVERIFY(QTest::qWaitForWindowExposed(&kader));
            QCOMPARE(strook->height(), 110);
            afdruk(kader, u"golfstrook-%1"_s.arg(breedte));
        }
    }
};

QTEST_MAIN(GolfstrookTest)
#include "GolfstrookTest.moc"
