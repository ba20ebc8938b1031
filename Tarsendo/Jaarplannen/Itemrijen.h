#pragma once

#include "Tarsendo/Jaarplannen/ItemrijModel.h"

#include <QAbstractListModel>
#include <QList>

class ItemlijstModel;

// The items of the list face as rows for a Qt item view, in the items' order. It follows the list: an
// item that changes updates its row, items that come or go are inserted or removed in place, an item
// moved up or down moves its row, and a new order of many (the alphabet, several dragged at once)
// reaches the view as one change of layout. The rows are never started over.
class Itemrijen : public QAbstractListModel {
    Q_OBJECT

public:
    explicit Itemrijen(ItemlijstModel& model, QObject* ouder = nullptr);

    const QList<ItemrijModel>& rijen() const { return m_rijen; }
    // -1 when the item is not listed.
    int rij(const QString& id) const;

    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;

private:
    void volg();
    void haalWeg(const QList<ItemrijModel>& nieuw);
    void zetInVolgorde(const QList<ItemrijModel>& nieuw);
    void voegToe(const QList<ItemrijModel>& nieuw);

    ItemlijstModel& m_model;
    QList<ItemrijModel> m_rijen;
};
