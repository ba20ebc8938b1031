/*
 * Shows the library rows of a `Bibliotheekmodel` as a Qt table and turns each refresh into the
 * smallest row steps it can find, so a view keeps its place and selection. At rest the rows are
 * `m_alle`, every offered work in sorted order, plus `m_getoond`, the ranks in it that pass the
 * filters. While the sorted list itself is being exchanged, `m_rijen` holds the actual rows
 * instead and `m_overgang` tells the readers to use it. `ververs` picks the path by the generation
 * number: same generation means only the filtering differs, another one means the rows are
 * compared by key.
 */
#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"

#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Onderdelen/Rijenvolger.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString celtekst(const Werkrij& rij, const QString& kolom) {
    if (kolom == u"titel")
        return rij.titel;
    if (kolom == u"componist")
        return rij.componist;
    if (kolom == u"arrangeur")
        return rij.arrangeur;
    if (kolom == u"graad")
        return rij.graad;
    if (kolom == u"nummer")
        return rij.eigenNummer;
    if (kolom == u"van")
        return rij.van;
    if (kolom == u"categorie")
        return rij.categorie;
    if (kolom == u"tags")
        return rij.tags;
    if (kolom == u"opsomming")
        return rij.opsomming;
    if (kolom == u"instrumenten")
        return rij.instrumenten;
    if (kolom == u"partituren")
        return rij.partituren;
    // The number of entries in `bijWie`, with an empty cell instead of 0.
    if (kolom == u"repertoire")
        return rij.bijWie.isEmpty() ? QString() : QString::number(rij.bijWie.size());
    return QString();
}

} // namespace

Bibliotheekrijen::Bibliotheekrijen(Bibliotheekmodel& model, QObject* ouder)
    : QAbstractTableModel(ouder), m_model(model) {
    connect(&model, &Bibliotheekmodel::gegevensGewijzigd, this, &Bibliotheekrijen::ververs);
    // Fills the table at once; the signal only covers later changes.
    ververs();
}

void Bibliotheekrijen::ververs() {
    const Kastgegevens& gegevens = m_model.kastgegevens();
    const Kastcache::Geordend& geordend = m_model.geordendeKast();
    std::vector<qsizetype> getoond;
    getoond.reserve(gegevens.plaatsen.size());
    // Translates each shown place into its rank in the sorted list. `toon` and the binary search
    // in `geselecteerdeRijen` need these ranks in ascending order.
    for (const qsizetype plaats : gegevens.plaatsen)
        getoond.push_back(geordend.rang[size_t(plaats)]);
    // Shared copies: the cache may build other rows while the view answers the signals below.
    const QList<Werkrij> alle = geordend.gegevens.rijen;
    const QList<Werkrij> nieuw = gegevens.rijen;
    const quint64 generatie = geordend.generatie;
    {
        // True only while the row steps below send their signals; it falls back before
        // `bijgewerkt` goes out.
        const QScopedValueRollback bezig(m_volgt, true);
        if (m_generatie == generatie)
            toon(getoond);
        else
            volgAnders(nieuw);
    }
    // Returns from `m_rijen` to ranks without a signal, because both describe the same rows at
    // this point. `m_rangen` must go too: its ranks belong to the previous sorted list. Within one
    // generation it stays valid, however often the filters change.
    if (m_generatie != generatie) {
        // The rows `m_rijen` holds now are these.
        m_alle = alle;
        m_getoond = std::move(getoond);
        m_generatie = generatie;
        m_rangen.clear();
        m_overgang = false;
        m_rijen.clear();
        m_plaatsen.clear();
    }
    // Sent on every refresh, also when no row changed, and after the state has settled.
    emit bijgewerkt();
}

// Goes from the old ranks to the new ones within one sorted list: first the removals, then the
// insertions, one signal pair per run of neighbouring rows. From {0, 1, 2, 5} to {1, 2, 3, 5}, row
// 0 is removed, leaving {1, 2, 5}, and then rank 3 is inserted as row 2. Both lists must follow
// the same order, otherwise the result would not match `getoond`.
void Bibliotheekrijen::toon(const std::vector<qsizetype>& getoond) {
    std::vector<bool> blijft(size_t(m_alle.size()));
    for (const qsizetype rang : getoond)
        blijft[size_t(rang)] = true;
    // From the end, so the rows before a run keep their places.
    for (int eind = int(m_getoond.size()) - 1; eind >= 0;) {
        if (blijft[size_t(m_getoond[size_t(eind)])]) {
            --eind;
            continue;
        }
        int begin = eind;
        while (begin > 0 && !blijft[size_t(m_getoond[size_t(begin - 1)])])
            --begin;
        beginRemoveRows({}, begin, eind);
        m_getoond.erase(m_getoond.begin() + begin, m_getoond.begin() + eind + 1);
        endRemoveRows();
        eind = begin - 1;
    }
    // What is left is the new rows without those that come, in the same order.
    std::vector<bool> was(size_t(m_alle.size()));
    for (const qsizetype rang : m_getoond)
        was[size_t(rang)] = true;
    // Runs from the front: everything before `plaats` is already final, so a place in `getoond` is
    // also the right place to insert in `m_getoond`.
    for (int plaats = 0; plaats < int(getoond.size());) {
        if (was[size_t(getoond[size_t(plaats)])]) {
            ++plaats;
            continue;
        }
        int eind = plaats;
        while (eind + 1 < int(getoond.size()) && !was[size_t(getoond[size_t(eind + 1)])])
            ++eind;
        beginInsertRows({}, plaats, eind);
        m_getoond.insert(m_getoond.begin() + plaats, getoond.begin() + plaats, getoond.begin() + eind + 1);
        endInsertRows();
        plaats = eind + 1;
    }
}

