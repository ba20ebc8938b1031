#pragma once

#include <QStyledItemDelegate>

class Administratie;
class Leerlingentabelrijen;

// Draws the cells of the pupils table: the name with its archive symbol, dimmed when the pupil is
// not enrolled in the year in view; the grade in a monospaced face; the academy after its coloured
// dot; every other text on one line, cut off at the end.
class Leerlingentabelcel : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int rand = 8;   // inner margin left and right of a cell
    static constexpr int tussen = 6; // between symbol or dot and text
    static constexpr int stip = 8;   // the academy dot

    Leerlingentabelcel(const Administratie& administratie, const Leerlingentabelrijen& rijen,
                       QObject* ouder = nullptr);

    static QFont leerjaarletters();
    // Where the archive symbol of a name cell sits.
    static QRectF symboolvak(const QRect& cel);

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* beeld, const QStyleOptionViewItem& optie,
                   const QModelIndex& index) override;

private:
    const Administratie& m_administratie;
    const Leerlingentabelrijen& m_rijen;
};
