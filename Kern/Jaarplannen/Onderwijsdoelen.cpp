/*
 * Parses the JSON with the official goals and answers lookups on it. `Bestand::lees` throws on a
 * bad file, `uitBundel` turns that into a warning and no value, and `gelezen` runs this once,
 * builds two lookup tables from the lists and keeps everything in one static. The functions after
 * it hand out parts of that static, so the references they return stay valid until the program's
 * statics are destroyed.
 */
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include "Kern/Basis/Kernbundel.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace Onderwijsdoelen {

Bestand Bestand::lees(const QByteArray& json) {
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(json, &fout);
    // Text that does not parse, or whose root is no object, goes on as an undefined value, so a
    // damaged file is reported by the reader in the same way as one that lacks a required key.
    const QCborValue waarde = fout.error == QJsonParseError::NoError && document.isObject()
                                  ? QCborValue::fromJsonValue(QJsonValue(document.object()))
                                  : QCborValue();
    const Documentlezer lezer(waarde, u"onderwijsdoelen.json"_s);
    Bestand bestand;
    bestand.rubrieken = lezer.verplicht(lezer.teksten(u"rubrieken"_s), u"rubrieken"_s);
    bestand.doelen = lezer.verplicht(lezer.lijst(u"doelen"_s, &Onderwijsdoel::lees), u"doelen"_s);
    bestand.criteria = lezer.lijst(u"criteria"_s, &Criterium::lees);
    return bestand;
}

std::optional<Bestand> Bestand::uitBundel(const Kernbundel& bundel) {
    try {
        return lees(bundel.lees(u"onderwijsdoelen", u"json"));
    } catch (const std::exception& fout) {
        // Nothing for the teacher to act on (the goals source then offers only her own goals), but
        // a shipped file that does not read must not go unnoticed.
        qWarning().noquote() << u"Onderwijsdoelen niet gelezen: %1"_s.arg(QString::fromUtf8(fout.what()));
        return std::nullopt;
    }
}

// A plain insert would overwrite and let the last criterion win, hence the test first. With
// criterion A listing x and y and B listing y and z, the result is x to A, y to A and z to B.
QHash<QString, Criterium> criteriumPerDoel(const QList<Criterium>& criteria) {
    QHash<QString, Criterium> perDoel;
    for (const Criterium& criterium : criteria)
        for (const QString& id : criterium.doelen)
            if (!perDoel.contains(id))
                perDoel.insert(id, criterium);
    return perDoel;
}

QHash<QString, Onderwijsdoel> doelenPerId(const QList<Onderwijsdoel>& doelen) {
    QHash<QString, Onderwijsdoel> perId;
    for (const Onderwijsdoel& doel : doelen)
        if (!perId.contains(doel.id))
            perId.insert(doel.id, doel);
    return perId;
}

namespace {

struct Gelezen {
    QList<Onderwijsdoel> doelen;
    QStringList rubrieken;
    QList<Criterium> criteria;
    QHash<QString, Criterium> criteriumPerDoel;
    QHash<QString, Onderwijsdoel> doelenPerId;
};

// Thread-safe by the rules of function-local statics: one reads, the others wait.
const Gelezen& gelezen() {
    // When nothing could be read the empty result is kept just the same: the file is not tried
    // again later in the run.
    static const Gelezen g = [] {
        Gelezen uit;
        if (const std::optional<Bestand> bestand = Bestand::uitBundel(Kernbundel::gedeeld())) {
            uit.doelen = bestand->doelen;
            uit.rubrieken = bestand->rubrieken;
            uit.criteria = bestand->criteria.value_or(QList<Criterium>());
        }
        // Both tables hold copies made from the lists, so the lists must be filled first.
        uit.criteriumPerDoel = criteriumPerDoel(uit.criteria);
        uit.doelenPerId = doelenPerId(uit.doelen);
        return uit;
    }();
    return g;
}

} // namespace

const QList<Onderwijsdoel>& officieleDoelen() {
    return gelezen().doelen;
}

const QStringList& rubrieknamen() {
    return gelezen().rubrieken;
}

const QList<Criterium>& officieleCriteria() {
    return gelezen().criteria;
}

std::optional<Criterium> criteriumVan(const QString& doelId) {
    // Both calls return the same static object, which is what makes comparing this iterator with
    // `cend` valid.
    const auto gevonden = gelezen().criteriumPerDoel.constFind(doelId);
    if (gevonden == gelezen().criteriumPerDoel.cend())
        return std::nullopt;
    return *gevonden;
}

const QHash<QString, Onderwijsdoel>& officieleDoelenPerId() {
    return gelezen().doelenPerId;
}

} // namespace Onderwijsdoelen
