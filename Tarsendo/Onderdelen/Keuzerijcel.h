#pragma once

#include "Tarsendo/Onderdelen/Keuzerij.h"

#include <QRectF>
#include <QStyledItemDelegate>

// Draws a row of a picker's list (`Keuzerij`) in one of three looks, and says where its parts stand:
// - `keuzes`, a list of choices in a popover: the row lit where the keys or the pointer are, the chosen
//   one's check mark in a column of its own, the name and after it what `bij` holds;
// - `tabel`, the rows of a sheet: a line above every row but the first, the name over the line under
//   it, a status pill, and at the end the labelled tick boxes, the button or the orange word; a tick
//   without a label stands before the name;
// - `regels`, a short list of lines in a small box: the tick, the name and after it what `bij` holds,
//   on one line, 3 apart.
// The parts of a row are its ticks, in order, then its button; the keys go from part to part.
class Keuzerijcel : public QStyledItemDelegate {
public:
    enum class Soort { keuzes, tabel, regels };

    // What the view shows of the keys and the pointer.
    struct Stand {
        // The row and part the keys are on; the ring shows only while the keys moved there.
        int rij = -1;
        int deel = -1;
        bool toetsring = false;
        // The row and part under the pointer, and whether it is pressed.
        int erbovenRij = -1;
        int erbovenDeel = -1;
        bool ingedrukt = false;
        // The check-mark column of a list of choices.
        bool metVink = false;
    };

    Keuzerijcel(Soort soort, QObject* ouder = nullptr);

    Soort soort() const { return m_soort; }
    void zetStand(const Stand& stand) { m_stand = stand; }
    const Stand& stand() const { return m_stand; }

    // A row's parts: its ticks, then its button.
    static int aantalDelen(const Keuzerij& rij);
    // The part at `plek` of the row drawn in `vak`: the tick before the name takes the whole row;
    // -1 off every part.
    int deelOp(const QRect& vak, const Keuzerij& rij, bool eerste, const QPoint& plek) const;
    // Where a part stands in the row drawn in `vak`: a tick with its label, the button.
    QRect deelvak(const QRect& vak, const Keuzerij& rij, bool eerste, int deel) const;
    // The height of a row of choices, the same for all.
    static int keuzehoogte();
    // The height of a line of `regels`, the same for all.
    int regelhoogte() const;

    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;

private:
    // The heights and widths every row is made of, measured once.
    struct Maten {
        qreal naam = 0;
        qreal onder = 0;
        qreal vink = 0;
        qreal vinkregel = 0;
        qreal labelruimte = 0;
        qreal knop = 0;
        qreal pil = 0;
        qreal regel = 0;
    };
    struct Indeling;
    qreal tekstblok(const Keuzerij& rij) const;
    qreal eindblok(const Keuzerij& rij) const;
    Indeling indeling(const QRect& vak, const Keuzerij& rij, bool eerste) const;
    void tekenKeuze(QPainter& schilder, const QStyleOptionViewItem& optie, const Keuzerij& rij,
                    bool licht) const;
    void tekenTabelrij(QPainter& schilder, const QStyleOptionViewItem& optie, const Keuzerij& rij,
                       int plaats) const;
    void tekenRegel(QPainter& schilder, const QStyleOptionViewItem& optie, const Keuzerij& rij,
                    int plaats) const;

    Soort m_soort;
    Maten m_maten;
    Stand m_stand;
};
