#pragma once

#include "Tarsendo/Toonmomenten/SpeelmomentoverzichtModel.h"

#include <QWidget>

class Administratie;
class QLabel;
class Uurrij;

// A recital's play moments in time order with who plays in each, and who of its participants is in no
// moment yet; read-only. Names and programmes follow the store.
class Speelmomentoverzicht : public QWidget {
    Q_OBJECT

public:
    Speelmomentoverzicht(Administratie& administratie, Activiteit toonmoment, QWidget* ouder = nullptr);

    void zetToonmoment(Activiteit toonmoment);
    QList<Uurrij*> rijen() const { return m_rijen; }
    // Hidden while everyone has a moment.
    QLabel* nietGeplaatst() const { return m_nietGeplaatst; }

private:
    void toon();

    Administratie& m_administratie;
    Activiteit m_toonmoment;
    QList<Uurrij*> m_rijen;
    QLabel* m_nietGeplaatst;
};
