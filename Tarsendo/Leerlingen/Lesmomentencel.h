#pragma once

#include "Kern/Leerlingen/Leerlingrij.h"

#include <QFrame>
#include <QWidget>

class QGridLayout;

// The "Lesmomenten" cell of the pupils table: all of the row's hours on one line, cut off at the
// end; while the pointer rests on it, a popup lists the hours one per line (when, subject, place).
class Lesmomentencel : public QWidget {
    Q_OBJECT

public:
    explicit Lesmomentencel(Leerlingrij rij, QWidget* ouder = nullptr);
    ~Lesmomentencel() override;

    const Leerlingrij& rij() const { return m_rij; }
    // A rebuilt row: the new text and, while open, the new hours in the popup.
    void zetRij(Leerlingrij rij);
    bool toont() const { return m_toont; }
    // The popup window; null until first opened.
    QFrame* popup() const { return m_popup; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void open();
    void sluit();
    void vulPopup();
    void plaatsPopup();

    Leerlingrij m_rij;
    bool m_toont = false;
    QFrame* m_popup = nullptr;
    QGridLayout* m_rooster = nullptr;
};
