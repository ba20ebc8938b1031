#include "Kern/Bibliotheek/Kastcache.h"

const Kastgegevens& Kastcache::gegevens(const Kastsleutel& sleutel,
                                        const QList<Werkvolgorde::Sleutel>& volgorde,
                                        const std::function<Kastgegevens()>& bouw) {
    if (m_sleutel != sleutel) {
        m_gegevens = bouw();
        m_sleutel = sleutel;
        m_volgorde.reset();
    }
    if (m_volgorde == volgorde)
        return m_gesorteerd;
    m_gesorteerd = m_gegevens;
    Werkvolgorde::sorteer(m_gesorteerd.rijen, volgorde);
    m_volgorde = volgorde;
    return m_gesorteerd;
}
