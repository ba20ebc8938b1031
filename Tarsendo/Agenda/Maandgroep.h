#pragma once

#include "Kern/Activiteiten/Activiteit.h"

#include <QList>
#include <QString>

// One month of the activities list: its heading (also its identity) and its activities in list order.
struct Maandgroep {
    QString naam;
    QList<Activiteit> activiteiten;

    bool operator==(const Maandgroep&) const = default;
};