// Replaces the rows when the sorted list is another one. It tries a pure reordering first, then
// separate removals and insertions, and resets the table only if both decline.
void Bibliotheekrijen::volgAnders(const QList<Werkrij>& nieuw) {
    m_rijen.clear();
    m_rijen.reserve(qsizetype(m_getoond.size()));
    for (const qsizetype rang : m_getoond)
        m_rijen.append(m_alle[rang]);
    m_plaatsen = Rijenvolger<Werkrij, &Werkrij::sleutel>::plaatsenVan(m_rijen);
    // Set only once `m_rijen` holds exactly the rows shown so far, so the row count doesn't jump
    // without a signal.
    m_overgang = true;
    if (!herschik(nieuw) && !volg(nieuw)) {
        beginResetModel();
        m_rijen = nieuw;
        endResetModel();
    }
}

// Handles the case where the same keys come back in another order. Every refusal comes before the
// first signal and leaves `m_rijen` untouched, so `volg` can start from it.
bool Bibliotheekrijen::herschik(const QList<Werkrij>& nieuw) {
    if (nieuw.size() != m_rijen.size() || m_plaatsen.size() != m_rijen.size() || nieuw.isEmpty())
        return false;
    // `waarheen[old row]` is the new row: A, B, C becoming C, A, B gives {1, 2, 0}. With equal
    // sizes and repeated keys refused, no -1 remains after the loop.
    std::vector<int> waarheen(size_t(m_rijen.size()), -1);
    for (int i = 0; i < nieuw.size(); ++i) {
        const auto plaats = m_plaatsen.constFind(nieuw[i].sleutel);
        if (plaats == m_plaatsen.cend() || waarheen[size_t(*plaats)] >= 0)
            return false;
        waarheen[size_t(*plaats)] = i;
    }
    bool zelfde = true;
    for (size_t i = 0; i < waarheen.size() && zelfde; ++i)
        zelfde = waarheen[i] == int(i);
    if (zelfde)
        return false; // the rows stay where they are; `volg` names the changed ones
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, because listeners may create persistent indexes while answering it.
    const QModelIndexList oud = persistentIndexList();
    QModelIndexList naar;
    naar.reserve(oud.size());
    for (const QModelIndex& index : oud)
        naar.append(index.isValid() ? createIndex(waarheen[size_t(index.row())], index.column()) : index);
    const QList<Werkrij> vorige = std::exchange(m_rijen, nieuw);
    changePersistentIndexList(oud, naar);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // A moved row can also have new contents, which the layout signals don't tell; these are
    // reported at their new places.
    QList<int> anders;
    for (size_t i = 0; i < waarheen.size(); ++i)
        if (!(vorige[qsizetype(i)] == nieuw[waarheen[i]]))
            anders.append(waarheen[i]);
    meldGewijzigd(anders);
    return true;
}

bool Bibliotheekrijen::volg(const QList<Werkrij>& nieuw) {
    Rijenvolger<Werkrij, &Werkrij::sleutel> volger;
    // Rows of one height: the table follows each run about as fast as it lays them all out anew, and
    // keeps its current row and scroll place meanwhile.
    volger.meesteRuns = std::numeric_limits<int>::max();
    volger.verwijder = [this](int begin, int eind) {
        beginRemoveRows({}, begin, eind);
        m_rijen.remove(begin, eind - begin + 1);
        endRemoveRows();
    };
    volger.voegIn = [this, &nieuw](int begin, int eind) {
        beginInsertRows({}, begin, eind);
        m_rijen.insert(begin, eind - begin + 1, Werkrij());
        std::copy(nieuw.begin() + begin, nieuw.begin() + eind + 1, m_rijen.begin() + begin);
        endInsertRows();
    };
    // Only the keys of rows that stay are asked of the places while the steps run.
    const std::optional<QList<int>> anders = volger.volg(m_rijen, m_plaatsen, nieuw);
    if (!anders)
        return false;
    // Rows that stayed still hold their old contents until here.
    for (const int i : *anders)
        m_rijen[i] = nieuw[i];
    meldGewijzigd(*anders);
    return true;
}

