/*
 * Turns a chosen lesson moment into a CBOR map and back, and builds one from a lesson hour. Writer
 * and reader use the same five key texts, so a key must change in both.
 */
#include "Kern/Leerlingen/Lesmomentkeuze.h"

#include "Kern/Lessen/Lesuur.h"

using namespace Qt::StringLiterals;

QCborMap Lesmomentkeuze::naarDocument() const {
    QCborMap map;
    map.insert(u"lesuurId"_s, lesuurId);
    map.insert(u"voorkeur"_s, voorkeur);
    map.insert(u"weekdag"_s, Weekdagen::naarWaarde(weekdag));
    map.insert(u"beginMinuut"_s, beginMinuut);
    map.insert(u"duurMinuten"_s, duurMinuten);
    return map;
}

Lesmomentkeuze Lesmomentkeuze::lees(const Documentlezer& lezer) {
    Lesmomentkeuze k;
    k.lesuurId = lezer.tekst(u"lesuurId"_s).value_or(QString());
    k.voorkeur = lezer.waarheid(u"voorkeur"_s).value_or(false);
    k.weekdag = Weekdagen::uitWaarde(lezer.waarde(u"weekdag"_s));
    k.beginMinuut = lezer.geheel(u"beginMinuut"_s).value_or(0);
    k.duurMinuten = lezer.geheel(u"duurMinuten"_s).value_or(60);
    return k;
}

Lesmomentkeuze Lesmomentkeuze::vanLesuur(const Lesuur& lesuur, bool voorkeur) {
    // Positional: the values follow the member order of the struct. Begin and length share a type,
    // so swapping them would still compile.
    return Lesmomentkeuze{lesuur.id, voorkeur, lesuur.weekdag, lesuur.beginMinuut, lesuur.duurMinuten};
}
