#pragma once

#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <QWidget>

// The hours at the left of the week grid, "07:00" to "22:00", each just below the line of its hour.
class Tijdkolom : public QWidget {
    Q_OBJECT

public:
    explicit Tijdkolom(QWidget* ouder = nullptr);

    void zetMaten(const Roostermaten& maten);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Roostermaten m_maten;
};
