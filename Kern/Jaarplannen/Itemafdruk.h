#pragma once

#include <QList>
#include <QString>

// One printed item of a year plan, with its goals resolved to their codes and first lines.
struct Itemafdruk {
    struct Doel {
        QString code; // followed by "*" for the teacher's own wording
        QString tekst;

        bool operator==(const Doel&) const = default;
    };

    QString titel;
    QString periode;
    QList<Doel> doelen; // in code order
    QString werkvormen;
    QString vrijVeld;

    bool operator==(const Itemafdruk&) const = default;
};
