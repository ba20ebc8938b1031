#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QSet>
#include <QString>

#include <optional>

// What the library's table data is built from: the store's library version, the view and its
// filters. Equal keys give equal data, so the cached rows can be reused.
struct Kastsleutel {
    qint64 versie = 0;
    bool enkelFavorieten = false;
    std::optional<Werk::Graad> graadFilter;
    std::optional<QString> categorieFilter;
    QSet<QString> tagFilters;
    // Absent: everyone; empty: own works only; a name: the works lent by that colleague.
    std::optional<QString> vanFilter;
    bool favorietFilter = false;
    QString zoek;

    bool operator==(const Kastsleutel&) const = default;
};
