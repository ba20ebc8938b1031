#pragma once

#include <QStyledItemDelegate>

class Eigenmateriaalbeelden;

// Draws one row of the own-material list as every material row looks: the divider above all but the
// first, the 30-point thumbnail, the name cut off in the middle over kind · date (· folder) cut off
// at the end, and at the end a sound's time and the round "Meer" button. The title's tooltip says what
// a click does.
class Eigenmateriaalrij : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int knopmaat = 22;

    Eigenmateriaalrij(Eigenmateriaalbeelden& beelden, QObject* ouder = nullptr);

    // Where the parts of a row drawn in `rij` lie.
    static QRect menuknop(const QRect& rij);
    static QRect miniatuur(const QRect& rij);
    QRect titel(const QRect& rij, const QModelIndex& index) const;

    // The pointer over a row's "Meer" button (-1: none), pressed or not.
    void zetKnop(int rij, bool ingedrukt);
    // The current row is marked only while the keys move it, not after a click or on opening.
    void zetToetsfocus(bool aan) { m_toetsfocus = aan; }
    // The step of the wheels of thumbnails still on their way.
    void zetWielstap(int stap) { m_wielstap = stap; }

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* weergave, const QStyleOptionViewItem& optie,
                   const QModelIndex& index) override;

private:
    Eigenmateriaalbeelden& m_beelden;
    int m_knoprij = -1;
    bool m_ingedrukt = false;
    int m_wielstap = 0;
    bool m_toetsfocus = false;
};
