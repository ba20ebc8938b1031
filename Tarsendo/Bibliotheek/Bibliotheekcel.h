#pragma once

#include "Kern/Bibliotheek/Werkrij.h"
#include "Tarsendo/Bibliotheek/Lijstcel.h"
#include "Tarsendo/Bibliotheek/Titelcel.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

class Bibliotheekmodel;
class Bibliotheekrijen;
class Rijzweefwachter;

// Draws every cell of the library table from its row (no widget per row: a library may hold
// thousands of works) and takes the clicks on the star and the "…" button itself.
class Bibliotheekcel : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int rand = 8;
    static constexpr int rijhoogte = 26;

    Bibliotheekcel(Bibliotheekmodel& model, const Bibliotheekrijen& rijen, Rijzweefwachter* wachter,
                   QObject* ouder = nullptr);

    static Titelcel titelcel(const Werkrij& rij);
    // For "tags", "opsomming", "instrumenten" and "partituren"; nothing for any other column.
    static std::optional<Lijstcel> lijstcel(const Werkrij& rij, const QString& kolom);
    // The hover help of a cell, empty for none.
    static QString hulp(const Werkrij& rij, const QString& kolom);
    static QRectF inhoud(const QRect& cel) { return QRectF(cel).adjusted(rand, 0, -rand, 0); }
    // The popover's content when `punt` (viewport coordinates) lies in the cell's hover area, with
    // that area; null otherwise.
    static QWidget* ballon(const Werkrij& rij, const QString& kolom, const QRect& cel, const QPoint& punt,
                           QRect* vak);
    // Where the star and the "…" button sit in their cells.
    static QRectF knopvak(const QRect& cel);

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
    bool editorEvent(QEvent* gebeurtenis, QAbstractItemModel* model, const QStyleOptionViewItem& optie,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* beeld, const QStyleOptionViewItem& optie,
                   const QModelIndex& index) override;

signals:
    // The "…" button of a row was clicked: its key (`Werkrij::sleutel`); `plek` is global.
    void meerGevraagd(const QString& sleutel, const QPoint& plek);

private:
    Bibliotheekmodel& m_model;
    const Bibliotheekrijen& m_rijen;
    QPointer<Rijzweefwachter> m_wachter;
};
