#include "Wolk/Zoeksql.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The values of one filter that the index can hold, by kind: values of different kinds never match.
struct Soortgroep {
    int soort;
    QList<QCborValue> waarden;
};

QList<Soortgroep> soortgroepen(const Zoekfilter& f) {
    QList<Soortgroep> uit;
    // Equality and greater-than compare with one value.
    const qsizetype aantal =
        f.soort == Zoekfilter::Soort::in ? f.waarden.size() : std::min<qsizetype>(f.waarden.size(), 1);
    for (qsizetype k = 0; k < aantal; ++k) {
        const Zoekfilter::Sleutel s = Zoekfilter::sleutel(f.waarden.at(k));
        if (s.soort < 0) {
            continue;
        }
        const auto groep =
            std::find_if(uit.begin(), uit.end(), [&s](const Soortgroep& g) { return g.soort == s.soort; });
        if (groep == uit.end()) {
            uit.append({s.soort, {s.waarde}});
        } else {
            groep->waarden.append(s.waarde);
        }
    }
    return uit;
}

// "veld=? AND soort=? AND waarde=?" (or "waarde>?", "waarde IN(?,…)") on the index rows `v`, with
// its parameters appended in the same order.
QString vergelijking(const QString& v, const Zoekfilter& f, const Soortgroep& groep,
                     QList<QCborValue>& parameters) {
    parameters << QCborValue(f.veld) << QCborValue(qint64(groep.soort));
    parameters.append(groep.waarden);
    QString waarde;
    if (f.soort == Zoekfilter::Soort::groterDan) {
        waarde = u">?"_s;
    } else if (groep.waarden.size() == 1) {
        waarde = u"=?"_s;
    } else {
        QStringList plaatsen(groep.waarden.size(), u"?"_s);
        waarde = u" IN(%1)"_s.arg(plaatsen.join(u','));
    }
    return u"%1veld=? AND %1soort=? AND %1waarde%2"_s.arg(v, waarde);
}

} // namespace

std::optional<Zoeksql> Zoeksql::bouw(const QString& schema, const QList<Zoekfilter>& filters, bool tellen) {
    Zoeksql vraag;
    if (filters.isEmpty()) {
        vraag.telt = tellen;
        vraag.sql =
            tellen ? u"SELECT count(*) FROM %1.documenten WHERE collectie=?1"_s.arg(schema)
                   : u"SELECT id, inhoud FROM %1.documenten WHERE collectie=?1 ORDER BY id"_s.arg(schema);
        return vraag;
    }
    QList<QList<Soortgroep>> groepen;
    for (const Zoekfilter& f : filters) {
        groepen.append(soortgroepen(f));
        if (groepen.last().isEmpty()) {
            return std::nullopt;
        }
    }
    // An equality narrows most, then a membership; a range last.
    const auto eersteVan = [&filters](Zoekfilter::Soort soort) {
        return std::find_if(filters.cbegin(), filters.cend(),
                            [soort](const Zoekfilter& f) { return f.soort == soort; }) -
               filters.cbegin();
    };
    qsizetype leidend = eersteVan(Zoekfilter::Soort::gelijkAan);
    if (leidend == filters.size()) {
        leidend = eersteVan(Zoekfilter::Soort::in);
    }
    if (leidend == filters.size()) {
        leidend = 0;
    }
    QString voorwaarden;
    for (qsizetype n = 0; n < filters.size(); ++n) {
        const Zoekfilter& f = filters.at(n);
        if (n == leidend) {
            continue;
        }
        if (f.soort == Zoekfilter::Soort::groterDan) {
            // A range cannot be probed per id; gathering its ids would cost the whole range.
            vraag.nacontrole.append(f);
            continue;
        }
        QStringList delen;
        for (const Soortgroep& g : groepen.at(n)) {
            delen << u"EXISTS(SELECT 1 FROM %1.velden v WHERE v.collectie=?1 AND %2 AND v.id=v0.id)"_s.arg(
                schema, vergelijking(u"v."_s, f, g, vraag.parameters));
        }
        voorwaarden += u" AND (%1)"_s.arg(delen.join(u" OR "_s));
    }
    // The driver's parameters come first in the SQL.
    QList<QCborValue> overige = std::exchange(vraag.parameters, {});
    vraag.telt = tellen && vraag.nacontrole.isEmpty();
    const QString kolommen = vraag.telt ? u"count(*)"_s : u"d.id, d.inhoud"_s;
    const Zoekfilter& lf = filters.at(leidend);
    const QList<Soortgroep>& lg = groepen.at(leidend);
    // CROSS JOIN keeps the index as the outer loop: left to itself SQLite walks the documents for the
    // order and probes the index per document.
    if (lg.size() == 1) {
        vraag.sql =
            u"SELECT %1 FROM %2.velden v0 CROSS JOIN %2.documenten d ON d.collectie=?1 AND d.id=v0.id "
            u"WHERE v0.collectie=?1 AND %3"_s.arg(kolommen, schema,
                                                  vergelijking(u"v0."_s, lf, lg.first(), vraag.parameters));
    } else {
        // A membership over several kinds: one index range per kind (an OR would walk the whole field).
        QStringList delen;
        for (const Soortgroep& g : lg) {
            delen << u"SELECT id FROM %1.velden WHERE collectie=?1 AND %2"_s.arg(
                schema, vergelijking(QString(), lf, g, vraag.parameters));
        }
        vraag.sql = u"SELECT %1 FROM (%3) v0 CROSS JOIN %2.documenten d ON d.collectie=?1 AND d.id=v0.id "
                    u"WHERE 1"_s.arg(kolommen, schema, delen.join(u" UNION ALL "_s));
    }
    vraag.sql += voorwaarden;
    vraag.parameters.append(overige);
    if (!vraag.telt) {
        vraag.sql += u" ORDER BY v0.id"_s;
    }
    return vraag;
}
