#pragma once

#include <QString>
#include <QStringList>

// A work as the works list shows it, with the goals linked to it in the plan (in stored order).
struct Jaarplanwerk {
    QString id;
    QString titel;
    QString ondertitel;
    QStringList doelen;

    bool operator==(const Jaarplanwerk&) const = default;
};
