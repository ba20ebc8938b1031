#pragma once

#include <QByteArray>
#include <QString>

// A generated file handed to the save panel: its bytes and their content type (a MIME type name).
struct Uitvoerbestand {
    QByteArray data;
    QString soort;

    static inline const QString pdf = QStringLiteral("application/pdf");
    static inline const QString csv = QStringLiteral("text/csv");

    // The file's bytes and the type they read as; empty bytes for anything but a regular file.
    static Uitvoerbestand lees(const QString& pad);
    // Writes `data` as one regular file, replacing the file only once all of it is written; false
    // when it could not be written, and then an existing file is left as it was and `fout`, when
    // given, holds the system's reason.
    bool schrijf(const QString& pad, QString* fout = nullptr) const;

    bool operator==(const Uitvoerbestand&) const = default;
};
