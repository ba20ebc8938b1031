// What a power cut leaves on disk, over the file layer: a file holds what was written to it, but a
// truncation that was not synced yet is undone, so that the old length, and the old bytes, come back.
#pragma once

#include "Bestandslaag.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTest>

namespace Stroomuitval {

inline QHash<QString, QByteArray> nietGesyncteInkorting;

// `voorSync`, when given, runs before each sync (and so before the truncations it makes durable count).
inline void installeer(std::function<void(const QString& pad)> voorSync = {}) {
    nietGesyncteInkorting.clear();
    Bestandslaag::haken().voorInkorting = [](const QString& pad, sqlite3_file* echt, sqlite3_int64 lengte) {
        sqlite3_int64 was = 0;
        echt->pMethods->xFileSize(echt, &was);
        if (was > lengte && !nietGesyncteInkorting.contains(pad)) {
            QByteArray inhoud(qsizetype(was), '\0');
            echt->pMethods->xRead(echt, inhoud.data(), int(was), 0);
            nietGesyncteInkorting.insert(pad, inhoud);
        }
    };
    Bestandslaag::haken().voorSync = [voorSync = std::move(voorSync)](const QString& pad) {
        if (voorSync) {
            voorSync(pad);
        }
        nietGesyncteInkorting.remove(pad);
    };
    Bestandslaag::installeer();
}

inline void verwijder() {
    Bestandslaag::verwijder();
}

// Copies the folder with its subfolders as a power cut now would leave it on disk.
inline void kopieerNaUitval(const QString& van, const QString& naar) {
    QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString bron = it.next();
        const QString doel = naar + u'/' + QDir(van).relativeFilePath(bron);
        QDir().mkpath(QFileInfo(doel).path());
        QFile::copy(bron, doel);
        if (nietGesyncteInkorting.contains(bron)) {
            QFile uit(doel);
            QVERIFY(uit.open(QIODevice::WriteOnly | QIODevice::Truncate));
            uit.write(nietGesyncteInkorting.value(bron));
        }
    }
}

} // namespace Stroomuitval
