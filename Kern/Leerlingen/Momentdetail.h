#pragma once

#include "Kern/Lessen/Lesuur.h"

#include <QString>

class Administratie;

// One lesson hour of a pupil as the pupils table lists it beside the row.
struct Momentdetail {
    QString id;      // the hour's id
    QString wanneer; // "Dinsdag 14:00–14:50"
    QString vak;     // the group subject, or "Individuele les"
    QString plaats;  // "AN - Noord · lokaal 3"

    static Momentdetail van(const Lesuur& lesuur, const Administratie& administratie);

    bool operator==(const Momentdetail&) const = default;
};
