#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <utility>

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

} // namespace Sorteren
