#pragma once

#include "Kern/Leerlingen/Leerlingrij.h"
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"

#include <QAbstractTableModel>
#include <QHash>

// The visible rows of the pupils table for a Qt item view, in the table model's order; one column
// per table column in the default order (the header moves and hides them). Taken anew from the
// table model whenever it changes. Rows that go or come while the others keep their order are
// reported as such, as a filter proxy does, and a key in the search that keeps the same rows lays
// out and draws nothing; only another order resets the view.
class Leerlingentabelrijen : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Leerlingentabelrijen(LeerlingentabelModel& model, QObject* ouder = nullptr);

    static LeerlingentabelModel::Kolom kolom(int kolomnummer);
    static int nummer(LeerlingentabelModel::Kolom kolom) { return int(kolom); }

    const QList<Leerlingrij>& rijen() const { return m_rijen; }
    const Leerlingrij& rij(int rij) const { return m_rijen.at(rij); }
    // -1 for an id without a visible row.
    int rijVan(const QString& id) const { return m_plaats.value(id, -1); }
    QString id(const QModelIndex& index) const;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;

    void ververs();
    // While the rows follow a change: what the view's selection does then is no teacher's choice.
    bool werktBij() const { return m_werktBij; }

signals:
    // After every change of the table model, whether or not the rows changed.
    void ververst();

private:
    // Brings the rows to `nieuw` by removing and inserting; false, with nothing changed, when the rows
    // that stay would change order.
    bool volg(const QList<Leerlingrij>& nieuw);

    LeerlingentabelModel& m_model;
    QList<Leerlingrij> m_rijen;
    QHash<QString, int> m_plaats;
    qint64 m_bronversie = -1;
    bool m_werktBij = false;
};
