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
#include <vector>

// The library table's data kept between drawings: the offered works made into rows again only for
// another library version or view, and sorted whole once per order; a key (search, filters) only picks
// the rows that pass from that order, and is picked again only when it changes. Selection and columns
// are no part of it.
class Kastcache {
public:
    using Maakvoorraad = std::function<Kastvoorraad(bool enkelFavorieten)>;

    // Every offered work in one order; `rang[plaats]` is where the work at that place of the stock
    // (`Kastgegevens::plaatsen`) stands in it. `generatie` changes whenever the rows or their order do,
    // so two equal generations hold the same rows in the same order.
    struct Geordend {
        std::optional<QList<Werkvolgorde::Sleutel>> volgorde;
        Kastgegevens gegevens;
        std::vector<qsizetype> rang;
        quint64 generatie = 0;
    };

    const Kastgegevens& gegevens(const Kastsleutel& sleutel, const QList<Werkvolgorde::Sleutel>& volgorde,
                                 const Maakvoorraad& maak);

    const std::optional<Kastsleutel>& sleutel() const { return m_stand.sleutel; }
    // In the order the works are offered.
    const Kastgegevens& ongesorteerd() const { return m_stand.gegevens; }
    // Of the last `gegevens`: its rows are these rows at ascending `rang`.
    const Geordend& geordend() const { return m_geordend; }

private:
    // The rows of one key, and of one order.
    struct Stand {
        std::optional<Kastsleutel> sleutel;
        Kastgegevens gegevens;
        std::optional<QList<Werkvolgorde::Sleutel>> volgorde;
        Kastgegevens gesorteerd;
    };

    void orden(const QList<Werkvolgorde::Sleutel>& volgorde);

    std::optional<std::pair<qint64, bool>> m_voorraadsleutel;
    std::shared_ptr<const Kastvoorraad> m_voorraad;
    std::shared_ptr<Kastvoorraad::Sleutelgeheugen> m_sleutelgeheugen =
        std::make_shared<Kastvoorraad::Sleutelgeheugen>();
    Geordend m_geordend;
    Stand m_stand;
    // The key before, kept: a search cleared or a filter undone goes back to its rows without
    // picking them again, and a search does not free the thousands of rows of the whole library
    // while the teacher waits for the few it finds.
    Stand m_vorige;
};
