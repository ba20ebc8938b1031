#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <exception>

// A file that is not (or no longer) in the file store.
class BestandOntbreekt : public std::exception, public LeesbareFout {
public:
    QString melding() const override;
    const char* what() const noexcept override;
};
