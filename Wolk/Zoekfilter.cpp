#include "Wolk/Zoekfilter.h"

#include <QDateTime>

Zoekfilter::Sleutel Zoekfilter::sleutel(const QCborValue& waarde) {
    switch (waarde.type()) {
    case QCborValue::Null:
        return {0, QCborValue(qint64(0))};
    case QCborValue::False:
        return {1, QCborValue(qint64(0))};
    case QCborValue::True:
        return {1, QCborValue(qint64(1))};
    case QCborValue::Integer:
    case QCborValue::Double:
        return {2, waarde};
    case QCborValue::DateTime:
        return {3, QCborValue(waarde.toDateTime().toMSecsSinceEpoch())};
    case QCborValue::String:
        return {4, waarde};
    default:
        return {};
    }
}

namespace {
// -1, 0, 1 for values of one kind.
int vergelijk(const QCborValue& a, const QCborValue& b) {
    if (a.isString()) {
        const QString x = a.toString();
        const QString y = b.toString();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.isInteger() && b.isInteger()) {
        const qint64 x = a.toInteger();
        const qint64 y = b.toInteger();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}
} // namespace

bool Zoekfilter::past(const QCborMap& document) const {
    const QCborValue waarde = document.value(veld);
    if (waarde.isUndefined()) {
        return false;
    }
    const Sleutel eigen = sleutel(waarde);
    if (eigen.soort < 0) {
        return false;
    }
    for (const QCborValue& gezocht : waarden) {
        const Sleutel ander = sleutel(gezocht);
        if (ander.soort != eigen.soort) {
            continue;
        }
        const int uitkomst = vergelijk(eigen.waarde, ander.waarde);
        if (soort == Soort::groterDan ? uitkomst > 0 : uitkomst == 0) {
            return true;
        }
    }
    return false;
}
