#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// One choice in a list of choices (a menu-like popover): a row across the full width of the list,
// its text (and symbol) at the leading edge, lit in the accent colour while the pointer is over it,
// anywhere on the row.
class Keuzeregel : public Getekendeknop {
    Q_OBJECT

public:
    explicit Keuzeregel(const QString& tekst, const QString& symbool = {}, QWidget* ouder = nullptr);

    // A symbol that marks the chosen row keeps its room on the other rows, unseen.
    bool symboolZichtbaar() const { return m_symboolZichtbaar; }
    void zetSymboolZichtbaar(bool zichtbaar);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    qreal focusstraal() const override;

private:
    static constexpr qreal tussenruimte = 6;
    bool m_symboolZichtbaar = true;
};
