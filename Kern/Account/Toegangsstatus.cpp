/*
 * Both getters look into the variant with std::get_if, so a status of another kind gives nullopt
 * instead of throwing.
 */
#include "Kern/Account/Toegangsstatus.h"

std::optional<QString> Toegangsstatus::melding() const {
    if (const auto* mislukt = std::get_if<Mislukt>(&m_stand))
        return mislukt->melding;
    return std::nullopt;
}

std::optional<Leerkracht> Toegangsstatus::leerkracht() const {
    if (const auto* leerkracht = std::get_if<Leerkracht>(&m_stand))
        return *leerkracht;
    return std::nullopt;
}
