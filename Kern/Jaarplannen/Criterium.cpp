/*
 * Writes a criterion to a CBOR map and reads it back under the same keys, strictly: only the
 * direction may be absent.
 */
#include "Kern/Jaarplannen/Criterium.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

QCborMap Criterium::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"graad"_s, graad);
    // Left out when absent, so that reading gives back no direction rather than an empty one.
    if (richting)
        map.insert(u"richting"_s, *richting);
    map.insert(u"rubriek"_s, rubriek);
    map.insert(u"nummer"_s, nummer);
    map.insert(u"tekst"_s, tekst);
    map.insert(u"doelen"_s, QCborArray::fromStringList(doelen));
    return map;
}

Criterium Criterium::lees(const Documentlezer& lezer) {
    Criterium c;
    c.id = lezer.verplichteTekst(u"id"_s);
    c.graad = lezer.verplichtGeheel(u"graad"_s);
    c.richting = lezer.tekst(u"richting"_s);
    c.rubriek = lezer.verplichtGeheel(u"rubriek"_s);
    c.nummer = lezer.verplichtGeheel(u"nummer"_s);
    c.tekst = lezer.verplichteTekst(u"tekst"_s);
    // `teksten` gives an optional, so the requirement that the key exists is checked here by hand.
    const std::optional<QStringList> doelen = lezer.teksten(u"doelen"_s);
    if (!doelen)
        lezer.fout(u"de sleutel ontbreekt"_s, u"doelen"_s);
    c.doelen = *doelen;
    return c;
}
