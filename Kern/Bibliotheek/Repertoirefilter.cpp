/*
 * Turns a repertoire filter into text and back, and tests items against it. Equality and hashing
 * both go through that text, so its form must not depend on the set's iteration order.
 */
#include "Kern/Bibliotheek/Repertoirefilter.h"

#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

QString Repertoirefilter::tekst() const {
    QStringList sleutels(verborgen.cbegin(), verborgen.cend());
    // Canonically equal keys sort alike; their own code units decide between them, so that the text
    // does not depend on the set's order.
    std::sort(sleutels.begin(), sleutels.end(), [](const QString& a, const QString& b) {
        const int c = Sorteren::codepuntvolgorde(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    // In study with "etude" hidden and the flag off gives "inStudie", an empty line, then "etude";
    // the first two lines keep their place even when empty.
    QStringList regels{status ? RepertoireStatussen::ruweWaarde(*status) : QString(),
                       zonderVerborgen ? u"1"_s : QString()};
    regels += sleutels;
    return regels.join(u'\n');
}

Repertoirefilter Repertoirefilter::uitTekst(const QString& tekst) {
    // Splitting yields at least one element, so `first()` holds for empty text too.
    const QStringList regels = tekst.split(u'\n');
    Repertoirefilter filter;
    filter.status = RepertoireStatussen::uitRuweWaarde(regels.first());
    filter.zonderVerborgen = regels.size() > 1 && regels.at(1) == u"1"_s;
    for (qsizetype i = 2; i < regels.size(); ++i)
        if (!regels.at(i).isEmpty())
            filter.verborgen.insert(regels.at(i));
    return filter;
}

bool Repertoirefilter::toont(const RepertoireItem& item, const std::optional<Werk>& werk) const {
    if (status && item.status != *status)
        return false;
    // The hidden keys are search forms, so the category is converted the same way before the
    // lookup.
    if (werk && werk->categorie && !werk->categorie->isEmpty())
        return !verborgen.contains(zoekvorm(*werk->categorie));
    return !zonderVerborgen;
}

size_t qHash(const Repertoirefilter& filter, size_t seed) {
    return qHash(filter.tekst(), seed);
}
