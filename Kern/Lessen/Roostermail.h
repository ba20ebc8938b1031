#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Lessen/Roosterdeelnemer.h"

#include <QList>
#include <QString>
#include <QStringList>

// The timetable mail of one academy: what the teacher writes and who is in it. Never stored.
struct Roostermail {
    QString academie; // the academy's name, may be empty
    Schooljaar schooljaar;
    QString bericht;
    QList<Roosterdeelnemer> deelnemers;
    QString ondertekening;

    // "Lesrooster 2025–2026 — Noord", on one line (`Mailkop::onderwerp`).
    QString onderwerp() const;
    // Every participant's lines, the participants in name order.
    QStringList regels() const;
    bool heeftRegels() const;
    // Greeting, announcement, the message, the timetable and the closing, an empty line between them.
    QString tekst() const;
};
