#pragma once

#include "Kern/Bibliotheek/Werkrij.h"

#include <QCollatorSortKey>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The order of the library rows as a list of sort keys, the first the most significant; the table
// and the CSV export share it so both come out in the order the teacher sees.
namespace Werkvolgorde {

// A column id of the library table and its direction.
struct Sleutel {
    QString kolom;
    bool oplopend = true;
    bool operator==(const Sleutel&) const = default;
};

// Whether the column sorts by a number ("graad", "nummer", "favoriet", "repertoire") rather than by
// a text; unknown ids sort by nothing.
bool isGetal(const QString& kolom);
bool isSorteerbaar(const QString& kolom);

// Stable: rows equal on every key keep their order. Texts compare in the name order without regard
// to case, numbers by value; keys of unknown columns are passed over.
void sorteer(QList<Werkrij>& rijen, const QList<Sleutel>& volgorde);
// The same for rows taken from a larger list whose text keys are made already: `tekstsleutels(kolom)`
// gives that list's keys and `plaatsen[i]` where row i stands in it; the places move with the rows.
using Tekstsleutels = std::function<const std::vector<QCollatorSortKey>&(const QString& kolom)>;
void sorteer(QList<Werkrij>& rijen, std::vector<qsizetype>& plaatsen, const QList<Sleutel>& volgorde,
             const Tekstsleutels& tekstsleutels);

// The text a text column sorts by; empty for another column.
const QString& tekst(const Werkrij& rij, const QString& kolom);

} // namespace Werkvolgorde
