#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// A toolbar button in the translucent glass look of the toolbar's menus: its symbol and title on a
// capsule with a faint edge, quieter ink while it cannot be used.
class Glasknop : public Getekendeknop {
    Q_OBJECT

public:
    Glasknop(const QString& titel, const QString& symbool, QWidget* ouder = nullptr);

    // The ink of the label, for the drawing and for tests.
    QColor inkt() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};
