/*
 * Parses stroke JSON into strokes and points, writes it back, and hashes the result. Reading goes
 * from lees to leesStreek to leesPunt, and one false on that path refuses the whole drawing, so a
 * caller never gets a partly read one. The limits of Tekening are applied on the way: the byte
 * size before parsing, the count per stroke, the range per point.
 */
#include "Kern/Materiaal/Tekenstreken.h"

#include "Kern/Materiaal/Tekening.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// On false the point may be partly filled, so the caller must drop it.
bool leesPunt(const QJsonValue& waarde, Tekenstreken::Punt& punt) {
    if (!waarde.isObject())
        return false;
    const QJsonObject object = waarde.toObject();
    // Pairs each key with the address of its field, so one loop checks and fills all six. A new
    // field needs a row here and an entry in json, or it is lost between writing and reading.
    const std::pair<QString, double*> velden[] = {{u"x"_s, &punt.x},
                                                  {u"y"_s, &punt.y},
                                                  {u"breedte"_s, &punt.breedte},
                                                  {u"druk"_s, &punt.druk},
                                                  {u"dekking"_s, &punt.dekking},
                                                  {u"tijd"_s, &punt.tijd}};
    for (const auto& [sleutel, veld] : velden) {
        const QJsonValue v = object.value(sleutel);
        if (!v.isDouble())
            return false;
        *veld = v.toDouble();
    }
    // Only positions and width are bounded: an x of 250000 becomes 100000. Pressure, opacity and
    // time stay as read.
    punt.x = Tekening::begrensd(punt.x);
    punt.y = Tekening::begrensd(punt.y);
    punt.breedte = Tekening::begrensd(punt.breedte);
    return true;
}

bool leesStreek(const QJsonValue& waarde, Tekenstreken::Streek& streek) {
    if (!waarde.isObject())
        return false;
    const QJsonObject object = waarde.toObject();
    const QJsonValue gereedschap = object.value(u"gereedschap"_s);
    const QJsonValue kleur = object.value(u"kleur"_s);
    const QJsonValue punten = object.value(u"punten"_s);
    // The types are checked before anything is taken, because toString and toArray would quietly
    // give an empty result for a wrong type.
    if (!gereedschap.isString() || !kleur.isString() || !punten.isArray())
        return false;
    streek.gereedschap = gereedschap.toString();
    streek.kleur = kleur.toString();
    const QJsonArray lijst = punten.toArray();
    streek.punten.reserve(lijst.size());
    for (const QJsonValue& p : lijst) {
        Tekenstreken::Punt punt;
        if (!leesPunt(p, punt))
            return false;
        streek.punten.append(punt);
    }
    return true;
}

} // namespace

// Within the initialisers the parameter hides the member of the same name, so the move empties the
// parameter. Without a white sheet `papier` stays unset; no word for staff paper is stored.
Tekenstreken::Tekenstreken(qint64 versie, QList<Streek> streken, bool witBlad)
    : versie(versie), streken(std::move(streken)), papier(witBlad ? std::optional(wit) : std::nullopt) {}

std::optional<Tekenstreken> Tekenstreken::lees(const QByteArray& json) {
    if (Tekening::isTeGroteTweeling(json))
        return std::nullopt;
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(json, &fout);
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue versie = object.value(u"versie"_s);
    const QJsonValue streken = object.value(u"streken"_s);
    const QJsonValue papier = object.value(u"papier"_s);
    // JSON has one number type, so wholeness is tested by value: 1.0 passes, 1.5 does not.
    if (!versie.isDouble() || std::trunc(versie.toDouble()) != versie.toDouble() || !streken.isArray())
        return std::nullopt;
    Tekenstreken uit;
    uit.versie = versie.toInteger(static_cast<qint64>(versie.toDouble()));
    // Any text is kept, also one other than "wit"; a type that is neither text nor null refuses
    // the drawing.
    if (papier.isString())
        uit.papier = papier.toString();
    else if (!papier.isUndefined() && !papier.isNull())
        return std::nullopt;
    const QJsonArray lijst = streken.toArray();
    // Strokes count along with their points, so a file of empty strokes is bounded too: two
    // strokes of 100 and 150 points make 252.
    qsizetype aantal = lijst.size();
    if (aantal > Tekening::meestePunten)
        return std::nullopt;
    uit.streken.reserve(lijst.size());
    for (const QJsonValue& s : lijst) {
        Streek streek;
        if (!leesStreek(s, streek))
            return std::nullopt;
        aantal += streek.punten.size();
        if (aantal > Tekening::meestePunten)
            return std::nullopt;
        uit.streken.append(std::move(streek));
    }
    return uit;
}

std::optional<QByteArray> Tekenstreken::json() const {
    // QJsonObject keeps its keys sorted, and writes each number in the shortest form that reads back
    // to the same double.
    QJsonArray lijst;
    for (const Streek& streek : streken) {
        QJsonArray punten;
        for (const Punt& p : streek.punten) {
            // Qt would write NaN or infinity as null, which leesPunt refuses; giving nothing here
            // avoids a twin that cannot be read back.
            for (const double v : {p.x, p.y, p.breedte, p.druk, p.dekking, p.tijd})
                if (!std::isfinite(v))
                    return std::nullopt;
            punten.append(QJsonObject{{u"x"_s, p.x},
                                      {u"y"_s, p.y},
                                      {u"breedte"_s, p.breedte},
                                      {u"druk"_s, p.druk},
                                      {u"dekking"_s, p.dekking},
                                      {u"tijd"_s, p.tijd}});
        }
        lijst.append(QJsonObject{
            {u"gereedschap"_s, streek.gereedschap}, {u"kleur"_s, streek.kleur}, {u"punten"_s, punten}});
    }
    QJsonObject object{{u"versie"_s, versie}, {u"streken"_s, lijst}};
    if (papier)
        object.insert(u"papier"_s, *papier);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Hashes the same fields that the defaulted == compares, so equal points get equal hashes.
size_t qHash(const Tekenstreken::Punt& punt, size_t seed) noexcept {
    return qHashMulti(seed, punt.x, punt.y, punt.breedte, punt.druk, punt.dekking, punt.tijd);
}

size_t qHash(const Tekenstreken::Streek& streek, size_t seed) noexcept {
    return qHashMulti(seed, streek.gereedschap, streek.kleur,
                      qHashRange(streek.punten.cbegin(), streek.punten.cend()));
}

// Whether `papier` is set is hashed beside its text, so that no paper and an empty text, which ==
// tells apart, also feed the hash differently.
size_t qHash(const Tekenstreken& tekening, size_t seed) noexcept {
    return qHashMulti(seed, tekening.versie, qHashRange(tekening.streken.cbegin(), tekening.streken.cend()),
                      tekening.papier.has_value(), tekening.papier.value_or(QString()));
}
