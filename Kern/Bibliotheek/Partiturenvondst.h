#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Partiturenlezen {

// One file found on disk, as handed to the background check: names and size only.
struct Vondst {
    QString pad;
    QString naam;               // the last path component
    std::optional<QString> map; // the name of the folder that holds it
    qint64 bytes = 0;           // 0 when unknown
    QUrl url;

    bool operator==(const Vondst&) const = default;
};

} // namespace Partiturenlezen
