#pragma once

#include <QString>

// An error that carries a Dutch message fit to show to the teacher.
class LeesbareFout {
public:
    virtual ~LeesbareFout() = default;
    virtual QString melding() const = 0;
};
