#pragma once

#include "Kern/Bibliotheek/Werkrij.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include <optional>
#include <vector>

// The library's rows for a Qt item view, in the screen's sort order; one column per column
// definition in table order (the header moves and hides them). Sorting through the view makes the
// clicked column the first key of the screen's order. The model holds every offered work in the
// screen's order (`Kastcache::Geordend`) and shows those that pass the search and filters: a search
// or filter only removes and inserts runs of shown rows, as a filter proxy does, and copies no row.
// A new order or a change in the store follows in place too: a new order moves the rows as one layout
// change, rows that come or go are removed and inserted, changed rows are announced (the view keeps its
// current row and selection on the rows that stay); only a new order together with rows that come or
// go, or a key that comes twice, starts the model anew. The view then selects the rows of the selected
// keys again.
class Bibliotheekrijen : public QAbstractTableModel {
    Q_OBJECT

public:
    // The row's key (`Werkrij::sleutel`): an own work and a colleague's with the same id are two rows.
    static constexpr int sleutelRol = Qt::UserRole;

    explicit Bibliotheekrijen(Bibliotheekmodel& model, QObject* ouder = nullptr);

    // The shown row `nummer`, below `rowCount()`.
    const Werkrij& rij(int nummer) const {
        return m_overgang ? m_rijen[nummer] : m_alle[m_getoond[size_t(nummer)]];
    }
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
    // The same ordered rows, others shown: runs of rows removed and inserted.
    void toon(const std::vector<qsizetype>& getoond);
    // Another order or other rows, followed through `m_rijen` by key.
    void volgAnders(const QList<Werkrij>& nieuw);
    // The same rows in another order: moved as one layout change.
    bool herschik(const QList<Werkrij>& nieuw);
    // Rows removed, inserted and updated where they stand.
    bool volg(const QList<Werkrij>& nieuw);
    // One announcement per run of changed rows, over every column.
    void meldGewijzigd(const QList<int>& rijen);

    Bibliotheekmodel& m_model;
    // Every offered work in the order, of one generation; the shown rows are these at `m_getoond`,
    // ascending.
    QList<Werkrij> m_alle;
    std::vector<qsizetype> m_getoond;
    std::optional<quint64> m_generatie;
    // Per key its place in `m_alle`, made when the selection is first asked of a generation.
    mutable QHash<QString, qsizetype> m_rangen;
    // Only while another generation is followed: the shown rows themselves, and their places by key.
    bool m_overgang = false;
    QList<Werkrij> m_rijen;
    QHash<QString, int> m_plaatsen;
    bool m_volgt = false;
};
