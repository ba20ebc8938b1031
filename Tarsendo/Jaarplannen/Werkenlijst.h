#pragma once

#include <QWidget>

class Administratie;
class Pilknop;
class QLabel;
class QVBoxLayout;
class WerkenlijstModel;

// The card of a plan's works: a header with the optional add button, the hint, and one row per work
// with its goal codes; a click on a row chooses or releases it, a right-click offers the repertoire
// actions of the work's item. Redrawn from its model whenever that changes.
class Werkenlijst : public QWidget {
    Q_OBJECT

public:
    Werkenlijst(Administratie& administratie, WerkenlijstModel& model, QWidget* ouder = nullptr);

    WerkenlijstModel& model() const { return m_model; }
    Pilknop* toevoegknop() const { return m_toevoegen; }
    QLabel* hint() const { return m_hint; }
    QLabel* leegtekst() const { return m_leeg; }
    // One per work, in the list's order.
    QList<QWidget*> rijen() const;

private:
    void werkBij();

    Administratie& m_administratie;
    WerkenlijstModel& m_model;
    QLabel* m_titel;
    Pilknop* m_toevoegen;
    QLabel* m_hint;
    QLabel* m_leeg;
    QVBoxLayout* m_rijen;
};
