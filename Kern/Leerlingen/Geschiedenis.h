#pragma once

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>

// A pupil's records of every school year, or all records of one school year.
struct Geschiedenis {
    QList<Inschrijving> inschrijvingen;
    QList<Les> lessen;
    QList<RepertoireItem> repertoire;
    QList<Lesuur> lesuren;

    bool operator==(const Geschiedenis&) const = default;
};
