#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <exception>

// A spreadsheet that is neither a file of year-plan templates nor one of own curriculum goals.
class OnbekendRekenblad : public std::exception, public LeesbareFout {
public:
    QString melding() const override;
    const char* what() const noexcept override;
};
