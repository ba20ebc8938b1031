#include "Wolk/Zoekfilter.h"

#include <QDateTime>

#include <cmath>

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
// An integer against a double by exact value, as SQLite compares them in the index.
int vergelijkGeheel(qint64 geheel, double getal) {
    if (getal < -9223372036854775808.0) {
        return 1;
    }
    if (getal >= 9223372036854775808.0) {
        return -1;
    }
    const auto afgekapt = qint64(getal);
    if (geheel != afgekapt) {
        return geheel < afgekapt ? -1 : 1;
    }
    // Equal to the integer part, so exact as a double.
    const auto x = double(geheel);
    return x < getal ? -1 : (getal < x ? 1 : 0);
}

// -1, 0, 1 for values of one kind, in the index's order: texts by their UTF-8 bytes (code points),
// numbers by exact value.
int vergelijk(const QCborValue& a, const QCborValue& b) {
    if (a.isString()) {
        const QByteArray x = a.toString().toUtf8();
        const QByteArray y = b.toString().toUtf8();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.isInteger() && b.isInteger()) {
        const qint64 x = a.toInteger();
        const qint64 y = b.toInteger();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.isInteger()) {
        return vergelijkGeheel(a.toInteger(), b.toDouble());
    }
    if (b.isInteger()) {
        return -vergelijkGeheel(b.toInteger(), a.toDouble());
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Not a number cannot be stored in the index, so it matches nothing.
bool isNietGetal(const QCborValue& waarde) {
    return waarde.isDouble() && std::isnan(waarde.toDouble());
}
} // namespace

bool Zoekfilter::past(const QCborMap& document) const {
    const QCborValue waarde = document.value(veld);
    if (waarde.isUndefined()) {
        return false;
    }
    const Sleutel eigen = sleutel(waarde);
    if (eigen.soort < 0 || isNietGetal(eigen.waarde)) {
        return false;
    }
    for (const QCborValue& gezocht : waarden) {
        const Sleutel ander = sleutel(gezocht);
        if (ander.soort != eigen.soort || isNietGetal(ander.waarde)) {
            continue;
        }
        const int uitkomst = vergelijk(eigen.waarde, ander.waarde);
        if (soort == Soort::groterDan ? uitkomst > 0 : uitkomst == 0) {
            return true;
        }
    }
    return false;
}
