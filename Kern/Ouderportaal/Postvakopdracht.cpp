/*
 * Builds a new mail job and converts jobs to and from the CBOR map of their document. `nieuw`
 * fills in what the application decides, `naarDocument` writes a job out, and `lees` accepts a
 * document with keys left out by putting defaults in their place. The worker's fields stay unset
 * in a new job, so they add no keys to its document.
 */
#include "Kern/Ouderportaal/Postvakopdracht.h"

#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Leesregels.h"

using namespace Qt::StringLiterals;

Postvakopdracht Postvakopdracht::nieuw(QString soort, QCborMap inhoud, const QString& omschrijving,
                                       const QDateTime& nu) {
    Postvakopdracht opdracht;
    opdracht.soort = std::move(soort);
    opdracht.inhoud = std::move(inhoud);
    opdracht.omschrijving = Leesregels::eersteTekens(omschrijving, langsteOmschrijving);
    opdracht.stand = wacht;
    opdracht.aangemaaktOp = nu;
    return opdracht;
}

QCborMap Postvakopdracht::naarDocument() const {
    QCborMap map;
    map.insert(u"soort"_s, soort);
    map.insert(u"inhoud"_s, inhoud);
    map.insert(u"omschrijving"_s, omschrijving);
    map.insert(u"stand"_s, stand);
    map.insert(u"aangemaaktOp"_s, Tijdwaarde::schrijf(aangemaaktOp));
    // An unset field gets no key at all, rather than a key with null.
    if (begonnenOp)
        map.insert(u"begonnenOp"_s, Tijdwaarde::schrijf(*begonnenOp));
    if (voortgang)
        map.insert(u"voortgang"_s,
                   QCborMap{{u"gedaan"_s, voortgang->gedaan}, {u"totaal"_s, voortgang->totaal}});
    if (fout)
        map.insert(u"fout"_s, *fout);
    return map;
}

Postvakopdracht Postvakopdracht::lees(const Documentlezer& lezer) {
    Postvakopdracht o;
    o.soort = lezer.tekst(u"soort"_s).value_or(QString());
    const QCborValue inhoud = lezer.waarde(u"inhoud"_s);
    // An absent payload passes and becomes an empty map below; a value of another type, a text for
    // instance, is reported under its key.
    if (!inhoud.isUndefined() && !inhoud.isMap())
        lezer.fout(u"verwacht een map"_s, u"inhoud"_s);
    o.inhoud = inhoud.toMap();
    o.omschrijving = lezer.tekst(u"omschrijving"_s).value_or(QString());
    o.stand = lezer.tekst(u"stand"_s).value_or(wacht);
    o.aangemaaktOp = lezer.tijdstip(u"aangemaaktOp"_s).value_or(lezer.nu());
    o.begonnenOp = lezer.tijdstip(u"begonnenOp"_s);
    // A record with one count missing reads that count as 0.
    o.voortgang = lezer.record(u"voortgang"_s, [](const Documentlezer& binnen) {
        return Voortgang{binnen.geheel(u"gedaan"_s).value_or(0), binnen.geheel(u"totaal"_s).value_or(0)};
    });
    o.fout = lezer.tekst(u"fout"_s);
    return o;
}
