#pragma once

#include "Kern/Activiteiten/Toonprogramma.h"

#include <QString>

// The request to open one participant's programme for one recital; its id is that programme's.
struct Programmakeuze {
    QString activiteitId;
    QString inschrijvingId; // an enrolment id, or "groep-" and a lesson hour's id

    QString id() const { return Toonprogramma::maakId(activiteitId, inschrijvingId); }

    bool operator==(const Programmakeuze&) const = default;
};
