/*
 * Supplies the file operations of an attachments card from the real disk, where a file that cannot
 * be read gives nothing.
 */
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"

#include "Tarsendo/Bijlagen/Bijlagetaken.h"

#include <QFile>
#include <QFileInfo>

Bijlagebestanden Bijlagebestanden::schijf(const QString& kopiemap) {
    Bijlagebestanden b;
    b.grootte = [](const QString& pad) -> std::optional<qint64> {
        const QFileInfo info(pad);
        return info.isFile() && info.isReadable() ? std::optional<qint64>(info.size()) : std::nullopt;
    };
    b.lees = [](const QString& pad) -> std::optional<QByteArray> {
        QFile bestand(pad);
        if (!bestand.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray data = bestand.readAll();
        // `readAll` returns what it had when a read fails, so only the error state tells a partial
        // file from a whole one. An empty file gives empty data, not nothing.
        if (bestand.error() != QFileDevice::NoError)
            return std::nullopt;
        return data;
    };
    b.bewaarKopie = [kopiemap](const Les::Bijlage& bijlage, const QByteArray& data) {
        return bijlage.tijdelijkBestand(data, Bijlagetaken::standaardnaam, kopiemap);
    };
    return b;
}
