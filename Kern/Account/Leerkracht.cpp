/*
 * Answers whether the app lock is on and the terms are accepted, and converts the account to and
 * from its document. A missing optional has a meaning of its own, so `naarDocument` leaves its key
 * out instead of writing a default.
 */
#include "Kern/Account/Leerkracht.h"

#include "Kern/Account/Voorwaarden.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Leesregels.h"

using namespace Qt::StringLiterals;

bool Leerkracht::codeslotAan(Omgeving op) const {
    if (op == Omgeving::ipad)
        return ipadSlot.value_or(true);
    if (!codeslot)
        return false;
    // Only the "mac" entry counts; an "ipad" entry in this map would change neither device's
    // answer.
    return codeslot->value(u"mac"_s, false);
}

// With no settings stored this is true, because the iPad counts as on. It is false only when
// `ipadSlot` is explicitly false and the Mac's entry is missing or false.
bool Leerkracht::wilCodeslot() const {
    for (Omgeving omgeving : Omgevingen::alle()) {
        if (codeslotAan(omgeving))
            return true;
    }
    return false;
}

// Only the version decides; the date of acceptance plays no part.
bool Leerkracht::voorwaardenAanvaard() const {
    return Voorwaarden::isAanvaard(voorwaardenVersie);
}

QCborMap Leerkracht::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"email"_s, email);
    map.insert(u"naam"_s, naam);
    map.insert(u"aangemeldOp"_s, Tijdwaarde::schrijf(aangemeldOp));
    if (laatstGezien)
        map.insert(u"laatstGezien"_s, Tijdwaarde::schrijf(*laatstGezien));
    if (ontgrendelcode)
        map.insert(u"ontgrendelcode"_s, *ontgrendelcode);
    if (ipadSlot)
        map.insert(u"ipadSlot"_s, *ipadSlot);
    // Every entry of the map is written, not just "mac", and an empty map still writes its key.
    if (codeslot) {
        QCborMap sloten;
        for (auto it = codeslot->constBegin(); it != codeslot->constEnd(); ++it)
            sloten.insert(it.key(), it.value());
        map.insert(u"codeslot"_s, sloten);
    }
    if (voorwaardenVersie)
        map.insert(u"voorwaardenVersie"_s, *voorwaardenVersie);
    if (voorwaardenAanvaardOp)
        map.insert(u"voorwaardenAanvaardOp"_s, Tijdwaarde::schrijf(*voorwaardenAanvaardOp));
    return map;
}

Leerkracht Leerkracht::lees(const Documentlezer& lezer) {
    Leerkracht l;
    l.id = lezer.verplichteTekst(u"id"_s);
    l.email = lezer.verplichteTekst(u"email"_s);
    l.naam = lezer.verplichteTekst(u"naam"_s);
    l.aangemeldOp = Leesregels::verplichtTijdstip(lezer, u"aangemeldOp"_s);
    l.laatstGezien = lezer.tijdstip(u"laatstGezien"_s);
    l.ontgrendelcode = lezer.tekst(u"ontgrendelcode"_s);
    l.ipadSlot = lezer.waarheid(u"ipadSlot"_s);
    l.codeslot = Leesregels::waarhedenkaart(lezer, u"codeslot"_s);
    l.voorwaardenVersie = lezer.tekst(u"voorwaardenVersie"_s);
    l.voorwaardenAanvaardOp = lezer.tijdstip(u"voorwaardenAanvaardOp"_s);
    return l;
}
