#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <exception>

// The teacher closed the sign-in window of an outside provider before it answered.
class Aanmeldingafgebroken : public std::exception, public LeesbareFout {
public:
    QString melding() const override;
    const char* what() const noexcept override { return "Aanmelding afgebroken"; }
};
