/*
 * Writes a folder as a two-key map and reads it back; a missing key throws.
 */
#include "Kern/Materiaal/Materiaalmap.h"

using namespace Qt::StringLiterals;

QCborMap Materiaalmap::naarDocument() const {
    return QCborMap{{u"id"_s, id}, {u"naam"_s, naam}};
}

Materiaalmap Materiaalmap::lees(const Documentlezer& lezer) {
    return Materiaalmap{lezer.verplichteTekst(u"id"_s), lezer.verplichteTekst(u"naam"_s)};
}
