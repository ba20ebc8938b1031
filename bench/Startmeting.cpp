// Times a cold start of the application, for a signed-in account without data and for the teacher with
// a long history (bench/Zwaredocent), each in a home folder of its own prepared here, against a Qt
// Widgets program that shows one empty window (`legevenster`): what the platform costs anyway. Two
// ways, in turns per start:
// - the real `palvaro`, one-copy check and all, on an X server of its own (Xvfb, started here on a
//   free display), watched from outside: "mapped" is the X server's MapNotify of its top-level window
//   (seen by `xev` on the root window), "settled" the moment its CPU time (/proc/<pid>/stat, sampled
//   every 10 ms) last rose before staying within one tick for 300 ms, and its resident memory then
//   (/proc/<pid>/status: VmRSS, and apart the heap and other private memory, RssAnon, and the pages of
//   the program's files and libraries, RssFile). From outside, settled does not prove the data is in:
//   the rows of the second way do.
// - `palvarostart` (the application as `palvaro` starts it, without the one-copy check, saying in the
//   process when its first window is exposed and when the store has loaded and the event loop is
//   idle), offscreen.
#include "Meting.h"
#include "Thuismap.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <array>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Start {
    double venster = -1;
    double geladen = -1;
    double cpu = -1;
    // Resident memory once settled, in MB: all of it, the private (heap) pages, the file pages.
    double geheugen = -1;
    double anoniem = -1;
    double bestanden = -1;
    qsizetype records = -1;
};

// One start of `programma`, timed from just before the process is started.
Start start(const QString& programma, const QProcessEnvironment& omgeving) {
    QProcess proces;
    proces.setProcessEnvironment(omgeving);
    proces.setProcessChannelMode(QProcess::SeparateChannels);
    Start uit;
    QElapsedTimer klok;
    QEventLoop lus;
    QObject::connect(&proces, &QProcess::readyReadStandardOutput, &lus, [&] {
        while (proces.canReadLine()) {
            const QByteArray regel = proces.readLine().trimmed();
            if (regel == "@venster") {
                uit.venster = ms(klok);
            } else if (regel.startsWith("@geladen ")) {
                uit.geladen = ms(klok);
                const QList<QByteArray> delen = regel.split(' ');
                uit.records = delen.value(1).toLongLong();
                uit.cpu = delen.value(2).toDouble();
            }
        }
    });
    QObject::connect(&proces, &QProcess::finished, &lus, &QEventLoop::quit);
    QObject::connect(&proces, &QProcess::errorOccurred, &lus, &QEventLoop::quit);
    QTimer::singleShot(120000, &lus, &QEventLoop::quit);
    klok.start();
    proces.start(programma, {});
    lus.exec();
    if (proces.state() != QProcess::NotRunning) {
        proces.kill();
        proces.waitForFinished();
    }
    if (uit.geladen < 0)
        std::fprintf(stderr, "%s kwam niet tot het einde:\n%s\n", qPrintable(programma),
                     proces.readAllStandardError().constData());
    return uit;
}

// An X server of its own and `xev` reporting every top-level window it maps; none when Xvfb or xev is
// missing.
class Xscherm {
public:
    Xscherm() {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        const QString xev = QStandardPaths::findExecutable(u"xev"_s);
        if (xvfb.isEmpty() || xev.isEmpty()) {
            m_ontbreekt = xvfb.isEmpty() ? u"Xvfb"_s : u"xev"_s;
            return;
        }
        // -displayfd: the server picks a free display and writes its number once it listens.
        m_server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                              u"-nolisten"_s, u"tcp"_s});
        if (!m_server.waitForReadyRead(10000)) {
            m_ontbreekt = u"een werkende Xvfb"_s;
            return;
        }
        m_display = u":"_s + QString::fromLatin1(m_server.readLine().trimmed());
        QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
        o.insert(u"DISPLAY"_s, m_display);
        m_xev.setProcessEnvironment(o);
        QObject::connect(&m_xev, &QProcess::readyReadStandardOutput, &m_xev, [this] {
            while (m_xev.canReadLine()) {
                const QByteArray regel = m_xev.readLine();
                // The event's fields follow its first line: "MapNotify event, ..." then
                // "    event 0x..., window 0x..., override NO".
                if (m_inMap && regel.contains("override NO"))
                    m_gemapt.append(regel);
                m_inMap = regel.startsWith("MapNotify");
            }
        });
        // Line by line, so each map reaches this process when it happens.
        m_xev.start(u"stdbuf"_s, {u"-oL"_s, xev, u"-root"_s, u"-event"_s, u"substructure"_s});
        m_xev.waitForStarted();
        // xev has selected its events once it printed anything or a moment has passed.
        QThread::msleep(300);
    }
    ~Xscherm() {
        for (QProcess* p : {&m_xev, &m_server}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished();
            }
        }
    }
    Xscherm(const Xscherm&) = delete;
    Xscherm& operator=(const Xscherm&) = delete;

    // What is missing for it, empty when it runs.
    QString ontbreekt() const { return m_ontbreekt; }
    QString display() const { return m_display; }
    // The number of top-level windows mapped so far.
    qsizetype gemapt() const { return m_gemapt.size(); }

