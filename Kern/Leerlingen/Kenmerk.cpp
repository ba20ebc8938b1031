/*
 * Creates dated characteristics, tests when they hold and converts them to and from a CBOR map.
 * `naarDocument` and `lees` share their key names as plain text, so a key renamed in one must be
 * renamed in the other.
 */
#include "Kern/Leerlingen/Kenmerk.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Uuid.h"

using namespace Qt::StringLiterals;

Kenmerk Kenmerk::eigen(const QString& naam, const QDateTime& vanaf, const std::optional<QDateTime>& tot) {
    Kenmerk k;
    k.id = nieuweUuid();
    k.type = u"eigen"_s;
    k.naam = Bijsnijden::witruimte(naam);
    k.vanaf = vanaf;
    // An end of 3 May with a start of 5 May is stored as 5 May, so the period shrinks to one
    // moment and never runs backwards.
    if (tot)
        k.tot = *tot < vanaf ? vanaf : *tot;
    return k;
}

bool Kenmerk::geldigOp(const QDateTime& moment) const {
    // At exactly `tot` this is still true and `isAfgelopenOp` still false, so the two never hold
    // together.
    return vanaf <= moment && (!tot || *tot >= moment);
}

QCborMap Kenmerk::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"type"_s, type);
    map.insert(u"naam"_s, naam);
    if (soort)
        map.insert(u"soort"_s, *soort);
    if (waarde)
        map.insert(u"waarde"_s, *waarde);
    map.insert(u"vanaf"_s, Tijdwaarde::schrijf(vanaf));
    if (tot)
        map.insert(u"tot"_s, Tijdwaarde::schrijf(*tot));
    map.insert(u"gevoelig"_s, gevoelig);
    return map;
}

Kenmerk Kenmerk::lees(const Documentlezer& lezer) {
    Kenmerk k;
    if (std::optional<QString> id = lezer.tekst(u"id"_s))
        k.id = *std::move(id);
    else
        k.id = lezer.afgeleidId();
    k.type = lezer.tekst(u"type"_s).value_or(QString());
    k.naam = lezer.tekst(u"naam"_s).value_or(QString());
    k.soort = lezer.tekst(u"soort"_s);
    k.waarde = lezer.tekst(u"waarde"_s);
    if (std::optional<QDateTime> vanaf = lezer.tijdstip(u"vanaf"_s))
        k.vanaf = *vanaf;
    else
        k.vanaf = lezer.nu();
    k.tot = lezer.tijdstip(u"tot"_s);
    k.gevoelig = lezer.waarheid(u"gevoelig"_s).value_or(false);
    return k;
}
