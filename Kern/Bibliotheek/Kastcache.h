#pragma once

#include "Kern/Bibliotheek/Kastgegevens.h"
#include "Kern/Bibliotheek/Kastsleutel.h"
#include "Kern/Bibliotheek/Kastvoorraad.h"
#include "Kern/Bibliotheek/Werkvolgorde.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The library table's data kept between drawings: the offered works made into rows again only for
// another library version or view, filtered again only when the key changes, re-sorted only when the
// key or the order changes. Selection and columns are no part of it.
class Kastcache {
public:
    using Maakvoorraad = std::function<Kastvoorraad(bool enkelFavorieten)>;

    const Kastgegevens& gegevens(const Kastsleutel& sleutel, const QList<Werkvolgorde::Sleutel>& volgorde,
                                 const Maakvoorraad& maak);

    const std::optional<Kastsleutel>& sleutel() const { return m_stand.sleutel; }
    // In the order the works are offered.
    const Kastgegevens& ongesorteerd() const { return m_stand.gegevens; }

private:
    // The rows of one key, and of one order.
    struct Stand {
        std::optional<Kastsleutel> sleutel;
        Kastgegevens gegevens;
        std::optional<QList<Werkvolgorde::Sleutel>> volgorde;
        Kastgegevens gesorteerd;
    };

    std::optional<std::pair<qint64, bool>> m_voorraadsleutel;
    std::shared_ptr<const Kastvoorraad> m_voorraad;
    std::shared_ptr<Kastvoorraad::Sleutelgeheugen> m_sleutelgeheugen =
        std::make_shared<Kastvoorraad::Sleutelgeheugen>();
    Stand m_stand;
    // The key before, kept: a search cleared or a filter undone goes back to its rows without
    // filtering or sorting again, and a search does not free the thousands of rows of the whole
    // library while the teacher waits for the few it finds.
    Stand m_vorige;
};
