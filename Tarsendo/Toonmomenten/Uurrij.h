#pragma once

#include "Tarsendo/Toonmomenten/Uurdeelnemers.h"

#include <QColor>
#include <QWidget>

class QLabel;

// One slot in an overview: its time range in a column of 110, then who is in it, wrapping.
class Uurrij : public QWidget {
    Q_OBJECT

public:
    Uurrij(const Uurdeelnemers::Rij& rij, const QColor& kleur, QWidget* ouder = nullptr);

    QLabel* tijdvak() const { return m_tijdvak; }
    QLabel* deelnemers() const { return m_deelnemers; }

private:
    QLabel* m_tijdvak;
    QLabel* m_deelnemers;
};
