/*
 * Makes the works of one view into rows and answers keys from them. The constructor does the heavy
 * work in ranges and gathers the option lists on the way; `kies` then copies those lists and adds
 * the rows that pass. Works, rows and search texts share one index, the one `plaatsen` hands out,
 * so none of them may be reordered alone. Search texts and collation keys are filled in by const
 * methods without a lock, so one stock must be asked by one thread at a time.
 */
#include "Kern/Bibliotheek/Kastvoorraad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Verdelen.h"
#include "Kern/Bibliotheek/Werkvolgorde.h"

#include <QMutex>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Everything but the search, which needs the search text.
bool laatDoor(const Kastwerk& kastwerk, const Kastsleutel& sleutel) {
    const Werk& werk = kastwerk.werk;
    if (sleutel.graadFilter && !werk.pastBijGraad(*sleutel.graadFilter))
        return false;
    if (sleutel.categorieFilter && werk.categorie != sleutel.categorieFilter)
        return false;
    // The work needs every chosen tag: filters {a, b} let through a work tagged {a, b, c}, but not
    // one tagged {a}.
    for (const QString& tag : sleutel.tagFilters)
        if (!werk.tags.contains(tag))
            return false;
    // An own work has no owner name and counts as an empty text, which is how an empty `vanFilter`
    // selects the own works.
    if (sleutel.vanFilter && kastwerk.eigenaarnaam.value_or(QString()) != *sleutel.vanFilter)
        return false;
    if (sleutel.favorietFilter && !werk.favoriet)
        return false;
    return true;
}

// The names the option lists offer, gathered from works.
struct Keuzenamen {
    // Sets, so a name that many works share is held once, and the order in which the ranges finish
    // does not change what is offered.
    QSet<Werk::Graad> graden;
    QSet<QString> categorieen;
    QSet<QString> trefwoorden;
    QSet<QString> eigenaars;

    void neem(const Kastwerk& kastwerk) {
        const Werk& werk = kastwerk.werk;
        for (const Werk::Graad graad : werk.graden())
            graden.insert(graad);
        // Parts can name grades too, so a grade that occurs only in a part is still offered.
        for (const QString& deel : werk.opsomming)
            for (const Werk::Graad graad : werk.gradenVanDeel(deel))
                graden.insert(graad);
        if (werk.categorie)
            categorieen.insert(*werk.categorie);
        for (const QString& tag : werk.tags)
            trefwoorden.insert(tag);
        if (kastwerk.eigenaarnaam)
            eigenaars.insert(*kastwerk.eigenaarnaam);
    }

    void voegToe(const Keuzenamen& ander) {
        graden.unite(ander.graden);
        categorieen.unite(ander.categorieen);
        trefwoorden.unite(ander.trefwoorden);
        eigenaars.unite(ander.eigenaars);
    }
};

