// One playback through the real sound device: a PulseAudio of the test's own with a null sink as the
// default output. Skips where no sound server can start.
#include "Geluid/Mediaspeler.h"

#include "Stiltewav.h"
#include "Wachten.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// One sound server serves the whole class: initTestCase() starts it and points this process at it,
// cleanupTestCase() ends it. m_map is declared before m_server, so the folder with the socket is
// removed only after the server object is gone.
class GeluidsweergaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QProcess m_server;
    // For the child processes: the system's environment, with the paths below replaced.
    QProcessEnvironment m_omgeving = QProcessEnvironment::systemEnvironment();

    // True only if the command ended by itself within 30 s with code 0. A command that can't start
    // gives false too.
    bool pactl(const QStringList& argumenten) {
        QProcess p;
        p.setProcessEnvironment(m_omgeving);
        p.start(u"pactl"_s, argumenten);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pactl"_s).isEmpty())
            QSKIP("Geen pulseaudio of pactl: het afspelen op een geluidsapparaat is niet getest.");
        QVERIFY(m_map.isValid());
        QFile::setPermissions(m_map.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = m_map.filePath(u"native"_s);
        // Home and runtime folders of its own keep this server away from the settings and the
        // socket of a server the user may be running.
        m_omgeving.insert(u"HOME"_s, m_map.path());
        m_omgeving.insert(u"XDG_RUNTIME_DIR"_s, m_map.path());
        m_omgeving.insert(u"PULSE_RUNTIME_PATH"_s, m_map.filePath(u"pulse"_s));
        m_omgeving.insert(u"PULSE_SERVER"_s, u"unix:"_s + socket);
        m_server.setProcessEnvironment(m_omgeving);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -n skips the default startup script, so only the two modules named here are loaded.
        // Without daemonizing it stays a child that QProcess can end, and the idle time of -1
        // keeps it up while no client is connected.
        m_server.start(u"pulseaudio"_s,
                       {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s,
                        u"--log-level=error"_s, u"-L"_s,
                        u"module-native-protocol-unix socket=%1 auth-anonymous=1"_s.arg(socket), u"-L"_s,
                        u"module-null-sink sink_name=proef"_s});
        // A skip in initTestCase() skips the test functions as well; cleanupTestCase() still runs.
        if (!m_server.waitForStarted(30000))
            QSKIP("PulseAudio start niet: het afspelen op een geluidsapparaat is niet getest.");
        // A wait for readiness, not a measured time.
        bool klaar = false;
        const QDeadlineTimer grens(std::chrono::seconds(30));
        // Ends on an answer, after 30 s, or as soon as the server itself has quit.
        while (!klaar && !grens.hasExpired() && m_server.state() == QProcess::Running) {
            klaar = pactl({u"info"_s});
            if (!klaar)
                QTest::qWait(100);
        }
        if (!klaar)
            QSKIP("PulseAudio antwoordt niet: het afspelen op een geluidsapparaat is niet getest.");
        QVERIFY(pactl({u"set-default-sink"_s, u"proef"_s}));
        // Only the children had these so far. Now this process gets them too, before the first
        // Mediaspeler is made.
        qputenv("PULSE_SERVER", m_omgeving.value(u"PULSE_SERVER"_s).toUtf8());
        qputenv("PULSE_RUNTIME_PATH", m_omgeving.value(u"PULSE_RUNTIME_PATH"_s).toUtf8());
    }

    void cleanupTestCase() {
        // The server may never have started, after a skip. Otherwise it is first asked to quit and
        // killed only after 3 s; the last wait lets the process really end.
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(3000))
                m_server.kill();
            m_server.waitForFinished(3000);
        }
    }

    void speeltTotHetEinde() {
        Mediaspeler speler;
        const QByteArray wav = stilteWav(1000);
        // The fetcher keeps a copy of the bytes and answers at once.
        wacht(speler.speel(u"O1"_s, [wav]() -> QCoro::Task<std::optional<QByteArray>> { co_return wav; }));
        QCOMPARE(speler.speelt(), std::optional(u"O1"_s));
        QCOMPARE(speler.duur(), 1.0);
        // The device takes the samples: the position moves, and it drains to the end.
        QTRY_VERIFY_WITH_TIMEOUT(speler.positie() > 0.2, 10000);
        // The end shows as speelt() becoming empty. Position and length then both go back to 0,
        // unlike after a pause.
        QTRY_VERIFY_WITH_TIMEOUT(!speler.speelt(), 10000);
        QCOMPARE(speler.positie(), 0.0);
        QCOMPARE(speler.duur(), 0.0);
    }
};

QTEST_GUILESS_MAIN(GeluidsweergaveTest)
#include "GeluidsweergaveTest.moc"
