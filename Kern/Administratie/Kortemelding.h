#pragma once

#include <QString>

// A notice shown for a moment ("Overgenomen"), or while something is under way (`bezig`).
struct Kortemelding {
    QString id; // a fresh UUID per notice: two notices with one text are still two
    QString tekst;
    bool bezig = false;

    bool operator==(const Kortemelding&) const = default;
};
