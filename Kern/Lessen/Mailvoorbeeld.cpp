#include "Kern/Lessen/Mailvoorbeeld.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

QCborMap Mailvoorbeeld::naarDocument() const {
    QCborMap map;
    map.insert(u"titel"_s, titel);
    map.insert(u"naar"_s, QCborArray::fromStringList(naar));
    map.insert(u"onderwerp"_s, onderwerp);
    map.insert(u"tekst"_s, tekst);
    map.insert(u"bcc"_s, bcc);
    return map;
}

Mailvoorbeeld Mailvoorbeeld::lees(const Documentlezer& lezer) {
    Mailvoorbeeld v;
    v.titel = lezer.verplichteTekst(u"titel"_s);
    v.naar = lezer.verplicht(lezer.teksten(u"naar"_s), u"naar"_s);
    v.onderwerp = lezer.verplichteTekst(u"onderwerp"_s);
    v.tekst = lezer.verplichteTekst(u"tekst"_s);
    v.bcc = lezer.verplichteWaarheid(u"bcc"_s);
    return v;
}
