/*
 * Ties an avatar to a pupil and to the store that holds the photos. werkBeeldBij looks up the
 * picture to show, while laad only asks the store for its data; the signal fotosGewijzigd then
 * leads back to werkBeeldBij.
 */
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"

#include "Kern/Administratie/Administratie.h"

QImage fotobeeld(const std::optional<QString>& foto, const Administratie& administratie) {
    if (!foto || foto->isEmpty())
        return {};
    if (Fotobeelden::bevat(*foto))
        return Fotobeelden::beeld(*foto, {});
    return Fotobeelden::beeld(*foto, administratie.fotos().value(*foto));
}

// The base class is built first, so the name is read before the pupil is moved into its member.
LeerlingAvatar::LeerlingAvatar(Administratie* administratie, std::optional<Leerling> leerling, qreal maat,
                               bool gekozen, QWidget* ouder)
    : Avatar(leerling ? leerling->volledigeNaam() : QString(), maat, gekozen, {}, ouder)
    , m_administratie(administratie)
    , m_leerling(std::move(leerling)) {
    if (administratie)
        connect(administratie, &Administratie::fotosGewijzigd, this, &LeerlingAvatar::werkBeeldBij);
    werkBeeldBij();
}

std::optional<QString> LeerlingAvatar::sleutel() const {
    return m_leerling ? m_leerling->foto : std::nullopt;
}

void LeerlingAvatar::zetLeerling(std::optional<Leerling> leerling) {
    // Kept before the move, which replaces the pupil the key is read from.
    const std::optional<QString> vorige = sleutel();
    m_leerling = std::move(leerling);
    zetNaam(m_leerling ? m_leerling->volledigeNaam() : QString());
    werkBeeldBij();
    // A hidden avatar asks for nothing here, as showEvent does so once it appears.
    if (sleutel() != vorige && isVisible())
        laad();
}

void LeerlingAvatar::showEvent(QShowEvent* gebeurtenis) {
    Avatar::showEvent(gebeurtenis);
    laad();
}

void LeerlingAvatar::werkBeeldBij() {
    zetFoto(m_administratie ? fotobeeld(sleutel(), *m_administratie) : QImage());
}

void LeerlingAvatar::laad() {
    if (!m_leerling || !m_administratie)
        return;
    // The store answers at once when the data is there; the picture follows its change signal.
    m_administratie->laadLeerlingfoto(*m_leerling);
}
