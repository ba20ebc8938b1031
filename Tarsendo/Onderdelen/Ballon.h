#pragma once

#include <QFrame>

// A popover: a rounded card in its own popup window attached to an anchor. A click outside it or
// Escape closes it, and that click goes no further, so a click on the anchor only closes it. Its
// choice rows (`Keuzeregel`) take the keys of a menu: Down and Up reach the first and the last, the
// arrows go from row to row, and Return chooses, as it presses any button of the popover that has
// the focus.
class Ballon : public QFrame {
    Q_OBJECT

public:
    explicit Ballon(QWidget* ouder);

    // Shows it below the anchor (or above it, for an anchor at the foot of a window), centred on it,
    // wholly on the anchor's screen: on the other side where there is no room (`Schermruimte::bijAnker`).
    void toonBij(QWidget* anker, Qt::Edge kant = Qt::BottomEdge);

signals:
    void gesloten();

protected:
    bool event(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    void pasMaatAan();
};
