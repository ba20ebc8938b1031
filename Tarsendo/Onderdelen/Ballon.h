#pragma once

#include <QFrame>

// A popover: a rounded card in its own popup window attached to an anchor. A click outside it or
// Escape closes it, and that click goes no further, so a click on the anchor only closes it.
class Ballon : public QFrame {
    Q_OBJECT

public:
    explicit Ballon(QWidget* ouder);

    // Shows it below the anchor, centred on it, kept on the anchor's screen.
    void toonBij(QWidget* anker);

signals:
    void gesloten();

protected:
    bool event(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;
};
