/*
 * Converts a piece of own material to its stored map and back, and derives what is shown for it
 * from `soort` and `naam`. The names build on each other: weergavenaam falls back on soortnaam,
 * which asks isTekening.
 */
#include "Kern/Materiaal/Materiaalstuk.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Leesregels.h"

using namespace Qt::StringLiterals;

bool Eigenmateriaal::magSoort(const QString& soort) {
    return soort.startsWith(u"image/"_s) || soort.startsWith(u"audio/"_s) || soort == u"application/pdf"_s;
}

bool Materiaalstuk::isTekening() const {
    return soort == Eigenmateriaal::tekeningsoort;
}

QString Materiaalstuk::soortnaam() const {
    if (isTekening())
        return u"Tekening"_s;
    if (soort == u"application/pdf"_s)
        return u"Pdf"_s;
    if (soort.startsWith(u"audio/"_s))
        return u"Geluid"_s;
    if (soort.startsWith(u"image/"_s))
        return u"Beeld"_s;
    return u"Bestand"_s;
}

// A name of blanks counts as empty: "  " gives "Voorgespeeld" for audio/mp4 and "Beeld" for
// image/png.
QString Materiaalstuk::weergavenaam() const {
    const QString getrimd = Bijsnijden::witruimteEnRegeleinden(naam);
    if (!getrimd.isEmpty())
        return getrimd;
    if (soort.startsWith(u"audio/"_s))
        return u"Voorgespeeld"_s;
    return soortnaam();
}

QCborMap Materiaalstuk::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"soort"_s, soort);
    // An absent value writes no key at all, and lees turns a missing key back into an absent
    // value.
    if (mapId)
        map.insert(u"mapId"_s, *mapId);
    map.insert(u"gemaaktOp"_s, Tijdwaarde::schrijf(gemaaktOp));
    if (duur)
        map.insert(u"duur"_s, *duur);
    return map;
}

Materiaalstuk Materiaalstuk::lees(const Documentlezer& lezer) {
    Materiaalstuk m;
    m.id = lezer.verplichteTekst(u"id"_s);
    m.naam = lezer.verplichteTekst(u"naam"_s);
    m.soort = lezer.verplichteTekst(u"soort"_s);
    m.mapId = lezer.tekst(u"mapId"_s);
    m.gemaaktOp = Leesregels::verplichtTijdstip(lezer, u"gemaaktOp"_s);
    // A stored integer is accepted too: 12 reads as 12.0.
    m.duur = lezer.getal(u"duur"_s);
    return m;
}
