#pragma once

#include "Kern/Bibliotheek/Kastgegevens.h"
#include "Kern/Bibliotheek/Kastsleutel.h"
#include "Kern/Bibliotheek/Werkvolgorde.h"

#include <QList>

#include <functional>
#include <optional>

// The library table's data kept between drawings: rebuilt only when the key changes, re-sorted only
// when the key or the order changes. Selection and columns are no part of it.
class Kastcache {
public:
    const Kastgegevens& gegevens(const Kastsleutel& sleutel, const QList<Werkvolgorde::Sleutel>& volgorde,
                                 const std::function<Kastgegevens()>& bouw);

    const std::optional<Kastsleutel>& sleutel() const { return m_sleutel; }
    // In the order the works are offered.
    const Kastgegevens& ongesorteerd() const { return m_gegevens; }

private:
    std::optional<Kastsleutel> m_sleutel;
    Kastgegevens m_gegevens;
    std::optional<QList<Werkvolgorde::Sleutel>> m_volgorde;
    Kastgegevens m_gesorteerd;
};
