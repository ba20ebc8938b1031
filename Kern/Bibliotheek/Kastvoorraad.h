#pragma once

#include "Kern/Bibliotheek/Kastgegevens.h"
#include "Kern/Bibliotheek/Kastsleutel.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Werkrij.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Administratie;

// Every work the library offers in one view, made into rows once per library version: the filters,
// the search and the orders then only pick and rank, so a keystroke never rebuilds thousands of rows.
class Kastvoorraad {
public:
    Kastvoorraad() = default;
    Kastvoorraad(const Administratie& administratie, bool enkelFavorieten);

    // The rows that pass the key's filters, in the order the works are offered; `plaatsen` says
    // where each came from. The key's version and view are not read.
    Kastgegevens kies(const Kastsleutel& sleutel) const;

    // The collation keys of one text column for every row, made on first use.
    const std::vector<QCollatorSortKey>& tekstsleutels(const QString& kolom) const;
    // Keys of texts seen before, kept across stocks: after a save the titles are mostly the same, and
    // making a collation key costs far more than finding it.
    using Sleutelgeheugen = QHash<QString, QCollatorSortKey>;
    void zetSleutelgeheugen(std::shared_ptr<Sleutelgeheugen> geheugen) { m_geheugen = std::move(geheugen); }

    qsizetype grootte() const { return m_rijen.size(); }

private:
    QList<Kastwerk> m_werken;
    QList<Werkrij> m_rijen;
    // What a search looks in, per row: the work's texts joined by spaces; made at the first search.
    mutable QStringList m_zoektekst;
    Kastgegevens m_lijsten; // the option lists and the total, without rows
    mutable QHash<QString, std::vector<QCollatorSortKey>> m_tekstsleutels;
    std::shared_ptr<Sleutelgeheugen> m_geheugen;
};
