#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>

// The timetable of a school year other than the one in view.
struct Roosterjaar {
    Schooljaar schooljaar;
    QList<Lesuur> lesuren;
    QList<Inschrijving> inschrijvingen;

    bool operator==(const Roosterjaar&) const = default;
};
