#pragma once

#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <QWidget>

class WeekroosterModel;

// The day header above the week grid: each day's name and number of hours, today in the accent
// colours. It stays put while the hours scroll up and down and follows them sideways.
class Roosterkop : public QWidget {
    Q_OBJECT

public:
    explicit Roosterkop(WeekroosterModel& scherm, QWidget* ouder = nullptr);

    void zetMaten(const Roostermaten& maten);
    // How far the grid below has scrolled to the left.
    void zetVerschuiving(int verschuiving);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    WeekroosterModel& m_scherm;
    Roostermaten m_maten;
    int m_verschuiving = 0;
};
