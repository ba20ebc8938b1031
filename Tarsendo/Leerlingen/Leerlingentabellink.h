#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// A text button that looks like a link, in callout size and the platform accent: "Wis filters",
// "Alles", "Niets" of the pupils table's bars.
class Leerlingentabellink : public Getekendeknop {
    Q_OBJECT

public:
    explicit Leerlingentabellink(const QString& tekst, QWidget* ouder = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};
