#include "Kern/Materiaal/Tekenstreken.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<Tekenstreken> Tekenstreken::lees(const QByteArray& json) {
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(json, &fout);
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue versie = object.value(u"versie"_s);
    const QJsonValue streken = object.value(u"streken"_s);
    const QJsonValue papier = object.value(u"papier"_s);
    if (!versie.isDouble() || std::trunc(versie.toDouble()) != versie.toDouble() || !streken.isArray())
        return std::nullopt;
    Tekenstreken uit;
    uit.versie = versie.toInteger();
    uit.streken = streken.toArray();
    if (papier.isString())
        uit.papier = papier.toString();
    else if (!papier.isUndefined() && !papier.isNull())
        return std::nullopt;
    return uit;
}

QByteArray Tekenstreken::alsJson() const {
    // QJsonObject keeps its keys sorted, nested objects included.
    QJsonObject object{{u"versie"_s, versie}, {u"streken"_s, streken}};
    if (papier)
        object.insert(u"papier"_s, *papier);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
