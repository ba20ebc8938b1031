#pragma once

#include "Kern/Jaarplannen/Jaarplansjabloon.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

class JaarplaninstellingenModel;

// The own templates of the year-plan settings as rows for a Qt item view, in the store's order. It
// follows the page's model: a template that changes updates its row, templates that come or go are
// inserted or removed where they stand, a tick changes its row; only a new order or many runs at once
// start the rows over. Entering or leaving selection mode changes every row (tick in, button out).
class Sjabloonrijen : public QAbstractListModel {
    Q_OBJECT

public:
    enum Rol {
        omschrijvingRol = Qt::UserRole + 1,
        idRol,
        // In selection mode whether the row is ticked; nothing outside it.
        aangevinktRol,
    };

    explicit Sjabloonrijen(JaarplaninstellingenModel& model, QObject* ouder = nullptr);

    const QList<Jaarplansjabloon>& sjablonen() const { return m_sjablonen; }
    bool selecteert() const { return m_selecteert; }
    // -1 when the template has no row.
    int rij(const QString& id) const { return m_plaatsen.value(id, -1); }

    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;

private:
    void volg();
    // Takes the new rows over run by run; false when their order crosses the old one's.
    bool volgRijen(const QList<Jaarplansjabloon>& nieuw);
    void telPlaatsen();
    void meldGewijzigd(QList<int> rijen, const QList<int>& rollen);

    JaarplaninstellingenModel& m_model;
    QList<Jaarplansjabloon> m_sjablonen;
    QHash<QString, int> m_plaatsen;
    // Made when a row is first measured (null before).
    mutable QStringList m_omschrijvingen;
    bool m_selecteert = false;
    QSet<QString> m_selectie;
};
