#pragma once

#include <QList>
#include <QString>

#include <utility>

// Removes every element whose key equals a value, keeping the others in their order: the first
// match is found, the rest is walked once with a write position, and the caller cuts the tail.

// Reorders the list so that the elements to keep come first, in their order; answers the index
// from which the rest is to be removed (the list's size when nothing matches).
template <typename T, typename Sleutel>
qsizetype halfStablePartition(QList<T>& lijst, Sleutel&& sleutel, const QString& waarde) {
    qsizetype schrijf = 0;
    while (schrijf < lijst.size() && !(sleutel(std::as_const(lijst)[schrijf]) == waarde))
        ++schrijf;
    if (schrijf == lijst.size())
        return schrijf;
    for (qsizetype i = schrijf + 1; i < lijst.size(); ++i) {
        if (!(sleutel(std::as_const(lijst)[i]) == waarde)) {
            lijst.swapItemsAt(i, schrijf);
            ++schrijf;
        }
    }
    return schrijf;
}

template <typename T>
qsizetype halfStablePartitionById(QList<T>& lijst, const QString& id) {
    return halfStablePartition(
        lijst, [](const T& element) -> const QString& { return element.id; }, id);
}

// The partition followed by the cut; whether anything was removed.
template <typename T, typename Sleutel>
bool verwijderAlleMet(QList<T>& lijst, Sleutel&& sleutel, const QString& waarde) {
    const qsizetype grens = halfStablePartition(lijst, std::forward<Sleutel>(sleutel), waarde);
    if (grens == lijst.size())
        return false;
    lijst.remove(grens, lijst.size() - grens);
    return true;
}

template <typename T>
bool verwijderAlleMetId(QList<T>& lijst, const QString& id) {
    return verwijderAlleMet(
        lijst, [](const T& element) -> const QString& { return element.id; }, id);
}
