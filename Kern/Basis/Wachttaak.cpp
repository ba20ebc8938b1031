/*
 * Cancellation steps gather in the state that all copies share.
 */
#include "Kern/Basis/Wachttaak.h"

Wachttaak::Wachttaak() : m_staat(std::make_shared<Staat>()) {}

void Wachttaak::bijAnnuleren(std::function<void()> stap) const {
    if (m_staat->geannuleerd) {
        stap();
        return;
    }
    m_staat->stappen.append(std::move(stap));
}

void Wachttaak::annuleer() const {
    if (m_staat->geannuleerd)
        return;
    // Flag and list are settled before the steps run, so a step may call `annuleer` or
    // `bijAnnuleren` again.
    m_staat->geannuleerd = true;
    const auto stappen = std::exchange(m_staat->stappen, {});
    for (const auto& stap : stappen)
        stap();
}
