#pragma once

#include "Kern/Jaarplannen/Criterium.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The goals under one assessment criterion, or under none, in code order.
struct Doelblok {
    using Criteriumzoeker = std::function<std::optional<Criterium>(const QString& doelId)>;

    std::optional<Criterium> criterium;
    QList<Onderwijsdoel> doelen;

    // The criterion's id, or "zonder".
    QString id() const;

    // One block per criterion of the goals, by `nummer`, then one for the goals without criterion
    // (own goals among them); each in code order, equal codes keeping list order.
    static QList<Doelblok> indeling(const QList<Onderwijsdoel>& doelen,
                                    const Criteriumzoeker& criteriumVan = Onderwijsdoelen::criteriumVan);

    bool operator==(const Doelblok&) const = default;
};
