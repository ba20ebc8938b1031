#pragma once

#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Jaarplannen/Koppeling.h"

#include <QList>
#include <QString>

#include <functional>

// What a plan offers to the goals beside it: its items and its links, with the screen's actions
// that change them and save the plan.
struct Itembron {
    QList<Jaarplanpunt> punten;
    std::function<void(const QList<Jaarplanpunt>& punten)> werkBij; // takes the changed item list
    QList<Koppeling> extra;                                         // works first, then attachments
    std::function<void(const QString& doelId, const Koppeling& koppeling)> wisselExtra;
};
