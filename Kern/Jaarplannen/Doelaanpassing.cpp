/*
 * Stores a teacher's change to a goal as a CBOR map and reads it back, keeping absent optionals
 * absent.
 */
#include "Kern/Jaarplannen/Doelaanpassing.h"

using namespace Qt::StringLiterals;

QCborMap Doelaanpassing::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    if (tekst)
        map.insert(u"tekst"_s, *tekst);
    map.insert(u"verborgen"_s, verborgen);
    if (officieel)
        map.insert(u"officieel"_s, *officieel);
    // An own goal is nested as a complete record, which `Onderwijsdoel::lees` reads back.
    if (eigen)
        map.insert(u"eigen"_s, eigen->naarDocument());
    return map;
}

Doelaanpassing Doelaanpassing::lees(const Documentlezer& lezer) {
    Doelaanpassing a;
    a.id = lezer.verplichteTekst(u"id"_s);
    a.tekst = lezer.tekst(u"tekst"_s);
    // An absent key means the goal is visible.
    a.verborgen = lezer.waarheid(u"verborgen"_s).value_or(false);
    a.officieel = lezer.tekst(u"officieel"_s);
    a.eigen = lezer.record(u"eigen"_s, &Onderwijsdoel::lees);
    return a;
}
