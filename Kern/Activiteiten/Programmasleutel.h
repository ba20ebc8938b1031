#pragma once

#include <QString>

// Which programme: a recital and one participant. Named fields, so the two ids cannot be swapped
// (`programmaVoor(activiteitId, deelnemerId)` elsewhere, `programma(deelnemerId, activiteitId)` too).
struct Programmasleutel {
    QString activiteitId;
    QString deelnemerId; // an enrolment id, or "groep-" and a lesson hour's id

    bool operator==(const Programmasleutel&) const = default;
};
