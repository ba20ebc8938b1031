#pragma once

#include "Kern/Materiaal/Materiaalmap.h"
#include "Kern/Materiaal/Materiaalstuk.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <optional>

class EigenmateriaalschermModel;

// The visible pieces of the own-material screen as rows for a Qt item view, in the screen's order. It
// follows the screen: a piece that changes updates its row, pieces that come or go are inserted or
// removed where they stand, and the row of the piece that plays follows the player. Only a change of
// many places at once (a filter, a search) starts the rows over.
class Eigenmateriaalrijen : public QAbstractListModel {
    Q_OBJECT

public:
    enum Rol {
        // Kind · date (· folder in "Alles").
        ondertitelRol = Qt::UserRole + 1,
        // A sound's length or playing position; nothing for another kind.
        duurRol,
        idRol,
    };

    explicit Eigenmateriaalrijen(EigenmateriaalschermModel& model, QObject* ouder = nullptr);

    const QList<Materiaalstuk>& stukken() const { return m_stukken; }
    // -1 when the piece is not shown.
    int rij(const QString& id) const { return m_plaatsen.value(id, -1); }

    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;

private:
    void volg();
    // Takes the new rows over row by row; false when their order crosses the old one's.
    bool volgRijen(const QList<Materiaalstuk>& nieuw);
    void telPlaatsen();
    void meldGewijzigd(const QList<int>& rijen, const QList<int>& rollen);

    EigenmateriaalschermModel& m_model;
    QList<Materiaalstuk> m_stukken;
    QHash<QString, int> m_plaatsen;
    // Made when a row is first drawn (null before): the date in words costs more than the rest of the
    // row.
    mutable QStringList m_ondertitels;
    // What every subtitle depends on beside its piece.
    bool m_alles = true;
    QList<Materiaalmap> m_mappen;
    // The piece the player held at the last change, and its position text (null: none).
    QString m_speelt;
    QString m_speelduur;
};
