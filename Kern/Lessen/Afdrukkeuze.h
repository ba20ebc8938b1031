#pragma once

#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QString>

#include <optional>

class Administratie;

// The academy, and optionally the one branch of it, whose week timetable is printed.
struct Afdrukkeuze {
    std::optional<QString> academie;  // academy id; none: nothing is printed
    std::optional<QString> vestiging; // branch id; none: every branch of the academy

    // The weekly hours of the store's school year of the chosen academy (and branch), in the
    // store's order; empty while no academy is chosen.
    QList<Lesuur> uren(const Administratie& administratie) const;
    // The academy's name, with " · " and the branch's name when that branch is the academy's;
    // empty when the academy is not in the store.
    QString naamtekst(const Administratie& administratie) const;
    // "Weekrooster 2025–2026 Muziek · Centrum", without extension; fit to be one file name.
    QString bestandsnaam(const Administratie& administratie) const;

    // The text with "/", "\" and control characters replaced, so that it names a file in the folder
    // it is saved in and nothing else.
    static QString alsBestandsnaam(QString naam);

    bool operator==(const Afdrukkeuze&) const = default;
};
