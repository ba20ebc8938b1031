/*
 * Sorts library rows by several columns in turn, each ascending or descending. Both forms of
 * sorteer end in sorteerOp, which first reads one prepared value per row and column, then sorts
 * row numbers and finally rebuilds the list in that order. Text keys are either made on the spot
 * or looked up in a larger list through `plaatsen`, which is then reordered along with the rows.
 * Columns that can't be sorted are skipped, and rows equal on all keys keep their order.
 */
#include "Kern/Bibliotheek/Werkvolgorde.h"

#include "Kern/Basis/Naamvolgorde.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace Werkvolgorde {

namespace {

// The pointer leads into the row itself and is valid only as long as that row; nullptr means the
// column holds no text.
const QString* tekstVan(const Werkrij& rij, const QString& kolom) {
    if (kolom == u"titel")
        return &rij.titel;
    if (kolom == u"componist")
        return &rij.componist;
    if (kolom == u"arrangeur")
        return &rij.arrangeur;
    if (kolom == u"van")
        return &rij.van;
    if (kolom == u"categorie")
        return &rij.categorie;
    if (kolom == u"tags")
        return &rij.tags;
    if (kolom == u"opsomming")
        return &rij.opsomming;
    if (kolom == u"instrumenten")
        return &rij.instrumenten;
    if (kolom == u"partituren")
        return &rij.partituren;
    return nullptr;
}

qint64 getalVan(const Werkrij& rij, const QString& kolom) {
    if (kolom == u"graad")
        return rij.graadOrde;
    if (kolom == u"nummer")
        return rij.nummerOrde;
    if (kolom == u"favoriet")
        return rij.favorietOrde;
    // The count for "repertoire", but also what any unknown column gets, so isGetal has to be
    // asked first and must name the same columns.
    return rij.bijWie.size();
}

// One key made ready: every row's value read once, texts as collation keys (made here, or found
// in a larger list through the rows' places).
struct Voorbereid {
    bool oplopend = true;
    std::vector<qint64> getallen;
    std::vector<QCollatorSortKey> eigen;
    // Also tells the two sorts of key apart: while this is null, vergelijk uses the numbers.
    const std::vector<QCollatorSortKey>* teksten = nullptr;
    const std::vector<qsizetype>* plaatsen = nullptr;

