/*
 * Holds the colours of the own agendas and turns them into stored text, display name and tint,
 * next to reading and writing the agenda itself. `alleKleuren` is the shared base: both the text
 * lookup and the tint depend on it.
 */
#include "Kern/Activiteiten/Eigenagenda.h"

using namespace Qt::StringLiterals;

// The order fixes the tints, so moving a colour recolours existing agendas. A colour left out here
// could not be read back and would get tint -1.
QList<Eigenagenda::Kleur> Eigenagenda::alleKleuren() {
    return {Kleur::blauw, Kleur::groen, Kleur::paars, Kleur::roze, Kleur::zeeblauw, Kleur::terracotta};
}

// These texts are what documents contain; a renamed one would make stored agendas read as blue.
QString Eigenagenda::ruweWaarde(Kleur kleur) {
    switch (kleur) {
    case Kleur::blauw:
        return u"blauw"_s;
    case Kleur::groen:
        return u"groen"_s;
    case Kleur::paars:
        return u"paars"_s;
    case Kleur::roze:
        return u"roze"_s;
    case Kleur::zeeblauw:
        return u"zeeblauw"_s;
    case Kleur::terracotta:
        return u"terracotta"_s;
    }
    return QString();
}

std::optional<Eigenagenda::Kleur> Eigenagenda::uitRuweWaarde(const QString& tekst) {
    for (Kleur kleur : alleKleuren()) {
        if (tekst == ruweWaarde(kleur))
            return kleur;
    }
    return std::nullopt;
}

QString Eigenagenda::naamVan(Kleur kleur) {
    const QString ruw = ruweWaarde(kleur);
    return ruw.left(1).toUpper() + ruw.mid(1);
}

qint64 Eigenagenda::tint(Kleur kleur) {
    return alleKleuren().indexOf(kleur);
}

QCborMap Eigenagenda::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"kleur"_s, ruweWaarde(kleur));
    if (academieId)
        map.insert(u"academieId"_s, *academieId);
    return map;
}

Eigenagenda Eigenagenda::lees(const Documentlezer& lezer) {
    Eigenagenda e;
    e.id = lezer.verplichteTekst(u"id"_s);
    e.naam = lezer.verplichteTekst(u"naam"_s);
    // An unknown colour becomes blue, but an absent field still throws.
    e.kleur = uitRuweWaarde(lezer.verplichteTekst(u"kleur"_s)).value_or(Kleur::blauw);
    e.academieId = lezer.tekst(u"academieId"_s);
    return e;
}
