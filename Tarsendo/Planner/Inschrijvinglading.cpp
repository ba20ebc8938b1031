/*
 * Writes and reads the drag text with one shared prefix, so `ids` undoes `tekst`:
 * "inschrijving:a:b" gives back "a:b".
 */
#include "Tarsendo/Planner/Inschrijvinglading.h"

namespace Inschrijvinglading {

QString tekst(const QString& inschrijvingId) {
    return voorvoegsel + inschrijvingId;
}

QStringList ids(const QStringList& teksten) {
    QStringList uit;
    for (const QString& t : teksten)
        if (t.startsWith(voorvoegsel))
            uit.append(t.mid(voorvoegsel.size()));
    return uit;
}

} // namespace Inschrijvinglading
