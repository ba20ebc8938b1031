#pragma once

#include "Diensten/Websessie.h"

#include <chrono>
#include <functional>

// An outside provider's sign-in page in the system's browser. The answer comes back to a loopback
// address of this computer, where a one-time listener takes the first request that carries it and
// thanks the browser. An answer at a scheme of our own would need the desktop to hand it over, which
// it does not here: such a sign-in cannot start.
class Browsersessie : public Websessie {
public:
    // Opens the address; false when no browser could be asked.
    using Opener = std::function<bool(const QUrl&)>;

    // Without an opener the desktop's default browser is used.
    explicit Browsersessie(Opener opener = {}, std::chrono::milliseconds wachttijd = std::chrono::minutes(5));

    // Throws Aanmeldfout geenVenster when it cannot listen or open, Aanmeldingafgebroken when no
    // answer came in time.
    QCoro::Task<QUrl> open(QUrl adres, QString terug) override;

private:
    Opener m_opener;
    std::chrono::milliseconds m_wachttijd;
};
