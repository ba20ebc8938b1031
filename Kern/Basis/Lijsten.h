#pragma once

#include <QHash>
#include <QList>

#include <algorithm>
#include <type_traits>

// Edits of the store's lists of records that every kind of record shares.
namespace Lijsten {

// Puts the record in place of the one with its id, or at the end when there is none.
template <class Record>
void zetOpId(QList<Record>& lijst, const Record& record) {
    const auto plek =
        std::find_if(lijst.begin(), lijst.end(), [&](const Record& r) { return r.id == record.id; });
    if (plek != lijst.end())
        *plek = record;
    else
        lijst.append(record);
}

} // namespace Lijsten

// One element per key: a later element with a key seen before takes the earlier one's place, so the
// last value of a key stands where its first stood.
template <class T, class Sleutel>
QList<T> uniekPerSleutel(Sleutel&& sleutel, const QList<T>& lijst) {
    QList<T> uit;
    QHash<std::decay_t<decltype(sleutel(lijst.front()))>, qsizetype> plek;
    for (const T& element : lijst) {
        const auto k = sleutel(element);
        const auto gevonden = plek.constFind(k);
        if (gevonden != plek.cend()) {
            uit[*gevonden] = element;
        } else {
            plek.insert(k, uit.size());
            uit.append(element);
        }
    }
    return uit;
}
