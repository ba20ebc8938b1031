#pragma once

#include <QObject>
#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Shades the row of a table under the pointer: it follows the pointer, goes when the pointer leaves,
// and is never drawn on a selected row. Rows are shaded by a `Zweefdelegaat` (or one derived from it).
class Rijzweefwachter : public QObject {
    Q_OBJECT

public:
    explicit Rijzweefwachter(QAbstractItemView* tabel);

    // The shaded row, or -1.
    int rij() const { return m_rij; }
    // Works out the row again from the pointer's current place.
    void werkBij();
    static QColor kleur();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void zet(int rij);

    QPointer<QAbstractItemView> m_tabel;
    int m_rij = -1;
};

// Draws the hover shading behind a row's cells, then the cells as usual.
class Zweefdelegaat : public QStyledItemDelegate {
    Q_OBJECT

public:
    Zweefdelegaat(Rijzweefwachter* wachter, QObject* ouder = nullptr);
    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;

private:
    QPointer<Rijzweefwachter> m_wachter;
};
