#pragma once

#include <QString>

// A line of secondary text in a printout, such as the note that a section is empty.
struct Afdrukgrijs {
    QString tekst;

    bool operator==(const Afdrukgrijs&) const = default;
};