private:
    QProcess m_server;
    QProcess m_xev;
    QString m_display;
    QString m_ontbreekt;
    QList<QByteArray> m_gemapt;
    bool m_inMap = false;
};

// The CPU time of a process so far, in ms; -1 once it is gone.
double cpuVan(qint64 pid) {
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray inhoud = stat.readAll();
    // The fields after the name, which may hold spaces, start behind its closing parenthesis.
    const QList<QByteArray> velden = inhoud.mid(inhoud.lastIndexOf(')') + 2).split(' ');
    static const double tik = 1000.0 / double(sysconf(_SC_CLK_TCK));
    return (velden.value(11).toDouble() + velden.value(12).toDouble()) * tik;
}

// The resident memory of a process, in MB (VmRSS, RssAnon, RssFile of its status); -1 once it is gone.
void geheugenVan(qint64 pid, Start& start) {
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& regel : status.readAll().split('\n')) {
        const qsizetype dubbelepunt = regel.indexOf(':');
        const QByteArray naam = regel.left(dubbelepunt);
        const double mb = regel.mid(dubbelepunt + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
        if (naam == "VmRSS")
            start.geheugen = mb;
        else if (naam == "RssAnon")
            start.anoniem = mb;
        else if (naam == "RssFile")
            start.bestanden = mb;
    }
}

