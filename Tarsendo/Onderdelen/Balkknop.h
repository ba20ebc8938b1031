#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// The small button of a bar at the foot or top of a screen: the label in callout on a light tile
// with 7-point corners, a fine border and a faint shadow; dimmed while pressed or disabled. A red
// title marks a destructive action; `pijl` adds a small chevron for a button that opens a choice.
class Balkknop : public Getekendeknop {
    Q_OBJECT

public:
    struct Stijl {
        bool rood = false;
        bool pijl = false;
    };

    explicit Balkknop(const QString& tekst, const QString& symbool = {}, QWidget* ouder = nullptr);
    Balkknop(const QString& tekst, const QString& symbool, Stijl stijl, QWidget* ouder = nullptr);

    const Stijl& stijl() const { return m_stijl; }
    void zetStijl(Stijl stijl);

    // The look, for the drawing and for tests. Enabled is read through the parents, like the
    // environment's enabled state.
    QColor tegel() const;
    QColor rand() const;
    QColor inkt() const;
    qreal dekking() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr qreal straal = 7;
    static constexpr qreal tussenruimte = 6;
    static constexpr qreal zijruimte = 11;
    static constexpr qreal hoogteruimte = 5;

protected:
    void paintEvent(QPaintEvent*) override;
    QRectF focusvak() const override;
    qreal focusstraal() const override { return straal; }
    bool hitButton(const QPoint& punt) const override;

private:
    QSizeF pijlmaat() const;

    Stijl m_stijl;
};