void Bibliotheekrijen::meldGewijzigd(const QList<int>& rijen) {
    const int laatste = columnCount() - 1;
    Rijenvolger<Werkrij, &Werkrij::sleutel>::perRun(
        rijen, [&](int van, int tot) { emit dataChanged(index(van, 0), index(tot, laatste)); });
}

QList<int> Bibliotheekrijen::geselecteerdeRijen() const {
    QList<int> uit;
    if (m_overgang) {
        for (const QString& sleutel : m_model.selectie())
            if (const auto plaats = m_plaatsen.constFind(sleutel); plaats != m_plaatsen.cend())
                uit.append(*plaats);
    } else {
        // Built on first need and kept for later calls, so a changed selection or filter costs no
        // new pass over all works.
        if (m_rangen.isEmpty() && !m_model.selectie().isEmpty()) {
            m_rangen.reserve(m_alle.size());
            for (qsizetype i = 0; i < m_alle.size(); ++i)
                m_rangen.insert(m_alle[i].sleutel, i);
        }
        for (const QString& sleutel : m_model.selectie()) {
            const auto rang = m_rangen.constFind(sleutel);
            if (rang == m_rangen.cend())
                continue;
            // With `m_getoond` {2, 5, 9}, rank 5 gives row 1; rank 6 lands on 9, doesn't match and
            // is skipped as a selected work the filters hide.
            const auto plaats = std::lower_bound(m_getoond.cbegin(), m_getoond.cend(), *rang);
            if (plaats != m_getoond.cend() && *plaats == *rang)
                uit.append(int(plaats - m_getoond.cbegin()));
        }
    }
    // The set yields its keys in no fixed order.
    std::sort(uit.begin(), uit.end());
    return uit;
}

// The column of the leading sort key, or -1 when there is no order or its key matches no column.
int Bibliotheekrijen::sorteerkolom() const {
    if (m_model.volgorde().isEmpty())
        return -1;
    const QList<Bibliotheekkolommen::Definitie>& definities = Bibliotheekkolommen::definities();
    for (int i = 0; i < definities.size(); ++i)
        if (definities[i].id == m_model.volgorde().first().kolom)
            return i;
    return -1;
}

Qt::SortOrder Bibliotheekrijen::sorteerrichting() const {
    return m_model.volgorde().isEmpty() || m_model.volgorde().first().oplopend ? Qt::AscendingOrder
                                                                               : Qt::DescendingOrder;
}

int Bibliotheekrijen::rowCount(const QModelIndex& ouder) const {
    // A flat table: no row has children.
    if (ouder.isValid())
        return 0;
    return int(m_overgang ? m_rijen.size() : qsizetype(m_getoond.size()));
}

int Bibliotheekrijen::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(Bibliotheekkolommen::definities().size());
}

QVariant Bibliotheekrijen::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Werkrij& werk = rij(index.row());
    switch (rol) {
    case Qt::DisplayRole:
        return celtekst(werk, Bibliotheekkolommen::definities().at(index.column()).id);
    // The key identifies the work wherever sorting or filtering puts its row.
    case sleutelRol:
        return werk.sleutel;
    default:
        return {};
    }
}

QVariant Bibliotheekrijen::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal || sectie < 0 || sectie >= columnCount())
        return {};
    const Bibliotheekkolommen::Definitie& definitie = Bibliotheekkolommen::definities().at(sectie);
    if (rol == Qt::DisplayRole)
        return definitie.titel;
    if (rol == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    return {};
}

// Moves no rows itself: it hands the new order to the model, and the rows follow through
// `ververs`. An unsortable column leaves the order as it was.
void Bibliotheekrijen::sort(int kolom, Qt::SortOrder richting) {
    if (kolom < 0 || kolom >= columnCount())
        return;
    const QString id = Bibliotheekkolommen::definities().at(kolom).id;
    if (!Werkvolgorde::isSorteerbaar(id))
        return;
    // The clicked column leads; the earlier keys break its ties.
    QList<Werkvolgorde::Sleutel> volgorde{{id, richting == Qt::AscendingOrder}};
    // The clicked column's earlier key is dropped so that it occurs once: titel, componist with a
    // click on componist becomes componist, titel.
    for (const Werkvolgorde::Sleutel& sleutel : m_model.volgorde())
        if (sleutel.kolom != id)
            volgorde.append(sleutel);
    m_model.zetVolgorde(std::move(volgorde));
}
