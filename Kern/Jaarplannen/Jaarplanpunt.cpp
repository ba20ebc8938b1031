/*
 * Turns one plan item into a CBOR map and back; both directions share the same keys, so a key
 * renamed in one must be renamed in the other.
 */
#include "Kern/Jaarplannen/Jaarplanpunt.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

QCborMap Jaarplanpunt::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"tekst"_s, tekst);
    // An absent optional leaves no key, which `lees` reads back as absent; texts and goals are
    // written even when empty.
    if (werkId)
        map.insert(u"werkId"_s, *werkId);
    if (bron)
        map.insert(u"bron"_s, *bron);
    map.insert(u"periode"_s, periode);
    map.insert(u"doelen"_s, QCborArray::fromStringList(doelen));
    map.insert(u"werkvormen"_s, werkvormen);
    map.insert(u"vrijVeld"_s, vrijVeld);
    return map;
}

Jaarplanpunt Jaarplanpunt::lees(const Documentlezer& lezer) {
    Jaarplanpunt p;
    if (std::optional<QString> id = lezer.tekst(u"id"_s))
        p.id = *std::move(id);
    else
        p.id = lezer.afgeleidId();
    p.tekst = lezer.tekst(u"tekst"_s).value_or(QString());
    p.werkId = lezer.tekst(u"werkId"_s);
    p.bron = lezer.tekst(u"bron"_s);
    p.periode = lezer.tekst(u"periode"_s).value_or(QString());
    p.doelen = lezer.teksten(u"doelen"_s).value_or(QStringList());
    p.werkvormen = lezer.tekst(u"werkvormen"_s).value_or(QString());
    p.vrijVeld = lezer.tekst(u"vrijVeld"_s).value_or(QString());
    return p;
}
