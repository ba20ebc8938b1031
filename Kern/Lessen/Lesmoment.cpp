#include "Kern/Lessen/Lesmoment.h"

using namespace Qt::StringLiterals;

QString Lesmoment::id() const {
    // Whole seconds, dropped toward zero also before 1970.
    const qint64 seconden = datum.toMSecsSinceEpoch() / 1000;
    QString tekst = lesuurId + u'|' + QString::number(seconden);
    if (inschrijvingId)
        tekst += u'|' + *inschrijvingId;
    return tekst;
}

bool Lesmoment::operator==(const Lesmoment& ander) const {
    // QDateTime's own equality already compares instants, whatever the zone.
    return lesuurId == ander.lesuurId && datum == ander.datum && inschrijvingId == ander.inschrijvingId;
}

size_t qHash(const Lesmoment& moment, size_t seed) {
    seed = qHashMulti(seed, moment.lesuurId, moment.datum.toMSecsSinceEpoch(), moment.inschrijvingId ? 1 : 0);
    return moment.inschrijvingId ? qHash(*moment.inschrijvingId, seed) : seed;
}
