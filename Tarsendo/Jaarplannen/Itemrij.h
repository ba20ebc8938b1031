#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/ItemrijModel.h"

#include <QHash>
#include <QStyledItemDelegate>

#include <optional>

class ItemlijstModel;

// Draws one line of the items list (`Itemrijen`): the tick in selection mode, the title wrapped over
// as many lines as it needs, the one-line subtitle, the goal codes in a flow, the period, and outside
// selection mode the buttons to move the item up or down and to remove it, faint until the pointer is
// over the row, and the chevron. A ticked row is highlighted; the landing marker of a drag stands on
// the row's top edge. The list's view hands the clicks on its buttons and the hover over its codes.
class Itemrij : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Knop { omhoog, omlaag, weg };
    static constexpr int knopmaat = 20;
    // The rows stand this far in from the view's sides; their highlight reaches 6 beyond the text.
    static constexpr int inspringing = 14;

    Itemrij(const ItemlijstModel& lijst, QObject* ouder = nullptr);

    // Where the parts of a row drawn in `rij` lie; a button is null in selection mode.
    QRect knop(const QRect& rij, const QModelIndex& index, Knop soort) const;
    QRect titel(const QRect& rij, const QModelIndex& index) const;
    QList<std::pair<QRect, Onderwijsdoel>> codes(const QRect& rij, const QModelIndex& index) const;
    // The tooltip at that point of the row, if any.
    std::optional<QString> tip(const QRect& rij, const QModelIndex& index, QPoint plek) const;

    // The row under the pointer (-1: none) and the button under it, pressed or not.
    void zetErboven(int rij, std::optional<Knop> knop, bool ingedrukt);
    int erboven() const { return m_erboven; }
    // The current row is marked only while the keys move it, not after a click or on opening.
    void zetToetsfocus(bool aan) { m_toetsfocus = aan; }
    // The opacity of the row's buttons: full under the pointer, faint elsewhere.
    qreal knopdekking(int rij) const { return rij == m_erboven ? 1.0 : 0.3; }

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* weergave, const QStyleOptionViewItem& optie,
                   const QModelIndex& index) override;

private:
    // A row's height at a width, kept while the row shows the same: laying 200 rows out measures
    // every title otherwise, at each change of one of them.
    struct Hoogte {
        std::optional<ItemrijModel> rij;
        int breedte = 0;
        int hoogte = 0;
    };

    const ItemlijstModel& m_lijst;
    mutable QHash<QString, Hoogte> m_hoogtes;
    int m_erboven = -1;
    std::optional<Knop> m_knop;
    bool m_ingedrukt = false;
    bool m_toetsfocus = false;
};
