/*
 * Turns hour ids into one line of drag text and back: "lesuren:a,,b" yields a and b, so an id must
 * not itself contain a comma.
 */
#include "Tarsendo/Planner/Lesurenlading.h"

namespace Lesurenlading {

QString tekst(const QStringList& lesuurIds) {
    return voorvoegsel + lesuurIds.join(u',');
}

QStringList ids(const QStringList& teksten) {
    QStringList uit;
    for (const QString& t : teksten)
        if (t.startsWith(voorvoegsel))
            uit.append(t.mid(voorvoegsel.size()).split(u',', Qt::SkipEmptyParts));
    return uit;
}

} // namespace Lesurenlading
