/*
 * Derives the month key of a moment and converts a month's counts to and from their stored map,
 * with the same five keys in both directions.
 */
#include "Kern/Account/Verkeer.h"

#include "Kern/Basis/Kalender.h"

using namespace Qt::StringLiterals;

QString Verkeer::maandsleutel(const QDateTime& moment, const Kalender& kalender) {
    const QDate dag = kalender.dag(moment);
    // The leading zeros let the keys sort as text in order of time, 09 before 10; an invalid day
    // gives 0000-00.
    return QString::asprintf("%04d-%02d", dag.isValid() ? dag.year() : 0, dag.isValid() ? dag.month() : 0);
}

QCborMap Verkeer::naarDocument() const {
    QCborMap map;
    map.insert(u"maand"_s, maand);
    map.insert(u"inApp"_s, inApp);
    map.insert(u"inAppBytes"_s, inAppBytes);
    map.insert(u"viaLink"_s, viaLink);
    map.insert(u"viaLinkBytes"_s, viaLinkBytes);
    return map;
}

Verkeer Verkeer::lees(const Documentlezer& lezer) {
    Verkeer v;
    v.maand = lezer.verplichteTekst(u"maand"_s);
    v.inApp = lezer.geheel(u"inApp"_s).value_or(0);
    v.inAppBytes = lezer.geheel(u"inAppBytes"_s).value_or(0);
    v.viaLink = lezer.geheel(u"viaLink"_s).value_or(0);
    v.viaLinkBytes = lezer.geheel(u"viaLinkBytes"_s).value_or(0);
    return v;
}
