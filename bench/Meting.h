// What the timing programs share: the median of their runs, a timer's reading in milliseconds, and
// the embedded database with the account they measure on.
#pragma once

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"

#include "../tests/Wachten.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>

inline double mediaan(QList<double> waarden) {
    std::sort(waarden.begin(), waarden.end());
    return waarden.at(waarden.size() / 2);
}

inline double ms(const QElapsedTimer& klok) {
    return double(klok.nsecsElapsed()) / 1e6;
}

// The embedded database on a fresh temporary folder, with one account signed in.
struct Meetdatabank {
    QTemporaryDir map;
    Aanmeldclient aanmelding{map.path(), 1000};
    const QString uid =
        wacht(aanmelding.maakAccount(QStringLiteral("meting@voorbeeld.be"), QStringLiteral("meting123"))).uid;
    Documentdatabank db{map.path(), &aanmelding};
};
