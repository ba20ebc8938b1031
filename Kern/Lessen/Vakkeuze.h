#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QList>
#include <QString>

// Which of a pupil's enrolments a lesson hour concerns when the pupil is put on it.
struct Vakkeuze {
    enum class Geval {
        geen,             // no enrolment in the year in view, or none fits an individual hour
        een,              // `inschrijvingen` holds the one it concerns
        meerdere,         // `inschrijvingen` holds every one that fits, in enrolment order
        nietIngeschreven, // none fits the group hour of subject `vak`
    };

    Geval geval = Geval::geen;
    QList<Inschrijving> inschrijvingen;
    QString vak;

    static Vakkeuze geen() { return {Geval::geen, {}, {}}; }
    static Vakkeuze een(Inschrijving inschrijving) { return {Geval::een, {std::move(inschrijving)}, {}}; }
    static Vakkeuze meerdere(QList<Inschrijving> lijst) { return {Geval::meerdere, std::move(lijst), {}}; }
    static Vakkeuze nietIngeschreven(QString vak) { return {Geval::nietIngeschreven, {}, std::move(vak)}; }

    bool operator==(const Vakkeuze&) const = default;
};
