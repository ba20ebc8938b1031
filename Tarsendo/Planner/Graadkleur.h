#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <optional>

// The colour of the dot before a pupil's name in the planner and of the legend beside its proposal,
// by the grade of the enrolment's study year; the widget turns it into a colour of the appearance.
enum class Graadkleur { grijs, teal, indigo, oranje, roze, secundair };

// Grades 1 to 5 have a colour of their own; any other grade, or none, the secondary ink.
Graadkleur graadkleur(std::optional<qint64> graad);
Graadkleur graadkleur(const Inschrijving& inschrijving);
