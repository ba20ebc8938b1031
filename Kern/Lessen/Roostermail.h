#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Lessen/Roosterdeelnemer.h"

#include <QList>
#include <QString>

// The timetable mail of one academy: what the teacher writes and who is in it. Never stored.
struct Roostermail {
    QString academie; // the academy's name, may be empty
    Schooljaar schooljaar;
    QString bericht;
    QList<Roosterdeelnemer> deelnemers;
    QString ondertekening;
};
