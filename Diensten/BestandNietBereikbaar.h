#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>

#include <exception>

// A cloud file that is neither on this computer nor reachable, because the network is gone.
class BestandNietBereikbaar : public std::exception, public LeesbareFout {
public:
    QString melding() const override;
    const char* what() const noexcept override;

    bool operator==(const BestandNietBereikbaar&) const = default;
};
