/*
 * Keeps a copy of the list's rows and brings it in step with the list through the narrowest Qt
 * model signals that fit, so that views can keep their selection and scroll position. Each change
 * of the list runs volg, which matches rows by id in a fixed order: remove what is gone, reorder
 * what stays, insert what is new, then refresh the contents. Each step relies on the one before
 * it, and m_rijen changes only between the begin and end calls or layout signals that announce it,
 * apart from contents replaced in place.
 */
#include "Tarsendo/Jaarplannen/Itemrijen.h"

#include "Tarsendo/Jaarplannen/ItemlijstModel.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

QStringList idsVan(const QList<ItemrijModel>& rijen) {
    QStringList ids;
    ids.reserve(rijen.size());
    for (const ItemrijModel& rij : rijen)
        ids.append(rij.id());
    return ids;
}

} // namespace

Itemrijen::Itemrijen(ItemlijstModel& model, QObject* ouder)
    : QAbstractListModel(ouder), m_model(model), m_rijen(model.rijen()) {
    connect(&model, &ItemlijstModel::gewijzigd, this, &Itemrijen::volg);
}

// A linear search; when an id occurs twice the first row wins.
int Itemrijen::rij(const QString& id) const {
    for (int i = 0; i < m_rijen.size(); ++i)
        if (m_rijen.at(i).id() == id)
            return i;
    return -1;
}

int Itemrijen::rowCount(const QModelIndex& ouder) const {
    // A valid parent is a row, and rows have no children in a flat list.
    return ouder.isValid() ? 0 : int(m_rijen.size());
}

QVariant Itemrijen::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_rijen.size())
        return {};
    const ItemrijModel& rij = m_rijen.at(index.row());
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return rij.titel();
    case Qt::ToolTipRole:
        return rij.titeltip();
    default:
        return {};
    }
}

void Itemrijen::volg() {
    const QList<ItemrijModel> nieuw = m_model.rijen();
    const QStringList ids = idsVan(nieuw);
    // A set drops duplicates, so a smaller size means a repeated id. The steps below find rows by
    // id and could not tell such rows apart.
    if (QSet<QString>(ids.cbegin(), ids.cend()).size() != ids.size()) {
        // The same id twice: the rows take the items as they are.
        beginResetModel();
        m_rijen = nieuw;
        endResetModel();
        return;
    }
    haalWeg(nieuw);
    zetInVolgorde(nieuw);
    voegToe(nieuw);
    // Now in the same order with the same ids: what changed of the rows that stayed, one announcement
    // per run of neighbouring rows.
    for (int i = 0; i < m_rijen.size();) {
        // Compares the whole row, its place flags included: an item added at the end also changes
        // the row that was last before, because that one can now move down.
        if (m_rijen.at(i) == nieuw.at(i)) {
            ++i;
            continue;
        }
        int eind = i;
        while (eind + 1 < m_rijen.size() && m_rijen.at(eind + 1) != nieuw.at(eind + 1))
            ++eind;
        for (int j = i; j <= eind; ++j)
            m_rijen[j] = nieuw.at(j);
        // Sent after the run is copied, since views may read the rows at once. No roles are named,
        // which tells Qt that any of them may have changed.
        emit dataChanged(index(i), index(eind));
        i = eind + 1;
    }
}

void Itemrijen::haalWeg(const QList<ItemrijModel>& nieuw) {
    const QStringList blijft = idsVan(nieuw);
    const QSet<QString> blijvend(blijft.cbegin(), blijft.cend());
    // Goes from the end to the start, so a removal never shifts the rows still to be looked at.
    // With A B C D of which A and D stay, D is passed, C and B go as the one run 1 to 2, and the
    // walk goes on at row 0.
    for (int eind = int(m_rijen.size()) - 1; eind >= 0;) {
        if (blijvend.contains(m_rijen.at(eind).id())) {
            --eind;
            continue;
        }
        int begin = eind;
        while (begin > 0 && !blijvend.contains(m_rijen.at(begin - 1).id()))
            --begin;
        beginRemoveRows({}, begin, eind);
        m_rijen.remove(begin, eind - begin + 1);
        endRemoveRows();
        eind = begin - 1;
    }
}

