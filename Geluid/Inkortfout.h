/*
 * An error that holds just its kind, from which both texts follow and by which two errors count as
 * equal.
 */
#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <exception>

// Why a recording could not be cut.
class Inkortfout : public std::exception, public LeesbareFout {
public:
    enum Soort { lukteNiet, teKort };

    explicit Inkortfout(Soort soort) : soort(soort) {}

    Soort soort;

    QString melding() const override;
    const char* what() const noexcept override;

    bool operator==(const Inkortfout& ander) const { return soort == ander.soort; }
};
