/*
 * Translates between the pen data and the portable strokes in two steps each way: the bytes are
 * parsed into one structure, converted to the other and written out again. The way to strokes
 * loses detail: a point's `azimut`, its `hoogte` and the height of its `maat` are not carried
 * over, so the way back fills in fixed values or the width. Once `registreer` has run, the core
 * reaches both directions through the hooks of `Tekenomzetter`.
 */
#include "Tekenen/Tekenen.h"

#include "Kern/Materiaal/Tekening.h"
#include "Kern/Materiaal/Tekenomzetter.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Tekenen {

namespace {

// One table for both directions. An ink without a row here would be written as "pen" and so read
// back as another ink.
const std::array<std::pair<Pentekening::Inkt, QString>, 7> inkten{{
    {Pentekening::Inkt::pen, u"pen"_s},
    {Pentekening::Inkt::potlood, u"potlood"_s},
    {Pentekening::Inkt::stift, u"stift"_s},
    {Pentekening::Inkt::monolijn, u"monolijn"_s},
    {Pentekening::Inkt::vulpen, u"vulpen"_s},
    {Pentekening::Inkt::waterverf, u"waterverf"_s},
    {Pentekening::Inkt::waskrijt, u"waskrijt"_s},
}};

int byte(double c) {
    // Written as "not above 0" so that NaN is 0 too.
    if (!(c > 0))
        return 0;
    // 0.5 gives 127.5 and so 128, written as "80"; 1.7 is held at 255.
    return static_cast<int>(std::round(std::min(c, 1.0) * 255));
}

} // namespace

void registreer() {
    Tekenomzetter::naarStreken = strekenData;
    Tekenomzetter::naarTekening = tekeningData;
}

std::optional<QByteArray> strekenData(const QByteArray& data) {
    const std::optional<Pentekening> tekening = Pentekening::lees(data);
    if (!tekening)
        return std::nullopt;
    return streken(*tekening).json();
}

Tekenstreken streken(const Pentekening& tekening) {
    QList<Tekenstreken::Streek> uit;
    uit.reserve(tekening.streken.size());
    for (const Pentekening::Streek& streek : tekening.streken) {
        Tekenstreken::Streek s{inktnaam(streek.inkt), kleurtekst(streek.kleur), {}};
        s.punten.reserve(streek.punten.size());
        for (const Pentekening::Punt& p : streek.punten) {
            // Held within reach after the transform, which may move a point anywhere.
            const QPointF plek = streek.transform.map(p.plek);
            // The transform moves the position but leaves the width as it was: under a shift by
            // (10, 0), a point at (5, 5) of width 3 maps to (15, 5) and keeps its 3.
            s.punten.append({Tekening::begrensd(plek.x()), Tekening::begrensd(plek.y()),
                             Tekening::begrensd(p.maat.width()), p.kracht, p.dekking, p.tijd});
        }
        uit.append(std::move(s));
    }
    return Tekenstreken(1, std::move(uit), false);
}

std::optional<QByteArray> tekeningData(const QByteArray& json) {
    const std::optional<Tekenstreken> streken = Tekenstreken::lees(json);
    if (!streken)
        return std::nullopt;
    return tekening(streken->streken).data();
}

Pentekening tekening(const QList<Tekenstreken::Streek>& streken) {
    Pentekening uit;
    for (const Tekenstreken::Streek& streek : streken) {
        if (streek.punten.isEmpty())
            continue;
        // The positions are already those of the sheet, hence the identity transform.
        Pentekening::Streek s{inkt(streek.gereedschap), leesKleur(streek.kleur), QTransform(), {}};
        s.punten.reserve(streek.punten.size());
        for (const Tekenstreken::Punt& p : streek.punten)
            s.punten.append(
                {{p.x, p.y}, {p.breedte, p.breedte}, p.druk, p.dekking, p.tijd, 0, std::numbers::pi / 2});
        uit.streken.append(std::move(s));
    }
    return uit;
}

QString inktnaam(Pentekening::Inkt inkt) {
    for (const auto& [soort, naam] : inkten)
        if (soort == inkt)
            return naam;
    return u"pen"_s;
}

Pentekening::Inkt inkt(const QString& naam) {
    for (const auto& [soort, n] : inkten)
        if (n == naam)
            return soort;
    return Pentekening::Inkt::pen;
}

// Opaque red, {1, 0, 0, 1}, gives "#FF0000FF". The width of 2 with a zero as filler keeps a 5 as
// "05", without which the pairs would shift.
QString kleurtekst(const Pentekening::Kleur& kleur) {
    return u"#%1%2%3%4"_s.arg(byte(kleur.rood), 2, 16, QChar(u'0'))
        .arg(byte(kleur.groen), 2, 16, QChar(u'0'))
        .arg(byte(kleur.blauw), 2, 16, QChar(u'0'))
        .arg(byte(kleur.alfa), 2, 16, QChar(u'0'))
        .toUpper();
}

Pentekening::Kleur leesKleur(const QString& tekst) {
    QStringView rest(tekst);
    while (rest.startsWith(u'#'))
        rest = rest.mid(1);
    while (rest.endsWith(u'#'))
        rest.chop(1);
    // Checked by hand because `toInt` would also take a sign, as in "+5". Empty text passes this
    // test but falls on its length below.
    const bool hex = std::all_of(rest.cbegin(), rest.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!hex || (rest.size() != 6 && rest.size() != 8))
        return {};
    const auto component = [&](int i) { return rest.mid(2 * i, 2).toInt(nullptr, 16) / 255.0; };
    return {component(0), component(1), component(2), rest.size() == 8 ? component(3) : 1.0};
}

} // namespace Tekenen
