#pragma once

#include "Kern/Activiteiten/Activiteit.h"

#include <QString>

// The request to plan a new activity of one kind for one participant; a presenter shows the activity
// sheet while it holds one.
struct Nieuwtoonmoment {
    Activiteit::Soort soort = Activiteit::Soort::toonmoment;
    QString inschrijvingId; // an enrolment id, or "groep-" and a lesson hour's id

    // "technischeProef-E1": the kind's raw value, "-" and the participant.
    QString id() const { return Activiteit::ruweWaarde(soort) + u'-' + inschrijvingId; }

    bool operator==(const Nieuwtoonmoment&) const = default;
};
