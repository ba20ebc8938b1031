#pragma once

#include "Kern/Lessen/Les.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// What an attachments card does with local files: measuring and reading those the teacher adds,
// re-encoding images, and writing the private copy an attachment is opened from. Tests hand in their
// own.
struct Bijlagebestanden {
    // The size of a local file; nothing when it is no readable file.
    std::function<std::optional<qint64>(const QString& pad)> grootte;
    std::function<std::optional<QByteArray>(const QString& pad)> lees;
    // A decodable image as the stored JPEG; nothing otherwise.
    std::function<std::optional<QByteArray>(const QByteArray& data)> herschrijf;
    // Writes the fetched data as the attachment's private copy and gives its path; throws
    // `LeesbareFout`.
    std::function<QString(const Les::Bijlage& bijlage, const QByteArray& data)> bewaarKopie;

    // Plain files, copies in the private cache subfolder `kopiemap`; `herschrijf` left empty (images
    // go as read).
    static Bijlagebestanden schijf(const QString& kopiemap);
};
