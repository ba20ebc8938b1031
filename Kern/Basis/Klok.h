#pragma once

#include <QDateTime>

// Where the core reads the present moment; tests put in a clock they set themselves.
class Klok {
public:
    virtual ~Klok() = default;
    virtual QDateTime nu() const = 0;

    // The computer's clock, shared by the whole application.
    static const Klok& systeem();
};
