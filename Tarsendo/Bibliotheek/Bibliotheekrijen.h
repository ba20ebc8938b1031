#pragma once

#include "Kern/Bibliotheek/Werkrij.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

// The library's rows for a Qt item view, in the screen's sort order; one column per column
// definition in table order (the header moves and hides them). Sorting through the view makes the
// clicked column the first key of the screen's order. Whenever the table data may have changed the
// rows follow it in place: rows that a search or filter hides are removed and those it shows again
// inserted, a new order moves the rows (the view keeps its current row and selection on the rows that
// stay), changed rows are announced. Only a new order together with rows that come or go, or a key
// that comes twice, starts the model anew. The view then selects the rows of the selected keys again.
class Bibliotheekrijen : public QAbstractTableModel {
    Q_OBJECT

public:
    // The row's key (`Werkrij::sleutel`): an own work and a colleague's with the same id are two rows.
    static constexpr int sleutelRol = Qt::UserRole;

    explicit Bibliotheekrijen(Bibliotheekmodel& model, QObject* ouder = nullptr);

    const QList<Werkrij>& rijen() const { return m_rijen; }
    // The rows of the screen's selection, ascending.
    QList<int> geselecteerdeRijen() const;
    // The column of the first key, -1 when the order is empty or names no column.
    int sorteerkolom() const;
    Qt::SortOrder sorteerrichting() const;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;
    void sort(int kolom, Qt::SortOrder richting = Qt::AscendingOrder) override;

    void ververs();
    // While the rows follow the model: the selection the view loses on rows that go is no choice of
    // the teacher's.
    bool volgt() const { return m_volgt; }

signals:
    // After the rows followed the model: the view selects `geselecteerdeRijen` again.
    void bijgewerkt();

private:
    // The same rows in another order: moved as one layout change.
    bool herschik(const QList<Werkrij>& nieuw);
    // Rows removed, inserted and updated where they stand.
    bool volg(const QList<Werkrij>& nieuw);
    // One announcement per run of changed rows, over every column.
    void meldGewijzigd(const QList<int>& rijen);

    Bibliotheekmodel& m_model;
    QList<Werkrij> m_rijen;
    QHash<QString, int> m_plaatsen;
    bool m_volgt = false;
};
