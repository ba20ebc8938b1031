#include "Kern/Lessen/Leswijzigingregel.h"

#include <QCborValue>

using namespace Qt::StringLiterals;

QString Leswijzigingregel::id() const {
    return moment.id() + u'|' + sleutels.join(u',');
}

size_t qHash(const Leswijzigingregel& regel, size_t seed) {
    QtPrivate::QHashCombine combineer;
    seed = combineer(seed, regel.moment);
    seed = combineer(seed, regel.lesuur);
    seed = combineer(seed, QCborValue(regel.afgelasting.naarDocument()).toCbor());
    seed = combineer(seed, regel.sleutels.size());
    for (const QString& sleutel : regel.sleutels)
        seed = combineer(seed, sleutel);
    return seed;
}
