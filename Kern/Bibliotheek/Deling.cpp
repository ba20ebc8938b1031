/*
 * Words the state of a library share, makes and shows its code through Codewoord, and converts the
 * share to and from its CBOR map. The code is kept without a hyphen; leesbareCode adds one for
 * display only. State and reader come from separate fields: stand looks at ontvangerId, meelezer
 * at ontvangerNaam, so a used share can still read "iemand".
 */
#include "Kern/Bibliotheek/Deling.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Bibliotheek/Codewoord.h"

using namespace Qt::StringLiterals;

QString Deling::stand() const {
    return isGebruikt() ? u"leest mee"_s : u"nog niet gebruikt"_s;
}

QString Deling::meelezer() const {
    // A missing name and a blank one both end up empty here and give the same fallback.
    const QString naam = Bijsnijden::witruimte(ontvangerNaam.value_or(QString()));
    return naam.isEmpty() ? u"iemand"_s : naam;
}

QString Deling::leesbareCode() const {
    return Codewoord::toon(code);
}

QString Deling::nieuweCode() {
    // Codewoord::toon splits codes of exactly 8 characters; another length would be shown without
    // a hyphen.
    return Codewoord::maak(8);
}

QString Deling::normaliseerAdres(const QString& adres) {
    return Bijsnijden::witruimteEnRegeleinden(adres).toLower();
}

QCborMap Deling::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"eigenaarId"_s, eigenaarId);
    map.insert(u"eigenaarNaam"_s, eigenaarNaam);
    map.insert(u"code"_s, code);
    // An empty optional writes no key at all, so reading the map back leaves it empty again.
    if (gemaildNaar)
        map.insert(u"gemaildNaar"_s, *gemaildNaar);
    if (ontvangerId)
        map.insert(u"ontvangerId"_s, *ontvangerId);
    if (ontvangerNaam)
        map.insert(u"ontvangerNaam"_s, *ontvangerNaam);
    map.insert(u"gemaaktOp"_s, Tijdwaarde::schrijf(gemaaktOp));
    if (gebruiktOp)
        map.insert(u"gebruiktOp"_s, Tijdwaarde::schrijf(*gebruiktOp));
    return map;
}

Deling Deling::lees(const Documentlezer& lezer) {
    Deling d;
    d.id = lezer.verplichteTekst(u"id"_s);
    // A missing text becomes "", which naarDocument then writes out, so reading and storing a
    // share adds the key.
    d.eigenaarId = lezer.tekst(u"eigenaarId"_s).value_or(QString());
    d.eigenaarNaam = lezer.tekst(u"eigenaarNaam"_s).value_or(QString());
    d.code = lezer.tekst(u"code"_s).value_or(QString());
    d.gemaildNaar = lezer.tekst(u"gemaildNaar"_s);
    d.ontvangerId = lezer.tekst(u"ontvangerId"_s);
    d.ontvangerNaam = lezer.tekst(u"ontvangerNaam"_s);
    d.gemaaktOp = lezer.tijdstip(u"gemaaktOp"_s).value_or(lezer.nu());
    d.gebruiktOp = lezer.tijdstip(u"gebruiktOp"_s);
    return d;
}
