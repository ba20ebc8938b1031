/*
 * Turns a year plan into a CBOR map and back. Writing puts in every key, also for empty values,
 * and leaves points and attachments to their own `naarDocument`. Reading uses the same keys and
 * hands each nested record to its own `lees`, so a key renamed on one side must be renamed on the
 * other.
 */
#include "Kern/Jaarplan.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

namespace {

// A QMap is walked in key order, so equal maps are written in the same order.
QCborMap lijstenkaart(const QMap<QString, QStringList>& kaart) {
    QCborMap map;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it)
        map.insert(it.key(), QCborArray::fromStringList(it.value()));
    return map;
}

} // namespace

QCborMap Jaarplan::naarDocument() const {
    QCborArray puntenlijst;
    for (const Jaarplanpunt& punt : punten)
        puntenlijst.append(punt.naarDocument());
    QCborArray bijlagenlijst;
    for (const Les::Bijlage& bijlage : bijlagen)
        bijlagenlijst.append(bijlage.naarDocument());

    QCborMap map;
    map.insert(u"notitie"_s, notitie);
    map.insert(u"punten"_s, puntenlijst);
    map.insert(u"bijlagen"_s, bijlagenlijst);
    map.insert(u"werkdoelen"_s, lijstenkaart(werkdoelen));
    map.insert(u"bijlagedoelen"_s, lijstenkaart(bijlagedoelen));
    map.insert(u"sjablonen"_s, QCborArray::fromStringList(sjablonen));
    return map;
}

// No key is required: an absent one gives an empty text, list or map, so a document with fewer
// keys still reads as a plan.
Jaarplan Jaarplan::lees(const Documentlezer& lezer) {
    Jaarplan plan;
    plan.notitie = lezer.tekst(u"notitie"_s).value_or(QString());
    plan.punten = lezer.lijst(u"punten"_s, &Jaarplanpunt::lees).value_or(QList<Jaarplanpunt>());
    plan.bijlagen = lezer.lijst(u"bijlagen"_s, &Les::Bijlage::lees).value_or(QList<Les::Bijlage>());
    plan.werkdoelen = lezer.lijstenkaart(u"werkdoelen"_s).value_or(QMap<QString, QStringList>());
    plan.bijlagedoelen = lezer.lijstenkaart(u"bijlagedoelen"_s).value_or(QMap<QString, QStringList>());
    plan.sjablonen = lezer.teksten(u"sjablonen"_s).value_or(QStringList());
    return plan;
}
