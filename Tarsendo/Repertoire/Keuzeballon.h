#pragma once

#include "Tarsendo/Onderdelen/Ballon.h"

#include <QList>
#include <QString>

#include <functional>

class QScrollArea;
class QVBoxLayout;
class Vinkregel;

// A popover of tick rows that stays open while rows are chosen unless a row says to close it; its
// rows can be given anew while it is open, so its ticks follow what they stand for.
class Keuzeballon : public Ballon {
    Q_OBJECT

public:
    // A row, or (without a name) a separator.
    struct Regel {
        QString naam;
        bool aan = false;
        bool sluit = false;
        std::function<void()> kies;
    };

    // Taller content than `hoogstens` (0: no limit) scrolls.
    explicit Keuzeballon(QWidget* ouder, int minimumBreedte = 0, int hoogstens = 0);

    void zetRegels(const QList<Regel>& regels);
    QList<Vinkregel*> rijen() const;

private:
    QScrollArea* m_rol;
    QWidget* m_vak;
    QVBoxLayout* m_rijen;
    int m_minimumBreedte;
    int m_hoogstens;
};
