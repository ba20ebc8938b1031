#include "Tarsendo/Leerlingen/Leerlingentabelrijen.h"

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
    beginResetModel();
    m_rijen = m_model.rijen();
    m_plaats.clear();
    for (int i = 0; i < m_rijen.size(); ++i)
        m_plaats.insert(m_rijen[i].id, i);
    endResetModel();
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
