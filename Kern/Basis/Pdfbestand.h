#pragma once

#include <QByteArray>
#include <QString>

// A generated PDF handed to the save panel.
struct Pdfbestand {
    QByteArray data; // a complete PDF file

    // The file's bytes; empty for anything but a regular file.
    static Pdfbestand lees(const QString& pad);
    // As `Uitvoerbestand::schrijf`: false when the file could not be written.
    bool schrijf(const QString& pad) const;

    bool operator==(const Pdfbestand&) const = default;
};
