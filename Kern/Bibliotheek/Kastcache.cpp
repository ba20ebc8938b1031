#include "Kern/Bibliotheek/Kastcache.h"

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
        m_stand = {};
        m_vorige = {};
    }
    if (m_stand.sleutel != sleutel) {
        std::swap(m_stand, m_vorige);
        if (m_stand.sleutel != sleutel) {
            m_stand.gegevens = m_voorraad->kies(sleutel);
            m_stand.sleutel = sleutel;
            m_stand.volgorde.reset();
        }
    }
    if (m_stand.volgorde == volgorde)
        return m_stand.gesorteerd;
    m_stand.gesorteerd = m_stand.gegevens;
    const std::shared_ptr<const Kastvoorraad> voorraad = m_voorraad;
    Werkvolgorde::sorteer(m_stand.gesorteerd.rijen, m_stand.gesorteerd.plaatsen, volgorde,
                          [&voorraad](const QString& kolom) -> const std::vector<QCollatorSortKey>& {
                              return voorraad->tekstsleutels(kolom);
                          });
    m_stand.volgorde = volgorde;
    return m_stand.gesorteerd;
}