// A set has no fixed order, so the list is sorted before it is shown. By code point all plain
// capitals come before small letters: "Zang" stands before "duo".
QStringList inCodepuntvolgorde(const QSet<QString>& set) {
    QStringList lijst(set.cbegin(), set.cend());
    std::sort(lijst.begin(), lijst.end(),
              [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
    return lijst;
}

} // namespace

Kastvoorraad::Kastvoorraad(const Administratie& administratie, bool enkelFavorieten)
    : m_werken(Kastgegevens::zichtbareWerken(administratie, enkelFavorieten)) {
    // Taken before any key is applied; `kies` copies it along, so it stays the number of works
    // offered whatever the filters hide.
    m_lijsten.totaal = m_werken.size();

    const QHash<QString, Inschrijving> inschrijvingen =
        Kastgegevens::inschrijvingenOpId(administratie.inschrijvingen());
    const QHash<QString, Leerling> leerlingen = Kastgegevens::leerlingenOpId(administratie.leerlingen());
    QHash<QString, QList<Repertoirelid>> perWerk;
    for (const RepertoireItem& item : administratie.repertoire())
        perWerk[item.werkId].append(Kastgegevens::repertoirelid(item, inschrijvingen, leerlingen));
    // Sorted before the ranges start, since from there on `perWerk` is only read.
    for (QList<Repertoirelid>& leden : perWerk)
        Kastgegevens::sorteerRepertoireleden(leden);

    // Making the rows is most of the wait and every row stands alone. The list is sized first and
    // written through its data, so no thread makes it detach. Each range gathers the option lists'
    // names on its own and adds them to the whole at its end.
    Keuzenamen alle;
    QMutex samenvoegen;
    m_rijen.resize(m_werken.size());
    Werkrij* rijen = m_rijen.data();
    // Const references make the threads use the reading overloads; the non-const ones could detach
    // the shared data.
    const QList<Kastwerk>& werken = m_werken;
    const QHash<QString, QList<Repertoirelid>>& leden = perWerk;
    // The ranges write to locals by reference, and the lists below are made from `alle`, so every
    // range must be finished when this call returns.
    Verdelen::inStukken(werken.size(), 512, [&](qsizetype van, qsizetype tot) {
        Keuzenamen namen;
        for (qsizetype i = van; i < tot; ++i) {
            const Kastwerk& kastwerk = werken[i];
            namen.neem(kastwerk);
            // Repertoire is filed by work id alone, so without the test a borrowed work would show
            // the pupils of an own work with the same id.
            rijen[i] = Werkrij::maak(
                kastwerk, kastwerk.isGeleend() ? QList<Repertoirelid>() : leden.value(kastwerk.id()),
                !kastwerk.isGeleend() && kastwerk.werk.overgenomenVan.has_value());
        }
        // Taken once per range, for the merge alone. The rows need no lock, since each range
        // writes only its own indexes.
        const QMutexLocker slot(&samenvoegen);
        alle.voegToe(namen);
    });

    m_lijsten.graden = Werk::oplopend(alle.graden);
    m_lijsten.categorieen = inCodepuntvolgorde(alle.categorieen);
    m_lijsten.eigenaars = inCodepuntvolgorde(alle.eigenaars);
    m_lijsten.trefwoorden = QStringList(alle.trefwoorden.cbegin(), alle.trefwoorden.cend());
    Sorteren::stabiel(m_lijsten.trefwoorden, Sorteren::opNaam);
}

Kastgegevens Kastvoorraad::kies(const Kastsleutel& sleutel) const {
    // Not trimmed: a search of spaces only is a search too.
    const bool zoekt = !sleutel.zoek.isEmpty();
    // The size doubles as the mark that the texts are made. For an empty stock both sizes are 0
    // and there is nothing to make.
    if (zoekt && m_zoektekst.size() != m_werken.size()) {
        m_zoektekst = QStringList(m_werken.size());
        QString* teksten = m_zoektekst.data();
        const QList<Kastwerk>& werken = m_werken;
        Verdelen::inStukken(werken.size(), 512, [&](qsizetype van, qsizetype tot) {
            for (qsizetype i = van; i < tot; ++i)
                teksten[i] = werken[i].werk.zoektekst();
        });
    }
    // Starts from the option lists and the total, with no rows or places yet, so a filter narrows
    // the table but not the menus.
    Kastgegevens gegevens = m_lijsten;
    gegevens.plaatsen.reserve(size_t(m_werken.size()));
    // The text search comes last, so only works that pass the other filters are searched. Walking
    // by index leaves `plaatsen` ascending.
    for (qsizetype i = 0; i < m_werken.size(); ++i)
        if (laatDoor(m_werken[i], sleutel) &&
            (!zoekt || m_zoektekst[i].contains(sleutel.zoek, Qt::CaseInsensitive)))
            gegevens.plaatsen.push_back(i);
    // Every row passes without filters: the rows are shared, not copied.
    if (gegevens.plaatsen.size() == size_t(m_rijen.size())) {
        gegevens.rijen = m_rijen;
        return gegevens;
    }
    gegevens.rijen.reserve(qsizetype(gegevens.plaatsen.size()));
    for (const qsizetype plaats : gegevens.plaatsen)
        gegevens.rijen.append(m_rijen[plaats]);
    return gegevens;
}

// Lists the texts that have no key yet, makes those keys in ranges, then lines up one key per row
// in row order, so `result[i]` belongs to row i. With 1000 rows the shared memory is emptied once
// it holds more than 8 * 1064 = 8512 texts. That happens before the lookups, so no key this column
// needs is lost halfway.
const std::vector<QCollatorSortKey>& Kastvoorraad::tekstsleutels(const QString& kolom) const {
    auto plek = m_tekstsleutels.find(kolom);
    if (plek != m_tekstsleutels.end())
        return *plek;
    // Texts no row uses any more would pile up: a memory much larger than the stock starts afresh.
    if (m_geheugen && m_geheugen->size() > 8 * (m_rijen.size() + 64))
        m_geheugen->clear();
    // Each text once, and only those the memory lacks: a key costs far more than finding one.
    Sleutelgeheugen eigen;
    // Without a shared memory the keys go into a local one that ends with this call.
    Sleutelgeheugen& geheugen = m_geheugen ? *m_geheugen : eigen;
    QStringList nieuw;
    QSet<QString> gevraagd;
    // Two tests, one for texts the memory knows and one for repeats within the column: rows "A",
    // "B", "B" with "A" known ask for "B" once.
    for (const Werkrij& rij : m_rijen) {
        const QString& tekst = Werkvolgorde::tekst(rij, kolom);
        if (!geheugen.contains(tekst) && !gevraagd.contains(tekst)) {
            gevraagd.insert(tekst);
            nieuw.append(tekst);
        }
    }
    // `QCollatorSortKey` has no default constructor, so the slots start out as empty optionals,
    // and each range fills its own.
    std::vector<std::optional<QCollatorSortKey>> gemaakt(size_t(nieuw.size()));
    Verdelen::inStukken(nieuw.size(), 256, [&](qsizetype van, qsizetype tot) {
        for (qsizetype i = van; i < tot; ++i)
            gemaakt[size_t(i)] = Naamvolgorde::sleutel(nieuw[i]);
    });
    // Inserted after the ranges are done, because a `QHash` does not allow writing from several
    // threads.
    for (qsizetype i = 0; i < nieuw.size(); ++i)
        geheugen.insert(nieuw[i], *gemaakt[size_t(i)]);
    std::vector<QCollatorSortKey> sleutels;
    sleutels.reserve(size_t(m_rijen.size()));
    // Each row's text is in the memory by now, known before or just added, so the lookup can be
    // dereferenced without a test.
    for (const Werkrij& rij : m_rijen)
        sleutels.push_back(*geheugen.constFind(Werkvolgorde::tekst(rij, kolom)));
    return *m_tekstsleutels.insert(kolom, std::move(sleutels));
}
