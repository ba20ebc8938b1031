/*
 * Stores and reads a proposal: an absent hour leaves its key out and reads back as an empty
 * optional.
 */
#include "Kern/Leerlingen/Lesuurvoorstel.h"

using namespace Qt::StringLiterals;

QCborMap Lesuurvoorstel::naarDocument() const {
    QCborMap map;
    if (lesuurId)
        map.insert(u"lesuurId"_s, *lesuurId);
    map.insert(u"vast"_s, vast);
    return map;
}

Lesuurvoorstel Lesuurvoorstel::lees(const Documentlezer& lezer) {
    return Lesuurvoorstel{lezer.tekst(u"lesuurId"_s), lezer.waarheid(u"vast"_s).value_or(false)};
}
