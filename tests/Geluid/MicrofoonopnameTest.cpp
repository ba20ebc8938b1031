// One recording from a real input device: a PulseAudio of the test's own with a null sink, a tone
// played into it and its monitor as the default input (remapped: Qt lists no monitor as an input). Skips
// where no sound server can start.
#include "Geluid/Geluidsbestand.h"
#include "Geluid/Geluidsopnemer.h"
#include "Stiltewav.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// `seconden` of a 440-Hz tone at half strength, 16-bit mono at 44,100 Hz.
QByteArray toonWav(int seconden) {
    constexpr quint32 frequentie = 44100;
    const quint32 frames = frequentie * quint32(seconden);
    // Two bytes a sample, left uninitialized because the loop fills each of them. 60 s comes to
    // 5,292,000 bytes.
    QByteArray stalen(static_cast<qsizetype>(frames) * 2, Qt::Uninitialized);
    // WAV holds its samples in little-endian order, whatever the order of the machine. The peak of
    // 16000 out of 32768 is about 0.49.
    for (quint32 i = 0; i < frames; ++i)
        qToLittleEndian(qint16(16000 * std::sin(2 * std::numbers::pi * 440 * i / frequentie)),
                        stalen.data() + 2 * qsizetype(i));
    return pcmWav(stalen, frequentie);
}

// Tells the tone from silence: silence gives 0, a sine with a peak of 0.49 about 0.35.
double rms(const QList<float>& stalen) {
    double som = 0;
    for (float s : stalen)
        som += double(s) * s;
    return stalen.isEmpty() ? 0 : std::sqrt(som / double(stalen.size()));
}

} // namespace

