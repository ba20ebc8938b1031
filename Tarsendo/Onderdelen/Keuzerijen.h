#pragma once

#include "Tarsendo/Onderdelen/Keuzerij.h"

#include <QAbstractListModel>
#include <QHash>

// The rows of a picker's list. A new list of rows is followed in place: the runs of rows that went
// are removed, those that came are inserted, and only the rows that changed are announced, so a tick
// reaches its own row alone; a new order, or the same id twice, starts the list anew.
class Keuzerijen : public QAbstractListModel {
    Q_OBJECT

public:
    // Announced with the rows whose height may have changed (another number of ticks, a line more or
    // less): the view lays its rows out again only then.
    static constexpr int hoogteRol = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    const QList<Keuzerij>& rijen() const { return m_rijen; }
    const Keuzerij& rij(int plaats) const { return m_rijen.at(plaats); }
    // The place of the row with that id; -1 without one.
    int plaatsVan(const QString& id) const { return m_plaatsen.value(id, -1); }
    void zet(QList<Keuzerij> nieuw);

    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<Keuzerij> m_rijen;
    QHash<QString, int> m_plaatsen;
};
