/*
 * Serves the table's data in three layers, each redone only when its own input changes: the stock,
 * one full ordering of that stock, and the pick for a key. `gegevens` goes through them in that
 * order, because the ordering reads the stock and the sorted result is read off the ordering. Two
 * picks are held, so going back to the previous key costs a swap. The reference returned points
 * into the cache, and a later call may overwrite what it shows.
 */
#include "Kern/Bibliotheek/Kastcache.h"

#include <algorithm>
#include <utility>

const Kastgegevens& Kastcache::gegevens(const Kastsleutel& sleutel,
                                        const QList<Werkvolgorde::Sleutel>& volgorde,
                                        const Maakvoorraad& maak) {
    const std::pair voorraadsleutel{sleutel.versie, sleutel.enkelFavorieten};
    if (m_voorraadsleutel != voorraadsleutel) {
        auto voorraad = std::make_shared<Kastvoorraad>(maak(sleutel.enkelFavorieten));
        voorraad->zetSleutelgeheugen(m_sleutelgeheugen);
        m_voorraad = std::move(voorraad);
        m_voorraadsleutel = voorraadsleutel;
        // Makes `orden` below sort the new stock even when the order asked for has not changed.
        m_geordend.volgorde.reset();
        m_stand = {};
        m_vorige = {};
    }
    orden(volgorde);
    if (m_stand.sleutel != sleutel) {
        // The older pick comes forward first; if it does not match either, it is the one
        // overwritten. So keys A, B, A pick twice, and A, B, C, A pick four times.
        std::swap(m_stand, m_vorige);
        if (m_stand.sleutel != sleutel) {
            m_stand.gegevens = m_voorraad->kies(sleutel);
            m_stand.sleutel = sleutel;
            m_stand.volgorde.reset();
        }
    }
    if (m_stand.volgorde == volgorde)
        return m_stand.gesorteerd;
    const Kastgegevens& alle = m_geordend.gegevens;
    const std::vector<qsizetype>& plaatsen = m_stand.gegevens.plaatsen;
    if (plaatsen.size() == alle.plaatsen.size()) {
        m_stand.gesorteerd = alle; // every row passes: shared, not copied
    } else {
        // The stable sort of the whole keeps the offered order among equal rows, so the rows that pass
        // stand in it as that sort would put them.
        std::vector<qsizetype> rangen;
        // With `rang` {2, 0, 1}, the passing places 0 and 2 have ranks 2 and 1; sorted to 1, 2
        // they put the work of place 2 first.
        rangen.reserve(plaatsen.size());
        for (const qsizetype plaats : plaatsen)
            rangen.push_back(m_geordend.rang[size_t(plaats)]);
        std::sort(rangen.begin(), rangen.end());
        Kastgegevens& gesorteerd = m_stand.gesorteerd;
        gesorteerd = m_stand.gegevens;
        gesorteerd.rijen.clear();
        gesorteerd.rijen.reserve(qsizetype(rangen.size()));
        gesorteerd.plaatsen.clear();
        for (const qsizetype rang : rangen) {
            gesorteerd.rijen.append(alle.rijen[rang]);
            gesorteerd.plaatsen.push_back(alle.plaatsen[size_t(rang)]);
        }
    }
    m_stand.volgorde = volgorde;
    return m_stand.gesorteerd;
}

void Kastcache::orden(const QList<Werkvolgorde::Sleutel>& volgorde) {
    if (m_geordend.volgorde == volgorde)
        return;
    // An empty key lets every work through, so `plaatsen` starts as 0 to n-1 and is a permutation
    // of the stock after the sort.
    Kastgegevens alle = m_voorraad->kies(Kastsleutel{});
    const std::shared_ptr<const Kastvoorraad> voorraad = m_voorraad;
    Werkvolgorde::sorteer(alle.rijen, alle.plaatsen, volgorde,
                          [&voorraad](const QString& kolom) -> const std::vector<QCollatorSortKey>& {
                              return voorraad->tekstsleutels(kolom);
                          });
    std::vector<qsizetype> rang(alle.plaatsen.size());
    // Turns that permutation round: places {2, 0, 1} give `rang` {1, 2, 0}.
    for (size_t i = 0; i < alle.plaatsen.size(); ++i)
        rang[size_t(alle.plaatsen[i])] = qsizetype(i);
    m_geordend.volgorde = volgorde;
    m_geordend.gegevens = std::move(alle);
    m_geordend.rang = std::move(rang);
    ++m_geordend.generatie;
    // Each key's rows were picked in the order before.
    m_stand.volgorde.reset();
    m_vorige.volgorde.reset();
}
