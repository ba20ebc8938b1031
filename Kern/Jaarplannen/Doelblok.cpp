/*
 * Groups goals into blocks per assessment criterion. One pass fills the blocks, after which they
 * are sorted by number and the goals within each by code.
 */
#include "Kern/Jaarplannen/Doelblok.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

QString Doelblok::id() const {
    return criterium ? criterium->id : u"zonder"_s;
}

QList<Doelblok> Doelblok::indeling(const QList<Onderwijsdoel>& doelen, const Criteriumzoeker& criteriumVan) {
    QList<Doelblok> blokken; // in the order their criterion first occurs
    QHash<QString, qsizetype> blokVan;
    Doelblok zonder;
    for (const Onderwijsdoel& doel : doelen) {
        // An own goal is never looked up, so it lands in the block without criterion.
        const std::optional<Criterium> criterium =
            doel.soort == Onderwijsdoel::Soort::eigen ? std::nullopt : criteriumVan(doel.id);
        if (!criterium) {
            zonder.doelen.append(doel);
            continue;
        }
        auto plaats = blokVan.constFind(criterium->id);
        if (plaats == blokVan.cend()) {
            // Holds the block's index, not a pointer, because appending to `blokken` can move the
            // blocks.
            plaats = blokVan.insert(criterium->id, blokken.size());
            blokken.append({criterium, {}});
        }
        blokken[*plaats].doelen.append(doel);
    }
    // Every block here has its criterion; the check keeps the optimised build from warning it may not.
    const auto nummer = [](const Doelblok& blok) { return blok.criterium ? blok.criterium->nummer : 0; };
    // Stable, so criteria with equal numbers stay in the order they were first met.
    std::stable_sort(blokken.begin(), blokken.end(),
                     [&nummer](const Doelblok& a, const Doelblok& b) { return nummer(a) < nummer(b); });
    // Added after the sort: without a criterion it counts as number 0 and would otherwise come
    // before the blocks numbered 1 and up.
    if (!zonder.doelen.isEmpty())
        blokken.append(std::move(zonder));
    for (Doelblok& blok : blokken)
        std::stable_sort(blok.doelen.begin(), blok.doelen.end(), codevolgorde);
    return blokken;
}
