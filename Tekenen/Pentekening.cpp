/*
 * Turns strokes into compact JSON bytes and back. `data()` writes a colour as four numbers and a
 * transform and a point as nine each, without names, so the order of the numbers is the format:
 * `lees` must take them in the same order. Reading goes from the cheap checks to the costly ones,
 * size first, then the version, then stroke by stroke, and gives up on the whole drawing at the
 * first part that does not fit.
 */
#include "Tekenen/Pentekening.h"

#include "Kern/Materiaal/Tekening.h"
#include "Tekenen/Tekenen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A list of exactly `aantal` numbers.
std::optional<QList<double>> getallen(const QJsonValue& waarde, qsizetype aantal) {
    // The exact length matters: `lees` indexes the result up to `aantal` - 1 without a check of
    // its own. A number written as text, such as "5", is refused, not converted.
    if (!waarde.isArray())
        return std::nullopt;
    const QJsonArray lijst = waarde.toArray();
    if (lijst.size() != aantal)
        return std::nullopt;
    QList<double> uit;
    for (const QJsonValue& v : lijst) {
        if (!v.isDouble())
            return std::nullopt;
        uit.append(v.toDouble());
    }
    return uit;
}

// JSON has no way to write NaN or infinity; Qt would put null there, which `getallen` refuses on
// reading.
bool allesEindig(const QList<double>& waarden) {
    return std::all_of(waarden.cbegin(), waarden.cend(), [](double v) { return std::isfinite(v); });
}

QJsonArray alsLijst(const QList<double>& waarden) {
    QJsonArray lijst;
    for (const double v : waarden)
        lijst.append(v);
    return lijst;
}

} // namespace

std::optional<QByteArray> Pentekening::data() const {
    QJsonArray lijst;
    for (const Streek& streek : streken) {
        const QTransform& t = streek.transform;
        const QList<double> kleur{streek.kleur.rood, streek.kleur.groen, streek.kleur.blauw,
                                  streek.kleur.alfa};
        // Row by row, the order in which `lees` passes them to the nine-value QTransform
        // constructor.
        const QList<double> transform{t.m11(), t.m12(), t.m13(), t.m21(), t.m22(),
                                      t.m23(), t.m31(), t.m32(), t.m33()};
        if (!allesEindig(kleur) || !allesEindig(transform))
            return std::nullopt;
        QJsonArray punten;
        for (const Punt& p : streek.punten) {
            const QList<double> waarden{p.plek.x(), p.plek.y(), p.maat.width(), p.maat.height(), p.kracht,
                                        p.dekking,  p.tijd,     p.azimut,       p.hoogte};
            if (!allesEindig(waarden))
                return std::nullopt;
            punten.append(alsLijst(waarden));
        }
        lijst.append(QJsonObject{{u"inkt"_s, Tekenen::inktnaam(streek.inkt)},
                                 {u"kleur"_s, alsLijst(kleur)},
                                 {u"transform"_s, alsLijst(transform)},
                                 {u"punten"_s, punten}});
    }
    return QJsonDocument(QJsonObject{{merk, formaatversie}, {u"streken"_s, lijst}})
        .toJson(QJsonDocument::Compact);
}

std::optional<Pentekening> Pentekening::lees(const QByteArray& data, bool* teGroot) {
    if (teGroot)
        *teGroot = false;
    // Sets the flag for the size and count limits; the other refusals leave it false.
    const auto teVeel = [teGroot]() -> std::optional<Pentekening> {
        if (teGroot)
            *teGroot = true;
        return std::nullopt;
    };
    if (Tekening::isTeGroot(data))
        return teVeel();
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(data, &fout);
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue versie = object.value(merk);
    const QJsonValue streken = object.value(u"streken"_s);
    // Compared as a double, so that 1.5 is refused instead of being cut down to 1.
    if (!versie.isDouble() || versie.toDouble() != 1.0 * formaatversie || !streken.isArray())
        return std::nullopt;
    const QJsonArray lijst = streken.toArray();
    // Strokes count along with points, so a file full of empty strokes meets the limit too: 3
    // strokes of 10 points count 3, then 13, 23 and 33.
    qsizetype aantal = lijst.size();
    if (aantal > Tekening::meestePunten)
        return teVeel();
    Pentekening uit;
    for (const QJsonValue& s : lijst) {
        if (!s.isObject())
            return std::nullopt;
        const QJsonObject o = s.toObject();
        const std::optional<QList<double>> kleur = getallen(o.value(u"kleur"_s), 4);
        const std::optional<QList<double>> t = getallen(o.value(u"transform"_s), 9);
        const QJsonValue punten = o.value(u"punten"_s);
        if (!o.value(u"inkt"_s).isString() || !kleur || !t || !punten.isArray())
            return std::nullopt;
        aantal += punten.toArray().size();
        if (aantal > Tekening::meestePunten)
            return teVeel();
        Streek streek;
        // An unknown ink is no error here: `Tekenen::inkt` makes it the pen.
        streek.inkt = Tekenen::inkt(o.value(u"inkt"_s).toString());
        streek.kleur = {(*kleur)[0], (*kleur)[1], (*kleur)[2], (*kleur)[3]};
        streek.transform =
            QTransform((*t)[0], (*t)[1], (*t)[2], (*t)[3], (*t)[4], (*t)[5], (*t)[6], (*t)[7], (*t)[8]);
        for (const QJsonValue& p : punten.toArray()) {
            const std::optional<QList<double>> w = getallen(p, 9);
            if (!w)
                return std::nullopt;
            streek.punten.append(
                {{(*w)[0], (*w)[1]}, {(*w)[2], (*w)[3]}, (*w)[4], (*w)[5], (*w)[6], (*w)[7], (*w)[8]});
        }
        uit.streken.append(std::move(streek));
    }
    return uit;
}
