#pragma once

#include <QString>

// The head of a printed recital: the title with the school year beside it, the details below.
struct Toonmomentkop {
    QString titel;
    QString schooljaar;
    QString gegevens; // left out when empty

    bool operator==(const Toonmomentkop&) const = default;
};
