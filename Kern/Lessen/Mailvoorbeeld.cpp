/*
 * Converts a mail preview to and from two forms, a CBOR map and JSON text, with the same five keys
 * in both. The two readers differ on bad input: lees leaves required fields to the document
 * reader, while leesJson answers with nothing.
 */
#include "Kern/Lessen/Mailvoorbeeld.h"

#include <QCborArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

// The keys must stay equal to those naarDocument writes.
Mailvoorbeeld Mailvoorbeeld::lees(const Documentlezer& lezer) {
    Mailvoorbeeld v;
    v.titel = lezer.verplichteTekst(u"titel"_s);
    v.naar = lezer.verplicht(lezer.teksten(u"naar"_s), u"naar"_s);
    v.onderwerp = lezer.verplichteTekst(u"onderwerp"_s);
    v.tekst = lezer.verplichteTekst(u"tekst"_s);
    v.bcc = lezer.verplichteWaarheid(u"bcc"_s);
    return v;
}

namespace {

// A text as a JSON string, escaped the way QJsonDocument escapes it.
QByteArray jsontekst(const QString& tekst) {
    // The text goes in as the only element of an array, and cutting the first and last byte takes
    // off the brackets: ["a"] becomes "a" with its quotes.
    const QByteArray lijst = QJsonDocument(QJsonArray{tekst}).toJson(QJsonDocument::Compact);
    return lijst.mid(1, lijst.size() - 2);
}

} // namespace

// Written by hand: QJsonDocument sorts the keys of an object.
QByteArray Mailvoorbeeld::naarJson() const {
    QByteArray adressen = "[";
    // The comma precedes every address but the first; without addresses the result is [].
    for (qsizetype i = 0; i < naar.size(); ++i)
        adressen += (i ? "," : "") + jsontekst(naar.at(i));
    adressen += "]";
    return "{\"titel\":" + jsontekst(titel) + ",\"naar\":" + adressen +
           ",\"onderwerp\":" + jsontekst(onderwerp) + ",\"tekst\":" + jsontekst(tekst) +
           ",\"bcc\":" + (bcc ? "true" : "false") + "}";
}

std::optional<Mailvoorbeeld> Mailvoorbeeld::leesJson(const QByteArray& json) {
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(json, &fout);
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto tekst = [&object](const char* sleutel, QString& doel) {
        // A missing key gives an undefined value, which is not a string, so it fails like a wrong
        // type.
        const QJsonValue waarde = object.value(QLatin1StringView(sleutel));
        if (!waarde.isString())
            return false;
        doel = waarde.toString();
        return true;
    };
    Mailvoorbeeld v;
    if (!tekst("titel", v.titel) || !tekst("onderwerp", v.onderwerp) || !tekst("tekst", v.tekst))
        return std::nullopt;
    const QJsonValue naar = object.value(u"naar"_s);
    const QJsonValue bcc = object.value(u"bcc"_s);
    if (!naar.isArray() || !bcc.isBool())
        return std::nullopt;
    // An empty list is accepted, but one element that is not a string rejects the whole preview.
    for (const QJsonValue& adres : naar.toArray()) {
        if (!adres.isString())
            return std::nullopt;
        v.naar.append(adres.toString());
    }
    v.bcc = bcc.toBool();
    return v;
}
