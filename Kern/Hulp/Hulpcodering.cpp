/*
 * Converts help cards, destinations, topics and settings pages to JSON and back. The readers build
 * on small helpers that check the type of a value before converting it and throw a Hulpleesfout at
 * the first fault, so a caller never receives a half-filled card. A path grows with each level of
 * nesting and ends up in the error. What the writers produce under a key is what the readers look
 * up under that key, so a changed key must change on both sides.
 */
#include "Kern/Hulp/Hulpcodering.h"

#include "Kern/Hulp/Hulpleesfout.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace Hulpcodering {

namespace {

using Soort = Hulpleesfout::Soort;

// Joins with a dot, without a leading one at the root: "2" and "titel" give "2.titel", an empty
// path and "titel" give "titel".
QString dieper(const QString& pad, const QString& sleutel) {
    return pad.isEmpty() ? sleutel : pad + u'.' + sleutel;
}

QString gevonden(const QJsonValue& waarde) {
    switch (waarde.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"a boolean"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"a string"_s;
    case QJsonValue::Array:
        return u"an array"_s;
    case QJsonValue::Object:
        return u"a dictionary"_s;
    case QJsonValue::Undefined:
        break;
    }
    return u"nothing"_s;
}

// Never returns, so the callers can convert the value right after their check without an else
// branch.
[[noreturn]] void verkeerdType(const QString& pad, const QString& verwacht, const QJsonValue& waarde) {
    throw Hulpleesfout(Soort::verkeerdType, pad,
                       u"Expected to decode %1 but found %2 instead."_s.arg(verwacht, gevonden(waarde)));
}

QJsonObject object(const QJsonValue& waarde, const QString& pad) {
    if (!waarde.isObject())
        verkeerdType(pad, u"Dictionary<String, Any>"_s, waarde);
    return waarde.toObject();
}

// A member holding null counts as present and is left to the type check of the caller. The error
// carries the path of the object, as the missing key is already in the message.
QJsonValue verplicht(const QJsonObject& object, const QString& sleutel, const QString& pad) {
    const QJsonValue waarde = object.value(sleutel);
    if (waarde.isUndefined())
        throw Hulpleesfout(Soort::sleutelOntbreekt, pad,
                           u"No value associated with key \"%1\"."_s.arg(sleutel));
    return waarde;
}

// The check comes first because QJsonValue::toString gives an empty string for another type, which
// would hide the fault.
QString tekst(const QJsonValue& waarde, const QString& pad) {
    if (!waarde.isString())
        verkeerdType(pad, u"String"_s, waarde);
    return waarde.toString();
}

QStringList teksten(const QJsonValue& waarde, const QString& pad) {
    if (!waarde.isArray())
        verkeerdType(pad, u"Array<String>"_s, waarde);
    QStringList lijst;
    const QJsonArray rij = waarde.toArray();
    // Each element gets its own path, so a number in the third step of card 0 is reported at
    // "0.stappen.2".
    for (qsizetype i = 0; i < rij.size(); ++i)
        lijst.append(tekst(rij.at(i), dieper(pad, QString::number(i))));
    return lijst;
}

QJsonArray rij(const QStringList& teksten) {
    return QJsonArray::fromStringList(teksten);
}

[[noreturn]] void onbekendeNaam(const QString& pad, const QString& type, const QString& naam) {
    // Both values go into one arg call, so a "%1" inside the name read from the file is not taken
    // for a placeholder.
    throw Hulpleesfout(Soort::ongeldigeWaarde, pad,
                       u"Cannot initialize %1 from invalid String value %2"_s.arg(type, naam));
}

} // namespace

QJsonValue schrijf(Hulponderwerp onderwerp) {
    return Hulponderwerpen::ruw(onderwerp);
}

QJsonValue schrijf(Hulpinstelling instelling) {
    return Hulpinstellingen::ruw(instelling);
}

QJsonObject schrijf(const Hulpbestemming& bestemming) {
    // Stays an empty object for the other kinds; the reader requires an object there too, even
    // when it takes nothing from it.
    QJsonObject waarde;
    if (bestemming.soort == Hulpbestemming::Soort::instellingen)
        waarde.insert(u"_0"_s, schrijf(bestemming.instelling));
    return QJsonObject{{Hulpbestemming::naam(bestemming.soort), waarde}};
}

