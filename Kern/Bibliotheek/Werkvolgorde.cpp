#include "Kern/Bibliotheek/Werkvolgorde.h"

#include "Kern/Basis/Naamvolgorde.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace Werkvolgorde {

namespace {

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
    return rij.bijWie.size();
}

// One key made ready: every row's value read once, texts as collation keys.
struct Voorbereid {
    bool oplopend = true;
    std::vector<qint64> getallen;
    std::vector<QCollatorSortKey> teksten;

    int vergelijk(qsizetype a, qsizetype b) const {
        if (!oplopend)
            std::swap(a, b);
        if (!teksten.empty())
            return teksten[size_t(a)].compare(teksten[size_t(b)]);
        const qint64 x = getallen[size_t(a)];
        const qint64 y = getallen[size_t(b)];
        return x < y ? -1 : (x > y ? 1 : 0);
    }
};

} // namespace

bool isGetal(const QString& kolom) {
    return kolom == u"graad" || kolom == u"nummer" || kolom == u"favoriet" || kolom == u"repertoire";
}

bool isSorteerbaar(const QString& kolom) {
    return isGetal(kolom) || tekstVan(Werkrij{}, kolom) != nullptr;
}

void sorteer(QList<Werkrij>& rijen, const QList<Sleutel>& volgorde) {
    if (rijen.size() < 2)
        return;
    std::vector<Voorbereid> sleutels;
    for (const Sleutel& sleutel : volgorde) {
        if (!isSorteerbaar(sleutel.kolom))
            continue;
        Voorbereid v;
        v.oplopend = sleutel.oplopend;
        if (isGetal(sleutel.kolom)) {
            v.getallen.reserve(size_t(rijen.size()));
            for (const Werkrij& rij : rijen)
                v.getallen.push_back(getalVan(rij, sleutel.kolom));
        } else {
            v.teksten.reserve(size_t(rijen.size()));
            for (const Werkrij& rij : rijen)
                v.teksten.push_back(Naamvolgorde::sleutel(*tekstVan(rij, sleutel.kolom)));
        }
        sleutels.push_back(std::move(v));
    }
    if (sleutels.empty())
        return;
    std::vector<qsizetype> plaatsen(size_t(rijen.size()));
    std::iota(plaatsen.begin(), plaatsen.end(), qsizetype(0));
    std::stable_sort(plaatsen.begin(), plaatsen.end(), [&](qsizetype a, qsizetype b) {
        for (const Voorbereid& v : sleutels)
            if (const int c = v.vergelijk(a, b); c != 0)
                return c < 0;
        return false;
    });
    // Rows shared with another list (the cache's unsorted copy) are copied once, not detached first.
    const bool eigen = rijen.isDetached();
    QList<Werkrij> gesorteerd;
    gesorteerd.reserve(rijen.size());
    for (const qsizetype plaats : plaatsen) {
        if (eigen)
            gesorteerd.append(std::move(rijen[plaats]));
        else
            gesorteerd.append(std::as_const(rijen)[plaats]);
    }
    rijen = std::move(gesorteerd);
}

} // namespace Werkvolgorde
