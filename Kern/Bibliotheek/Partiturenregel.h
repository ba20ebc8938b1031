#pragma once

#include "Kern/Bibliotheek/Partituurkoppeling.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace Partiturenlezen {

// One file of a batch read into the library, with the work it is meant for.
struct Regel {
    // Where the file goes.
    struct Doel {
        enum class Geval { werk, nieuw, overslaan };

        Geval geval = Geval::overslaan;
        QString werkId; // only for `werk`

        static Doel werk(QString werkId) { return {Geval::werk, std::move(werkId)}; }
        static Doel nieuw() { return {Geval::nieuw, {}}; }
        static Doel overslaan() { return {Geval::overslaan, {}}; }
        bool isWerk() const { return geval == Geval::werk; }

        // The same case, and for `werk` the same work.
        bool operator==(const Doel& ander) const {
            return geval == ander.geval && (geval != Geval::werk || werkId == ander.werkId);
        }
    };

    QString id; // the file's path: unique within the list
    QUrl url;
    QString naam; // with its extension, as shown and as uploaded
    qint64 bytes = 0;
    QString titel;
    std::optional<QString> componist;
    Werk::Bestand::Soort soort = Werk::Bestand::Soort::solo;
    Doel doel;
    std::optional<Partituurkoppeling::Zekerheid> zekerheid;
    std::optional<QString> bezwaar; // present: the file does not go along
    bool handmatig = false;

    bool operator==(const Regel&) const = default;
};

} // namespace Partiturenlezen
