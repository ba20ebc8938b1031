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

// Where the first record of each id stands in the list.
template <class Record>
QHash<QString, qsizetype> plaatsPerId(const QList<Record>& lijst) {
    QHash<QString, qsizetype> plek;
    plek.reserve(lijst.size());
    for (qsizetype i = 0; i < lijst.size(); ++i)
        if (!plek.contains(lijst.at(i).id))
            plek.insert(lijst.at(i).id, i);
    return plek;
}

// `zetOpId` for every record of a batch, in one pass: the ids are indexed once, not looked up per
// record. A later record with an id met before takes that one's place, as one call per record would.
template <class Record>
void zetAllesOpId(QList<Record>& lijst, const QList<Record>& records) {
    if (records.isEmpty())
        return;
    QHash<QString, qsizetype> plek = plaatsPerId(lijst);
    lijst.reserve(lijst.size() + records.size());
    for (const Record& record : records) {
        const auto gevonden = plek.constFind(record.id);
        if (gevonden != plek.cend()) {
            lijst[*gevonden] = record;
        } else {
            plek.insert(record.id, lijst.size());
            lijst.append(record);
        }
    }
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
