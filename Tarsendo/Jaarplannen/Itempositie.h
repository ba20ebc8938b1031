#pragma once

#include "Kern/Jaarplannen/Jaarplanpunt.h"

#include <QList>
#include <QString>

#include <optional>

// Where an open item stands among the items.
struct Itempositie {
    qsizetype index = 0; // of the first item with the id; 0 when none has it
    qsizetype aantal = 0;
    std::optional<QString> vorige;
    std::optional<QString> volgende;

    static Itempositie van(const QString& id, const QList<Jaarplanpunt>& punten);
    // "Item 3 van 7".
    QString tekst() const;

    bool operator==(const Itempositie&) const = default;
};
