// What the timing programs share: runs repeated after a warm-up, their minimum and median, the rows
// scripts/metingen.sh gathers into its table, and the embedded database with the account they
// measure on.
#pragma once

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"

#include "../tests/Wachten.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>

inline double mediaan(QList<double> waarden) {
    std::sort(waarden.begin(), waarden.end());
    return waarden.at(waarden.size() / 2);
}

inline double kleinste(const QList<double>& waarden) {
    return *std::min_element(waarden.cbegin(), waarden.cend());
}

inline double ms(const QElapsedTimer& klok) {
    return double(klok.nsecsElapsed()) / 1e6;
}

// PALVARO_METING_KLEIN: a small data set and few runs, to check that both sides agree without the
// wait of a real measurement.
inline bool kleineMeting() {
    return qEnvironmentVariableIsSet("PALVARO_METING_KLEIN");
}

inline int herhalingen(int echt) {
    return kleineMeting() ? 2 : echt;
}

// The times of `keer` runs of `werk`, after one that warms the caches.
template <typename Werk>
QList<double> meet(int keer, Werk werk) {
    werk();
    QList<double> tijden;
    QElapsedTimer klok;
    for (int h = 0; h < keer; ++h) {
        klok.start();
        werk();
        tijden.append(ms(klok));
    }
    return tijden;
}

// The day this process measures on, by its own clock in Brussels ("wo 9 dec 2026"): the one
// scripts/metingen.sh sets with libfaketime, which the programs a measurement starts inherit.
inline QString meetdag() {
    const QDateTime nu = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Brussels"));
    return QLocale(QLocale::Dutch, QLocale::Belgium).toString(nu.date(), QStringLiteral("ddd d MMM yyyy"));
}

// One row: what was measured, its minimum and median (and those of what it is set against), the aim,
// and the unit the figures are in ("ms" unless told); readable, and once more as a line
// "@meting|what|min|median|min|median|aim|unit|day" for the table of scripts/metingen.sh. Without a
// comparison its two fields stay empty.
inline void meldRij(const QString& wat, const QList<double>& gemeten, const QList<double>& vergelijking,
                    const QString& doel, const char* eenheid = "ms") {
    const QString dag = meetdag();
    if (vergelijking.isEmpty()) {
        std::printf("%-62s %9.2f / %9.2f %s  (%s)\n", qPrintable(wat), kleinste(gemeten), mediaan(gemeten),
                    eenheid, qPrintable(dag));
        std::printf("@meting|%s|%.3f|%.3f|||%s|%s|%s\n", qPrintable(wat), kleinste(gemeten), mediaan(gemeten),
                    qPrintable(doel), eenheid, qPrintable(dag));
    } else {
        std::printf("%-62s %9.2f / %9.2f %s  (vergelijking %9.2f / %9.2f %s, %.2fx; %s)\n", qPrintable(wat),
                    kleinste(gemeten), mediaan(gemeten), eenheid, kleinste(vergelijking),
                    mediaan(vergelijking), eenheid, mediaan(gemeten) / mediaan(vergelijking),
                    qPrintable(dag));
        std::printf("@meting|%s|%.3f|%.3f|%.3f|%.3f|%s|%s|%s\n", qPrintable(wat), kleinste(gemeten),
                    mediaan(gemeten), kleinste(vergelijking), mediaan(vergelijking), qPrintable(doel),
                    eenheid, qPrintable(dag));
    }
    std::fflush(stdout);
}

// A check that both sides did the same work; a benchmark whose sides differ measures nothing.
inline bool klopt(bool voorwaarde, const char* wat) {
    if (!voorwaarde)
        std::fprintf(stderr, "de meting klopt niet: %s\n", wat);
    return voorwaarde;
}

// The embedded database on a fresh temporary folder, with one account signed in.
struct Meetdatabank {
    QTemporaryDir map;
    Aanmeldclient aanmelding{map.path(), 1000};
    const QString uid =
        wacht(aanmelding.maakAccount(QStringLiteral("meting@voorbeeld.be"), QStringLiteral("meting123"))).uid;
    Documentdatabank db{map.path(), &aanmelding};
};
