/*
 * A message from a parent, with its stored form and the texts derived from it. `naarDocument` and
 * `lees` must agree on keys and on which are optional, or stored messages stop being readable.
 */
#include "Kern/Ouderportaal/Ouderbericht.h"

#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Leesregels.h"
#include "Kern/Ouderportaal/Mailtoadres.h"

using namespace Qt::StringLiterals;

std::optional<QString> Ouderbericht::beantwoordTekst(const QLocale& locale) const {
    if (!beantwoordOp)
        return std::nullopt;
    // Converted to local time before the date is taken: in a zone one hour ahead of UTC, a reply
    // at 23:30 UTC on 4 March shows 5 March.
    return u"Beantwoord op "_s + locale.toString(beantwoordOp->toLocalTime().date(), u"d MMM"_s);
}

std::optional<QUrl> Ouderbericht::antwoordlink() const {
    // Empty lines are quoted too: "a\n\nb" becomes "> a", "> " and "> b". The two line breaks put
    // before the quote leave room for the answer above it.
    QStringList regels = tekst.split(u'\n');
    for (QString& regel : regels)
        regel.prepend(u"> "_s);
    // Sender and name come from the portal: a sender that is not one address is left out, the name
    // stays on the subject's one line.
    return Mailtoadres::maak({van}, u"Over "_s + leerlingnaam, u"\n\n"_s + regels.join(u'\n'));
}

QCborMap Ouderbericht::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"leerlingId"_s, leerlingId);
    map.insert(u"leerlingnaam"_s, leerlingnaam);
    map.insert(u"van"_s, van);
    map.insert(u"tekst"_s, tekst);
    map.insert(u"op"_s, Tijdwaarde::schrijf(op));
    // An unset moment is left out instead of written as null; `lees` turns the missing key back
    // into an empty optional.
    if (gelezenOp)
        map.insert(u"gelezenOp"_s, Tijdwaarde::schrijf(*gelezenOp));
    if (beantwoordOp)
        map.insert(u"beantwoordOp"_s, Tijdwaarde::schrijf(*beantwoordOp));
    return map;
}

Ouderbericht Ouderbericht::lees(const Documentlezer& lezer) {
    Ouderbericht b;
    // The first required key that is missing or of another type throws, so a half-filled message
    // never reaches the caller.
    b.id = lezer.verplichteTekst(u"id"_s);
    b.leerlingId = lezer.verplichteTekst(u"leerlingId"_s);
    b.leerlingnaam = lezer.verplichteTekst(u"leerlingnaam"_s);
    b.van = lezer.verplichteTekst(u"van"_s);
    b.tekst = lezer.verplichteTekst(u"tekst"_s);
    b.op = Leesregels::verplichtTijdstip(lezer, u"op"_s);
    // Absence is normal for these two, but a value that is present and is not a point in time
    // still fails the whole message.
    b.gelezenOp = lezer.tijdstip(u"gelezenOp"_s);
    b.beantwoordOp = lezer.tijdstip(u"beantwoordOp"_s);
    return b;
}
