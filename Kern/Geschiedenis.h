#pragma once

#include "Kern/Inschrijving.h"
#include "Kern/Les.h"
#include "Kern/Lesuur.h"
#include "Kern/RepertoireItem.h"

#include <QList>

// A pupil's records of every school year, or all records of one school year.
struct Geschiedenis {
    QList<Inschrijving> inschrijvingen;
    QList<Les> lessen;
    QList<RepertoireItem> repertoire;
    QList<Lesuur> lesuren;

    bool operator==(const Geschiedenis&) const = default;
};
