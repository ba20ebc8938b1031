/*
 * Turns a year plan into a CBOR map and back. Both directions spell out the same six keys, so a
 * key renamed on one side only would silently read back as empty.
 */
#include "Kern/Jaarplannen/Jaarplan.h"

#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

QCborMap Jaarplan::naarDocument() const {
    QCborMap map;
    map.insert(u"notitie"_s, notitie);
    map.insert(u"punten"_s, Documentschrijver::lijst(punten));
    map.insert(u"bijlagen"_s, Documentschrijver::lijst(bijlagen));
    map.insert(u"werkdoelen"_s, Documentschrijver::lijstenkaart(werkdoelen));
    map.insert(u"bijlagedoelen"_s, Documentschrijver::lijstenkaart(bijlagedoelen));
    map.insert(u"sjablonen"_s, QCborArray::fromStringList(sjablonen));
    return map;
}

Jaarplan Jaarplan::lees(const Documentlezer& lezer) {
    Jaarplan plan;
    plan.notitie = lezer.tekst(u"notitie"_s).value_or(QString());
    // `value_or` steps in only for an absent list; an element that cannot be read throws past it,
    // so a damaged list does not pass for an empty one.
    plan.punten = lezer.lijst(u"punten"_s, &Jaarplanpunt::lees).value_or(QList<Jaarplanpunt>());
    plan.bijlagen = lezer.lijst(u"bijlagen"_s, &Les::Bijlage::lees).value_or(QList<Les::Bijlage>());
    plan.werkdoelen = lezer.lijstenkaart(u"werkdoelen"_s).value_or(QMap<QString, QStringList>());
    plan.bijlagedoelen = lezer.lijstenkaart(u"bijlagedoelen"_s).value_or(QMap<QString, QStringList>());
    plan.sjablonen = lezer.teksten(u"sjablonen"_s).value_or(QStringList());
    return plan;
}
