/*
 * Sets up the lock with the given clock and falls back on Bureaubladsignalen, so signalen() always
 * has an object to return.
 */
#include "Tarsendo/Poort.h"

#include "Tarsendo/Bureaubladsignalen.h"

Poort::Poort(Voorkeuren& voorkeuren, std::unique_ptr<Systeemsignalen> signalen, const Klok& klok)
    : slot(klok), slotvenster(voorkeuren), m_signalen(std::move(signalen)) {
    if (!m_signalen)
        m_signalen = std::make_unique<Bureaubladsignalen>();
}
