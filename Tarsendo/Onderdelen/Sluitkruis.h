#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include <functional>

// The small round close button of a sheet; Escape triggers it too.
class Sluitkruis : public Getekendeknop {
    Q_OBJECT

public:
    explicit Sluitkruis(std::function<void()> sluit, QWidget* ouder = nullptr);

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;
};
