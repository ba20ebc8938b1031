/*
 * Builds the state the gates share and guarantees signalen() an object to return:
 * Bureaubladsignalen when none was passed.
 */
#include "Tarsendo/Toegang/Poort.h"

#include "Tarsendo/Venster/Bureaubladsignalen.h"

Poort::Poort(Voorkeuren& voorkeuren, std::unique_ptr<Systeemsignalen> signalen, const Klok& klok)
    : slot(klok), slotscherm(voorkeuren), m_signalen(std::move(signalen)) {
    if (!m_signalen)
        m_signalen = std::make_unique<Bureaubladsignalen>();
}
