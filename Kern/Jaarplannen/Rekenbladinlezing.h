#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include <QString>
#include <QStringList>

#include <optional>

// What reading a spreadsheet into the store gave: the sentence to show, the reader's warnings and,
// for a file of own goals, the first goal read.
struct Rekenbladinlezing {
    QString melding;
    QStringList waarschuwingen;
    std::optional<Onderwijsdoel> eersteDoel;

    bool operator==(const Rekenbladinlezing&) const = default;
};
