#pragma once

#include "Kern/Inschrijving.h"
#include "Kern/Lesuur.h"
#include "Kern/Schooljaar.h"

#include <QList>

// The timetable of a school year other than the one in view.
struct Roosterjaar {
    Schooljaar schooljaar;
    QList<Lesuur> lesuren;
    QList<Inschrijving> inschrijvingen;

    bool operator==(const Roosterjaar&) const = default;
};
