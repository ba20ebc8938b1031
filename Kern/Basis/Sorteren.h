#pragma once

#include "Kern/Basis/Naamvolgorde.h"

#include <QCollatorSortKey>
#include <QList>
#include <QString>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

// The comparisons and stable sorts behind the fixed orders of every list the program hands out.
namespace Sorteren {

// Plain text order: code point by code point, after canonical composition.
int codepuntvolgorde(const QString& a, const QString& b);
// Case-insensitive in nl_BE, without the numeric order of digit runs.
int zonderHoofdlettersVergelijk(const QString& a, const QString& b);
// The natural nl_BE name order.
bool opNaam(const QString& a, const QString& b);

// Equal elements keep their input order.
template <typename T, typename Volgorde>
void stabiel(QList<T>& lijst, Volgorde&& komtVoor) {
    if (lijst.size() < 2)
        return;
    std::stable_sort(lijst.begin(), lijst.end(), std::forward<Volgorde>(komtVoor));
}

// Sorts a copy, so that a comparison that throws leaves the list untouched.
template <typename T, typename Volgorde>
void viaKopie(QList<T>& lijst, const Volgorde& komtVoor) {
    if (lijst.size() < 2)
        return;
    QList<T> kopie = lijst;
    std::stable_sort(kopie.begin(), kopie.end(), komtVoor);
    lijst = std::move(kopie);
}

// Stable, by the name order of the text `naam` gives for each element (without regard to case);
// the collation key of every element is made once, so long lists stay cheap.
template <typename T, typename Naam>
void opNaamsleutel(QList<T>& lijst, Naam&& naam) {
    if (lijst.size() < 2)
        return;
    std::vector<QCollatorSortKey> sleutels;
    sleutels.reserve(size_t(lijst.size()));
    for (const T& element : lijst)
        sleutels.push_back(Naamvolgorde::sleutel(naam(element)));
    std::vector<qsizetype> plaatsen(size_t(lijst.size()));
    std::iota(plaatsen.begin(), plaatsen.end(), qsizetype(0));
    std::stable_sort(plaatsen.begin(), plaatsen.end(), [&](qsizetype a, qsizetype b) {
        return sleutels[size_t(a)].compare(sleutels[size_t(b)]) < 0;
    });
    QList<T> uit;
    uit.reserve(lijst.size());
    for (const qsizetype plaats : plaatsen)
        uit.append(std::move(lijst[plaats]));
    lijst = std::move(uit);
}

} // namespace Sorteren
