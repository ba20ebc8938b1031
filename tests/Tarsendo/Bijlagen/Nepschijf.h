// Local files in memory for the attachment lists' tests: what a list measures and reads, and the
// names it read, in order.
#pragma once

#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct Nepschijf {
    QMap<QString, QByteArray> schijf; // local files by name; one missing cannot be measured
    QMap<QString, qint64> opgegeven;  // a size the file system reports other than its data's
    QSet<QString> onleesbaar;         // measured, but reading fails
    QStringList gelezen;

    // `b` measuring and reading here, images re-encoded as in the program.
    template <typename Bestanden>
    Bestanden opNepschijf(Bestanden b) {
        b.grootte = [this](const QString& pad) -> std::optional<qint64> {
            const QString naam = QFileInfo(pad).fileName();
            if (!schijf.contains(naam))
                return std::nullopt;
            return opgegeven.value(naam, schijf.value(naam).size());
        };
        b.lees = [this](const QString& pad) -> std::optional<QByteArray> {
            const QString naam = QFileInfo(pad).fileName();
            gelezen.append(naam);
            if (onleesbaar.contains(naam))
                return std::nullopt;
            return schijf.value(naam);
        };
        b.herschrijf = &Bijlagebeeld::herschrijf;
        return b;
    }
};
