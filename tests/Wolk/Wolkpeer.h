#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Skips the test when the stand-ins are not installed; in CI that is a failure.
#define WOLKPEERS_VEREIST()                                                                                  \
    do {                                                                                                     \
        if (!Wolkpeer::aanwezig()) {                                                                         \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                          \
                QFAIL("De testpeers ontbreken: scripts/wolkpeers.sh --testpeers installeerde ze niet.");     \
            QSKIP("De testpeers ontbreken; installeer ze met scripts/wolkpeers.sh --testpeers.");            \
        }                                                                                                    \
    } while (false)

// A local stand-in of a cloud service, started by a test on 127.0.0.1 and stopped with it. The npm
// packages come from scripts/wolkpeers.sh --testpeers; without them a test is skipped, except in CI, where
// that is a failure.
class Wolkpeer {
public:
    // `databankMetRegels`: the database enforcing the project's access rules for the account of each
    // request's ID token (from the sign-in stand-in), with the server's own writes through alsServer.
    enum class Soort { databank, databankMetRegels, aanmelding };

    explicit Wolkpeer(Soort soort) : m_soort(soort) {}
    ~Wolkpeer() { stop(); }

    static QString map() { return QStringLiteral(PALVARO_WOLKPEERS); }
    // The build's own install (the API definitions only) writes the same stamp without the stand-ins.
    static bool aanwezig() {
        QFile stempel(map() + QStringLiteral("/.geinstalleerd"));
        return stempel.open(QIODevice::ReadOnly) && stempel.readAll().split('\n').contains("soort=testpeers");
    }

    static quint16 vrijePoort() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    quint16 poort() const { return m_poort; }
    QString adres() const { return QStringLiteral("127.0.0.1:%1").arg(m_poort); }

    // Starts the service (on the same port as before, after a stop) and waits until it takes
    // connections. A first start that ends before it is ready (another program took one of its
    // ports meanwhile) is tried again on fresh ports.
    bool start() {
        const bool eerste = m_poort == 0;
        for (int poging = 0; poging < (eerste ? 3 : 1); ++poging) {
            if (eerste)
                m_poort = vrijePoort();
            if (startEenmaal())
                return true;
        }
        return false;
    }

private:
    bool startEenmaal() {
        m_proces = std::make_unique<QProcess>();
        m_proces->setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("NODE_PATH"), map() + QStringLiteral("/node_modules"));
        omgeving.insert(QStringLiteral("HOME"), m_werkmap.path());
        // The emulators' own locator files stay apart from those of tests running beside this one.
        omgeving.insert(QStringLiteral("TMPDIR"), m_werkmap.path());
        omgeving.insert(QStringLiteral("NO_UPDATE_NOTIFIER"), QStringLiteral("1"));
        m_proces->setProcessEnvironment(omgeving);
        m_proces->setWorkingDirectory(m_werkmap.path());
        if (m_soort != Soort::aanmelding) {
            QStringList argumenten{QStringLiteral(PALVARO_TESTBRON "/databankpeer.js"),
                                   QString::number(m_poort)};
            if (m_soort == Soort::databankMetRegels)
                argumenten.append(QStringLiteral("--regels"));
            m_proces->start(QStringLiteral("node"), argumenten);
        } else {
            QFile instellingen(m_werkmap.filePath(QStringLiteral("firebase.json")));
            instellingen.open(QIODevice::WriteOnly);
            instellingen.write(QStringLiteral(R"({"emulators":{"auth":{"host":"127.0.0.1","port":%1},)"
                                              R"("hub":{"host":"127.0.0.1","port":%2},)"
                                              R"("logging":{"host":"127.0.0.1","port":%3},)"
                                              R"("ui":{"enabled":false}}})")
                                   .arg(m_poort)
                                   .arg(vrijePoort())
                                   .arg(vrijePoort())
                                   .toUtf8());
            instellingen.close();
            m_proces->start(QStringLiteral("node"),
                            {QStringLiteral(PALVARO_TESTBRON "/aanmeldpeer.js"),
                             map() + QStringLiteral("/node_modules/.bin/firebase"),
                             QStringLiteral("emulators:start"), QStringLiteral("--only"),
                             QStringLiteral("auth"), QStringLiteral("--project"),
                             QStringLiteral("demo-palvaro")});
        }
        if (!m_proces->waitForStarted(10000)) {
            return false;
        }
        // The sign-in emulator opens its port before the rest of the suite is up, and shuts it
        // again when that fails: only its own word says it is ready.
        QByteArray uitvoer;
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < 90000) {
            uitvoer += m_proces->readAll();
            if (m_proces->state() != QProcess::Running) {
                qWarning("%s", uitvoer.constData());
                return false;
            }
            const bool gemeld = m_soort != Soort::aanmelding || uitvoer.contains("All emulators ready");
            QTcpSocket proef;
            proef.connectToHost(QHostAddress::LocalHost, m_poort);
            if (gemeld && proef.waitForConnected(200)) {
                return true;
            }
            QTest::qWait(200);
        }
        return false;
    }

public:
    // One write of the cloud's server side, past the access rules ({"zet": path, "velden": {…},
    // "samenvoegen": bool} or {"verwijder": path}, in the project `projectId`); waits until it is made.
    bool alsServer(QJsonObject opdracht, const QString& projectId) {
        if (m_soort != Soort::databankMetRegels || !m_proces || m_proces->state() != QProcess::Running)
            return false;
        opdracht.insert(QStringLiteral("project"), projectId);
        m_proces->readAll();
        m_proces->write(QJsonDocument(opdracht).toJson(QJsonDocument::Compact) + '\n');
        QByteArray uitvoer;
        return QTest::qWaitFor(
            [&] {
                uitvoer += m_proces->readAll();
                return uitvoer.contains("gedaan\n");
            },
            10000);
    }

    void stop() {
        if (!m_proces || m_proces->state() == QProcess::NotRunning) {
            return;
        }
        m_proces->terminate();
        if (!m_proces->waitForFinished(15000)) {
            m_proces->kill();
            m_proces->waitForFinished(5000);
        }
    }

private:
    Soort m_soort;
    quint16 m_poort = 0;
    QTemporaryDir m_werkmap;
    std::unique_ptr<QProcess> m_proces;
};
