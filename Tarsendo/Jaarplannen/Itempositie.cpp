/*
 * Finds an item's place and neighbours by walking to the first match; a neighbour stays empty at
 * either end.
 */
#include "Tarsendo/Jaarplannen/Itempositie.h"

using namespace Qt::StringLiterals;

Itempositie Itempositie::van(const QString& id, const QList<Jaarplanpunt>& punten) {
    Itempositie positie;
    positie.aantal = punten.size();
    for (qsizetype i = 0; i < punten.size(); ++i) {
        if (punten[i].id != id)
            continue;
        positie.index = i;
        if (i > 0)
            positie.vorige = punten[i - 1].id;
        if (i + 1 < punten.size())
            positie.volgende = punten[i + 1].id;
        break;
    }
    return positie;
}

// `index` counts from 0, so index 2 of 7 reads as the third.
QString Itempositie::tekst() const {
    return u"Item %1 van %2"_s.arg(index + 1).arg(aantal);
}
