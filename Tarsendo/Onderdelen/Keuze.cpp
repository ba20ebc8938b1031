/*
 * Finds a choice's name by walking the list in order; an empty list gives no name, or the dash.
 */
#include "Tarsendo/Onderdelen/Keuze.h"

using namespace Qt::StringLiterals;

std::optional<QString> naamVan(const QList<Keuze>& keuzes, const QVariant& waarde) {
    for (const auto& k : keuzes)
        if (k.waarde == waarde)
            return k.naam;
    return std::nullopt;
}

QString naamOfStreep(const QList<Keuze>& keuzes, const QVariant& waarde) {
    return naamVan(keuzes, waarde).value_or(u"\u2014"_s);
}