QJsonObject schrijf(const Hulpfiche& fiche) {
    QJsonObject object{
        {u"id"_s, fiche.id},
        {u"onderwerp"_s, schrijf(fiche.onderwerp)},
        {u"titel"_s, fiche.titel},
        {u"vragen"_s, rij(fiche.vragen)},
        {u"trefwoorden"_s, rij(fiche.trefwoorden)},
        {u"uitleg"_s, fiche.uitleg},
        {u"stappen"_s, rij(fiche.stappen)},
        {u"buitenDeApp"_s, fiche.buitenDeApp},
    };
    // An absent optional leaves its key out rather than writing null; the reader accepts both.
    if (fiche.ipadStappen)
        object.insert(u"ipadStappen"_s, rij(*fiche.ipadStappen));
    if (fiche.bestemming)
        object.insert(u"bestemming"_s, schrijf(*fiche.bestemming));
    return object;
}

Hulponderwerp leesOnderwerp(const QJsonValue& waarde, const QString& pad) {
    const QString naam = tekst(waarde, pad);
    const std::optional<Hulponderwerp> onderwerp = Hulponderwerpen::uitRuw(naam);
    if (!onderwerp)
        onbekendeNaam(pad, u"Hulponderwerp"_s, naam);
    return *onderwerp;
}

Hulpinstelling leesInstelling(const QJsonValue& waarde, const QString& pad) {
    const QString naam = tekst(waarde, pad);
    const std::optional<Hulpinstelling> instelling = Hulpinstellingen::uitRuw(naam);
    if (!instelling)
        onbekendeNaam(pad, u"Hulpinstelling"_s, naam);
    return *instelling;
}

Hulpbestemming leesBestemming(const QJsonValue& waarde, const QString& pad) {
    // Qualified because the new variable `object` already hides the function of that name within
    // its own initializer.
    const QJsonObject object = Hulpcodering::object(waarde, pad);
    std::optional<Hulpbestemming::Soort> soort;
    QString sleutel;
    // Only known names are counted. {"vandaag":{},"x":1} reads as `vandaag`, while {} with count 0
    // and {"vandaag":{},"delen":{}} with count 2 both throw.
    int bekend = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (const auto s = Hulpbestemming::soortUitNaam(it.key())) {
            soort = s;
            sleutel = it.key();
            ++bekend;
        }
    }
    if (bekend != 1)
        throw Hulpleesfout(Soort::verkeerdType, pad, u"Invalid number of keys found, expected one."_s);
    const QString binnen = dieper(pad, sleutel);
    const QJsonObject inhoud = Hulpcodering::object(object.value(sleutel), binnen);
    if (*soort != Hulpbestemming::Soort::instellingen)
        return Hulpbestemming{*soort};
    // For a card at "2" the page lies at "2.bestemming.instellingen._0"; a missing "_0" is
    // reported one level higher, at the object that should hold it.
    return Hulpbestemming::naarInstelling(
        leesInstelling(verplicht(inhoud, u"_0"_s, binnen), dieper(binnen, u"_0"_s)));
}

Hulpfiche leesFiche(const QJsonValue& waarde, const QString& pad) {
    const QJsonObject object = Hulpcodering::object(waarde, pad);
    // Both helpers capture by reference and are used only within this call. Fields are read in the
    // order below, so a card lacking both `id` and `titel` is reported for `id`.
    const auto veld = [&object, &pad](const QString& sleutel) { return verplicht(object, sleutel, pad); };
    const auto waar = [&pad](const QString& sleutel) { return dieper(pad, sleutel); };
    Hulpfiche fiche;
    fiche.id = tekst(veld(u"id"_s), waar(u"id"_s));
    fiche.onderwerp = leesOnderwerp(veld(u"onderwerp"_s), waar(u"onderwerp"_s));
    fiche.titel = tekst(veld(u"titel"_s), waar(u"titel"_s));
    fiche.vragen = teksten(veld(u"vragen"_s), waar(u"vragen"_s));
    fiche.trefwoorden = teksten(veld(u"trefwoorden"_s), waar(u"trefwoorden"_s));
    fiche.uitleg = tekst(veld(u"uitleg"_s), waar(u"uitleg"_s));
    fiche.stappen = teksten(veld(u"stappen"_s), waar(u"stappen"_s));
    // Left out or null: the card has none.
    const QJsonValue ipad = object.value(u"ipadStappen"_s);
    if (!ipad.isUndefined() && !ipad.isNull())
        fiche.ipadStappen = teksten(ipad, waar(u"ipadStappen"_s));
    // Required, and strictly a boolean: toBool would turn a number or a text into false without
    // notice.
    const QJsonValue buiten = veld(u"buitenDeApp"_s);
    if (!buiten.isBool())
        verkeerdType(waar(u"buitenDeApp"_s), u"Bool"_s, buiten);
    fiche.buitenDeApp = buiten.toBool();
    const QJsonValue bestemming = object.value(u"bestemming"_s);
    if (!bestemming.isUndefined() && !bestemming.isNull())
        fiche.bestemming = leesBestemming(bestemming, waar(u"bestemming"_s));
    return fiche;
}

} // namespace Hulpcodering