    const QCollatorSortKey& tekst(qsizetype rij) const {
        // With places {7, 2}, row 1 takes key 2 of the larger list; without places the row number
        // is the index.
        return (*teksten)[size_t(plaatsen ? (*plaatsen)[size_t(rij)] : rij)];
    }
    int vergelijk(qsizetype a, qsizetype b) const {
        // Swapping the rows turns the order round but leaves equal rows equal, so ties keep their
        // existing order when descending too.
        if (!oplopend)
            std::swap(a, b);
        if (teksten)
            return tekst(a).compare(tekst(b));
        const qint64 x = getallen[size_t(a)];
        const qint64 y = getallen[size_t(b)];
        return x < y ? -1 : (x > y ? 1 : 0);
    }
};

// Gives `tekst` something lasting to refer to when a column has no text.
const QString geenTekst;

// Sorts the rows (and the places, when given) by the prepared keys.
void sorteerOp(QList<Werkrij>& rijen, std::vector<qsizetype>* plaatsen, std::vector<Voorbereid>& sleutels,
               const QList<Sleutel>& volgorde, const Tekstsleutels* tekstsleutels) {
    for (const Sleutel& sleutel : volgorde) {
        // This check also ensures that tekstVan gives no null for the text columns below, where
        // its result is dereferenced.
        if (!isSorteerbaar(sleutel.kolom))
            continue;
        Voorbereid v;
        v.oplopend = sleutel.oplopend;
        if (isGetal(sleutel.kolom)) {
            v.getallen.reserve(size_t(rijen.size()));
            for (const Werkrij& rij : rijen)
                v.getallen.push_back(getalVan(rij, sleutel.kolom));
        } else if (tekstsleutels) {
            // Only the address is kept, so the keys must stay in place until the sort is done,
            // also while those of further columns are requested.
            v.teksten = &(*tekstsleutels)(sleutel.kolom);
            v.plaatsen = plaatsen;
        } else {
            v.eigen.reserve(size_t(rijen.size()));
            for (const Werkrij& rij : rijen)
                v.eigen.push_back(Naamvolgorde::sleutel(*tekstVan(rij, sleutel.kolom)));
        }
        sleutels.push_back(std::move(v));
    }
    // Set only now that `sleutels` has stopped growing: an address taken inside the loop above
    // would dangle once the vector moved its elements.
    for (Voorbereid& v : sleutels)
        if (!v.teksten && v.getallen.empty() && !rijen.isEmpty())
            v.teksten = &v.eigen;
    if (sleutels.empty())
        return;
    // Row numbers are sorted instead of rows, so the prepared values can stay where they are and
    // the same order can be applied to the places afterwards.
    std::vector<qsizetype> volgordeVan(size_t(rijen.size()));
    std::iota(volgordeVan.begin(), volgordeVan.end(), qsizetype(0));
    std::stable_sort(volgordeVan.begin(), volgordeVan.end(), [&](qsizetype a, qsizetype b) {
        for (const Voorbereid& v : sleutels)
            if (const int c = v.vergelijk(a, b); c != 0)
                return c < 0;
        return false;
    });
    // Rows shared with another list (the cache's unsorted copy) are copied once, not detached first.
    const bool eigen = rijen.isDetached();
    QList<Werkrij> gesorteerd;
    gesorteerd.reserve(rijen.size());
    for (const qsizetype plaats : volgordeVan) {
        // Each row number occurs exactly once, so no row is read again after being moved out.
        if (eigen)
            gesorteerd.append(std::move(rijen[plaats]));
        else
            gesorteerd.append(std::as_const(rijen)[plaats]);
    }
    rijen = std::move(gesorteerd);
    // Places {4, 9, 6} with order {2, 0, 1} become {6, 4, 9}, so each row still finds its own key.
    if (plaatsen) {
        std::vector<qsizetype> nieuw;
        nieuw.reserve(plaatsen->size());
        for (const qsizetype plaats : volgordeVan)
            nieuw.push_back((*plaatsen)[size_t(plaats)]);
        *plaatsen = std::move(nieuw);
    }
}

} // namespace

bool isGetal(const QString& kolom) {
    return kolom == u"graad" || kolom == u"nummer" || kolom == u"favoriet" || kolom == u"repertoire";
}

// An empty row will do, as only the presence of a field for the column matters.
bool isSorteerbaar(const QString& kolom) {
    return isGetal(kolom) || tekstVan(Werkrij{}, kolom) != nullptr;
}

const QString& tekst(const Werkrij& rij, const QString& kolom) {
    const QString* gevonden = tekstVan(rij, kolom);
    return gevonden ? *gevonden : geenTekst;
}

void sorteer(QList<Werkrij>& rijen, const QList<Sleutel>& volgorde) {
    if (rijen.size() < 2)
        return;
    std::vector<Voorbereid> sleutels;
    sorteerOp(rijen, nullptr, sleutels, volgorde, nullptr);
}

void sorteer(QList<Werkrij>& rijen, std::vector<qsizetype>& plaatsen, const QList<Sleutel>& volgorde,
             const Tekstsleutels& tekstsleutels) {
    if (rijen.size() < 2)
        return;
    // Each place is the index of that row's keys in the lists `tekstsleutels` gives, so both lists
    // must be equally long. The assertion is checked in debug builds only.
    Q_ASSERT(plaatsen.size() == size_t(rijen.size()));
    std::vector<Voorbereid> sleutels;
    sorteerOp(rijen, &plaatsen, sleutels, volgorde, &tekstsleutels);
}

} // namespace Werkvolgorde
