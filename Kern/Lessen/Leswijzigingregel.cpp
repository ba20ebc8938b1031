/*
 * Gives a line its text id and a hash that covers all its members.
 */
#include "Kern/Lessen/Leswijzigingregel.h"

#include <QCborValue>

using namespace Qt::StringLiterals;

QString Leswijzigingregel::id() const {
    return moment.id() + u'|' + sleutels.join(u',');
}

// Must agree with equality; the cancellation goes in as its CBOR bytes.
size_t qHash(const Leswijzigingregel& regel, size_t seed) {
    seed = qHashMulti(seed, regel.moment, regel.lesuur, QCborValue(regel.afgelasting.naarDocument()).toCbor(),
                      regel.sleutels.size());
    for (const QString& sleutel : regel.sleutels)
        seed = qHash(sleutel, seed);
    seed = qHash(regel.wie, seed);
    return seed;
}
