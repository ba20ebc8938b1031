#pragma once

#include "Tarsendo/Onderdelen/Toetsrijenlijst.h"

#include <optional>

// A list of delegate-drawn rows that each carry a "Meer" button: the pointer over the button lights it,
// a press shows it pressed, and a click on it opens the row's menu under it; a click elsewhere on a row
// opens it. A press that starts on the button and ends off it does nothing. A list whose rows can be
// dragged says so in `kanSlepen`: a press moved more than 3 points off the button then drags.
class Meerknoplijst : public Toetsrijenlijst {
public:
    explicit Meerknoplijst(QWidget* ouder = nullptr);

protected:
    // The row's button, in the viewport; empty where the row has none.
    virtual QRect meerknop(const QModelIndex& index) const = 0;
    // The delegate draws `rij`'s button lit (or pressed), no other.
    virtual void toonMeerknop(int rij, bool ingedrukt) = 0;
    virtual void meerGeklikt(const QModelIndex& index, const QRect& knop) = 0;
    virtual void rijGeklikt(const QModelIndex& index) = 0;
    virtual bool kanSlepen() const { return false; }
    virtual void sleep(int rij) { Q_UNUSED(rij) }

    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;

private:
    // Lights `rij`'s button and no other; -1 lights none.
    void toonKnop(int rij, bool ingedrukt);
    bool opKnop(const QModelIndex& index, const QPoint& plek) const;

    std::optional<QPoint> m_neer;
    int m_drukrij = -1;
    bool m_opKnop = false;
    int m_knoprij = -1;
    bool m_ingedrukt = false;
};
