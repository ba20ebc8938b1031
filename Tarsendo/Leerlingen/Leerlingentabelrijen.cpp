/*
 * Keeps a copy of the table model's rows and tells the view as little as possible when they
 * change. Each gewijzigd runs ververs: volg removes and inserts rows, or a reset replaces them
 * all, then dataChanged covers the rows whose content differs, and ververst closes the round. Rows
 * are matched by id, so ids must be unique.
 */
#include "Tarsendo/Leerlingen/Leerlingentabelrijen.h"

#include <QSet>

using Kolom = LeerlingentabelModel::Kolom;

Leerlingentabelrijen::Leerlingentabelrijen(LeerlingentabelModel& model, QObject* ouder)
    : QAbstractTableModel(ouder), m_model(model) {
    connect(&model, &LeerlingentabelModel::gewijzigd, this, &Leerlingentabelrijen::ververs);
    ververs();
}

// nummer() goes the other way by casting the enum, so the order of Kolom and that of kolommen()
// must agree. The number must be in range.
Kolom Leerlingentabelrijen::kolom(int kolomnummer) {
    return LeerlingentabelModel::kolommen().at(kolomnummer).kolom;
}

void Leerlingentabelrijen::ververs() {
    QList<Leerlingrij> nieuw = m_model.rijen();
    // Raised before the first row signal, since the view may alter its selection on those, and
    // lowered before ververst, so its listeners see a finished update.
    m_werktBij = true;
    const bool herbegonnen = !volg(nieuw);
    if (herbegonnen) {
        beginResetModel();
        m_rijen = std::move(nieuw);
        endResetModel();
        nieuw.clear(); // a reset draws every row: nothing left to compare
    }
    // Rebuilt once the rows have their final places; every removal or insertion may shift the ones
    // after it.
    m_plaats.clear();
    for (int i = 0; i < m_rijen.size(); ++i)
        m_plaats.insert(m_rijen[i].id, i);
    // The same pupils in the same place now: only rows whose texts changed are drawn again, and all of
    // them after a change of the store, which the cells also draw from (the academy's colour).
    const bool alles = m_bronversie != m_model.bronversie();
    const int laatsteKolom = columnCount() - 1;
    int begin = -1;
    // Runs one step past the end to close a run that reaches the last row: with rows 2 and 3 of 4
    // changed, r = 4 reports 2 to 3. After a reset the list is empty and nothing is reported.
    for (int r = 0; r <= int(nieuw.size()); ++r) {
        const bool anders = r < nieuw.size() && (alles || !(nieuw[r] == m_rijen[r]));
        if (anders && begin < 0)
            begin = r;
        if (!anders && begin >= 0) {
            for (int i = begin; i < r; ++i)
                m_rijen[i] = std::move(nieuw[i]);
            emit dataChanged(index(begin, 0), index(r - 1, laatsteKolom));
            begin = -1;
        }
    }
    m_bronversie = m_model.bronversie();
    m_werktBij = false;
    emit ververst();
}

// From A B C D to A C E D: B is removed, then E is inserted at 2. From A B to B A the order check
// fails before anything is touched.
bool Leerlingentabelrijen::volg(const QList<Leerlingrij>& nieuw) {
    QSet<QString> oud;
    for (const Leerlingrij& r : std::as_const(m_rijen))
        oud.insert(r.id);
    QSet<QString> straks;
    for (const Leerlingrij& r : nieuw)
        straks.insert(r.id);
    // The rows that stay must keep their order; another order is a reset.
    qsizetype j = 0;
    for (const Leerlingrij& r : std::as_const(m_rijen)) {
        if (!straks.contains(r.id))
            continue;
        while (j < nieuw.size() && !oud.contains(nieuw[j].id))
            ++j;
        if (j == nieuw.size() || nieuw[j].id != r.id)
            return false;
        ++j;
    }
    // Rows that go, from the end so that the places before them hold; then rows that come.
    for (int r = int(m_rijen.size()) - 1; r >= 0;) {
        if (straks.contains(m_rijen[r].id)) {
            --r;
            continue;
        }
        // Neighbouring rows go in one removal: if 3 to 5 leave, r stops at 2 and three rows from 3
        // are removed.
        const int eind = r;
        while (r >= 0 && !straks.contains(m_rijen[r].id))
            --r;
        beginRemoveRows({}, r + 1, eind);
        m_rijen.remove(r + 1, eind - r);
        endRemoveRows();
    }
    for (int i = 0; i < nieuw.size();) {
        if (oud.contains(nieuw[i].id)) {
            ++i;
            continue;
        }
        const int begin = i;
        while (i < nieuw.size() && !oud.contains(nieuw[i].id))
            ++i;
        beginInsertRows({}, begin, i - 1);
        // Going upwards, all places before this one already match the new list, so an index there
        // is also the right index here.
        for (int k = begin; k < i; ++k)
            m_rijen.insert(k, nieuw[k]);
        endInsertRows();
    }
    return true;
}

QString Leerlingentabelrijen::id(const QModelIndex& index) const {
    return index.isValid() && index.row() < m_rijen.size() ? m_rijen[index.row()].id : QString();
}

// A flat table: a valid parent has no rows or columns under it.
int Leerlingentabelrijen::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(m_rijen.size());
}

int Leerlingentabelrijen::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(LeerlingentabelModel::kolommen().size());
}

QVariant Leerlingentabelrijen::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_rijen.size())
        return {};
    const Leerlingrij& r = m_rijen[index.row()];
    const Kolom k = kolom(index.column());
    switch (rol) {
    case Qt::DisplayRole:
        // The text shown is the value sorted on; the delegate measures its cells by it too.
        return LeerlingentabelModel::sorteerwaarde(r, k);
    case Qt::ToolTipRole:
        return k == Kolom::naam ? QVariant(m_model.naamTooltip(r)) : QVariant();
    default:
        return {};
    }
}

QVariant Leerlingentabelrijen::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole || sectie < 0 || sectie >= columnCount())
        return {};
    return LeerlingentabelModel::kolommen().at(sectie).titel;
}