// One start of `programma` watched from outside, timed from just before the process is started.
Start startVanBuiten(const QString& programma, const QStringList& argumenten, QProcessEnvironment omgeving,
                     Xscherm& scherm) {
    static const double tik = 1000.0 / double(sysconf(_SC_CLK_TCK));
    constexpr double rustMs = 300;
    if (scherm.ontbreekt().isEmpty()) {
        omgeving.insert(u"DISPLAY"_s, scherm.display());
        omgeving.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    }
    QProcess proces;
    proces.setProcessEnvironment(omgeving);
    proces.setStandardOutputFile(QProcess::nullDevice());
    Start uit;
    const qsizetype gemaptVoor = scherm.gemapt();
    QList<std::pair<double, double>> monsters; // (ms since the start, CPU ms)
    QElapsedTimer klok;
    QEventLoop lus;
    QTimer meter;
    meter.setInterval(10);
    meter.setTimerType(Qt::PreciseTimer);
    QObject::connect(&meter, &QTimer::timeout, &lus, [&] {
        const double nu = ms(klok);
        if (uit.venster < 0 && scherm.gemapt() > gemaptVoor)
            uit.venster = nu;
        const double cpu = cpuVan(proces.processId());
        if (cpu < 0) {
            lus.quit();
            return;
        }
        monsters.append({nu, cpu});
        const bool gemapt = uit.venster >= 0 || !scherm.ontbreekt().isEmpty();
        if (!gemapt || nu < rustMs)
            return;
        // The sample rustMs ago: settled when the CPU rose by at most one tick since.
        qsizetype i = monsters.size() - 1;
        while (i > 0 && monsters.at(i).first > nu - rustMs)
            --i;
        if (cpu - monsters.at(i).second > tik)
            return;
        for (const auto& [tijd, c] : std::as_const(monsters)) {
            if (c >= cpu - tik) {
                uit.geladen = std::max(tijd, uit.venster);
                break;
            }
        }
        uit.cpu = cpu;
        geheugenVan(proces.processId(), uit);
        lus.quit();
    });
    QObject::connect(&proces, &QProcess::finished, &lus, &QEventLoop::quit);
    QObject::connect(&proces, &QProcess::errorOccurred, &lus, &QEventLoop::quit);
    QTimer::singleShot(120000, &lus, &QEventLoop::quit);
    klok.start();
    proces.start(programma, argumenten);
    meter.start();
    lus.exec();
    meter.stop();
    if (uit.geladen < 0)
        std::fprintf(stderr, "%s kwam niet tot rust:\n%s\n", qPrintable(programma),
                     proces.readAllStandardError().constData());
    // As a shutdown would end it: the application closes its files and lets the next copy in.
    if (proces.state() != QProcess::NotRunning) {
        proces.terminate();
        if (!proces.waitForFinished(10000)) {
            proces.kill();
            proces.waitForFinished();
        }
    }
    return uit;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString map = QCoreApplication::applicationDirPath();
    const QString palvarostart = map + u"/palvarostart"_s;
    const QString leeg = map + u"/legevenster"_s;
    // PALVARO_METING_PROGRAMMA: another build's palvaro in the rows watched from outside, to measure an
    // older one beside this.
    const QString palvaro =
        qEnvironmentVariable("PALVARO_METING_PROGRAMMA", QStringLiteral(PALVARO_PROGRAMMA));
    const int keer = herhalingen(5);
    bool goed = true;

    // PALVARO_METING_BEWAAR=school: only prepare a home with the school of `Zwaredocent::school` and keep
    // it, for starts by hand on its data (scripts/startlus.sh).
    if (qEnvironmentVariable("PALVARO_METING_BEWAAR") == u"school"_s) {
        Thuismap school;
        if (!school.schrijf(Zwaredocent::school(kleineMeting())))
            return 1;
        std::printf("school %s\n", qPrintable(school.bewaar()));
        return 0;
    }

    Xscherm scherm;
    const QString platform =
        scherm.ontbreekt().isEmpty()
            ? u"Xvfb"_s
            : u"offscreen (%1 ontbreekt, geen mapping gemeten)"_s.arg(scherm.ontbreekt());
    if (!scherm.ontbreekt().isEmpty())
        std::fprintf(stderr, "%s ontbreekt: de echte palvaro start offscreen, zonder mapping\n",
                     qPrintable(scherm.ontbreekt()));

    Thuismap kaal;
    kaal.schrijf(std::nullopt);
    Thuismap lege;
    lege.schrijf(std::nullopt);
    Thuismap zware;
    {
        Zwaredocent::Omvang omvang;
        if (kleineMeting()) {
            omvang.leerlingen = 12;
            omvang.schooljaren = 2;
            omvang.werken = 40;
        }
        goed &= zware.schrijf(omvang);
    }
    // PALVARO_METING_BEWAAR: only prepare the homes of the empty and the heavy account and keep them,
    // to look into a start by hand.
    if (qEnvironmentVariableIsSet("PALVARO_METING_BEWAAR")) {
        std::printf("leeg %s\nzwaar %s\n", qPrintable(lege.bewaar()), qPrintable(zware.bewaar()));
        return 0;
    }

    struct Reeks {
        QList<double> venster, geladen, cpu, geheugen, anoniem, bestanden;
        void voegToe(const Start& s) {
            venster.append(s.venster);
            geladen.append(s.geladen);
            cpu.append(s.cpu);
            geheugen.append(s.geheugen);
            anoniem.append(s.anoniem);
            bestanden.append(s.bestanden);
        }
    };
    Reeks kaalBuiten, kaalBinnen;
    std::array<Reeks, 2> buiten, binnen; // empty account, heavy teacher
    // Every program in turn per round, so a drift of the machine falls on all; the first round warms
    // the caches.
    for (int h = 0; h <= keer; ++h) {
        const Start kb = startVanBuiten(leeg, {u"--blijf"_s}, kaal.omgeving(), scherm);
        goed &= klopt(kb.geladen >= 0 && (kb.venster >= 0 || !scherm.ontbreekt().isEmpty()),
                      "het lege venster verscheen of rustte niet");
        const Start ki = start(leeg, kaal.omgeving());
        goed &= klopt(ki.venster >= 0, "het lege venster verscheen niet");
        if (h > 0) {
            kaalBuiten.voegToe(kb);
            kaalBinnen.voegToe(ki);
        }
        for (const bool zwaar : {false, true}) {
            const Thuismap& thuis = zwaar ? zware : lege;
            const Start b = startVanBuiten(palvaro, {}, thuis.omgeving(), scherm);
            goed &= klopt(b.geladen >= 0 && (b.venster >= 0 || !scherm.ontbreekt().isEmpty()),
                          "palvaro verscheen of rustte niet");
            const Start i = start(palvarostart, thuis.omgeving());
            goed &= klopt(i.venster >= 0 && i.geladen >= 0,
                          "de toepassing kwam niet tot een geladen hoofdvenster");
            if (!klopt(i.records == thuis.records(),
                       "het hoofdvenster hield niet de gegevens van het account")) {
                std::fprintf(stderr, "%lld records geladen, %lld geschreven\n", qlonglong(i.records),
                             qlonglong(thuis.records()));
                goed = false;
            }
            if (h > 0) {
                buiten.at(zwaar).voegToe(b);
                binnen.at(zwaar).voegToe(i);
            }
        }
    }
    if (!goed)
        return 1;

    for (const bool zwaar : {false, true}) {
        const QString account = zwaar ? u"zware docent"_s : u"leeg account"_s;
        const Reeks& b = buiten.at(zwaar);
        if (scherm.ontbreekt().isEmpty())
            meldRij(u"palvaro, %1, %2: venster gemapt vs een leeg Qt-venster"_s.arg(account, platform),
                    b.venster, kaalBuiten.venster, zwaar ? u"—"_s : u"< 400 ms"_s);
        meldRij(u"palvaro, %1, %2: CPU in rust vs een leeg Qt-venster"_s.arg(account, platform), b.geladen,
                kaalBuiten.geladen, zwaar ? u"< 1000 ms"_s : u"—"_s);
        meldRij(u"palvaro, %1, %2: CPU-tijd tot rust vs een leeg Qt-venster"_s.arg(account, platform), b.cpu,
                kaalBuiten.cpu, u"—"_s);
        meldRij(u"palvaro, %1, %2: geheugen in rust (RSS) vs een leeg Qt-venster"_s.arg(account, platform),
                b.geheugen, kaalBuiten.geheugen, zwaar ? u"< 100 MB"_s : u"< 60 MB"_s, "MB");
        meldRij(
            u"palvaro, %1, %2: waarvan heap en ander eigen geheugen (RssAnon) vs een leeg Qt-venster"_s.arg(
                account, platform),
            b.anoniem, kaalBuiten.anoniem, u"—"_s, "MB");
        meldRij(u"palvaro, %1, %2: waarvan bestandspagina's (RssFile) vs een leeg Qt-venster"_s.arg(account,
                                                                                                    platform),
                b.bestanden, kaalBuiten.bestanden, u"—"_s, "MB");
    }
    for (const bool zwaar : {false, true}) {
        const QString account = zwaar ? u"zware docent"_s : u"leeg account"_s;
        const Reeks& i = binnen.at(zwaar);
        meldRij(u"palvarostart, %1, offscreen: eerste venster vs een leeg Qt-venster"_s.arg(account),
                i.venster, kaalBinnen.venster, zwaar ? u"—"_s : u"< 400 ms"_s);
        meldRij(u"palvarostart, %1, offscreen: gegevens in, lus leeg vs een leeg Qt-venster"_s.arg(account),
                i.geladen, kaalBinnen.venster, zwaar ? u"< 1000 ms"_s : u"—"_s);
        meldRij(u"palvarostart, %1, offscreen: CPU tot geladen vs een leeg Qt-venster"_s.arg(account), i.cpu,
                kaalBinnen.cpu, u"—"_s);
    }
    std::printf(
        "minimum / mediaan van %d starts per programma na een opwarmronde, om beurten; palvaro op %s: "
        "gemapt = MapNotify van zijn venster, in rust = CPU-tijd daarna 300 ms lang hoogstens één tik "
        "gestegen (van buiten: bewijst niet dat de gegevens binnen zijn); palvarostart meldt zelf\n",
        keer, qPrintable(platform));
    return 0;
}