void Itemrijen::zetInVolgorde(const QList<ItemrijModel>& nieuw) {
    // The order the rows that stay take among themselves.
    const QStringList nu = idsVan(m_rijen);
    const QSet<QString> aanwezig(nu.cbegin(), nu.cend());
    QStringList doel;
    for (const ItemrijModel& rij : nieuw)
        if (aanwezig.contains(rij.id()))
            doel.append(rij.id());
    if (doel == nu)
        return;
    // Leaves out the equal head and tail, so only the stretch that differs is looked at. From A B
    // C D E to A C D B E, begin is 1 and eind is 3.
    int begin = 0;
    while (nu.at(begin) == doel.at(begin))
        ++begin;
    int eind = int(nu.size()) - 1;
    while (nu.at(eind) == doel.at(eind))
        --eind;
    const auto rijen = [this](int i) { return m_rijen.begin() + i; };
    // One row up or down, or past several: a move of one row.
    if (doel.at(eind) == nu.at(begin) && nu.mid(begin + 1, eind - begin) == doel.mid(begin, eind - begin) &&
        beginMoveRows({}, begin, begin, {}, eind + 1)) {
        std::rotate(rijen(begin), rijen(begin + 1), rijen(eind + 1));
        endMoveRows();
        return;
    }
    // The mirror case, the bottom row of the stretch going to its top: B C D became D B C. Moving
    // up, the destination is begin itself.
    if (doel.at(begin) == nu.at(eind) && nu.mid(begin, eind - begin) == doel.mid(begin + 1, eind - begin) &&
        beginMoveRows({}, eind, eind, {}, begin)) {
        std::rotate(rijen(begin), rijen(eind), rijen(eind + 1));
        endMoveRows();
        return;
    }
    // Any other order: one change of layout, the views' indexes following their items.
    QHash<QString, int> oudePlaatsen;
    for (int i = 0; i < nu.size(); ++i)
        oudePlaatsen.insert(nu.at(i), i);
    QHash<QString, int> nieuwePlaatsen;
    for (int i = 0; i < doel.size(); ++i)
        nieuwePlaatsen.insert(doel.at(i), i);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Asked for after the signal above, because views may store persistent indexes in answer to
    // it, and those must be moved along too.
    const QModelIndexList oud = persistentIndexList();
    QModelIndexList naar;
    // From old row to id to new row: when A B C becomes C B A, an index on row 0 goes to row 2.
    // `nu` still holds the old order here.
    for (const QModelIndex& index : oud)
        naar.append(index.isValid() ? this->index(nieuwePlaatsen.value(nu.at(index.row()))) : QModelIndex());
    QList<ItemrijModel> geordend;
    geordend.reserve(m_rijen.size());
    for (const QString& id : std::as_const(doel))
        geordend.append(m_rijen.at(oudePlaatsen.value(id)));
    m_rijen = std::move(geordend);
    // Has to come before layoutChanged, when views pick their indexes up again.
    changePersistentIndexList(oud, naar);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void Itemrijen::voegToe(const QList<ItemrijModel>& nieuw) {
    const QStringList nu = idsVan(m_rijen);
    QSet<QString> aanwezig(nu.cbegin(), nu.cend());
    // Goes from the start to the end, so all rows before `plaats` already stand as in `nieuw` and
    // a place there is also the row to insert at. With A D present and A B C D wanted, B and C go
    // in as one run at 1 to 2. This needs the rows that stay to be in their new order already.
    for (int plaats = 0; plaats < nieuw.size();) {
        if (aanwezig.contains(nieuw.at(plaats).id())) {
            ++plaats;
            continue;
        }
        int eind = plaats;
        while (eind + 1 < nieuw.size() && !aanwezig.contains(nieuw.at(eind + 1).id()))
            ++eind;
        beginInsertRows({}, plaats, eind);
        for (int i = plaats; i <= eind; ++i) {
            m_rijen.insert(i, nieuw.at(i));
            aanwezig.insert(nieuw.at(i).id());
        }
        endInsertRows();
        plaats = eind + 1;
    }
}
