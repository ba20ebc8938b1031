/*
 * Words how long a download link remains valid and converts the link to and from its CBOR map. The
 * caller passes the moment to measure from, so nothing here reads the clock. Ten keys are both
 * written and required; only `naar` may be absent in either direction.
 */
#include "Kern/Bibliotheek/Deellink.h"

#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Leesregels.h"

using namespace Qt::StringLiterals;

QString Deellink::geldigheidstekst(const QDateTime& nu) const {
    // Comes first, so a link that is both withdrawn and expired reads "ingetrokken".
    if (ingetrokken)
        return u"ingetrokken"_s;
    // At the exact moment of expiry the link still counts as valid, as in isGeldig.
    if (vervaltOp < nu)
        return u"vervallen"_s;
    const qint64 ms = nu.msecsTo(vervaltOp);
    constexpr qint64 dagMs = 86400 * 1000;
    // Rounds up, with ms at least 0 here. With 25 hours left, 90000000 + 86399999 divided by
    // 86400000 gives 2, "nog 2 dagen"; exactly 24 hours gives 1, "vervalt vandaag".
    const qint64 dagen = (ms + dagMs - 1) / dagMs;
    if (dagen < 2)
        return u"vervalt vandaag"_s;
    return u"nog "_s + QString::number(dagen) + u" dagen"_s;
}

QCborMap Deellink::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"leerkrachtId"_s, leerkrachtId);
    map.insert(u"eigenaarId"_s, eigenaarId);
    map.insert(u"werkId"_s, werkId);
    map.insert(u"titel"_s, titel);
    map.insert(u"bestandsnaam"_s, bestandsnaam);
    map.insert(u"opslagPad"_s, opslagPad);
    map.insert(u"gemaaktOp"_s, Tijdwaarde::schrijf(gemaaktOp));
    map.insert(u"vervaltOp"_s, Tijdwaarde::schrijf(vervaltOp));
    map.insert(u"ingetrokken"_s, ingetrokken);
    if (naar)
        map.insert(u"naar"_s, *naar);
    return map;
}

Deellink Deellink::lees(const Documentlezer& lezer) {
    Deellink l;
    l.id = lezer.verplichteTekst(u"id"_s);
    l.leerkrachtId = lezer.verplichteTekst(u"leerkrachtId"_s);
    l.eigenaarId = lezer.verplichteTekst(u"eigenaarId"_s);
    l.werkId = lezer.verplichteTekst(u"werkId"_s);
    l.titel = lezer.verplichteTekst(u"titel"_s);
    l.bestandsnaam = lezer.verplichteTekst(u"bestandsnaam"_s);
    l.opslagPad = lezer.verplichteTekst(u"opslagPad"_s);
    l.gemaaktOp = Leesregels::verplichtTijdstip(lezer, u"gemaaktOp"_s);
    l.vervaltOp = Leesregels::verplichtTijdstip(lezer, u"vervaltOp"_s);
    l.ingetrokken = lezer.verplichteWaarheid(u"ingetrokken"_s);
    l.naar = lezer.tekst(u"naar"_s);
    return l;
}
