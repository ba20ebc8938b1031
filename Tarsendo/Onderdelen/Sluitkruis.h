#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include <functional>

// The small round close button of a sheet; Escape triggers it too.
class Sluitkruis : public Getekendeknop {
    Q_OBJECT

public:
    explicit Sluitkruis(std::function<void()> sluit, QWidget* ouder = nullptr);

    // A sheet's head row: `kop` (a `Bladkop`) fills it, the cross ("sluit") sits at its top right.
    static QWidget* metKop(QWidget* kop, std::function<void()> sluit);

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;
};
