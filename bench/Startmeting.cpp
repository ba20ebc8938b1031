// Times a cold start of the application: from starting the process to its first window on screen
// and to a loaded main window, for a signed-in account without data and for the teacher with a long
// history (bench/Zwaredocent), each in a home folder of its own prepared here. Against it, a Qt
// Widgets program that shows one empty window: what the platform costs anyway. The started
// programs are `palvarostart` (the application as `palvaro` starts it, saying when it got where)
// and `legevenster`, both next to this one; the platform is offscreen.
#include "Meting.h"
#include "Thuismap.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct Start {
    double venster = -1;
    double geladen = -1;
    double cpu = -1;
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString map = QCoreApplication::applicationDirPath();
    const QString palvaro = map + u"/palvarostart"_s;
    const QString leeg = map + u"/legevenster"_s;
    const int keer = herhalingen(5);
    bool goed = true;

    // What the platform costs: one empty window.
    Thuismap kaal;
    kaal.schrijf(std::nullopt);
    QList<double> platform;
    QList<double> platformCpu;
    for (int h = 0; h <= keer; ++h) {
        const Start s = start(leeg, kaal.omgeving());
        goed &= klopt(s.venster >= 0, "het lege venster verscheen niet");
        if (h > 0) { // the first start warms the caches
            platform.append(s.venster);
            platformCpu.append(s.cpu);
        }
    }

    for (const bool zwaar : {false, true}) {
        std::optional<Zwaredocent::Omvang> omvang;
        if (zwaar) {
            omvang.emplace();
            if (kleineMeting()) {
                omvang->leerlingen = 12;
                omvang->schooljaren = 2;
            }
        }
        Thuismap thuis;
        thuis.schrijf(omvang);
        QList<double> venster;
        QList<double> geladen;
        QList<double> cpu;
        for (int h = 0; h <= keer; ++h) {
            const Start s = start(palvaro, thuis.omgeving());
            goed &= klopt(s.venster >= 0 && s.geladen >= 0,
                          "de toepassing kwam niet tot een geladen hoofdvenster");
            goed &= klopt(s.records == thuis.records(),
                          "het hoofdvenster hield niet de gegevens van het account");
            if (h > 0) {
                venster.append(s.venster);
                geladen.append(s.geladen);
                cpu.append(s.cpu);
            }
        }
        const QString account = zwaar ? u"zware docent"_s : u"leeg account"_s;
        meldRij(u"koude start, %1: eerste venster vs een leeg Qt-venster"_s.arg(account), venster, platform,
                zwaar ? u"—"_s : u"< 400 ms"_s);
        meldRij(u"koude start, %1: geladen hoofdvenster vs een leeg Qt-venster"_s.arg(account), geladen,
                platform, zwaar ? u"< 1000 ms"_s : u"—"_s);
        meldRij(u"koude start, %1: CPU tot geladen hoofdvenster vs een leeg Qt-venster"_s.arg(account), cpu,
                platformCpu, u"—"_s);
    }
    std::printf("minimum / mediaan van %d starts na een opwarmstart\n", keer);
    return goed ? 0 : 1;
}
