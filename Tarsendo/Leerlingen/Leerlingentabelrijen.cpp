#include "Tarsendo/Leerlingen/Leerlingentabelrijen.h"

#include <algorithm>

using Kolom = LeerlingentabelModel::Kolom;

Leerlingentabelrijen::Leerlingentabelrijen(LeerlingentabelModel& model, QObject* ouder)
    : QAbstractTableModel(ouder), m_model(model) {
    connect(&model, &LeerlingentabelModel::gewijzigd, this, &Leerlingentabelrijen::ververs);
    ververs();
}

Kolom Leerlingentabelrijen::kolom(int kolomnummer) {
    return LeerlingentabelModel::kolommen().at(kolomnummer).kolom;
}

void Leerlingentabelrijen::ververs() {
    QList<Leerlingrij> nieuw = m_model.rijen();
    const bool zelfdeIds =
        nieuw.size() == m_rijen.size() &&
        std::equal(nieuw.cbegin(), nieuw.cend(), m_rijen.cbegin(),
                   [](const Leerlingrij& a, const Leerlingrij& b) { return a.id == b.id; });
    if (!zelfdeIds) {
        beginResetModel();
        m_rijen = std::move(nieuw);
        m_plaats.clear();
        for (int i = 0; i < m_rijen.size(); ++i)
            m_plaats.insert(m_rijen[i].id, i);
        endResetModel();
    } else {
        // The same pupils in the same place: only rows whose texts changed are drawn again, and all of
        // them after a change of the store, which the cells also draw from (the academy's colour).
        const bool alles = m_bronversie != m_model.bronversie();
        const int laatsteKolom = columnCount() - 1;
        int begin = -1;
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
    }
    m_bronversie = m_model.bronversie();
    emit ververst();
}

QString Leerlingentabelrijen::id(const QModelIndex& index) const {
    return index.isValid() && index.row() < m_rijen.size() ? m_rijen[index.row()].id : QString();
}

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
