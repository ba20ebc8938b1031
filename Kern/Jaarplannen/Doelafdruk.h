#pragma once

#include <QString>
#include <QStringList>

// One printed goal: ticked with the items, works and attachments that treat it, else an open circle.
struct Doelafdruk {
    QString code; // followed by "*" for the teacher's own wording
    QString tekst;
    QStringList items;

    bool gedekt() const { return !items.isEmpty(); }
    // "in: Toonladders · ♪ Menuet", or "nog niet behandeld".
    QString status() const;

    bool operator==(const Doelafdruk&) const = default;
};
