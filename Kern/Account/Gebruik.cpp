/*
 * Counts what an account holds and turns the figures into a document and back. `bereken` makes a
 * fresh set and `verschiltVan` compares it with the previous one. `naarDocument` and `lees` share
 * the same eight keys, so a new field has to be added to both as well as to `bereken`.
 */
#include "Kern/Account/Gebruik.h"

#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Leesregels.h"

#include <QCborArray>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

Gebruik Gebruik::bereken(const QDateTime& nu, const QList<Werk>& werken, qint64 aantalLeerlingen,
                         qint64 aantalAcademies, qint64 aantalLesuren) {
    Gebruik g;
    g.bijgewerktOp = nu;
    g.aantalWerken = werken.size();
    QSet<QString> instrumenten;
    for (const Werk& werk : werken) {
        g.aantalPartituren += werk.bestanden.size();
        for (const Werk::Bestand& bestand : werk.bestanden)
            g.bytes += bestand.bytes.value_or(0);
        for (const QString& instrument : werk.instrumenten)
            instrumenten.insert(instrument);
    }
    // A QSet has no fixed order, while the list comparison in `verschiltVan` depends on order.
    // Without the sort, the same instruments could count as a change.
    g.instrumenten = QStringList(instrumenten.begin(), instrumenten.end());
    // By code point: UTF-16 order would put letters beyond the basic plane before U+E000–U+FFFF.
    std::sort(g.instrumenten.begin(), g.instrumenten.end(), [](const QString& a, const QString& b) {
        const QList<uint> x = a.toUcs4();
        const QList<uint> y = b.toUcs4();
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    });
    g.aantalLeerlingen = aantalLeerlingen;
    g.aantalAcademies = aantalAcademies;
    g.aantalLesuren = aantalLesuren;
    return g;
}

bool Gebruik::verschiltVan(const std::optional<Gebruik>& vorige) const {
    if (!vorige)
        return true;
    // The time is levelled on a copy so that the defaulted comparison covers every other field:
    // equal figures computed later give false, one extra work gives true.
    Gebruik vergelijk = *vorige;
    vergelijk.bijgewerktOp = bijgewerktOp;
    return vergelijk != *this;
}

QCborMap Gebruik::naarDocument() const {
    QCborMap map;
    map.insert(u"bijgewerktOp"_s, Tijdwaarde::schrijf(bijgewerktOp));
    map.insert(u"aantalWerken"_s, aantalWerken);
    map.insert(u"aantalPartituren"_s, aantalPartituren);
    map.insert(u"bytes"_s, bytes);
    map.insert(u"instrumenten"_s, QCborArray::fromStringList(instrumenten));
    map.insert(u"aantalLeerlingen"_s, aantalLeerlingen);
    map.insert(u"aantalAcademies"_s, aantalAcademies);
    map.insert(u"aantalLesuren"_s, aantalLesuren);
    return map;
}

Gebruik Gebruik::lees(const Documentlezer& lezer) {
    Gebruik g;
    g.bijgewerktOp = Leesregels::verplichtTijdstip(lezer, u"bijgewerktOp"_s);
    g.aantalWerken = lezer.verplichtGeheel(u"aantalWerken"_s);
    g.aantalPartituren = lezer.verplichtGeheel(u"aantalPartituren"_s);
    g.bytes = lezer.verplichtGeheel(u"bytes"_s);
    const std::optional<QStringList> instrumenten = lezer.teksten(u"instrumenten"_s);
    // A missing key arrives as an empty optional, so the error is raised by hand. The dereference
    // below relies on `fout` not returning.
    if (!instrumenten)
        lezer.fout(u"de sleutel ontbreekt"_s, u"instrumenten"_s);
    g.instrumenten = *instrumenten;
    g.aantalLeerlingen = lezer.verplichtGeheel(u"aantalLeerlingen"_s);
    g.aantalAcademies = lezer.verplichtGeheel(u"aantalAcademies"_s);
    g.aantalLesuren = lezer.verplichtGeheel(u"aantalLesuren"_s);
    return g;
}
