// FFmpeg's libraries wait for the first sound: a process that has read none has mapped none of them,
// and the first read loads them and reads the sound as before.
#include "Geluid/Ffmpeglader.h"
#include "Geluid/Geluidsbestand.h"
#include "Stiltewav.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool ffmpegGemapt() {
    QFile kaart(u"/proc/self/maps"_s);
    if (!kaart.open(QIODevice::ReadOnly))
        return true;
    const QByteArray inhoud = kaart.readAll();
    return inhoud.contains("libavformat") || inhoud.contains("libavcodec");
}

} // namespace

class FfmpegladerTest : public QObject {
    Q_OBJECT

private slots:
    void eersteGeluidLaadtDeBibliotheken() {
        QVERIFY(!ffmpegGemapt());
        const auto kenmerken = Geluidsbestand::onderzoek(stilteWav(1500));
        QVERIFY(kenmerken);
        QCOMPARE(kenmerken->codec, u"pcm_s16le"_s);
        QCOMPARE(kenmerken->duur, 1.5);
        QVERIFY(ffmpegGemapt());
        QVERIFY(Ffmpeglader::laadNu());
    }
};

QTEST_GUILESS_MAIN(FfmpegladerTest)
#include "FfmpegladerTest.moc"
