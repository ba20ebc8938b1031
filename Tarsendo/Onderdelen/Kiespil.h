#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// A pill that is on or off: 26 points high, in the accent colours while on (checked).
class Kiespil : public Getekendeknop {
    Q_OBJECT

public:
    explicit Kiespil(const QString& tekst, const QString& symbool = {}, QWidget* ouder = nullptr);

    QColor inkt() const;
    qreal dekking() const { return isEnabled() ? 1.0 : 0.5; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};