// The tone takes a long way round: paplay plays it into the null sink, the sink's monitor passes
// it on, the remapped source offers that as an input, and the recorder opens it as the default
// microphone. initTestCase() builds this chain from the server up and cleanupTestCase() takes it
// down.
class MicrofoonopnameTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    // Both processes are declared after m_map, so they are destroyed before the folder they use is
    // removed.
    QProcess m_server;
    QProcess m_speler;
    QProcessEnvironment m_omgeving = QProcessEnvironment::systemEnvironment();

    // A command that can't start, hangs for 30 s, crashes or returns another code than 0 counts as
    // failed.
    bool pactl(const QStringList& argumenten) {
        QProcess p;
        p.setProcessEnvironment(m_omgeving);
        p.start(u"pactl"_s, argumenten);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        // paplay is needed as well here, as without it there is nothing to record.
        if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pactl"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"paplay"_s).isEmpty())
            QSKIP("Geen pulseaudio, pactl of paplay: de opname van een geluidsapparaat is niet getest.");
        QVERIFY(m_map.isValid());
        QFile::setPermissions(m_map.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = m_map.filePath(u"native"_s);
        // These four lead the server, pactl and paplay to the same private folder and socket,
        // apart from a sound server of the user.
        m_omgeving.insert(u"HOME"_s, m_map.path());
        m_omgeving.insert(u"XDG_RUNTIME_DIR"_s, m_map.path());
        m_omgeving.insert(u"PULSE_RUNTIME_PATH"_s, m_map.filePath(u"pulse"_s));
        m_omgeving.insert(u"PULSE_SERVER"_s, u"unix:"_s + socket);
        m_server.setProcessEnvironment(m_omgeving);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Started without the default script, the server has the null sink as its only output. It
        // stays in the foreground as a child of the test and doesn't quit while no client is
        // connected.
        m_server.start(u"pulseaudio"_s,
                       {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s,
                        u"--log-level=error"_s, u"-L"_s,
                        u"module-native-protocol-unix socket=%1 auth-anonymous=1"_s.arg(socket), u"-L"_s,
                        u"module-null-sink sink_name=proef"_s});
        if (!m_server.waitForStarted(30000))
            QSKIP("PulseAudio start niet: de opname van een geluidsapparaat is niet getest.");
        // The server needs a moment before it answers; a wait for readiness, not a measured time.
        bool klaar = false;
        const QDeadlineTimer grens(std::chrono::seconds(30));
        // Gives up early if the server quits, instead of waiting out the 30 s.
        while (!klaar && !grens.hasExpired() && m_server.state() == QProcess::Running) {
            klaar = pactl({u"info"_s});
            if (!klaar)
                QTest::qWait(100);
        }
        if (!klaar)
            QSKIP("PulseAudio antwoordt niet: de opname van een geluidsapparaat is niet getest.");
        // The order counts: the null sink loaded at the start brings the monitor named as master,
        // and the new source must exist before it can become the default.
        QVERIFY(pactl({u"load-module"_s, u"module-remap-source"_s, u"master=proef.monitor"_s,
                       u"source_name=proefmicrofoon"_s}));
        QVERIFY(pactl({u"set-default-source"_s, u"proefmicrofoon"_s}));
        // This process finds the server before Qt Multimedia first looks for devices.
        qputenv("PULSE_SERVER", m_omgeving.value(u"PULSE_SERVER"_s).toUtf8());
        qputenv("PULSE_RUNTIME_PATH", m_omgeving.value(u"PULSE_RUNTIME_PATH"_s).toUtf8());
        // Recordings go into the same folder, where the test looks for files left behind.
        qputenv("TMPDIR", m_map.path().toUtf8());

        QFile toon(m_map.filePath(u"toon.wav"_s));
        QVERIFY(toon.open(QIODevice::WriteOnly));
        // Long past the recording, however long the machine takes to start it.
        toon.write(toonWav(60));
        // Closed before paplay starts, so that the whole tone is on disk by then.
        toon.close();
        m_speler.setProcessEnvironment(m_omgeving);
        // Names the sink outright, so the tone doesn't depend on which output is the default.
        m_speler.start(u"paplay"_s, {u"--device=proef"_s, toon.fileName()});
        QVERIFY(m_speler.waitForStarted(30000));
    }

    void cleanupTestCase() {
        // The player first, while its server is still there. After a skip one or both may never
        // have started; those are passed over.
        for (QProcess* p : {&m_speler, &m_server})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                // Also after the kill, so that the process is really gone before the folder is.
                p->waitForFinished(3000);
            }
    }

    void neemtDeToonOp() {
        // A real device on real time: no clock to move here, so the test has to wait for the sound
        // to come in.
        std::unique_ptr<Opnemer> opnemer = Geluidsopnemer::vanMicrofoon();
        QVERIFY2(QCoro::waitFor(opnemer->neemOp()), qPrintable(opnemer->fout().value_or(QString())));
        // Waits for 1.5 s of captured sound rather than for a fixed time, with 15 s as the limit
        // for a slow device.
        QTRY_VERIFY_WITH_TIMEOUT(opnemer->verstreken() >= 1.5, 15000);
        const std::optional<Opnemer::Opname> opname = opnemer->stop();
        QVERIFY(opname);
        // The recording may go on a little between the last look and the stop, so only the lower
        // bound is fixed.
        QVERIFY(opname->duur >= 1.5);
        QCOMPARE(QDir(m_map.path()).entryList({u"opname-*"_s}, QDir::Files), QStringList());
        const auto kenmerken = Geluidsbestand::onderzoek(opname->data);
        QVERIFY(kenmerken);
        QCOMPARE(kenmerken->codec, u"aac"_s);
        QCOMPARE(kenmerken->kanalen, 1);
        QCOMPARE(kenmerken->frequentie, 44100);
        const auto klank = Geluidsbestand::decodeer(opname->data, 44100);
        QVERIFY(klank);
        // Well under the 0.35 or so of the tone as played, which leaves room for losses on the
        // way, yet far above silence. An input that delivers only zeros thus fails here.
        QVERIFY2(rms(klank->kanalen[0]) > 0.1, qPrintable(QString::number(rms(klank->kanalen[0]))));
    }
};

QTEST_GUILESS_MAIN(MicrofoonopnameTest)
#include "MicrofoonopnameTest.moc"
