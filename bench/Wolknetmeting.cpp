// Times the network backend against the local stand-in of the cloud's document database: 1,000
// writes on one client, each timed from the write until the snapshot that shows it on a second
// client's listener (another computer of the same teacher); prints the median and the 99th
// percentile.
#include "Meting.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Netwerk/Netwerkbackend.h"

#include "../tests/Wachten.h"
#include "../tests/Wolk/Wolkpeer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int aantalWrites = 1000;
constexpr int maximumWachttijdMs = 10000;
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!Wolkpeer::aanwezig()) {
        std::fprintf(stderr, "De testpeers ontbreken; installeer ze met scripts/wolkpeers.sh.\n");
        return 1;
    }
    Wolkpeer server(Wolkpeer::Soort::databank);
    if (!server.start()) {
        std::fprintf(stderr, "De lokale documentdatabank start niet.\n");
        return 1;
    }
    QTemporaryDir map;
    Aanmeldclient aanmelding(map.filePath(u"accounts"_s), 1000);
    const QString uid = wacht(aanmelding.maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
    Wolkconfiguratie wolk;
    wolk.projectId = u"demo-palvaro"_s;
    wolk.databankEmulator = server.adres();
    Documentdatabank schrijver(map.filePath(u"a"_s), &aanmelding,
                               std::make_unique<Netwerkbackend>(wolk, &aanmelding));
    Documentdatabank lezer(map.filePath(u"b"_s), &aanmelding,
                           std::make_unique<Netwerkbackend>(wolk, &aanmelding));
    const QString pad = u"leerkrachten/%1/lessen/meting"_s.arg(uid);

    qint64 gezien = -1;
    qint64 verwacht = -2;
    QElapsedTimer klok;
    // Woken by the snapshot itself, not by polling, so that the time is the backend's alone.
    QEventLoop lus;
    Luisterregistratie r = lezer.document(pad).luister(
        [&](const std::optional<Documentmomentopname>& d, const std::optional<Wolkfout>&) {
            if (d && d->bestaat() && !d->metagegevens().uitCache) {
                gezien = d->waarde(u"n"_s).toInteger(-1);
                if (gezien == verwacht) {
                    lus.quit();
                }
            }
        });
    QTimer wekker;
    wekker.setSingleShot(true);
    QObject::connect(&wekker, &QTimer::timeout, &lus, &QEventLoop::quit);
    const auto wachtOp = [&](qint64 n) {
        verwacht = n;
        if (gezien != n) {
            wekker.start(maximumWachttijdMs);
            lus.exec();
            wekker.stop();
        }
        return gezien == n;
    };
    // The listener is following the server before the clock starts.
    schrijver.document(pad).zet({{u"n"_s, -2}});
    if (!wachtOp(-2)) {
        std::fprintf(stderr, "De luisteraar kreeg geen antwoord van de server.\n");
        return 1;
    }

    QList<double> tijden;
    for (int i = 0; i < aantalWrites; ++i) {
        klok.start();
        schrijver.document(pad).zet({{u"n"_s, i}, {u"titel"_s, u"Toonladders in G groot"_s}});
        if (!wachtOp(i)) {
            std::fprintf(stderr, "Write %d kwam niet aan binnen %d ms.\n", i, maximumWachttijdMs);
            return 1;
        }
        tijden.append(double(klok.nsecsElapsed()) / 1e6);
    }
    r.verwijder();
    meldRij(u"een schrijfactie tot de momentopname op een ander toestel (lokale stand-in)"_s, tijden, {},
            u"—"_s);
    std::sort(tijden.begin(), tijden.end());
    const auto percentiel = [&](double p) {
        return tijden.at(qsizetype(p * double(tijden.size() - 1) + 0.5));
    };
    std::printf("Van write op het ene toestel tot snapshot op het andere, %d writes:\n", aantalWrites);
    std::printf("  mediaan %.2f ms, p99 %.2f ms, kleinste %.2f ms, grootste %.2f ms\n", percentiel(0.5),
                percentiel(0.99), tijden.first(), tijden.last());
    server.stop();
    return 0;
}
