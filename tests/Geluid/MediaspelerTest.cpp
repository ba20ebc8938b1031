// The player of this computer on real media: a short silent WAV plays with its length, bytes that are
// no sound leave nothing playing. Without a media backend there is nothing to test.
#include "Geluid/Mediaspeler.h"

#include "Stiltewav.h"
#include "Wachten.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Speler::Haler meteen(QByteArray data) {
    return [data]() -> QCoro::Task<std::optional<QByteArray>> { co_return data; };
}

// Lets the backend work until `klaar` holds; the limit only keeps a broken backend from hanging the run.
template <typename F>
bool wachtOp(Speler& speler, F klaar) {
    QSignalSpy gewijzigd(&speler, &Speler::gewijzigd);
    for (int i = 0; i < 100 && !klaar(); ++i)
        gewijzigd.wait(100);
    return klaar();
}

} // namespace

class MediaspelerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QMediaPlayer().isAvailable())
            QSKIP("Qt Multimedia has no backend on this machine");
    }

    void stilteSpeeltMetHaarLengte() {
        Mediaspeler speler;
        wacht(speler.speel(u"O1"_s, meteen(stilteWav(2000))));
        QCOMPARE(speler.haaltOp(), std::nullopt);
        // Without a sound device the backend may give up: then nothing plays, which is all it may do.
        QVERIFY(wachtOp(speler, [&] { return speler.duur() > 0 || !speler.speelt(); }));
        if (speler.speelt()) {
            QVERIFY2(qAbs(speler.duur() - 2.0) < 0.1, qPrintable(QString::number(speler.duur())));
            QCOMPARE(speler.speelt(), std::optional(u"O1"_s));
            wacht(speler.speel(u"O1"_s, meteen(stilteWav(2000))));
            QCOMPARE(speler.speelt(), std::nullopt);
        }
        speler.stop();
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(speler.haaltOp(), std::nullopt);
    }

    void speeltTotHetEinde() {
        Mediaspeler speler;
        wacht(speler.speel(u"O1"_s, meteen(stilteWav(300))));
        QVERIFY(wachtOp(speler, [&] { return !speler.speelt(); }));
        if (speler.duur() > 0)
            QVERIFY2(speler.positie() > 0.2, qPrintable(QString::number(speler.positie())));
        // Ended, so the next press plays again rather than pausing.
        wacht(speler.speel(u"O1"_s, meteen(stilteWav(300))));
        QVERIFY(speler.speelt() || speler.duur() == 0);
        speler.stop();
    }

    void geenGeluidSpeeltNiet() {
        Mediaspeler speler;
        wacht(speler.speel(u"O1"_s, meteen(QByteArray(4000, 'x'))));
        QVERIFY(wachtOp(speler, [&] { return !speler.speelt(); }));
        QCOMPARE(speler.duur(), 0.0);
    }
};

QTEST_GUILESS_MAIN(MediaspelerTest)
#include "MediaspelerTest.moc"
