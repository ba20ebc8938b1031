#pragma once

#include <QList>

#include <algorithm>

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
