#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws one own template of the year-plan settings as its row looks: the divider above all but the
// first, the name over its description wrapped at the row's width, and at the end the "Meer" button
// and a chevron; in selection mode the tick before the texts instead of button and chevron. A row is
// as tall as its wrapped description.
class Sjabloonrij : public QStyledItemDelegate {
    Q_OBJECT

public:
    // As the tool button the rows had.
    static constexpr int knopmaat = 23;

    // The view whose viewport's width the rows wrap at.
    explicit Sjabloonrij(QAbstractItemView& weergave);

    // Where a row's parts lie when it is drawn in `rij`; the button is null in selection mode.
    static QRect menuknop(const QRect& rij, const QModelIndex& index);
    static QRect vinkje(const QRect& rij, const QModelIndex& index);
    // The height of a row at the given width of the view.
    int hoogte(const QModelIndex& index, int breedte) const;

    // The pointer over a row's "Meer" button (-1: none), pressed or not.
    void zetKnop(int rij, bool ingedrukt);
    // The current row is marked only while the keys move it.
    void zetToetsfocus(bool aan) { m_toetsfocus = aan; }

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
    // After a change of the letters.
    void vergeetHoogtes();

private:
    QAbstractItemView& m_weergave;
    int m_knoprij = -1;
    bool m_ingedrukt = false;
    bool m_toetsfocus = false;
    // The wrapped height of each description per text width: many templates share theirs, a layout of
    // thousands of rows asks for each again, and the page's scroll area asks at two widths (with and
    // without its scroll bar) by turns.
    mutable QHash<int, QHash<QString, int>> m_hoogtes;
    mutable int m_naamhoogte = -1;
};
