/*
 * Reads a file whole along with its MIME type, and writes through a `QSaveFile`, which replaces
 * the target only at `commit`.
 */
#include "Kern/Basis/Uitvoerbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

Uitvoerbestand Uitvoerbestand::lees(const QString& pad) {
    Uitvoerbestand bestand;
    bestand.soort = QMimeDatabase().mimeTypeForFile(pad).name();
    // The type is already set here, so it is filled in even when the data stays empty.
    if (!QFileInfo(pad).isFile())
        return bestand;
    QFile invoer(pad);
    if (invoer.open(QIODevice::ReadOnly))
        bestand.data = invoer.readAll();
    return bestand;
}

bool Uitvoerbestand::schrijf(const QString& pad, QString* fout) const {
    QSaveFile uit(pad);
    const auto mislukt = [&] {
        if (fout)
            *fout = uit.errorString();
        return false;
    };
    if (!uit.open(QIODevice::WriteOnly))
        return mislukt();
    if (uit.write(data) != data.size()) {
        uit.cancelWriting();
        return mislukt();
    }
    // A failure to finish or rename the temporary file shows only here.
    return uit.commit() || mislukt();
}
