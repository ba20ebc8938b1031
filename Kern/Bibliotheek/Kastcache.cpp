#include "Kern/Bibliotheek/Kastcache.h"

const Kastgegevens& Kastcache::gegevens(const Kastsleutel& sleutel,
                                        const QList<Werkvolgorde::Sleutel>& volgorde,
                                        const Maakvoorraad& maak) {
    const std::pair voorraadsleutel{sleutel.versie, sleutel.enkelFavorieten};
    if (m_voorraadsleutel != voorraadsleutel) {
        auto voorraad = std::make_shared<Kastvoorraad>(maak(sleutel.enkelFavorieten));
        voorraad->zetSleutelgeheugen(m_sleutelgeheugen);
        m_voorraad = std::move(voorraad);
        m_voorraadsleutel = voorraadsleutel;
        m_sleutel.reset();
    }
    if (m_sleutel != sleutel) {
        m_gegevens = m_voorraad->kies(sleutel);
        m_sleutel = sleutel;
        m_volgorde.reset();
    }
    if (m_volgorde == volgorde)
        return m_gesorteerd;
    m_gesorteerd = m_gegevens;
    const std::shared_ptr<const Kastvoorraad> voorraad = m_voorraad;
    Werkvolgorde::sorteer(m_gesorteerd.rijen, m_gesorteerd.plaatsen, volgorde,
                          [&voorraad](const QString& kolom) -> const std::vector<QCollatorSortKey>& {
                              return voorraad->tekstsleutels(kolom);
                          });
    m_volgorde = volgorde;
    return m_gesorteerd;
}
