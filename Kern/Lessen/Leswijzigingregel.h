#pragma once

#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmoment.h"
#include "Kern/Lessen/Lesuur.h"

#include <QString>
#include <QStringList>

// One line of the overview of lessons that do not take place as planned: one hour, one day and one
// kind of change, with the lesson keys that share it.
struct Leswijzigingregel {
    Lesmoment moment; // the hour and the start of the day, no enrolment
    Lesuur lesuur;
    Les::Afgelasting afgelasting; // of the first lesson of the line
    QStringList sleutels;         // in the store's order of lessons
    QString wie;                  // the group's name, or the pupils' names

    // The moment's id, "|" and the keys joined by ",".
    QString id() const;

    bool operator==(const Leswijzigingregel&) const = default;
};

size_t qHash(const Leswijzigingregel& regel, size_t seed = 0);
