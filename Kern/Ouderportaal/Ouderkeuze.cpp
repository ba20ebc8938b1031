/*
 * Builds a choice and carries it to and from its CBOR map, where an absent optional stays a
 * missing key both ways.
 */
#include "Kern/Ouderportaal/Ouderkeuze.h"

#include "Kern/Basis/Tijdwaarde.h"

using namespace Qt::StringLiterals;

Ouderkeuze Ouderkeuze::maak(const std::optional<QString>& id, const QString& adres,
                            const std::optional<QString>& leerlingId, bool geenLesmail,
                            const std::optional<QDateTime>& gewijzigdOp) {
    Ouderkeuze k;
    // An id that is passed in wins, even an empty one; otherwise pupil "p7" gives the address
    // followed by "|p7".
    k.id = id ? *id : (leerlingId ? adres + u'|' + *leerlingId : adres);
    // Without a pupil the formed id is the address itself, and `mailadres` falls back to it.
    if (leerlingId)
        k.adres = adres;
    k.leerlingId = leerlingId;
    k.geenLesmail = geenLesmail;
    k.gewijzigdOp = gewijzigdOp;
    return k;
}

QCborMap Ouderkeuze::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    if (adres)
        map.insert(u"adres"_s, *adres);
    if (leerlingId)
        map.insert(u"leerlingId"_s, *leerlingId);
    // Written even when false, because `lees` requires the key.
    map.insert(u"geenLesmail"_s, geenLesmail);
    if (gewijzigdOp)
        map.insert(u"gewijzigdOp"_s, Tijdwaarde::schrijf(*gewijzigdOp));
    return map;
}

Ouderkeuze Ouderkeuze::lees(const Documentlezer& lezer) {
    Ouderkeuze k;
    k.id = lezer.verplichteTekst(u"id"_s);
    k.adres = lezer.tekst(u"adres"_s);
    k.leerlingId = lezer.tekst(u"leerlingId"_s);
    k.geenLesmail = lezer.verplichteWaarheid(u"geenLesmail"_s);
    k.gewijzigdOp = lezer.tijdstip(u"gewijzigdOp"_s);
    return k;
}
