#pragma once

#include "Kern/Academies/Academie.h"

#include <QString>

// The request to edit one existing subject of an academy; the subject as it is stored.
struct Instrumentbewerking {
    QString academieId;
    Academie::Instrument bestaand;

    QString id() const { return academieId + u'-' + bestaand.naam; }
    bool operator==(const Instrumentbewerking&) const = default;
};
