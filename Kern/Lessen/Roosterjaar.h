#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>

// The timetable of one school year, as the store holds or reads it.
struct Roosterjaar {
    Schooljaar schooljaar;
    QList<Lesuur> lesuren; // weekly and one-off, in the order obtained
    QList<Inschrijving> inschrijvingen;

    // `weekuren` of this year's hours.
    QList<Lesuur> weeklesuren() const;

    bool operator==(const Roosterjaar&) const = default;
};

// The weekly hours of that year: no one-off lesson, no group subject; Monday first, then by begin,
// equal ones in list order.
QList<Lesuur> weekuren(const QList<Lesuur>& lesuren, const Schooljaar& jaar);
